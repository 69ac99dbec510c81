#include "pkg/text/text.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace metadata {
namespace {

TEST(TextTest, HoldsAnyBytesAndTheEmptyTextHoldsNothing) {
  for (std::string_view value :
       {std::string_view(""), std::string_view("a"), std::string_view("Zůstatek na účtu"),
        std::string_view("a\0b", 3)}) {
    Text t(value);
    EXPECT_EQ(t.view(), value);
    EXPECT_EQ(t.size(), value.size());
    EXPECT_EQ(t.empty(), value.empty());
  }
  EXPECT_EQ(sizeof(Text), sizeof(void*));
  EXPECT_EQ(Text().data(), nullptr);
}

TEST(TextTest, AdoptedBytesAndPartsOfThemOutliveTheOriginal) {
  std::string script =
      "CREATE TABLE a (x INT);" + std::string(200, ' ') + "CREATE TABLE b (y INT);";
  const char* bytes = script.data();
  Text part;
  Text shortPart;
  {
    Text whole = Text::Adopt(std::move(script));
    EXPECT_EQ(whole.data(), bytes);  // taken over, not copied
    part = whole.Part(0, 100);
    shortPart = whole.Part(7, 5);
    EXPECT_EQ(part.data(), bytes);
    EXPECT_EQ(whole.Part(0, whole.size()).data(), bytes);
    // Out-of-range requests are cut to the text.
    EXPECT_EQ(whole.Part(whole.size() - 2, 100), ");");
    EXPECT_TRUE(whole.Part(whole.size() + 5, 3).empty());
  }
  EXPECT_EQ(part.view(), "CREATE TABLE a (x INT);" + std::string(77, ' '));
  EXPECT_EQ(shortPart, "TABLE");
  EXPECT_TRUE(Text::Adopt(std::string()).empty());
}

TEST(TextTest, CopiesShareAndAssignmentReplacesOnlyTheTarget) {
  Text a("first");
  Text b = a;
  EXPECT_EQ(a.data(), b.data());  // one copy of the bytes
  b = "second";
  EXPECT_EQ(a, "first");
  EXPECT_EQ(b, "second");
  a = a;  // self-assignment keeps the value
  EXPECT_EQ(a, "first");
  Text c = std::move(a);
  EXPECT_TRUE(a.empty());  // NOLINT(bugprone-use-after-move): a moved-from text is empty
  EXPECT_EQ(c, "first");
  c.clear();
  EXPECT_TRUE(c.empty());
  EXPECT_EQ("x" + b + "y", "xsecondy");
}

TEST(TextTest, CopiesMayBeDroppedOnOtherThreads) {
  // A text of its own and one of a pool, whose holders are counted by its pool's chunk.
  TextPool pool;
  for (const Text& shared : {Text("shared by many holders"), pool.Get("shared by many holders")}) {
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i) {
      threads.emplace_back([shared] {
        for (int j = 0; j < 10000; ++j) {
          Text copy = shared;
          EXPECT_EQ(copy.size(), 22u);
        }
      });
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(shared, "shared by many holders");
  }
}

TEST(TextPoolTest, EqualShortValuesShareOneText) {
  TextPool pool;
  std::vector<Text> held;
  // Enough distinct values to make the pool grow several times.
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < 5000; ++i) held.push_back(pool.Get("col_" + std::to_string(i)));
  }
  for (int i = 0; i < 5000; ++i) {
    EXPECT_EQ(held[i], "col_" + std::to_string(i));
    EXPECT_EQ(held[i].data(), held[5000 + i].data()) << i;
  }
  EXPECT_TRUE(pool.Get("").empty());

  const std::string longValue(TextPool::kMaxPooled + 1, 'x');
  Text a = pool.Get(longValue);
  Text b = pool.Get(longValue);
  EXPECT_EQ(a, longValue);
  EXPECT_NE(a.data(), b.data());  // long values are not pooled
}

TEST(TextPoolTest, TextsOutliveTheirPool) {
  // Values of every pooled length, enough of them to fill many of the pool's chunks; some are
  // kept, the rest dropped with the pool. What is kept stays whole (the sanitizer builds check
  // that no chunk is freed early or left behind).
  std::vector<std::pair<std::string, Text>> kept;
  Text moved;
  {
    TextPool pool;
    for (int i = 0; i < 20000; ++i) {
      const size_t size = 1 + static_cast<size_t>(i) % TextPool::kMaxPooled;
      std::string value = std::to_string(i) + std::string(size, static_cast<char>('a' + i % 26));
      value.resize(size);
      Text t = pool.Get(value);
      ASSERT_EQ(t, value);
      if (i % 997 == 0) kept.emplace_back(value, t);
    }
    kept.emplace_back("DECIMAL(18,0)", pool.Get("DECIMAL(18,0)"));
    TextPool other = std::move(pool);  // a moved pool hands on its texts
    moved = other.Get("DECIMAL(18,0)");
    EXPECT_EQ(moved.data(), kept.back().second.data());
    pool = std::move(other);
    EXPECT_EQ(pool.Get("DECIMAL(18,0)").data(), moved.data());
  }
  for (const auto& [value, text] : kept) EXPECT_EQ(text, value);
  EXPECT_EQ(moved, "DECIMAL(18,0)");
}

}  // namespace
}  // namespace metadata
