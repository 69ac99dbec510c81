// libstdc++ 12 warns of an uninitialised member inside std::regex's compiler when built with
// sanitizers; the warning is a known false positive of that header.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

#include "pkg/debug/debug.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// The expected positions hold only if the compiler reports this file under exactly this relative
// path, so the build has to pass it that way.
constexpr std::string_view kThisFile = "pkg/debug/debug_test.cpp";
const std::regex kStamp(R"(\d{4}/\d{2}/\d{2} \d{2}:\d{2}:\d{2} )");
constexpr size_t kStampLen = 20;  // "YYYY/MM/DD HH:MM:SS "

// Points the logger at a temporary file for the test and puts the settings back afterwards.
class DebugLog : public ::testing::Test {
 protected:
  void SetUp() override {
    file_ = std::tmpfile();
    ASSERT_NE(file_, nullptr);
    // The logger is process-wide, so its former descriptor is kept here for TearDown to put back.
    saved_ = debug::detail::swapLogOutputForTest(fileno(file_));
  }
  void TearDown() override {
    // The logger gets its own descriptor back before fclose closes the temporary one; otherwise
    // later entries would go to a closed number, or to whatever file is given that number next.
    debug::detail::swapLogOutputForTest(saved_);
    std::fclose(file_);
    // These three are globals that outlive the fixture, so a value left set would change what the
    // next test logs.
    debug::Debug = false;
    debug::filePrefix.clear();
    debug::reLine.reset();
  }

  std::string written() const {
    std::string out;
    char buf[4096];
    off_t offset = 0;
    // pread takes its own offset and leaves the file position alone. The logger's write goes
    // through the same descriptor and position, so this may run while a watched step is still in
    // flight. End of file (0) and an error (-1) both end the loop.
    for (ssize_t n; (n = pread(fileno(file_), buf, sizeof buf, offset)) > 0; offset += n)
      out.append(buf, n);
    return out;
  }

  // The entries written so far, each without its date and time, which are checked here.
  std::vector<std::string> entries() const {
    std::vector<std::string> out;
    const std::string all = written();
    for (size_t start = 0; start < all.size();) {
      const size_t end = all.find('\n', start);
      EXPECT_NE(end, std::string::npos) << "entry without line feed: " << all.substr(start);
      // Going on would set start to npos + 1, which wraps to 0, and the loop would begin again
      // without end.
      if (end == std::string::npos) break;
      const std::string line = all.substr(start, end - start);
      // match_continuous ties the match to the first character, so a stamp further along does not
      // count.
      EXPECT_TRUE(std::regex_search(line.substr(0, kStampLen), kStamp,
                                    std::regex_constants::match_continuous))
          << line;
      // A line shorter than the stamp is kept whole, since substr throws when its start lies
      // beyond the end.
      out.push_back(line.size() >= kStampLen ? line.substr(kStampLen) : line);
      start = end + 1;
    }
    return out;
  }

  // Leaves filePrefix out of account, so a test that sets a prefix spells out the shortened path
  // itself.
  static std::string at(int line) { return ombrix::Sprintf("%s:%d", kThisFile, line); }

 private:
  std::FILE* file_ = nullptr;
  int saved_ = -1;
};

TEST_F(DebugLog, LogEntries) {
  debug::Log("plain");
  debug::Log("ends with its own line feed\n");
  // Log takes a message and not a format, so the percent signs must come out unchanged.
  debug::Log("100% %d literal");
  EXPECT_EQ(entries(),
            (std::vector<std::string>{"plain", "ends with its own line feed", "100% %d literal"}));
}

TEST_F(DebugLog, EntriesFromThreadsStayWhole) {
  const std::string payload(200, 'x');
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&payload, t] {
      for (int i = 0; i < 100; ++i) debug::Log(std::to_string(t) + payload);
    });
  }
  for (auto& th : threads) th.join();
  const std::vector<std::string> got = entries();
  ASSERT_EQ(got.size(), 400u);
  // The thread number is one digit, so each entry is 1 + 200 characters. Two entries mixed
  // together would break the length or the run of x. The order between threads is left open.
  for (const std::string& e : got) {
    ASSERT_EQ(e.size(), payload.size() + 1) << e;
    EXPECT_EQ(e.substr(1), payload);
  }
}

