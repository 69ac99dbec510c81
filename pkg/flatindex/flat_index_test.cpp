#include "pkg/flatindex/flat_index.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace flatindex {
namespace {

// A slot that keeps its hash, as the text pool and the table index do; key 0 marks it free.
struct KeyedSlot {
  size_t hash = 0;
  uint32_t key = 0;
};
struct KeyedSlotIsFree {
  bool operator()(const KeyedSlot& s) const { return s.key == 0; }
};
using KeyedIndex = FlatIndex<KeyedSlot, KeyedSlotIsFree>;

// Inserts `key` unless present, as the text pool and the table index do; true when added.
bool insert(KeyedIndex& index, uint32_t key, size_t hash) {
  index.ReserveOne(8, [](const KeyedSlot& s) { return s.hash; });
  auto [slot, found] = index.FindOrClaim(hash, [&](const KeyedSlot& s) { return s.key == key; });
  if (!found) *slot = {hash, key};
  return !found;
}

bool contains(const KeyedIndex& index, uint32_t key, size_t hash) {
  return index.Find(hash, [&](const KeyedSlot& s) { return s.key == key; }) != nullptr;
}

TEST(FlatIndexTest, EmptyIndexFindsNothing) {
  KeyedIndex index;
  EXPECT_EQ(index.capacity(), 0u);
  EXPECT_FALSE(contains(index, 1, 0));
  EXPECT_FALSE(index.Fits(1));
  EXPECT_TRUE(index.Fits(0));
}

TEST(FlatIndexTest, ResetRoundsUpToAPowerOfTwo) {
  const struct {
    size_t minSlots, slots;
  } rows[] = {{0, 1}, {1, 1}, {2, 2}, {3, 4}, {64, 64}, {65, 128}, {1000, 1024}};
  for (const auto& row : rows) {
    FlatIndex<uint32_t> index;
    index.Reset(row.minSlots);
    EXPECT_EQ(index.capacity(), row.slots) << row.minSlots;
    EXPECT_TRUE(index.Fits(row.slots / 2)) << row.minSlots;
    EXPECT_FALSE(index.Fits(row.slots / 2 + 1)) << row.minSlots;
  }
  FlatIndex<uint32_t> index;
  EXPECT_THROW(index.Reset((size_t{1} << 32) + 1), std::length_error);
}

// Hashes that collide and wrap around the end of the table, against a std::map, through
// several doublings.
TEST(FlatIndexTest, InsertsAndFindsUnderAnyHash) {
  using HashFn = size_t (*)(uint32_t);
  const struct {
    const char* name;
    HashFn hash;
  } rows[] = {
      {"identity", [](uint32_t k) -> size_t { return k; }},
      {"one bucket", [](uint32_t) -> size_t { return 7; }},
      {"top slot", [](uint32_t) -> size_t { return ~size_t{0}; }},  // wraps at every size
      {"four buckets", [](uint32_t k) -> size_t { return (k % 4) * 0x9E3779B97F4A7C15u; }},
      {"mixed", [](uint32_t k) -> size_t { return (k ^ 0x9E3779B9u) * 0xBF58476D1CE4E5B9u; }},
  };
  for (const auto& row : rows) {
    KeyedIndex index;
    std::map<uint32_t, bool> reference;
    std::mt19937 random(42);
    for (int i = 0; i < 600; ++i) {
      const uint32_t key = 1 + random() % 400;
      const bool added = reference.emplace(key, true).second;
      ASSERT_EQ(insert(index, key, row.hash(key)), added) << row.name << " key " << key;
      ASSERT_EQ(index.size(), reference.size()) << row.name;
      ASSERT_TRUE(index.Fits(index.size())) << row.name;
    }
    for (uint32_t key = 1; key <= 401; ++key) {
      EXPECT_EQ(contains(index, key, row.hash(key)), reference.count(key) == 1)
          << row.name << " key " << key;
    }
  }
}

// Entries added under one hash are met in the order they were added, as the column index
// needs for columns of one name; a match further along is found past the ones before it.
TEST(FlatIndexTest, EntriesOfOneHashKeepTheirOrder) {
  FlatIndex<uint32_t> index;
  index.Reset(16);
  const std::vector<uint32_t> order = {5, 3, 9, 1};
  for (uint32_t n : order) index.Add(15, n);  // all at the last slot: the probe wraps
  index.Add(14, 2);                           // takes a slot on the way, but of another hash
  std::vector<uint32_t> seen;
  index.Find(15, [&](uint32_t n) {
    seen.push_back(n);
    return false;
  });
  EXPECT_EQ(seen, (std::vector<uint32_t>{5, 3, 9, 1}));
  uint32_t* first = index.Find(15, [](uint32_t n) { return n == 9 || n == 1; });
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(*first, 9u);
  EXPECT_EQ(index.Find(15, [](uint32_t n) { return n == 7; }), nullptr);
  EXPECT_EQ(index.size(), 5u);
}

TEST(FlatIndexTest, MoveLeavesTheSourceEmpty) {
  KeyedIndex a;
  for (uint32_t key = 1; key <= 20; ++key) insert(a, key, key);
  KeyedIndex b(std::move(a));
  EXPECT_EQ(b.size(), 20u);
  EXPECT_TRUE(contains(b, 20, 20));
  EXPECT_EQ(a.size(), 0u);  // NOLINT(bugprone-use-after-move): moved-from state is specified
  EXPECT_EQ(a.capacity(), 0u);
  EXPECT_FALSE(contains(a, 20, 20));
  EXPECT_TRUE(insert(a, 3, 3));  // and usable again
  a = std::move(b);
  EXPECT_EQ(a.size(), 20u);
  EXPECT_EQ(b.capacity(),
            0u);  // NOLINT(bugprone-use-after-move): the moved-from state is the point
  a.Reset(4);
  EXPECT_TRUE(a.empty());
  EXPECT_FALSE(contains(a, 3, 3));
}

}  // namespace
}  // namespace flatindex
