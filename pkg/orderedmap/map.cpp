#include "pkg/orderedmap/map.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <mutex>
#include <stdexcept>

#include "pkg/casemap/casemap.h"
#include "pkg/flatindex/flat_index.h"

namespace orderedmap {

namespace {

constexpr std::string_view kTooLarge = "orderedmap: StringMap holds more than 4 GiB of text";

// Maps up to this many entries are searched by a scan of their lookup keys; larger ones keep a
// hash index beside the entries.
constexpr size_t kScanLimit = 16;
// Replaced values leave their old bytes behind; past this size a map compacts its bytes once
// the dead ones are the greater part.
constexpr size_t kCompactFrom = 256;
constexpr size_t kMaxBytes = std::numeric_limits<uint32_t>::max();

// True when the upper-case form of `text` is `text` itself without looking anything up: plain
// ASCII without a small letter (the common case of rule and extension keys).
bool isUpperAscii(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80 || (c >= 'a' && c <= 'z')) return false;
  }
  return true;
}

}  // namespace

// All texts of a map live in `bytes`; an entry is three spans of it: the key as first spelled,
// the lookup key (the same span as the key when the two are equal, as for most keys) and the
// value. Entries stay in insertion order. A set-up map with three short entries thus costs
// this struct, one text and one small vector.
struct StringMap::State {
  struct Entry {
    uint32_t keyAt, keyLen;
    uint32_t lookupAt, lookupLen;
    uint32_t valueAt, valueLen;
  };
  static constexpr uint32_t kNone = std::numeric_limits<uint32_t>::max();

  std::mutex mu;
  std::string bytes;
  std::vector<Entry> entries;
  // Above kScanLimit entries: each slot the entry number plus one (0 marks a free slot).
  flatindex::FlatIndex<uint32_t> index;
  uint32_t deadBytes = 0;  // bytes of replaced values that no entry refers to any more

  std::string_view text(uint32_t at, uint32_t len) const { return {bytes.data() + at, len}; }
  std::string_view key(const Entry& e) const { return text(e.keyAt, e.keyLen); }
  std::string_view lookupKey(const Entry& e) const { return text(e.lookupAt, e.lookupLen); }
  std::string_view value(const Entry& e) const { return text(e.valueAt, e.valueLen); }

  uint32_t find(std::string_view lookup) const {
    if (index.capacity() == 0) {
      for (size_t i = 0; i < entries.size(); ++i) {
        if (lookupKey(entries[i]) == lookup) return static_cast<uint32_t>(i);
      }
      return kNone;
    }
    const uint32_t* slot = index.Find(std::hash<std::string_view>{}(lookup), [&](uint32_t n) {
      return lookupKey(entries[n - 1]) == lookup;
    });
    return slot == nullptr ? kNone : *slot - 1;
  }

  void add(std::string_view k, std::string_view lookup, std::string_view v) {
    const bool shared = lookup == k;
    makeRoom(k.size() + (shared ? 0 : lookup.size()) + v.size());
    Entry e{};
    e.keyAt = append(k);
    e.keyLen = static_cast<uint32_t>(k.size());
    e.lookupAt = shared ? e.keyAt : append(lookup);
    e.lookupLen = static_cast<uint32_t>(lookup.size());
    e.valueAt = append(v);
    e.valueLen = static_cast<uint32_t>(v.size());
    entries.push_back(e);
    if (index.capacity() != 0 && index.Fits(entries.size())) {
      place(static_cast<uint32_t>(entries.size() - 1));
    } else if (entries.size() > kScanLimit) {
      rebuildIndex();
    }
  }

  // The new value goes over the old one when it fits, or extends it when it ends the bytes;
  // otherwise it is appended and the old bytes are dead.
  void replace(uint32_t n, std::string_view v) {
    Entry& e = entries[n];
    if (v.size() <= e.valueLen) {
      std::copy(v.begin(), v.end(), bytes.begin() + e.valueAt);
      deadBytes += e.valueLen - static_cast<uint32_t>(v.size());
      e.valueLen = static_cast<uint32_t>(v.size());
      return;
    }
    makeRoom(v.size());  // may compact, so the old value is looked at after it
    if (size_t{e.valueAt} + e.valueLen == bytes.size()) {
      bytes.resize(e.valueAt);
    } else {
      deadBytes += e.valueLen;
    }
    e.valueAt = append(v);
    e.valueLen = static_cast<uint32_t>(v.size());
    if (bytes.size() >= kCompactFrom && deadBytes > bytes.size() / 2) compact();
  }

 private:
  uint32_t append(std::string_view t) {
    const auto at = static_cast<uint32_t>(bytes.size());
    bytes.append(t);
    return at;
  }

  // Offsets are 32 bits: past 4 GiB the dead bytes go first, and if that is not enough the
  // map refuses, as a standard container does beyond its max_size.
  void makeRoom(size_t more) {
    if (bytes.size() + more <= kMaxBytes && entries.size() < kMaxBytes / 2) return;
    compact();
    if (bytes.size() + more > kMaxBytes || entries.size() >= kMaxBytes / 2) {
      throw std::length_error(std::string(kTooLarge));
    }
  }

