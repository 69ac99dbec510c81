// The grammar as users meet it: scripts through the real binary, checked for whether they parse,
// for the exact syntax-error lines, for the warning when a script is not read to its end, and
// whole scripts against their recorded expectations: the fixtures written for this project and,
// when they are there, the real scripts by others.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "tests/support/inputs.h"
#include "tests/support/run.h"

using testsupport::RunVestrel;
using testsupport::TempDir;

namespace {

constexpr std::string_view kStart = "antlr warns:\n(START)\n";
constexpr std::string_view kEnd = "(END)";
const std::string kStatementStart =
    "expecting {KW_COLLECT, KW_COMMENT, KW_CREATE, KW_DATABASE, KW_NONTEMPORAL, '/*+', '--+'}";

struct Outcome {
  testsupport::RunResult run;
  bool syntaxError = false;
  std::string captured;  // the syntax-error lines, as the run reported them
  std::string stopped;   // the "parsing stopped" warning without its date, or empty
};

Outcome runScript(const std::string& script) {
  TempDir dir;
  std::string path = dir.Write("t.sql", script);
  Outcome o;
  o.run = RunVestrel({"-file", path});
  size_t start = o.run.out.find(kStart);
  if (start != std::string::npos) {
    o.syntaxError = true;
    start += kStart.size();
    size_t end = o.run.out.find(kEnd, start);
    o.captured = o.run.out.substr(start, end == std::string::npos ? end : end - start);
  }
  // The warning names the file by the path given; tests compare it as "t.sql".
  const std::string marker = "file=" + path + ":";
  size_t warn = o.run.err.find(marker + " parsing stopped");
  if (warn != std::string::npos) {
    size_t rest = warn + marker.size();
    o.stopped = "file=t.sql:" + o.run.err.substr(rest, o.run.err.find('\n', rest) - rest);
  }
  return o;
}

std::string wrap(const std::string& columns) { return "CREATE TABLE t (" + columns + ")"; }

std::string stoppedAt(const std::string& where) {
  return "file=t.sql: parsing stopped at line " + where + "; the rest of the script was not read";
}

struct Case {
  std::string script;
  bool clean;            // parses without any syntax-error line
  std::string captured;  // when not empty: the exact syntax-error lines
  /// Where `program` ended early, e.g. "2:0 before 'NO'"; empty: a clean script is read to its
  /// end (not checked for scripts with errors, where recovery decides).
  std::string stoppedAt;
};

// The edge cases of the grammar, from the start rule down to the index clauses.
const std::vector<Case>& cases() {
  static const std::vector<Case> kCases = {
      // The parse run.
      {"", false, "line 1:0 mismatched input '<EOF>' " + kStatementStart + "\n", ""},
      {"  \r\n-- only comments\r\n/* here */ \t\r\n", false,
       "line 4:0 mismatched input '<EOF>' " + kStatementStart + "\n", ""},
      {"CREATE TABLE t (a INTEGER);\r\n", true, "", ""},
      {wrap("a INTEGER, b ? INTEGER"), false, "line 1:29 token recognition error at: '?'\n", ""},
      {"CREATE TABLE t (a INTEGER)\r\nINSERT INTO t VALUES (1);\r\nCREATE TABLE u (b INTEGER)",
       true, "", "2:0 before 'INSERT'"},
      {"CREATE TABLE t (a INTEGER)\r\n$INSERT", false, "line 2:0 token recognition error at: '$'\n",
       "2:1 before 'INSERT'"},
      {"INSERT INTO t VALUES (1);", false,
       "line 1:0 mismatched input 'INSERT' " + kStatementStart + "\n", ""},
      // Statements.
      {"CREATE TABLE a (x INTEGER)\r\nCREATE TABLE b (y INTEGER)", true, "", ""},
      {"CREATE TABLE a (x INTEGER);\r\nCREATE TABLE b (y INTEGER);", true, "", ""},
      {"CREATE TABLE a (x INTEGER);;\r\nCREATE TABLE b (y INTEGER);", true, "", "1:27 before ';'"},
      {"CREATE TABLE a (x INTEGER);\r\nREPLACE VIEW v AS SELECT 1;\r\nCREATE TABLE b (y INTEGER);",
       true, "", "2:0 before 'REPLACE'"},
      {"DATABASE sales;", true, "", ""},
      {"DATABASE 5", false, "line 1:9 mismatched input '5' expecting IDENTIFIER\n", ""},
      {"COMMENT ON TABLE t IS 'x'", true, "", ""},
      {"COMMENT ON COLUMN db.t.c IS 'x'", true, "", ""},
      {"COMMENT ON COLUMN c IS 'x'", false, "", ""},
      {"COMMENT ON t IS 'x'", false, "", ""},
      {"COLLECT STATISTICS COLUMN (a) ON db.t", true, "", ""},
      {"COLLECT STATISTICS ON db.t COLUMN (a)", true, "", "1:27 before 'COLUMN'"},
      {"COLLECT STATISTICS USING SAMPLE 10 PERCENT COLUMN (a) ON t", false, "", ""},
      {"COLLECT STATISTICS USING SAMPLE +10 PERCENT COLUMN (a) ON t", true, "", ""},
      {"COLLECT STATISTICS USING SAMPLE 10.0 PERCENT COLUMN (a) ON t", true, "", ""},
      {"COLLECT STATISTICS COLUMN (PARTITION) ON t", true, "", ""},
      {"COLLECT STATISTICS COLUMN (PARTITION) AS p ON t", true, "", ""},
      {"/*+ +a = 1 +b = 'x' */", true, "", ""},
      {"/*+ +a = 1, +b = 'x' */", false, "", ""},
      {"/*++key=1*/", true, "", ""},
      {"/*+key=1*/", false, "", ""},
      {"/*+ +123 = 1 */", false, "", ""},
      {"--+ +a = 1", true, "", ""},
      {"--+ +a = 1 +b = 2", true, "", "1:11 before '+b'"},
      {"--+ +a = abc", false, "", ""},
      {"--+ 'a' = true", true, "", ""},
      {"CREATE MULTISET VOLATILE TABLE t (a INTEGER)", true, "", ""},
      {"CREATE VOLATILE MULTISET TABLE t (a INTEGER)", false, "", ""},
      {"CREATE TABLE t, NO FALLBACK, NO BEFORE JOURNAL, NO AFTER JOURNAL, CHECKSUM = DEFAULT, "
       "DEFAULT MERGEBLOCKRATIO (a INTEGER)",
       true, "", ""},
      {"CREATE TABLE t, BLOCKCOMPRESSION = MANUAL, BLOCKCOMPRESSIONALGORITHM = ZLIB, "
       "BLOCKCOMPRESSIONLEVEL = 6 (a INTEGER)",
       true, "", ""},
      {"CREATE TABLE t, DATABLOCKSIZE = MAXIMUM DATABLOCKSIZE (a INTEGER)", true, "", ""},
      {"CREATE TABLE t, MAXIMUM DATABLOCKSIZE (a INTEGER)", false, "", ""},
      {"CREATE TABLE Date (a INTEGER)", false, "", ""},
      {"CREATE TABLE t (a INTEGER", false,
       "line 1:25 mismatched input '<EOF>' expecting {',', ')', '/*+', '--+'}\n", ""},
      // Columns and data types.
      {wrap("id INTEGER NOT NULL, name VARCHAR(100) CHARACTER SET LATIN NOT CASESPECIFIC "
            "TITLE 'Name'"),
       true, "", ""},
      {wrap("a DECIMAL(18,2), b DECIMAL(18), c NUMBER"), true, "", ""},
      {wrap("a DECIMAL"), false, "", ""},
      {wrap("a FLOAT(53)"), false, "", ""},
      {wrap("a TIMESTAMP(6) WITH TIME ZONE, b TIME WITH DEFAULT"), true, "", ""},
      {wrap("a CLOB(1000) CHARACTER SET UNICODE, b VARCHAR(10) CHARACTER SET UNICODE"), true, "",
       ""},
      {wrap("a INTEGER COMPRESS NULL, b CHAR(1) COMPRESS ('a','b'), c INTEGER NO COMPRESS, "
            "d INTEGER COMPRESS"),
       true, "", ""},
      {wrap("a INTEGER COMPRESS ()"), false, "", ""},
      {wrap("a INTEGER DEFAULT 0, b INTEGER DEFAULT -1, c CHAR DEFAULT 'x', "
            "d DATE DEFAULT DATE '2000-01-01', e INTEGER DEFAULT NULL"),
       true, "", ""},
      {wrap("a DATE DEFAULT CURRENT_DATE"), false, "", ""},
      {wrap("a INTERVAL DAY(2) TO SECOND, b INTERVAL SECOND(2,6)"), true, "", ""},
      {wrap("a INTERVAL DAY TO SECOND(6)"), false, "", ""},
      {wrap("vf DATE, vt DATE, PERIOD FOR vp (vf, vt) AS VALIDTIME, p PERIOD(DATE)"), true, "", ""},
      {wrap("Date INTEGER"), false, "", ""},
      {wrap("Title INTEGER"), false, "", ""},
      {wrap("Year INTEGER"), false, "", ""},
      {wrap("Values INTEGER"), false, "", ""},
      {wrap("Value INTEGER"), true, "", ""},
      {wrap("a INTEGER\r\n--+ +column.a.key = 'x'\r\n, b INTEGER"), true, "", ""},
      {wrap("a INTEGER, b INTEGER, /*+ +k = 1 */"), true, "", ""},
      {wrap("a INTEGER, b INTEGER /*+ +k = 1 */"), false, "", ""},
      // Indexes and the footer.
      {wrap("a INTEGER, b INTEGER") + " UNIQUE PRIMARY INDEX pk_name (a, b)", true, "", ""},
      {wrap("a INTEGER, d DATE") +
           " PRIMARY INDEX (a) PARTITION BY RANGE_N(d BETWEEN DATE '2000-01-01' AND "
           "DATE '2030-12-31' EACH INTERVAL '1' DAY)",
       true, "", ""},
      {wrap("a INTEGER, d DATE") + " PRIMARY INDEX (a) PARTITION BY d", true, "", ""},
      {wrap("a INTEGER") + " PRIMARY INDEX (a) PARTITION BY COLUMN", false, "", ""},
      {wrap("a INTEGER, c INTEGER") +
           " UNIQUE INDEX (c), INDEX idx (c) INDEX (c) ORDER BY VALUES (c)",
       true, "", ""},
      {wrap("a INTEGER") + " PRIMARY AMP INDEX (a)", false, "", ""},
      {wrap("a INTEGER") + "\r\nNO PRIMARY INDEX;\r\n" + wrap("b INTEGER"), true, "",
       "2:0 before 'NO'"},
      {wrap("a INTEGER") + " PRIMARY INDEX (a) ON COMMIT PRESERVE ROWS", true, "", ""},
      {wrap("a INTEGER") + " ON COMMIT PRESERVE ROWS PRIMARY INDEX (a)", true, "",
       "1:51 before 'PRIMARY'"},
      {wrap("a INTEGER") + " PRIMARY INDEX ()", false, "", ""},
  };
  return kCases;
}

TEST(GrammarAcceptance, EdgeCases) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.script);
    Outcome o = runScript(c.script);
    EXPECT_EQ(o.syntaxError, !c.clean) << o.run.out;
    if (!c.captured.empty()) {
      EXPECT_EQ(o.captured, c.captured);
    }
    if (c.stoppedAt.empty() && c.clean) {
      EXPECT_EQ(o.stopped, "");
    } else if (!c.stoppedAt.empty()) {
      EXPECT_EQ(o.stopped, stoppedAt(c.stoppedAt));
    }
    if (o.syntaxError) {
      EXPECT_EQ(o.run.status, 1);
    }
  }
}

