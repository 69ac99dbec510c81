#include "pkg/metadata/grammar/diagnostic/handover.h"

#include <cstddef>
#include <limits>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "TeradataStatementParser.h"
#include "antlr4-runtime.h"
#include "pkg/metadata/grammar/diagnostic/antlr_adapter.h"
#include "pkg/metadata/grammar/diagnostic/diagnostic.h"
#include "pkg/metadata/grammar/diagnostic/diagnostic_internal.h"
#include "pkg/metadata/grammar/lexer/lexer.h"
#include "pkg/metadata/grammar/tree/listener.h"
#include "pkg/metadata/grammar/tree/tree.h"
#include "pkg/metadata/grammar/tree/walk.h"
#include "pkg/metadata/grammar/vocabulary/rules.h"
#include "pkg/metadata/grammar/vocabulary/vocabulary.h"

namespace grammar {
namespace {

// Texts of this module.
constexpr std::string_view kSourceName = "<empty>";
constexpr std::string_view kEofOnConsume = "cannot consume EOF";

constexpr int32_t kEverywhere = std::numeric_limits<int32_t>::max();

// The lexer errors reported so far: all those before a position.
struct Reported {
  int32_t line = 0;
  int32_t column = 0;

  bool Covers(int32_t l, int32_t c) const { return l < line || (l == line && c < column); }
  void Extend(int32_t l, int32_t c) {
    if (!Covers(l, c)) {
      line = l;
      column = c;
    }
  }
};

// Our lexer as the runtime's token source for one region, reading from a token's place on with
// the positions and stream indexes of the whole script. A lexer error is reported as the
// whole-script parse reports it, unless it was reported already (by an earlier region, or by a
// "no viable alternative" report that read the script to its end).
class RegionSource final : public antlr4::TokenSource {
 public:
  RegionSource(std::string_view source, std::string* messages, Reported* reported)
      : lexer_(source), messages_(messages), reported_(reported) {
    lexer_.SetErrorHandler([this](int32_t line, int32_t column, std::string_view message) {
      if (reported_->Covers(line, column)) return;
      AppendMessage(messages_, static_cast<size_t>(line), static_cast<size_t>(column), message);
    });
  }

  void Seek(const Token& at) { lexer_.Seek(at); }
  Token Next() { return lexer_.Next(); }

  std::unique_ptr<antlr4::CommonToken> Common(const Token& token) {
    return RuntimeToken(token, lexer_.text(), this);
  }

  // What a BufferedTokenStream's fill does for the messages: every lexer error of the rest of the
  // script is reported now, and none again.
  void ReadToEnd() {
    if (reported_->line == kEverywhere) return;  // read to the end once already
    Lexer rest = lexer_;
    while (rest.Next().type != kEOF) {
    }
    reported_->Extend(kEverywhere, kEverywhere);
  }

  // The lexer errors this region's reading has reported: all before where it stands.
  void MarkReported() { reported_->Extend(lexer_.line(), lexer_.column()); }

  std::unique_ptr<antlr4::Token> nextToken() override { return Common(Next()); }
  size_t getLine() const override { return static_cast<size_t>(lexer_.line()); }
  size_t getCharPositionInLine() override { return static_cast<size_t>(lexer_.column()); }
  antlr4::CharStream* getInputStream() override { return nullptr; }
  std::string getSourceName() override { return std::string(kSourceName); }
  antlr4::TokenFactory<antlr4::CommonToken>* getTokenFactory() override {
    return antlr4::CommonTokenFactory::DEFAULT.get();
  }

 private:
  Lexer lexer_;
  std::string* messages_;
  Reported* reported_;
};

// The runtime's CommonTokenStream (default channel, filled lazily) over a stretch of the stream
// that begins at stream index `base`: indexes, LT(-1) at the first token and every text are those
// of the whole script's stream. Positions before `first` (where a parser's reset seeks) stand for
// `first`.
class RegionStream final : public antlr4::TokenStream {
 public:
  RegionStream(RegionSource& source, int64_t base, int64_t first)
      : source_(source), base_(static_cast<size_t>(base)) {
    start_ = nextOnChannel(static_cast<size_t>(first));
    p_ = start_;
  }

  /// Our tokens, from `base` on.
  std::vector<Token> TakeTokens() { return std::move(ours_); }
  const Token& Ours(size_t index) const { return ours_[index - base_]; }

