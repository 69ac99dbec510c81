// The listener that walks the parse tree of a whole script and builds its Table records:
// statements, columns, data types, indexes and extension pairs. Problems are gathered (Result)
// and the walk goes on.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lib/ombrix/ombrix.h"
#include "pkg/flatindex/flat_index.h"
#include "pkg/metadata/grammar/tree/listener.h"
#include "pkg/metadata/grammar/tree/listener_of.h"
#include "pkg/metadata/key_hints.h"
#include "pkg/metadata/lenient_tables.h"
#include "pkg/metadata/table.h"
#include "pkg/text/text.h"

namespace metadata {

/// The statement the walk is in; handlers of shared rules act by it.
enum class StatementContext : uint8_t {
  kUnknown,  // no statement begun yet
  kCreate,
  kDatabase,
  kTableComment,
  kColumnComment,
  kCollectStats,
  kExtend,
  kPrimaryIndex,
  kIndexPartition,
};

/// The context's name as messages print it ("ctxCreate", ...), from one table.
std::string_view ContextName(StatementContext ctx);

/// What the parse run reads from a listener once the walk is over; the tables it takes with
/// teraListener::TakeTables.
struct WalkResult {
  /// Every problem of the walk, and those the parse run added after it.
  ombrix::Error err;
  /// The script text the tree was parsed from; absent until the first CREATE TABLE statement.
  std::optional<std::string_view> stream;
  /// Where the CREATE TABLE statement begun last starts: a code-point index into the script,
  /// and the byte offset in `stream` of the same character; -1 before the first.
  int64_t createStartCodePoint = -1;
  int64_t createStartByte = -1;
  /// The table begun last, or nullptr: owned by the table list once its statement ended.
  Table* lastTable = nullptr;
};

// The walk calls the operations overridden here (grammar::ListenerOf); a listener derived from
// this one derives through grammar::ListenerOf<Derived, teraListener>.
// Of a rule, the builder reads its texts and tokens and its leaves (Tree::ForEachLeaf), never
// its children, and it visits no terminal: the parse run walks it over a tree without leaf
// nodes (WalkOptions::leafNodes).
class teraListener : public grammar::ListenerOf<teraListener> {
 public:
  /// `script`, when the caller has the script as one shared text: each table's DDL is then a
  /// part of it rather than a copy.
  explicit teraListener(std::string scriptName, Text script = {});
  /// Back to the state of a listener just made for the same script, as if nothing had been
  /// walked. A listener that keeps state of its own resets that as well.
  virtual void Reset();

  const std::string& scriptName() const { return filename_; }
  WalkResult Result() const;
  /// Moves the finished tables out.
  TableList TakeTables() { return std::move(tables_); }
  /// Moves out the hints for the failed pairs whose keys look like misspelt known keys.
  std::vector<KeyHint> TakeHints() { return std::move(hints_); }
  /// Adds a problem after those found so far; the parse run adds its own after the walk's.
  void addError(ombrix::Error e) {
    walked_.err = ombrix::Append(std::move(walked_.err), std::move(e));
  }

  /// The lenient reading: a problem that the table builder finds in a CREATE TABLE statement
  /// (outside its annotations) leaves that table out instead of failing the run, and the
  /// annotations after it, up to the next CREATE TABLE, are dropped (see LenientTables). Kept
  /// by Reset.
  void SetLenient(bool lenient) {
    if (lenient) {
      lenient_.emplace();
    } else {
      lenient_.reset();
    }
  }
  /// What the lenient reading left out here; empty when the reading is not lenient.
  const LenientTables& lenientTables() const;

