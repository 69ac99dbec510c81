// How a parse of `program` ended, the one outcome every parse path gives: the fast parser's
// (whole tree or statement by statement), the generated parser's over a whole script, the
// handover's around syntax errors, and the reading of a script that puts them together
// (diagnostic/read_script.h). Each path's result adds only what is its own.
#pragma once

#include <exception>
#include <string>

#include "lib/ombrix/ombrix.h"
#include "pkg/metadata/grammar/vocabulary/token.h"

namespace grammar {

struct ParseOutcome {
  /// The fast parser: it read the script (false: it gave up at a syntax error). The generated
  /// parser and the handover: they read it without a syntax-error message, failure or refusal.
  bool ok = false;
  /// Whether `program` ended before the end of the input, and the token that ended its loop (the
  /// end-of-input token when it read everything).
  bool stoppedEarly = false;
  Token stopToken;
  /// The stop token as messages show tokens, e.g. 'NO' (set where the path shows it).
  std::string stopDisplay;
  /// The syntax-error lines, each "line L:C message\n", lexer and parser lines interleaved in the
  /// order reported; empty when the script has no syntax error (and always for the fast parser,
  /// which gives up instead).
  std::string messages;
  /// A failure that escaped the generated parser's own error recovery (its message text).
  ombrix::Error failure;
  /// Set instead of parsing when brackets are nested deeper than kMaxBracketDepth.
  ombrix::Error refusal;
  /// What the listener threw, if it did; it was called no more after that.
  std::exception_ptr walkFailure;
};

}  // namespace grammar