  antlr4::Token* LT(ssize_t k) override {
    if (k == 0) return nullptr;
    if (k < 0) return LB(static_cast<size_t>(-k));
    size_t i = p_;
    for (ssize_t n = 1; n < k; ++n) {
      if (sync(i + 1)) i = nextOnChannel(i + 1);
    }
    return get(i);
  }
  size_t LA(ssize_t i) override { return LT(i)->getType(); }
  void consume() override {
    if (LA(1) == antlr4::Token::EOF)
      throw antlr4::IllegalStateException(std::string(kEofOnConsume));
    if (sync(p_ + 1)) p_ = nextOnChannel(p_ + 1);
  }
  ssize_t mark() override { return 0; }
  void release(ssize_t) override {}
  size_t index() override { return p_; }
  void seek(size_t index) override { p_ = nextOnChannel(index < start_ ? start_ : index); }
  size_t size() override { return base_ + tokens_.size(); }
  std::string getSourceName() const override { return std::string(kSourceName); }
  antlr4::Token* get(size_t index) const override { return tokens_[index - base_].get(); }
  antlr4::TokenSource* getTokenSource() const override { return &source_; }

  std::string getText(const antlr4::misc::Interval& interval) override {
    if (interval.a < 0 || interval.b < 0) return "";
    auto start = static_cast<size_t>(interval.a);
    auto stop = static_cast<size_t>(interval.b);
    sync(stop);
    if (stop >= size()) stop = size() - 1;
    if (start < base_) start = base_;
    std::string text;
    for (size_t i = start; i <= stop; ++i) {
      antlr4::Token* token = get(i);
      if (token->getType() == antlr4::Token::EOF) break;
      text += token->getText();
    }
    return text;
  }
  std::string getText() override {
    return getText(
        antlr4::misc::Interval(static_cast<ssize_t>(base_), static_cast<ssize_t>(size()) - 1));
  }
  std::string getText(antlr4::RuleContext* ctx) override {
    return getText(ctx->getSourceInterval());
  }
  std::string getText(antlr4::Token* start, antlr4::Token* stop) override {
    if (start == nullptr || stop == nullptr) return "";
    return getText(antlr4::misc::Interval(start->getTokenIndex(), stop->getTokenIndex()));
  }

 private:
  // Makes index `i` read, if the input goes that far.
  bool sync(size_t i) {
    while (i >= size()) {
      if (fetchedEOF_) return false;
      Token token = source_.Next();
      ours_.push_back(token);
      tokens_.push_back(source_.Common(token));
      if (token.type == kEOF) fetchedEOF_ = true;
    }
    return true;
  }
  size_t nextOnChannel(size_t i) {
    sync(i);
    if (i >= size()) return size() - 1;
    antlr4::Token* token = get(i);
    while (token->getChannel() != static_cast<size_t>(kDefaultChannel)) {
      if (token->getType() == antlr4::Token::EOF) return i;
      ++i;
      sync(i);
      token = get(i);
    }
    return i;
  }
  antlr4::Token* LB(size_t k) {
    auto i = static_cast<int64_t>(p_);
    for (size_t n = 1; n <= k; ++n) i = previousOnChannel(i - 1);
    if (i < static_cast<int64_t>(base_)) return nullptr;
    return get(static_cast<size_t>(i));
  }
  int64_t previousOnChannel(int64_t i) {
    if (i < static_cast<int64_t>(base_)) return -1;
    sync(static_cast<size_t>(i));
    if (static_cast<size_t>(i) >= size()) return static_cast<int64_t>(size()) - 1;
    while (true) {
      antlr4::Token* token = get(static_cast<size_t>(i));
      if (token->getType() == antlr4::Token::EOF ||
          token->getChannel() == static_cast<size_t>(kDefaultChannel)) {
        return i;
      }
      if (i == static_cast<int64_t>(base_)) return -1;
      --i;
    }
  }

