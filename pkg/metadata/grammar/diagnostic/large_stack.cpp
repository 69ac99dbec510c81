#include "pkg/metadata/grammar/diagnostic/large_stack.h"

#include <errno.h>
#include <pthread.h>

#include <exception>

#include "pkg/machine/threads.h"

namespace grammar {

namespace {

struct StackWork {
  const std::function<void()>& work;
  std::exception_ptr failure;
};

void* runWork(void* arg) {
  auto* job = static_cast<StackWork*>(arg);
  try {
    job->work();
  } catch (...) {
    job->failure = std::current_exception();
  }
  return nullptr;
}

}  // namespace

int RunWithLargeStack(const std::function<void()>& work) {
  // std::thread cannot be given a stack size.
  if (machine::ThreadsRefused()) return EAGAIN;
  StackWork job{work, nullptr};
  int rc = 0;
  for (size_t bytes : {kParseStackBytes, kParseStackBytes / 16}) {
    pthread_attr_t attr;
    rc = pthread_attr_init(&attr);
    if (rc != 0) return rc;
    rc = pthread_attr_setstacksize(&attr, bytes);
    pthread_t thread;
    if (rc == 0) rc = pthread_create(&thread, &attr, runWork, &job);
    pthread_attr_destroy(&attr);
    if (rc == 0) {
      rc = pthread_join(thread, nullptr);
      if (job.failure) std::rethrow_exception(job.failure);
      return rc;
    }
  }
  return rc;
}

}  // namespace grammar
