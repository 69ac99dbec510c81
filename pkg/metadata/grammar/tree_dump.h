// A compact text form of a parse tree for tests: (rule child child ...) with tokens as their
// text, the form the ANTLR runtime's toStringTree gives. Test support only.
#pragma once

#include <string>

#include "pkg/metadata/grammar/tree.h"

namespace grammar {

/// A rule without children shows as its bare name; tab, LF and CR in token texts show as \t, \n,
/// \r. With `markErrors`, error nodes show as !text, so that they stand out from tokens.
std::string DumpTree(const Tree& tree, bool markErrors = true);

}  // namespace grammar
