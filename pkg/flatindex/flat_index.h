// FlatIndex: the open-addressing hash table under vestrel's indexes (the text pool, the tables
// and the columns by folded name, the string map's keys). One array of slots, linear probing, a
// power-of-two size kept at most half full. The slot type is the index's own, so that each keeps
// in a slot just what its probe compares: a hash, a pointer, or a position in its entry list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <utility>

namespace flatindex {

/// The free-slot test of slots that are plain numbers (a position + 1, say): zero is free.
template <typename Slot>
struct ZeroIsFree {
  constexpr bool operator()(const Slot& slot) const noexcept { return slot == Slot{}; }
};

/// `IsFree(slot)` tells a free slot; a value-initialised Slot must be free. Entries are never
/// removed one by one: an index only grows or starts again empty.
template <typename Slot, typename IsFree = ZeroIsFree<Slot>>
class FlatIndex {
 public:
  FlatIndex() noexcept = default;
  FlatIndex(FlatIndex&& other) noexcept
      : slots_(std::move(other.slots_)),
        mask_(std::exchange(other.mask_, 0)),
        used_(std::exchange(other.used_, 0)) {}
  FlatIndex& operator=(FlatIndex&& other) noexcept {
    if (this != &other) {
      slots_ = std::move(other.slots_);
      mask_ = std::exchange(other.mask_, 0);
      used_ = std::exchange(other.used_, 0);
    }
    return *this;
  }

  size_t size() const noexcept { return used_; }
  bool empty() const noexcept { return used_ == 0; }
  /// The number of slots; 0 until the first Reset or Reserve.
  size_t capacity() const noexcept { return slots_ ? size_t{mask_} + 1 : 0; }
  /// Whether `count` entries leave the index at most half full.
  bool Fits(size_t count) const noexcept { return count <= capacity() / 2; }

  /// Empties the index and gives it the least power of two of slots not below `minSlots`.
  /// Beyond 2^32 slots it throws std::length_error, as a standard container does beyond its
  /// max_size.
  void Reset(size_t minSlots) {
    if (minSlots > kMaxSlots) throw std::length_error("flatindex: more than 2^32 slots");
    size_t slots = 1;
    while (slots < minSlots) slots *= 2;
    slots_ = std::make_unique<Slot[]>(slots);  // value-initialised: every slot free
    mask_ = static_cast<uint32_t>(slots - 1);
    used_ = 0;
  }

  /// Makes room for one more entry: an index that one more would make more than half full
  /// doubles (an index without slots gets `firstSlots`), its entries re-placed by
  /// `hashOf(const Slot&)` in slot order.
  template <typename HashOf>
  void ReserveOne(size_t firstSlots, HashOf&& hashOf) {
    if (Fits(size_t{used_} + 1)) return;
    const size_t oldSlots = capacity();
    std::unique_ptr<Slot[]> old = std::move(slots_);
    Reset(oldSlots == 0 ? firstSlots : oldSlots * 2);
    for (size_t i = 0; i < oldSlots; ++i) {
      if (!IsFree{}(old[i])) Add(hashOf(old[i]), std::move(old[i]));
    }
  }

  /// The first slot along the probe of `hash` that `match(const Slot&)` accepts, or null when
  /// a free slot comes first.
  template <typename Match>
  Slot* Find(size_t hash, Match&& match) const {
    if (!slots_) return nullptr;
    for (size_t i = hash & mask_;; i = (i + 1) & mask_) {
      Slot& slot = slots_[i];
      if (IsFree{}(slot)) return nullptr;
      if (match(slot)) return &slot;
    }
  }

  /// The first slot along the probe of `hash` that `match` accepts (second: true), or else the
  /// free slot that ends the probe, counted as used from now on (second: false): the caller
  /// fills it. Needs room for one more entry (ReserveOne).
  template <typename Match>
  std::pair<Slot*, bool> FindOrClaim(size_t hash, Match&& match) {
    for (size_t i = hash & mask_;; i = (i + 1) & mask_) {
      Slot& slot = slots_[i];
      if (IsFree{}(slot)) {
        ++used_;
        return {&slot, false};
      }
      if (match(slot)) return {&slot, true};
    }
  }

  /// Puts `slot` in the free slot that ends the probe of `hash`: entries added under one hash
  /// are met along the probe in the order they were added. Needs room (Fits(size() + 1)).
  void Add(size_t hash, Slot slot) {
    size_t i = hash & mask_;
    while (!IsFree{}(slots_[i])) i = (i + 1) & mask_;
    slots_[i] = std::move(slot);
    ++used_;
  }

 private:
  static constexpr size_t kMaxSlots = size_t{1} << 32;

  std::unique_ptr<Slot[]> slots_;
  uint32_t mask_ = 0;  // slots less one
  uint32_t used_ = 0;
};

}  // namespace flatindex
