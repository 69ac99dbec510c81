/*
 * Starts threads for helpers and for work that needs a large stack, and reports a missing thread
 * as a value instead of an exception. StartHelper asks the switch first and then goes through
 * StartThread; RunWithStack has a path of its own and carries an exception of the work back to the
 * caller. The switch and the test fault are each settled at first use and hold for the process.
 */
#include "pkg/threads/threads.h"

#include <cstdlib>
#include <exception>
#include <new>
#include <string_view>
#include <system_error>
#include <utility>

#include "pkg/machine/memory.h"
#include "pkg/threads/stack_thread.h"

namespace threads {

namespace {

constexpr const char* kThreadsVariable = "VESTREL_THREADS";

struct StackWork {
  const std::function<void()>& work;
  std::exception_ptr failure;
};

void runWork(void* arg) {
  auto* job = static_cast<StackWork*>(arg);
  try {
    job->work();
  } catch (...) {
    job->failure = std::current_exception();
  }
}

}  // namespace

namespace detail {

bool helperThreadsFrom(const char* value) {
  return value == nullptr || std::string_view(value) != "1";
}

}  // namespace detail

bool HelperThreads() {
  static const bool allowed = detail::helperThreadsFrom(std::getenv(kThreadsVariable));
  return allowed;
}

bool ThreadsRefused() {
  static const bool refused = machine::TestFaultIs("threads");
  return refused;
}

bool StartThread(std::thread& thread, std::function<void()> body) {
  if (ThreadsRefused()) return false;
  try {
    // `thread` must not be joinable here: assigning over a thread that still is ends the program.
    thread = std::thread(std::move(body));
  } catch (const std::system_error&) {
    return false;
  } catch (const std::bad_alloc&) {
    // The thread's state could not be allocated: as good as no thread.
    return false;
  }
  return true;
}

bool StartHelper(std::thread& thread, std::function<void()> body) {
  return HelperThreads() && StartThread(thread, std::move(body));
}

int RunWithStack(size_t stackBytes, const std::function<void()>& work) {
  if (ThreadsRefused()) return NoThreadError();
  StackWork job{work, nullptr};
  int rc = 0;
  // The second size is tried only when no thread was made, so `work` runs at most once: 1 GiB,
  // then 64 MiB.
  for (size_t bytes : {stackBytes, stackBytes / 16}) {
    rc = RunOnNewThread(bytes, runWork, &job);
    if (rc == 0) {
      if (job.failure) std::rethrow_exception(job.failure);
      return rc;
    }
  }
  return rc;
}

}  // namespace threads
