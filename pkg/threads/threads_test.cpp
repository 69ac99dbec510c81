#include "pkg/threads/threads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string_view>

#include "pkg/machine/memory.h"
#include "pkg/threads/stack_thread.h"

namespace threads {
namespace {

TEST(ThreadsSwitchTest, OnlyOneTurnsHelpersOff) {
  struct Case {
    const char* value;
    bool helpers;
  };
  const Case cases[] = {
      {nullptr, true}, {"", true}, {"0", true}, {"2", true}, {"1 ", true}, {"1", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(detail::helperThreadsFrom(c.value), c.helpers) << (c.value ? c.value : "(unset)");
  }
}

// The tests run without VESTREL_TEST_FAULT: threads start, and no allocation point fails.
TEST(StartThreadTest, RunsTheBody) {
  ASSERT_FALSE(ThreadsRefused());
  std::atomic<int> ran{0};
  std::thread t;
  ASSERT_TRUE(StartThread(t, [&] { ran.fetch_add(1); }));
  ASSERT_TRUE(t.joinable());
  t.join();
  EXPECT_EQ(ran.load(), 1);
  EXPECT_NO_THROW(machine::FailAllocationAt("json"));
}

// The body runs on a thread of its own with the stack asked for: a deep recursion that the
// default stack of a thread could not hold. Each level takes about 1 KiB of stack and reads it
// after the call below it, so that the compiler cannot make a loop of it. Returns `n`.
int depth(int n) {
  volatile char frame[1024];
  frame[n % sizeof frame] = 1;
  if (n == 0) return 0;
  return depth(n - 1) + frame[n % sizeof frame];
}

TEST(StackThreadTest, ThreadWithLargeStack) {
  struct Job {
    int levels;
    int reached = -1;
  } job{64 * 1024};  // some 64 MiB of frames
  EXPECT_EQ(RunOnNewThread(
                size_t{256} << 20,
                [](void* arg) {
                  auto* j = static_cast<Job*>(arg);
                  j->reached = depth(j->levels);
                },
                &job),
            0);
  EXPECT_EQ(job.reached, job.levels);
  // The stack the diagnostic parse asks for (grammar::kParseStackBytes).
  int ran = 0;
  EXPECT_EQ(RunOnNewThread(
                size_t{1} << 30, [](void* arg) { *static_cast<int*>(arg) = 1; }, &ran),
            0);
  EXPECT_EQ(ran, 1);
}

}  // namespace
}  // namespace threads