  RegionSource& source_;
  const size_t base_;
  size_t start_ = 0;
  size_t p_ = 0;
  bool fetchedEOF_ = false;
  std::vector<std::unique_ptr<antlr4::CommonToken>> tokens_;
  std::vector<Token> ours_;
};

// Thrown out of `program` where the fast parser takes over.
struct HandBack {
  antlr4::ParserRuleContext* root;
};

// The diagnostic strategy, kept from region to region (so is the state of its last recovery),
// which ends a region at the loop-back decision of `program` once the parser is not recovering
// and a statement follows.
class HandoverStrategy final : public DiagnosticErrorStrategy {
 public:
  explicit HandoverStrategy(size_t loopBack) : loopBack_(loopBack) {}

  void Begin(RegionSource* source) { source_ = source; }

  void sync(antlr4::Parser* recognizer) override {
    if (recognizer->getState() == loopBack_ && !inErrorRecoveryMode(recognizer) &&
        IsStatementStart(
            static_cast<int32_t>(static_cast<ssize_t>(recognizer->getInputStream()->LA(1))))) {
      throw HandBack{recognizer->getContext()};
    }
    DiagnosticErrorStrategy::sync(recognizer);
  }

 protected:
  void readToEnd(antlr4::Parser*) override { source_->ReadToEnd(); }

