// Memory for one run over a big script, in one place: huge-page advice for large arrays, text
// buffers reserved at their final size, and the heap grown ahead of the records (with an
// optional thread that has the kernel populate its pages before they are touched).
#pragma once

#include <cstddef>
#include <string>

namespace machine {

/// Asks the kernel to back the untouched part of a large array with huge pages: the first touch
/// of fresh memory costs about as much per 4 KiB page as per 2 MiB one. Advice only.
void AdviseHugePages(const void* data, size_t bytes);

/// Makes `text` empty with room for `size` bytes. A large buffer is backed by huge pages
/// where the kernel allows it: touching fresh 4 KiB pages costs more than the copy itself.
void ReserveText(std::string& text, size_t size);

/// Whether PrepareHeap does anything: false when the environment variable VESTREL_HEAP_WARMER
/// is "0" at the first call (read once per process), so that the allocator is left as it is.
bool HeapWarmer();

/// Prepares the heap for a run over a script of `scriptBytes`: one allocator arena for all
/// threads, grown at once by enough for the run's records and advised to use huge pages, and
/// (when helper threads are allowed) until FinishHeap a thread that has the kernel populate
/// the pages just above the part in use, so that the threads filling the heap do not wait for
/// fresh pages. Small scripts, and systems that refuse any step, keep the allocator as it is.
/// A second call while the warming thread runs only prepares again, without a second thread.
void PrepareHeap(size_t scriptBytes);
/// Ends the populating thread, if any; called once the run's big allocations are done.
void FinishHeap();

namespace detail {
/// The switch as read from the variable's value (nullptr: unset); for the tests.
bool heapWarmerFrom(const char* value);
}  // namespace detail

}  // namespace machine
