#include "pkg/metadata/grammar/diagnostic/antlr_adapter.h"

#include <utility>

#include "antlr4-runtime.h"

namespace grammar {
namespace {

// Bytes of the UTF-8 sequence that begins with `lead`; a stray byte counts as one.
int sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;
}

// Walks the text forward from code point to code point; tokens come in increasing offsets, so
// converting a whole stream costs one pass over the text.
class CodePointCursor {
 public:
  explicit CodePointCursor(std::string_view text) : text_(text) {}

  int64_t byteAt(int64_t codePoint) {
    if (codePoint < codePoint_) codePoint_ = byte_ = 0;
    auto size = static_cast<int64_t>(text_.size());
    while (codePoint_ < codePoint && byte_ < size) {
      byte_ += sequenceLength(static_cast<unsigned char>(text_[static_cast<size_t>(byte_)]));
      ++codePoint_;
    }
    return byte_ < size ? byte_ : size;
  }

 private:
  std::string_view text_;
  int64_t codePoint_ = 0;
  int64_t byte_ = 0;
};

Token convertToken(const antlr4::Token& from, CodePointCursor& cursor) {
  Token token;
  token.type = static_cast<int32_t>(from.getType());
  token.channel = static_cast<int32_t>(from.getChannel());
  token.start = static_cast<int64_t>(from.getStartIndex());
  token.stop = static_cast<int64_t>(from.getStopIndex());
  token.line = static_cast<int32_t>(from.getLine());
  token.column = static_cast<int32_t>(from.getCharPositionInLine());
  token.index = static_cast<int64_t>(from.getTokenIndex());
  // The runtime's indexes are unsigned; a conjured token has start and stop -1.
  if (from.getStartIndex() == INVALID_INDEX) token.start = -1;
  if (from.getStopIndex() == INVALID_INDEX) token.stop = -1;
  if (from.getTokenIndex() == INVALID_INDEX) token.index = -1;
  if (token.type != kEOF && token.start >= 0 && token.stop >= token.start) {
    token.byteStart = cursor.byteAt(token.start);
    token.byteLength = cursor.byteAt(token.stop + 1) - token.byteStart;
  } else if (token.start >= 0) {
    token.byteStart = cursor.byteAt(token.start);
  }
  return token;
}

int32_t tokenIndex(const antlr4::Token* token) {
  if (token == nullptr || token->getTokenIndex() == INVALID_INDEX) return -1;
  return static_cast<int32_t>(token->getTokenIndex());
}

}  // namespace

std::vector<Token> ConvertTokens(const std::vector<antlr4::Token*>& tokens,
                                 std::string_view source) {
  std::vector<Token> result;
  result.reserve(tokens.size());
  CodePointCursor cursor(source);
  for (const antlr4::Token* token : tokens) result.push_back(convertToken(*token, cursor));
  return result;
}

Tree ConvertTree(antlr4::tree::ParseTree* root, std::string_view source, std::vector<Token> tokens,
                 int32_t tokenBase) {
  const Token first = tokenBase > 0 && !tokens.empty() ? tokens.front() : Token();
  Tree tree(source, std::move(tokens));
  if (tokenBase > 0) tree.SetTokenBase(tokenBase, first);
  CodePointCursor cursor(source);

  // Adds one node; returns the rule context when the node has children to visit.
  auto add = [&](antlr4::tree::ParseTree* node) -> antlr4::ParserRuleContext* {
    if (auto* ctx = dynamic_cast<antlr4::ParserRuleContext*>(node)) {
      tree.OpenRule(static_cast<Rule>(ctx->getRuleIndex()), tokenIndex(ctx->getStart()));
      return ctx;
    }
    // An error node is a terminal node too, so it is asked for first.
    if (auto* error = dynamic_cast<antlr4::tree::ErrorNode*>(node)) {
      antlr4::Token* symbol = error->getSymbol();
      if (tokenIndex(symbol) < 0) {
        tree.AddConjured(convertToken(*symbol, cursor), symbol->getText());
      } else {
        tree.AddError(tokenIndex(symbol));
      }
    } else if (auto* terminal = dynamic_cast<antlr4::tree::TerminalNode*>(node)) {
      tree.AddTerminal(tokenIndex(terminal->getSymbol()));
    }
    return nullptr;
  };

  struct Frame {
    antlr4::ParserRuleContext* ctx;
    size_t next;  // the child to add next
  };
  std::vector<Frame> stack;
  if (root == nullptr) return tree;
  if (auto* ctx = add(root)) stack.push_back({ctx, 0});
  while (!stack.empty()) {
    Frame& top = stack.back();
    if (top.next == top.ctx->children.size()) {
      tree.CloseRule(tokenIndex(top.ctx->getStop()));
      stack.pop_back();
      continue;
    }
    antlr4::tree::ParseTree* child = top.ctx->children[top.next++];
    if (auto* ctx = add(child)) stack.push_back({ctx, 0});
  }
  return tree;
}

}  // namespace grammar
