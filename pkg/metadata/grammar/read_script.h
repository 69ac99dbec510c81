// Reading a script, the one way the parse run and the checks of the handover read it: the fast
// parser over the whole script, walking each statement as it is read; at its first syntax error
// the handover (diagnostic/handover.h), on the large stack, to the end of `program`; and the stop,
// shown as messages show tokens.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

#include "pkg/metadata/grammar/fast_parser/fast_parser.h"
#include "pkg/metadata/grammar/fast_parser/lenient.h"
#include "pkg/metadata/grammar/outcome.h"

namespace grammar {

class TeradataStatementListener;

/// The outcome of reading a script, filled as the reading goes, so that a caller that catches
/// what the reading threw knows how far it got. The outcome is that of the path that read the
/// script to its end: the fast parser's when it read it all, the handover's otherwise (see
/// ParseOutcome); `handedOver` tells them apart.
struct ScriptRead : ParseOutcome {
  /// Takes the outcome of the path that read the script to its end.
  void SetOutcome(ParseOutcome&& outcome) {
    static_cast<ParseOutcome&>(*this) = std::move(outcome);
  }

  /// The fast parser has returned (what is thrown after that leaves its walk standing).
  bool fastDone = false;
  /// The fast parser gave up and the handover read on; the stretches it gave the generated
  /// parser.
  bool handedOver = false;
  int64_t regions = 0;
  /// The error number when no thread with the large stack could be made (the handover did not
  /// run).
  int stackError = 0;
};

/// Reads `source` (UTF-8, which must outlive `read`) with `listener` (or without one), into
/// `read`. With `lenient`, the fast parser reads leniently and counts there what it passed over;
/// a script the default reading takes whole is then read again without stray openers (see
/// LenientReport::guards) where the first reading took any, after `restartWalk` has made
/// the listener forget the first walk. Running out of memory throws std::bad_alloc; a listener's
/// exception is kept in walkFailure.
void ReadScript(std::string_view source, TeradataStatementListener* listener,
                const WalkOptions& options, LenientReport* lenient, ScriptRead& read,
                const std::function<void()>& restartWalk = {});

}  // namespace grammar