  // Rewrites the bytes with the live spans only, in entry order.
  void compact() {
    if (deadBytes == 0) return;
    std::string packed;
    packed.reserve(bytes.size() - deadBytes);
    const auto move = [&](uint32_t& at, uint32_t len) {
      const uint32_t from = at;
      at = static_cast<uint32_t>(packed.size());
      packed.append(bytes, from, len);
    };
    for (Entry& e : entries) {
      const bool shared = e.lookupAt == e.keyAt;
      move(e.keyAt, e.keyLen);
      if (shared) {
        e.lookupAt = e.keyAt;
      } else {
        move(e.lookupAt, e.lookupLen);
      }
      move(e.valueAt, e.valueLen);
    }
    bytes = std::move(packed);
    deadBytes = 0;
  }

  void rebuildIndex() {
    index.Reset(std::max<size_t>(64, entries.size() * 2));
    for (uint32_t n = 0; n < entries.size(); ++n) place(n);
  }

  void place(uint32_t n) { index.Add(std::hash<std::string_view>{}(lookupKey(entries[n])), n + 1); }
};

StringMap::StringMap() noexcept = default;
StringMap::~StringMap() = default;

StringMap::StringMap(StringMap&& other) noexcept : state(std::move(other.state)) {}

StringMap& StringMap::operator=(StringMap&& other) noexcept {
  if (this != &other) state = std::move(other.state);
  return *this;
}

namespace {

// The key under which `key` is stored: `key` itself, or its upper-case form made in `buf`.
std::string_view lookupKeyOf(bool caseSensitive, std::string_view key, std::string& buf) {
  if (caseSensitive || isUpperAscii(key)) return key;
  buf.reserve(key.size());
  casemap::AppendSimpleUpper(buf, key);
  return buf;
}

}  // namespace

void StringMap::Set(std::string_view key, std::string_view value) {
  std::string buf;
  const std::string_view lookup = lookupKeyOf(caseSensitive, key, buf);
  // Set-up is not guarded: the first use of a map must not race with another use of it.
  if (!state) state = std::make_unique<State>();
  std::lock_guard<std::mutex> lock(state->mu);
  const uint32_t n = state->find(lookup);
  if (n == State::kNone) {
    state->add(key, lookup, value);
  } else {
    state->replace(n, value);
  }
}

std::string StringMap::Get(std::string_view key) {
  // A map never set up has no entries; setting it up would only cost memory.
  if (!state) return {};
  std::string buf;
  const std::string_view lookup = lookupKeyOf(caseSensitive, key, buf);
  std::lock_guard<std::mutex> lock(state->mu);
  const uint32_t n = state->find(lookup);
  return n == State::kNone ? std::string() : std::string(state->value(state->entries[n]));
}

std::string StringMap::MarshalJSON() {
  std::string out;
  jsonw::Writer w(out);
  AppendJSON(w);
  w.Finish();
  return out;
}

void StringMap::AppendJSON(jsonw::Writer& w) const {
  if (!state) {
    // Most maps of a script are never used.
    w.Raw(R"({"keys":[],"map":{}})");
    return;
  }
  std::lock_guard<std::mutex> lock(state->mu);
  const State& s = *state;
  w.BeginObject();
  w.Key("keys");
  w.BeginArray();
  for (const State::Entry& e : s.entries) w.String(s.key(e));
  w.EndArray();
  w.Key("map");
  w.BeginObject();
  // Entries by the bytes of their lookup keys; small maps sort on the stack.
  const auto writeSorted = [&](uint32_t* first, uint32_t* last) {
    for (uint32_t* p = first; p != last; ++p) *p = static_cast<uint32_t>(p - first);
    std::sort(first, last, [&s](uint32_t a, uint32_t b) {
      return s.lookupKey(s.entries[a]) < s.lookupKey(s.entries[b]);
    });
    for (uint32_t* p = first; p != last; ++p) {
      w.Key(s.lookupKey(s.entries[*p]));
      w.String(s.value(s.entries[*p]));
    }
  };
  if (s.entries.size() <= kScanLimit) {
    std::array<uint32_t, kScanLimit> order;
    writeSorted(order.data(), order.data() + s.entries.size());
  } else {
    std::vector<uint32_t> order(s.entries.size());
    writeSorted(order.data(), order.data() + order.size());
  }
  w.EndObject();
  w.EndObject();
}

std::vector<std::string> StringMap::Keys() const {
  if (!state) return {};
  std::lock_guard<std::mutex> lock(state->mu);
  std::vector<std::string> keys;
  keys.reserve(state->entries.size());
  for (const State::Entry& e : state->entries) keys.emplace_back(state->key(e));
  return keys;
}

size_t StringMap::Len() const {
  if (!state) return 0;
  std::lock_guard<std::mutex> lock(state->mu);
  return state->entries.size();
}

}  // namespace orderedmap
