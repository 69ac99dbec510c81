// The fast parser against the generated one, script by script: either the fast parser succeeds,
// the generated parser reports nothing and the two trees are the same node for node (kinds,
// shape, rules, token types, texts and positions, and the token that ended `program`), or the
// fast parser gives up and the generated parser reports at least one line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "pkg/metadata/grammar/diagnostic/diagnostic.h"
#include "pkg/metadata/grammar/fast_parser/fast_parser.h"
#include "pkg/metadata/grammar/lexer/lexer.h"
#include "pkg/metadata/grammar/testing/mutation.h"
#include "pkg/metadata/grammar/testing/tree_dump.h"
#include "pkg/metadata/grammar/vocabulary/rules.h"
#include "pkg/metadata/grammar/vocabulary/vocabulary.h"
#include "tests/support/inputs.h"

namespace grammar {
namespace {

// ---- Running the two parsers ---------------------------------------------------------------

// The generated parser recurses once per nested bracket; give it the stack it asks for.
DiagnosticParse diagnose(std::string_view source) {
  // The result lives outside the lambda so that it outlasts the parse thread. Building it from the
  // source first also gives the function something to return when the thread cannot start.
  DiagnosticParse result(source);
  // The lambda writes to a local by reference, so this relies on RunWithLargeStack returning only
  // once the lambda has ended. A non-zero return is taken to mean that no parse ran. ADD_FAILURE
  // marks the test as failed but does not leave the function, so the initial result still goes
  // back to the caller.
  if (RunWithLargeStack([&] { result = ParseDiagnostic(source); }) != 0) {
    ADD_FAILURE() << "cannot start the parse thread";
  }
  return result;
}

// Keeps failure messages readable. A text of up to 600 bytes comes back whole; a longer one keeps
// its first and last 300 bytes around a 7-byte marker, so 1000 bytes become 607. The cut counts
// bytes, not characters, and may fall inside a multi-byte character.
std::string shortened(std::string_view text) {
  constexpr size_t kShown = 600;
  if (text.size() <= kShown) return std::string(text);
  return std::string(text.substr(0, kShown / 2)) + " [...] " +
         std::string(text.substr(text.size() - kShown / 2));
}

// Outcome counts that a test owns and passes to each checkScript call. A script on which the
// parsers disagree enters none of them, so their sum is the number of calls less the number of
// disagreements.
struct Tally {
  // Both parsers accept, and the trees and stop tokens match as well.
  int agreedClean = 0;
  int agreedFailing = 0;
  // Scripts without a verdict, because the generated parser returned a refusal or a failure in
  // place of an outcome to compare with.
  int skipped = 0;
};

// Checks the property on one script; returns false (after reporting) when it does not hold.
bool checkScript(const std::string& source, const std::string& label, Tally& tally) {
  // The source has to stay alive and unchanged until the end of this function: the texts of the
  // stop tokens are read from it again further down.
  FastParse fast = FastParser(source).Parse();
  DiagnosticParse slow = diagnose(source);
  // This has to come before the messages are looked at, since a parse that was refused or failed
  // says nothing about whether the script is valid. A skip returns true, so a test that cannot
  // accept skips must check the counter itself.
  if (slow.refusal || slow.failure) {
    ++tally.skipped;
    return true;
  }
  // Only the fact of refusal is compared here. The fast parser offers no message of its own to set
  // against the generated one's, so a single reported line is enough to agree.
  if (!fast.ok) {
    if (slow.messages.empty()) {
      ADD_FAILURE() << label << ": the fast parser gave up on a script the generated parser "
                    << "accepts\n--- script ---\n"
                    << shortened(source);
      return false;
    }
    ++tally.agreedFailing;
    return true;
  }
  // From here on the fast parser has accepted. Any message from the generated parser is a
  // disagreement, and the trees are compared only when there is none.
  if (!slow.messages.empty()) {
    ADD_FAILURE() << label << ": the fast parser accepted a script the generated parser reports:\n"
                  << slow.messages.substr(0, 400) << "--- script ---\n"
                  << shortened(source);
    return false;
  }
  std::vector<std::string> a = DumpTreeWithPositions(fast.tree);
  std::vector<std::string> b = DumpTreeWithPositions(slow.tree);
  // The form with four iterators stops at the end of the shorter dump, where the one with three
  // would read past it. The dumps are equal only if both iterators reach their ends. If the fast
  // tree has 5 entries and the generated one has the same 5 and 2 more, the difference is reported
  // at node 5 with "(end)" on the fast side.
  auto diff = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  if (diff.first != a.end() || diff.second != b.end()) {
    ADD_FAILURE() << label << ": the trees differ at node " << (diff.first - a.begin())
                  << "\n  fast:      " << (diff.first != a.end() ? *diff.first : "(end)")
                  << "\n  generated: " << (diff.second != b.end() ? *diff.second : "(end)")
                  << "\n--- script ---\n"
                  << shortened(source);
    return false;
  }
  // A string stays empty when its parser did not stop early. One comparison therefore covers both
  // questions: whether each parser stopped early, and whether it did so at the same token.
  std::string fastStop, slowStop;
  if (fast.stoppedEarly) fastStop = DumpToken(fast.stopToken, fast.stopToken.text(source));
  if (slow.stoppedEarly) slowStop = DumpToken(slow.stopToken, slow.stopToken.text(source));
  if (fastStop != slowStop) {
    ADD_FAILURE() << label << ": program stopped at [" << fastStop << "] against [" << slowStop
                  << "]\n--- script ---\n"
                  << shortened(source);
    return false;
  }
  // Counted last, after every comparison has passed, so a script whose trees or stop tokens differ
  // never counts as agreed.
  ++tally.agreedClean;
  return true;
}

// ---- The corpus ----------------------------------------------------------------------------

// Every rule and every alternative, the choices that look past one token, and the places where
// `program` ends early.
const char* const kGrammarCases[] = {
    // program, statements, separators
    "DATABASE sales;",
    "DATABASE a DATABASE b;DATABASE c",
    "DATABASE a;; DATABASE b;",
    "DATABASE a; INSERT INTO t VALUES (1);",
    "DATABASE a; DATABASE",
    "",
    "   -- only a comment\r\n",
    "INSERT INTO t VALUES (1);",
    // comment statements
    "COMMENT ON TABLE t IS 'x';",
    "COMMENT ON TABLE db.t IS U&'x' UESCAPE '#';",
    "COMMENT ON COLUMN db.t.c IS 'x';",
    "COMMENT ON COLUMN t.c IS U'x';",
    "COMMENT ON COLUMN t.c IS U&'a''b';",
    "COMMENT ON COLUMN c IS 'x';",
    "COMMENT ON t IS 'x';",
    "COMMENT ON COLUMN a.b.c.d IS 'x';",
    // collect statements
    "COLLECT STATISTICS COLUMN (a) ON db.t;",
    "COLLECT SUMMARY STATS ON t;",
    "COLLECT STATS USING SAMPLE +10 PERCENT AND MAXVALUELENGTH 20 COLUMN (a, b) AS s ON t;",
    "COLLECT STATS USING SAMPLE 10.0 PERCENT MAXVALUELENGTH -3 ON COLUMN (a) , COLUMN (b) ON t",
    "COLLECT STATISTICS USING SAMPLE 10 PERCENT COLUMN (a) ON t;",
    "COLLECT STATISTICS ON db.t COLUMN (a);",
    "COLLECT STATISTICS ON ON t;",
    "COLLECT STATISTICS ON , COLUMN (a) ON t;",
    "COLLECT STATISTICS COLUMN (PARTITION) ON t;",
    "COLLECT STATISTICS COLUMN (PARTITION) AS p ON t;",
    "COLLECT STATISTICS COLUMN (PARTITION), COLUMN (PARTITION, a) ON t;",
    "COLLECT STATISTICS COLUMN ((a), b (c)) ON t;",
    "COLLECT STATISTICS COLUMN () ON t;",
    "COLLECT STATISTICS COLUMN (a ON t;",
    // extension annotations
    "/*+ +a = 1 +b = 'x' */",
    "/*++key=1*/;",
    "/*+key=1*/",
    "/*+ +a = 1, +b = 2 */",
    "--+ +a = 1\r\n",
    "--+ +a = 1 +b = 2\r\nDATABASE d;",
    "--+ 'a' = true\r\n--+ U&'k' = FALSE\r\n--+ +f = 1.5\r\n--+ +g = -1\r\n--+ +h = .5",
    "--+ +a = abc\r\n",
    "--+ +a = 1e5\r\n",
    "/*+ +a = 1e5 */",
    // create statements and their head
    "CREATE TABLE t (a INTEGER);",
    "NONTEMPORAL CREATE MULTISET VOLATILE TABLE db.t (a INTEGER) ON COMMIT PRESERVE ROWS;",
    "CREATE SET GLOBAL TEMPORARY TABLE t (a INTEGER) ON COMMIT DELETE ROWS",
    "CREATE VOLATILE MULTISET TABLE t (a INTEGER);",
    "CREATE TABLE t AS (SELECT 1);",
    "CREATE TABLE Date (a INTEGER);",
    // table options
    "CREATE TABLE t, NO FALLBACK, NO BEFORE JOURNAL, NO AFTER JOURNAL, CHECKSUM = DEFAULT, "
    "DEFAULT MERGEBLOCKRATIO (a INTEGER);",
    "CREATE TABLE t, MAP = m1, COLOCATE USING g, FALLBACK PROTECTION, WITH JOURNAL TABLE = d.j, "
    "LOG, NO LOG (a INTEGER);",
    "CREATE TABLE t, DUAL BEFORE JOURNAL, JOURNAL, BEFORE JOURNAL, DUAL JOURNAL, AFTER JOURNAL, "
    "LOCAL AFTER JOURNAL, NOT LOCAL AFTER JOURNAL, DUAL AFTER JOURNAL (a INTEGER);",
    "CREATE TABLE t, CHECKSUM = OFF, CHECKSUM = ON, FREESPACE = 10 PERCENT, FREESPACE = 5, "
    "MERGEBLOCKRATIO = 60 PERCENT, NO MERGEBLOCKRATIO (a INTEGER);",
    "CREATE TABLE t, DATABLOCKSIZE = 100 BYTES, DATABLOCKSIZE = 2 KBYTES, DATABLOCKSIZE = 3 "
    "KILOBYTES, DATABLOCKSIZE = 4, DATABLOCKSIZE = MAXIMUM DATABLOCKSIZE, DATABLOCKSIZE = MINIMUM "
    "DATABLOCKSIZE, DATABLOCKSIZE = DEFAULT DATABLOCKSIZE (a INTEGER);",
    "CREATE TABLE t, BLOCKCOMPRESSION = MANUAL, BLOCKCOMPRESSIONALGORITHM = ZLIB, "
    "BLOCKCOMPRESSIONLEVEL = 6, NO FALLBACK (a INTEGER);",
    "CREATE TABLE t, BLOCKCOMPRESSION = ALWAYS, BLOCKCOMPRESSIONLEVEL = DEFAULT (a INTEGER);",
    "CREATE TABLE t, BLOCKCOMPRESSION = AUTOTEMP, BLOCKCOMPRESSIONALGORITHM = ELZS_H, "
    "BLOCKCOMPRESSION = NEVER, BLOCKCOMPRESSIONALGORITHM = DEFAULT (a INTEGER);",
    "CREATE TABLE t, BLOCKCOMPRESSION = DEFAULT, BLOCKCOMPRESSIONLEVEL = 1, "
    "BLOCKCOMPRESSIONALGORITHM = ZLIB (a INTEGER);",
    "CREATE TABLE t, WITH ISOLATED LOADING, WITH NO CONCURRENT ISOLATED LOADING FOR ALL, WITH "
    "CONCURRENT ISOLATED LOADING FOR INSERT, WITH NO ISOLATED LOADING FOR NONE (a INTEGER);",
    "CREATE TABLE t, MAXIMUM DATABLOCKSIZE (a INTEGER);",
    "CREATE TABLE t, NO (a INTEGER);",
    "CREATE TABLE t, WITH DEFAULT (a INTEGER);",
    // column list
    "CREATE TABLE t (a INTEGER --+ +column.a.key = 'x'\r\n, b INTEGER);",
    "CREATE TABLE t (a INTEGER /*+ +k = 1 */, b INTEGER, /*+ +k = 2 */ );",
    "CREATE TABLE t (/*+ +k = 1 */ /*+ +k = 2 */, a INTEGER);",
    "CREATE TABLE t (a INTEGER, b INTEGER /*+ +k = 1 */);",
    "CREATE TABLE t ();",
    "CREATE TABLE t (a INTEGER,);",
    "CREATE TABLE t (PERIOD FOR p (f, t2) AS VALIDTIME, PERIOD FOR q (f, t2) AS TRANSACTIONTIME, "
    "v PERIOD(DATE));",
    "CREATE TABLE t (PERIOD FOR p (f, t2) AS SOMETIME);",
    // column attributes
    "CREATE TABLE t (id INTEGER NOT NULL, name VARCHAR(100) CHARACTER SET LATIN NOT CASESPECIFIC "
    "TITLE 'Name');",
    "CREATE TABLE t (a CHAR(1) UC UPPERCASE CASESPECIFIC CS NOT CS FORMAT 'X(1)' NAMED n "
    "WITH DEFAULT NULL);",
    "CREATE TABLE t (a INTEGER DEFAULT 0, b INTEGER DEFAULT -1, c VARCHAR(1) DEFAULT 'x', d DATE "
    "DEFAULT DATE '2000-01-01', e INTEGER DEFAULT NULL, f FLOAT DEFAULT 1.5, g TIMESTAMP DEFAULT "
    "TIMESTAMP '2000-01-01 00:00:00', h CHAR DEFAULT U&'x');",
    "CREATE TABLE t (a DATE DEFAULT CURRENT_DATE);",
    "CREATE TABLE t (a INTEGER GENERATED ALWAYS AS IDENTITY);",
    "CREATE TABLE t (a INTEGER AUTO COLUMN, b INTEGER NOT AUTO COLUMN, c JSON STORAGE FORMAT BSON, "
    "d JSON STORAGE FORMAT UBJSON);",
    "CREATE TABLE t (a INTEGER COMPRESS NULL, b INTEGER COMPRESS, c CHAR(1) COMPRESS ('a','b'), "
    "d INTEGER NO COMPRESS, e DATE COMPRESS DATE '2000-01-01', f INTEGER COMPRESS 1 NOT NULL);",
    "CREATE TABLE t (a TIMESTAMP COMPRESS TIMESTAMP '2000-01-01 00:00:00', b INTEGER COMPRESS -1, "
    "c FLOAT COMPRESS 1.5, d CHAR COMPRESS 'x', e CHAR COMPRESS U&'y', f INTEGER COMPRESS NULL "
    "NULL);",
    "CREATE TABLE t (a INTEGER COMPRESS ());",
    "CREATE TABLE t (a INTEGER NOT FOO);",
    // data types
    "CREATE TABLE t (a BYTEINT, b SMALLINT, c INT, d INTEGER, e BIGINT, f DEC(5), g DECIMAL(18,2), "
    "h NUMERIC(3,1), i NUMBER(10), j NUMBER, k FLOAT, l DOUBLE PRECISION, m REAL);",
    "CREATE TABLE t (a DECIMAL);",
    "CREATE TABLE t (a FLOAT(53));",
    "CREATE TABLE t (a DECIMAL(1,2,3));",
    "CREATE TABLE t (a BLOB, b BLOB(100), c BINARY LARGE OBJECT(1000), d BYTE, e BYTE(4), "
    "f VARBYTE(100));",
    "CREATE TABLE t (a DATE, b TIME, c TIME(6), d TIME WITH TIME ZONE, e TIME(0) WITH TIME ZONE, "
    "f TIMESTAMP(6) WITH TIME ZONE, g TIMESTAMP WITH DEFAULT, h TIME WITH DEFAULT);",
    "CREATE TABLE t (a INTERVAL YEAR, b INTERVAL YEAR(2) TO MONTH, c INTERVAL MONTH(3), "
    "d INTERVAL DAY(2) TO SECOND, e INTERVAL DAY TO HOUR, f INTERVAL DAY TO MINUTE, g INTERVAL "
    "HOUR "
    "TO MINUTE, h INTERVAL HOUR(1) TO SECOND, i INTERVAL MINUTE TO SECOND, j INTERVAL SECOND(2,6), "
    "k INTERVAL SECOND(3), l INTERVAL SECOND, m INTERVAL MINUTE(4));",
    "CREATE TABLE t (a INTERVAL DAY TO SECOND(6));",
    "CREATE TABLE t (a PERIOD(DATE), b PERIOD(TIME), c PERIOD(TIME(2) WITH TIME ZONE), "
    "d PERIOD(TIMESTAMP(6)), e PERIOD(TIMESTAMP WITH TIME ZONE));",
    "CREATE TABLE t (a CHAR, b CHARACTER, c CHAR VARYING(20), d CHARACTER VARYING, e VARCHAR(10), "
    "f LONG VARCHAR, g VARGRAPHIC(50), h LONG VARGRAPHIC, i CHAR(5) CHARACTER SET UNICODE);",
    "CREATE TABLE t (a VARGRAPHIC);",
    "CREATE TABLE t (a CLOB(1000) CHARACTER SET UNICODE, b CHARACTER LARGE OBJECT CHAR SET LATIN, "
    "c CLOB, d CLOB CHARACTER SET GRAPHIC CHARACTER SET KANJISJIS);",
    "CREATE TABLE t (a JSON(500) INLINE LENGTH 100, b SYSUDTLIB.JSON, c JSON, d JSON INLINE "
    "LENGTH 5);",
    "CREATE TABLE t (a CHARACTER SET LATIN);",
    "CREATE TABLE t (Title INTEGER);",
    "CREATE TABLE t (Value INTEGER);",
    // indexes and the footer
    "CREATE TABLE t (a INTEGER, b INTEGER) UNIQUE PRIMARY INDEX pk_name (a, b);",
    "CREATE TABLE t (a INTEGER, d DATE) PRIMARY INDEX (a) PARTITION BY RANGE_N(d BETWEEN DATE "
    "'2000-01-01' AND DATE '2030-12-31' EACH INTERVAL '1' DAY);",
    "CREATE TABLE t (a INTEGER) PRIMARY INDEX (a) PARTITION BY d;",
    "CREATE TABLE t (a INTEGER) PRIMARY INDEX (a) PARTITION BY CASE_N(a < 1, NO CASE) "
    "INDEX i (a) ORDER BY VALUES (a), UNIQUE INDEX (a) INDEX (a) ORDER BY HASH (a, a);",
    "CREATE TABLE t (a INTEGER) PRIMARY INDEX (a) PARTITION BY (RANGE_N(a BETWEEN 1 AND 10 EACH 1),"
    " CASE_N((a) > (1)));",
    "CREATE TABLE t (a INTEGER) PRIMARY INDEX (a) PARTITION BY COLUMN;",
    "CREATE TABLE t (a INTEGER) PRIMARY AMP INDEX (a);",
    "CREATE TABLE t (a INTEGER) NO PRIMARY INDEX; DATABASE d;",
    "CREATE TABLE t (a INTEGER) ON COMMIT PRESERVE ROWS PRIMARY INDEX (a);",
    "CREATE TABLE t (a INTEGER) PRIMARY INDEX ();",
    "CREATE TABLE t (a INTEGER) , PRIMARY INDEX (a) , INDEX (a);",
    "CREATE TABLE t (a INTEGER) UNIQUE (a);",
    // brackets everywhere tokens may stand
    "CREATE TABLE t (a CHAR COMPRESS (';', /*+, */, --+, 'U', DATE, |, <, >, =, *, +1, ., 5, "
    "1.5));",
    "CREATE TABLE t (a INTEGER COMPRESS ((1), ((2)), (3) 4 (5)));",
    "CREATE TABLE t (a INTEGER COMPRESS ((1));",
    "CREATE TABLE t (a INTEGER COMPRESS (1)));",
    // lexer errors before, inside and after what the parser reads
    "DATABASE a; DATABASE \"b\";",
    "DATABASE a; INSERT \"b\";",
    "DATABASE a; \"b\"",
    "DATABASE a \"b\"",
    "DATABASE a; 'unclosed",
    "COLLECT STATS ON t # x",
    "COLLECT STATS ON t ; # x",
    "COLLECT STATS ON t . # x",
};

// Generated workloads of 1 MB: two clean, two with errors injected.
std::vector<std::string> generateWorkloads() {
  // Two entries without errors and two with them: GeneratedWorkloads expects exactly these
  // numbers, so a change to the list needs a change to its counts.
  std::vector<std::string> scripts;
  for (const char* arguments :
       {"--seed 1", "--seed 2", "--seed 3 --errors 30", "--seed 4 --errors 30"}) {
    // The trailing space in the size argument separates it from the rest; the third entry becomes
    // "--size-mb 1 --seed 3 --errors 30".
    scripts.push_back(testsupport::Generate("gen_ddl", std::string("--size-mb 1 ") + arguments));
  }
  return scripts;
}

// The static local is filled on the first call and kept until the program exits. The two tests
// that use the workloads can thus run in either order, or alone, and share one generation. The
// reference is const because a change by one test would reach the other.
const std::vector<std::string>& generatedWorkloads() {
  static const std::vector<std::string> workloads = generateWorkloads();
  return workloads;
}

// ---- Tests ---------------------------------------------------------------------------------

TEST(FastParserDiff, GrammarCases) {
  Tally tally;
  // One flag per rule, indexed by the rule's numeric value, which therefore has to lie between 0
  // and kRuleCount - 1.
  std::vector<bool> applied(kRuleCount, false);
  for (const char* script : kGrammarCases) {
    // The return value is ignored on purpose: a disagreement has already been reported, and going
    // on lets one run show all the cases that fail.
    checkScript(script, "grammar case", tally);
    // The script is parsed a second time because checkScript does not hand out its tree. A parse
    // that gives up is expected to leave an empty tree, so refused cases mark no rule as applied.
    FastParse fast = FastParser(script).Parse();
    for (const Node& node : fast.tree.nodes()) {
      if (node.kind == NodeKind::kRule) applied[static_cast<size_t>(node.rule)] = true;
    }
  }
  // A rule added to the grammar fails here by name until the table has a case that the fast parser
  // accepts and that applies it. A case that is refused does not help.
  for (int rule = 0; rule < kRuleCount; ++rule) {
    EXPECT_TRUE(applied[static_cast<size_t>(rule)])
        << "no accepted grammar case applies " << RuleName(static_cast<Rule>(rule));
  }
  // The table holds both kinds; a parser that accepts or refuses everything fails here.
  EXPECT_GT(tally.agreedClean, 50);
  // The bound is strict, so at least 31 cases must be refused by both parsers. Skipped cases and
  // disagreements do not count towards it.
  EXPECT_GT(tally.agreedFailing, 30);
}

// The repository's scripts and, when they are there, the real ones: every script is read by both
// parsers (none too deep for the generated one), and the scripts hold both kinds.
TEST(FastParserDiff, Scripts) {
  Tally tally;
  const std::vector<testsupport::Script> scripts = testsupport::AllScripts();
  for (const testsupport::Script& script : scripts) checkScript(script.text, script.name, tally);
  // The counts are printed because the set of scripts depends on whether the real ones are
  // present, and a passing run would otherwise not show how much it covered.
  std::printf("scripts: %zu (%zu real), %d accepted by both, %d refused by both\n", scripts.size(),
              testsupport::RealScripts().size(), tally.agreedClean, tally.agreedFailing);
  // checkScript returns true for a skipped script, so without this line a script that the
  // generated parser could not handle would go unnoticed.
  EXPECT_EQ(tally.skipped, 0);
  EXPECT_GT(tally.agreedClean, 0);
  EXPECT_GT(tally.agreedFailing, 0);
}

TEST(FastParserDiff, GeneratedWorkloads) {
  Tally tally;
  const std::vector<std::string>& scripts = generatedWorkloads();
  for (size_t i = 0; i < scripts.size(); ++i) {
    // The number in the label counts from 0 in the order of the generator arguments, so "workload
    // 2" is the one made with seed 3 and errors.
    checkScript(scripts[i], "workload " + std::to_string(i), tally);
  }
  // Exact counts are possible because the list of workloads is fixed. A skipped workload or a
  // disagreement leaves one of the two counts short.
  EXPECT_EQ(tally.agreedClean, 2);    // the two clean workloads
  EXPECT_EQ(tally.agreedFailing, 2);  // the two with errors
}

TEST(FastParserDiff, Mutations) {
  // The fixed seed makes runs over the same scripts repeatable. Excerpts and Mutate draw from this
  // one generator in turn, so adding a base or changing the order of the calls changes the mutants
  // that come later. To reproduce one mutant, the draws before it have to be repeated too.
  std::mt19937 rng(20240601);
  // The hand-written cases come first, then the excerpts of the scripts, then those of the
  // workloads. The base number in a failure label follows this order: base 0 is "DATABASE sales;".
  std::vector<std::string> bases(std::begin(kGrammarCases), std::end(kGrammarCases));
  for (const testsupport::Script& script : testsupport::AllScripts()) {
    // The loop variable is a non-const reference so that std::move can really move the excerpt;
    // from a const reference it would be copied.
    for (std::string& piece : Excerpts(script.text, 4, 200, 2500, rng))
      bases.push_back(std::move(piece));
  }
  for (const std::string& script : generatedWorkloads()) {
    for (std::string& piece : Excerpts(script, 30, 200, 2500, rng))
      bases.push_back(std::move(piece));
  }
  constexpr int kMutationsPerBase = 14;
  // A broken parser would disagree on a great many mutants, so the test ends after ten. Both loop
  // conditions check the limit, which stops the run at once and not only at the end of the current
  // base.
  constexpr int kMaxFailures = 10;
  Tally tally;
  int failures = 0;
  for (size_t b = 0; b < bases.size() && failures < kMaxFailures; ++b) {
    for (int m = 0; m < kMutationsPerBase && failures < kMaxFailures; ++m) {
      // Each mutant starts from the unchanged base, not from the mutant before it, so edits do not
      // pile up over the 14 rounds. The tokens passed along have to be those of that same base
      // text.
      std::string script = Mutate(bases[b], LexAll(bases[b], nullptr), StatementInsertions(), rng);
      std::string label = "mutation " + std::to_string(m) + " of base " + std::to_string(b);
      // Only a disagreement uses up the failure limit; a skipped mutant returns true and is
      // visible only in the tally.
      if (!checkScript(script, label, tally)) ++failures;
    }
  }
  // Disagreements are left out of this sum: 100 bases give 1400 mutants, and with 4 disagreements
  // the sum is 1396. It is also smaller when the failure limit ends the loops early.
  const int mutants = tally.agreedClean + tally.agreedFailing + tally.skipped;
  std::printf("mutations: %d of %zu bases, %d accepted by both, %d refused by both, %d skipped\n",
              mutants, bases.size(), tally.agreedClean, tally.agreedFailing, tally.skipped);
  // About a fifth of the mutants still parse and the rest do not; the minimums are fractions of
  // the mutants, so that they hold for whichever scripts are here and still fail when one
  // parser accepts or refuses far too much.
  EXPECT_GE(tally.agreedClean, mutants / 20);
  // Multiplying before dividing loses less to integer rounding: for 1399 mutants the minimum is
  // 2798 / 5 = 559, while dividing first would give 558.
  EXPECT_GE(tally.agreedFailing, mutants * 2 / 5);
}

}  // namespace
}  // namespace grammar
