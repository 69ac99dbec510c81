// The run model's one switch: helper threads (the walk ahead, the second JSON writer) pay on
// large scripts and can all be turned off at once with VESTREL_THREADS=1, to debug on one
// thread or to measure what each helper buys. Starting a thread is a value here.
#pragma once

#include <functional>
#include <string_view>
#include <thread>

namespace machine {

/// Whether helper threads may be started: false when the environment variable VESTREL_THREADS
/// is "1" at the first call (read once per process), true otherwise.
bool HelperThreads();

/// Starts `body` on `thread`; false, and `thread` left as it was, when the system has no thread
/// to give (or one is refused on purpose, see FaultInjected). `body` must not throw.
bool StartThread(std::thread& thread, std::function<void()> body);

/// StartThread for a helper: false at once when helper threads are switched off.
bool StartHelper(std::thread& thread, std::function<void()> body);

/// Faults a test can make on purpose, through the environment variable VESTREL_TEST_FAULT
/// (read once per process): "threads" refuses every new thread; "oom:POINT" fails the
/// allocation at the named point (see FailAllocationAt).
bool ThreadsRefused();
/// Throws std::bad_alloc when VESTREL_TEST_FAULT is "oom:" followed by `point`.
void FailAllocationAt(std::string_view point);

namespace detail {
/// The settings as read from the variables' values (nullptr: unset); for the tests.
bool helperThreadsFrom(const char* value);
bool faultMatches(const char* value, std::string_view fault);
}  // namespace detail

}  // namespace machine