// The rest of a script after a statement the grammar does not know is lost: the run says so on
// standard error, and keeps its result and status.
TEST(GrammarAcceptance, UnknownStatementStopsTheParseWithAWarning) {
  Outcome o =
      runScript("CREATE TABLE a (x INTEGER);\r\nDROP TABLE b;\r\nCREATE TABLE c (y INTEGER);\r\n");
  EXPECT_EQ(o.run.status, 0);
  EXPECT_NE(o.run.out.find("\"a\""), std::string::npos) << o.run.out;
  EXPECT_EQ(o.run.out.find("\"c\""), std::string::npos) << o.run.out;
  EXPECT_EQ(o.stopped, stoppedAt("2:0 before 'DROP'"));
  // One warning, on a line of its own after the logger's date and time.
  EXPECT_TRUE(std::regex_search(o.run.err, std::regex(R"(^\d{4}/\d\d/\d\d \d\d:\d\d:\d\d file=)")))
      << o.run.err;
  EXPECT_EQ(o.run.err.find("parsing stopped", o.run.err.find("parsing stopped") + 1),
            std::string::npos);

  Outcome whole = runScript("CREATE TABLE a (x INTEGER);\r\nCREATE TABLE c (y INTEGER);\r\n");
  EXPECT_EQ(whole.run.status, 0);
  EXPECT_EQ(whole.run.err, "");
}

