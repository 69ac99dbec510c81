// Memory for one run over a big script, in one place: huge-page advice for large arrays, text
// buffers reserved at their final size, the heap grown ahead of the records, and the failed
// allocations a test makes on purpose.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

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
/// threads, grown at once by enough for the run's records and advised to use huge pages. Small
/// scripts, and systems that refuse any step, keep the allocator as it is. A thread that had
/// the kernel populate the pages ahead of the allocations was measured and did not pay.
void PrepareHeap(size_t scriptBytes);

/// Prepares the heap for a run over many scripts on a pool of threads: each thread keeps its
/// allocator arena, script-sized buffers come from the arenas rather than from mappings of their
/// own, and what a script frees stays in the heap for the next one rather than going back to
/// the system, which would have to clear the pages again. Off with the heap warmer's switch.
void PreparePoolHeap();

/// Whether the fault a test makes on purpose, the environment variable VESTREL_TEST_FAULT (read
/// once per process), is `fault`, the whole value ("threads": threads::ThreadsRefused).
bool TestFaultIs(std::string_view fault);
/// Throws std::bad_alloc when VESTREL_TEST_FAULT is "oom:" followed by `point`: an allocation
/// at the named point fails.
void FailAllocationAt(std::string_view point);

namespace detail {
/// The switch as read from the variable's value (nullptr: unset); for the tests.
bool heapWarmerFrom(const char* value);
/// Whether the fault variable's value (nullptr: unset) is `fault`; for the tests.
bool faultMatches(const char* value, std::string_view fault);
}  // namespace detail

}  // namespace machine
