#include <pthread.h>

#include <cerrno>

#include "pkg/threads/stack_thread.h"

namespace threads {

namespace {

struct Job {
  void (*body)(void*);
  void* arg;
};

void* runJob(void* job) {
  auto* j = static_cast<Job*>(job);
  j->body(j->arg);
  return nullptr;
}

}  // namespace

int RunOnNewThread(size_t stackBytes, void (*body)(void*), void* arg) {
  Job job{body, arg};
  pthread_attr_t attr;
  int rc = pthread_attr_init(&attr);
  if (rc != 0) return rc;
  rc = pthread_attr_setstacksize(&attr, stackBytes);
  pthread_t thread;
  if (rc == 0) rc = pthread_create(&thread, &attr, runJob, &job);
  pthread_attr_destroy(&attr);
  if (rc != 0) return rc;
  // A thread that was made is joinable and not this one: the wait cannot fail.
  pthread_join(thread, nullptr);
  return 0;
}

int NoThreadError() { return EAGAIN; }

}  // namespace threads
