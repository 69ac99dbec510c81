// The command line of the real binary: options, their complaints, exit statuses, and where each
// text goes.
#include <gtest/gtest.h>

#include "tests/support/run.h"

using testsupport::RunVestrel;
using testsupport::TempDir;

namespace {

// The program's name as it sees it: the path it was started by (under Wine, the path on drive Z:).
std::string programName() {
  // The usage text begins with this name, so it has to be spelled as the program was started.
  const std::string path = testsupport::VestrelPath();
  return testsupport::TestingWindows() ? testsupport::WindowsPath(path) : path;
}

// The complete help text, compared byte for byte: an option that is added or reworded must be
// changed here too. The options stand in alphabetical order, and continuation lines are indented
// by four spaces and a tab.
std::string usage() {
  return "Usage of " + programName() +
         ":\n  -encoding string\n    \tdecode the script and its .ext file from this code page, "
         "any label ICU converts\n    \t(windows-1251, windows-1252, iso-8859-5, koi8-r, "
         "utf-16le, ...), instead of detecting it\n"
         "  -file string\n    \tthe name of the file to read\n"
         "  -jobs int\n    \twith -out: how many scripts are read at a time (default: one for "
         "each core)\n"
         "  -lenient\n    \tread real-world DDL: widened CREATE TABLE forms, other statements "
         "skipped with a summary\n    \ton standard error. Exit status: 0 every table read, 3 "
         "JSON written but a CREATE TABLE\n    \twith a column list was left out, 1 the script "
         "or the run failed, 2 a bad option\n"
         "  -out string\n    \twrite the output of each script into a file of its own in this "
         "folder, and\n    \tDIR/summary.json: vestrel -out DIR [options] PATH..., each PATH a "
         "script or a folder\n    \tsearched for .sql, .ddl, .btq, .bteq and .tpt scripts\n"
         "  -version\n    \tprint the version and exit\n";
}

// One command line and what it must lead to; standard output has to stay empty in all of them.
struct OptionCase {
  std::vector<std::string> args;
  std::string err;  // expected standard error, before the usage text (when usage is shown)
  bool usage;
  int status;
};

// The complaints name an option with one dash however it was typed: --nosuch=1 is reported as
// -nosuch. Help that is asked for goes to standard error like a complaint, but ends with 0 instead
// of 2. The scripts named here are not opened, since all options are parsed first.
TEST(Cli, OptionErrorsAndHelp) {
  const OptionCase cases[] = {
      {{"-nosuch"}, "flag provided but not defined: -nosuch\n", true, 2},
      {{"--nosuch=1"}, "flag provided but not defined: -nosuch\n", true, 2},
      {{"-file"}, "flag needs an argument: -file\n", true, 2},
      {{"--file"}, "flag needs an argument: -file\n", true, 2},
      {{"---file", "x"}, "bad flag syntax: ---file\n", true, 2},
      {{"-=x"}, "bad flag syntax: -=x\n", true, 2},
      {{"-h"}, "", true, 0},
      {{"-help"}, "", true, 0},
      {{"--help"}, "", true, 0},
      {{"-file", "x.sql", "-h"}, "", true, 0},
      {{"-version=maybe"}, "invalid boolean value \"maybe\" for -version: parse error\n", true, 2},
      {{"--version="}, "invalid boolean value \"\" for -version: parse error\n", true, 2},
      {{"-file", "x.sql", "-encoding"}, "flag needs an argument: -encoding\n", true, 2},
      {{"-jobs", "x", "-out", "o", "t.sql"},
       "invalid value \"x\" for flag -jobs: parse error\n",
       true,
       2},
      {{"-jobs=", "-file", "x.sql"}, "invalid value \"\" for flag -jobs: parse error\n", true, 2},
      {{"-jobs", "4x"}, "invalid value \"4x\" for flag -jobs: parse error\n", true, 2},
      {{"-jobs", "99999999999"},
       "invalid value \"99999999999\" for flag -jobs: parse error\n",
       true,
       2},
      {{"-jobs", "0", "-out", "o", "t.sql"},
       "invalid value \"0\" for flag -jobs: not a positive number\n",
       true,
       2},
      {{"--jobs=-3"}, "invalid value \"-3\" for flag -jobs: not a positive number\n", true, 2},
      {{"-out", "o"},
       "flag -out needs the scripts or folders to read after the options\n",
       true,
       2},
      {{"-out", "o", "--"},
       "flag -out needs the scripts or folders to read after the options\n",
       true,
       2},
      {{"-out"}, "flag needs an argument: -out\n", true, 2},
      {{"-out", "o", "-file", "x.sql", "t.sql"},
       "flags -file and -out do not go together: name the script after the options\n",
       true,
       2},
      {{"--encoding=cp-nosuch", "-file", "x.sql"},
       "invalid value \"cp-nosuch\" for flag -encoding: unknown code page: ICU has no converter "
       "of that name (labels such as windows-1251, windows-1252, iso-8859-5, koi8-r, utf-8, "
       "utf-16le)\n",
       true,
       2},
  };
  for (const OptionCase& c : cases) {
    auto r = RunVestrel(c.args);
    // The whole command line as one string, so that a failure shows which case it was.
    std::string joined;
    for (const auto& a : c.args) joined += a + " ";
    SCOPED_TRACE(joined);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, c.err + (c.usage ? usage() : ""));
    EXPECT_EQ(r.status, c.status);
  }
}