 private:
  const size_t loopBack_;
  RegionSource* source_ = nullptr;
};

// The state of `program`'s loop-back decision; none (no handing back) should the generated
// parser have no such state.
size_t programLoopBack(const antlr4::atn::ATN& atn) {
  for (antlr4::atn::ATNState* state : atn.states) {
    if (state != nullptr && state->ruleIndex == static_cast<size_t>(Rule::Program) &&
        state->getStateType() == antlr4::atn::ATNState::PLUS_LOOP_BACK) {
      return state->stateNumber;
    }
  }
  return antlr4::atn::ATNState::INVALID_STATE_NUMBER;
}

// The first token of the default channel: `program`'s first token.
Token firstDefaultToken(std::string_view source) {
  Lexer lexer(source);
  lexer.SetErrorHandler([](int32_t, int32_t, std::string_view) {});
  Token token;
  do {
    lexer.NextDefault(token);
  } while (token.channel != kDefaultChannel);
  return token;
}

int32_t tokenIndex(const antlr4::Token* token) {
  if (token == nullptr || token->getTokenIndex() == INVALID_INDEX) return -1;
  return static_cast<int32_t>(token->getTokenIndex());
}

// Where a region starts: at the start of the script, or at a statement's first token with the
// default-channel token before it.
struct RegionStart {
  bool atStart = true;
  Token first;
  Token before;
};

// How a region ended: handed back at `next` (with `before` ahead of it), or at the end of
// `program`, with its last token and where it stopped.
struct RegionEnd {
  bool handedBack = false;
  Token next;
  Token before;
  bool hasLast = false;
  Token last;
  bool stoppedEarly = false;
  Token stopToken;
  std::string stopDisplay;
};

}  // namespace

HandoverParse ParseFromFirstError(std::string_view source, const FastStream& fast,
                                  TeradataStatementListener* listener, WalkOptions options) {
  HandoverParse result;
  result.refusal = NestingRefusal(source);
  if (result.refusal) return result;

  TeradataStatementListener* walker = listener;
  if (fast.walkFailure) {
    result.walkFailure = fast.walkFailure;
    walker = nullptr;
  }
  auto walk = [&](auto&& events) {
    if (walker == nullptr) return;
    try {
      events(*walker);
    } catch (...) {
      result.walkFailure = std::current_exception();
      walker = nullptr;
    }
  };

  std::shared_ptr<HandoverStrategy> strategy;
  Reported reported;
  RegionStart start;
  start.atStart = fast.errorAtStart;
  start.first = fast.errorFirst;
  start.before = fast.errorBefore;
  // Bytes the fast parser read before it gave up: a long stretch is walked ahead again.
  int64_t stretch = start.atStart ? 0 : start.first.byteStart;
  RegionEnd end;
  while (true) {
    // The generated parser, from `start` to a statement boundary with its recovery over (or to
    // the end of `program`); all its state is gone before the fast parser goes on.
    ++result.regions;
    Tree tree(source, {});
    try {
      std::lock_guard<std::mutex> runtime(RuntimeMutex());
      RegionSource tokenSource(source, &result.messages, &reported);
      int64_t base = 0;
      int64_t first = 0;
      if (!start.atStart) {
        tokenSource.Seek(start.before);
        base = start.before.index;
        first = start.first.index;
      }
      RegionStream tokens(tokenSource, base, first);
      tdparser::TeradataStatementParser parser(&tokens);
      if (!strategy)
        strategy = std::make_shared<HandoverStrategy>(programLoopBack(parser.getATN()));
      strategy->Begin(&tokenSource);
      CollectingErrorListener collector(&result.messages);
      parser.removeErrorListeners();
      parser.addErrorListener(&collector);
      parser.setErrorHandler(strategy);
      parser.getInterpreter<antlr4::atn::ParserATNSimulator>()->setPredictionMode(
          antlr4::atn::PredictionMode::LL);

      antlr4::ParserRuleContext* root = nullptr;
      end = RegionEnd();
      try {
        root = parser.program();
      } catch (const HandBack& back) {
        root = back.root;
        end.handedBack = true;
      }
      antlr4::Token* next = tokens.LT(1);
      if (end.handedBack) {
        end.next = tokens.Ours(next->getTokenIndex());
        end.before = tokens.Ours(tokens.LT(-1)->getTokenIndex());
      } else {
        const int32_t last = tokenIndex(root->getStop());
        if (last >= 0) {
          end.hasLast = true;
          end.last = tokens.Ours(static_cast<size_t>(last));
        }
        if (next != nullptr && next->getType() != antlr4::Token::EOF) {
          end.stoppedEarly = true;
          end.stopToken = tokens.Ours(next->getTokenIndex());
          end.stopDisplay = TokenDisplay(next->getText(), end.stopToken.type);
        }
      }
      tokenSource.MarkReported();
      const int64_t from = start.atStart ? 0 : start.first.byteStart;
      const Token& through = end.handedBack ? end.next : end.stopToken;
      result.regionBytes +=
          (end.handedBack || end.stoppedEarly ? through.byteStart
                                              : static_cast<int64_t>(source.size())) -
          from;
      tree = ConvertTree(root, source, tokens.TakeTokens(), static_cast<int32_t>(base));
    } catch (const std::bad_alloc&) {
      throw;
    } catch (...) {
      result.failure = ombrix::FromException();
      return result;
    }
    walk([&](TeradataStatementListener& w) { WalkRange(tree, w, 1, tree.size()); });
    tree = Tree(source, {});
    if (!end.handedBack) {
      result.stoppedEarly = end.stoppedEarly;
      result.stopToken = end.stopToken;
      result.stopDisplay = end.stopDisplay;
      break;
    }

    // The fast parser, from there to its next error (or to the end of `program`).
    ResumePoint resume;
    resume.first = end.next;
    resume.before = end.before;
    resume.reportedLine = reported.line;
    resume.reportedColumn = reported.column;
    WalkOptions resumed = options;
    // A walk ahead costs a thread; it pays where the last stretch was long.
    if (stretch < static_cast<int64_t>(options.walkAheadFrom)) {
      resumed.walkAheadFrom = std::numeric_limits<size_t>::max();
    }
    FastStream read = FastParser(source).ParseStatements(walker, resumed, resume);
    if (read.walkFailure && walker != nullptr) {
      result.walkFailure = read.walkFailure;
      walker = nullptr;
    }
    if (read.ok) {
      end.hasLast = true;
      end.last = read.lastToken;
      result.stoppedEarly = read.stoppedEarly;
      result.stopToken = read.stopToken;
      if (read.stoppedEarly) {
        result.stopDisplay = TokenDisplay(read.stopToken.text(source), read.stopToken.type);
      }
      break;
    }
    stretch = read.errorFirst.byteStart - resume.first.byteStart;
    start.atStart = false;
    start.first = read.errorFirst;
    start.before = read.errorBefore;
  }

  // Leaving the root: `program` from the script's first token through the last it matched.
  walk([&](TeradataStatementListener& w) {
    const Token first = firstDefaultToken(source);
    const Token& last = end.hasLast ? end.last : first;
    Tree root(source, {last});
    root.SetTokenBase(static_cast<int32_t>(last.index), first);
    root.OpenRule(Rule::Program, static_cast<int32_t>(first.index));
    root.CloseRule(end.hasLast ? static_cast<int32_t>(last.index) : -1);
    ExitNode(root, w, 0);
  });
  result.ok = result.messages.empty();
  return result;
}

}  // namespace grammar
