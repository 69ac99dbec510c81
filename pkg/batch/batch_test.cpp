// Scripts read side by side in one process (run under ThreadSanitizer too): every output is what
// the pipeline gives the script alone, whatever the number of workers; outputs replace those of
// an earlier run; the console writes whole lines and keeps the progress line below them.
#include "pkg/batch/batch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "pkg/metadata/table.h"
#include "tests/support/inputs.h"

namespace {

namespace fs = std::filesystem;

// The parents are made first because opening a stream for writing makes no folders. Binary mode
// keeps line feeds and other bytes as given, and the temporary stream closes at the end of the
// statement, so the file is complete on return.
void writeFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// The files under `folder`, by their path inside it, with their bytes.
std::map<std::string, std::string> filesUnder(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    // generic_string separates with '/' on any platform, so a key such as "sub/u.sql.err" can be
    // looked up by an Outcome's `output`.
    files[fs::relative(entry.path(), folder).generic_string()] =
        testsupport::ReadFile(entry.path().string());
  }
  return files;
}

// What the pipeline alone gives a script: the output's bytes and the exit status.
std::pair<std::string, int> alone(const std::string& path, metadata::ParseOptions options) {
  options.lines = [](std::string_view) {};  // compared elsewhere
  metadata::TableList tables;
  metadata::ParseReport report;
  // No hints are asked for: a batch run tells them on the console, and they are no part of the
  // output's bytes.
  const ombrix::Error err = metadata::ParseTableDDLFile(path, tables, nullptr, options, &report);
  if (err) return {err.Text() + "\n", 1};
  return {metadata::TablesJSON(tables) + "\n", report.unreadTables > 0 ? 3 : 0};
}

// Console lines without the logger's date and time and without slow-step warnings, sorted:
// how lines of scripts read side by side compare.
std::vector<std::string> comparableLines(const std::string& written) {
  // The match takes in the ": " before the stamp, and the replacement puts it back, so a line
  // still begins with its script's path and ": ".
  static const std::regex stamp(R"(: \d{4}/\d{2}/\d{2} \d{2}:\d{2}:\d{2} )");
  std::vector<std::string> lines;
  std::istringstream in(written);
  for (std::string line; std::getline(in, line);) {
    // These warnings depend on timing, so one run may have them where another of the same scripts
    // has none.
    if (line.find(": slow operation: ") != std::string::npos) continue;
    lines.push_back(std::regex_replace(line, stamp, ": "));
  }
  // Workers finish in no fixed order; sorting leaves the set of lines, with their repeats, as what
  // is compared.
  std::sort(lines.begin(), lines.end());
  return lines;
}

// The input tree is built and searched once for the suite. The tests put their outputs, and any
// scripts of their own, in other folders beside "in", so `found_` keeps describing the files it
// was made from.
class BatchRun : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    top_ = new fs::path(fs::temp_directory_path() / "vestrel-batch-test");
    // A run that was broken off before its teardown may have left files here, and the search below
    // would find them as scripts.
    fs::remove_all(*top_);
    const fs::path in = *top_ / "in";
    for (const testsupport::Script& s : testsupport::OwnScripts()) {
      writeFile(in / "own" / s.name, s.text);
    }
    const fs::path encodings = fs::path(VESTREL_SOURCE_DIR) / "tests/fixtures/encodings";
    for (const auto& entry : fs::directory_iterator(encodings)) {
      const std::string name = entry.path().filename().string();
      if (name.ends_with(".sql") || name.ends_with(".ext")) {
        writeFile(in / "encodings" / name, testsupport::ReadFile(entry.path().string()));
      }
    }
    // Above the size from which a script is walked ahead on a helper thread; with syntax
    // errors, which the generated parser reads; and real-world forms for the lenient read.
    writeFile(in / "gen/big.sql", testsupport::Generate("gen_ddl", "--size-mb 1.5 --seed 5"));
    writeFile(in / "gen/errors.sql",
              testsupport::Generate("gen_ddl", "--size-mb 0.3 --seed 7 --errors 12"));
    writeFile(in / "gen/errors2.sql",
              testsupport::Generate("gen_ddl", "--size-mb 0.2 --seed 8 --errors 5"));
    writeFile(in / "gen/mixed.sql",
              testsupport::Generate("gen_mixed_ddl", "--size-mb 0.4 --seed 3"));
    writeFile(in / "gen/mixed2.sql",
              testsupport::Generate("gen_mixed_ddl", "--size-mb 0.2 --seed 4"));
    found_ = new batch::Found;
    ASSERT_EQ(batch::FindScripts({in.string()}, *found_), "");
    // A floor on the number of scripts, so that the comparisons cannot pass on a nearly empty
    // tree. It also leaves more scripts than the eight workers asked for below, a number
    // RunScripts would otherwise cut down.
    ASSERT_GT(found_->scripts.size(), 30u);
  }
  static void TearDownTestSuite() {
    fs::remove_all(*top_);
    delete top_;
    delete found_;
  }

  // Runs every script into a fresh folder `name` with `jobs` workers; the console's text goes
  // to `console`.
  static std::vector<batch::Outcome> run(const std::string& name, int jobs, bool lenient,
                                         std::string* console) {
    batch::Options options;
    options.outDir = (*top_ / name).string();
    options.jobs = jobs;
    options.parse.lenient = lenient;
    // RunScripts leaves unrelated files in place and needs the folder to exist, so it is emptied
    // and made again: what filesUnder finds afterwards comes from this run.
    fs::remove_all(options.outDir);
    fs::create_directories(options.outDir);
    std::mutex mu;
    // With no width given, columns is 0 and no progress line is drawn, which keeps
    // timing-dependent text out of the lines compared.
    batch::Console lines([&](std::string_view text) {
      std::lock_guard<std::mutex> lock(mu);
      console->append(text);
    });
    return batch::RunScripts(found_->scripts, options, lines);
  }

  static fs::path* top_;
  static batch::Found* found_;
};
fs::path* BatchRun::top_ = nullptr;
batch::Found* BatchRun::found_ = nullptr;