// A word that is no option, a single "-" and "--" each end the options, so a -file behind them
// does not count; an empty value counts as none. The message goes to standard output without the
// usage text, and the status is 1, not the 2 of a bad option.
TEST(Cli, MissingOrEmptyFileOption) {
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"script.sql"},
      {"-file="},
      {"--file="},
      {"--", "-file", "x.sql"},
      {"-", "-file", "x"},
      // Without -out (or with it empty) the words after the options are ignored, as ever.
      {"-jobs", "2", "script.sql"},
      {"-out=", "script.sql"}};
  for (const auto& args : cases) {
    auto r = RunVestrel(args);
    EXPECT_EQ(r.out, "Please specify a filename using the -file flag.\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 1);
  }
}

TEST(Cli, MissingScriptIsReportedOnStdout) {
  TempDir dir;
  auto r = RunVestrel({"-file", "missing.sql"}, dir.path());
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "");
  // The source positions are taken out for the comparison of the whole text and looked for in the
  // full output below.
  EXPECT_TRUE(testsupport::MatchesSystemText(testsupport::WithoutPositions(r.out),
                                             "open missing.sql: %s\n"
                                             " +--> file=missing.sql\n"
                                             "\n",
                                             testsupport::Failure::kFileNotFound))
      << r.out;
  // Checks the folder and the function but not the file or line, so code can move within the
  // package without breaking this test.
  EXPECT_NE(r.out.find("    @ pkg/fsutils/"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(" (ReadDDLFile)\n"), std::string::npos) << r.out;
}

TEST(Cli, ValueFormsAndLastOptionWins) {
  TempDir dir;
  // A script without a CREATE TABLE, so a run that reads it prints an empty list. That tells it
  // apart from a run that read nothing or failed.
  dir.Write("empty.sql", "DATABASE d;\r\n");
  // Of two -file options the last one counts, and nosuch.sql is not even opened. Words behind the
  // first one that is no option are ignored, even -nosuch, which would be an error before it. An
  // empty -out leaves the single run in place, and -jobs then changes nothing.
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"-file", "empty.sql"},
                                             {"--file=empty.sql"},
                                             {"-file=nosuch.sql", "-file", "empty.sql"},
                                             {"-file", "empty.sql", "ignored", "-nosuch"},
                                             {"-out=", "-jobs=4", "-file", "empty.sql", "x"}}) {
    auto r = RunVestrel(args, dir.path());
    EXPECT_EQ(r.out, "[]\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
  }
}

// A switch never takes the next argument; "=false" clears it, and the run goes on as usual.
TEST(Cli, Version) {
  TempDir dir;
  dir.Write("empty.sql", "DATABASE d;\r\n");
  const std::string version = "vestrel " VESTREL_VERSION "\n";
  struct Case {
    std::vector<std::string> args;
    std::string out;
  };
  // In the last case "false" is a leftover word, so the version is still printed; with "=false"
  // the switch is off and the script is read. A version that is asked for wins over -file in
  // either order.
  const Case cases[] = {
      {{"-version"}, version},
      {{"--version"}, version},
      {{"-version=true", "-file", "empty.sql"}, version},
      {{"-file", "empty.sql", "-version=1"}, version},
      {{"-version=false", "-file", "empty.sql"}, "[]\n"},
      {{"-version", "false"}, version},
  };
  for (const Case& c : cases) {
    auto r = RunVestrel(c.args, dir.path());
    SCOPED_TRACE(c.args.front());
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
  }
  // /dev/full can be opened, but writes to it fail for lack of space. The status must show that,
  // so the program has to check that its output really got out.
  auto full = testsupport::Run(
      {"/bin/sh", "-c", testsupport::VestrelShellCommand() + " -version > /dev/full"}, dir.path());
  EXPECT_EQ(full.status, 1);
}

// A misspelt key fails the run with the usual error text on standard output; the hints follow
// on standard error, one per misspelt key, none for a key nothing is close to.
TEST(Cli, HintsForMisspeltKeys) {
  TempDir dir;
  dir.Write("t.sql",
            "CREATE TABLE d.t (c1 INTEGER);\r\n"
            "--+ +column.c1.etl_src_lable='x'\r\n"
            "/*+ +foo=1\r\n +Src_Engine_Idd=2 */\r\n");
  auto r = RunVestrel({"-file", "t.sql"}, dir.path());
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(r.out.starts_with("Got 3 errors:")) << r.out;
  // Standard output keeps the plain error text, without a trace of the hints.
  EXPECT_EQ(r.out.find("hint"), std::string::npos) << r.out;
  // Compared whole, which also shows that foo gets no hint and that the hints follow the order of
  // the script. The suggestion is spelled in small letters even where the key was not.
  EXPECT_EQ(r.err,
            "vestrel: hint: etl_src_lable (line 2): did you mean etl_src_label?\n"
            "vestrel: hint: Src_Engine_Idd (line 4): did you mean src_engine_id?\n");
}

TEST(Cli, UnwritableOutputFails) {
  TempDir dir;
  dir.Write("t.sql", "DATABASE d;\r\n");
  // The shell is needed for the redirection; standard error still reaches the test.
  auto r = testsupport::Run(
      {"/bin/sh", "-c", testsupport::VestrelShellCommand() + " -file t.sql > /dev/full"},
      dir.path());
  EXPECT_EQ(r.status, 1);
  // The reason cannot go to standard output here, so it must appear on standard error. Its wording
  // is left open.
  EXPECT_NE(r.err, "");
}

}  // namespace
