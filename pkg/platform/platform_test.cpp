// The POSIX side of the platform module; the Windows side is tested through vestrel.exe under
// Wine (`make test-windows`).
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "pkg/platform/file.h"
#include "pkg/platform/per_thread.h"
#include "pkg/platform/process.h"
#include "pkg/platform/thread.h"

namespace {

TEST(Platform, CommandLineIsArgv) {
  char program[] = "vestrel";
  char option[] = "-file";
  char name[] = "tabulka\xc4\x8d.sql";
  char* argv[] = {program, option, name, nullptr};
  EXPECT_EQ(platform::CommandLine(3, argv),
            (std::vector<std::string>{"vestrel", "-file", "tabulka\xc4\x8d.sql"}));
}

TEST(Platform, ErrorTexts) {
  EXPECT_EQ(platform::ErrorText(EAGAIN), "Resource temporarily unavailable");
  EXPECT_EQ(platform::FileErrorText(ENOENT), "no such file or directory");
  EXPECT_EQ(platform::FileErrorText(EISDIR), "is a directory");
  EXPECT_EQ(platform::FileErrorText(100000), "errno 100000");
  EXPECT_EQ(platform::NoThreadError(), EAGAIN);
}

TEST(Platform, Files) {
  EXPECT_FALSE(platform::PathExists("tests/fixtures/no-such-file.sql"));
  EXPECT_TRUE(platform::PathExists("tests/fixtures"));
  EXPECT_EQ(platform::FileSize("tests/fixtures"), 0u);
  EXPECT_EQ(platform::FileSize("tests/fixtures/no-such-file.sql"), 0u);

  const std::string path = "tests/fixtures/e2e/customer.sql";
  platform::File file;
  ASSERT_EQ(file.Open(path), 0);
  std::string data = "kept";
  ASSERT_EQ(file.ReadAllInto(data), 0);
  EXPECT_EQ(data.size(), 4 + platform::FileSize(path));
  EXPECT_EQ(data.substr(0, 4), "kept");

  platform::File dir;
  ASSERT_EQ(dir.Open("tests/fixtures"), 0);
  EXPECT_EQ(dir.ReadAllInto(data), EISDIR);
  platform::File missing;
  EXPECT_EQ(missing.Open("tests/fixtures/no-such-file.sql"), ENOENT);
}

// The body runs on a thread of its own with the stack asked for: a deep recursion that the
// default stack of a thread could not hold.
int depth(int n) {
  volatile char frame[1024];
  frame[0] = static_cast<char>(n);
  return n == 0 ? frame[0] : depth(n - 1) + 1;
}

TEST(Platform, ThreadWithLargeStack) {
  struct Job {
    int levels;
    int reached = -1;
  } job{64 * 1024};  // some 64 MiB of frames
  EXPECT_EQ(platform::RunOnNewThread(
                size_t{256} << 20,
                [](void* arg) {
                  auto* j = static_cast<Job*>(arg);
                  j->reached = depth(j->levels);
                },
                &job),
            0);
  EXPECT_EQ(job.reached, job.levels);
}

TEST(Platform, PerThreadValues) {
  struct Tag;
  const auto value = [] { return &platform::PerThread<int, Tag>(); };
  int& mine = *value();
  mine = 7;
  int* other = nullptr;
  std::thread([&] { other = value(); }).join();
  EXPECT_NE(other, &mine);
  EXPECT_EQ(value(), &mine);
  EXPECT_EQ(*value(), 7);
  EXPECT_NE(&platform::PerThread<int>(), &mine);  // another tag, another value
}

// A thread_local object with a destructor runs that destructor on freed memory in the Windows
// build (see per_thread.h): our code keeps values of a thread's own through PerThread only.
TEST(Platform, ThreadLocalOnlyThroughPerThread) {
  size_t files = 0;
  for (const char* top : {"app", "lib", "pkg"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(top)) {
      const std::string path = entry.path().string();
      if (!entry.is_regular_file() || path.find("_test.") != std::string::npos) continue;
      if (!path.ends_with(".cpp") && !path.ends_with(".h") && !path.ends_with(".inc")) continue;
      if (path == "pkg/platform/per_thread.h") continue;
      ++files;
      std::ifstream in(path);
      std::stringstream text;
      text << in.rdbuf();
      EXPECT_EQ(text.str().find("thread_local"), std::string::npos) << path;
    }
  }
  EXPECT_GT(files, 100u);
}

}  // namespace
