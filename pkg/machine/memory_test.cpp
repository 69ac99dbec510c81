#include "pkg/machine/memory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace machine {
namespace {

TEST(FaultSettingTest, WholeValueMatches) {
  struct Case {
    const char* value;
    std::string_view fault;
    bool matches;
  };
  const Case cases[] = {
      {nullptr, "threads", false},  {"", "threads", false},         {"threads", "threads", true},
      {"thread", "threads", false}, {"threads2", "threads", false}, {"THREADS", "threads", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(detail::faultMatches(c.value, c.fault), c.matches)
        << (c.value ? c.value : "(unset)") << " / " << c.fault;
  }
}

TEST(HeapWarmerSwitchTest, OnlyZeroTurnsItOff) {
  struct Case {
    const char* value;
    bool on;
  };
  const Case cases[] = {{nullptr, true}, {"", true}, {"1", true}, {"00", true}, {"0", false}};
  for (const Case& c : cases) {
    EXPECT_EQ(detail::heapWarmerFrom(c.value), c.on) << (c.value ? c.value : "(unset)");
  }
}

// Whatever the text held, it comes back empty with room for the size asked, small or large
// enough for huge-page advice.
TEST(ReserveTextTest, EmptyWithRoom) {
  for (size_t size : {size_t{0}, size_t{100}, size_t{8} << 20, (size_t{16} << 20) + 12345}) {
    std::string text = "left over";
    ReserveText(text, size);
    EXPECT_TRUE(text.empty()) << size;
    EXPECT_GE(text.capacity(), size) << size;
  }
}

// Advice never changes what the memory holds, aligned or not.
TEST(AdviseHugePagesTest, KeepsContents) {
  std::vector<uint32_t> data((size_t{12} << 20) / sizeof(uint32_t));
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint32_t>(i * 2654435761u);
  AdviseHugePages(data.data(), data.size() * sizeof(uint32_t));
  AdviseHugePages(data.data() + 3, 4096);
  for (size_t i = 0; i < data.size(); ++i) {
    ASSERT_EQ(data[i], static_cast<uint32_t>(i * 2654435761u)) << i;
  }
}

// Prepared (twice, as a second run in one process would), the heap serves and keeps what is
// written.
TEST(PrepareHeapTest, HeapServesAcrossPrepareAndFinish) {
  PrepareHeap(size_t{64} << 20);
  std::vector<uint64_t> first(size_t{4} << 20, 7);
  PrepareHeap(size_t{64} << 20);
  std::vector<uint64_t> second(size_t{4} << 20, 9);
  EXPECT_EQ(first.front() + first.back(), 14u);
  EXPECT_EQ(second.front() + second.back(), 18u);
  for (uint64_t v : first) ASSERT_EQ(v, 7u);
}

}  // namespace
}  // namespace machine
