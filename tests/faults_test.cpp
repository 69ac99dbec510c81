// Faults through the real binary: helper threads switched off or refused, memory that runs out
// at each stage of a run (made on purpose with VESTREL_TEST_FAULT, and for real under an
// address-space limit). A run never aborts: it gives the same bytes without its helpers, or
// ends with status 1 and a clear text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/run.h"

namespace {

using testsupport::RunResult;
using testsupport::TempDir;
using testsupport::WithoutSlowWarnings;

constexpr const char* kOutOfMemory = "vestrel: out of memory\n";

bool sanitized() { return std::getenv("VESTREL_SANITIZED") != nullptr; }

// A clean script of `tables` tables, each behind a comment of `padding` bytes: big enough (from
// about 8 MiB) for every helper, the walk ahead, the second JSON thread and the heap preparation,
// while its output stays a few MB.
std::string bigScript(int tables, size_t padding) {
  std::string script;
  const std::string comment = "/* " + std::string(padding, 'x') + " */\n";
  for (int i = 0; i < tables; ++i) {
    script += comment;
    script += "CREATE MULTISET TABLE SALES.T" + std::to_string(i) +
              " (ID INTEGER NOT NULL, NAME VARCHAR(40) CHARACTER SET LATIN, AMOUNT DECIMAL(18,2))"
              " PRIMARY INDEX (ID);\n";
  }
  return script;
}

// Runs vestrel on `file` with the environment variables `env` ("NAME=value") added.
RunResult runWith(const std::vector<std::string>& env, const std::string& file) {
  std::vector<std::string> argv{"/usr/bin/env"};
  argv.insert(argv.end(), env.begin(), env.end());
  for (const std::string& word : testsupport::VestrelCommand()) argv.push_back(word);
  argv.insert(argv.end(), {"-file", file});
  return testsupport::Run(argv);
}

class Faults : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new TempDir;
    big_ = dir_->Write("big.sql", bigScript(1100, 8000));
    // A script the fast parser gives up on: the diagnostic parse reads it.
    broken_ = dir_->Write("broken.sql",
                          "CREATE TABLE A.B (X INTEGER);\nCREATE TABLE C.D (Y INTEGER,);\n");
    const RunResult plain = runWith({}, big_);
    ASSERT_EQ(plain.status, 0) << plain.err;
    ASSERT_EQ(WithoutSlowWarnings(plain.err), "");
    bigOut_ = new std::string(plain.out);
    const RunResult brokenPlain = runWith({}, broken_);
    ASSERT_EQ(brokenPlain.status, 1);
    brokenOut_ = new std::string(brokenPlain.out);
  }
  static void TearDownTestSuite() {
    delete bigOut_;
    delete brokenOut_;
    delete dir_;
  }

  static TempDir* dir_;
  static std::string big_;
  static std::string broken_;
  static std::string* bigOut_;
  static std::string* brokenOut_;
};
TempDir* Faults::dir_ = nullptr;
std::string Faults::big_;
std::string Faults::broken_;
std::string* Faults::bigOut_ = nullptr;
std::string* Faults::brokenOut_ = nullptr;

// Without helpers (switched off, or no thread to be had) a run gives the same bytes. A walk that
// runs out of memory on its helper is never reached with helpers off: proof that the switch
// keeps the walk on the calling thread.
TEST_F(Faults, SameOutputWithoutHelpers) {
  const std::vector<std::vector<std::string>> envs = {
      {"VESTREL_THREADS=1"},
      {"VESTREL_HEAP_WARMER=0"},
      {"VESTREL_THREADS=1", "VESTREL_HEAP_WARMER=0"},
      {"VESTREL_TEST_FAULT=threads"},
      {"VESTREL_THREADS=1", "VESTREL_TEST_FAULT=oom:walk"},
  };
  ASSERT_GT(bigOut_->size(), size_t{1} << 20);  // several JSON batches
  for (const auto& env : envs) {
    const std::string name = env.front() + (env.size() > 1 ? " " + env.back() : "");
    const RunResult big = runWith(env, big_);
    EXPECT_EQ(big.status, 0) << name << ": " << big.err;
    EXPECT_EQ(WithoutSlowWarnings(big.err), "") << name;
    EXPECT_TRUE(big.out == *bigOut_) << name << ": the output differs";
  }
  // The diagnostic parse is no helper: with helpers off it still reports.
  for (const char* env : {"VESTREL_THREADS=1", "VESTREL_HEAP_WARMER=0"}) {
    const RunResult broken = runWith({env}, broken_);
    EXPECT_EQ(broken.status, 1) << env;
    EXPECT_EQ(broken.out, *brokenOut_) << env;
  }
}

