// StringMap: a map of text to text that keeps the order in which keys were first added and
// compares keys without regard to letter case. It is set up on first use, so records can hold
// it by value without construction, and each map guards its operations with its own lock.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "pkg/jsonw/jsonw.h"

namespace orderedmap {

class StringMap {
 public:
  StringMap() noexcept;  // out of line, like the destructor: State is complete only there
  ~StringMap();
  // Move-only: a copy would have to share the lock and the storage, which nothing needs.
  // A moved-from map is back to not set up, so it stays usable.
  StringMap(StringMap&& other) noexcept;
  StringMap& operator=(StringMap&& other) noexcept;
  StringMap(const StringMap&) = delete;
  StringMap& operator=(const StringMap&) = delete;

  /// Stores `value` under `key`. A key already present keeps its place and first spelling.
  /// A map holds at most 4 GiB of text; beyond that Set throws std::length_error, as a
  /// standard container does beyond its max_size.
  void Set(std::string_view key, std::string_view value);
  /// The value stored under `key`, or the empty text when there is none. A map never set up
  /// stays so: it has no entry to find.
  std::string Get(std::string_view key);
  /// The object {"keys":[...],"map":{...}}: keys in insertion order as first spelled, then
  /// the entries ordered by the bytes of their (upper-case) keys.
  std::string MarshalJSON();

  /// Writes the same text as MarshalJSON. A map never used has no lock yet and is written
  /// as the empty form without being set up, so the writer can work on const records.
  void AppendJSON(jsonw::Writer& w) const;
  /// The keys in insertion order, as first spelled.
  std::vector<std::string> Keys() const;
  size_t Len() const;

 private:
  // The entries and the lock of a set-up map, behind one pointer (laid out in map.cpp), so
  // that a map never set up (most column rule maps) costs a record one pointer and nothing else.
  struct State;

  // Keys compared exactly as passed in, or without regard to case. Nothing in vestrel switches a
  // map to case-sensitive mode, so the mode is fixed and takes no room in the records.
  static constexpr bool caseSensitive = false;
  std::unique_ptr<State> state;  // present exactly when the map is set up
};

/// JSON hook of the record writers.
inline void AppendJSON(jsonw::Writer& w, const StringMap& m) { m.AppendJSON(w); }

}  // namespace orderedmap
