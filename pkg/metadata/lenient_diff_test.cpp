// The lenient read against the default one: on every script that the default read takes whole
// (no syntax error, no early stop), both give the same tables, byte for byte in JSON, and the
// same problems. Inputs: the examples and fixtures, the real scripts when they are there,
// generated workloads and line-level edits of all of them. And on the mixed real-world workload,
// the lenient read records every table.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "pkg/fsutils/fsutils.h"
#include "pkg/metadata/grammar/fast_parser/fast_parser.h"
#include "pkg/metadata/table.h"
#include "pkg/metadata/table_teradata_parse_ddl.h"
#include "pkg/metadata/tera_listener.h"
#include "tests/support/inputs.h"

namespace {

struct Outcome {
  std::string error;  // the error text, empty on success
  std::string json;
  int64_t unreadTables = 0;
  size_t tables = 0;
};

Outcome read(const std::string& script, bool lenient) {
  Outcome outcome;
  metadata::teraListener listener("t.sql");
  metadata::TableList tables;
  metadata::ParseOptions options;
  options.lenient = lenient;
  metadata::ParseReport report;
  ombrix::Error err = metadata::parseTableDDLString(script, listener, tables, options, &report);
  if (err) outcome.error = err.Text();
  outcome.json = metadata::TablesJSON(tables);
  outcome.unreadTables = report.unreadTables;
  outcome.tables = tables.size();
  return outcome;
}

// Whether the default read takes the script whole: the grammar reads it to its end; and how
// many CREATE TABLE statements it reads.
bool readWhole(const std::string& script, int64_t* tables = nullptr) {
  grammar::FastParse parse = grammar::FastParser(script).Parse();
  if (tables != nullptr) {
    *tables = 0;
    for (int32_t i = 0; i < parse.tree.size(); ++i) {
      const grammar::Node& node = parse.tree.node(i);
      if (node.kind == grammar::NodeKind::kRule && node.rule == grammar::Rule::Create_statement) {
        ++*tables;
      }
    }
  }
  return parse.ok && !parse.stoppedEarly;
}

struct Tally {
  int compared = 0;
  int notWhole = 0;
  int leftOut = 0;  // compared, and a table with a problem of its own left out
};

// Compares the two reads of `text` as the reader hands it to them: with every line end CR LF
// (the default read's line comment takes the character after "--", so "--" at the end of a
// line that ends in a lone LF would take the next line too, which no read of a file meets).
void compare(const std::string& text, const std::string& label, Tally& tally) {
  const std::string script = fsutils::normalizeLineEnds(text);
  int64_t statements = 0;
  if (!readWhole(script, &statements)) {
    ++tally.notWhole;
    return;
  }
  ++tally.compared;
  const Outcome strict = read(script, false);
  const Outcome lenient = read(script, true);
  if (!strict.error.empty() && lenient.unreadTables > 0) {
    // A table with a problem of its own (a primary index column it lacks, a number out of
    // range) fails the default read; the lenient one leaves that table out and keeps the rest.
    // What still fails it (annotations) fails the default read too.
    ++tally.leftOut;
    EXPECT_NE(strict.error.find(lenient.error), std::string::npos) << label;
    EXPECT_EQ(static_cast<int64_t>(lenient.tables) + lenient.unreadTables, statements) << label;
    return;
  }
  EXPECT_EQ(lenient.error, strict.error) << label;
  EXPECT_EQ(lenient.json, strict.json) << label;
  EXPECT_EQ(lenient.unreadTables, 0) << label;
}

// Statements of other kinds and real-world forms to put between lines.
const char* const kInsertions[] = {
    "DROP TABLE d.x;",
    "INSERT INTO d.x VALUES (1, 'a;b');",
    "SELECT * FROM d.x WHERE a >= 1;",
    ".LOGON tdp/u,p;",
    "CREATE VIEW d.v AS SELECT 1 AS a;",
    "REPLACE PROCEDURE d.p () BEGIN DELETE FROM d.x; END;",
    ";",
    "CREATE TABLE d.n (a INT) NO PRIMARY INDEX;",
    "CREATE TABLE d.q (\"Date\" DATE, CONSTRAINT pk PRIMARY KEY (\"Date\"));",
    "LOCKING ROW FOR ACCESS SEL * FROM d.x;",
};

// Line-level edits: a line deleted, doubled or swapped with the next, or a statement of another
// kind put before it.
std::string editLines(const std::string& source, std::mt19937& rng) {
  std::vector<std::string> lines;
  std::istringstream in(source);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  if (lines.empty()) return source;
  const int edits = 1 + static_cast<int>(rng() % 3);
  for (int e = 0; e < edits; ++e) {
    const size_t at = rng() % lines.size();
    switch (rng() % 4) {
      case 0:
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(at));
        break;
      case 1:
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), lines[at]);
        break;
      case 2:
        if (at + 1 < lines.size()) std::swap(lines[at], lines[at + 1]);
        break;
      default:
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at),
                     kInsertions[rng() % std::size(kInsertions)]);
        break;
    }
    if (lines.empty()) break;
  }
  std::string out;
  for (const std::string& line : lines) out += line + "\n";
  return out;
}

