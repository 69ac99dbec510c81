// The fast parser's core, shared by its rule sets: the token window over the lexer, tree building,
// marks to rewind to, and the sink each statement read goes to (walked, handed to the walk ahead,
// or kept). The strict rules (strict_rules.cpp), the lenient reading's statement classification
// (lenient_statements.cpp) and its widened rules (lenient_rules.cpp) are member functions of the
// one Parser declared here. Internal to the fast parser: fast_parser.h is its interface.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "pkg/machine/memory.h"
#include "pkg/metadata/grammar/fast_parser/fast_parser.h"
#include "pkg/metadata/grammar/lexer/lexer.h"
#include "pkg/metadata/grammar/tree/walk.h"
#include "pkg/metadata/grammar/tree/walk_ahead.h"
#include "pkg/metadata/grammar/vocabulary/rules.h"
#include "pkg/metadata/grammar/vocabulary/table_start.h"
#include "pkg/metadata/grammar/vocabulary/vocabulary.h"

namespace grammar {
namespace fastparse {

inline constexpr int32_t kNoLexerError = std::numeric_limits<int32_t>::max();

// How one parse runs. With `stream`, each statement is forgotten once read, after `walker` (if
// any) has walked it; an exception of the walker is kept and ends the walk, never the parse. With
// `ahead`, the statements are handed over to it in batches of `batchNodes` nodes instead, and
// walked there. Without `leafNodes`, the tree holds no node for each token. With `resume`, the
// parse starts there (see ResumePoint) and leaves the root's events to the caller. With
// `lenient`, the script is read leniently and what is passed over is counted there.
struct ParserOptions {
  bool stream = false;
  TeradataStatementListener* walker = nullptr;
  WalkAhead* ahead = nullptr;
  int32_t batchNodes = 0;
  bool leafNodes = true;
  const ResumePoint* resume = nullptr;
  LenientReport* lenient = nullptr;
};

// One parse over the tokens. Each rule function returns false at the first token that fits
// nothing; the tree is then abandoned. Choices follow the generated parser's predictions: one
// token where its decision is LL(1), more where its adaptive prediction looks further, and the
// first alternative where the grammar is truly ambiguous.
class Parser {
 public:
  Parser(Tree& tree, std::string_view source, const ParserOptions& options)
      : tree_(tree),
        lexer_(source),
        stream_(options.stream),
        walker_(options.walker),
        ahead_(options.ahead),
        batchNodes_(options.batchNodes),
        lenient_(options.lenient) {
    tree_.SetLeafNodes(options.leafNodes);
    if (const ResumePoint* resume = options.resume; resume != nullptr) {
      // The token before the statement stands first, so that a rule's last token before it
      // (a rule that matched nothing) is found as in a parse from the start.
      resumed_ = true;
      resume_ = *resume;
      lexer_.Seek(resume->first);
      tree_.NewToken() = resume->before;
      pos_ = seen_ = 1;
    }
    lexer_.SetErrorHandler([this](int32_t line, int32_t column, std::string_view) {
      // An error the generated parser has reported already is behind it: read on.
      if (line < resume_.reportedLine ||
          (line == resume_.reportedLine && column < resume_.reportedColumn)) {
        return;
      }
      lexFailed_ = true;
    });
    lexer_.SetLenient(lenient_ != nullptr);
    if (lenient_ != nullptr) lexer_.SetStrayOpeners(lenient_->guards);
    ensure(pos_);
  }

  bool Program() { return lenient_ != nullptr ? lenientProgram() : strictProgram(); }
  int32_t position() const { return pos_; }
  int32_t furthest() const { return seen_ > pos_ ? seen_ : pos_; }
  /// The generated parser reads its token stream lazily, so a lexer error counts only when the
  /// parser has looked at the token the error stands before; this is the index of that token.
  int32_t firstError() const { return firstError_; }
  /// Reads the remaining tokens, up to the end of input or the first lexer error.
  void lexToEnd() { fill(std::numeric_limits<int32_t>::max()); }
  /// What the walker threw, if it did.
  std::exception_ptr walkFailure() const { return walkFailure_; }
  /// After Program gave up: the statement that holds the first error (see FastStream).
  void errorStatement(FastStream& result) const {
    result.errorAtStart = errorAtStart_;
    result.errorFirst = errorFirst_;
    result.errorBefore = errorBefore_;
  }
  /// The last token matched (the resume point's `before` when nothing was).
  const Token& lastMatched() const { return tree_.token(pos_ - 1); }

