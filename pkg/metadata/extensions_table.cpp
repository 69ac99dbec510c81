/*
 * Takes one annotation pair, a key and a quoted value, to the table or column field it sets.
 * Table::extendKeyVal stores the raw pair, lowers the key, unquotes the value and chooses a route
 * by the key's prefix: a column, a phone entry, a rule, or otherwise a table key. For a table key,
 * TableExt::extend compacts the spelling and tries the source rows, then the export rows, then the
 * cdc keys; a matching row says which member to write and how to convert the value. Failures
 * travel back as returned errors, given context on the way.
 */
#include "pkg/metadata/extensions_table.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "pkg/casemap/casemap.h"
#include "pkg/debug/debug.h"
#include "pkg/metadata/table.h"

namespace metadata {

// ---- Forms of a pair and text operations ----

namespace {

// ICU works with 32-bit lengths; a longer text cannot come out of the parse, which counts
// positions in 32 bits too.
int32_t length32(std::string_view text) {
  // Clamped before the cast, since a size above INT32_MAX does not fit and could come out
  // negative.
  return static_cast<int32_t>(
      std::min<size_t>(text.size(), static_cast<size_t>(std::numeric_limits<int32_t>::max())));
}

}  // namespace

// One leading '+' is dropped, not a run of them: "+Src_Mask" gives "src_mask", "++a" gives "+a".
// Underscores stay; compactKey removes them later.
std::string loweredKey(std::string_view keyText) {
  if (!keyText.empty() && keyText.front() == '+') keyText.remove_prefix(1);
  return casemap::FullLower(keyText);
}

// Turns each doubled single quote into one. The result is never longer than the input, so the one
// reservation is enough.
std::string unescapeQuotes(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    out += text[i];
    // Steps over the second quote of a pair so that it cannot begin another: four quotes in a row
    // give two, and three also give two.
    if (text[i] == '\'' && i + 1 < text.size() && text[i + 1] == '\'') ++i;
  }
  return out;
}

// The outer quotes must go before the doubled ones are joined. The text '''' (four quotes) loses
// its ends, leaving two, which become the single quote meant; joining first would leave two quotes
// to strip and an empty value.
std::string unquotedValue(std::string_view valueText) {
  if (!valueText.empty() && valueText.front() == '\'') valueText.remove_prefix(1);
  // Tested for emptiness again because a text of one lone quote is already used up by the line
  // above. Each end is stripped on its own, so a quote missing at one end does no harm.
  if (!valueText.empty() && valueText.back() == '\'') valueText.remove_suffix(1);
  return unescapeQuotes(valueText);
}

// Makes spellings of one key equal: "SRC_Engine-ID" and "srcEngineId" both give "srcengineid".
// Other characters, dots among them, are kept.
std::string compactKey(std::string_view key) {
  std::string out = casemap::FullLower(key);
  std::erase_if(out, [](char c) { return c == '_' || c == '-'; });
  return out;
}

// Trims Unicode white space, not just ASCII, from both ends. The result is a view into `text`, so
// it lives no longer than the caller's buffer.
std::string_view trimSpace(std::string_view text) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  const int32_t length = length32(text);
  int32_t begin = 0;
  while (begin < length) {
    // U8_NEXT moves its index past the code point whatever it is, so it works on a copy; `begin`
    // follows only once the character proves to be white space.
    int32_t next = begin;
    UChar32 c = 0;
    U8_NEXT(bytes, next, length, c);
    // A malformed sequence gives a negative code point and ends the trimming, so broken bytes are
    // kept.
    if (c < 0 || !u_isUWhiteSpace(c)) break;
    begin = next;
  }
  int32_t end = length;
  // Stops at `begin`, so a text of nothing but white space, where `begin` has reached the length,
  // skips this loop and gives an empty view.
  while (end > begin) {
    int32_t prev = end;
    UChar32 c = 0;
    U8_PREV(bytes, begin, prev, c);
    if (c < 0 || !u_isUWhiteSpace(c)) break;
    end = prev;
  }
  return text.substr(static_cast<size_t>(begin), static_cast<size_t>(end - begin));
}

