// The lenient reading of the fast parser: a parser derived from the strict one that owns the
// lenient statements (lenient_statements.cpp), the widened rules of TeradataLenient.g4
// (lenient_rules.cpp), their state and the report of what was passed over. It calls the strict
// rules and builds their nodes; the strict parser knows nothing of it. Internal to the fast
// parser: fast_parser.h is its interface.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "pkg/metadata/grammar/fast_parser/lenient.h"
#include "pkg/metadata/grammar/fast_parser/parser.h"

namespace grammar {
namespace fastparse {

class LenientParser : public Parser {
 public:
  /// What is passed over is counted in `report`; its `guards` say whether the guards are on.
  LenientParser(Tree& tree, std::string_view source, const ParserOptions& options,
                LenientReport& report)
      : Parser(tree, source, options), report_(report) {
    lexer_.SetLenient(true);
    lexer_.SetStrayOpeners(report_.guards);
  }

  /// Reads the script statement by statement: never gives up (what is not read is skipped and
  /// counted), unless the lexer fails.
  bool Program();

 private:
  enum class TableOutcome { kRead, kAsSelect, kNoColumns, kUnread };
  struct Kind;

  // ---- Tokens (lenient_statements.cpp) ------------------------------------------------------
  bool fail() {
    failPos_ = pos_;
    return false;
  }
  // A form of a Maybe... function that began here and does not fit: taken, not read.
  bool failedForm(bool* read) {
    *read = fail();
    return true;
  }
  const Token& tokenAhead(int32_t k);
  bool wordAt(int32_t k, std::string_view upper);
  std::string upperWord(int32_t k);
  bool firstOnLine(int32_t index);
  void skip();
  void eat();
  bool eatGroup();
  bool eatQualifier();

  // ---- Statements (lenient_statements.cpp) --------------------------------------------------
  void statementRead();
  void passedOver();
  bool holdsAnotherStatement(int32_t from);
  int32_t anotherStatementAt(int32_t from);
  bool statementEnds();
  bool startsStatementOnNewLine(bool dmlInside);
  Kind classify();
  std::string firstWord(int32_t* k);
  void classifyCreate(const std::string& first, int32_t k, bool atStart, Kind& kind);
  bool skipStatement(const Kind& kind);
  bool tableAhead();
  bool tableRightAhead();
  int32_t strayInTableAhead();
  bool cutShortAt(int32_t index);
  void noteTableInside(const std::string& statement, int32_t line);
  bool newObjectAhead(bool inBrackets, bool macro);
  std::string firstWords();
  void skipLine(const std::string* statement = nullptr);
  void lenientAnnotation();
  void lenientOther();
  void lenientTable(const Kind& kind, int32_t line, const Mark& start);
  void passOver(const Kind& kind, int32_t line, const Mark& start);
  LenientReport::Unread& unreadTable(std::string table, int32_t line, const Token& problem);
  std::string tableName();

  // ---- Widened rules (lenient_rules.cpp), each named after its rule of TeradataLenient.g4 ----
  TableOutcome lenientCreate();
  TableOutcome withoutColumnList();
  bool commentWithBracket(int32_t from, int32_t to);
  bool lenientTableIdentifier();
  bool nameRule(Rule rule);
  bool ifNotExistsAhead();
  bool lenientTableOptions();
  bool lenientColumnList();
  bool lenientColumnItem();
  bool tableConstraintAhead();
  bool skipToItemEnd();
  bool lenientDerivedColumn();
  bool lenientDataType();
  bool typeArguments(bool* scaleSeen);
  bool lenientAttributes();
  bool lenientAttribute();
  bool maybeCompressUsing(bool* read);
  bool maybeWidenedCharacterCharset(bool* read);
  bool maybeColumnDataTypeAttribute(bool* read);
  bool maybeConstraintName(bool* read);
  bool maybeConstraintKind(bool* read);
  bool lenientReferences();
  bool maybeGenerated(bool* read);
  bool maybeDefault(bool* read);
  bool maybeBetween(bool* read);
  bool maybeInlineLength(bool* read);
  bool maybeStorageFormat(bool* read);
  bool maybeTemporalQualifier(bool* read);
  bool maybeDerivedPeriod(bool* read);
  bool operand();
  bool exponentAhead();
  bool lenientTrailer();
  bool lenientIndex();
  bool lenientPrimaryTimeIndex();
  bool lenientPartitions();
  bool lenientComment();

