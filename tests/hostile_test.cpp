// Hostile and huge input through the real binary: deep nesting, huge literals and lines, bytes
// that are not text, broken encodings, a million tables, unfinished tokens at the end of a big
// file, scripts that are not regular files, and outputs that cannot be written. Each run must end
// with status 0 and one JSON array, or status 1 and a clear error text: never a crash, never a
// hang (a watchdog stops a run after two minutes and the case fails).
//
// Big inputs are generated in a temporary directory. Under sanitizers (VESTREL_SANITIZED set in
// the environment) the sizes are divided by ten: the code paths are the same, the time is not.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/run.h"

namespace {

using testsupport::RunResult;
using testsupport::TempDir;

constexpr int kWatchdogSeconds = 120;
constexpr int kTimedOut = 124;  // timeout(1)'s status for a command it had to stop

bool sanitized() { return std::getenv("VESTREL_SANITIZED") != nullptr; }

// `full` in a Release build, a tenth of it under sanitizers.
size_t scaled(size_t full) { return sanitized() ? full / 10 : full; }

using testsupport::ShellQuote;

// Runs `vestrel -file <script>` under the watchdog, its standard output going where `redirect`
// (a shell redirection or pipe, e.g. "> /dev/full") says. The status is vestrel's own, also
// behind a pipe.
RunResult runGuarded(const std::string& script, const std::string& redirect) {
  std::string command = "timeout -k 10 " + std::to_string(kWatchdogSeconds) + " " +
                        testsupport::VestrelShellCommand() + " -file " + ShellQuote(script) + " " +
                        redirect + "; exit ${PIPESTATUS[0]}";
  return testsupport::Run({"/bin/bash", "-c", command});
}

// The same with standard output in the file `outPath`, of which the result holds the start and
// the end (outputs of a million tables run to gigabytes).
RunResult runGuardedToFile(const std::string& script, const std::string& outPath) {
  RunResult r = runGuarded(script, "> " + ShellQuote(outPath));
  std::ifstream in(outPath, std::ios::binary);
  in.seekg(0, std::ios::end);
  const auto size = static_cast<size_t>(in.tellg());
  constexpr size_t kKept = 64u << 20;
  std::string head(std::min(size, kKept), '\0');
  in.seekg(0);
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  r.out = head;
  if (size > kKept) {
    std::string tail(std::min(size - kKept, kKept), '\0');
    in.seekg(static_cast<std::streamoff>(size - tail.size()));
    in.read(tail.data(), static_cast<std::streamsize>(tail.size()));
    r.out += tail;
  }
  return r;
}

// Occurrences of `what` in the file, read piece by piece.
size_t countInFile(const std::string& path, const std::string& what) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> buf(1u << 20);
  std::string window;
  size_t n = 0;
  while (in.read(buf.data(), static_cast<std::streamsize>(buf.size())) || in.gcount() > 0) {
    window.append(buf.data(), static_cast<size_t>(in.gcount()));
    for (size_t at = window.find(what); at != std::string::npos; at = window.find(what, at + 1))
      ++n;
    // Keep what could be the start of a match that the next piece completes.
    window.erase(0, window.size() - std::min(window.size(), what.size() - 1));
  }
  return n;
}

std::string head(const std::string& text, size_t limit = 600) {
  return text.size() <= limit ? text : text.substr(0, limit) + "...";
}

// The ways a run may end: status 0 with one JSON array, or status 1 with an error text.
void expectCleanEnd(const RunResult& r, const std::string& what) {
  ASSERT_NE(r.status, kTimedOut) << what << ": no end within " << kWatchdogSeconds << " s";
  ASSERT_LT(r.status, 128) << what << ": ended by signal " << r.status - 128 << "; stderr:\n"
                           << head(r.err, 4000);
  ASSERT_TRUE(r.status == 0 || r.status == 1) << what << ": status " << r.status;
  if (r.status == 0) {
    EXPECT_TRUE(r.out.starts_with('[') && r.out.ends_with("]\n")) << what << ": " << head(r.out);
  } else {
    EXPECT_GT(r.out.size(), 1u) << what << ": no error text";
    EXPECT_TRUE(r.out.ends_with('\n')) << what;
  }
}

