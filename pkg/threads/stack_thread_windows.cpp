#include <windows.h>

#include "pkg/threads/stack_thread.h"

namespace threads {

namespace {

struct Job {
  void (*body)(void*);
  void* arg;
};

DWORD WINAPI runJob(void* job) {
  auto* j = static_cast<Job*>(job);
  j->body(j->arg);
  return 0;
}

}  // namespace

int RunOnNewThread(size_t stackBytes, void (*body)(void*), void* arg) {
  Job job{body, arg};
  // The size is a reservation of address space: pages are committed as the stack grows, so a
  // large stack costs only what the thread uses of it.
  const HANDLE thread =
      CreateThread(nullptr, stackBytes, runJob, &job, STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
  if (thread == nullptr) return static_cast<int>(GetLastError());
  WaitForSingleObject(thread, INFINITE);
  CloseHandle(thread);
  return 0;
}

int NoThreadError() { return ERROR_MAX_THRDS_REACHED; }

}  // namespace threads
