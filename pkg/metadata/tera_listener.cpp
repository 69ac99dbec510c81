// teraListener: state, statement handlers (CREATE TABLE, DATABASE, COMMENT ON, COLLECT
// STATISTICS), table options, name lookups and the text helpers of the handlers.
#include "pkg/metadata/tera_listener.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <utility>

#include "pkg/casemap/casemap.h"
#include "pkg/debug/debug.h"
#include "pkg/metadata/extensions_table.h"
#include "pkg/metadata/tera_listener_messages.h"

namespace metadata {

using grammar::Rule;

// The parse run walks a tree without leaf nodes: a terminal handler would never be called.
static_assert(!grammar::InterestOf<teraListener>().visitTerminal &&
              !grammar::InterestOf<teraListener>().visitErrorNode);

namespace {

// Indexed by StatementContext.
constexpr std::array<std::string_view, 9> kContextNames = {
    "ctxUnknown",      "ctxCreate", "ctxDatabase",     "ctxTableComment",   "ctxColumnComment",
    "ctxCollectStats", "ctxExtend", "ctxPrimaryIndex", "ctxIndexPartition",
};
// The array length is fixed, so a context inserted before kIndexPartition breaks the build here
// until its name is added. Only the count is compared: the names must be kept in enum order by
// hand.
static_assert(kContextNames.size() == static_cast<size_t>(StatementContext::kIndexPartition) + 1);

}  // namespace

std::string_view ContextName(StatementContext ctx) {
  return kContextNames[static_cast<size_t>(ctx)];
}

// The empty column lets handlers write through parsedColumn_ before any column has begun. That
// pointer aims at the heap object, not at a member, so it stays valid when Reset moves a new
// listener into this one.
teraListener::teraListener(std::string scriptName, Text scriptText)
    : filename_(std::move(scriptName)),
      script_(std::move(scriptText)),
      pendingColumn_(std::make_unique<Column>()) {
  parsedColumn_ = pendingColumn_.get();
}

// The view returned may point into scratch_ or nameScratch_, which a later call overwrites, so
// callers store the name at once.
std::string_view teraListener::nameText(const grammar::Context& node) {
  const std::string_view text = node.GetText(scratch_);
  if (text.find("\"\"") == std::string_view::npos) return text;
  nameScratch_.clear();
  for (size_t i = 0; i < text.size(); ++i) {
    nameScratch_ += text[i];
    // Steps over the second quote of a pair: a""b becomes a"b, and four quotes in a row become
    // two.
    if (text[i] == '"' && i + 1 < text.size() && text[i + 1] == '"') ++i;
  }
  return nameScratch_;
}

void teraListener::Reset() {
  Text text = std::move(script_);
  // Read before the assignment below, which replaces lenient_ along with everything else.
  // SetLenient then starts an empty account, so tables left out earlier are forgotten.
  const bool lenient = lenient_.has_value();
  *this = teraListener(filename_, std::move(text));
  SetLenient(lenient);
}

namespace {

// An error on one line: its cause, then each annotation with a message, joined by ": ".
std::string oneLine(const ombrix::Error& e) {
  const auto* stack = dynamic_cast<const ombrix::StackErr*>(e.Value().get());
  if (stack == nullptr) {
    const auto* box = dynamic_cast<const ombrix::Box*>(e.Value().get());
    if (box != nullptr) {
      // The box's list is read under its own mutex, held until the text of its first error is
      // built. Further errors in the box don't reach the line.
      const std::lock_guard<std::mutex> lock(box->mu);
      if (!box->errLis.empty()) return oneLine(ombrix::Error(box->errLis.front()));
    }
    return e.Text();
  }
  // Recursion puts the innermost cause first. A cause "bad type" with the annotations "" and
  // "column c" gives "bad type: column c".
  std::string text = oneLine(stack->cause);
  for (const auto& a : stack->annotation) {
    if (a.message.empty()) continue;
    text += ": ";
    text += a.message;
  }
  return text;
}

// "CREATE TABLE db.t", the names as written.
std::string statementName(const Table& t) {
  std::string statement = "CREATE TABLE ";
  // ExitCreate_statement calls this before it fills in the default database, so a table written
  // without one is reported as "CREATE TABLE t".
  if (!t.Database.empty()) statement += std::string(t.Database.view()) + ".";
  statement += t.Name.view();
  return statement;
}

}  // namespace

void LenientTables::LeaveOut(std::string statement) {
  // The problem has to be turned into text before the next line clears it. The entry pushed here
  // is the one BeginAnnotation reads through leftOut_.back() while droppingAnnotations_ is set.
  leftOut_.push_back({std::move(statement), createLine_, oneLine(tableProblem_)});
  tableProblem_ = {};
  droppingAnnotations_ = true;
}

bool LenientTables::BeginAnnotation(int64_t line) {
  if (!droppingAnnotations_) return false;
  inDroppedAnnotation_ = true;
  const LeftOut& table = leftOut_.back();
  if (dropped_.empty() || dropped_.back().statement != table.statement ||
      dropped_.back().firstLine < table.line) {
    // The count starts at 0 because the increment below serves new and existing groups alike.
    dropped_.push_back({table.statement, 0, line});
  }
  ++dropped_.back().count;
  return true;
}

const LenientTables& teraListener::lenientTables() const {
  static const LenientTables none;
  // The reference points into lenient_ when there is one, so it must not be kept across Reset or
  // SetLenient, which replace that object.
  return lenient_ ? *lenient_ : none;
}

void teraListener::problem(ombrix::Error e) {
  // pendingTable_ is set from the start of a CREATE TABLE statement until its end, so it tells
  // whether there is a table to leave out. Problems found elsewhere, as in COMMENT ON, are still
  // added to the walk's errors.
  if (lenient_ && pendingTable_ != nullptr) {
    lenient_->KeepProblem(std::move(e));
    return;
  }
  addError(std::move(e));
}

WalkResult teraListener::Result() const {
  WalkResult result = walked_;
  // The handlers keep the current table in parsedTable_, not in walked_, so it is filled in on the
  // copy.
  result.lastTable = parsedTable_;
  return result;
}

// ---- Statements ----

void teraListener::EnterCreate_statement(grammar::Create_statementContext node) {
  ctx_ = StatementContext::kCreate;
  const grammar::Token& first = node.GetStart();
  if (!walked_.stream) walked_.stream = node.tree().source();
  if (parsedTable_ != nullptr) {
    // The previous table's DDL: from its first character to the one before this statement,
    // with everything that stands between the two statements.
    const std::string_view text = *walked_.stream;
    // Both offsets are clamped before the cast, as a negative value would turn into a huge
    // unsigned one.
    const auto from = static_cast<size_t>(std::max<int64_t>(walked_.createStartByte, 0));
    const auto to = static_cast<size_t>(std::max<int64_t>(first.byteStart, 0));
    // Checking the start keeps substr from throwing; substr itself cuts an end that lies past the
    // text. With statements starting at bytes 0 and 120, the first table gets bytes 0 to 119.
    if (from < to && from < text.size()) {
      parsedTable_->OriginalDDL = partOfScript(text.substr(from, to - from));
    } else {
      parsedTable_->OriginalDDL.clear();
    }
  }
  // Moved on only now, because the block above needs the previous start. The last table has no
  // following statement to close its text, so its start is handed out through Result.
  walked_.createStartCodePoint = first.start;
  walked_.createStartByte = first.byteStart;
  if (pendingTable_ != nullptr) {
    // A statement that never ended: its columns go with it, so parsedColumn must not point
    // into them.
    pendingColumn_ = std::make_unique<Column>();
    parsedColumn_ = pendingColumn_.get();
  }
  pendingTable_ = std::make_unique<Table>();
  parsedTable_ = pendingTable_.get();
  if (lenient_) lenient_->BeginTable(first.line);
}

void teraListener::ExitCreate_statement(grammar::Create_statementContext) {
  if (pendingTable_ == nullptr) return;
  if (lenient_ && lenient_->LeavesOut()) {
    // Left out: nothing of it is recorded, and no later annotation may reach it.
    lenient_->LeaveOut(statementName(*pendingTable_));
    // parsedColumn_ may point to a column owned by this table, so it is given a new target before
    // the table is destroyed.
    pendingColumn_ = std::make_unique<Column>();
    parsedColumn_ = pendingColumn_.get();
    pendingTable_.reset();
    parsedTable_ = nullptr;
    return;
  }
  // Applied at the end of the statement, when a database written in it has been read and takes
  // precedence. After DATABASE sales, CREATE TABLE t is recorded under sales.
  if (pendingTable_->Database.empty()) pendingTable_->Database = texts_.Get(defaultDatabase_);
  // Indexed before the move, which empties pendingTable_. The Table stays at its address, so the
  // index and parsedTable_ keep pointing to it.
  tablesByName_.Add(pendingTable_.get());
  tables_.push_back(std::move(pendingTable_));
}

void teraListener::EnterDatabase_statement(grammar::Database_statementContext) {
  ctx_ = StatementContext::kDatabase;
}

void teraListener::EnterTable_comment_statement(grammar::Table_comment_statementContext) {
  ctx_ = StatementContext::kTableComment;
}

void teraListener::EnterTable_column_comment_statement(
    grammar::Table_column_comment_statementContext) {
  ctx_ = StatementContext::kColumnComment;
}

void teraListener::EnterCollect_statement(grammar::Collect_statementContext) {
  ctx_ = StatementContext::kCollectStats;
}

namespace {

/// Whether a name belongs to the table_identifier of a CREATE TABLE statement itself, and not
/// to the journal table among its options.
bool namesCreatedTable(grammar::Context name) {
  // The name must sit in a table_identifier directly below the create_statement; a
  // table_identifier with another parent is refused.
  const grammar::Context identifier = name.Parent();
  if (!identifier || identifier.rule() != Rule::Table_identifier) return false;
  const grammar::Context owner = identifier.Parent();
  return owner && owner.rule() == Rule::Create_statement;
}

}  // namespace

void teraListener::EnterDatabase_name(grammar::Database_nameContext node) {
  if (ctx_ == StatementContext::kCreate) {
    if (namesCreatedTable(node) && parsedTable_ != nullptr) {
      parsedTable_->Database = texts_.Get(nameText(node));
    }
  } else if (ctx_ == StatementContext::kDatabase) {
    defaultDatabase_ = nameText(node);
  } else if (ctx_ == StatementContext::kTableComment || ctx_ == StatementContext::kColumnComment ||
             ctx_ == StatementContext::kCollectStats) {
    // The database of a commented or analysed table is not used.
  } else {
    problem(wrongContext(kErrCtxDatabaseName));
  }
}

void teraListener::EnterTable_name(grammar::Table_nameContext node) {
  if (ctx_ == StatementContext::kCreate) {
    if (namesCreatedTable(node) && parsedTable_ != nullptr) parsedTable_->Name = nameText(node);
  } else if (ctx_ == StatementContext::kTableComment || ctx_ == StatementContext::kColumnComment) {
    // Kept as a copy, since EnterComment_val looks the table up only when the walk reaches the
    // comment text.
    commentedTable_ = nameText(node);
  } else if (ctx_ == StatementContext::kCollectStats) {
    // Statistics leave no trace in the records.
  } else {
    problem(wrongContext(kErrCtxTableName));
  }
}

void teraListener::EnterSet_multiset(grammar::Set_multisetContext node) {
  if (ctx_ != StatementContext::kCreate) {
    problem(wrongContext(kErrCtxSetMultiset));
    return;
  }
  if (parsedTable_ != nullptr) parsedTable_->SetOrMultiset = texts_.Get(node.GetText(scratch_));
}

void teraListener::EnterTable_kind_volatile(grammar::Table_kind_volatileContext) {
  if (ctx_ == StatementContext::kCreate && parsedTable_ != nullptr) parsedTable_->IsVolatile = true;
}

void teraListener::EnterCto_isolated_loading(grammar::Cto_isolated_loadingContext) {
  // Any isolated loading clause counts, WITH NO ISOLATED LOADING included.
  if (parsedTable_ != nullptr) parsedTable_->IsolatedLoading = true;
}

void teraListener::EnterComment_val(grammar::Comment_valContext node) {
  if (ctx_ != StatementContext::kTableComment && ctx_ != StatementContext::kColumnComment) return;
  const std::string literal = node.GetText();
  std::string_view t = literal;
  // One quote is taken from each end before trimming, so blanks inside the literal go too: '
  // Orders  ' becomes Orders. The second emptiness test covers a literal that is a lone quote.
  if (!t.empty() && t.front() == '\'') t.remove_prefix(1);
  if (!t.empty() && t.back() == '\'') t.remove_suffix(1);
  const std::string comment = unescapeQuotes(trimSpace(t));

  // Only finished tables are found. A comment that precedes its CREATE TABLE, or names a table
  // left out, ends in a debug message and not in an error.
  Table* table = findTableByName(commentedTable_);
  if (table == nullptr) {
    debug::Printf(kDebugNoTable, commentedTable_);
    return;
  }
  if (ctx_ == StatementContext::kTableComment) {
    table->Comment = texts_.Get(comment);
    return;
  }
  Column* column = findColumnByName(table, commentedColumn_);
  if (column == nullptr) {
    debug::Printf(kDebugNoColumn, commentedColumn_);
    return;
  }
  column->Comment = texts_.Get(comment);
}

// ---- Lookups ----

Text teraListener::partOfScript(std::string_view part) const {
  const std::string_view whole = script_.view();
  // The addresses decide, not the characters: equal text in another buffer fails this test and
  // gets a Text of its own.
  if (part.empty() || whole.empty() || part.data() < whole.data() ||
      part.data() + part.size() > whole.data() + whole.size()) {
    return Text(part);
  }
  return script_.Part(static_cast<size_t>(part.data() - whole.data()), part.size());
}

Table* teraListener::findTableByName(std::string_view name) const {
  return tablesByName_.Find(name);
}

namespace {
// The probe test of the table index: a table whose name folds to `folded` (of hash `hash`).
auto namedAlike(const std::string& folded, size_t hash) {
  // `folded` is held by reference and must outlive the probe. The hash is compared first to spare
  // folding most stored names. The name is read from the table each time, so it must not change
  // once the table is indexed.
  return [&folded, hash](const auto& slot) {
    return slot.hash == hash && casemap::SimpleFold(slot.table->Name) == folded;
  };
}
}  // namespace

Table* teraListener::TableIndex::Find(std::string_view name) const {
  if (slots_.empty()) return nullptr;
  const std::string folded = casemap::SimpleFold(name);
  const size_t hash = std::hash<std::string>{}(folded);
  const Slot* slot = slots_.Find(hash, namedAlike(folded, hash));
  return slot == nullptr ? nullptr : slot->table;
}

void teraListener::TableIndex::Add(Table* table) {
  const std::string folded = casemap::SimpleFold(table->Name);
  const size_t hash = std::hash<std::string>{}(folded);
  // Room is made before the slot is claimed, and stored hashes are supplied so that names need not
  // be folded again.
  slots_.ReserveOne(64, [](const Slot& s) { return s.hash; });
  auto [slot, found] = slots_.FindOrClaim(hash, namedAlike(folded, hash));
  // A claimed slot counts as free until its table is set, so it is filled at once. If Orders is
  // followed by ORDERS, the slot keeps Orders; the second table stays in the list, but lookups
  // return the first.
  if (!found) *slot = {hash, table};
}

Column* teraListener::findColumnByName(const Table* table, std::string_view name) {
  return table == nullptr ? nullptr : table->lookupColumn(name);
}

// ---- Text helpers ----

std::string_view leftOf(std::string_view txt, std::string_view delimiter) {
  // Without this test an empty delimiter would be found at position 0 and the result would be
  // empty.
  if (delimiter.empty()) return txt;
  const size_t pos = txt.find(delimiter);
  if (pos == std::string_view::npos) return txt;
  return txt.substr(0, pos);
}

std::string rightOfOrEmpty(std::string_view txt, std::string_view delimiter) {
  if (delimiter.empty()) return {};
  const size_t pos = txt.find(delimiter);
  if (pos == std::string_view::npos) return {};
  // For "k = v " and "=", the rest " v " is trimmed to "v" and returned as " v". Blanks alone
  // after the delimiter give an empty string, without the leading space.
  const std::string_view rest = trimSpace(txt.substr(pos + 1));
  if (rest.empty()) return {};
  std::string out;
  out.reserve(rest.size() + 1);
  out.push_back(' ');
  out.append(rest);
  return out;
}

}  // namespace metadata
