// What the operating system brings into a run, through the real binary: file names with letters
// outside ASCII (on Windows: the command line in UTF-16 and the wide-character file calls), the
// output's line ends (on Windows: binary mode, never CR LF), the system's texts for failures,
// and Windows paths (backslashes, drive letters) for the script and its sibling ".ext" file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/inputs.h"
#include "tests/support/json_read.h"
#include "tests/support/run.h"

using testsupport::Failure;
using testsupport::MatchesSystemText;
using testsupport::RunResult;
using testsupport::RunVestrel;
using testsupport::TempDir;
using testsupport::WithoutPositions;

namespace {

const std::string kScript = "CREATE TABLE D.T (C INTEGER);\r\n";
// The sibling sets a member of the script's last table, so that the output shows it was read.
const std::string kSibling = "/*+ +Stereotype='Hub' */\r\n";

std::string stereotype(const RunResult& r) {
  return testsupport::JsonAt(r.out, "0/table_ext/stereotype");
}

// A script and its sibling under names outside ASCII (Czech, Greek, Chinese, a blank, a letter
// outside the Basic Multilingual Plane, which UTF-16 writes as two units), named on the command
// line relative to the working directory and by their full path.
TEST(Platform, NamesOutsideAscii) {
  const std::vector<std::string> stems = {"tabulka_\xc4\x8d\xc5\x99\xc5\xbe",  // tabulka_čřž
                                          "\xce\xa9mega \xc3\xbc",             // Ωmega ü
                                          "\xe8\xa1\xa8",                      // 表
                                          "\xf0\x9f\x98\x80"};                 // 😀
  for (const std::string& stem : stems) {
    SCOPED_TRACE(stem);
    TempDir dir;
    const std::string path = dir.Write(stem + ".sql", kScript);
    dir.Write(stem + ".ext", kSibling);
    for (const RunResult& r :
         {RunVestrel({"-file", stem + ".sql"}, dir.path()), RunVestrel({"-file", path})}) {
      EXPECT_EQ(r.status, 0) << r.out;
      EXPECT_EQ(r.err, "");
      EXPECT_EQ(stereotype(r), "\"Hub\"") << r.out;
    }
    // The name travels as it was written, in UTF-8.
    const RunResult missing = RunVestrel({"-file", stem + "_chyb\xc3\xad.sql"}, dir.path());
    EXPECT_EQ(missing.status, 1);
    EXPECT_TRUE(MatchesSystemText(
        WithoutPositions(missing.out),
        "open " + stem + "_chyb\xc3\xad.sql: %s\n +--> file=" + stem + "_chyb\xc3\xad.sql\n\n",
        Failure::kFileNotFound))
        << missing.out;
  }
}

// Every line the tool writes ends with LF alone, on either stream: JSON, an error text, the
// usage, the hints and the lenient summary.
TEST(Platform, LinesEndWithLineFeedAlone) {
  TempDir dir;
  dir.Write("good.sql", kScript + "COMMENT ON TABLE D.T IS 'x';\r\n");
  dir.Write("bad.sql", kScript + "CREATE TABLE D.U (C INTEGER,);\r\n");
  dir.Write("misspelt.sql", kScript + "--+ +Stereotipe='Hub'\r\n");
  dir.Write("lenient.sql", kScript + "DROP TABLE D.T;\r\nREPLACE VIEW D.V AS SELECT 1;\r\n");
  const std::vector<std::vector<std::string>> runs = {{"-file", "good.sql"},
                                                      {"-file", "bad.sql"},
                                                      {"-file", "misspelt.sql"},
                                                      {"-nosuch"},
                                                      {"-h"},
                                                      {"-version"},
                                                      {"-file", "missing.sql"},
                                                      {"-lenient", "-file", "lenient.sql"}};
  size_t lines = 0;
  for (const auto& args : runs) {
    SCOPED_TRACE(args.back());
    const RunResult r = RunVestrel(args, dir.path());
    EXPECT_EQ(r.out.find('\r'), std::string::npos) << r.out;
    EXPECT_EQ(r.err.find('\r'), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty() || r.out.back() == '\n') << r.out;
    EXPECT_TRUE(r.err.empty() || r.err.back() == '\n') << r.err;
    for (const std::string* text : {&r.out, &r.err}) {
      lines += static_cast<size_t>(std::count(text->begin(), text->end(), '\n'));
    }
  }
  EXPECT_GT(lines, runs.size());  // the runs did write
}

// The system's texts for failures to open and read the script and its sibling, with the same
// annotations on every system.
TEST(Platform, SystemTextsOfFailures) {
  TempDir dir;
  dir.Write("t.sql", kScript);
  std::filesystem::create_directory(dir.path() + "/t.ext");
  std::filesystem::create_directory(dir.path() + "/d.sql");
  struct Case {
    std::string file;
    std::string text;  // without position lines; %s: the system's text
    Failure failure;
  };
  const Case cases[] = {
      {"nosuch.sql", "open nosuch.sql: %s\n +--> file=nosuch.sql\n\n", Failure::kFileNotFound},
      {"nosuch/t.sql", "open nosuch/t.sql: %s\n +--> file=nosuch/t.sql\n\n",
       Failure::kPathNotFound},
      {"d.sql", "read d.sql: %s\n +--> file=d.sql\n\n", Failure::kIsDirectory},
      // The sibling is a directory: its failure, annotated with the script's name.
      {"t.sql", "read t.ext: %s\n +--> file=t.sql\n\n", Failure::kIsDirectory},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const RunResult r = RunVestrel({"-file", c.file}, dir.path());
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(MatchesSystemText(WithoutPositions(r.out), c.text, c.failure)) << r.out;
  }
}

// Windows paths: backslashes, drive letters (Wine's drive Z: is the root of the file system),
// a drive-relative path, "." and ".." elements (".." at a drive's root stays there), device
// paths. The sibling is found by the path with forward slashes, and every message names the
// script as it was written.
TEST(Platform, WindowsPaths) {
  if (!testsupport::TestingWindows()) {
    GTEST_SKIP() << "backslashes and drive letters are Windows's paths";
  }
  TempDir dir;
  std::filesystem::create_directory(dir.path() + "/sub");
  dir.Write("sub/t1.sql", kScript);
  dir.Write("sub/t1.ext", kSibling);
  const std::string full = testsupport::WindowsPath(dir.path());  // Z:\tmp\vestrel-test-...
  const std::vector<std::string> files = {
      "sub\\t1.sql",
      ".\\sub\\..\\sub\\t1.sql",
      full + "\\sub\\t1.sql",
      "Z:" + dir.path() + "/sub/t1.sql",
      full + "\\sub\\.\\t1.sql",
      "Z:sub\\t1.sql",
      "Z:\\..\\" + full.substr(3) + "\\sub\\t1.sql",
      "\\\\?\\" + full + "\\sub\\t1.sql",
      "\\\\.\\" + full + "\\sub\\t1.sql",
  };
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    const RunResult r = RunVestrel({"-file", file}, dir.path());
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(stereotype(r), "\"Hub\"") << r.out;
  }
  const RunResult missing = RunVestrel({"-file", "nosub\\t1.sql"}, dir.path());
  EXPECT_EQ(missing.status, 1);
  EXPECT_TRUE(MatchesSystemText(WithoutPositions(missing.out),
                                "open nosub\\t1.sql: %s\n +--> file=nosub\\t1.sql\n\n",
                                Failure::kPathNotFound))
      << missing.out;
}