// No thread with a large stack: the script that needs the diagnostic parse fails as a value.
TEST_F(Faults, NoThreadForTheDiagnosticParse) {
  const RunResult r = runWith({"VESTREL_TEST_FAULT=threads"}, broken_);
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_TRUE(testsupport::MatchesSystemText(
      testsupport::WithoutPositions(r.out),
      "can not start the parse worker: %s\n +--> file=" + broken_ + "\n\n",
      testsupport::Failure::kNoThread))
      << r.out;
  EXPECT_EQ(WithoutSlowWarnings(r.err), "");
}

// Memory that runs out at any stage ends the run with status 1 and the one line on standard
// error, on the helper's thread or the caller's; nothing but a prefix of the output was written.
TEST_F(Faults, OutOfMemoryAtEachStage) {
  struct Case {
    std::vector<std::string> env;
    bool broken;  // the script with a syntax error, else the big clean one
  };
  const Case cases[] = {
      {{"VESTREL_TEST_FAULT=oom:read"}, false},
      {{"VESTREL_TEST_FAULT=oom:walk"}, false},
      {{"VESTREL_TEST_FAULT=oom:json"}, false},
      {{"VESTREL_THREADS=1", "VESTREL_TEST_FAULT=oom:json"}, false},
      {{"VESTREL_TEST_FAULT=oom:diagnostic"}, true},
      {{"VESTREL_THREADS=1", "VESTREL_TEST_FAULT=oom:read"}, true},
  };
  for (const Case& c : cases) {
    const std::string name = c.env.back() + (c.broken ? " (broken)" : "");
    const RunResult r = runWith(c.env, c.broken ? broken_ : big_);
    EXPECT_EQ(r.status, 1) << name;
    EXPECT_EQ(WithoutSlowWarnings(r.err), kOutOfMemory) << name;
    const std::string& full = c.broken ? *brokenOut_ : *bigOut_;
    EXPECT_LT(r.out.size(), full.size()) << name;
    EXPECT_TRUE(full.compare(0, r.out.size(), r.out) == 0) << name << ": not a prefix";
  }
}

// A real shortage: the address space limited to about twice what the process needs to start,
// far less than the records of a script of 20000 tables of 21 columns need (some 200 MB). The
// run ends with status 1 and the text, not with a signal.
// Sanitizers reserve address space of their own.
TEST_F(Faults, AddressSpaceLimit) {
  if (sanitized()) GTEST_SKIP() << "sanitizer runtimes need more address space than the limit";
  if (testsupport::TestingWindows()) {
    GTEST_SKIP() << "Windows has no ulimit: the limit would bind Wine, which reserves more "
                    "address space than that at its start";
  }
  std::string columns;
  for (int c = 0; c < 20; ++c) columns += ", C" + std::to_string(c) + " VARCHAR(20)";
  std::string script;
  for (int t = 0; t < 20000; ++t) {
    script += "CREATE MULTISET TABLE SALES.T" + std::to_string(t) + " (ID INTEGER NOT NULL" +
              columns + ") PRIMARY INDEX (ID);\n";
  }
  const std::string heavy = dir_->Write("heavy.sql", script);
  for (const char* limitKiB : {"100000", "140000"}) {
    const std::string command = std::string("ulimit -v ") + limitKiB + "; exec \"$0\" -file \"$1\"";
    const RunResult r =
        testsupport::Run({"/bin/sh", "-c", command, testsupport::VestrelPath(), heavy});
    EXPECT_EQ(r.status, 1) << limitKiB << ": " << r.err;
    EXPECT_EQ(WithoutSlowWarnings(r.err), kOutOfMemory) << limitKiB;
    EXPECT_EQ(r.out, "") << limitKiB;
  }
}

}  // namespace
