// How a parse of `program` ended, the one outcome every parse path gives: the fast parser's
// (whole tree or statement by statement), the generated parser's over a whole script, the
// handover's around syntax errors, and the reading of a script that puts them together
// (read_script.h). Each path's result adds only what is its own.
#pragma once

#include <exception>
#include <string>

#include "lib/ombrix/ombrix.h"
#include "pkg/metadata/grammar/vocabulary/token.h"

namespace grammar {

// Each field means one thing on every path; where a path never sets one, it says so.
struct ParseOutcome {
  /// `program` was read without a syntax error: no message, failure or refusal. The fast parser
  /// gives up at the first syntax error (lexer or parser), so there it is false exactly when it
  /// gave up; the generated parser and the handover read on and report, so there it is false
  /// when they have a message, a failure or a refusal; a script read (ReadScript) has the value
  /// of the path that read it to its end, the fast parser's or the handover's.
  bool ok = false;
  /// Whether `program` ended before the end of the input, and the token that ended its loop (the
  /// end-of-input token when it read everything). Not set by a fast parse that gave up.
  bool stoppedEarly = false;
  Token stopToken;
  /// The stop token as messages show tokens, e.g. 'NO', when `stoppedEarly`. Left empty by the
  /// fast parser, which shows no tokens; set by the generated parser, the handover and a script
  /// read.
  std::string stopDisplay;
  /// The syntax-error lines, each "line L:C message\n", lexer and parser lines interleaved in the
  /// order reported; empty when the script has no syntax error, and always for the fast parser,
  /// which gives up instead.
  std::string messages;
  /// A failure that escaped the generated parser's own error recovery (its message text). Never
  /// set by the fast parser.
  ombrix::Error failure;
  /// Set instead of parsing when brackets are nested deeper than kMaxBracketDepth. Never set by
  /// the fast parser.
  ombrix::Error refusal;
  /// What the listener threw, if it did; it was called no more after that. Every path that
  /// walks sets it, whether or not `program` was read without a syntax error.
  std::exception_ptr walkFailure;
};

}  // namespace grammar
