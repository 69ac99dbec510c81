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
  return static_cast<int32_t>(
      std::min<size_t>(text.size(), static_cast<size_t>(std::numeric_limits<int32_t>::max())));
}

}  // namespace

std::string loweredKey(std::string_view keyText) {
  if (!keyText.empty() && keyText.front() == '+') keyText.remove_prefix(1);
  return casemap::FullLower(keyText);
}

std::string unescapeQuotes(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    out += text[i];
    if (text[i] == '\'' && i + 1 < text.size() && text[i + 1] == '\'') ++i;
  }
  return out;
}

std::string unquotedValue(std::string_view valueText) {
  if (!valueText.empty() && valueText.front() == '\'') valueText.remove_prefix(1);
  if (!valueText.empty() && valueText.back() == '\'') valueText.remove_suffix(1);
  return unescapeQuotes(valueText);
}

std::string compactKey(std::string_view key) {
  std::string out = casemap::FullLower(key);
  std::erase_if(out, [](char c) { return c == '_' || c == '-'; });
  return out;
}

std::string_view trimSpace(std::string_view text) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  const int32_t length = length32(text);
  int32_t begin = 0;
  while (begin < length) {
    int32_t next = begin;
    UChar32 c = 0;
    U8_NEXT(bytes, next, length, c);
    if (c < 0 || !u_isUWhiteSpace(c)) break;
    begin = next;
  }
  int32_t end = length;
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
  TableExt.AllExtensions.Set(keyText, valueText);
  const std::string key = loweredKey(keyText);
  const std::string value = unquotedValue(valueText);
  const std::string_view k = key;

  if (k.starts_with(kColumnPrefix)) {
    // column.NAME.KEY: the name is the second piece, the key all pieces after it.
    const std::string_view rest = k.substr(kColumnPrefix.size());
    const size_t dot = rest.find('.');
    if (dot == std::string_view::npos) {
      return ombrix::Annotate(ombrix::New(std::string(kErrMalformedColumnAttribute)),
                              kMsgTablePair, Name, key, value);
    }
    const std::string_view columnName = rest.substr(0, dot);
    const std::string_view columnKey = rest.substr(dot + 1);
    auto [column, err] = FindColumn(columnName);
    if (err) return ombrix::Annotate(err, kMsgColumnOfTable, columnName, Name);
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

constexpr bool kAnnotated = true;

// Matched by the compact key itself.
constexpr detail::KeyRow<TableExt> kSourceKeys[] = {
    textRow("stereotype", &TableExt::Stereotype),
    textRow("srcsourcesystem", &TableExt::SrcSourceSystem, Conversion::Upper),
    textRow("srctypeofextract", &TableExt::SrcTypeOfExtract, Conversion::Upper),
    textRow("srctoughness", &TableExt::SrcToughness, Conversion::Upper),
    numberRow("srcalertzonebegin", &TableExt::SrcAlertZoneBegin, kAnnotated),
    numberRow("srcalertzoneend", &TableExt::SrcAlertZoneEnd, kAnnotated),
    flagRow("srciscritical", &TableExt::SrcIsCritical, kAnnotated),
    textRow("srcdatfileextension", &TableExt::SrcDatFileExtension),
    textRow("srclogfileextension", &TableExt::SrcLogFileExtension),
    numberRow("srcengineid", &TableExt::SrcEngineID, kAnnotated),
    textRow("srcextractcharset", &TableExt::SrcExtractCharSet, Conversion::Upper),
    textRow("srcextractdttmmask", &TableExt::SrcExtractDttmMask),
    textRow("srcfilemask", &TableExt::SrcFileMask),
    textRow("srcloadinitmask", &TableExt::SrcLoadInitMask),
    flagRow("srclogfileavailable", &TableExt::SrcLogFileAvailable, kAnnotated),
    flagRow("srcskipheader", &TableExt::SrcSkipHeader, kAnnotated),
    flagRow("srcheaderparser", &TableExt::SrcHeaderParser, kAnnotated),
    textRow("srctypeofmask", &TableExt::SrcTypeOfMask, Conversion::Upper),
    textRow("srcfielddelimiter", &TableExt::SrcFieldDelimiter, Conversion::Upper),
    textRow("srcstgsniffer", &TableExt::SrcStgSniffer, Conversion::Lower),
};

// Matched by the compact key under simple case folding; a bad value is not annotated.
constexpr detail::KeyRow<TableExt> kExportKeys[] = {
    textRow("OutExtractCharSet", &TableExt::OutExtractCharSet, Conversion::Upper),
    textRow("OutFieldDelimiter", &TableExt::OutFieldDelimiter, Conversion::Upper),
    flagRow("OutIncludeAuditColumns", &TableExt::OutIncludeAuditColumns),
    flagRow("OutIncludeHeader", &TableExt::OutIncludeHeader),
    flagRow("OutFileNameInclJobID", &TableExt::OutFileNameInclJobID),
    flagRow("OutLogFileAvailable", &TableExt::OutLogFileAvailable),
    textRow("OutLogFileFormat", &TableExt::OutLogFileFormat),
    textRow("OutLogFileExtension", &TableExt::OutLogFileExtension),
    textRow("OutFolder", &TableExt::OutFolder),
    textRow("OutFileMask", &TableExt::OutFileMask),
    textRow("OutFileExtension", &TableExt::OutFileExtension),
    numberRow("OutInstanceCount", &TableExt::OutInstanceCount, !kAnnotated,
              Conversion::DecimalInteger),
    textRow("OutExportFilter", &TableExt::OutExportFilter),
    flagRow("OutSFTPTransfer", &TableExt::OutSFTPTransfer),
    textRow("OutSFTPHostName", &TableExt::OutSFTPHostName),
    textRow("OutSFTPUser", &TableExt::OutSFTPUser),
    textRow("OutSFTPPrivateKey", &TableExt::OutSFTPPrivateKey),
    textRow("OutSFTPRemoteDir", &TableExt::OutSFTPRemoteDir),
    textRow("OutSFTPTempDir", &TableExt::OutSFTPTempDir),
};

constexpr detail::KeyRow<CDCTableExt> kCdcTableKeys[] = {
    textRow("cdcsrcsystemname", &CDCTableExt::CdcSrcSystemName, Conversion::TrimmedUpper),
    textRow("cdcownerschema", &CDCTableExt::CdcOwnerSchema, Conversion::Trimmed),
    textRow("cdcsourcetable", &CDCTableExt::CdcSourceTable, Conversion::Trimmed),
    flagRow("cdcvddeltaprocessing", &CDCTableExt::CdcVdDeltaProcessing),
    textRow("cdcvddeltasourcecol", &CDCTableExt::CdcVdDeltaSourceCol, Conversion::Trimmed),
    textRow("cdcvddeltatargetcol", &CDCTableExt::CdcVdDeltaTargetCol, Conversion::Trimmed),
    textRow("cdcreplicat", &CDCTableExt::CdcReplicat, Conversion::Trimmed),
    textRow("cdctrailfilepath", &CDCTableExt::CdcTrailFilePath, Conversion::Trimmed),
    numberRow("cdcfirstthread", &CDCTableExt::CdcFirstThread),
    numberRow("cdclastthread", &CDCTableExt::CdcLastThread),
    flagRow("cdcdeletehandler", &CDCTableExt::CdcDeleteHandler),
};

const detail::KeyRow<TableExt>* findExportRow(std::string_view compact) {
  for (const auto& row : kExportKeys) {
    if (casemap::EqualFold(compact, row.key)) return &row;
  }
  return nullptr;
}

}  // namespace

