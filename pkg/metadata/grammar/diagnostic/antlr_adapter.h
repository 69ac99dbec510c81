// Converts what the generated ANTLR parser produced -- its tokens and its parse tree -- into
// grammar::Token and grammar::Tree, so that one listener serves the generated parser and the
// hand-written one alike. The only place where our code meets ANTLR's tree types.
#pragma once

#include <string_view>
#include <vector>

#include "pkg/metadata/grammar/tree/tree.h"
#include "pkg/metadata/grammar/vocabulary/token.h"

namespace antlr4 {
class Token;
namespace tree {
class ParseTree;
}  // namespace tree
}  // namespace antlr4

namespace grammar {

/// Our tokens for the runtime's tokens of all channels, in stream order (a token's position in
/// the result is its stream index). `source` is the UTF-8 text whose code points the runtime's
/// character stream held; byte offsets are found from the code-point offsets.
std::vector<Token> ConvertTokens(const std::vector<antlr4::Token*>& tokens,
                                 std::string_view source);

/// The tree for `root`, built without recursion. `tokens` must hold every token the parse tree
/// refers to at its stream index (as ConvertTokens gives them, or the hand-written lexer's own),
/// less `tokenBase`: a tree over a stretch of the stream holds the tokens from that index on.
Tree ConvertTree(antlr4::tree::ParseTree* root, std::string_view source, std::vector<Token> tokens,
                 int32_t tokenBase = 0);

}  // namespace grammar
