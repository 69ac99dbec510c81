// Table::lookupColumn: the column of a name, through an index of folded names for wide tables.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "pkg/metadata/table.h"
#include "pkg/orderedmap/map.h"

namespace metadata {

namespace {
// Up to this many columns a scan costs less than an index.
constexpr size_t kScannedColumns = 32;

size_t foldedHash(std::string_view name) {
  return std::hash<std::string>{}(orderedmap::FoldCase(name));
}
}  // namespace

// Open addressing over the first `indexed` columns, by the hash of the folded name (two valid
// UTF-8 names fold alike exactly when EqualFold finds them equal): slot = position + 1, 0 = free.
// Columns of one name share a home slot and lie along the probe in list order, so the first
// one found is the first in the list.
struct Table::ColumnIndex {
  std::vector<uint32_t> slots;
  size_t indexed = 0;

  void add(size_t hash, size_t position) {
    const size_t mask = slots.size() - 1;
    size_t i = hash & mask;
    while (slots[i] != 0) i = (i + 1) & mask;
    slots[i] = static_cast<uint32_t>(position + 1);
  }
};

Column* Table::lookupColumn(std::string_view name) const {
  if (Columns.size() <= kScannedColumns || Columns.size() >= UINT32_MAX / 2) {
    for (const auto& c : Columns) {
      if (c && EqualFold(c->Name, name)) return c.get();
    }
    return nullptr;
  }
  // A list that shrank was rebuilt by its owner; one that outgrew the slots is indexed anew.
  if (!columnIndex_ || columnIndex_->indexed > Columns.size() ||
      Columns.size() * 2 > columnIndex_->slots.size()) {
    auto index = std::make_shared<ColumnIndex>();
    size_t slots = 64;
    while (slots < Columns.size() * 4) slots *= 2;
    index->slots.assign(slots, 0);
    columnIndex_ = std::move(index);
  }
  ColumnIndex& index = *columnIndex_;
  for (; index.indexed < Columns.size(); ++index.indexed) {
    const auto& c = Columns[index.indexed];
    if (c) index.add(foldedHash(c->Name), index.indexed);
  }
  const size_t mask = index.slots.size() - 1;
  for (size_t i = foldedHash(name) & mask; index.slots[i] != 0; i = (i + 1) & mask) {
    Column* c = Columns[index.slots[i] - 1].get();
    if (EqualFold(c->Name, name)) return c;
  }
  return nullptr;
}

}  // namespace metadata