// ---- Routing of a pair ----

ombrix::Error Table::extendKeyVal(std::string_view keyText, std::string_view valueText) {
  // Done first and with the texts as given, so a pair that is refused further down is still
  // recorded.
  TableExt.AllExtensions.Set(keyText, valueText);
  const std::string key = loweredKey(keyText);
  const std::string value = unquotedValue(valueText);
  // Cutting pieces from this view gives views into `key`, good until the return; substr on the
  // string itself would give temporaries, and a view of one would dangle.
  const std::string_view k = key;

  if (k.starts_with(kColumnPrefix)) {
    // column.NAME.KEY: the name is the second piece, the key all pieces after it.
    const std::string_view rest = k.substr(kColumnPrefix.size());
    // The first dot ends the name: after the prefix, "amount.rule.min" gives the column "amount"
    // and the key "rule.min". The name is already lowered, being part of `key`.
    const size_t dot = rest.find('.');
    if (dot == std::string_view::npos) {
      return ombrix::Annotate(ombrix::New(std::string(kErrMalformedColumnAttribute)), kMsgTablePair,
                              Name, key, value);
    }
    const std::string_view columnName = rest.substr(0, dot);
    const std::string_view columnKey = rest.substr(dot + 1);
    auto [column, err] = FindColumn(columnName);
    // Must come before `column` is used below.
    if (err) return ombrix::Annotate(err, kMsgColumnOfTable, columnName, Name);
    // Going through ColumnExt makes the column's extension part if it has none, so the column
    // counts as made() even when extend refuses the key. Annotate also gets the empty error of a
    // success here and has to hand it back empty.
    return ombrix::Annotate(column->ColumnExt->extend(columnKey, value), kMsgColumnOfTable,
                            columnName, Name);
  }
  if (k.starts_with(kNormalizePhonePrefix)) {
    TableExt.SrcNormPhone.Set(k.substr(kNormalizePhonePrefix.size()), value);
    return {};
  }
  if (k.starts_with(kRulePrefix)) {
    return ombrix::Annotate(TableExt.extendRules(k.substr(kRulePrefix.size()), value),
                            kMsgTableRule, key);
  }
  return TableExt.extend(key, value);
}

// ---- Table keys ----

