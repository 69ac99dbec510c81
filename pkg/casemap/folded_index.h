// An index of the names of a list under simple Unicode case folding, for a list that grows at its
// end: the first position whose name equals a given one, without a scan of the list.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "pkg/casemap/casemap.h"
#include "pkg/flatindex/flat_index.h"

namespace casemap {

// Open addressing by the hash of the folded name (two valid UTF-8 names fold alike exactly when
// EqualFold finds them equal): slot = position + 1, 0 = free. Names of one fold share a home slot
// and lie along the probe in list order, so the first one found is the first in the list.
class FoldedIndex {
 public:
  static constexpr size_t kNone = SIZE_MAX;
  /// The most names an index takes: positions are kept in 32 bits.
  static constexpr size_t kMaxNames = UINT32_MAX / 2;

  /// Empty, with room for a list of `size` names.
  explicit FoldedIndex(size_t size) { slots_.Reset(std::max<size_t>(64, size * 4)); }

  /// Whether it can follow a list of `size` names: it has indexed no more than the list holds (a
  /// list that shrank was rebuilt, and needs an index of its own) and its slots fit them all.
  bool Follows(size_t size) const { return indexed_ <= size && slots_.Fits(size); }

  /// The first of the list's `size` names (`nameAt(i)`: the i-th, or nullopt where none stands)
  /// that equals `name` under folding, or kNone. The names after those indexed so far are
  /// indexed first; a name must not change once indexed.
  template <typename NameAt>
  size_t Find(std::string_view name, size_t size, const NameAt& nameAt) {
    for (; indexed_ < size; ++indexed_) {
      if (const std::optional<std::string_view> n = nameAt(indexed_)) {
        slots_.Add(foldedHash(*n), static_cast<uint32_t>(indexed_ + 1));
      }
    }
    const uint32_t* slot =
        slots_.Find(foldedHash(name), [&](uint32_t n) { return EqualFold(*nameAt(n - 1), name); });
    return slot == nullptr ? kNone : *slot - 1;
  }

 private:
  static size_t foldedHash(std::string_view name) {
    return std::hash<std::string>{}(SimpleFold(name));
  }

  flatindex::FlatIndex<uint32_t> slots_;
  size_t indexed_ = 0;
};

}  // namespace casemap