 private:
  // ---- Tokens and tree ---------------------------------------------------------------------
  void ensure(int32_t i) {
    if (i >= tree_.tokenEnd()) fill(i);
  }
  void fill(int32_t i);
  int32_t la1() const { return tree_.token(pos_).type; }
  int32_t la(int32_t k) {
    int32_t i = pos_ + k - 1;
    ensure(i);
    if (eof_ && i > last_) i = last_;
    if (i > seen_) seen_ = i;
    return tree_.token(i).type;
  }
  void terminal() {
    if (tree_.LeafNodes()) tree_.AddTerminal(pos_);
    ++pos_;
    ensure(pos_);
  }
  bool match(int32_t type) {
    if (la1() != type) return false;
    terminal();
    return true;
  }
  bool matchEither(int32_t a, int32_t b) {
    int32_t t = la1();
    if (t != a && t != b) return false;
    terminal();
    return true;
  }
  void open(Rule rule) { tree_.OpenRule(rule, pos_); }
  bool close() {
    tree_.CloseRule(pos_ - 1);
    return true;
  }
  // Calls `event` with the walker, if there still is one. Should it throw, the failure is kept
  // and the walker dropped: the parse goes on to learn whether the script parses to its end.
  template <typename Event>
  void notify(Event event) {
    if (walker_ == nullptr) return;
    try {
      event(*walker_);
    } catch (...) {
      walkFailure_ = std::current_exception();
      walker_ = nullptr;
    }
  }
  // Gives up at the statement begun last: the statements before it are walked (handed over to
  // the walk ahead, or walked here), and where it begins is kept for the handover.
  bool giveUp();
  // A rule whose whole body is one token of the given type.
  bool tokenRule(Rule rule, int32_t type) {
    if (la1() != type) return false;
    open(rule);
    terminal();
    return close();
  }

  // ---- Statements --------------------------------------------------------------------------
  bool commentStatement();
  bool columnIdentifier();
  bool commentVal();
  bool databaseStatement();
  bool collectStatement();
  bool collectSample();
  bool maxvalLength();
  bool collectColumn();
  bool extendStatement();
  bool extendPair();
  bool extendKey();
  bool extendVal();
  bool createStatement();
  bool tableKind();
  bool tableIdentifier();
  bool tableOptions();
  bool tableOption();
  bool ctoMergeblockratio();
  bool ctoDatablocksize();
  bool ctoBlockcompression();
  bool ctoIsolatedLoading();
  bool stringVal();
  bool balancedBrackets();
  void noBrackets();
  // ---- Columns -----------------------------------------------------------------------------
  bool columnList();
  bool columnOrExt();
  bool regularColumn();
  bool derivedColumn();
  bool columnAttributes();
  bool columnDataTypeAttribute();
  bool casespecificAttr();
  bool defaultAttr();
  bool compressionAttr();
  bool compressionVal();
  bool literal(Rule rule, int32_t keyword);
  bool rawScaleAndPrecision();
  bool rawScale();
  bool dataType();
  bool jsonDataType();
  bool dataTypeSimple();
  bool numericDataType();
  bool characterDataType();
  bool characterCharset();
  bool clobDataType();
  bool largeObjectType(Rule rule, int32_t longForm, int32_t shortForm);
  bool byteDataType();
  bool timeDataType(Rule rule, int32_t keyword);
  bool intervalDataType();
  bool periodDataType();
  bool withTimeZone();
  // ---- Indexes -----------------------------------------------------------------------------
  bool indexes();
  bool index();
  bool primaryIndex();
  bool secondaryIndex();
  bool indexColumnList(Rule rule);
  bool indexPartitions();
  bool footerVolatileRows();

  // ---- Program -----------------------------------------------------------------------------
  bool strictProgram();
  bool statement(int32_t first);
  void statementRead();
  void statementDone();
  void enterRoot();
  void leaveRoot();

