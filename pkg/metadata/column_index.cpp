// Table::lookupColumn: the column of a name, through an index of folded names for wide tables.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "pkg/casemap/casemap.h"
#include "pkg/flatindex/flat_index.h"
#include "pkg/metadata/table.h"

namespace metadata {

namespace {
// Up to this many columns a scan costs less than an index.
constexpr size_t kScannedColumns = 32;

size_t foldedHash(std::string_view name) {
  return std::hash<std::string>{}(casemap::SimpleFold(name));
}
}  // namespace

// Open addressing over the first `indexed` columns, by the hash of the folded name (two valid
// UTF-8 names fold alike exactly when EqualFold finds them equal): slot = position + 1, 0 = free.
// Columns of one name share a home slot and lie along the probe in list order, so the first
// one found is the first in the list.
struct Table::ColumnIndex {
  flatindex::FlatIndex<uint32_t> slots;
  size_t indexed = 0;
};

Column* Table::lookupColumn(std::string_view name) const {
  if (Columns.size() <= kScannedColumns || Columns.size() >= UINT32_MAX / 2) {
    for (const auto& c : Columns) {
      if (c && casemap::EqualFold(c->Name, name)) return c.get();
    }
    return nullptr;
  }
  // A list that shrank was rebuilt by its owner; one that outgrew the slots is indexed anew.
  if (!columnIndex_ || columnIndex_->indexed > Columns.size() ||
      !columnIndex_->slots.Fits(Columns.size())) {
    auto index = std::make_shared<ColumnIndex>();
    index->slots.Reset(std::max<size_t>(64, Columns.size() * 4));
    columnIndex_ = std::move(index);
  }
  ColumnIndex& index = *columnIndex_;
  for (; index.indexed < Columns.size(); ++index.indexed) {
    const auto& c = Columns[index.indexed];
    if (c) index.slots.Add(foldedHash(c->Name), static_cast<uint32_t>(index.indexed + 1));
  }
  const uint32_t* slot = index.slots.Find(
      foldedHash(name), [&](uint32_t n) { return casemap::EqualFold(Columns[n - 1]->Name, name); });
  return slot == nullptr ? nullptr : Columns[*slot - 1].get();
}

}  // namespace metadata
