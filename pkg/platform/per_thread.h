// A value of each thread's own, made on the thread's first use. On POSIX systems it is a
// thread_local value, destroyed when its thread ends. MinGW-w64 frees a thread's thread_local
// storage before it runs the destructors of the objects in it (GCC bug 80816), so that such a
// destructor would run on freed memory: on Windows the value is made on the heap, reached
// through a thread_local pointer and never destroyed, and what it holds stays until the process
// ends (one value for each of a run's few threads).
#pragma once

namespace platform {

/// This thread's T; `Tag` tells apart values of one type kept for different purposes.
template <class T, class Tag = T>
T& PerThread() {
#if defined(_WIN32)
  thread_local T* value = nullptr;
  if (value == nullptr) value = new T();
  return *value;
#else
  thread_local T value;
  return value;
#endif
}

}  // namespace platform
