// Text: the text member of the records. One pointer: the empty text holds nothing, copies share
// their bytes (the last holder frees them), a part of a text can share the whole's bytes (each
// table's DDL is a part of the script), and a TextPool lets a script's repeated values (types,
// column names, databases) be stored once. A script's records hold hundreds of thousands of
// texts, most of them empty or repeated, so this keeps them small.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pkg/flatindex/flat_index.h"
#include "pkg/jsonw/jsonw.h"
#include "pkg/text/chunk.h"

namespace metadata {

class Text {
 public:
  Text() noexcept = default;
  // Implicit, so that members take any text as plain strings do.
  Text(std::string_view text);  // NOLINT(google-explicit-constructor)
  Text(const std::string& text) : Text(std::string_view(text)) {}  // NOLINT
  Text(const char* text) : Text(std::string_view(text)) {}         // NOLINT
  Text(const Text& other) noexcept : b_(other.b_) { hold(b_); }
  Text(Text&& other) noexcept : b_(other.b_) { other.b_ = nullptr; }
  Text& operator=(const Text& other) noexcept;
  Text& operator=(Text&& other) noexcept;
  Text& operator=(std::string_view text) { return *this = Text(text); }
  Text& operator=(const std::string& text) { return *this = Text(std::string_view(text)); }
  Text& operator=(const char* text) { return *this = Text(std::string_view(text)); }
  ~Text() { release(b_); }

  /// The text of `bytes`, taken over without copying them.
  static Text Adopt(std::string&& bytes);
  /// `size` bytes from `pos` (both within the text). A long part shares this text's bytes and
  /// keeps them alive; a short one is copied.
  Text Part(size_t pos, size_t size) const;

  std::string_view view() const noexcept {
    return b_ == nullptr ? std::string_view() : std::string_view(block()->data, block()->size);
  }
  operator std::string_view() const noexcept { return view(); }  // NOLINT
  std::string str() const { return std::string(view()); }
  /// The first byte; not followed by a NUL.
  const char* data() const noexcept { return b_ == nullptr ? nullptr : block()->data; }
  size_t size() const noexcept { return b_ == nullptr ? 0 : block()->size; }
  bool empty() const noexcept { return b_ == nullptr; }
  void clear() noexcept {
    release(b_);
    b_ = nullptr;
  }

  friend bool operator==(const Text& a, std::string_view b) noexcept { return a.view() == b; }
  friend std::string operator+(const Text& a, std::string_view b) {
    std::string out(a.view());
    return out.append(b);
  }
  friend std::string operator+(std::string_view a, const Text& b) {
    std::string out(a);
    return out.append(b.view());
  }
  friend std::ostream& operator<<(std::ostream& os, const Text& t) { return os << t.view(); }

 private:
  // Bytes held in the block itself (after its header), adopted from a std::string, or a part of
  // another text's bytes.
  enum class Kind : uint8_t { Inline, Adopted, Part };
  struct Block {
    std::atomic<size_t> holders;
    size_t size;
    const char* data;
    Kind kind;
  };
  struct AdoptedBlock;
  struct PartBlock;

  // A block of a TextPool lives in a chunk of the pool's (chunk.h), whose header counts the
  // holders of all the chunk's blocks: holding such a text touches that one counter and not the
  // block. Its pointer is marked in the lowest bit.
  static constexpr uintptr_t kPooled = 1;
  static bool pooled(const Block* b) noexcept {
    return (reinterpret_cast<uintptr_t>(b) & kPooled) != 0;
  }
  const Block* block() const noexcept {
    return reinterpret_cast<const Block*>(reinterpret_cast<uintptr_t>(b_) & ~kPooled);
  }

  static void hold(Block* b) noexcept {
    if (b == nullptr) return;
    if (pooled(b)) {
      chunk::Hold(b);
    } else {
      b->holders.fetch_add(1, std::memory_order_relaxed);
    }
  }
  static void release(Block* b) noexcept;

  Block* b_ = nullptr;

  friend class TextPool;
};

// JSON of text members, found by the member tables of the record writers.
inline void AppendJSON(jsonw::Writer& w, const Text& text) { w.String(text.view()); }
inline bool IsEmpty(const Text& text) { return text.empty(); }
inline void AppendJSON(jsonw::Writer& w, const std::vector<Text>& texts) {
  w.BeginArray();
  for (const Text& t : texts) w.String(t.view());
  w.EndArray();
}

/// One shared Text per distinct short value: `Get` hands out the Text stored for an equal value
/// when there is one. Longer values (comments, expressions) are rarely repeated and are not
/// pooled. The pool holds its texts until it is destroyed.
class TextPool {
 public:
  /// Values longer than this get a Text of their own.
  static constexpr size_t kMaxPooled = 64;

  TextPool() = default;
  TextPool(TextPool&& other) noexcept = default;
  TextPool& operator=(TextPool&& other) noexcept = default;

  Text Get(std::string_view value);

 private:
  // A short value as a slot keeps it beside its Text, so that a probe compares it without
  // following the Text: its length and its bytes, the rest zero.
  static constexpr size_t kKeyBytes = 32;
  struct Key {
    uint8_t size = 0;
    char bytes[kKeyBytes - 1] = {};
    friend bool operator==(const Key&, const Key&) = default;
  };
  struct Slot {
    uint64_t hash = 0;
    Text text;  // empty: a free slot
    Key key;    // all zero for values longer than a key holds
  };
  struct SlotIsFree {
    bool operator()(const Slot& slot) const noexcept { return slot.text.empty(); }
  };
  bool matches(const Slot& slot, uint64_t hash, const Key& key, std::string_view value) const {
    if (slot.hash != hash) return false;
    return key.size != 0 ? slot.key == key : slot.text.view() == value;
  }
  Text make(std::string_view value);

  flatindex::FlatIndex<Slot, SlotIsFree> slots_;
  // The values met last, by hash: the few values a script repeats on every other line (types,
  // character sets, databases) are found here without a probe into the big table.
  // Room enough that they seldom meet in one slot, small enough to stay in the cache.
  static constexpr size_t kRecent = 4096;
  std::vector<Slot> recent_;
  // Where new texts are made.
  chunk::Cursor room_;
};

}  // namespace metadata