size_t count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

std::string repeat(const std::string& piece, size_t times) {
  std::string out;
  out.reserve(piece.size() * times);
  for (size_t i = 0; i < times; ++i) out += piece;
  return out;
}

// `n` small tables d.t0, d.t1, ... one per line.
std::string tinyTables(size_t n) {
  std::string out;
  out.reserve(n * 32);
  for (size_t i = 0; i < n; ++i) out += "CREATE TABLE d.t" + std::to_string(i) + " (c INT);\r\n";
  return out;
}

// A script of about `bytes` bytes of ordinary tables with comments and annotations.
std::string bigScript(size_t bytes) {
  std::string out;
  out.reserve(bytes + 256);
  for (size_t i = 0; out.size() < bytes; ++i) {
    const std::string name = "d.tab" + std::to_string(i);
    out += "-- table " + std::to_string(i) + "\r\nCREATE MULTISET TABLE " + name +
           " (\r\n  id INTEGER NOT NULL,\r\n  name VARCHAR(100) CHARACTER SET UNICODE,\r\n"
           "  amount DECIMAL(18,2) DEFAULT 0\r\n) UNIQUE PRIMARY INDEX (id);\r\n"
           "/*+ +srcsourcesystem = 'SYS' */\r\nCOMMENT ON TABLE " +
           name + " IS 'a comment';\r\n";
  }
  return out;
}

size_t lineCount(const std::string& text) { return count(text, "\n"); }

// UTF-16 of an ASCII text, little or big endian, with its byte-order mark.
std::string utf16(const std::string& ascii, bool bigEndian) {
  std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (char c : ascii) {
    out += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
  }
  return out;
}

// One unit of UTF-16 in the given byte order.
std::string unit16(unsigned u, bool bigEndian) {
  char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
  return bigEndian ? std::string{hi, lo} : std::string{lo, hi};
}

std::string surrogateScript(bool bigEndian) {
  return utf16("CREATE TABLE d.t (c INT);\r\nCOMMENT ON TABLE d.t IS 'a", bigEndian) +
         unit16(0xD800, bigEndian) + utf16("b';\r\n/* x ", bigEndian).substr(2) +
         unit16(0xDC00, bigEndian) + utf16(" */\r\n", bigEndian).substr(2);
}

struct Case {
  const char* name;
  std::function<std::string()> script;
  int status;                    // the exit status it must end with
  std::string expected;          // a text the output must hold
  size_t tables = 0;             // when not 0: the number of tables the JSON must hold
  std::string expectedErr = "";  // a text standard error must hold
};

// How each table's record begins in the output.
const std::string kTableStart = "{\"database\":";

