/*
 * Keeps byte strings behind one counted pointer, whose block carries the bytes after its header,
 * owns a std::string, or holds another text and points into it. A block of its own starts with one
 * holder, and the last release frees it according to its kind. TextPool looks a short value up
 * among the recent ones, then in the full index, and makes a new block in a chunk only when both
 * miss. Pooled blocks are marked in the pointer's lowest bit and counted by their chunk instead.
 */
#include "pkg/text/text.h"

#include <cstring>
#include <functional>
#include <limits>
#include <new>
#include <utility>

namespace metadata {

static_assert(sizeof(Text) == sizeof(void*));

namespace {
// Parts up to this size are copied: a copy costs less than a block that refers to the whole.
constexpr size_t kCopiedPart = 48;
}  // namespace

struct Text::AdoptedBlock : Block {
  std::string bytes;
};

struct Text::PartBlock : Block {
  Text whole;
};

Text::Text(std::string_view text) {
  if (text.empty()) return;
  if (text.size() > std::numeric_limits<size_t>::max() - sizeof(Block)) throw std::bad_alloc();
  void* memory = ::operator new(sizeof(Block) + text.size());
  char* bytes = static_cast<char*>(memory) + sizeof(Block);
  std::memcpy(bytes, text.data(), text.size());
  b_ = new (memory) Block{{1}, text.size(), bytes, Kind::Inline};
}

Text Text::Adopt(std::string&& bytes) {
  Text t;
  if (bytes.empty()) return t;
  auto* b = new AdoptedBlock{{{1}, 0, nullptr, Kind::Adopted}, std::move(bytes)};
  // Size and data are set after the move, because a short std::string can keep its bytes inside
  // itself, so their address is settled only once it sits in the block.
  b->size = b->bytes.size();
  b->data = b->bytes.data();
  t.b_ = b;
  return t;
}

Text Text::Part(size_t pos, size_t size) const {
  const std::string_view whole = view();
  if (pos > whole.size()) pos = whole.size();
  // Comparing with the room left avoids an overflow in pos + size: of 10 bytes, position 7 and
  // size 20 give size 3.
  if (size > whole.size() - pos) size = whole.size() - pos;
  if (size == whole.size()) return *this;
  if (size <= kCopiedPart) return Text(whole.substr(pos, size));
  Text t;
  t.b_ = new PartBlock{{{1}, size, whole.data() + pos, Kind::Part}, *this};
  return t;
}

// Holding `other` before releasing this makes self-assignment safe.
Text& Text::operator=(const Text& other) noexcept {  // NOLINT(bugprone-unhandled-self-assignment)
  hold(other.b_);
  release(b_);
  b_ = other.b_;
  return *this;
}

Text& Text::operator=(Text&& other) noexcept {
  if (this != &other) {
    release(b_);
    b_ = other.b_;
    other.b_ = nullptr;
  }
  return *this;
}

void Text::release(Block* b) noexcept {
  if (b == nullptr) return;
  if (pooled(b)) {
    chunk::Release(b);
    return;
  }
  // Acquire and release ordering lets the last holder see the other holders' use of the block
  // finished before it frees it.
  if (b->holders.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
  switch (b->kind) {
    case Kind::Inline:
      b->~Block();
      ::operator delete(b);
      return;
    case Kind::Adopted:
      delete static_cast<AdoptedBlock*>(b);
      return;
    case Kind::Part:
      delete static_cast<PartBlock*>(b);
      return;
  }
}

namespace {

// The hash of a short value from its key: the four words of it mixed.
uint64_t hashKey(const void* key) {
  uint64_t w[4];
  std::memcpy(w, key, sizeof w);
  uint64_t h = 0x9E3779B97F4A7C15u;
  for (uint64_t x : w) {
    h = (h ^ x) * 0xBF58476D1CE4E5B9u;
    h ^= h >> 31;
  }
  return h;
}

}  // namespace

Text TextPool::Get(std::string_view value) {
  if (value.empty() || value.size() > kMaxPooled) return Text(value);
  Key key;
  uint64_t hash;
  if (value.size() < kKeyBytes) {
    key.size = static_cast<uint8_t>(value.size());
    // The bytes after the value stay zero from Key's initializers; hashKey reads all 32 bytes, so
    // equal values need equal padding to hash alike.
    std::memcpy(key.bytes, value.data(), value.size());
    static_assert(sizeof(Key) == 4 * sizeof(uint64_t));
    hash = hashKey(&key);
  } else {
    // Values of 32 to 64 bytes leave key.size at 0, which makes matches compare the stored text
    // itself.
    hash = std::hash<std::string_view>{}(value);
  }
  if (recent_.empty()) recent_.resize(kRecent);
  Slot& recent = recent_[hash % kRecent];
  if (matches(recent, hash, key, value)) return recent.text;
  slots_.ReserveOne(256, [](const Slot& s) { return s.hash; });
  auto [slot, found] =
      slots_.FindOrClaim(hash, [&](const Slot& s) { return matches(s, hash, key, value); });
  if (!found) {
    slot->hash = hash;
    slot->text = make(value);
    slot->key = key;
  }
  recent = *slot;
  return slot->text;
}

// A text of the pool's own, made in its chunk.
Text TextPool::make(std::string_view value) {
  void* at = room_.Take(sizeof(Text::Block) + value.size(), alignof(Text::Block));
  char* bytes = static_cast<char*>(at) + sizeof(Text::Block);
  std::memcpy(bytes, value.data(), value.size());
  // The block's own counter stays at 0 and unused, since the chunk's header counts the holders.
  auto* b = new (at) Text::Block{{0}, value.size(), bytes, Text::Kind::Inline};
  Text t;  // holds the chunk by the hold Take counted
  t.b_ = reinterpret_cast<Text::Block*>(reinterpret_cast<uintptr_t>(b) | Text::kPooled);
  return t;
}

}  // namespace metadata