  // Statements (tera_listener.cpp).
  void EnterCreate_statement(grammar::Create_statementContext ctx) override;
  void ExitCreate_statement(grammar::Create_statementContext ctx) override;
  void EnterDatabase_statement(grammar::Database_statementContext ctx) override;
  void EnterTable_comment_statement(grammar::Table_comment_statementContext ctx) override;
  void EnterTable_column_comment_statement(
      grammar::Table_column_comment_statementContext ctx) override;
  void EnterCollect_statement(grammar::Collect_statementContext ctx) override;
  void EnterDatabase_name(grammar::Database_nameContext ctx) override;
  void EnterTable_name(grammar::Table_nameContext ctx) override;
  void EnterComment_val(grammar::Comment_valContext ctx) override;
  void EnterSet_multiset(grammar::Set_multisetContext ctx) override;
  void EnterTable_kind_volatile(grammar::Table_kind_volatileContext ctx) override;
  void EnterCto_isolated_loading(grammar::Cto_isolated_loadingContext ctx) override;

  // Columns and data types (tera_listener_columns.cpp).
  void EnterRegular_column(grammar::Regular_columnContext ctx) override;
  void ExitRegular_column(grammar::Regular_columnContext ctx) override;
  void EnterDerived_column(grammar::Derived_columnContext ctx) override;
  void ExitDerived_column(grammar::Derived_columnContext ctx) override;
  void EnterColumn_name(grammar::Column_nameContext ctx) override;
  void EnterData_type_simple(grammar::Data_type_simpleContext ctx) override;
  void EnterCharacter_data_type_base(grammar::Character_data_type_baseContext ctx) override;
  void EnterClob_data_type_base(grammar::Clob_data_type_baseContext ctx) override;
  void EnterJson_data_type(grammar::Json_data_typeContext ctx) override;
  void EnterScale(grammar::ScaleContext ctx) override;
  void EnterPrecision(grammar::PrecisionContext ctx) override;
  void EnterIs_mandatory(grammar::Is_mandatoryContext ctx) override;
  void EnterServer_character_set(grammar::Server_character_setContext ctx) override;
  void EnterCasespecific_attr(grammar::Casespecific_attrContext ctx) override;
  void EnterCompression_val(grammar::Compression_valContext ctx) override;
  void EnterPeriod_from(grammar::Period_fromContext ctx) override;
  void EnterPeriod_to(grammar::Period_toContext ctx) override;
  void EnterDerived_transactiontime(grammar::Derived_transactiontimeContext ctx) override;
  void EnterDerived_validtime(grammar::Derived_validtimeContext ctx) override;

  // Primary index (tera_listener_index.cpp).
  void EnterPrimary_index(grammar::Primary_indexContext ctx) override;
  void ExitPrimary_index(grammar::Primary_indexContext ctx) override;
  void EnterUpi_index(grammar::Upi_indexContext ctx) override;
  void EnterPrimary_index_name(grammar::Primary_index_nameContext ctx) override;
  void EnterIndex_column(grammar::Index_columnContext ctx) override;
  void EnterIndex_partitions(grammar::Index_partitionsContext ctx) override;
  void ExitIndex_partitions(grammar::Index_partitionsContext ctx) override;

  // Extension annotations (tera_listener_ext.cpp).
  void EnterExtend_statement(grammar::Extend_statementContext ctx) override;
  void ExitExtend_statement(grammar::Extend_statementContext ctx) override;
  void EnterExtend_key(grammar::Extend_keyContext ctx) override;
  void EnterExtend_val(grammar::Extend_valContext ctx) override;

  /// The first finished table whose Name equals `name` under simple Unicode case folding
  /// (the database is not compared), or nullptr.
  Table* findTableByName(std::string_view name) const;
  /// The first column of `table` whose Name equals `name` under simple Unicode case folding,
  /// or nullptr; nullptr for an absent table.
  static Column* findColumnByName(const Table* table, std::string_view name);

 private:
  /// The message `format` ("...: wrong context: ctx=%s, file=%s") filled with the context's
  /// name and the script's.
  ombrix::Error wrongContext(std::string_view format) const {
    return ombrix::Errorf(format, ContextName(ctx_), filename_);
  }
  /// A problem of the table builder: appended to the walk's problems, or in the lenient
  /// reading, while a CREATE TABLE statement is read, the first one kept as the reason to leave
  /// it out.
  void problem(ombrix::Error e);
  /// `part` (a view into the parsed text) as a part of `script_` when it lies within it.
  Text partOfScript(std::string_view part) const;
  /// The text of a name node. A double-quoted name (read leniently) stands without its quotes,
  /// and a doubled quote inside it for one.
  std::string_view nameText(const grammar::Context& node);

