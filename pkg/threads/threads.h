// The threads of a run, in one module: the one switch for helper threads (the walk ahead, the
// second JSON writer), which pay on large scripts and can all be turned off at once with
// VESTREL_THREADS=1, to debug on one thread or to measure what each helper buys; starting a
// thread as a value; a thread with a large stack (stack_thread.h gives the system's); and the
// fault a test makes on purpose to refuse every thread.
#pragma once

#include <cstddef>
#include <functional>
#include <thread>

namespace threads {

/// Whether helper threads may be started: false when the environment variable VESTREL_THREADS
/// is "1" at the first call (read once per process), true otherwise.
bool HelperThreads();

/// Starts `body` on `thread`; false, and `thread` left as it was, when the system has no thread
/// to give (or one is refused on purpose, see FaultInjected). `body` must not throw.
bool StartThread(std::thread& thread, std::function<void()> body);

/// StartThread for a helper: false at once when helper threads are switched off.
bool StartHelper(std::thread& thread, std::function<void()> body);

/// Runs `work` to its end on a thread with `stackBytes` of stack (or, where the system refuses
/// that much, a sixteenth of it) while the caller waits. Returns 0, or the error number when no
/// such thread could be made (then `work` did not run). An exception of `work` is thrown again
/// on the calling thread.
int RunWithStack(size_t stackBytes, const std::function<void()>& work);

/// The fault a test can make on purpose (machine::TestFaultIs): VESTREL_TEST_FAULT=threads
/// refuses every new thread.
bool ThreadsRefused();

namespace detail {
/// The settings as read from the variables' values (nullptr: unset); for the tests.
bool helperThreadsFrom(const char* value);
}  // namespace detail

}  // namespace threads
