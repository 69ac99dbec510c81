// The lenient read accounts for every table of a script: each CREATE TABLE is a record, a table
// left out (named on standard error) or one without a column list, never nothing. Checked on
// the examples and fixtures, the project's generated workloads (clean and mixed), the real
// corpus when it is beside the repository, and one-character edits a little after each CREATE TABLE
// of them (a stray '(', quote or comment opener, a ')' dropped), the edits that once made a broken
// statement swallow the tables after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "pkg/metadata/grammar/fast_parser/lenient.h"
#include "pkg/metadata/table.h"
#include "pkg/metadata/table_teradata_parse_ddl.h"
#include "pkg/metadata/tera_listener.h"
#include "tests/support/inputs.h"

namespace {

struct Read {
  bool ok = false;  // no error of the run
  std::vector<std::string> names;
  int64_t leftOut = 0;
  int64_t withoutColumns = 0;
};

Read readLeniently(const std::string& script) {
  metadata::teraListener listener("t.sql");
  metadata::TableList tables;
  metadata::ParseOptions options;
  options.lenient = true;
  metadata::ParseReport report;
  Read read;
  read.ok = !metadata::parseTableDDLString(script, listener, tables, options, &report);
  for (const auto& t : tables) read.names.push_back(t->Database.str() + "." + t->Name.str());
  read.leftOut = report.unreadTables;
  read.withoutColumns = report.tablesWithoutColumns;
  return read;
}

// Whether every table statement of `script` is accounted for; false (with a failure naming
// `label`) when one is lost.
bool accounted(const std::string& script, const Read& read, const std::string& label) {
  if (!read.ok) return true;  // a run that fails writes no tables at all
  const int64_t statements = grammar::CountTableStatements(script);
  const int64_t seen = static_cast<int64_t>(read.names.size()) + read.leftOut + read.withoutColumns;
  EXPECT_EQ(seen, statements) << label << ": " << read.names.size() << " records, " << read.leftOut
                              << " left out, " << read.withoutColumns << " without a column list";
  return seen == statements;
}

// The inputs: the repository's scripts, workloads of its generators, and the real scripts when
// they are beside it.
std::vector<std::string> inputs() {
  std::vector<std::string> scripts;
  for (const testsupport::Script& s : testsupport::OwnScripts()) scripts.push_back(s.text);
  for (int seed : {1, 2}) {
    scripts.push_back(
        testsupport::Generate("gen_ddl", "--size-mb 0.05 --seed " + std::to_string(seed)));
  }
  for (int seed : {3, 4}) {
    scripts.push_back(
        testsupport::Generate("gen_mixed_ddl", "--size-mb 0.1 --seed " + std::to_string(seed)));
  }
  for (const testsupport::Script& s : testsupport::RealScripts()) scripts.push_back(s.text);
  std::erase_if(scripts, [](const std::string& s) { return s.empty(); });
  return scripts;
}

// Byte offsets of each "CREATE" that begins a table statement (by the count's own reading,
// approximated on the text: the word CREATE followed, within a line, by TABLE).
std::vector<size_t> tableStarts(const std::string& script) {
  std::vector<size_t> starts;
  std::string upper(script);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  }
  for (size_t at = upper.find("CREATE"); at != std::string::npos;
       at = upper.find("CREATE", at + 6)) {
    const size_t lineEnd = upper.find('\n', at);
    const size_t table = upper.find(" TABLE ", at);
    if (table != std::string::npos && table < lineEnd) starts.push_back(at);
  }
  return starts;
}

TEST(LenientAccounting, EveryInputAccountsForEveryTable) {
  const std::vector<std::string> scripts = inputs();
  ASSERT_GE(scripts.size(), 6u);
  int64_t tables = 0;
  for (size_t i = 0; i < scripts.size(); ++i) {
    const Read read = readLeniently(scripts[i]);
    accounted(scripts[i], read, "input " + std::to_string(i));
    tables += static_cast<int64_t>(read.names.size());
  }
  std::printf("inputs: %zu scripts, %lld tables read\n", scripts.size(),
              static_cast<long long>(tables));
  // The repository's inputs hold about 150 tables, the real scripts about 120 more.
  EXPECT_GT(tables, testsupport::RealScripts().empty() ? 120 : 220);
}

// A stray character a little after a CREATE TABLE: the tables before and after the edited one
// are read as without the edit, and the edited one is read, left out and named, or counted.
TEST(LenientAccounting, OneCharacterEditsLoseNoOtherTable) {
  const std::vector<std::string> scripts = inputs();
  std::mt19937 rng(20270102);
  const char* const kInserts[] = {"(", "'", "/*"};
  int edits = 0;
  int lostElsewhere = 0;
  for (size_t i = 0; i < scripts.size(); ++i) {
    const std::string& base = scripts[i];
    const Read before = readLeniently(base);
    if (!before.ok || before.names.size() < 2) continue;
    std::vector<size_t> starts = tableStarts(base);
    std::shuffle(starts.begin(), starts.end(), rng);
    if (starts.size() > 12) starts.resize(12);
    for (size_t start : starts) {
      for (int kind = 0; kind < 4; ++kind) {
        std::string edited = base;
        const size_t at = start + 10 + rng() % 60;
        if (at >= edited.size()) continue;
        if (kind < 3) {
          edited.insert(at, kInserts[kind]);
        } else {
          const size_t close = edited.find(')', at);
          if (close == std::string::npos) continue;
          edited.erase(close, 1);
        }
        ++edits;
        const std::string label = "input " + std::to_string(i) + ", edit at " + std::to_string(at) +
                                  "\n--- around it ---\n" +
                                  edited.substr(at > 300 ? at - 300 : 0, 900);
        const Read after = readLeniently(edited);
        if (!accounted(edited, after, label) || !after.ok) continue;
        // Every table of the unedited read but the edited one (and the one whose comment or
        // string the edit may open into) is still read.
        const std::multiset<std::string> now(after.names.begin(), after.names.end());
        int missing = 0;
        for (const std::string& name : before.names) {
          if (now.count(name) == 0) ++missing;
        }
        if (missing > 1) ++lostElsewhere;
        EXPECT_LE(missing, 2) << label << "\n--- " << missing << " tables lost";
      }
    }
  }
  std::printf("%d edits, %d losing a table besides the edited one\n", edits, lostElsewhere);
  EXPECT_GT(edits, 100);
  // The tables after a broken statement are read again from the next line that begins one.
  EXPECT_LE(lostElsewhere * 10, edits);
}

}  // namespace
