// `vestrel -out DIR PATH...` through the real binary: every output file holds the bytes that
// `vestrel -file` prints for its script, in both modes; summary.json is valid and tells the
// statuses; per-script lines reach standard error whole and named; a second run replaces what it
// writes; option errors, a folder that cannot be written, fewer threads and no memory.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "tests/support/inputs.h"
#include "tests/support/json_read.h"
#include "tests/support/run.h"

namespace {

namespace fs = std::filesystem;
using testsupport::RunResult;
using testsupport::TempDir;

// Writes `text` as the whole content of `path`, making the folders above it first. Binary mode
// keeps the line endings as given, and the temporary stream is closed at the end of its statement,
// so a program started next reads the complete file.
void put(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// The files under `folder` by their '/'-separated path inside it, with their bytes.
std::map<std::string, std::string> filesUnder(const fs::path& folder) {
  std::map<std::string, std::string> files;
  // A folder that was not made gives an empty map; the iterator below would throw on it.
  if (!fs::exists(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) {
      files[fs::relative(entry.path(), folder).generic_string()] =
          testsupport::ReadFile(entry.path().string());
    }
  }
  return files;
}

// A newline ends a line and does not start another: "a\nb\n" gives "a" and "b", and so does
// "a\nb". Empty lines in between are kept.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The logger's date and time taken out of lines, which two runs never share.
std::string withoutStamps(const std::string& text) {
  // A stamp stands at the start of a line in a single run, but after "PATH: " in a batch run, so
  // both places are matched. The ": " is captured and put back by $1, which leaves the path in
  // front of the message; multiline lets ^ match after each newline.
  static const std::regex stamp(R"((^|: )\d{4}/\d{2}/\d{2} \d{2}:\d{2}:\d{2} )",
                                std::regex::multiline);
  return std::regex_replace(text, stamp, "$1");
}

// A JSON string's text (the escapes the writer makes in these tests' texts).
std::string unquoted(const std::string& raw) {
  std::string text;
  // Starts behind the opening quote and stops before the closing one.
  for (size_t i = 1; i + 1 < raw.size(); ++i) {
    if (raw[i] != '\\') {
      text += raw[i];
      continue;
    }
    const char c = raw[++i];
    if (c == 'u') {
      text += static_cast<char>(std::stoi(raw.substr(i + 1, 4), nullptr, 16));
      i += 4;
    } else {
      // An escaped character other than n, t and r stands for itself, as the quote and the
      // backslash do.
      text += c == 'n' ? '\n' : c == 't' ? '\t' : c == 'r' ? '\r' : c;
    }
  }
  return text;
}

// One entry of the "scripts" array. `path` is the script as the run names it, which also works as
// the argument of -file from the same folder; `output` is relative to the output folder, as the
// keys of filesUnder are.
struct Record {
  std::string path;
  std::string output;
  int status = -1;
  std::string firstProblem;  // "" for null
};

// The records of a summary.json.
std::vector<Record> records(const std::string& summary) {
  std::string line = summary;
  // Puts the summary on one line for the JSON helpers. Newlines inside JSON strings are written as
  // escapes, so this takes away layout and no text.
  std::erase(line, '\n');
  std::vector<Record> out;
  for (const auto& [index, record] :
       testsupport::JsonItems(testsupport::JsonMember(line, "scripts"))) {
    Record r;
    r.path = unquoted(testsupport::JsonMember(record, "path"));
    r.output = unquoted(testsupport::JsonMember(record, "output"));
    r.status = std::stoi(testsupport::JsonMember(record, "status"));
    const std::string first = testsupport::JsonMember(record, "first_problem");
    // null has no quotes to strip: unquoted would cut its first and last letter and return "ul".
    if (first != "null") r.firstProblem = unquoted(first);
    out.push_back(r);
  }
  return out;
}

// summary.json without its times, which two runs never share.
std::string withoutTimes(const std::string& summary) {
  // The key stays and its number becomes 0, at each place it occurs, so a summary that lacks the
  // member still differs from one that has it.
  static const std::regex seconds(R"("seconds":[0-9.]+)");
  return std::regex_replace(summary, seconds, "\"seconds\":0");
}

// The problems the validator finds in DIR/summary.json and the outputs beside it.
std::string summaryViolations(const fs::path& out) {
  // The log goes beside the output folder, not into it, since tests compare the exact set of files
  // in there.
  const std::string log = (out.parent_path() / "validator.log").string();
  const std::string command = std::string(VESTREL_PYTHON3) + " " +
                              testsupport::ShellQuote(std::string(VESTREL_SOURCE_DIR) +
                                                      "/tests/schema/validate_summary.py") +
                              " --out " + testsupport::ShellQuote(out.string()) + " " +
                              testsupport::ShellQuote((out / "summary.json").string()) + " 2>" +
                              testsupport::ShellQuote(log);
  // The number in the message is what std::system returns, on Linux the wait status: a validator
  // that exits with 1 shows as 256. Its own complaints follow from the log.
  const int status = std::system(command.c_str());
  return status == 0 ? "" : "status " + std::to_string(status) + ": " + testsupport::ReadFile(log);
}

// Runs the binary in `cwd` through env, which takes the leading NAME=VALUE words as variables for
// the child and the next word as the command. The settings must therefore stand before the
// command, and they leave the test process and later runs untouched.
RunResult runIn(const fs::path& cwd, const std::vector<std::string>& args,
                const std::vector<std::string>& env = {}) {
  std::vector<std::string> argv{"/usr/bin/env"};
  argv.insert(argv.end(), env.begin(), env.end());
  for (const std::string& word : testsupport::VestrelCommand()) argv.push_back(word);
  argv.insert(argv.end(), args.begin(), args.end());
  return testsupport::Run(argv, cwd.string());
}

// The scripts every test reads: the repository's own of every kind, generated ones in nested
// folders with mixed endings and letter case, siblings, files that are no scripts, a hidden
// folder, scripts that fail and scripts the lenient read leaves tables out of.
class BatchE2E : public ::testing::Test {
 protected:
  // Built once for the suite and shared by its tests. Each test that runs over this tree writes to
  // an output folder named for it beside "in", so the output of one is not searched as input by
  // another.
  static void SetUpTestSuite() {
    dir_ = new TempDir;
    const fs::path top = dir_->path();
    const fs::path source = VESTREL_SOURCE_DIR;
    for (const char* folder :
         {"examples", "tests/fixtures/e2e", "tests/fixtures/ddl", "tests/fixtures/encodings"}) {
      for (const auto& entry : fs::directory_iterator(source / folder)) {
        const std::string name = entry.path().filename().string();
        // The .ext files are copied so that they lie beside their scripts, but no output is
        // expected for them.
        if (!name.ends_with(".sql") && !name.ends_with(".ext")) continue;
        put(top / "in" / "fixtures" / fs::path(folder).filename() / name,
            testsupport::ReadFile(entry.path().string()));
        if (name.ends_with(".sql"))
          expected_->push_back(std::string("in/fixtures/") + fs::path(folder).filename().string() +
                               "/" + name);
      }
    }
    for (const testsupport::Script& real : testsupport::RealScripts()) {
      // The folder of a real script is dropped, so the file names must differ from each other: a
      // second one of the same name would overwrite the first and still be expected twice.
      const std::string name = fs::path(real.path).filename().string();
      put(top / "in" / "real" / name, real.text);
      expected_->push_back("in/real/" + name);
    }
    const struct {
      const char* name;
      std::string text;
      // Whether the search must find it. False for other endings, for a name that begins with a
      // dot, for what lies in a folder with such a name, and for the .ext files, with or without a
      // script of their name beside them.
      bool script;
    } generated[] = {
        {"gen/a.sql", testsupport::Generate("gen_ddl", "--size-mb 0.05 --seed 11"), true},
        {"gen/a.ext", "--+ +src_source_system='crm'\n", false},
        {"gen/nested/B.DDL", testsupport::Generate("gen_ddl", "--size-mb 0.02 --seed 12"), true},
        {"gen/nested/deeper/c.Btq", testsupport::Generate("gen_ddl", "--size-mb 0.2 --seed 13"),
         true},
        {"gen/nested/deeper/d.bteq",
         testsupport::Generate("gen_mixed_ddl", "--size-mb 0.1 --seed 14"), true},
        {"gen/nested/deeper/e.TPT",
         testsupport::Generate("gen_ddl", "--size-mb 0.05 --seed 15 --errors 3"), true},
        {"gen/nested/f.sql", testsupport::Generate("gen_mixed_ddl", "--size-mb 0.05 --seed 16"),
         true},
        {"gen/nested/g.sql", "CREATE TABLE d.g (c INTEGER);\n--+ +column.c.etl_src_lable='x'\n",
         true},
        {"gen/nested/left_out.SQL",
         "CREATE TABLE d.a (x INT);\nDROP TABLE d.z;\nCREATE TABLE d.b (x INT) FROBNICATE;\n",
         true},
        // Above the size from which the statements are walked on a helper thread.
        {"gen/big.sql", testsupport::Generate("gen_ddl", "--size-mb 1.2 --seed 17"), true},
        {"gen/notes.txt", "CREATE TABLE d.n (c INTEGER);\n", false},
        {"gen/lone.ext", "--+ +src_engine_id=1\n", false},
        {"gen/.hidden/h.sql", "CREATE TABLE d.h (c INTEGER);\n", false},
        {"gen/.h.sql", "CREATE TABLE d.h (c INTEGER);\n", false},
        {"gen/empty/.keep", "", false},
    };
    for (const auto& g : generated) {
      put(top / "in" / g.name, g.text);
      if (g.script) expected_->push_back(std::string("in/") + g.name);
    }
    // Given as a script PATH.
    put(top / "one.sql", "DATABASE d;\nCREATE TABLE t (c INTEGER);\n");
    expected_->push_back("one.sql");
    // The summary must list the scripts in this byte order, whatever the order of the PATHs or of
    // the directory. Capitals come before small letters: in/gen/nested/B.DDL stands before
    // in/gen/nested/deeper/c.Btq.
    std::sort(expected_->begin(), expected_->end());
  }
  static void TearDownTestSuite() {
    delete dir_;
    // Emptied because SetUpTestSuite appends: when the tests are repeated in one process, the
    // suite is set up again and each path would be expected twice.
    expected_->clear();
  }

  static fs::path top() { return dir_->path(); }

  // Runs `vestrel [MODE] -out OUT PATHS` (by default every script).
  static RunResult runAll(const std::string& out, const std::vector<std::string>& mode,
                          const std::vector<std::string>& env = {},
                          const std::vector<std::string>& paths = {"in", "one.sql"}) {
    // The options must come before the paths, since the first word that is no option ends them and
    // the rest are read as PATHs.
    std::vector<std::string> args = mode;
    args.insert(args.end(), {"-out", out});
    args.insert(args.end(), paths.begin(), paths.end());
    return runIn(top(), args, env);
  }

  // The folder that holds the input tree and the output folders of runAll; null until the suite is
  // set up.
  static TempDir* dir_;
  // The paths of the scripts a run over everything must read, relative to top() and sorted.
  static std::vector<std::string>* expected_;
};
TempDir* BatchE2E::dir_ = nullptr;
std::vector<std::string>* BatchE2E::expected_ = new std::vector<std::string>;

// The single run is the reference: for each record of the summary the same script is run again
// with -file in the same mode, and its status, standard output and standard error must all turn up
// in the batch run. The default mode and the lenient one are both taken through this.
TEST_F(BatchE2E, EveryOutputIsWhatTheSingleRunPrints) {
  for (const std::vector<std::string>& mode :
       {std::vector<std::string>{}, std::vector<std::string>{"-lenient"}}) {
    SCOPED_TRACE(mode.empty() ? "default" : "lenient");
    const std::string outName = mode.empty() ? "out-default" : "out-lenient";
    const RunResult run = runAll(outName, mode);
    const fs::path out = top() / outName;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.find('\r'), std::string::npos) << "a progress line, though no terminal";
    const std::string summary = testsupport::ReadFile((out / "summary.json").string());
    EXPECT_EQ(summaryViolations(out), "");
    const std::vector<Record> recs = records(summary);
    std::vector<std::string> paths;
    for (const Record& r : recs) paths.push_back(r.path);
    // Checks the set and the order at once: a script missed, read twice or wrongly picked up shows
    // here.
    EXPECT_EQ(paths, *expected_);

    const auto files = filesUnder(out);
    std::set<int> statuses;
    std::string singleLines;  // what the single runs wrote on standard error, each line named
    for (const Record& r : recs) {
      SCOPED_TRACE(r.path);
      std::vector<std::string> args = mode;
      args.insert(args.end(), {"-file", r.path});
      const RunResult single = runIn(top(), args);
      EXPECT_EQ(r.status, single.status);
      statuses.insert(single.status);
      // Must stop the test when the file is missing, because at() below would throw.
      ASSERT_EQ(files.count(r.output), 1u);
      EXPECT_EQ(files.at(r.output), single.out);
      for (const std::string& line :
           linesOf(withoutStamps(testsupport::WithoutSlowWarnings(single.err)))) {
        // Builds the line the batch run should have written: the single run's line behind the
        // script's path.
        singleLines += r.path + ": " + line + "\n";
      }
      if (r.status == 1) {
        // The reason in this line is taken from the summary, so the two reports of a failure must
        // agree.
        EXPECT_NE(run.err.find("vestrel: failed: " + r.path + ": " + r.firstProblem + "\n"),
                  std::string::npos);
      }
    }
    // The outputs of the records were all found above, so this count leaves no room for a stray
    // file.
    EXPECT_EQ(files.size(), recs.size() + 1);  // and summary.json
    // Guards the test itself: without a script that is read and one that fails, the comparisons
    // above would say little.
    EXPECT_TRUE(statuses.count(0) && statuses.count(1));
    if (!mode.empty()) {
      // Status 3 belongs to the lenient mode, and left_out.SQL is there to bring it about.
      EXPECT_TRUE(statuses.count(3));
    }
    // A failure outweighs a table left out, so this is not the highest status: scripts with 0, 1
    // and 3 make the run end with 1, and those with 0 and 3 make it end with 3.
    const int expectedStatus = statuses.count(1) ? 1 : statuses.count(3) ? 3 : 0;
    EXPECT_EQ(run.status, expectedStatus);

    // Standard error: the single runs' lines, each after its script's path, then the summary.
    std::vector<std::string> named, summaryLines;
    // The run's own lines begin with "vestrel: ". A script's line begins with its path, even where
    // the message behind it starts with the same word, and so goes to `named`.
    for (const std::string& line :
         linesOf(withoutStamps(testsupport::WithoutSlowWarnings(run.err)))) {
      (line.starts_with("vestrel: ") ? summaryLines : named).push_back(line);
    }
    std::vector<std::string> want = linesOf(singleLines);
    // Scripts read at the same time may report in a different order on each run. Sorting both
    // sides leaves the order open but still counts repeated lines.
    std::sort(named.begin(), named.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(named, want);
    // Two lines at least, so that front() and back() exist and are not the same line.
    ASSERT_GE(summaryLines.size(), 2u);
    EXPECT_TRUE(std::regex_match(
        summaryLines.front(),
        std::regex(
            R"(vestrel: \d+ scripts: \d+ read whole, \d+ with tables left out, \d+ failed)")))
        << summaryLines.front();
    EXPECT_TRUE(std::regex_match(
        summaryLines.back(),
        std::regex("vestrel: \\d+ tables written to " + outName + " in \\d+\\.\\d\\d s")))
        << summaryLines.back();
  }
}

// The number of workers and the use of threads may change the speed but not the files. A run with
// the default settings is the reference; the others take one job, seven jobs, no helper threads,
// and no new threads at all.
TEST_F(BatchE2E, SameFilesWhateverTheWorkers) {
  const RunResult reference = runAll("jobs-default", {"-lenient"});
  const auto files = filesUnder(top() / "jobs-default");
  // Two empty folders would be equal too, so the reference must first be shown to hold something.
  ASSERT_GT(files.size(), 10u);
  const struct {
    std::vector<std::string> args;
    std::vector<std::string> env;
  } cases[] = {
      {{"-jobs", "1"}, {}},
      {{"-jobs=7"}, {}},
      {{}, {"VESTREL_THREADS=1"}},
      {{}, {"VESTREL_TEST_FAULT=threads"}},
  };
  int n = 0;
  for (const auto& c : cases) {
    // A fresh folder for each case, jobs-0 to jobs-3, so that no file of an earlier run can stand
    // in for one that was not written.
    const std::string out = "jobs-" + std::to_string(n++);
    std::vector<std::string> mode{"-lenient"};
    mode.insert(mode.end(), c.args.begin(), c.args.end());
    const RunResult run = runAll(out, mode, c.env);
    SCOPED_TRACE(out);
    EXPECT_EQ(run.status, reference.status);
    // Not const, since operator[] is used below: a name that is missing compares as empty text
    // instead of throwing.
    auto got = filesUnder(top() / out);
    ASSERT_EQ(got.size(), files.size());
    for (const auto& [name, text] : files) {
      if (name == "summary.json") {
        EXPECT_EQ(withoutTimes(got[name]), withoutTimes(text));
      } else {
        EXPECT_EQ(got[name], text) << name;
      }
    }
  }
}

// One script is good and the other bad, and they change places before the second run. Each output
// thus changes its ending, and the file with the old ending must go.
TEST_F(BatchE2E, ASecondRunReplacesWhatItWrites) {
  TempDir dir;
  const fs::path here = dir.path();
  put(here / "ddl/t.sql", "CREATE TABLE d.t (c INTEGER);\n");
  // The comma before the closing parenthesis makes this script fail, so its output ends in .err
  // and not in .json.
  put(here / "ddl/sub/u.sql", "CREATE TABLE d.u (c INTEGER,);\n");
  put(here / "out/mine.txt", "kept");
  // Looks like an output, but no script ddl/sub/other.sql is read. It must survive, so old outputs
  // have to be removed by the names of the scripts read and not by their ending.
  put(here / "out/sub/other.sql.json", "kept too");
  RunResult first = runIn(here, {"-out", "out", "ddl"});
  EXPECT_EQ(first.status, 1);
  EXPECT_EQ(summaryViolations(here / "out"), "");
  const std::string firstSummary = testsupport::ReadFile((here / "out/summary.json").string());

  put(here / "ddl/t.sql", "CREATE TABLE d.t (c INTEGER,);\n");
  put(here / "ddl/sub/u.sql", "CREATE TABLE d.u (c INTEGER);\n");
  RunResult second = runIn(here, {"-out", "out", "ddl"});
  EXPECT_EQ(second.status, 1);
  EXPECT_EQ(summaryViolations(here / "out"), "");
  const auto files = filesUnder(here / "out");
  std::vector<std::string> names;
  // A map is walked in the order of its keys, so `names` comes out sorted, as the list below is.
  for (const auto& [name, text] : files) names.push_back(name);
  // No temporary file is left, the twins of the first run are gone, the rest is untouched.
  EXPECT_EQ(names, (std::vector<std::string>{"mine.txt", "sub/other.sql.json", "sub/u.sql.json",
                                             "summary.json", "t.sql.err"}));
  EXPECT_EQ(files.at("mine.txt"), "kept");
  EXPECT_EQ(files.at("sub/other.sql.json"), "kept too");
  // The .err file holds what the single run prints on standard output, where the errors of a
  // script go.
  EXPECT_EQ(files.at("t.sql.err"), runIn(here, {"-file", "ddl/t.sql"}).out);
  EXPECT_EQ(files.at("sub/u.sql.json"), runIn(here, {"-file", "ddl/sub/u.sql"}).out);
  EXPECT_NE(files.at("summary.json"), firstSummary);
  const std::vector<Record> recs = records(files.at("summary.json"));
  ASSERT_EQ(recs.size(), 2u);
  EXPECT_EQ(recs[0].output, "sub/u.sql.json");
  EXPECT_EQ(recs[0].status, 0);
  EXPECT_EQ(recs[1].output, "t.sql.err");
  EXPECT_EQ(recs[1].status, 1);
}

TEST_F(BatchE2E, OptionErrorsBeforeAnythingIsRead) {
  TempDir dir;
  const fs::path here = dir.path();
  put(here / "a/t.sql", "CREATE TABLE d.t (c INTEGER);\n");
  put(here / "b/t.sql", "CREATE TABLE d.t (c INTEGER);\n");
  const struct {
    std::vector<std::string> args;
    std::string err;  // "%s": the system's text for a missing file
  } cases[] = {
      {{"-out", "o", "nosuch"}, "vestrel: no script or folder nosuch: %s\n"},
      {{"-out", "o", "-lenient", "a", "nosuch/t.sql"},
       "vestrel: no script or folder nosuch/t.sql: %s\n"},
      {{"-out", "o", "a", "b"}, "vestrel: a/t.sql and b/t.sql would both write t.sql.json\n"},
      {{"-out", "o", "a/t.sql", "a"}, "vestrel: a/t.sql and a/t.sql would both write t.sql.json\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.back());
    const RunResult r = runIn(here, c.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    const bool missing = c.err.find("%s") != std::string::npos;
    // Windows tells a missing file from a missing folder on the way to it, and nosuch/t.sql may be
    // reported as either; POSIX systems have one error for both.
    if (missing) {
      EXPECT_TRUE(
          testsupport::MatchesSystemText(r.err, c.err, testsupport::Failure::kFileNotFound) ||
          testsupport::MatchesSystemText(r.err, c.err, testsupport::Failure::kPathNotFound))
          << r.err;
    } else {
      EXPECT_EQ(r.err, c.err);
    }
    // A refused command must not leave even an empty output folder behind.
    EXPECT_FALSE(fs::exists(here / "o"));
  }
}

TEST_F(BatchE2E, OutputsThatCannotBeWritten) {
  TempDir dir;
  const fs::path here = dir.path();
  put(here / "ddl/t.sql", "CREATE TABLE d.t (c INTEGER);\n");
  put(here / "ddl/sub/u.sql", "CREATE TABLE d.u (c INTEGER);\n");
  put(here / "file.txt", "a file");
  // No folder where the output folder should be: nothing is read.
  for (const std::string out : {"file.txt", "file.txt/sub"}) {
    // Neither a plain file nor a path below one can become a folder. This is a failure of the run,
    // status 1, and not a bad option, status 2.
    const RunResult r = runIn(here, {"-out", out, "ddl"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(r.err.starts_with("vestrel: cannot write to " + out + ": ")) << r.err;
    // Exactly one line: no script is reported and no closing summary is printed.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
  // A file where a script's output folder should be: that script fails, the run goes on.
  put(here / "out/sub", "in the way");
  const RunResult r = runIn(here, {"-out", "out", "ddl"});
  EXPECT_EQ(r.status, 1);
  const std::vector<Record> recs =
      records(testsupport::ReadFile((here / "out/summary.json").string()));
  // Stops here when a record is missing, as the lines below index both.
  ASSERT_EQ(recs.size(), 2u);
  EXPECT_EQ(recs[0].path, "ddl/sub/u.sql");
  EXPECT_EQ(recs[0].status, 1);
  // The summary holds the bare problem; standard error puts the script's path and "vestrel: "
  // before it.
  EXPECT_TRUE(recs[0].firstProblem.starts_with("cannot write out/sub: ")) << recs[0].firstProblem;
  EXPECT_NE(r.err.find("ddl/sub/u.sql: vestrel: cannot write out/sub: "), std::string::npos)
      << r.err;
  EXPECT_EQ(recs[1].status, 0);
  EXPECT_EQ(testsupport::ReadFile((here / "out/t.sql.json").string()),
            runIn(here, {"-file", "ddl/t.sql"}).out);
  // What stood in the way is left as it was, neither removed nor overwritten.
  EXPECT_EQ(testsupport::ReadFile((here / "out/sub").string()), "in the way");
}

// Memory that runs out fails the script it ran out in, with the single run's line, and the run
// goes on to the others.
TEST_F(BatchE2E, OutOfMemoryFailsTheScriptNotTheRun) {
  for (const char* point : {"read", "walk", "json"}) {
    SCOPED_TRACE(point);
    const std::string out = std::string("oom-") + point;
    const std::string fault = std::string("VESTREL_TEST_FAULT=oom:") + point;
    // The generated scripts are enough here, and each of them is run once more on its own below
    // with the same fault.
    const RunResult r = runAll(out, {}, {fault}, {"in/gen"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(summaryViolations(top() / out), "");
    const std::vector<Record> recs =
        records(testsupport::ReadFile((top() / out / "summary.json").string()));
    // The run must record all its scripts, those after the failed ones as well.
    EXPECT_EQ(recs.size(), static_cast<size_t>(std::count_if(
                               expected_->begin(), expected_->end(),
                               [](const std::string& p) { return p.starts_with("in/gen/"); })));
    int outOfMemory = 0;
    for (const Record& rec : recs) {
      const RunResult single = runIn(top(), {"-file", rec.path}, {fault});
      EXPECT_EQ(rec.status, single.status) << rec.path;
      // A script whose single run ended in another way is compared by its status alone.
      if (single.err != "vestrel: out of memory\n") continue;
      ++outOfMemory;
      EXPECT_EQ(rec.firstProblem, "out of memory");
      // This message goes to standard error in a single run, so here the output file is compared
      // with that and not with standard output.
      EXPECT_EQ(testsupport::ReadFile((top() / out / rec.output).string()), single.err);
      EXPECT_NE(r.err.find(rec.path + ": vestrel: out of memory\n"), std::string::npos);
    }
    // If no script had run out of memory at this point, the loop would have checked nothing of the
    // kind.
    EXPECT_GT(outOfMemory, 0);
  }
}

#if !defined(_WIN32)
// On a terminal, one progress line drawn in place while the run goes on. The script is a pipe
// that the test fills only once it has seen the line name it as the one running now.
TEST_F(BatchE2E, ProgressLineOnATerminal) {
  if (testsupport::TestingWindows()) GTEST_SKIP() << "a terminal of Wine's is no pty";
  TempDir dir;
  const fs::path here = dir.path();
  put(here / "ddl/t.sql", "CREATE TABLE d.t (c INTEGER);\n");
  const std::string pipe = (here / "slow.sql").string();
  // Reading a pipe blocks until somebody writes to it, which keeps slow.sql unfinished for as long
  // as the test needs and makes the progress line certain to name it, without relying on timing.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  std::string command;
  // Each word becomes a Python string in single quotes, so it must hold no quote and no backslash.
  for (const std::string& word : testsupport::VestrelCommand()) command += "'" + word + "',";
  // pty.fork gives the child a terminal as its standard streams, and the parent collects what is
  // drawn there. It feeds the pipe once, after the line has named slow.sql; `fed` prevents a
  // second open, which could block without a reader. Reading ends on an empty chunk or on the
  // OSError that Linux raises once the child has closed the terminal. The child's exit status
  // becomes the program's own.
  const std::string program =
      "import os, pty, select, sys, time\n"
      "pid, fd = pty.fork()\n"
      "if pid == 0:\n"
      "    argv = [" +
      command +
      "'-out', 'out', 'ddl', 'slow.sql']\n"
      "    os.execv(argv[0], argv)\n"
      "seen, fed, deadline = b'', False, time.time() + 60\n"
      "while time.time() < deadline:\n"
      "    ready = select.select([fd], [], [], 0.1)[0]\n"
      "    if ready:\n"
      "        try:\n"
      "            chunk = os.read(fd, 4096)\n"
      "        except OSError:\n"
      "            break\n"
      "        if not chunk:\n"
      "            break\n"
      "        seen += chunk\n"
      "    if not fed and b'slowest now slow.sql' in seen:\n"
      "        with open('slow.sql', 'w') as f:\n"
      "            f.write('CREATE TABLE d.s (c INTEGER);\\n')\n"
      "        fed = True\n"
      "_, status = os.waitpid(pid, 0)\n"
      "sys.stdout.buffer.write(seen)\n"
      "sys.exit(os.waitstatus_to_exitcode(status))\n";
  const RunResult r = testsupport::Run({VESTREL_PYTHON3, "-c", program}, here.string());
  EXPECT_EQ(r.status, 0) << r.err;
  // Only t.sql can be finished while the pipe is empty, hence 1 of 2. A carriage return begins
  // each drawing of the line, and the terminal turns the newline of an ordinary line into "\r\n".
  EXPECT_NE(r.out.find("\rvestrel: 1/2 scripts, 1 tables, "), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(", slowest now slow.sql ("), std::string::npos) << r.out;
  // Taken away before the summary, which stands on lines of its own.
  EXPECT_NE(r.out.find("\rvestrel: 2 scripts: 2 read whole, 0 with tables left out, 0 failed\r\n"),
            std::string::npos)
      << r.out;
  // The same text in a plain file: the pipe has been emptied, and reading it again would wait for
  // another writer.
  put(here / "s.sql", "CREATE TABLE d.s (c INTEGER);\n");
  EXPECT_EQ(testsupport::ReadFile((here / "out/slow.sql.json").string()),
            runIn(here, {"-file", "s.sql"}).out);
}
#endif

}  // namespace