TEST(Hostile, ScriptsEndCleanly) {
  const size_t longLineColumns = scaled(1'000'000);
  std::string longLine = "CREATE TABLE d.t (c0 INT";
  for (size_t i = 1; i < longLineColumns; ++i) longLine += ", c" + std::to_string(i) + " INT";
  longLine += ")";
  const std::string big = bigScript(scaled(5'000'000));

  const std::vector<Case> cases = {
      {"a million nested brackets",
       [] {
         return "CREATE TABLE d.t (c INT COMPRESS " + repeat("(", 1'000'000) + "1" +
                repeat(")", 1'000'000) + ");\r\n";
       },
       0, "\"compress\":\"" + repeat("(", 1000)},
      // Where the brackets do not fit, the parse that reports syntax errors refuses the depth.
      {"a million nested brackets where they do not fit",
       [] {
         return "CREATE TABLE d.t (c DECIMAL" + repeat("(", 1'000'000) + repeat(")", 1'000'000) +
                ");\r\n";
       },
       1, "brackets nested deeper than 1000 levels at line 1:"},
      {"a million brackets never closed",
       [] { return "CREATE TABLE d.t (c INT DEFAULT " + repeat("(", 1'000'000); }, 1,
       "brackets nested deeper than 1000 levels at line 1:"},
      {"a 100 MB string literal",
       [] {
         return "CREATE TABLE d.t (c INT);\r\nCOMMENT ON TABLE d.t IS '" +
                std::string(scaled(100'000'000), 'x') + "';\r\n";
       },
       0, "xxxxxxxxxx"},
      {"a file of NUL bytes", [] { return std::string(scaled(1'000'000), '\0'); }, 1, "file="},
      {"invalid UTF-8 inside strings and comments",
       [] {
         return "CREATE TABLE d.t (c INT);\r\nCOMMENT ON TABLE d.t IS 'a\xFF\xFE b\xC3(c "
                "\xED\xA0\x80';\r\n/* \xC0\xAF \xF5\x80\x80\x80 */\r\n-- \xE2\x82\r\n";
       },
       0, ""},
      // Each unpaired surrogate becomes U+FFFD.
      {"unpaired surrogates in UTF-16LE", [] { return surrogateScript(false); }, 0,
       "\"comment\":\"a\xEF\xBF\xBD"
       "b\""},
      {"unpaired surrogates in UTF-16BE", [] { return surrogateScript(true); }, 0,
       "\"comment\":\"a\xEF\xBF\xBD"
       "b\""},
      {"UTF-16LE cut in the middle of a unit",
       [] { return utf16("CREATE TABLE d.t (c INT);\r\n", false) + "C"; }, 1,
       "line 2:0 token recognition error at: '\xEF\xBF\xBD'"},
      {"a million tiny tables", [] { return tinyTables(scaled(1'000'000)); }, 0,
       "\"name\":\"t" + std::to_string(scaled(1'000'000) - 1) + "\"", scaled(1'000'000)},
      {"a very long line", [&] { return longLine + ";\r\n"; }, 0,
       "c" + std::to_string(longLineColumns - 1)},
      {"a very long line with a stray character at its end", [&] { return longLine + " #;"; }, 1,
       "line 1:" + std::to_string(longLine.size() + 1) + " token recognition error at: '#'"},
      {"a line of ten million blanks", [] { return std::string(scaled(10'000'000), ' '); }, 1,
       "mismatched input '<EOF>'"},
      {"an unclosed string at the end of a large file",
       [&] { return big + "COMMENT ON TABLE d.tab0 IS 'never closed\r\nstill open"; }, 1,
       "line " + std::to_string(lineCount(big) + 1) +
           ":27 token recognition error at: ''never closed"},
      // A statement cannot begin with '/': the script ends before it, with a warning.
      {"an unclosed comment at the end of a large file",
       [&] { return big + "/* never closed\r\nstill open"; }, 0, "", 0,
       "parsing stopped at line " + std::to_string(lineCount(big) + 1) + ":0 before '/'"},
  };

  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.Write("script.sql", c.script());
    const std::string outPath = dir.path() + "/out.json";
    const RunResult r = runGuardedToFile(path, outPath);
    expectCleanEnd(r, c.name);
    EXPECT_EQ(r.status, c.status) << c.name << ": " << head(r.out);
    if (!c.expected.empty()) {
      EXPECT_NE(r.out.find(c.expected), std::string::npos)
          << c.name << ": output lacks " << c.expected << "\n"
          << head(r.out, 2000);
    }
    if (!c.expectedErr.empty()) {
      EXPECT_NE(r.err.find(c.expectedErr), std::string::npos)
          << c.name << ": standard error lacks " << c.expectedErr << "\n"
          << head(r.err, 2000);
    }
    if (c.tables > 0 && r.status == 0) {
      EXPECT_EQ(countInFile(outPath, kTableStart), c.tables) << c.name;
    }
  }
}