std::vector<std::string_view> TableKeyNames() {
  std::vector<std::string_view> names;
  for (const auto& row : kSourceKeys) names.push_back(row.key);
  for (const auto& row : kExportKeys) names.push_back(row.key);
  for (const auto& row : kCdcTableKeys) names.push_back(row.key);
  return names;
}

ombrix::Error TableExt::extend(std::string_view key, std::string_view value) {
  const std::string compact = compactKey(key);
  const detail::KeyRow<TableExt>* row = detail::findRow(kSourceKeys, compact);
  if (row == nullptr) row = findExportRow(compact);
  if (row != nullptr) {
    ombrix::Error err = detail::applyRow(*row, *this, value);
    if (row->annotated) return ombrix::Annotate(err, kMsgKey, key);
    return err;
  }
  bool taken = false;
  ombrix::Error err = CDCTableExt.cdcExtend(compact, key, value, taken);
  if (taken) return err;
  return ombrix::Annotate(ombrix::New(std::string(kErrUnknownTableAttribute)), kMsgKeyVal, key,
                          value);
}

ombrix::Error TableExt::extendRules(std::string_view name, std::string_view value) {
  debug::Printf(kDebugTableRule, name, value);
  Rules.Set(name, value);
  return {};
}

// Any compact key beginning with "cdc" is taken; one that names no member changes nothing.
ombrix::Error CDCTableExt::cdcExtend(std::string_view compact, std::string_view key,
                                     std::string_view value, bool& taken) {
  taken = compact.starts_with(kCdcPrefix);
  if (!taken) return {};
  const auto* row = detail::findRow(kCdcTableKeys, compact);
  if (row == nullptr) return {};
  return ombrix::Annotate(detail::applyRow(*row, *this, value), kMsgKey, key);
}

}  // namespace metadata
