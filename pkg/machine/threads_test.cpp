/*
 * Passes strings straight to the detail functions, since the public ones read the environment once
 * per process and could show just one setting; the last test starts a real thread.
 */
#include "pkg/machine/threads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string_view>

namespace machine {
namespace {

TEST(ThreadsSwitchTest, OnlyOneTurnsHelpersOff) {
  struct Case {
    const char* value;
    bool helpers;
  };
  // The value is compared whole and untrimmed, so "1 " leaves helpers on.
  const Case cases[] = {
      {nullptr, true}, {"", true}, {"0", true}, {"2", true}, {"1 ", true}, {"1", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(detail::helperThreadsFrom(c.value), c.helpers) << (c.value ? c.value : "(unset)");
  }
}

TEST(FaultSettingTest, WholeValueMatches) {
  struct Case {
    const char* value;
    std::string_view fault;
    bool matches;
  };
  // "thread" and "threads2" rule out a prefix match in either direction.
  const Case cases[] = {
      {nullptr, "threads", false},  {"", "threads", false},         {"threads", "threads", true},
      {"thread", "threads", false}, {"threads2", "threads", false}, {"THREADS", "threads", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(detail::faultMatches(c.value, c.fault), c.matches)
        << (c.value ? c.value : "(unset)") << " / " << c.fault;
  }
}

// The tests run without VESTREL_TEST_FAULT: threads start, and no allocation point fails.
TEST(StartThreadTest, RunsTheBody) {
  ASSERT_FALSE(ThreadsRefused());
  std::atomic<int> ran{0};
  std::thread t;
  ASSERT_TRUE(StartThread(t, [&] { ran.fetch_add(1); }));
  ASSERT_TRUE(t.joinable());
  // Joining first makes the count final before it is read; destroying a thread still joinable
  // would terminate the process.
  t.join();
  EXPECT_EQ(ran.load(), 1);
  EXPECT_NO_THROW(FailAllocationAt("json"));
}

}  // namespace
}  // namespace machine