  /// The first finished table of each folded name (casemap::SimpleFold), so that COMMENT ON
  /// statements do not scan the table list. Open addressing in one array: a script's tables
  /// are counted in tens of thousands, and a node each would be freed one by one at the end.
  class TableIndex {
   public:
    Table* Find(std::string_view name) const;
    /// Adds `table` unless a table of its folded name is there.
    void Add(Table* table);

   private:
    struct Slot {
      size_t hash = 0;
      Table* table = nullptr;  // null: a free slot
    };
    struct SlotIsFree {
      bool operator()(const Slot& slot) const noexcept { return slot.table == nullptr; }
    };
    flatindex::FlatIndex<Slot, SlotIsFree> slots_;
  };
  /// A type as written -> its DataType and DataTypeBase, for the few types a script repeats on
  /// most of its lines; by hash, one entry per slot.
  struct TypeTexts {
    Text written;
    Text type;
    Text base;
  };
  /// The entry of `written` in `memo`: filled (written not empty) when it holds that type.
  static TypeTexts& typeEntry(std::vector<TypeTexts>& memo, std::string_view written);

  // What is built.
  std::string filename_;
  /// The problems so far, the script text and where the CREATE TABLE statement begun last
  /// starts, as Result gives them.
  WalkResult walked_;
  /// The same script as one shared text, when the caller has it.
  Text script_;
  TableList tables_;
  /// A hint for each failed pair whose key looks like a misspelt known key.
  std::vector<KeyHint> hints_;
  /// The lenient reading's account, when the reading is lenient.
  std::optional<LenientTables> lenient_;

  // Where the walk is.
  StatementContext ctx_ = StatementContext::kUnknown;
  /// Context saved while a partition clause is read.
  StatementContext ctxBeforePartition_ = StatementContext::kUnknown;
  /// Context in force when the current annotation began; given back when it ends, so that
  /// columns after an annotation inside a column list are still read as columns.
  StatementContext ctxBeforeExtend_ = StatementContext::kUnknown;
  /// The table begun last; stays set after its statement ended. Owned by `tables_` once the
  /// statement ended, by `pendingTable_` before.
  Table* parsedTable_ = nullptr;
  std::unique_ptr<Table> pendingTable_;
  /// The column begun last. Owned by its table once its definition ended, by `pendingColumn_`
  /// before (and before the first column, an empty column of no table).
  Column* parsedColumn_ = nullptr;
  std::unique_ptr<Column> pendingColumn_;
  /// Table and column named by the latest COMMENT ON statement.
  std::string commentedTable_;
  std::string commentedColumn_;
  /// Token texts of the partition clause being read; views into the script text.
  std::vector<std::string_view> partitions_;
  /// Database named by the latest DATABASE statement.
  std::string defaultDatabase_;
  /// Key of the extension pair being read and its line; kept until the next key.
  std::string parsedKey_;
  int64_t parsedKeyLine_ = 0;

  // Caches: texts stored once, tables by name, types as written, room for texts.
  TableIndex tablesByName_;
  /// One stored text per repeated value of the script (types, names, databases, comments).
  TextPool texts_;
  std::vector<TypeTexts> simpleTypes_;
  std::vector<TypeTexts> characterTypes_;
  /// Room for node texts that are not one stretch of the script.
  std::string scratch_;
  std::string nameScratch_;
};

/// `txt` when `delimiter` is empty or absent; "" when `txt` begins with it; otherwise the part
/// before its first occurrence.
std::string_view leftOf(std::string_view txt, std::string_view delimiter);

/// "" when `delimiter` is empty or absent; otherwise the part after the character that follows
/// the position of its first occurrence, trimmed of Unicode white space, with one space before
/// it ("" when nothing is left).
std::string rightOfOrEmpty(std::string_view txt, std::string_view delimiter);

}  // namespace metadata
