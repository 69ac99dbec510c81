/*
 * Runs a callable on a new thread with a very large stack, returning an error number if no thread
 * could be made and rethrowing the callable's exception on the calling thread.
 */
#include "pkg/metadata/grammar/diagnostic/large_stack.h"

#include <exception>

#include "pkg/machine/threads.h"
#include "pkg/platform/thread.h"

namespace grammar {

namespace {

struct StackWork {
  const std::function<void()>& work;
  std::exception_ptr failure;
};

void runWork(void* arg) {
  auto* job = static_cast<StackWork*>(arg);
  // An exception escaping the new thread would end the process, so it travels back in the job.
  try {
    job->work();
  } catch (...) {
    job->failure = std::current_exception();
  }
}

}  // namespace

int RunWithLargeStack(const std::function<void()>& work) {
  if (machine::ThreadsRefused()) return platform::NoThreadError();
  StackWork job{work, nullptr};
  int rc = 0;
  // Tries 1 GiB, then 64 MiB; only a nonzero rc leads to the second try, so work that ran and
  // threw is not repeated.
  for (size_t bytes : {kParseStackBytes, kParseStackBytes / 16}) {
    rc = platform::RunOnNewThread(bytes, runWork, &job);
    if (rc == 0) {
      if (job.failure) std::rethrow_exception(job.failure);
      return rc;
    }
  }
  return rc;
}

}  // namespace grammar
