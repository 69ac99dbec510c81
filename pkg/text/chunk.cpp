#include "pkg/text/chunk.h"

#include <new>

namespace metadata::chunk {

namespace {
// The header has a cache line of its own: its counter changes while the records beside it are
// read.
constexpr size_t kHeaderBytes = 64;
}  // namespace

void Release(const void* p) noexcept {
  Header* chunk = Of(p);
  if (chunk->holders.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
  chunk->~Header();
  ::operator delete (static_cast<void*>(chunk), std::align_val_t{kBytes});
}

Cursor::~Cursor() {
  if (chunk_ != nullptr) Release(chunk_);
}

void* Cursor::Take(size_t bytes, size_t align) {
  size_t at = (used_ + align - 1) & ~(align - 1);
  if (chunk_ == nullptr || at + bytes > kBytes) {
    void* memory = ::operator new (kBytes, std::align_val_t{kBytes});
    new (memory) Header{{1}};  // the cursor's own hold
    if (chunk_ != nullptr) Release(chunk_);
    chunk_ = static_cast<char*>(memory);
    at = kHeaderBytes;
  }
  used_ = at + bytes;
  Hold(chunk_);
  return chunk_ + at;
}

}  // namespace metadata::chunk