namespace {

using detail::Conversion;
using detail::flagRow;
using detail::numberRow;
using detail::textRow;

// Gives the bare bool in the rows a name. TableExt::extend reads it as `annotated` to decide
// whether the error of a bad value is wrapped with the key.
constexpr bool kAnnotated = true;

// Matched by the compact key itself.
constexpr detail::KeyRow<TableExt> kSourceKeys[] = {
    textRow("stereotype", "stereotype", &TableExt::Stereotype),
    textRow("src_source_system", "srcsourcesystem", &TableExt::SrcSourceSystem, Conversion::Upper),
    textRow("src_type_of_extract", "srctypeofextract", &TableExt::SrcTypeOfExtract,
            Conversion::Upper),
    textRow("src_toughness", "srctoughness", &TableExt::SrcToughness, Conversion::Upper),
    numberRow("src_alert_zone_begin", "srcalertzonebegin", &TableExt::SrcAlertZoneBegin,
              kAnnotated),
    numberRow("src_alert_zone_end", "srcalertzoneend", &TableExt::SrcAlertZoneEnd, kAnnotated),
    flagRow("src_is_critical", "srciscritical", &TableExt::SrcIsCritical, kAnnotated),
    textRow("src_dat_file_extension", "srcdatfileextension", &TableExt::SrcDatFileExtension),
    textRow("src_log_file_extension", "srclogfileextension", &TableExt::SrcLogFileExtension),
    numberRow("src_engine_id", "srcengineid", &TableExt::SrcEngineID, kAnnotated),
    textRow("src_extract_char_set", "srcextractcharset", &TableExt::SrcExtractCharSet,
            Conversion::Upper),
    textRow("src_extract_dttm_mask", "srcextractdttmmask", &TableExt::SrcExtractDttmMask),
    textRow("src_file_mask", "srcfilemask", &TableExt::SrcFileMask),
    textRow("src_load_init_mask", "srcloadinitmask", &TableExt::SrcLoadInitMask),
    flagRow("src_log_file_available", "srclogfileavailable", &TableExt::SrcLogFileAvailable,
            kAnnotated),
    flagRow("src_skip_header", "srcskipheader", &TableExt::SrcSkipHeader, kAnnotated),
    flagRow("src_header_parser", "srcheaderparser", &TableExt::SrcHeaderParser, kAnnotated),
    textRow("src_type_of_mask", "srctypeofmask", &TableExt::SrcTypeOfMask, Conversion::Upper),
    textRow("src_field_delimiter", "srcfielddelimiter", &TableExt::SrcFieldDelimiter,
            Conversion::Upper),
    textRow("src_stg_sniffer", "srcstgsniffer", &TableExt::SrcStgSniffer, Conversion::Lower),
};

// Matched by the compact key under simple case folding; a bad value is not annotated.
constexpr detail::KeyRow<TableExt> kExportKeys[] = {
    textRow("out_extract_char_set", "OutExtractCharSet", &TableExt::OutExtractCharSet,
            Conversion::Upper),
    textRow("out_field_delimiter", "OutFieldDelimiter", &TableExt::OutFieldDelimiter,
            Conversion::Upper),
    flagRow("out_include_audit_columns", "OutIncludeAuditColumns",
            &TableExt::OutIncludeAuditColumns),
    flagRow("out_include_header", "OutIncludeHeader", &TableExt::OutIncludeHeader),
    flagRow("out_file_name_incl_job_id", "OutFileNameInclJobID", &TableExt::OutFileNameInclJobID),
    flagRow("out_log_file_available", "OutLogFileAvailable", &TableExt::OutLogFileAvailable),
    textRow("out_log_file_format", "OutLogFileFormat", &TableExt::OutLogFileFormat),
    textRow("out_log_file_extension", "OutLogFileExtension", &TableExt::OutLogFileExtension),
    textRow("out_folder", "OutFolder", &TableExt::OutFolder),
    textRow("out_file_mask", "OutFileMask", &TableExt::OutFileMask),
    textRow("out_file_extension", "OutFileExtension", &TableExt::OutFileExtension),
    numberRow("out_instance_count", "OutInstanceCount", &TableExt::OutInstanceCount, !kAnnotated,
              Conversion::DecimalInteger),
    textRow("out_export_filter", "OutExportFilter", &TableExt::OutExportFilter),
    flagRow("out_sftp_transfer", "OutSFTPTransfer", &TableExt::OutSFTPTransfer),
    textRow("out_sftp_host_name", "OutSFTPHostName", &TableExt::OutSFTPHostName),
    textRow("out_sftp_user", "OutSFTPUser", &TableExt::OutSFTPUser),
    textRow("out_sftp_private_key", "OutSFTPPrivateKey", &TableExt::OutSFTPPrivateKey),
    textRow("out_sftp_remote_dir", "OutSFTPRemoteDir", &TableExt::OutSFTPRemoteDir),
    textRow("out_sftp_temp_dir", "OutSFTPTempDir", &TableExt::OutSFTPTempDir),
};

// No row asks for annotation, because cdcExtend wraps the error of each itself. It also turns away
// keys without kCdcPrefix before searching, so a row spelled without that prefix would never be
// found.
constexpr detail::KeyRow<CDCTableExt> kCdcTableKeys[] = {
    textRow("cdc_src_system_name", "cdcsrcsystemname", &CDCTableExt::CdcSrcSystemName,
            Conversion::TrimmedUpper),
    textRow("cdc_owner_schema", "cdcownerschema", &CDCTableExt::CdcOwnerSchema,
            Conversion::Trimmed),
    textRow("cdc_source_table", "cdcsourcetable", &CDCTableExt::CdcSourceTable,
            Conversion::Trimmed),
    flagRow("cdc_vd_delta_processing", "cdcvddeltaprocessing", &CDCTableExt::CdcVdDeltaProcessing),
    textRow("cdc_vd_delta_source_col", "cdcvddeltasourcecol", &CDCTableExt::CdcVdDeltaSourceCol,
            Conversion::Trimmed),
    textRow("cdc_vd_delta_target_col", "cdcvddeltatargetcol", &CDCTableExt::CdcVdDeltaTargetCol,
            Conversion::Trimmed),
    textRow("cdc_replicat", "cdcreplicat", &CDCTableExt::CdcReplicat, Conversion::Trimmed),
    textRow("cdc_trail_file_path", "cdctrailfilepath", &CDCTableExt::CdcTrailFilePath,
            Conversion::Trimmed),
    numberRow("cdc_first_thread", "cdcfirstthread", &CDCTableExt::CdcFirstThread),
    numberRow("cdc_last_thread", "cdclastthread", &CDCTableExt::CdcLastThread),
    flagRow("cdc_delete_handler", "cdcdeletehandler", &CDCTableExt::CdcDeleteHandler),
};

// Checked while compiling, so a table that fails stops the build. A new key table has to be added
// here by hand, and to TableKeyNames as well.
static_assert(detail::namesSpellKeys(kSourceKeys) && detail::namesSpellKeys(kExportKeys) &&
              detail::namesSpellKeys(kCdcTableKeys));

// The export rows hold mixed-case keys while `compact` is lowered: "outfolder" has to meet
// "OutFolder", which an exact comparison would miss. Null when no row matches.
const detail::KeyRow<TableExt>* findExportRow(std::string_view compact) {
  for (const auto& row : kExportKeys) {
    if (casemap::EqualFold(compact, row.key)) return &row;
  }
  return nullptr;
}

}  // namespace

