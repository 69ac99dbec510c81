/*
 * Keeps immutable text in reference-counted blocks and pools repeated short values. A block holds
 * its characters right behind its header, owns a moved-in string, or points into another text that
 * it keeps alive; release() picks the matching way to free it. TextPool::Get tries a small cache
 * indexed by hash, then an open-addressed table, and copies the characters only when both miss.
 */
#include "pkg/metadata/text.h"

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
  // Read after the move: a short string stores its characters inside the object, so a pointer
  // taken from the argument would dangle.
  b->size = b->bytes.size();
  b->data = b->bytes.data();
  t.b_ = b;
  return t;
}

Text Text::Part(size_t pos, size_t size) const {
  const std::string_view whole = view();
  // Clamping pos first keeps the subtraction below from wrapping: for 100 bytes, pos 90 and size
  // 20 give size 10.
  if (pos > whole.size()) pos = whole.size();
  if (size > whole.size() - pos) size = whole.size() - pos;
  if (size == whole.size()) return *this;
  if (size <= kCopiedPart) return Text(whole.substr(pos, size));
  Text t;
  t.b_ = new PartBlock{{{1}, size, whole.data() + pos, Kind::Part}, *this};
  return t;
}

Text& Text::operator=(const Text& other) noexcept {
  // Taking the new hold first keeps the block alive on self-assignment.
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
  // fetch_sub returns the count before the decrement, so 1 means this was the last holder.
  if (b == nullptr || b->holders.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
  switch (b->kind) {
    case Kind::Inline:
      b->~Block();
      ::operator delete(b);
      return;
    case Kind::Adopted:
      delete static_cast<AdoptedBlock*>(b);
      return;
    case Kind::Part:
      // Destroys `whole` too, which drops its hold on the underlying text.
      delete static_cast<PartBlock*>(b);
      return;
  }
}

Text TextPool::Get(std::string_view value) {
  if (value.empty() || value.size() > kMaxPooled) return Text(value);
  const size_t hash = std::hash<std::string_view>{}(value);
  if (recent_.empty()) recent_.resize(kRecent);
  Slot& recent = recent_[hash % kRecent];
  if (recent.hash == hash && recent.text.view() == value) return recent.text;
  // At most half the slots are used, so probing always reaches a free one: 256 slots take 128
  // texts.
  if ((used_ + 1) * 2 > slots_.size()) grow();
  const size_t mask = slots_.size() - 1;
  for (size_t i = hash & mask;; i = (i + 1) & mask) {
    Slot& slot = slots_[i];
    if (slot.text.empty()) {
      slot.hash = hash;
      slot.text = Text(value);
      ++used_;
    } else if (slot.hash != hash || slot.text.view() != value) {
      continue;
    }
    recent = slot;
    return slot.text;
  }
}

void TextPool::grow() {
  std::vector<Slot> old(slots_.empty() ? 256 : slots_.size() * 2);
  old.swap(slots_);
  const size_t mask = slots_.size() - 1;
  for (Slot& s : old) {
    if (s.text.empty()) continue;
    // The stored hash suffices, and texts in the table are distinct, so none are compared.
    size_t i = s.hash & mask;
    while (!slots_[i].text.empty()) i = (i + 1) & mask;
    slots_[i] = std::move(s);
  }
}

}  // namespace metadata
