// The table record: one per CREATE TABLE statement of a script, with its columns and its
// extension parts, and the writer of a list of tables as the tool's JSON output.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lib/ombrix/ombrix.h"
#include "pkg/casemap/folded_index.h"
#include "pkg/jsonw/jsonw.h"
#include "pkg/metadata/column.h"
#include "pkg/orderedmap/map.h"
#include "pkg/text/text.h"

namespace metadata {

/// Change-data-capture attributes of a table.
struct CDCTableExt {
  Text CdcSrcSystemName;
  Text CdcOwnerSchema;
  Text CdcSourceTable;
  bool CdcVdDeltaProcessing = false;
  Text CdcVdDeltaSourceCol;
  Text CdcVdDeltaTargetCol;
  Text CdcReplicat;
  Text CdcTrailFilePath;
  int64_t CdcFirstThread = 0;
  int64_t CdcLastThread = 0;
  bool CdcDeleteHandler = false;

  // Extension keys (extensions_table.cpp).
  /// Sets `taken` for every key whose compact key begins with "cdc"; the error of a bad value.
  ombrix::Error cdcExtend(std::string_view compact, std::string_view key, std::string_view value,
                          bool& taken);
};

/// Extension attributes of a table: source extraction, export and business rules.
struct TableExt {
  Text Stereotype;
  Text FirstMapID;  // never filled; always written as the empty text
  Text SrcSourceSystem;
  Text SrcTypeOfExtract;
  int64_t SrcAlertZoneBegin = 0;
  int64_t SrcAlertZoneEnd = 0;
  bool SrcIsCritical = false;
  Text SrcDatFileExtension;
  Text SrcLogFileExtension;
  int64_t SrcEngineID = 0;
  Text SrcExtractCharSet;
  Text SrcExtractDttmMask;
  Text SrcFileMask;
  Text SrcLoadInitMask;
  bool SrcLogFileAvailable = false;
  bool SrcSkipHeader = false;
  bool SrcHeaderParser = false;
  Text SrcTypeOfMask;
  Text SrcFieldDelimiter;
  Text SrcToughness;
  orderedmap::StringMap SrcNormPhone;
  Text SrcStgSniffer;
  orderedmap::StringMap Rules;
  orderedmap::StringMap AllExtensions;  // every extension pair of the table, as received
  Text OutExtractCharSet;
  Text OutFieldDelimiter;
  bool OutIncludeAuditColumns = false;
  bool OutIncludeHeader = false;
  bool OutFileNameInclJobID = false;
  bool OutLogFileAvailable = false;
  Text OutLogFileFormat;
  Text OutFolder;
  Text OutFileMask;
  Text OutFileExtension;
  Text OutLogFileExtension;
  int64_t OutInstanceCount = 0;
  Text OutExportFilter;
  bool OutSFTPTransfer = false;
  Text OutSFTPHostName;
  Text OutSFTPUser;
  Text OutSFTPPrivateKey;
  Text OutSFTPRemoteDir;
  Text OutSFTPTempDir;
  metadata::CDCTableExt CDCTableExt;

  // Extension keys (extensions_table.cpp).
  /// Applies a table-level pair: the lowered key and the unquoted value.
  ombrix::Error extend(std::string_view key, std::string_view value);
  ombrix::Error extendRules(std::string_view name, std::string_view value);
};

struct Table {
  Text Database;
  Text Name;
  Text Comment;
  Text SetOrMultiset;
  std::vector<std::unique_ptr<Column>> Columns;
  bool PIIsUPI = false;
  Text PIName;
  std::vector<Text> PIColumns;
  Text PIPartitions;
  bool IsolatedLoading = false;
  metadata::TableExt TableExt;
  Text OriginalDDL;
  bool IsVolatile = false;
  Text fromFile;  // path of the script the table was read from; never written

  /// The first column whose Name equals `name` under simple Unicode case folding, or
  /// nullptr and the error "failed to find column in table" (annotated with db, tab, col).
  std::pair<Column*, ombrix::Error> FindColumn(std::string_view name);
  /// The first column whose Name equals `name` under simple Unicode case folding, or nullptr.
  /// A table of many columns keeps an index of their names, so that a script commenting on each
  /// column of a wide table stays linear; it follows columns appended to the list, and expects
  /// a column's name not to change once the column is in the list.
  Column* lookupColumn(std::string_view name) const;

  // Extension pairs (extensions_table.cpp).
  /// Records one pair of an annotation in AllExtensions, texts as written (key with its "+",
  /// value with its quotes), and routes it to a column, the phone map, the rules or the table.
  ombrix::Error extendKeyVal(std::string_view keyText, std::string_view valueText);

 private:
  mutable std::shared_ptr<casemap::FoldedIndex> columnIndex_;  // by lookupColumn when worth it
};

using TableList = std::vector<std::unique_ptr<Table>>;

/// The tool's output: the tables as one compact JSON array ("[]" for none), without line end.
std::string TablesJSON(const TableList& tables);
/// The same text handed to `sink` in batches of about kJSONBatchBytes (a table bigger than that
/// is a batch of its own), so that a big result is written out without first being built whole
/// in memory. From two batches on, a second thread formats every other batch; `sink` is called
/// on the calling thread only, in order. When `sink` throws, the second thread is stopped and
/// joined before the exception leaves.
void StreamTablesJSON(const TableList& tables, const std::function<void(std::string_view)>& sink);
inline constexpr size_t kJSONBatchBytes = size_t{1} << 19;

/// Writes one table's JSON object.
void AppendJSON(jsonw::Writer& w, const Table& table);
/// Writes the nested "table_ext" object.
void AppendJSON(jsonw::Writer& w, const TableExt& ext);
void AppendMembers(jsonw::Writer& w, const CDCTableExt& cdc);

}  // namespace metadata