// Every error of a long broken script is reported, lexer and parser lines in script order.
TEST(GrammarAcceptance, HundredsOfErrorsAllReportedInOrder) {
  const int kStatements = 300;
  std::string script;
  std::string expected;
  for (int i = 1; i <= kStatements; ++i) {
    // A stray character the lexer drops, and a column list that is never closed.
    std::string n = std::to_string(i);
    script += "CREATE TABLE t" + n + " (a INTEGER # , b DECIMAL(5)\r\n";
    expected +=
        "line " + n + ":" + std::to_string(26 + n.size()) + " token recognition error at: '#'\n";
    expected += "line " + std::to_string(i + 1) + ":0 extraneous input " +
                (i < kStatements ? "'CREATE'" : "'<EOF>'") + " expecting {',', ')'}\n";
  }
  Outcome o = runScript(script);
  EXPECT_EQ(o.run.status, 1);
  EXPECT_EQ(o.captured, expected);
}

// A byte-order mark left in the text is an ordinary character that no token matches.
TEST(GrammarAcceptance, ByteOrderMarkInsideTheTextIsReported) {
  Outcome o = runScript(
      "CREATE TABLE t (a INTEGER)\r\n\xEF\xBB\xBF"
      "CREATE TABLE u (b INTEGER)");
  EXPECT_EQ(o.captured, "line 2:0 token recognition error at: '\xEF\xBB\xBF'\n");
}

