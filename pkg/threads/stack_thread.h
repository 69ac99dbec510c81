// A thread with a stack of a given size, which std::thread cannot be given: POSIX threads with
// that stack size, or on Windows a thread whose stack is reserved at that size and committed
// only as it is used.
#pragma once

#include <cstddef>

namespace threads {

/// Runs `body(arg)` on a new thread with `stackBytes` of stack and returns 0 when it has run to
/// its end; returns the system's error code when no such thread could be made (then `body` did
/// not run). `body` must not throw.
int RunOnNewThread(size_t stackBytes, void (*body)(void*), void* arg);

/// The error code of a system that has no thread to give (EAGAIN; on Windows
/// ERROR_MAX_THRDS_REACHED), for a thread that is refused on purpose.
int NoThreadError();

}  // namespace threads
