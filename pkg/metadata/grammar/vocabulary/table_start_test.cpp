// Where a table statement begins: one test for the lexer's look at a line and the lenient
// reading's look at tokens (the count of a script's tables takes the tokens), and the mistypings
// it names.
#include "pkg/metadata/grammar/vocabulary/table_start.h"

#include <gtest/gtest.h>

#include <string>

#include "pkg/metadata/grammar/testing/table_count.h"

namespace grammar {
namespace {

bool lineBeginsTable(const std::string& line) {
  return LineBeginsTable(line.data(), line.data() + line.size());
}

TEST(TableStart, OneTestForLinesAndTokens) {
  const struct {
    const char* line;
    bool table;
  } cases[] = {
      {"CREATE TABLE t (a INT);", true},
      {"  create multiset table db.t (a INT);", true},
      {"NONTEMPORAL CREATE TABLE t (a INT);", true},
      {"CREATE OR REPLACE TABLE t (a INT);", true},
      {"CREATE OR REPLACE SET GLOBAL TEMPORARY TABLE t (a INT);", true},
      {"CREATE SET VOLATILE MULTISET GLOBAL TABLE t (a INT);", true},
      {"CREATE FOREIGN TABLE t, EXTERNAL SECURITY a USING (LOCATION('x'));", true},
      {"CREATE ERROR TABLE e FOR t;", true},
      {"CREATE QUEUE TABLE q (a INT);", true},
      {"CREATE TABLE", true},
      // More than four modifiers, REPLACE without OR, other objects.
      {"CREATE SET MULTISET VOLATILE GLOBAL TEMPORARY TABLE t (a INT);", false},
      {"CREATE REPLACE TABLE t (a INT);", false},
      {"REPLACE TABLE t (a INT);", false},
      {"CREATE VIEW v AS SELECT 1;", false},
      {"CREATE TABLES t (a INT);", false},
      {"CREATEX TABLE t (a INT);", false},
      {"DROP TABLE t;", false},
      // Rights, not tables.
      {"CREATE TABLE, DROP TABLE ON db TO r;", false},
      {"CREATE TABLE ON db TO r;", false},
      {"CREATE TABLE TO r;", false},
      {"CREATE TABLE FROM r;", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(lineBeginsTable(c.line), c.table) << c.line;
    // The count reads the same line as tokens.
    EXPECT_EQ(CountTableStatements(std::string(c.line) + "\n"), c.table ? 1 : 0) << c.line;
  }
  // Rights: CREATE ... TABLE followed by ',', ON, TO or FROM.
  const std::string right = "CREATE TABLE, DROP TABLE ON db TO r;";
  EXPECT_TRUE(IsTableRight(LineWords(right.data(), right.data() + right.size())));
}

TEST(TableStart, MistypedTableWords) {
  const struct {
    const char* word;
    bool cut;  // a stray character follows it directly
    const char* mistyped;
  } cases[] = {
      {"TABL", false, "TABLE"},
      {"tabel", false, "TABLE"},
      {"TALBE", false, "TABLE"},
      {"TAB", false, "TABLE"},
      {"TABLES", false, "TABLE"},
      {"MULTISE", false, "MULTISET"},
      {"MULTISETT", false, "MULTISET"},
      {"VOLATLE", false, "VOLATILE"},
      {"GLOBL", false, "GLOBAL"},
      {"TEMPORAY", false, "TEMPORARY"},
      {"SE", false, "SET"},
      {"VOLAT", true, "VOLATILE"},
      {"TEMP", true, "TEMPORARY"},
      // Words of other objects, and words far from every table word.
      {"TABLE", false, ""},
      {"SET", false, ""},
      {"VIEW", false, ""},
      {"USER", false, ""},
      {"STATS", false, ""},
      {"INDEX", false, ""},
      {"TYPE", false, ""},
      {"ROLE", false, ""},
      {"PROCEDURE", false, ""},
      {"FOO", false, ""},
      {"STAT", false, ""},
      {"VOLAT", false, ""},
      {"TE", true, ""},
      {"", false, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MistypedTableWord(c.word, c.cut), c.mistyped) << c.word << " cut=" << c.cut;
  }
}

}  // namespace
}  // namespace grammar
