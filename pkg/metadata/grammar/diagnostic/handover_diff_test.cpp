// The handover against the generated parser run over the whole script (see handover.h): on every
// script, the same collected messages, the same walk (every event, with its node's rule, tokens,
// texts and positions), the same stop and the same refusal. Scripts: hand-made cases (errors in
// consecutive statements, recovery that swallows statements, errors in the first and last
// statement, a stop after an error, every statement in error, lexer errors before and after a
// "no viable alternative" report), scripts drawn from a pool of clean and broken statements,
// the repository's scripts (and the real ones when they are there), generated workloads with
// injected errors and seeded mutations of all of them;
// each with the walk as the parse run does it (no token nodes) and with token nodes, walked on
// the parsing thread and walked ahead on another.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "pkg/metadata/grammar/lexer/lexer.h"
#include "pkg/metadata/grammar/testing/handover_check.h"
#include "pkg/metadata/grammar/testing/mutation.h"
#include "tests/support/inputs.h"

namespace grammar {
namespace {

std::string shortened(std::string_view text) {
  constexpr size_t kShown = 1200;
  if (text.size() <= kShown) return std::string(text);
  return std::string(text.substr(0, kShown / 2)) + " [...] " +
         std::string(text.substr(text.size() - kShown / 2));
}

struct Tally {
  int clean = 0;
  int handedOver = 0;
  int64_t regions = 0;
};

// The three ways the parse run may walk: as it does (no token nodes, walked on the parsing
// thread for a small script), with token nodes, and walked ahead in small batches.
std::vector<WalkOptions> walkModes() {
  WalkOptions asRun;
  asRun.leafNodes = false;
  WalkOptions withTokens;
  WalkOptions ahead;
  ahead.walkAheadFrom = 0;
  ahead.batchNodes = 7;
  return {asRun, withTokens, ahead};
}

bool check(const std::string& source, const std::string& label, Tally& tally,
           bool allModes = true) {
  std::vector<WalkOptions> modes = walkModes();
  if (!allModes) modes.resize(1);
  for (size_t m = 0; m < modes.size(); ++m) {
    HandoverCheck result = CheckHandover(source, modes[m]);
    if (!result.difference.empty()) {
      ADD_FAILURE() << label << " (walk mode " << m << "): " << result.difference
                    << "\n--- script ---\n"
                    << shortened(source);
      return false;
    }
    if (m == 0) {
      if (result.handedOver) {
        ++tally.handedOver;
        tally.regions += result.regions;
      } else {
        ++tally.clean;
      }
    }
  }
  return true;
}

// ---- Hand-made cases -----------------------------------------------------------------------

const char* const kCases[] = {
    // nothing to read
    "",
    "   -- only a comment\r\n",
    "INSERT INTO t VALUES (1);",
    ";",
    // one error, first, middle, last
    "CREATE TABLE a.b (A INTEGER,, B INTEGER);",
    "CREATE TABLE a.b (A INTEGER,, B INTEGER); DATABASE d; CREATE TABLE c (x INTEGER);",
    "DATABASE d; CREATE TABLE a.b (A INTEGER,, B INTEGER); CREATE TABLE c (x INTEGER);",
    "DATABASE d; CREATE TABLE c (x INTEGER); CREATE TABLE a.b (A INTEGER,, B INTEGER);",
    "DATABASE d; CREATE TABLE c (x INTEGER); CREATE TABLE a.b (A INTEGER,, B INTEGER)",
    // errors in consecutive statements, and in every statement
    "CREATE TABLE a (x INTEGER,,); CREATE TABLE b (y DECIMAL(,)); CREATE TABLE c (z INTEGER);",
    "CREATE TABLE a (x INTEGER,,) CREATE TABLE b (y INTEGER,,) CREATE TABLE c (z INTEGER,,)",
    "CREATE TABLE a (x INTEGER,,); CREATE TABLE b (y INTEGER,,); CREATE TABLE c (z INTEGER,,);",
    "DATABASE; DATABASE; DATABASE;",
    "DATABASE DATABASE DATABASE",
    "COMMENT ON TABLE IS 'x'; COMMENT ON COLUMN t IS 'y'; COLLECT STATS ON;",
    "CREATE TABLE t (a INTEGER) PRIMARY INDEX (; CREATE TABLE u (b INTEGER) PRIMARY INDEX (;",
    // recovery that swallows the following statements
    "CREATE TABLE a (x INTEGER COMPRESS (1, 2; DATABASE d; CREATE TABLE b (y INTEGER); "
    "CREATE TABLE c (z INTEGER);",
    "CREATE TABLE a (x INTEGER DEFAULT DATABASE d; CREATE TABLE b (y INTEGER)); DATABASE e;",
    "CREATE TABLE a (x INTEGER, CREATE TABLE b (y INTEGER); DATABASE e;",
    "CREATE TABLE a (x INTEGER) PRIMARY INDEX (x DATABASE d; DATABASE e;",
    "/*+ +a = 1 +b = DATABASE d; */ DATABASE e; CREATE TABLE t (x INTEGER);",
    "COLLECT STATS COLUMN (a ON t; DATABASE d; COLLECT STATS COLUMN (b) ON u;",
    // a stop after an error, and a stop right after the region
    "CREATE TABLE a (x INTEGER,,); INSERT INTO t VALUES (1); CREATE TABLE b (y INTEGER);",
    "CREATE TABLE a (x INTEGER,,); DATABASE d;; CREATE TABLE b (y INTEGER);",
    "CREATE TABLE a (x INTEGER,,) DROP TABLE a; CREATE TABLE b (y INTEGER,,);",
    "DATABASE d; CREATE TABLE a (x INTEGER,,); --+ +a = 1 +b = 2\r\nDATABASE e;",
    // lexer errors: inside, after, and after a no-viable-alternative report
    "DATABASE a; DATABASE \"b\"; DATABASE c;",
    "DATABASE a; DATABASE b # ; DATABASE c; DATABASE d #;",
    "CREATE TABLE a (x INTEGER,,); DATABASE b; DATABASE c #; DATABASE d;",
    "COMMENT ON x IS 'x'; DATABASE a # b; DATABASE c; DATABASE d # e;",
    "COMMENT ON x IS 'x'; DATABASE a; DATABASE c; DATABASE d # e; INSERT #",
    "CREATE TABLE t (a INTEGER, b PERIOD(FOO)); DATABASE x # y; CREATE TABLE u (c INTEGER,,);",
    "DATABASE a; DATABASE b; 'unclosed",
    "COLLECT STATS ON t # x; DATABASE b; DATABASE c,",
    "COLLECT STATS ON t . # x; DATABASE b;",
    "DATABASE a \"b\" DATABASE c \"d\" DATABASE e",
    // tokens the recovery conjures, errors at the end of the input
    "CREATE TABLE t (a DECIMAL(5, 2); DATABASE d;",
    "CREATE TABLE t (a INTEGER; DATABASE d; CREATE TABLE u (b INTEGER",
    "CREATE TABLE t (a INTEGER) PRIMARY INDEX",
    "DATABASE d; COMMENT ON COLUMN a.b.c IS",
    // choices that look past a statement's end
    "COLLECT STATS ON t CREATE TABLE u (a INTEGER,,); COLLECT STATS ON v . w; DATABASE x;",
    "COLLECT STATS ON t , CREATE TABLE u (a INTEGER); DATABASE x;",
    "COMMENT ON TABLE t IS 'x' DATABASE d COMMENT ON COLUMN c IS 'y' DATABASE e;",
    "DATABASE d; NONTEMPORAL CREATE TABLE t (a INTEGER,,); NONTEMPORAL DATABASE e;",
    // the same recovery twice in one region and in two: the strategy's memory of its last
    // recovery carries over
    "CREATE TABLE t (a INTEGER) UNIQUE (a); DATABASE d; CREATE TABLE u (a INTEGER) UNIQUE (a);",
    "CREATE TABLE t (a INTEGER) UNIQUE (a); CREATE TABLE u (a INTEGER) UNIQUE (a);",
    "CREATE TABLE t (a INTEGER) UNIQUE (a) DATABASE d CREATE TABLE u (a INTEGER) UNIQUE (a) "
    "DATABASE e CREATE TABLE v (a INTEGER) UNIQUE (a)",
    // annotations between statements with errors
    "/*+ +a = 1 */ CREATE TABLE t (a INTEGER,,); /*+ +b = */ /*+ +c = 3 */ DATABASE d;",
    "--+ +a = \r\n--+ +b = 2\r\nCREATE TABLE t (x INTEGER); --+ = 3\r\nDATABASE d;",
};

TEST(HandoverDiff, Cases) {
  Tally tally;
  for (const char* script : kCases) check(script, std::string("case: ") + script, tally);
  EXPECT_GT(tally.handedOver, 35);
}

// Brackets nested deeper than the generated parser takes: refused as by the whole-script parse.
TEST(HandoverDiff, DeepNesting) {
  Tally tally;
  std::string deep = "DATABASE a; CREATE TABLE t (a INTEGER COMPRESS ";
  deep += std::string(1200, '(');
  deep += std::string(1200, ')');
  deep += "); CREATE TABLE u (a INTEGER,,);";
  check(deep, "deep nesting after an error", tally);
  std::string deepFirst = "CREATE TABLE u (a INTEGER,,); " + deep;
  check(deepFirst, "deep nesting before an error", tally);
}

// ---- Scripts drawn from a pool of statements ------------------------------------------------

const char* const kClean[] = {
    "DATABASE sales",
    "CREATE TABLE t (a INTEGER)",
    "CREATE MULTISET TABLE db.t, NO FALLBACK (id INTEGER NOT NULL, name VARCHAR(100) CHARACTER SET "
    "LATIN NOT CASESPECIFIC TITLE 'Name', d DATE FORMAT 'YYYY-MM-DD' COMPRESS (DATE '2000-01-01'))"
    " UNIQUE PRIMARY INDEX (id)",
    "CREATE TABLE t (a INTEGER --+ +column.a.key = 'x'\r\n, b DECIMAL(18,2))",
    "CREATE TABLE t (a INTEGER, d DATE) PRIMARY INDEX (a) PARTITION BY RANGE_N(d BETWEEN DATE "
    "'2000-01-01' AND DATE '2030-12-31' EACH INTERVAL '1' DAY)",
    "COMMENT ON TABLE db.t IS 'a table'",
    "COMMENT ON COLUMN db.t.c IS 'a column'",
    "COLLECT STATISTICS COLUMN (a) ON db.t",
    "COLLECT STATS USING SAMPLE +10 PERCENT COLUMN (a, b) AS s ON t",
    "/*+ +a = 1 +b = 'x' */",
    "--+ +a = 1\r\n",
    "CREATE VOLATILE TABLE t (a TIMESTAMP(6) WITH TIME ZONE) ON COMMIT PRESERVE ROWS",
    "NONTEMPORAL CREATE TABLE t (a INTERVAL DAY(2) TO SECOND)",
};

const char* const kBroken[] = {
    "CREATE TABLE X.Y (A INTEGER,, B INTEGER)",
    "CREATE TABLE t (a DECIMAL(,))",
    "CREATE TABLE t (a INTEGER DEFAULT CURRENT_TIMESTAMP(0))",
    "CREATE TABLE t (a INTEGER COMPRESS ())",
    "CREATE TABLE t (a VARCHAR(10) \"x\")",
    "CREATE TABLE t (a INTEGER, b PERIOD(FOO))",
    "CREATE TABLE t (a INTEGER) PRIMARY INDEX (a",
    "CREATE TABLE t (a INTEGER COMPRESS (1, 2",
    "CREATE TABLE t (TABLE INTEGER)",
    "CREATE TABLE t (a INTEGER b INTEGER)",
    "CREATE TABLE (a INTEGER)",
    "CREATE t (a INTEGER)",
    "COLLECT STATISTICS USING SAMPLE 10 PERCENT COLUMN (a) ON t",
    "COLLECT STATS ON",
    "COMMENT ON t IS 'x'",
    "COMMENT ON COLUMN c IS 'x'",
    "DATABASE",
    "DATABASE #",
    "/*+ key = 1 */",
    "/*+ +a = */",
    "--+ = 1\r\n",
    "CREATE TABLE t (a FLOAT(53, 2))",
    "CREATE TABLE t (a INTEGER NOT FOO)",
    "CREATE TABLE t, NO (a INTEGER)",
    "CREATE TABLE t (a CHAR(1) CHARACTER SET)",
    "CREATE TABLE t (a INTEGER) UNIQUE (a)",
    "CREATE TABLE t (a INTEGER)) ",
    "CREATE TABLE t (a INTEGER) PRIMARY INDEX () DATABASE",
};

const char* const kSeparators[] = {";\r\n", ";", "\r\n", " ", ";;\r\n", "; -- c\r\n", "/* c */"};

std::string drawScript(std::mt19937& rng, int brokenPercent, int statements) {
  std::string script;
  for (int s = 0; s < statements; ++s) {
    bool broken = static_cast<int>(rng() % 100) < brokenPercent;
    script += broken ? kBroken[rng() % std::size(kBroken)] : kClean[rng() % std::size(kClean)];
    // A second ';' ends `program` early: rarely.
    const char* separator = kSeparators[rng() % std::size(kSeparators)];
    if (std::string_view(separator).find(";;") != std::string_view::npos && rng() % 4 != 0) {
      separator = ";\r\n";
    }
    script += separator;
  }
  return script;
}

TEST(HandoverDiff, DrawnScripts) {
  std::mt19937 rng(19);
  Tally tally;
  int failures = 0;
  for (int i = 0; i < 600 && failures < 5; ++i) {
    const int brokenPercent = i % 4 == 0 ? 100 : static_cast<int>(rng() % 60);
    const int statements = 1 + static_cast<int>(rng() % 12);
    if (!check(drawScript(rng, brokenPercent, statements), "drawn script " + std::to_string(i),
               tally)) {
      ++failures;
    }
  }
  std::printf("drawn scripts: %d clean, %d handed over in %lld regions\n", tally.clean,
              tally.handedOver, static_cast<long long>(tally.regions));
  EXPECT_GT(tally.handedOver, 400);
}

// ---- Real scripts, generated workloads, mutations -------------------------------------------

// Workloads of about 300 kB with errors injected: every kind the generator knows, few and many.
std::vector<std::string> generateWorkloads() {
  const char* const arguments[] = {
      "--seed 5 --errors 1",
      "--seed 6 --errors 10",
      "--seed 7 --errors 40",
      "--seed 8 --errors 3 --error-kinds keyword_column_name,missing_comma,float_with_precision",
      "--seed 9 --errors 400",
  };
  std::vector<std::string> scripts;
  for (const char* a : arguments) {
    scripts.push_back(testsupport::Generate("gen_ddl", std::string("--size-mb 0.3 ") + a));
  }
  return scripts;
}

const std::vector<std::string>& workloads() {
  static const std::vector<std::string> scripts = generateWorkloads();
  return scripts;
}

// The repository's scripts and, when they are there, the real ones.
TEST(HandoverDiff, Scripts) {
  const std::vector<testsupport::Script> scripts = testsupport::AllScripts();
  Tally tally;
  for (const testsupport::Script& script : scripts) check(script.text, script.name, tally);
  std::printf("scripts: %zu (%zu real), %d clean, %d handed over in %lld regions\n", scripts.size(),
              testsupport::RealScripts().size(), tally.clean, tally.handedOver,
              static_cast<long long>(tally.regions));
  // Both kinds are among them: scripts read whole and scripts with syntax errors.
  EXPECT_GT(tally.clean, 0);
  EXPECT_GT(tally.handedOver, 0);
}

TEST(HandoverDiff, GeneratedWorkloads) {
  const std::vector<std::string>& scripts = workloads();
  Tally tally;
  for (size_t i = 0; i < scripts.size(); ++i) {
    check(scripts[i], "workload " + std::to_string(i), tally);
  }
  std::printf("workloads: %d handed over in %lld regions\n", tally.handedOver,
              static_cast<long long>(tally.regions));
  EXPECT_EQ(tally.handedOver, static_cast<int>(scripts.size()));
}

TEST(HandoverDiff, Mutations) {
  std::mt19937 rng(20240619);
  std::vector<std::string> bases(std::begin(kCases), std::end(kCases));
  for (int i = 0; i < 60; ++i) bases.push_back(drawScript(rng, 0, 4 + static_cast<int>(rng() % 8)));
  for (const testsupport::Script& script : testsupport::AllScripts()) {
    for (std::string& piece : Excerpts(script.text, 3, 500, 6000, rng))
      bases.push_back(std::move(piece));
  }
  for (const std::string& script : workloads()) {
    for (std::string& piece : Excerpts(script, 12, 500, 6000, rng))
      bases.push_back(std::move(piece));
  }
  constexpr int kMutationsPerBase = 8;
  Tally tally;
  int failures = 0;
  for (size_t b = 0; b < bases.size() && failures < 5; ++b) {
    for (int m = 0; m < kMutationsPerBase && failures < 5; ++m) {
      std::string script = Mutate(bases[b], LexAll(bases[b], nullptr), StatementInsertions(), rng);
      // Two of three mutants are checked in the parse run's walk mode only, to keep the time.
      if (!check(script, "mutation " + std::to_string(m) + " of base " + std::to_string(b), tally,
                 m % 3 == 0)) {
        ++failures;
      }
    }
  }
  const int mutants = tally.clean + tally.handedOver;
  std::printf("mutations: %d of %zu bases, %d clean, %d handed over in %lld regions\n", mutants,
              bases.size(), tally.clean, tally.handedOver, static_cast<long long>(tally.regions));
  // About four in five mutants have a syntax error and are handed over; the minimum is a
  // fraction of the mutants, so that it holds for whichever scripts are here.
  EXPECT_GT(tally.handedOver, mutants / 2);
}

}  // namespace
}  // namespace grammar
