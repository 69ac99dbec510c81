// The handover between the fast parser and the generated one, for a script with syntax errors:
// the generated parser reads only the statements where it is needed, the fast parser everything
// else, with the messages, the tree and the walk of the generated parser run over the whole script.
//
// Why a region can start and end at a statement boundary. `program` is `(statement ';'?)+` with no
// EOF, so what the generated parser does from a statement on depends only on the tokens from there
// on, on its rule stack there (`program` alone, the same for a fresh parser) and on its error
// strategy's state, provided that it is not recovering from an error:
// - Start. Where the fast parser meets its first error, the whole-script parse has read every
//   statement before it without a report, exactly as the fast parser did, and stands at the
//   loop-back decision of `program` with the statement's first token ahead, which is a statement
//   start (the fast parser only begins statements there). A fresh parser at that token takes the
//   loop's first-iteration decision instead: its sync finds the token in the set it expects and
//   does nothing, and the switch chooses the same statement; the loop-back decision of the whole
//   parse likewise does nothing in its sync (its set holds the token) and iterates. They agree.
//   At the start of the script the region simply is the whole-script parse.
// - End. At the loop-back state of `program`, when the parser is not recovering (it has matched a
//   token since its last report) and the next token is a statement start, the region ends: from
//   there the whole-script parse reads the following statements without a report for as long as
//   the fast parser reads them (the same argument as for a clean script), so the fast parser can
//   read them. When the next token is no statement start, `program` ends there (the silent stop)
//   and the region runs to that end itself. While it is recovering, the region reads on.
// - The error strategy's state that outlives a report (the index and the states of the last
//   recovery, which guard against recovering twice at one place) is carried from region to
//   region by keeping one strategy, and token indexes are those of the whole stream, so that it
//   compares the same numbers.
// - Lexer reports. The whole-script parse reports a lexer error when its token stream first reads
//   the token after it; a region reads the stream from its first statement on, and the fast
//   parser gives up at the statement during which it reads the token after a lexer error, so
//   each report is made by the region that covers that moment. A "no viable alternative" report
//   reads the stream to its end first: every lexer error of the rest of the script is reported
//   then, in order, and none again later; errors reported by one region are passed over by the
//   fast parser and by later regions.
// The differential tests (handover_diff_test, handover_fuzz) check all of this against the
// generated parser run over the whole script: the same messages, the same walk, the same stop.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "lib/ombrix/ombrix.h"
#include "pkg/metadata/grammar/fast_parser/fast_parser.h"
#include "pkg/metadata/grammar/vocabulary/token.h"

namespace grammar {

class TeradataStatementListener;

/// What the handover gives: as DiagnosticParse, without the tree, which was walked piece by piece
/// instead. On a failure the caller throws away what the listener built, as it does when the
/// whole-script parse fails; on a refusal nothing more was walked.
struct HandoverParse : ParseOutcome {
  /// How the script was shared out: stretches read by the generated parser, and their bytes.
  int64_t regions = 0;
  int64_t regionBytes = 0;
};

/// Goes on after the fast parser gave up on `source` (`fast`, from ParseStatements over the whole
/// script with `listener`, or without one): the generated parser reads from the statement that
/// holds the first error until it is back at a statement boundary with its recovery over, the
/// fast parser from there until its next error, and so on to the end of `program`. With a
/// listener, each piece is walked as soon as it is read, and the root is left at the end; the
/// listener then has seen the walk of the whole-script parse's tree. Each region's parser state is
/// freed before the fast parser takes over again. Needs kParseStackBytes of stack (call it inside
/// RunWithLargeStack). Running out of memory throws std::bad_alloc.
HandoverParse ParseFromFirstError(std::string_view source, const FastStream& fast,
                                  TeradataStatementListener* listener, WalkOptions options = {});

}  // namespace grammar
