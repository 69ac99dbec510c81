#include "pkg/metadata/table.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <functional>

namespace metadata {

// The "columns" member; found by the member table below.
void AppendJSON(jsonw::Writer& w, const std::vector<std::unique_ptr<Column>>& columns);

namespace {

// Message texts of this module.
constexpr std::string_view kErrColumnNotFound = "failed to find column in table";
constexpr std::string_view kAnnColumnNotFound = "db=%s, tab=%s, col=%s";

using jsonw::Field;
using jsonw::FieldOmitEmpty;
using jsonw::Inline;

// The JSON members of each record, in output order. Readers expect the odd keys as they are:
// "out_omit_audit_columns" carries OutIncludeAuditColumns unchanged, and "OutExportFilter",
// "AllExtensions" and "OriginalDDL" keep the spelling of their fields.
constexpr std::array kTableMembers = {
    FieldOmitEmpty<&Table::Database>("database"),
    FieldOmitEmpty<&Table::Name>("name"),
    FieldOmitEmpty<&Table::Comment>("comment"),
    FieldOmitEmpty<&Table::SetOrMultiset>("set_or_multiset"),
    FieldOmitEmpty<&Table::Columns>("columns"),
    Field<&Table::PIIsUPI>("pi_is_upi"),
    Field<&Table::PIName>("pi_name"),
    Field<&Table::PIColumns>("pi_columns"),
    Field<&Table::PIPartitions>("pi_partitions"),
    Field<&Table::IsolatedLoading>("isolated_loading"),
    Field<&Table::TableExt>("table_ext"),
    Field<&Table::OriginalDDL>("OriginalDDL"),
    Field<&Table::IsVolatile>("is_volatile"),
};

constexpr std::array kTableExtMembers = {
    FieldOmitEmpty<&TableExt::Stereotype>("stereotype"),
    Field<&TableExt::FirstMapID>("any_map_id"),
    Field<&TableExt::SrcSourceSystem>("src_source_system"),
    FieldOmitEmpty<&TableExt::SrcTypeOfExtract>("src_type_of_extract"),
    FieldOmitEmpty<&TableExt::SrcAlertZoneBegin>("src_alert_zone_begin"),
    FieldOmitEmpty<&TableExt::SrcAlertZoneEnd>("src_alert_zone_end"),
    FieldOmitEmpty<&TableExt::SrcIsCritical>("src_is_critical"),
    FieldOmitEmpty<&TableExt::SrcDatFileExtension>("src_dat_file_extension"),
    FieldOmitEmpty<&TableExt::SrcLogFileExtension>("src_log_file_extension"),
    FieldOmitEmpty<&TableExt::SrcEngineID>("src_engine_id"),
    FieldOmitEmpty<&TableExt::SrcExtractCharSet>("src_extract_char_set"),
    FieldOmitEmpty<&TableExt::SrcExtractDttmMask>("src_extract_dttm_mask"),
    FieldOmitEmpty<&TableExt::SrcFileMask>("src_file_mask"),
    FieldOmitEmpty<&TableExt::SrcLoadInitMask>("src_load_init_mask"),
    FieldOmitEmpty<&TableExt::SrcLogFileAvailable>("src_log_file_available"),
    FieldOmitEmpty<&TableExt::SrcSkipHeader>("src_skip_header"),
    FieldOmitEmpty<&TableExt::SrcHeaderParser>("src_header_parser"),
    FieldOmitEmpty<&TableExt::SrcTypeOfMask>("src_type_of_mask"),
    FieldOmitEmpty<&TableExt::SrcFieldDelimiter>("src_field_delimiter"),
    Field<&TableExt::SrcToughness>("src_toughness"),
    Field<&TableExt::SrcNormPhone>("src_norm_phone"),
    Field<&TableExt::SrcStgSniffer>("src_stg_sniffer"),
    Field<&TableExt::Rules>("rules"),
    Field<&TableExt::AllExtensions>("AllExtensions"),
    Field<&TableExt::OutExtractCharSet>("out_extract_char_set"),
    Field<&TableExt::OutFieldDelimiter>("out_field_delimiter"),
    Field<&TableExt::OutIncludeAuditColumns>("out_omit_audit_columns"),
    Field<&TableExt::OutIncludeHeader>("out_include_header"),
    Field<&TableExt::OutFileNameInclJobID>("out_file_name_incl_job_id"),
    Field<&TableExt::OutLogFileAvailable>("out_log_file_available"),
    Field<&TableExt::OutLogFileFormat>("out_log_file_format"),
    Field<&TableExt::OutFolder>("out_folder"),
    Field<&TableExt::OutFileMask>("out_file_mask"),
    Field<&TableExt::OutFileExtension>("out_file_extension"),
    Field<&TableExt::OutLogFileExtension>("out_log_file_extension"),
    Field<&TableExt::OutInstanceCount>("out_instance_count"),
    Field<&TableExt::OutExportFilter>("OutExportFilter"),
    Field<&TableExt::OutSFTPTransfer>("out_sftp_transfer"),
    Field<&TableExt::OutSFTPHostName>("out_sftp_host_name"),
    Field<&TableExt::OutSFTPUser>("out_sftp_user"),
    Field<&TableExt::OutSFTPPrivateKey>("out_sftp_private_key"),
    Field<&TableExt::OutSFTPRemoteDir>("out_sftp_remote_dir"),
    Field<&TableExt::OutSFTPTempDir>("out_sftp_temp_dir"),
    Inline<&TableExt::CDCTableExt>(),
};

constexpr std::array kCDCTableExtMembers = {
    Field<&CDCTableExt::CdcSrcSystemName>("cdc_src_system_name"),
    Field<&CDCTableExt::CdcOwnerSchema>("cdc_owner_schema"),
    Field<&CDCTableExt::CdcSourceTable>("cdc_source_table"),
    Field<&CDCTableExt::CdcVdDeltaProcessing>("cdc_vd_delta_processing"),
    Field<&CDCTableExt::CdcVdDeltaSourceCol>("cdc_vd_delta_source_col"),
    Field<&CDCTableExt::CdcVdDeltaTargetCol>("cdc_vd_delta_target_col"),
    Field<&CDCTableExt::CdcReplicat>("cdc_replicat"),
    Field<&CDCTableExt::CdcTrailFilePath>("cdc_trail_file_path"),
    Field<&CDCTableExt::CdcFirstThread>("cdc_first_thread"),
    Field<&CDCTableExt::CdcLastThread>("cdc_last_thread"),
    Field<&CDCTableExt::CdcDeleteHandler>("cdc_delete_handler"),
};

// Room reserved for the output, so the text is built without regrowing: a table without
// columns takes about 1.3 KB, a column about 0.4 KB, plus the texts they hold.
constexpr size_t kTableReserve = 1536;
constexpr size_t kColumnReserve = 448;
// Size of the pieces handed out by StreamTablesJSON: large enough for few writes, small enough
// that the buffer stays in cache and is not touched anew for every piece.
constexpr size_t kStreamChunk = size_t{1} << 18;

// One element of a record list: the record, or null where the list holds none.
template <typename R>
void appendRecord(jsonw::Writer& w, const std::unique_ptr<R>& record) {
  if (record) {
    AppendJSON(w, *record);
  } else {
    w.Raw("null");
  }
}

template <typename R>
void appendRecords(jsonw::Writer& w, const std::vector<std::unique_ptr<R>>& records) {
  w.BeginArray();
  for (const auto& r : records) appendRecord(w, r);
  w.EndArray();
}

}  // namespace

void AppendJSON(jsonw::Writer& w, const std::vector<std::unique_ptr<Column>>& columns) {
  appendRecords(w, columns);
}

void AppendJSON(jsonw::Writer& w, const Table& table) {
  jsonw::WriteObject(w, table, kTableMembers);
}

void AppendJSON(jsonw::Writer& w, const TableExt& ext) {
  jsonw::WriteObject(w, ext, kTableExtMembers);
}

void AppendMembers(jsonw::Writer& w, const CDCTableExt& cdc) {
  jsonw::WriteMembers(w, cdc, kCDCTableExtMembers);
}

std::string TablesJSON(const TableList& tables) {
  size_t reserve = 2;
  for (const auto& t : tables) {
    if (t) reserve += kTableReserve + t->OriginalDDL.size() + t->Columns.size() * kColumnReserve;
  }
  std::string out;
  out.reserve(reserve);
  jsonw::Writer w(out);
  appendRecords(w, tables);
  return out;
}

void StreamTablesJSON(const TableList& tables, const std::function<void(std::string_view)>& sink) {
  std::string out;
  out.reserve(kStreamChunk + kTableReserve);
  jsonw::Writer w(out);
  w.BeginArray();
  for (const auto& t : tables) {
    appendRecord(w, t);
    if (out.size() >= kStreamChunk) {
      sink(out);
      out.clear();
    }
  }
  w.EndArray();
  sink(out);
}

bool EqualFold(std::string_view a, std::string_view b) {
  const auto* s = reinterpret_cast<const uint8_t*>(a.data());
  const auto* t = reinterpret_cast<const uint8_t*>(b.data());
  const auto n = static_cast<int32_t>(a.size());
  const auto m = static_cast<int32_t>(b.size());
  int32_t i = 0;
  int32_t j = 0;
  while (i < n && j < m) {
    if (s[i] < 0x80 && t[j] < 0x80) {
      uint8_t x = s[i++];
      uint8_t y = t[j++];
      if (x == y) continue;
      if (x >= 'A' && x <= 'Z') x = static_cast<uint8_t>(x - 'A' + 'a');
      if (y >= 'A' && y <= 'Z') y = static_cast<uint8_t>(y - 'A' + 'a');
      if (x != y) return false;
      continue;
    }
    const int32_t si = i;
    const int32_t tj = j;
    UChar32 x;
    UChar32 y;
    U8_NEXT(s, i, n, x);
    U8_NEXT(t, j, m, y);
    if (x < 0 || y < 0) {
      if (a.substr(static_cast<size_t>(si), static_cast<size_t>(i - si)) !=
          b.substr(static_cast<size_t>(tj), static_cast<size_t>(j - tj))) {
        return false;
      }
      continue;
    }
    if (x != y && u_foldCase(x, U_FOLD_CASE_DEFAULT) != u_foldCase(y, U_FOLD_CASE_DEFAULT)) {
      return false;
    }
  }
  return i == n && j == m;
}

std::pair<Column*, ombrix::Error> Table::FindColumn(std::string_view name) {
  for (const auto& c : Columns) {
    if (c && EqualFold(c->Name, name)) return {c.get(), ombrix::Error()};
  }
  ombrix::Error err = ombrix::New(std::string(kErrColumnNotFound));
  return {nullptr, ombrix::Annotate(err, kAnnColumnNotFound, Database, Name, name)};
}

}  // namespace metadata