// Standard error without the slow-step warnings, and its log lines without their time stamps
// ("2026/01/02 15:04:05 "), which two runs of one script may not share.
std::string withoutStamps(const std::string& err) {
  const std::string kept = testsupport::WithoutSlowWarnings(err);
  std::string out;
  size_t from = 0;
  while (from < kept.size()) {
    size_t end = kept.find('\n', from);
    end = end == std::string::npos ? kept.size() : end + 1;
    std::string line = kept.substr(from, end - from);
    const bool stamped = line.size() > 20 && line[4] == '/' && line[7] == '/' && line[10] == ' ' &&
                         line[13] == ':' && line[16] == ':' && line[19] == ' ';
    out += stamped ? line.substr(20) : line;
    from = end;
  }
  return out;
}

// Another build under test (the Windows one) gives this build's bytes and statuses on every
// script: the repository's own, the encodings, the real ones beside it, and generated workloads
// with and without syntax errors (the handover, helper threads, the diagnostic parse on its
// large stack), in the default and the lenient mode.
TEST(Platform, SameOutputAsThisBuild) {
  if (testsupport::VestrelPath() == testsupport::ThisBuildsVestrel()) {
    GTEST_SKIP() << "the binary under test is this build's own";
  }
  TempDir dir;
  std::vector<std::string> paths;
  for (const testsupport::Script& script : testsupport::AllScripts()) paths.push_back(script.path);
  for (const auto& entry : std::filesystem::directory_iterator(std::string(VESTREL_SOURCE_DIR) +
                                                               "/tests/fixtures/encodings")) {
    if (entry.path().extension() == ".sql") paths.push_back(entry.path().string());
  }
  const std::pair<const char*, const char*> workloads[] = {
      {"gen_ddl", "--size-mb 5 --seed 1"},
      {"gen_ddl", "--size-mb 5 --seed 2 --errors 10"},
      {"gen_mixed_ddl", "--size-mb 2 --seed 1"},
  };
  for (const auto& [generator, arguments] : workloads) {
    paths.push_back(dir.Write(std::string(generator) + std::to_string(paths.size()) + ".sql",
                              testsupport::Generate(generator, arguments)));
  }
  size_t runs = 0;
  for (const std::string& path : paths) {
    for (const bool lenient : {false, true}) {
      SCOPED_TRACE(path + (lenient ? " -lenient" : ""));
      std::vector<std::string> args{"-file", path};
      if (lenient) args.insert(args.begin(), "-lenient");
      std::vector<std::string> native{testsupport::ThisBuildsVestrel()};
      native.insert(native.end(), args.begin(), args.end());
      const RunResult want = testsupport::Run(native);
      const RunResult got = RunVestrel(args);
      EXPECT_EQ(got.status, want.status);
      EXPECT_TRUE(got.out == want.out) << "standard output differs:\n" << got.out.substr(0, 2000);
      EXPECT_EQ(withoutStamps(got.err), withoutStamps(want.err));
      ++runs;
    }
  }
  EXPECT_GT(runs, 20u);
}

}  // namespace
