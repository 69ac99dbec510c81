// The large stack of the diagnostic parse: the generated parser recurses once per nested
// bracket, so it runs on a thread of its own with far more stack than any accepted nesting
// needs. Everything else of a run is iterative and runs on the calling thread.
#pragma once

#include <cstddef>
#include <functional>

#include "pkg/threads/threads.h"

namespace grammar {

/// Stack the thread running ParseDiagnostic must have: far more than kMaxBracketDepth needs
/// (about 20000 levels fit in 4 MiB), so that no input can exhaust it.
inline constexpr size_t kParseStackBytes = size_t{1} << 30;

/// Runs `work` to its end on a thread with kParseStackBytes of stack (threads::RunWithStack:
/// where the system refuses that much, a sixteenth of it, still far more than the parse needs)
/// while the caller waits. Returns 0, or the error number when no such thread could be made
/// (then `work` did not run). An exception of `work` is thrown again on the calling thread.
inline int RunWithLargeStack(const std::function<void()>& work) {
  return threads::RunWithStack(kParseStackBytes, work);
}

}  // namespace grammar