TEST(Logger, KeepsStandardErrorOfStart) {
  // Swapping is the way to learn the logger's descriptor. While it is -1 the logger drops what it
  // is given, so the descriptor goes back at once.
  const int loggerFd = debug::detail::swapLogOutputForTest(-1);
  debug::detail::swapLogOutputForTest(loggerFd);
  ASSERT_GE(loggerFd, 0);
  EXPECT_NE(loggerFd, STDERR_FILENO);
  struct stat logged {
  }, standardError{};
  ASSERT_EQ(fstat(loggerFd, &logged), 0);
  ASSERT_EQ(fstat(STDERR_FILENO, &standardError), 0);
  // Device and inode together identify a file: the two descriptor numbers differ but must lead to
  // the same one.
  EXPECT_EQ(logged.st_dev, standardError.st_dev);
  EXPECT_EQ(logged.st_ino, standardError.st_ino);

  // Redirecting descriptor 2 afterwards does not move the log (this one entry goes to the
  // test's standard error).
  std::FILE* redirect = std::tmpfile();
  ASSERT_NE(redirect, nullptr);
  const int savedStderr = dup(STDERR_FILENO);
  ASSERT_GE(savedStderr, 0);
  dup2(fileno(redirect), STDERR_FILENO);
  debug::Log("logger check: this entry belongs on the standard error of program start");
  // Nothing between the two dup2 calls can leave the test early, so descriptor 2 is sure to be
  // restored.
  dup2(savedStderr, STDERR_FILENO);
  close(savedStderr);
  struct stat redirected {};
  ASSERT_EQ(fstat(fileno(redirect), &redirected), 0);
  EXPECT_EQ(redirected.st_size, 0);
  std::fclose(redirect);
}

TEST_F(DebugLog, PrintfOffWritesNothing) {
  debug::Printf("ERROR %s", "anything");
  debug::Printf("no verbs at all");
  EXPECT_EQ(written(), "");
}

TEST_F(DebugLog, PrintfLines) {
  debug::Debug = true;
  // The position is taken where the Printf call stands, so this line and the call must stay
  // adjacent.
  const int first = __LINE__ + 1;
  debug::Printf("value=%d name=%q", 5, "t.sql");

  debug::filePrefix = "pkg/";
  const int second = __LINE__ + 1;
  debug::Printf("%s%%", "50");
  debug::filePrefix.clear();

  debug::reLine = std::regex("ERROR");
  const int third = __LINE__ + 1;
  debug::Printf("ERROR in %s", "t.sql");
  // Dropped: the pattern is searched in the position and "fine: %s", before the argument is filled
  // in.
  debug::Printf("fine: %s", "ERROR only in the argument");

  // The pattern sees the placeholders, not the values.
  debug::reLine = std::regex("=%d");
  const int fourth = __LINE__ + 1;
  debug::Printf("n=%d", 7);
  debug::reLine = std::regex("=7");
  debug::Printf("n=%d", 7);

  debug::reLine = std::regex("debug_test\\.cpp:");
  const int fifth = __LINE__ + 1;
  debug::Printf("position matched");
  debug::reLine = std::regex("^no line looks like this$");
  debug::Printf("position matched");

  // Eight calls give five entries; the other three were rejected by reLine.
  EXPECT_EQ(entries(), (std::vector<std::string>{
                           at(first) + ": value=5 name=\"t.sql\"",
                           ombrix::Sprintf("debug/debug_test.cpp:%d: 50%%", second),
                           at(third) + ": ERROR in t.sql",
                           at(fourth) + ": n=7",
                           at(fifth) + ": position matched",
                       }));
}

TEST_F(DebugLog, WarnIfSlowWithinThreshold) {
  bool ran = false;
  // The step ends long before its first warning is due and is then taken off the watch, so the log
  // stays empty.
  debug::WarnIfSlow([&] { ran = true; }, "read t.sql", 10s);
  EXPECT_TRUE(ran);
  EXPECT_EQ(written(), "");
}

