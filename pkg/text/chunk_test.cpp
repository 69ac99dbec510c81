#include "pkg/text/chunk.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "pkg/metadata/column.h"

namespace metadata {
namespace {

TEST(ChunkTest, RoomIsAlignedApartAndOutlivesItsCursor) {
  std::vector<std::pair<char*, size_t>> taken;
  {
    chunk::Cursor cursor;
    // Pieces of many sizes and alignments, enough for several chunks.
    for (size_t i = 0; i < 5000; ++i) {
      const size_t bytes = 1 + (i * 37) % 200;
      const size_t align = size_t{1} << (i % 7);
      auto* p = static_cast<char*>(cursor.Take(bytes, align));
      ASSERT_EQ(reinterpret_cast<uintptr_t>(p) % align, 0u) << i;
      std::memset(p, static_cast<int>(i & 0xFF), bytes);
      taken.emplace_back(p, bytes);
    }
    EXPECT_NE(chunk::Of(taken.front().first), chunk::Of(taken.back().first));
    EXPECT_EQ(chunk::Of(taken.front().first), chunk::Of(taken.front().first + 1));
  }
  // Each piece kept its bytes (no two overlap), after its cursor ended; letting go of the last
  // piece of a chunk frees it (the sanitizer builds see any chunk freed early or left behind).
  for (size_t i = 0; i < taken.size(); ++i) {
    const auto [p, bytes] = taken[i];
    for (size_t k = 0; k < bytes; ++k) ASSERT_EQ(static_cast<uint8_t>(p[k]), i & 0xFF) << i;
  }
  for (const auto& piece : taken) chunk::Release(piece.first);
}

std::string columnName(int i) { return std::string("c").append(std::to_string(i)); }

TEST(ChunkTest, ColumnsMadeOnOneThreadAreDroppedOnOthers) {
  std::vector<std::unique_ptr<Column>> columns;
  std::thread maker([&] {
    for (int i = 0; i < 3000; ++i) {
      auto c = std::make_unique<Column>();
      c->Name = columnName(i);
      c->Scale = i;
      columns.push_back(std::move(c));
    }
  });
  maker.join();  // the maker's cursor ended with its thread; its columns live on
  for (int i = 0; i < 3000; ++i) {
    ASSERT_EQ(columns[i]->Name, columnName(i));
    ASSERT_EQ(columns[i]->Scale, i);
  }
  std::vector<std::thread> droppers;
  for (int t = 0; t < 3; ++t) {
    droppers.emplace_back([&columns, t] {
      for (size_t i = static_cast<size_t>(t); i < columns.size(); i += 3) columns[i].reset();
    });
  }
  for (auto& d : droppers) d.join();
  Column* onThisThread = new Column;
  EXPECT_TRUE(onThisThread->Name.empty());
  delete onThisThread;
}

}  // namespace
}  // namespace metadata