// Holds three readings of each script against each other: by one worker, by a pool of up to eight,
// and by the pipeline alone. The first two must agree in files, console lines and outcomes, the
// third in bytes and status.
TEST_F(BatchRun, SameOutputsWhateverTheWorkers) {
  for (bool lenient : {false, true}) {
    SCOPED_TRACE(lenient ? "lenient" : "default");
    std::string oneLines, manyLines;
    const std::vector<batch::Outcome> one = run("one", 1, lenient, &oneLines);
    const std::vector<batch::Outcome> many = run("many", 8, lenient, &manyLines);
    const auto oneFiles = filesUnder(*top_ / "one");
    // Compares names and bytes at once, so the checks against the pipeline alone need just one of
    // the two folders.
    EXPECT_EQ(oneFiles, filesUnder(*top_ / "many"));
    EXPECT_EQ(comparableLines(oneLines), comparableLines(manyLines));

    metadata::ParseOptions options;
    options.lenient = lenient;
    std::map<int, int> statuses;
    // The loop indexes both lists by script, so a wrong size has to stop the test here.
    ASSERT_EQ(one.size(), found_->scripts.size());
    ASSERT_EQ(many.size(), found_->scripts.size());
    for (size_t i = 0; i < one.size(); ++i) {
      // Workers take the largest script first, but each outcome is stored at its script's own
      // index, so `i` means the same script in all three lists.
      const batch::Script& script = found_->scripts[i];
      SCOPED_TRACE(script.path);
      const auto [text, status] = alone(script.path, options);
      ++statuses[status];
      EXPECT_EQ(one[i].status, status);
      // Status 3 goes with .json too: the tables that could be read are still written.
      EXPECT_EQ(one[i].output, script.output + (status == 1 ? ".err" : ".json"));
      ASSERT_EQ(oneFiles.count(one[i].output), 1u);
      EXPECT_EQ(oneFiles.at(one[i].output), text);
      for (const batch::Outcome* o : {&one[i], &many[i]}) {
        EXPECT_EQ(o->path, script.path);
        EXPECT_EQ(o->bytes, script.bytes);
        EXPECT_EQ(o->status, status);
      }
      EXPECT_EQ(one[i].output, many[i].output);
      EXPECT_EQ(one[i].tables, many[i].tables);
      EXPECT_EQ(one[i].problems, many[i].problems);
      EXPECT_EQ(one[i].firstProblem, many[i].firstProblem);
      ASSERT_EQ(one[i].leftOut.size(), many[i].leftOut.size());
      for (size_t k = 0; k < one[i].leftOut.size(); ++k) {
        EXPECT_EQ(one[i].leftOut[k].name, many[i].leftOut[k].name);
        EXPECT_EQ(one[i].leftOut[k].line, many[i].leftOut[k].line);
        EXPECT_EQ(one[i].leftOut[k].problem, many[i].leftOut[k].problem);
      }
      // With status 3 each table left out counts as one problem, so two entries in `leftOut` mean
      // problems is 2. For other statuses the value is compared with itself.
      EXPECT_EQ(one[i].problems,
                status == 3 ? static_cast<int64_t>(one[i].leftOut.size()) : one[i].problems);
      EXPECT_EQ(one[i].firstProblem.empty(), status == 0);
    }
    // Each kind of outcome is among them.
    EXPECT_GT(statuses[0], 0);
    EXPECT_GT(statuses[1], 0);
    if (lenient) {
      EXPECT_GT(statuses[3], 0);
    }
    // Every line is whole and names its script first.
    for (const std::string& line : comparableLines(manyLines)) {
      // A line torn or mixed with another worker's would begin with something other than a
      // script's path.
      const bool named =
          std::any_of(found_->scripts.begin(), found_->scripts.end(),
                      [&](const auto& s) { return line.starts_with(s.path + ": "); });
      EXPECT_TRUE(named) << line;
    }
  }
}

