// Chunks: room for many small records (the texts of a pool, the columns of a script) made side
// by side in aligned blocks of 64 KiB, each block counting the holders of everything in it. A
// record costs no allocator header of its own and is let go by counting its chunk down; the
// chunk is freed with its last holder.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace metadata::chunk {

inline constexpr size_t kBytes = size_t{1} << 16;

struct Header {
  std::atomic<size_t> holders;
};

/// The chunk that `p` (anything handed out by a Cursor) lies in.
inline Header* Of(const void* p) noexcept {
  return reinterpret_cast<Header*>(reinterpret_cast<uintptr_t>(p) & ~(kBytes - 1));
}
/// One more holder of the chunk of `p`.
inline void Hold(const void* p) noexcept { Of(p)->holders.fetch_add(1, std::memory_order_relaxed); }
/// One holder less of the chunk of `p`; the last one frees the chunk.
void Release(const void* p) noexcept;

/// Hands out room from one chunk after another. It holds the chunk it hands out from until it
/// moves on to the next or ends.
class Cursor {
 public:
  /// The most one piece of room may take.
  static constexpr size_t kMaxTake = kBytes / 4;

  Cursor() = default;
  Cursor(Cursor&& other) noexcept { swap(other); }
  Cursor& operator=(Cursor&& other) noexcept {
    Cursor taken(std::move(other));
    swap(taken);
    return *this;
  }
  ~Cursor();

  /// Room for `bytes` (at most kMaxTake), aligned to `align` (at most 64): counted as one holder
  /// of its chunk, let go by Release.
  void* Take(size_t bytes, size_t align);

 private:
  void swap(Cursor& other) noexcept {
    std::swap(chunk_, other.chunk_);
    std::swap(used_, other.used_);
  }

  char* chunk_ = nullptr;
  size_t used_ = 0;
};

}  // namespace metadata::chunk
