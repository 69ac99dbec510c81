#include "pkg/metadata/table.h"

#include <array>
#include <functional>
#include <optional>

#include "pkg/machine/memory.h"
#include "pkg/threads/batch_helper.h"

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

// About the size of a table's JSON (a little more, for most tables; escapes aside).
size_t estimatedJSONSize(const std::unique_ptr<Table>& t) {
  if (!t) return 4;
  return kTableReserve + t->OriginalDDL.size() + t->Columns.size() * kColumnReserve;
}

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
  jsonw::WriteObject<kTableMembers>(w, table);
}

void AppendJSON(jsonw::Writer& w, const TableExt& ext) {
  jsonw::WriteObject<kTableExtMembers>(w, ext);
}

void AppendMembers(jsonw::Writer& w, const CDCTableExt& cdc) {
  jsonw::WriteMembers<kCDCTableExtMembers>(w, cdc);
}

std::string TablesJSON(const TableList& tables) {
  size_t reserve = 2;
  for (const auto& t : tables) reserve += estimatedJSONSize(t);
  std::string out;
  out.reserve(reserve);
  jsonw::Writer w(out);
  appendRecords(w, tables);
  w.Finish();
  return out;
}

namespace {

// StreamTablesJSON writes the tables in batches of about kJSONBatchBytes of text: batch i is
// the tables from ends[i-1] (0 for the first) to ends[i], and each batch is one piece for the
// sink. An empty list is one empty batch, written as "[]".
std::vector<size_t> batchEnds(const TableList& tables) {
  std::vector<size_t> ends;
  size_t size = 0;
  for (size_t i = 0; i < tables.size(); ++i) {
    size += estimatedJSONSize(tables[i]);
    if (size >= kJSONBatchBytes) {
      ends.push_back(i + 1);
      size = 0;
    }
  }
  if (ends.empty() || ends.back() != tables.size()) ends.push_back(tables.size());
  return ends;
}

// Writes batch `i` into `out` (replacing its text): the array's opening or the comma that
// joins it to the batch before, its tables, and the array's end after the last batch.
void formatBatch(const TableList& tables, const std::vector<size_t>& ends, size_t i,
                 std::string& out) {
  // Where a test asks for it, the second batch (the helper's first) runs out of memory.
  if (i == 1) machine::FailAllocationAt("json");
  out.clear();
  jsonw::Writer w(out);
  if (i == 0) {
    w.BeginArray();
  } else {
    w.Verbatim(",");
  }
  for (size_t t = i == 0 ? 0 : ends[i - 1]; t < ends[i]; ++t) appendRecord(w, tables[t]);
  if (i + 1 == ends.size()) w.EndArray();
}

// Room for a batch: most batches come out a little under kJSONBatchBytes.
constexpr size_t kBatchReserve = kJSONBatchBytes + kJSONBatchBytes / 4;

}  // namespace

void StreamTablesJSON(const TableList& tables, const std::function<void(std::string_view)>& sink) {
  const std::vector<size_t> ends = batchEnds(tables);
  // A single batch is written here alone: a thread would cost more than it saves.
  std::optional<threads::BatchHelper> helper;
  if (ends.size() > 1) {
    helper.emplace(
        ends.size(), [&](size_t i, std::string& out) { formatBatch(tables, ends, i, out); },
        kBatchReserve);
    if (!helper->Start()) helper.reset();
  }
  std::string out;
  if (ends.size() > 1) out.reserve(kBatchReserve);
  for (size_t i = 0; i < ends.size(); ++i) {
    if (helper && i % 2 == 1) {
      sink(helper->Take(i));
      helper->Release(i);
    } else {
      formatBatch(tables, ends, i, out);
      sink(out);
    }
  }
}

std::pair<Column*, ombrix::Error> Table::FindColumn(std::string_view name) {
  if (Column* c = lookupColumn(name)) return {c, ombrix::Error()};
  ombrix::Error err = ombrix::New(std::string(kErrColumnNotFound));
  return {nullptr, ombrix::Annotate(err, kAnnColumnNotFound, Database, Name, name)};
}

// Up to this many columns a scan costs less than an index.
constexpr size_t kScannedColumns = 32;

Column* Table::lookupColumn(std::string_view name) const {
  if (Columns.size() <= kScannedColumns || Columns.size() >= casemap::FoldedIndex::kMaxNames) {
    for (const auto& c : Columns) {
      if (c && casemap::EqualFold(c->Name, name)) return c.get();
    }
    return nullptr;
  }
  // A list that shrank was rebuilt by its owner; one that outgrew the slots is indexed anew.
  if (!columnIndex_ || !columnIndex_->Follows(Columns.size())) {
    columnIndex_ = std::make_shared<casemap::FoldedIndex>(Columns.size());
  }
  const size_t at =
      columnIndex_->Find(name, Columns.size(), [&](size_t i) -> std::optional<std::string_view> {
        if (!Columns[i]) return std::nullopt;
        return std::string_view(Columns[i]->Name);
      });
  return at == casemap::FoldedIndex::kNone ? nullptr : Columns[at].get();
}

}  // namespace metadata