TEST_F(BatchRun, OutputsReplaceThoseOfAnEarlierRun) {
  const fs::path in = *top_ / "flip";
  const fs::path out = *top_ / "flip-out";
  fs::remove_all(in);
  fs::remove_all(out);
  writeFile(in / "t.sql", "CREATE TABLE d.t (c INTEGER);\n");
  // The comma before the closing bracket is the syntax error that gives this script an .err
  // output.
  writeFile(in / "sub/u.sql", "CREATE TABLE d.u (c INTEGER,);\n");
  writeFile(out / "kept.txt", "not ours");
  writeFile(out / "sub/t.sql.json", "not ours either: another script's name");
  batch::Options options;
  options.outDir = out.string();
  auto runOnce = [&] {
    batch::Found found;
    EXPECT_EQ(batch::FindScripts({in.string()}, found), "");
    // The writer does nothing but is not empty; an empty one would send the lines to standard
    // error.
    batch::Console console([](std::string_view) {});
    return batch::RunScripts(found.scripts, options, console);
  };
  std::vector<batch::Outcome> first = runOnce();
  ASSERT_EQ(first.size(), 2u);
  // Outcomes follow the order of the scripts found, here sub/u.sql before t.sql.
  EXPECT_EQ(first[0].status, 1);
  EXPECT_EQ(first[1].status, 0);
  const auto before = filesUnder(out);
  // The two files put there beforehand and one output for each script.
  EXPECT_EQ(before.size(), 4u);
  EXPECT_EQ(before.count("sub/u.sql.err"), 1u);
  EXPECT_EQ(before.at("t.sql.json"), alone((in / "t.sql").string(), {}).first);
  EXPECT_EQ(before.at("sub/u.sql.err"), alone((in / "sub/u.sql").string(), {}).first);

  // The outcomes flip: each output takes the place of its twin, the rest stays as it was.
  writeFile(in / "t.sql", "CREATE TABLE d.t (c INTEGER,);\n");
  writeFile(in / "sub/u.sql", "CREATE TABLE d.u (c INTEGER);\n");
  std::vector<batch::Outcome> second = runOnce();
  EXPECT_EQ(second[0].status, 0);
  EXPECT_EQ(second[1].status, 1);
  const auto after = filesUnder(out);
  std::vector<std::string> names;
  for (const auto& [name, text] : after) names.push_back(name);
  // The map yields names in sorted order. The full list shows that both old twins are gone and
  // that no temporary file stayed behind.
  EXPECT_EQ(names, (std::vector<std::string>{"kept.txt", "sub/t.sql.json", "sub/u.sql.json",
                                             "t.sql.err"}));
  EXPECT_EQ(after.at("kept.txt"), "not ours");
  EXPECT_EQ(after.at("sub/t.sql.json"), "not ours either: another script's name");
  EXPECT_EQ(after.at("t.sql.err"), alone((in / "t.sql").string(), {}).first);
  EXPECT_EQ(after.at("sub/u.sql.json"), alone((in / "sub/u.sql").string(), {}).first);
}

TEST(Console, LinesAndTheProgressLine) {
  std::string written;
  batch::Console console([&](std::string_view text) { written.append(text); }, 40);
  console.Lines("a.sql: ", "first\nsecond\n");
  console.Progress("vestrel: 1/3 scripts");
  // At 26 characters this is longer than the 20 drawn before, so a carriage return and the new
  // text cover the old line without blanking.
  console.Progress("vestrel: 2/3 scripts, slow");
  // The text lacks its line feed and gets one. The 26 characters of the progress line are blanked
  // first, and the line is drawn again below the hint.
  console.Lines("b.sql: ", "hint");
  // Just 12 characters after 26: without the blanking, the tail of the longer line would stay on
  // the screen.
  console.Progress("vestrel: 3/3");
  console.EndProgress();
  // Nothing is written for this, and the summary after it comes without blanking, since no
  // progress line is held any more.
  console.Progress("vestrel: drawn no more");
  console.Lines("", "summary\n");
  EXPECT_EQ(written,
            "a.sql: first\na.sql: second\n"
            "\rvestrel: 1/3 scripts"
            "\rvestrel: 2/3 scripts, slow"
            "\r                          \rb.sql: hint\nvestrel: 2/3 scripts, slow"
            "\r                          \rvestrel: 3/3"
            "\r            \r"
            "summary\n");

  // Not a terminal: lines only.
  written.clear();
  batch::Console plain([&](std::string_view text) { written.append(text); }, 0);
  plain.Progress("vestrel: 1/3 scripts");
  plain.Lines("c.sql: ", "x\n");
  // Progress returned before it stored a line, so there is nothing to blank and not even a
  // carriage return is written.
  plain.EndProgress();
  EXPECT_EQ(written, "c.sql: x\n");
}

}  // namespace