// The examples, the fixtures read whole by the default read (the four of tests/fixtures/ddl, the
// e2e one) and, when they are there, seven real scripts.
constexpr int kOwnScriptsReadWhole = 6;
constexpr int kRealScriptsReadWhole = 7;

TEST(LenientDiff, Scripts) {
  Tally tally;
  for (const testsupport::Script& script : testsupport::AllScripts()) {
    compare(script.text, script.name, tally);
  }
  std::printf("scripts: %d compared, %d not read whole by default\n", tally.compared,
              tally.notWhole);
  EXPECT_GE(tally.compared, kOwnScriptsReadWhole +
                                (testsupport::RealScripts().empty() ? 0 : kRealScriptsReadWhole));
}

TEST(LenientDiff, GeneratedWorkloads) {
  Tally tally;
  for (int seed : {1, 2, 3}) {
    const std::string script =
        testsupport::Generate("gen_ddl", "--size-mb 0.5 --seed " + std::to_string(seed));
    compare(script, "workload " + std::to_string(seed), tally);
  }
  EXPECT_EQ(tally.compared, 3);
}

TEST(LenientDiff, LineEdits) {
  std::vector<std::string> bases;
  for (const testsupport::Script& script : testsupport::AllScripts()) bases.push_back(script.text);
  bases.push_back(testsupport::Generate("gen_ddl", "--size-mb 0.02 --seed 4"));
  std::mt19937 rng(20261215);
  Tally tally;
  for (size_t b = 0; b < bases.size(); ++b) {
    for (int m = 0; m < 20; ++m) {
      const std::string script = fsutils::normalizeLineEnds(editLines(bases[b], rng));
      compare(script, "edit " + std::to_string(m) + " of base " + std::to_string(b), tally);
      // Whatever the edit, the lenient read ends, and never with a syntax error.
      const Outcome lenient = read(script, true);
      EXPECT_EQ(lenient.error.find("invalid syntax"), std::string::npos);
    }
  }
  const int edits = tally.compared + tally.notWhole;
  std::printf("line edits: %d of %zu bases, %d compared, %d not read whole by default\n", edits,
              bases.size(), tally.compared, tally.notWhole);
  // About one edit in eight leaves a script the default read takes whole; the minimums are
  // fractions of the edits, so that they hold for whichever scripts are here.
  EXPECT_GT(tally.compared, edits / 12);
  EXPECT_GT(tally.notWhole, edits / 2);
}

// The mixed workload holds the generated tables and as many widened ones, between statements of
// every other kind: the lenient read records every one of them.
TEST(LenientDiff, MixedWorkloadEveryTable) {
  std::string summary;
  const std::string script =
      testsupport::Generate("gen_mixed_ddl", "--size-mb 1 --seed 5", &summary);
  ASSERT_NE(script, "");
  std::smatch m;
  ASSERT_TRUE(
      std::regex_search(summary, m, std::regex(R"((\d+) tables of gen_ddl.py, (\d+) wider)")))
      << summary;
  const size_t expected = std::stoul(m[1]) + std::stoul(m[2]);
  const Outcome lenient = read(script, true);
  EXPECT_EQ(lenient.error, "");
  EXPECT_EQ(lenient.unreadTables, 0);
  EXPECT_EQ(lenient.tables, expected);
}

}  // namespace