  // ---- Lenient reading (lenient_statements.cpp, lenient_rules.cpp) ---------------------
  struct Mark {
    int32_t nodes;
    size_t open;
    int32_t pos;
  };
  enum class TableOutcome { kRead, kAsSelect, kNoColumns, kUnread };
  struct Kind;
  Mark mark() const { return {tree_.size(), tree_.OpenDepth(), pos_}; }
  void rewind(const Mark& m) {
    tree_.DropFrom(m.nodes, m.open);
    pos_ = m.pos;
  }
  bool fail() {
    failPos_ = pos_;
    return false;
  }
  const Token& tokenAhead(int32_t k);
  bool wordAt(int32_t k, std::string_view upper);
  std::string upperWord(int32_t k);
  bool firstOnLine(int32_t index);
  void skip();
  void eat();
  bool eatGroup();
  bool lenientProgram();
  void passedOver();
  bool holdsAnotherStatement(int32_t from);
  int32_t anotherStatementAt(int32_t from);
  int64_t statementGuards_ = 0;  // statements refused for holding a ';' or a CREATE
  bool statementEnds();
  bool startsStatementOnNewLine(bool dmlInside);
  Kind classify();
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
  TableOutcome lenientCreate();
  TableOutcome withoutColumnList();
  bool commentWithBracket(int32_t from, int32_t to);
  std::string tableName();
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
  bool operand();
  bool exponentAhead();
  bool lenientTrailer();
  bool lenientIndex();
  bool lenientPrimaryTimeIndex();
  bool lenientPartitions();
  bool lenientComment();

  Tree& tree_;
  Lexer lexer_;
  const bool stream_;
  TeradataStatementListener* walker_;
  WalkAhead* ahead_;
  const int32_t batchNodes_;
  std::exception_ptr walkFailure_;
  bool lexFailed_ = false;
  bool eof_ = false;  // the end-of-input token (or a lexer error standing for it) is read
  int32_t last_ = 0;  // index of the end-of-input token, once read
  int32_t firstError_ = kNoLexerError;
  int32_t pos_ = 0;
  int32_t seen_ = 0;  // the furthest token a choice has looked at
  bool resumed_ = false;
  ResumePoint resume_;
  int32_t statementToken_ = 0;  // the first token of the statement being read
  int32_t statementNode_ = 1;   // its first node
  bool errorAtStart_ = false;
  Token errorFirst_;
  Token errorBefore_;
  // The lenient reading: what it passed over, where its last reading failed, and the table
  // whose annotations are being dropped (empty when none).
  LenientReport* lenient_ = nullptr;
  int32_t failPos_ = 0;
  std::optional<Token> failComment_;  // a comment that took a column list with it
  bool dropAnnotations_ = false;
  bool droppingCounted_ = false;
  std::string droppedFor_;
  int32_t notedAt_ = -1;  // a CREATE whose table was named at the NONTEMPORAL before it
};

// In the header: ensure calls it for each token, and the rules of every rule set call ensure.
inline void Parser::fill(int32_t i) {
  while (!eof_ && tree_.tokenEnd() <= i) {
    Token& token = tree_.NewToken();
    lexer_.NextDefault(token);
    // A hidden token after a lexer error reported already.
    while (!lexFailed_ && token.channel != kDefaultChannel) lexer_.NextDefault(token);
    if (lexFailed_) {
      // Whatever the parser makes of this place, looking at it means giving up. The text behind
      // the first error is not cut further.
      firstError_ = last_ = tree_.tokenEnd() - 1;
      token.type = kEOF;
      eof_ = true;
      return;
    }
    if (token.type == kEOF) {
      last_ = tree_.tokenEnd() - 1;
      eof_ = true;
    }
  }
}

// ---- Shared by the rule sets ----------------------------------------------------------------

inline bool isAttributeStart(int32_t t) {
  switch (t) {
    case KW_AUTO:
    case KW_CASESPECIFIC:
    case KW_CHAR:
    case KW_CHARACTER:
    case KW_COMPRESS:
    case KW_CS:
    case KW_DEFAULT:
    case KW_FORMAT:
    case KW_NAMED:
    case KW_NO:
    case KW_NOT:
    case KW_NULL:
    case KW_STORAGE:
    case KW_TITLE:
    case KW_UC:
    case KW_UPPERCASE:
    case KW_WITH:
      return true;
    default:
      return false;
  }
}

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
// Words that begin a statement on a line of their own outside statements that hold queries.
inline constexpr std::string_view kQueryStarts[] = {
    "INSERT", "INS", "DELETE", "DEL", "UPDATE", "UPD", "MERGE", "SELECT", "SEL", "LOCKING", "LOCK"};

// What a statement that is not read is, and how its end is found.
struct Parser::Kind {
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