  // What the reading passed over, where its last reading failed, and the table whose
  // annotations are being dropped (empty when none).
  LenientReport& report_;
  int64_t statementGuards_ = 0;  // statements refused for holding a ';' or a CREATE
  int32_t failPos_ = 0;
  std::optional<Token> failComment_;  // a comment that took a column list with it
  bool dropAnnotations_ = false;
  bool droppingCounted_ = false;
  std::string droppedFor_;
  int32_t notedAt_ = -1;  // a CREATE whose table was named at the NONTEMPORAL before it
};

// ---- Words of the lenient reading ----------------------------------------------------------

inline bool isWord(int32_t t) {
  return t == IDENTIFIER || (t >= kFirstKeyword && t <= kLastKeyword);
}
inline bool isExtendStart(int32_t t) { return t == EXTEND_START || t == LINE_EXTEND_START; }

inline bool equalsUpper(std::string_view text, std::string_view upper) {
  return EqualsUpper(text, upper);
}

template <typename List>
inline bool isOneOf(std::string_view text, const List& uppers) {
  for (std::string_view u : uppers) {
    if (equalsUpper(text, u)) return true;
  }
  return false;
}
inline bool isOneOf(std::string_view text, std::initializer_list<std::string_view> uppers) {
  return isOneOf<std::initializer_list<std::string_view>>(text, uppers);
}

// The text of token `k` ahead as the test of where a table begins takes it (table_start.h):
// a word or a sign as written, nothing for a string, a name in double quotes or the end.
template <typename TokenAt>
class TokenWords {
 public:
  TokenWords(const TokenAt& at, std::string_view source) : at_(at), source_(source) {}
  std::string_view operator()(int32_t k) const {
    const Token& token = at_(k);
    if (token.type == kEOF || token.type == LEX_STRING) return {};
    // A name in double quotes is its text between them: never a word of the test.
    const auto from = static_cast<size_t>(token.byteStart);
    const size_t to = from + static_cast<size_t>(token.byteLength);
    if (token.type == IDENTIFIER && from > 0 && to < source_.size() && source_[from - 1] == '"' &&
        source_[to] == '"') {
      return {};
    }
    return token.text(source_);
  }

 private:
  const TokenAt& at_;
  std::string_view source_;
};

// Words that begin a statement on a line of their own even inside one that holds queries.
inline constexpr std::string_view kStrongStarts[] = {
    "CREATE",  "REPLACE", "DROP", "ALTER", "RENAME", "GRANT", "REVOKE", "DATABASE",
    "COLLECT", "COMMENT", "CALL", "BT",    "ET",     "HELP",  "SHOW",   "NONTEMPORAL"};
// The first words of the statements that are skipped and counted under their own name.
inline constexpr std::string_view kKnownStatements[] = {"DROP",
                                                        "DELETE",
                                                        "INSERT",
                                                        "UPDATE",
                                                        "MERGE",
                                                        "SELECT",
                                                        "ALTER",
                                                        "RENAME",
                                                        "GRANT",
                                                        "REVOKE",
                                                        "BT",
                                                        "ET",
                                                        "CALL",
                                                        "SET",
                                                        "HELP",
                                                        "SHOW",
                                                        "COMMIT",
                                                        "ROLLBACK",
                                                        "ABORT",
                                                        "EXEC",
                                                        "EXECUTE",
                                                        "USING",
                                                        "EXPLAIN",
                                                        "DATABASE",
                                                        "COLLECT STATISTICS",
                                                        "BEGIN TRANSACTION",
                                                        "END TRANSACTION",
                                                        "MODIFY",
                                                        "GIVE",
                                                        "CHECKPOINT",
                                                        "LOGOFF",
                                                        "LOGON",
                                                        "WITH",
                                                        "DIAGNOSTIC"};
// Words that begin a statement on a line of their own outside statements that hold queries.
inline constexpr std::string_view kQueryStarts[] = {
    "INSERT", "INS", "DELETE", "DEL", "UPDATE", "UPD", "MERGE", "SELECT", "SEL", "LOCKING", "LOCK"};

// What a statement that is not read is, and how its end is found.
struct LenientParser::Kind {
  std::string name;      // as counted on standard error
  bool table = false;    // a CREATE TABLE (the widened form is tried)
  bool comment = false;  // a COMMENT ON (the widened form is tried)
  bool bteq = false;     // a BTEQ dot command: ends with its line
  bool blocks = false;   // a body of BEGIN ... END blocks that hold ';'
  bool queries = true;   // may hold queries on lines of their own (INSERT ... SELECT)
  bool macro = false;    // a macro: its bracketed body holds ';'
  // A CREATE whose word `typo` looks like a mistyping of `mistyped` (TABL for TABLE): a table
  // not read when the statement holds a bracketed list.
  std::string_view mistyped;
  std::string typo;
};

}  // namespace fastparse
}  // namespace grammar
