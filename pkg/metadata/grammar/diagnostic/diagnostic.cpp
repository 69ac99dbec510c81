/*
 * Parses a script with the generated ANTLR parser fed by the hand-written lexer, and returns the
 * converted tree with the messages an ANTLR run would give. ParseDiagnostic first refuses scripts
 * nested too deeply, then parses under a process-wide lock. Lexer and parser errors are appended
 * to one shared string, so their order depends on when tokens are pulled. The token source keeps
 * its own copy of each token for ConvertTree, which must run while the parser and its error
 * strategy are still alive.
 */
#include "pkg/metadata/grammar/diagnostic/diagnostic.h"

#include <exception>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "TeradataStatementParser.h"
#include "antlr4-runtime.h"
#include "pkg/metadata/grammar/diagnostic/antlr_adapter.h"
#include "pkg/metadata/grammar/diagnostic/diagnostic_internal.h"
#include "pkg/metadata/grammar/lexer/lexer.h"
#include "pkg/metadata/grammar/vocabulary/vocabulary.h"

namespace grammar {
namespace {

// Texts of this module.
constexpr std::string_view kTooDeep =
    "brackets nested deeper than %d levels at line %d:%d; the script was not parsed";
// Stands in for the text of an exception that does not derive from std::exception.
constexpr std::string_view kUnknownFailure = "unknown failure";
constexpr std::string_view kSourceName = "<empty>";

// Our lexer as the runtime's token source: tokens are cut only when the token stream asks for
// them, so a recognition error is reported when the parser reaches its place (or when a report
// fills the stream), in the order the runtime's own lexer would report it. Every token handed out
// is kept as a grammar::Token at its stream index for the tree.
class LexerTokenSource final : public antlr4::TokenSource {
 public:
  LexerTokenSource(std::string_view source, std::string* messages) : lexer_(source, messages) {}

  std::unique_ptr<antlr4::Token> nextToken() override {
    Token token = lexer_.Next();
    // The index is the token's position in tokens_, hidden tokens included. ConvertTree and the
    // stop-token lookup both use the runtime's token index to find entries in this vector.
    token.index = static_cast<int64_t>(tokens_.size());
    tokens_.push_back(token);
    return RuntimeToken(token, lexer_.text(), this);
  }

  size_t getLine() const override { return static_cast<size_t>(lexer_.line()); }
  size_t getCharPositionInLine() override { return static_cast<size_t>(lexer_.column()); }
  // There is no character stream behind these tokens, which is why RuntimeToken stores each
  // token's text in the token itself.
  antlr4::CharStream* getInputStream() override { return nullptr; }
  std::string getSourceName() override { return std::string(kSourceName); }
  antlr4::TokenFactory<antlr4::CommonToken>* getTokenFactory() override {
    return antlr4::CommonTokenFactory::DEFAULT.get();
  }

  // Empties the source, so it is called after parsing has ended; a token cut later would be
  // numbered from 0 again.
  std::vector<Token> TakeTokens() { return std::move(tokens_); }

