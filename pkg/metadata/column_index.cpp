// Table::lookupColumn: the column of a name, through an index of folded names for wide tables.
#include <string>
#include <unordered_map>

#include "pkg/metadata/table.h"
#include "pkg/orderedmap/map.h"

namespace metadata {

namespace {
// Up to this many columns a scan costs less than an index.
constexpr size_t kScannedColumns = 32;
}  // namespace

// Folded name (two valid UTF-8 names fold alike exactly when EqualFold finds them equal) -> the
// position of the first column of that name, over the first `indexed` columns of the list.
struct Table::ColumnIndex {
  std::unordered_map<std::string, size_t> positions;
  size_t indexed = 0;
};

Column* Table::lookupColumn(std::string_view name) const {
  if (Columns.size() <= kScannedColumns) {
    for (const auto& c : Columns) {
      if (c && EqualFold(c->Name, name)) return c.get();
    }
    return nullptr;
  }
  // A list that shrank was rebuilt by its owner: index it anew.
  if (!columnIndex_ || columnIndex_->indexed > Columns.size()) {
    columnIndex_ = std::make_shared<ColumnIndex>();
  }
  ColumnIndex& index = *columnIndex_;
  for (; index.indexed < Columns.size(); ++index.indexed) {
    const auto& c = Columns[index.indexed];
    if (c) index.positions.try_emplace(orderedmap::FoldCase(c->Name), index.indexed);
  }
  const auto it = index.positions.find(orderedmap::FoldCase(name));
  return it == index.positions.end() ? nullptr : Columns[it->second].get();
}

}  // namespace metadata
