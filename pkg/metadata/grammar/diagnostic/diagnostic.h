// The diagnostic parse: the generated ANTLR parser over our own lexer, with the runtime's default
// error recovery, collecting every syntax-error line ("line L:C message") of the lexer and the
// parser in the order they are reported, and the recovered tree converted to grammar::Tree.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "lib/ombrix/ombrix.h"
#include "pkg/metadata/grammar/diagnostic/large_stack.h"
#include "pkg/metadata/grammar/outcome.h"
#include "pkg/metadata/grammar/tree/tree.h"
#include "pkg/metadata/grammar/vocabulary/token.h"

namespace grammar {

/// The deepest nesting of brackets the diagnostic parse accepts. The generated parser recurses
/// once per nested bracket (a few hundred bytes of stack each), and when the input ends inside
/// the brackets its error recovery costs time in the square of the depth (about 0.4 s at 1000
/// levels, 4.5 minutes at 20000). Real scripts nest a handful of levels.
inline constexpr int32_t kMaxBracketDepth = 1000;

/// The outcome of the generated parser over a whole script, with the tree it built (error nodes
/// included; empty when the parse did not run or failed).
struct DiagnosticParse : ParseOutcome {
  explicit DiagnosticParse(std::string_view source) : tree(source, {}) {}

  Tree tree;
};

/// Parses the whole UTF-8 text `source` (which must outlive the result) from the start rule
/// `program`. Runs on the calling thread, which needs kParseStackBytes of stack: call it inside
/// RunWithLargeStack. Running out of memory throws std::bad_alloc; any other failure is kept
/// in `failure`.
DiagnosticParse ParseDiagnostic(std::string_view source);

/// A token as syntax-error messages show it: its text (or "<EOF>", or "<" type ">" where the
/// text is empty) with tab, line feed and carriage return escaped, in single quotes.
std::string TokenDisplay(std::string_view text, int32_t type);

/// The deepest nesting of '(' tokens in `source` and the first '(' that reaches it.
struct BracketDepth {
  int32_t depth = 0;
  Token deepest;
};
/// Stops counting once `limit` is exceeded.
BracketDepth MaxBracketDepth(std::string_view source, int32_t limit);

}  // namespace grammar
