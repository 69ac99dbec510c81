// The fast parser's strict core: the token window over the lexer, tree building, marks to rewind
// to, the sink each statement read goes to (walked, handed to the walk ahead, or kept), and the
// rules of TeradataStatement.g4 (strict_rules.cpp). The lenient reading derives from it
// (lenient_parser.h) and keeps all its state there: nothing declared here knows of it, so the
// lenient mode cannot change what the default reading gives. Internal to the fast parser:
// fast_parser.h is its interface.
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
// parse starts there (see ResumePoint) and leaves the root's events to the caller.
struct ParserOptions {
  bool stream = false;
  TeradataStatementListener* walker = nullptr;
  WalkAhead* ahead = nullptr;
  int32_t batchNodes = 0;
  bool leafNodes = true;
  const ResumePoint* resume = nullptr;
};

// The alternatives of table_option (strict_rules.cpp).
enum class TableOption : int32_t;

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
        batchNodes_(options.batchNodes) {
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
  }

  /// Reads the script (program); false when it gives up at a statement. A derived reading may
  /// set the lexer up in its constructor: no token is read before this.
  bool Program();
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

 protected:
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
  // A place in the tree and the tokens to come back to, should what follows not be read.
  struct Mark {
    int32_t nodes;
    size_t open;
    int32_t pos;
  };
  Mark mark() const { return {tree_.size(), tree_.OpenDepth(), pos_}; }
  void rewind(const Mark& m) {
    tree_.DropFrom(m.nodes, m.open);
    pos_ = m.pos;
  }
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
  TableOption predictTableOption();
  bool tableOptionAlternative(TableOption alternative);
  bool afterJournalOption();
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
  void nullableAttr();
  bool storageFormat();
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
  bool statement(int32_t first);
  void statementDone();
  void enterRoot();
  void leaveRoot();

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

}  // namespace fastparse
}  // namespace grammar