// The step runs on the caller's own thread (and stack), with or without a threshold; only the
// watching is done elsewhere.
TEST_F(DebugLog, WarnIfSlowRunsTheStepOnTheCaller) {
  const std::thread::id caller = std::this_thread::get_id();
  // Ten seconds takes the path through the watcher, zero the early return that calls the step
  // directly.
  for (std::chrono::nanoseconds threshold : {std::chrono::nanoseconds(10s), 0ns}) {
    std::thread::id ranOn;
    debug::WarnIfSlow([&] { ranOn = std::this_thread::get_id(); }, "parse t.sql", threshold);
    EXPECT_EQ(ranOn, caller) << threshold.count();
  }
  EXPECT_EQ(written(), "");
}

TEST_F(DebugLog, WarnIfSlowWarnsEachPeriod) {
  // The step runs until its second warning is out, that is between two and three periods,
  // and then returns at once: exactly two warnings, written by the waiting caller.
  constexpr auto kPeriod = 50ms;
  const auto started = std::chrono::steady_clock::now();
  const int line = __LINE__ + 1;
  debug::WarnIfSlow(
      [&] {
        // Bounds the wait, so that missing warnings fail the test instead of hanging it.
        const auto giveUp = std::chrono::steady_clock::now() + 10s;
        auto warnings = [&] {
          const std::string all = written();
          return std::count(all.begin(), all.end(), '\n');
        };
        while (warnings() < 2 && std::chrono::steady_clock::now() < giveUp) {
          std::this_thread::sleep_for(1ms);
        }
      },
      "read %d t.sql", kPeriod);
  // The first warning is due 50 ms after the start and the next 50 ms after the first is written,
  // so the second cannot come before 100 ms.
  EXPECT_GE(std::chrono::steady_clock::now() - started, 2 * kPeriod);
  const std::string warning = at(line) + ": slow operation: read %d t.sql";
  EXPECT_EQ(entries(), (std::vector<std::string>{warning, warning}));
}

// A run's sink takes its entries whole, stamped as the logger writes them, and the logger
// writes none of them.
TEST_F(DebugLog, SinkTakesEntriesInsteadOfTheLogger) {
  // The sink is called on the watching thread while the step polls the vector on this one.
  std::mutex mu;
  std::vector<std::string> taken;
  const debug::Sink sink = [&](std::string_view entry) {
    std::lock_guard<std::mutex> lock(mu);
    taken.emplace_back(entry);
  };
  debug::LogTo(sink, "file=t.sql: skipped 2 DROP statements (first at line 1)");
  const int line = __LINE__ + 1;
  debug::WarnIfSlow(
      sink,
      [&] {
        const auto giveUp = std::chrono::steady_clock::now() + 10s;
        auto count = [&] {
          std::lock_guard<std::mutex> lock(mu);
          return taken.size();
        };
        // The direct LogTo entry is already the first of the two, so this waits for a single
        // warning.
        while (count() < 2 && std::chrono::steady_clock::now() < giveUp) {
          std::this_thread::sleep_for(1ms);
        }
      },
      "parse t.sql", 50ms);
  debug::LogTo(debug::Sink(), "to the logger");
  // Read without the lock: WarnIfSlow returns only once no warning of its step is being written,
  // so the sink has no other caller left.
  ASSERT_EQ(taken.size(), 2u);
  const std::string expected[] = {"file=t.sql: skipped 2 DROP statements (first at line 1)\n",
                                  at(line) + ": slow operation: parse t.sql\n"};
  for (size_t i = 0; i < taken.size(); ++i) {
    EXPECT_TRUE(std::regex_search(taken[i].substr(0, kStampLen), kStamp,
                                  std::regex_constants::match_continuous))
        << taken[i];
    EXPECT_EQ(taken[i].substr(kStampLen), expected[i]);
  }
  EXPECT_EQ(entries(), std::vector<std::string>{"to the logger"});
}

TEST_F(DebugLog, WarnIfSlowPassesFailureOn) {
  int after = 0;
  // The exception unwinds through WarnIfSlow, which takes the step off the watch on the way out,
  // before the step's data goes away.
  EXPECT_THROW(
      debug::WarnIfSlow([] { throw std::runtime_error("step failed"); }, "parse t.sql", 10s),
      std::runtime_error);
  debug::WarnIfSlow([&] { after = 1; }, "no threshold", 0ns);
  EXPECT_EQ(after, 1);
  EXPECT_EQ(written(), "");
}

}  // namespace