std::vector<std::string_view> TableKeyNames() {
  std::vector<std::string_view> names;
  for (const auto& row : kSourceKeys) names.push_back(row.name);
  for (const auto& row : kExportKeys) names.push_back(row.name);
  for (const auto& row : kCdcTableKeys) names.push_back(row.name);
  return names;
}

// Tries the tables in a fixed order, and the first match decides. `key` is kept beside its compact
// form so that messages show the spelling passed in.
ombrix::Error TableExt::extend(std::string_view key, std::string_view value) {
  const std::string compact = compactKey(key);
  const detail::KeyRow<TableExt>* row = detail::findRow(kSourceKeys, compact);
  if (row == nullptr) row = findExportRow(compact);
  if (row != nullptr) {
    ombrix::Error err = detail::applyRow(*row, *this, value);
    if (row->annotated) return ombrix::Annotate(err, kMsgKey, key);
    return err;
  }
  // An empty error alone cannot tell a cdc key that was handled from a key that is not cdc at all;
  // this flag does.
  bool taken = false;
  ombrix::Error err = CDCTableExt.cdcExtend(compact, key, value, taken);
  if (taken) return err;
  // Reached only when neither row table has the key and it lacks the cdc prefix.
  return ombrix::Annotate(ombrix::New(std::string(kErrUnknownTableAttribute)), kMsgKeyVal, key,
                          value);
}

// Accepts any name and cannot report a bad one: the error returned is always empty.
ombrix::Error TableExt::extendRules(std::string_view name, std::string_view value) {
  debug::Printf(kDebugTableRule, name, value);
  Rules.Set(name, value);
  return {};
}

// Any compact key beginning with "cdc" is taken; one that names no member changes nothing.
ombrix::Error CDCTableExt::cdcExtend(std::string_view compact, std::string_view key,
                                     std::string_view value, bool& taken) {
  // Set on both outcomes, so the caller may pass the flag in with any value.
  taken = compact.starts_with(kCdcPrefix);
  if (!taken) return {};
  const auto* row = detail::findRow(kCdcTableKeys, compact);
  if (row == nullptr) return {};
  // The row was found by `compact`, but the message carries `key`, with its underscores.
  return ombrix::Annotate(detail::applyRow(*row, *this, value), kMsgKey, key);
}

}  // namespace metadata
