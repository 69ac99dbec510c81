#include "pkg/machine/memory.h"

#if defined(__linux__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string_view>

namespace machine {

namespace {

constexpr const char* kWarmerVariable = "VESTREL_HEAP_WARMER";

constexpr uintptr_t kHugePage = uintptr_t{2} << 20;
// A text buffer smaller than this is not worth the advice.
constexpr size_t kMinAdvisedText = 4 * kHugePage;
// Below this the run is short and the default allocator serves it as well.
constexpr size_t kMinScript = size_t{8} << 20;
// Room for the records: a few times the script (virtual until touched, so generous).
constexpr size_t kRoomPerScriptByte = 6;
// The largest blocks taken from the heap rather than mapped one by one (the allocator's limit).
constexpr int kHeapBlockLimit = 32 << 20;
// How much more the heap grows at a time in a run over many scripts.
constexpr int kPoolPad = 64 << 20;

}  // namespace

namespace detail {

bool heapWarmerFrom(const char* value) {
  return value == nullptr || std::string_view(value) != "0";
}

}  // namespace detail

void AdviseHugePages(const void* data, size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  auto begin = (reinterpret_cast<uintptr_t>(data) + kHugePage - 1) & ~(kHugePage - 1);
  auto end = (reinterpret_cast<uintptr_t>(data) + bytes) & ~(kHugePage - 1);
  if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
  (void)data;
  (void)bytes;
#endif
}

void ReserveText(std::string& text, size_t size) {
  text.clear();
  text.reserve(size);
  if (size >= kMinAdvisedText) AdviseHugePages(text.data(), size);
}

bool HeapWarmer() {
  static const bool on = detail::heapWarmerFrom(std::getenv(kWarmerVariable));
  return on;
}

void PrepareHeap(size_t scriptBytes) {
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
  if (scriptBytes < kMinScript || !HeapWarmer()) return;
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageSize <= 0) return;
  const size_t physical = static_cast<size_t>(pages) * static_cast<size_t>(pageSize);
  const size_t room =
      std::min({scriptBytes, physical / 2 / kRoomPerScriptByte, size_t{INT32_MAX}}) *
      kRoomPerScriptByte;
  // The walk ahead makes the records on a thread of its own: with one arena they come from
  // this heap too.
  if (mallopt(M_ARENA_MAX, 1) == 0) return;
  if (mallopt(M_MMAP_THRESHOLD, kHeapBlockLimit) == 0) return;
  const int pad = static_cast<int>(std::min<size_t>(room, INT32_MAX));
  if (mallopt(M_TRIM_THRESHOLD, pad) == 0 || mallopt(M_TOP_PAD, pad) == 0) return;
  // One allocation makes the heap grow by the pad; freed, it stays as room at the heap's top.
  const auto before = reinterpret_cast<uintptr_t>(sbrk(0));
  // (Through a volatile pointer: the compiler would drop an allocation that is never used.)
  void* volatile grow = std::malloc(kHugePage);
  std::free(grow);
  const auto after = reinterpret_cast<uintptr_t>(sbrk(0));
  const uintptr_t first = (before + kHugePage - 1) & ~(kHugePage - 1);
  const uintptr_t last = after & ~(kHugePage - 1);
  // Advice only: where huge pages are not available the heap works all the same.
  if (last <= first) return;
  madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#else
  (void)scriptBytes;
#endif
}

void PreparePoolHeap() {
#if defined(__GLIBC__)
  if (!HeapWarmer()) return;
  // Advice only: a setting that is refused leaves the allocator as it was.
  if (mallopt(M_MMAP_THRESHOLD, kHeapBlockLimit) == 0) return;
  mallopt(M_TRIM_THRESHOLD, INT32_MAX);
  mallopt(M_TOP_PAD, kPoolPad);
#endif
}

namespace {

constexpr const char* kFaultVariable = "VESTREL_TEST_FAULT";
constexpr std::string_view kAllocationFault = "oom:";

// Read once: the variable is not expected to change while the run goes on, and every
// allocation point asks.
const char* faultSetting() {
  static const char* const value = std::getenv(kFaultVariable);
  return value;
}

}  // namespace

bool detail::faultMatches(const char* value, std::string_view fault) {
  return value != nullptr && std::string_view(value) == fault;
}

bool TestFaultIs(std::string_view fault) { return detail::faultMatches(faultSetting(), fault); }

void FailAllocationAt(std::string_view point) {
  const char* value = faultSetting();
  if (value == nullptr) return;
  const std::string_view fault(value);
  if (fault.starts_with(kAllocationFault) && fault.substr(kAllocationFault.size()) == point) {
    throw std::bad_alloc();
  }
}

}  // namespace machine