// What the grammar makes of one whole script: ACCEPT (read whole, no message), STOP L:C (no
// message, parsing ends there) or FAIL L:C (the first message is at L:C).
struct Expectation {
  std::string file;
  std::string kind;
  std::string line, column;
};

void expectOutcome(const std::string& folder, const Expectation& e) {
  SCOPED_TRACE(folder + e.file + ": " + e.kind + " " + e.line + ":" + e.column);
  auto r = RunVestrel({"-file", folder + e.file});
  size_t start = r.out.find(kStart);
  bool syntaxError = start != std::string::npos;
  bool stopped = r.err.find("parsing stopped at line ") != std::string::npos;
  if (e.kind == "ACCEPT") {
    EXPECT_FALSE(syntaxError) << r.out;
    EXPECT_FALSE(stopped) << r.err;
    EXPECT_EQ(r.status, 0);
  } else if (e.kind == "STOP") {
    EXPECT_FALSE(syntaxError) << r.out;
    EXPECT_NE(r.err.find("parsing stopped at line " + e.line + ":" + e.column + " "),
              std::string::npos)
        << r.err;
  } else {
    ASSERT_TRUE(syntaxError) << r.out;
    EXPECT_EQ(r.status, 1);
    std::string first = "line " + e.line + ":" + e.column + " ";
    EXPECT_EQ(r.out.compare(start + kStart.size(), first.size(), first), 0)
        << r.out.substr(start, 200);
  }
}

// The fixtures written for this project (tests/fixtures/ddl), with expectations written by reading
// them; every script of the folder needs its row.
TEST(GrammarAcceptance, FixtureScripts) {
  const std::string folder = std::string(VESTREL_SOURCE_DIR) + "/tests/fixtures/ddl/";
  const Expectation expectations[] = {
      {"claims_staging_then_load.sql", "STOP", "26", "0"},  // the INSERT after two tables
      {"energy_mart_annotated.sql", "ACCEPT", "", ""},
      {"freight_show_table.sql", "ACCEPT", "", ""},
      {"hr_bteq_deploy.sql", "FAIL", "1", "0"},            // .LOGON
      {"insurance_policy_model.sql", "FAIL", "21", "37"},  // a column's CHECK
      {"library_loans_lowercase.sql", "ACCEPT", "", ""},
      {"ops_comments_and_stats.sql", "ACCEPT", "", ""},
      {"telecom_cdr_columnar.sql", "STOP", "38", "0"},  // NO PRIMARY INDEX
  };
  std::vector<std::string> expected;
  for (const Expectation& e : expectations) {
    expectOutcome(folder, e);
    expected.push_back("tests/fixtures/ddl/" + e.file);
  }
  std::vector<std::string> onDisk;
  for (const testsupport::Script& s : testsupport::OwnScripts()) {
    if (s.name.starts_with("tests/fixtures/ddl/")) onDisk.push_back(s.name);
  }
  EXPECT_EQ(onDisk, expected) << "a script of tests/fixtures/ddl without its row, or a row without "
                                 "its script";
}

// The real scripts, when they are there, against the expectations recorded beside them.
TEST(GrammarAcceptance, RealScripts) {
  if (testsupport::RealScripts().empty()) {
    GTEST_SKIP() << "no real scripts beside the repository";
  }
  const std::string folder = testsupport::RealScriptFolder();
  std::string sources = testsupport::ReadFile(folder + "SOURCES.md");
  std::regex row(R"(\| (\S+\.sql) \| (ACCEPT|STOP|FAIL)(?: (\d+):(\d+))?)");
  int files = 0;
  for (std::sregex_iterator it(sources.begin(), sources.end(), row), end; it != end; ++it) {
    const std::smatch& m = *it;
    ++files;
    expectOutcome(folder, {m[1].str(), m[2].str(), m[3].str(), m[4].str()});
  }
  EXPECT_EQ(files, 25);
}

}  // namespace
