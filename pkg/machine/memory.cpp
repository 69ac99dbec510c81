#include "pkg/machine/memory.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <string_view>
#include <thread>

#include "pkg/machine/threads.h"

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

// The warmer keeps this much of the heap above the part in use populated, in steps of this.
constexpr uintptr_t kWarmAhead = uintptr_t{8} << 20;
constexpr uintptr_t kWarmStep = kHugePage;
constexpr std::chrono::microseconds kWarmPoll{500};

// Populates the pages of the prepared heap a little ahead of the allocations, on a thread of its
// own: the kernel zeroes fresh pages there, while the threads that fill the heap go on. It asks
// the kernel to populate (never writes itself), so it cannot disturb what the pages hold.
class Warmer {
 public:
  ~Warmer() { Stop(); }
  void Start(uintptr_t heapStart, uintptr_t first, uintptr_t last) {
    // One warmer at a time: the one running already keeps ahead of the allocations.
    if (thread_.joinable()) return;
    stop_.store(false, std::memory_order_relaxed);
    // No thread to spare: the pages are populated as they are touched, as without a warmer.
    StartHelper(thread_, [=, this] { run(heapStart, first, last); });
  }
  void Stop() {
    if (!thread_.joinable()) return;
    {
      // Set under the lock, so that the thread cannot miss it between its look and its wait.
      std::lock_guard<std::mutex> lock(mu_);
      stop_.store(true, std::memory_order_relaxed);
    }
    wake_.notify_one();
    thread_.join();
  }

 private:
  void run(uintptr_t heapStart, uintptr_t first, uintptr_t last) {
#if defined(MADV_POPULATE_WRITE)
    uintptr_t warmed = first;
    std::unique_lock<std::mutex> lock(mu_);
    while (!stop_.load(std::memory_order_relaxed) && warmed < last) {
      lock.unlock();
      const struct mallinfo2 info = mallinfo2();
      const uintptr_t inUse = heapStart + (info.arena - info.fordblks);
      const uintptr_t target = std::min(last, (inUse + kWarmAhead) & ~(kHugePage - 1));
      if (target >= warmed + kWarmStep) {
        // From the top down: a big block just taken (the script being read into it) is filled
        // from its start, so the two meet in the middle instead of racing over the same pages.
        // Older kernels do not know the request: then pages come as they are touched.
        // A step takes milliseconds where the host is slow to give memory: a stop is heeded
        // between steps, so that the end of the run does not wait for pages it will not use.
        for (uintptr_t top = target; top > warmed; top -= kWarmStep) {
          if (stop_.load(std::memory_order_relaxed)) return;
          void* step = reinterpret_cast<void*>(top - kWarmStep);
          if (madvise(step, kWarmStep, MADV_POPULATE_WRITE) != 0) return;
        }
        warmed = target;
        lock.lock();
        continue;
      }
      lock.lock();
      wake_.wait_for(lock, kWarmPoll, [this] { return stop_.load(std::memory_order_relaxed); });
    }
#else
    (void)heapStart;
    (void)first;
    (void)last;
#endif
  }

  std::thread thread_;
  std::mutex mu_;
  std::condition_variable wake_;
  std::atomic<bool> stop_{false};  // also read without the lock, between populating steps
};

Warmer& warmer() {
  static Warmer w;
  return w;
}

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

void FinishHeap() { warmer().Stop(); }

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
  const uintptr_t heapStart = before - mallinfo2().arena;
  // (Through a volatile pointer: the compiler would drop an allocation that is never used.)
  void* volatile grow = std::malloc(kHugePage);
  std::free(grow);
  const auto after = reinterpret_cast<uintptr_t>(sbrk(0));
  const uintptr_t first = (before + kHugePage - 1) & ~(kHugePage - 1);
  const uintptr_t last = after & ~(kHugePage - 1);
  // Advice only: where huge pages are not available the heap works all the same.
  if (last <= first) return;
  madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
  warmer().Start(heapStart, first, last);
#else
  (void)scriptBytes;
#endif
}

}  // namespace machine