// Every committed fuzz seed, the inputs of the failures fuzzing found among them, through the
// binary: each a row.
TEST(Hostile, FuzzSeedsEndCleanly) {
  const std::string seeds = std::string(VESTREL_SOURCE_DIR) + "/tests/fuzz/seeds/pipeline_fuzz";
  size_t rows = 0;
  for (const auto& entry : std::filesystem::directory_iterator(seeds)) {
    SCOPED_TRACE(entry.path().string());
    expectCleanEnd(runGuarded(entry.path().string(), ""), entry.path().filename().string());
    ++rows;
  }
  EXPECT_GT(rows, 0u) << "no seeds in " << seeds;
}

TEST(Hostile, ScriptThatIsADirectory) {
  TempDir dir;
  const RunResult r = runGuarded(dir.path(), "");
  expectCleanEnd(r, "a directory");
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(testsupport::MatchesSystemText(
      testsupport::WithoutPositions(r.out),
      "read " + dir.path() + ": %s\n +--> file=" + dir.path() + "\n\n",
      testsupport::Failure::kIsDirectory))
      << r.out;
}

// A FIFO: the script is whatever a writer puts in it.
TEST(Hostile, ScriptThatIsAFifo) {
  if (testsupport::TestingWindows()) {
    GTEST_SKIP() << "a FIFO in the file system is POSIX's: Windows has named pipes instead, "
                    "which are no files of a folder";
  }
  TempDir dir;
  const std::string fifo = dir.path() + "/fifo.sql";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string script = tinyTables(3);
  std::thread writer([&] {
    // Opened without blocking, so that the thread ends even when no reader ever comes.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kWatchdogSeconds);
    int fd = -1;
    while (fd < 0 && std::chrono::steady_clock::now() < deadline) {
      fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
      if (fd < 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (fd < 0) return;
    fcntl(fd, F_SETFL, 0);
    [[maybe_unused]] ssize_t n = write(fd, script.data(), script.size());
    close(fd);
  });
  const RunResult r = runGuarded(fifo, "");
  writer.join();
  expectCleanEnd(r, "a FIFO");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(count(r.out, kTableStart), 3u) << r.out;
}

TEST(Hostile, UnreadableScript) {
  if (geteuid() == 0) GTEST_SKIP() << "running as root: permissions do not stop root's reads";
  TempDir dir;
  const std::string path = dir.Write("secret.sql", tinyTables(1));
  ASSERT_EQ(chmod(path.c_str(), 0), 0);
  const RunResult r = runGuarded(path, "");
  expectCleanEnd(r, "an unreadable script");
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(testsupport::MatchesSystemText(testsupport::WithoutPositions(r.out),
                                             "open " + path + ": %s\n +--> file=" + path + "\n\n",
                                             testsupport::Failure::kAccessDenied))
      << r.out;
}

TEST(Hostile, OutputThatCannotBeWritten) {
  TempDir dir;
  const std::string good = dir.Write("good.sql", tinyTables(2));
  const std::string bad = dir.Write("bad.sql", "CREATE TABLE d.t (c INT #);\r\n");
  for (const std::string& script : {good, bad}) {
    SCOPED_TRACE(script);
    const RunResult r = runGuarded(script, "> /dev/full");
    ASSERT_NE(r.status, kTimedOut);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("cannot write"), std::string::npos) << r.err;
  }

  // A reader that goes away after one byte: the run ends promptly, by its own status.
  const std::string many = dir.Write("many.sql", tinyTables(scaled(20'000)));
  const RunResult r = runGuarded(many, "| head -c 1 > /dev/null");
  ASSERT_NE(r.status, kTimedOut) << "no end after the reader went away";
  ASSERT_TRUE(r.status == 0 || r.status == 1) << r.status << "\n" << head(r.err);
  if (r.status == 1) {
    EXPECT_NE(r.err.find("cannot write"), std::string::npos) << r.err;
  }
}

}  // namespace