 private:
  Lexer lexer_;
  std::vector<Token> tokens_;
};

// An exception_ptr cannot be inspected directly, so it is thrown again and caught by type.
std::string failureText(std::exception_ptr failure) {
  try {
    std::rethrow_exception(std::move(failure));
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return std::string(kUnknownFailure);
  }
}

}  // namespace

void AppendMessage(std::string* messages, size_t line, size_t column, std::string_view message) {
  *messages += "line ";
  *messages += std::to_string(line);
  *messages += ':';
  *messages += std::to_string(column);
  *messages += ' ';
  *messages += message;
  *messages += '\n';
}

// The stream pointer is null, so the runtime cannot look the text up and it is set here. EOF type
// -1 converts to the largest size_t, the value the runtime uses for EOF.
std::unique_ptr<antlr4::CommonToken> RuntimeToken(const Token& token, std::string_view source,
                                                  antlr4::TokenSource* from) {
  auto result = std::make_unique<antlr4::CommonToken>(
      std::pair<antlr4::TokenSource*, antlr4::CharStream*>(from, nullptr),
      static_cast<size_t>(static_cast<ssize_t>(token.type)), static_cast<size_t>(token.channel),
      static_cast<size_t>(token.start), static_cast<size_t>(token.stop));
  result->setText(std::string(token.text(source)));
  result->setLine(static_cast<size_t>(token.line));
  result->setCharPositionInLine(static_cast<size_t>(token.column));
  result->setTokenIndex(static_cast<size_t>(token.index));
  return result;
}

void CollectingErrorListener::syntaxError(antlr4::Recognizer*, antlr4::Token*, size_t line,
                                          size_t column, const std::string& message,
                                          std::exception_ptr) {
  AppendMessage(messages_, line, column, message);
}

// Pulling the remaining tokens makes the lexer report its errors now, so they come before the
// parser message that follows.
void DiagnosticErrorStrategy::readToEnd(antlr4::Parser* recognizer) {
  if (auto* buffered = dynamic_cast<antlr4::BufferedTokenStream*>(recognizer->getTokenStream())) {
    buffered->fill();
  }
}

void DiagnosticErrorStrategy::reportNoViableAlternative(antlr4::Parser* recognizer,
                                                        const antlr4::NoViableAltException& e) {
  readToEnd(recognizer);
  antlr4::DefaultErrorStrategy::reportNoViableAlternative(recognizer, e);
}

// Conjures the token that single-token insertion needs. The smallest expected type is chosen; EOF
// is -1, so it wins wherever it is allowed.
antlr4::Token* DiagnosticErrorStrategy::getMissingSymbol(antlr4::Parser* recognizer) {
  antlr4::Token* current = recognizer->getCurrentToken();
  antlr4::misc::IntervalSet expecting = getExpectedTokens(recognizer);
  ssize_t expected = expecting.getMinElement();
  std::string text;
  if (expected == -1) {
    text = "<missing EOF>";
  } else {
    text = "<missing ";
    text += LiteralName(static_cast<int32_t>(expected));
    text += '>';
  }
  antlr4::Token* lookback = recognizer->getTokenStream()->LT(-1);
  // At the end of the input the position is taken from the last token read, if there is one.
  if (current->getType() == antlr4::Token::EOF && lookback != nullptr) current = lookback;
  // The tree holds a raw pointer to this token, so conjured_ owns it for as long as the strategy
  // lives. The invalid index is what makes ConvertTree add it as a conjured node.
  conjured_.push_back(recognizer->getTokenFactory()->create(
      {current->getTokenSource(), nullptr}, static_cast<size_t>(expected), text,
      antlr4::Token::DEFAULT_CHANNEL, INVALID_INDEX, INVALID_INDEX, current->getLine(),
      current->getCharPositionInLine()));
  return conjured_.back().get();
}

ombrix::Error NestingRefusal(std::string_view source) {
  BracketDepth nesting = MaxBracketDepth(source, kMaxBracketDepth);
  // A depth equal to the limit is still accepted; the first bracket beyond it is refused and its
  // position reported.
  if (nesting.depth <= kMaxBracketDepth) return {};
  return ombrix::Errorf(kTooDeep, kMaxBracketDepth, nesting.deepest.line, nesting.deepest.column);
}

// Quotes a token for a message and escapes tabs and line breaks so it stays on one line. Empty
// text becomes <EOF> for EOF, or the type in angle brackets, so type 7 shows as '<7>'.
std::string TokenDisplay(std::string_view text, int32_t type) {
  std::string shown(text);
  if (shown.empty() && type == kEOF) {
    shown = "<EOF>";
  } else if (shown.empty()) {
    shown.append("<").append(std::to_string(type)).append(">");
  }
  std::string quoted = "'";
  for (char c : shown) {
    switch (c) {
      case '\t':
        quoted += "\\t";
        break;
      case '\n':
        quoted += "\\n";
        break;
      case '\r':
        quoted += "\\r";
        break;
      default:
        quoted += c;
    }
  }
  quoted += '\'';
  return quoted;
}

std::mutex& RuntimeMutex() {
  // Created on the first call, which C++ makes safe between threads, so it does not depend on the
  // order of static initialization.
  static std::mutex mu;
  return mu;
}

// For "((a)(b))" the result is depth 2 at the second bracket, since a later bracket of equal depth
// does not replace it. An unmatched closing bracket is ignored, and the scan stops once the limit
// is passed.
BracketDepth MaxBracketDepth(std::string_view source, int32_t limit) {
  BracketDepth result;
  Lexer lexer(source);
  // Silences the lexer here, since the real parse reports the same errors again.
  lexer.SetErrorHandler([](int32_t, int32_t, std::string_view) {});
  int32_t depth = 0;
  for (Token token = lexer.Next(); token.type != kEOF; token = lexer.Next()) {
    if (token.type == LPAREN) {
      ++depth;
      if (depth > result.depth) {
        result.depth = depth;
        result.deepest = token;
        if (depth > limit) break;
      }
    } else if (token.type == RPAREN && depth > 0) {
      --depth;
    }
  }
  return result;
}

DiagnosticParse ParseDiagnostic(std::string_view source) {
  DiagnosticParse result(source);

  // The parser recurses once per nested bracket; refuse what the stack cannot hold.
  result.refusal = NestingRefusal(source);
  if (result.refusal) return result;

  try {
    // Held until the tree is converted and the runtime's objects are destroyed.
    std::lock_guard<std::mutex> runtime(RuntimeMutex());
    LexerTokenSource tokenSource(source, &result.messages);
    antlr4::CommonTokenStream tokens(&tokenSource);
    tdparser::TeradataStatementParser parser(&tokens);
    CollectingErrorListener collector(&result.messages);
    parser.removeErrorListeners();
    parser.addErrorListener(&collector);
    parser.setErrorHandler(std::make_shared<DiagnosticErrorStrategy>());
    parser.getInterpreter<antlr4::atn::ParserATNSimulator>()->setPredictionMode(
        antlr4::atn::PredictionMode::LL);

    antlr4::tree::ParseTree* root = parser.program();

    std::vector<Token> all = tokenSource.TakeTokens();
    // The start rule does not read to the end of the input: see where it stopped.
    antlr4::Token* next = parser.getCurrentToken();
    // Stopping at EOF means everything was read. For "DATABASE a;; garbage (" the parser stops at
    // the second semicolon, which becomes the stop token.
    if (next != nullptr && next->getType() != antlr4::Token::EOF &&
        next->getTokenIndex() < all.size()) {
      result.stoppedEarly = true;
      result.stopToken = all[next->getTokenIndex()];
      result.stopDisplay = TokenDisplay(next->getText(), result.stopToken.type);
    }
    result.tree = ConvertTree(root, source, std::move(all));
  } catch (const std::bad_alloc&) {
    // No memory is no fault of the script: the run ends with that, not with a report.
    throw;
  } catch (...) {
    result.failure = ombrix::New(failureText(std::current_exception()));
    // Drops any half-built tree; messages gathered before the failure stay in the result.
    result.tree = Tree(source, {});
    return result;
  }
  // An early stop alone does not clear ok, so callers that need the whole script read must look at
  // stoppedEarly too.
  result.ok = result.messages.empty();
  return result;
}

}  // namespace grammar
