// Text forms of a parse tree for tests: the compact (rule child child ...) with tokens as their
// text, the form the ANTLR runtime's toStringTree gives, and one line per node with the positions
// of its tokens, which the differential tests compare. Test support only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pkg/metadata/grammar/tree/tree.h"

namespace grammar {

/// A rule without children shows as its bare name; tab, LF and CR in token texts show as \t, \n,
/// \r. With `markErrors`, error nodes show as !text, so that they stand out from tokens.
std::string DumpTree(const Tree& tree, bool markErrors = true);

/// The tree as one DumpNode line per node: kinds, shape, rules, token types, texts and
/// positions, everything two parsers' trees of one script must agree on.
std::vector<std::string> DumpTreeWithPositions(const Tree& tree);

/// Node `i` at nesting depth `depth`: "depth rule [first token] [last token]" for a rule (a
/// bracket stays empty when the rule has no such token), "depth token T" or "depth error T" for
/// a leaf.
std::string DumpNode(const Tree& tree, int32_t i, size_t depth);

/// "type @start-stop line:column byte B #index 'text'", with `text` as given.
std::string DumpToken(const Token& token, std::string_view text);

}  // namespace grammar
