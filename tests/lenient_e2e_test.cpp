// The lenient read through the real binary: what each widened form becomes in the record, the
// summary of what was skipped on standard error, the exit statuses, and errors that stay errors.
#include <gtest/gtest.h>

// g++ 12 warns wrongly (-Wrestrict) on the string operations it inlines into the summaries
// below, depending on what else the file holds (a known false positive of that release).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wrestrict"
#endif

#include <cstdlib>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/json_read.h"
#include "tests/support/run.h"

using testsupport::JsonAt;
using testsupport::JsonItems;
using testsupport::JsonMember;
using testsupport::RunResult;
using testsupport::TempDir;

namespace {

RunResult runLenient(const std::string& script, const std::string& flag = "-lenient") {
  TempDir dir;
  const std::string path = dir.Write("t.sql", script);
  RunResult r = testsupport::RunVestrel({flag, "-file", path});
  // Messages name the file by the path given; compare them as "t.sql".
  r.err = std::regex_replace(r.err, std::regex("file=" + path), "file=t.sql");
  r.out = std::regex_replace(r.out, std::regex("file=" + path), "file=t.sql");
  return r;
}

// Standard error without the date and time that start each entry.
std::string lines(const std::string& err) {
  return std::regex_replace(err, std::regex(R"((^|\n)\d{4}/\d\d/\d\d \d\d:\d\d:\d\d )"), "$1");
}

std::string unquoted(std::string value) {
  if (value == "<absent>") return "";
  if (value.size() >= 2 && value.front() == '"') value = value.substr(1, value.size() - 2);
  return value;
}

// One table as "db.name pi=a,b upi part=..." and one line per column:
// "  name type base scale precision [mandatory]".
std::string tableSummary(const std::string& table) {
  std::string s = unquoted(JsonMember(table, "database"));
  s.append(".").append(unquoted(JsonMember(table, "name"))).append(" pi=");
  std::string sep;
  for (const auto& [i, column] : JsonItems(JsonMember(table, "pi_columns"))) {
    s.append(sep).append(unquoted(column));
    sep = ",";
  }
  if (JsonMember(table, "pi_is_upi") == "true") s += " upi";
  const std::string partitions = unquoted(JsonMember(table, "pi_partitions"));
  if (!partitions.empty()) s += " part=" + partitions;
  for (const auto& [i, column] : JsonItems(JsonMember(table, "columns"))) {
    s.append("\n  ").append(unquoted(JsonMember(column, "name"))).append(" ");
    s.append(unquoted(JsonMember(column, "data_type"))).append(" ");
    s.append(unquoted(JsonMember(column, "data_type_base"))).append(" ");
    s.append(JsonMember(column, "scale")).append(" ").append(JsonMember(column, "precission"));
    if (JsonMember(column, "mandatory") == "true") s += " mandatory";
  }
  return s;
}

std::string summary(const std::string& out) {
  std::string s;
  for (const auto& [i, table] : JsonItems(out.substr(0, out.find('\n')))) {
    if (!s.empty()) s += "\n";
    s += tableSummary(table);
  }
  return s;
}

struct WidenedCase {
  std::string script;
  std::string want;  // the summary of the tables
};

TEST(LenientE2E, WidenedForms) {
  const WidenedCase cases[] = {
      // Quoted, templated and keyword names.
      {R"(CREATE TABLE "My Db"."a""b" ("Date" DATE, "Title" INT);)",
       "My Db.a\\\"b pi=\n  Date DATE DATE 0 0\n  Title INT INT 0 0"},
      {"CREATE TABLE ${DB_VAR}.t (a INT);", "${DB_VAR}.t pi=\n  a INT INT 0 0"},
      {"CREATE TABLE {{ product }}_db.t (a INT);", "{{ product }}_db.t pi=\n  a INT INT 0 0"},
      {"CREATE TABLE {schema}.t (year INTEGER);", "{schema}.t pi=\n  year INTEGER INTEGER 0 0"},
      // Primary indexes.
      {"CREATE TABLE d.t (a INT) NO PRIMARY INDEX;", "d.t pi=\n  a INT INT 0 0"},
      {"CREATE OR REPLACE TABLE d.t (a INT);", "d.t pi=\n  a INT INT 0 0"},
      {"CREATE TABLE IF NOT EXISTS d.t (a INT);", "d.t pi=\n  a INT INT 0 0"},
      {"CREATE TABLE d.t (a INT, b INT) PRIMARY AMP INDEX (a, b);",
       "d.t pi=a,b\n  a INT INT 0 0\n  b INT INT 0 0"},
      {"CREATE TABLE d.t (a INT) PRIMARY AMP (a);", "d.t pi=a\n  a INT INT 0 0"},
      {"CREATE TABLE d.t (a INT) UNIQUE PRIMARY INDEX (a) UNIQUE INDEX i (a) ALL;",
       "d.t pi=a upi\n  a INT INT 0 0"},
      // Constraints, identity, defaults, BETWEEN: read, not recorded.
      {"CREATE TABLE d.t (id INTEGER GENERATED ALWAYS AS IDENTITY (START WITH 1 INCREMENT BY 1) "
       "NOT NULL PRIMARY KEY, c CHAR(2) CHECK (c IN ('A','B')) NOT NULL, "
       "ts TIMESTAMP(6) DEFAULT CURRENT_TIMESTAMP(6), n INT BETWEEN 0 AND 64, "
       "f FLOAT DEFAULT 1.5E2, r INT REFERENCES WITH NO CHECK OPTION d.o (r), "
       "CONSTRAINT pk PRIMARY KEY (id), UNIQUE (c), FOREIGN KEY (r) REFERENCES d.o (r));",
       "d.t pi=\n  id INTEGER INTEGER 0 0 mandatory\n  c CHAR(2) CHAR 2 0 mandatory\n"
       "  ts TIMESTAMP(6) TIMESTAMP 6 0\n  n INT INT 0 0\n  f FLOAT FLOAT 0 0\n  r INT INT 0 0"},
      // Types.
      {"CREATE TABLE d.t (b BLOB(128K), c CLOB(2M) CHARACTER SET UNICODE, v VARBYTE(1G), "
       "n NUMBER(*,3), m NUMBER(*), i INTERVAL DAY TO SECOND(6), j INTERVAL DAY(4) TO SECOND(6), "
       "x XML, g ST_GEOMETRY(2000) INLINE LENGTH 9920, u SYSUDTLIB.MyType, e xEuro, "
       "s DATASET STORAGE FORMAT Avro WITH SCHEMA d.sch);",
       "d.t pi=\n  b BLOB(128K) BLOB 131072 0\n  c CLOB(2M)  2097152 0\n"
       "  v VARBYTE(1G) VARBYTE 1073741824 0\n  n NUMBER(*,3) NUMBER 0 3\n"
       "  m NUMBER(*) NUMBER 0 0\n  i INTERVALDAYTOSECOND(6) INTERVALDAYTOSECOND 6 0\n"
       "  j INTERVALDAY(4)TOSECOND(6) INTERVALDAY TOSECOND(6) 4 6\n  x XML XML 0 0\n"
       "  g ST_GEOMETRY(2000) ST_GEOMETRY 2000 0\n  u SYSUDTLIB.MYTYPE SYSUDTLIB.MYTYPE 0 0\n"
       "  e XEURO XEURO 0 0\n  s DATASET DATASET 0 0"},
      // Partitioning with any expression, with or without a primary index.
      {"CREATE TABLE d.t (a INT, dt DATE) PRIMARY INDEX (a) PARTITION BY EXTRACT(MONTH FROM dt);",
       "d.t pi=a part=PARTITION BY EXTRACT ( MONTH FROM dt )\n  a INT INT 0 0\n"
       "  dt DATE DATE 0 0"},
      {"CREATE TABLE d.t (a INT) NO PRIMARY INDEX PARTITION BY COLUMN;",
       "d.t pi= part=PARTITION BY COLUMN\n  a INT INT 0 0"},
      // Operators stay whole in a table read in the widened form; a table the grammar reads
      // keeps the default forming.
      {"CREATE TABLE d.t (a INT) NO PRIMARY INDEX PARTITION BY CASE_N(a >= 1, a<>2, a || a, NO "
       "CASE);",
       // (The JSON writes < and > as \u003c and \u003e.)
       "d.t pi= part=PARTITION BY CASE_N ( a \\u003e= 1 , a \\u003c\\u003e 2 , a || a , NO CASE )\n"
       "  a INT INT 0 0"},
      {"CREATE TABLE d.t (a INT) PRIMARY INDEX (a) PARTITION BY CASE_N(a >= 1, NO CASE);",
       "d.t pi=a part=PARTITION BY CASE_N ( a \\u003e = 1 , NO CASE )\n  a INT INT 0 0"},
      // Modifiers in any order, FOREIGN, USING, temporal and compression clauses.
      {"CREATE VOLATILE MULTISET TABLE t (a INT) ON COMMIT PRESERVE ROWS;",
       ".t pi=\n  a INT INT 0 0"},
      {"CREATE FOREIGN TABLE d.f (a INT) USING (LOCATION('/x') PATHPATTERN('$a'));",
       "d.f pi=\n  a INT INT 0 0"},
      {"CREATE TABLE d.t (vf DATE, vt DATE, PERIOD FOR p (vf, vt), "
       "CURRENT VALIDTIME UNIQUE (vf), s VARCHAR(9) COMPRESS USING z.c DECOMPRESS USING z.d, "
       "k CHAR(1) CHARACTER SET KANJI1);",
       "d.t pi=\n  vf DATE DATE 0 0\n  vt DATE DATE 0 0\n  p   0 0\n  s VARCHAR(9) VARCHAR 9 0\n"
       "  k CHAR(1) CHAR 1 0"},
      // A temporal table's period columns.
      {"CREATE MULTISET TABLE d.t (id INT, vt PERIOD(DATE) NOT NULL AS VALIDTIME, "
       "tt PERIOD(TIMESTAMP(6) WITH TIME ZONE) NOT NULL AS TRANSACTIONTIME) PRIMARY INDEX (id);",
       "d.t pi=id\n  id INT INT 0 0\n  vt PERIOD(DATE) PERIOD 0 0 mandatory\n"
       "  tt PERIOD(TIMESTAMP(6) WITH TIME ZONE) PERIOD WITH TIME ZONE) 6 0 mandatory"},
      // COMMENT ... AS, and a statement without its ';' before the next line's statement.
      {"CREATE TABLE d.t (a INT)\nDROP TABLE d.x\nCOMMENT ON TABLE d.t AS 'x';",
       "d.t pi=\n  a INT INT 0 0"},
  };
  for (const WidenedCase& c : cases) {
    SCOPED_TRACE(c.script);
    const RunResult r = runLenient(c.script);
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_EQ(summary(r.out), c.want);
  }
}

TEST(LenientE2E, CommentAsAndKanji) {
  const RunResult r = runLenient(
      "CREATE TABLE d.t (a INT, k CHAR(1) CHARACTER SET KANJI1);\n"
      "COMMENT ON TABLE d.t AS 'the table';\nCOMMENT ON COLUMN d.t.a AS 'the column';");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(JsonAt(r.out, "0/comment"), "\"the table\"");
  EXPECT_EQ(JsonAt(r.out, "0/columns/0/comment"), "\"the column\"");
  EXPECT_EQ(JsonAt(r.out, "0/columns/1/character_set"), "\"KANJI1\"");
}

TEST(LenientE2E, TemporalColumns) {
  const RunResult r = runLenient(
      "CREATE MULTISET TABLE d.t (id INT, vt PERIOD(DATE) NOT NULL AS VALIDTIME,\n"
      "tt PERIOD(TIMESTAMP(6) WITH TIME ZONE) NOT NULL AS TRANSACTIONTIME) PRIMARY INDEX (id);");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(JsonAt(r.out, "0/columns/1/is_validtime"), "true");
  EXPECT_EQ(JsonAt(r.out, "0/columns/1/is_transactiontime"), "false");
  EXPECT_EQ(JsonAt(r.out, "0/columns/2/is_transactiontime"), "true");
  EXPECT_EQ(JsonAt(r.out, "0/columns/2/is_derived"), "false");
}

// Everything that is not a table is skipped and counted by kind; a table that cannot be read is
// named with its first problem, the annotations after it are dropped, and the status is 3.
TEST(LenientE2E, SkippedStatementsAndTablesLeftOut) {
  const std::string script =
      ".LOGON tdp/user,secret;\n"                             // 1
      "DROP TABLE d.a;\n"                                     // 2
      "CREATE TABLE d.a (x INT) NO PRIMARY INDEX;\n"          // 3
      "/*+ +src_source_system = 'one' */\n"                   // 4
      "LOCKING ROW FOR ACCESS sel * FROM d.a;\n"              // 5
      "ins d.a (1);;\n"                                       // 6
      "REPLACE PROCEDURE d.p () BEGIN\n"                      // 7
      "  IF x = 1 THEN DELETE FROM d.a; END IF;\n"            // 8
      "  CASE WHEN y > 0 THEN SET z = 1; END CASE;\n"         // 9
      "END;\n"                                                // 10
      "DROP TABLE d.b;\n"                                     // 11
      "CREATE TABLE d.b (x INT) FROBNICATE;\n"                // 12
      "/*+ +src_source_system = 'two' */\n"                   // 13
      "--+ +src_toughness = 'hard'\n"                         // 14
      "CREATE TABLE d.c AS (SELECT * FROM d.a) WITH DATA;\n"  // 15
      "/*+ +src_source_system = 'three' */\n"                 // 16
      "CREATE TABLE d.e (y INT)\n"                            // 17
      ".IF ERRORCODE <> 0 THEN .QUIT 8\n"                     // 18
      "/*+ +src_source_system = 'four' */\n";                 // 19
  const RunResult r = runLenient(script);
  EXPECT_EQ(r.status, 3) << r.out << r.err;
  EXPECT_EQ(summary(r.out), "d.a pi=\n  x INT INT 0 0\nd.e pi=\n  y INT INT 0 0");
  EXPECT_EQ(JsonAt(r.out, "0/table_ext/src_source_system"), "\"ONE\"");
  EXPECT_EQ(JsonAt(r.out, "1/table_ext/src_source_system"), "\"FOUR\"");
  EXPECT_EQ(JsonAt(r.out, "0/table_ext/src_toughness"), "\"\"");
  EXPECT_EQ(lines(r.err),
            "file=t.sql: skipped 2 BTEQ commands (first at line 1)\n"
            "file=t.sql: skipped 2 DROP statements (first at line 2)\n"
            "file=t.sql: skipped 1 SELECT statement (first at line 5)\n"
            "file=t.sql: skipped 1 INSERT statement (first at line 6)\n"
            "file=t.sql: skipped 1 REPLACE PROCEDURE statement (first at line 7)\n"
            "file=t.sql: skipped 1 CREATE TABLE AS statement (first at line 15)\n"
            "file=t.sql: CREATE TABLE d.b at line 12 not read: line 12:25: unexpected "
            "'FROBNICATE'; the table is left out\n"
            "file=t.sql: dropped 2 annotations (first at line 13): they follow CREATE TABLE d.b, "
            "which is not recorded\n"
            "file=t.sql: dropped 1 annotation (first at line 16): it follows CREATE TABLE d.c, "
            "which is not recorded\n");
}

// Twelve tables, the sixth broken: a bracket opened twice, a bracket or a quote too many, a ')'
// missing, with or without its ';'. Only the sixth is left out, named on standard error; every
// table after it is read. A comment opener too many opens a comment, as the language has it: it
// ends at the script's last close, and the tables it hides are counted.
TEST(LenientE2E, BrokenStatementLosesNoOtherTable) {
  auto table = [](int i, const std::string& body) {
    const std::string n = std::to_string(i);
    std::string t = "CREATE TABLE db.t";
    t.append(n).append(" (\n").append(body).append("\n) PRIMARY INDEX (a);\n");
    t.append("COMMENT ON TABLE db.t").append(n).append(" IS 'table ").append(n).append("';\n");
    return t;
  };
  const std::string good = "  a INTEGER,\n  b VARCHAR(10)";
  struct Case {
    std::string broken;       // the sixth table
    std::string why;          // its line on standard error, after "not read: "
    std::string hidden = {};  // the line of tables inside comments, when there is one
  };
  const Case cases[] = {
      {"CREATE TABLE db.t5 ( (\n" + good + "\n) PRIMARY INDEX (a);\n",
       "line 26:21: unexpected '('"},
      {"CREATE TABLE db.t5 ( (\n" + good + "\n) PRIMARY INDEX (a)\n", "line 26:21: unexpected '('"},
      {"CREATE TABLE db.t5 (\n  a INTEGER DEFAULT 'x,\n  b VARCHAR(10)\n) PRIMARY INDEX (a);\n",
       "line 27:20: unexpected '''"},
      {"CREATE TABLE db.t5 (\n  a INTEGER /* the key,\n  b VARCHAR(10)\n) PRIMARY INDEX (a);\n",
       "line 27:12: unexpected '/* the key,...'",
       "file=t.sql: skipped 6 CREATE TABLE statements inside comments (first at line 30)\n"},
      {"CREATE TABLE db.t5 (\n  a INTEGER,\n  b DECIMAL(10,2\n) PRIMARY INDEX (a);\n",
       "line 29:2: unexpected 'PRIMARY'"},
      {"CREATE TABLE db.t5 (\n  a INTEGER,\n  b VARCHAR(10)\n PRIMARY INDEX (a);\n",
       "line 29:1: unexpected 'PRIMARY'"},
  };
  for (const Case& c : cases) {
    std::string script;
    for (int i = 0; i < 12; ++i) script += i == 5 ? c.broken : table(i, good);
    script += "/* the end */\n";
    const RunResult r = runLenient(script);
    EXPECT_EQ(r.status, 3) << script;
    std::string names;
    for (const auto& [i, t] : JsonItems(r.out.substr(0, r.out.find('\n')))) {
      names += unquoted(JsonMember(t, "name")) + " ";
    }
    EXPECT_EQ(names, c.hidden.empty() ? "t0 t1 t2 t3 t4 t6 t7 t8 t9 t10 t11 " : "t0 t1 t2 t3 t4 ")
        << script;
    if (c.hidden.empty()) {
      EXPECT_EQ(JsonAt(r.out, "5/comment"), "\"table 6\"") << script;
    }
    EXPECT_EQ(lines(r.err), c.hidden + "file=t.sql: CREATE TABLE db.t5 at line 26 not read: " +
                                c.why + "; the table is left out\n")
        << script;
  }
}

// Inside brackets that do not close, a COMMENT ON, DATABASE or DROP line ends the statement too:
// the comment still reaches its table, the default database still changes.
TEST(LenientE2E, BrokenStatementKeepsTheStatementsAfterIt) {
  const RunResult r = runLenient(
      "CREATE TABLE d.a (x INT);\n"        // 1
      "CREATE TABLE d.b ( (y INT)\n"       // 2
      "COMMENT ON TABLE d.a IS 'kept';\n"  // 3
      "DROP TABLE d.c;\n"                  // 4
      "DATABASE e;\n"                      // 5
      "CREATE TABLE f (z INT);\n");        // 6
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(summary(r.out), "d.a pi=\n  x INT INT 0 0\ne.f pi=\n  z INT INT 0 0");
  EXPECT_EQ(JsonAt(r.out, "0/comment"), "\"kept\"");
  EXPECT_EQ(lines(r.err),
            "file=t.sql: skipped 1 DROP statement (first at line 4)\n"
            "file=t.sql: CREATE TABLE d.b at line 2 not read: line 2:19: unexpected '('; the "
            "table is left out\n");
}

// A script that the default reading takes whole reads the same either way, even where its
// string would pass for a stray quote: a string that holds a line beginning a table. A comment
// ends at its first close, another opener inside it or not; the tables it holds are counted.
TEST(LenientE2E, NoStrayOpenerInAScriptReadWhole) {
  const std::string script =
      "CREATE TABLE d.a (x INT);\n"
      "/* replaced:\nCREATE TABLE d.old (x INT);\n/* was here */\n"
      "CREATE TABLE d.b (y INT);\n"
      "COMMENT ON TABLE d.b IS 'made by\nCREATE TABLE scripts';\n";
  const RunResult strict = runLenient(script, "-lenient=false");
  const RunResult lenient = runLenient(script);
  EXPECT_EQ(strict.status, 0);
  EXPECT_EQ(lenient.status, 0);
  EXPECT_EQ(lenient.out, strict.out);
  EXPECT_EQ(summary(lenient.out), "d.a pi=\n  x INT INT 0 0\nd.b pi=\n  y INT INT 0 0");
  EXPECT_EQ(lines(lenient.err),
            "file=t.sql: skipped 1 CREATE TABLE statement inside comments (first at line 3)\n");
  // A "--" comment that the text ends, where the default reading has no comment (its dashes
  // stand inside the brackets of a COMPRESS list it reads whole).
  const std::string dashes = "CREATE TABLE d.t (c INT COMPRESS (1,\n-- x 2))";
  EXPECT_EQ(runLenient(dashes).out, runLenient(dashes, "-lenient=false").out);
  EXPECT_EQ(summary(runLenient(dashes).out), "d.t pi=\n  c INT INT 0 0");
  // The same comment in a script that has a problem elsewhere is still a comment.
  std::string withProblem = script;
  withProblem.append("CREATE TABLE d.c (z INT) FROBNICATE;\n");
  const RunResult broken = runLenient(withProblem);
  EXPECT_EQ(broken.status, 3);
  EXPECT_EQ(summary(broken.out), "d.a pi=\n  x INT INT 0 0\nd.b pi=\n  y INT INT 0 0");
}

// Whatever is passed over, a table inside it is named: a statement whose end is missing. A table
// that a procedure's body creates each time it runs is code, counted on one line.
TEST(LenientE2E, TablesInsideSkippedStatementsAreNamed) {
  const RunResult r = runLenient(
      "CREATE TABLE d.a (x INT);\n"                                    // 1
      "REPLACE PROCEDURE d.p ()\nBEGIN\n"                              // 2-3
      "  CREATE VOLATILE TABLE vt (x INT) ON COMMIT PRESERVE ROWS;\n"  // 4
      "  INSERT INTO vt SELECT 1;\nEND;\n"                             // 5-6
      "INSERT INTO d.a VALUES (1) CREATE TABLE d.b (y INT);\n"         // 7
      "CREATE TABLE d.c (z INT);\n");                                  // 8
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(summary(r.out), "d.a pi=\n  x INT INT 0 0\nd.c pi=\n  z INT INT 0 0");
  EXPECT_EQ(lines(r.err),
            "file=t.sql: skipped 1 REPLACE PROCEDURE statement (first at line 2)\n"
            "file=t.sql: skipped 1 INSERT statement (first at line 7)\n"
            "file=t.sql: skipped 1 CREATE TABLE statement inside procedure and macro bodies "
            "(first at line 4)\n"
            "file=t.sql: CREATE TABLE d.b at line 7 not read: it stands inside the INSERT "
            "statement at line 7, which is skipped; the table is left out\n");
}

// A problem of one table's own leaves that table out, with its annotations; the others are
// written and the run ends with status 3. A bad annotation key still fails the run.
TEST(LenientE2E, TableProblemLeavesOnlyThatTableOut) {
  const std::string script =
      "CREATE TABLE d.a (FILE_ID INT);\n"                                               // 1
      "/*+ +src_source_system = 'one' */\n"                                             // 2
      "CREATE TABLE d.b (FILE_ID INT) UNIQUE PRIMARY INDEX (FILE_ID, FLOW_VERSION);\n"  // 3
      "/*+ +src_source_system = 'two' */\n"                                             // 4
      "CREATE TABLE d.c (n DECIMAL(99999999999999999999, 2));\n"                        // 5
      "CREATE TABLE d.e (x INT);\n"                                                     // 6
      "/*+ +src_source_system = 'three' */\n";                                          // 7
  const RunResult r = runLenient(script);
  EXPECT_EQ(r.status, 3) << r.out;
  EXPECT_EQ(summary(r.out), "d.a pi=\n  FILE_ID INT INT 0 0\nd.e pi=\n  x INT INT 0 0");
  EXPECT_EQ(JsonAt(r.out, "0/table_ext/src_source_system"), "\"ONE\"");
  EXPECT_EQ(JsonAt(r.out, "1/table_ext/src_source_system"), "\"THREE\"");
  EXPECT_EQ(lines(r.err),
            "file=t.sql: CREATE TABLE d.b at line 3 not read: failed to find column in table: "
            "db=d, tab=b, col=FLOW_VERSION: tried to label UPI column as primary, but failed to "
            "find it; the table is left out\n"
            "file=t.sql: CREATE TABLE d.c at line 5 not read: EnterScale: conversion failure: "
            "err=strconv.Atoi: parsing \"99999999999999999999\": value out of range, file=t.sql; "
            "the table is left out\n"
            "file=t.sql: dropped 1 annotation (first at line 4): it follows CREATE TABLE d.b, "
            "which is not recorded\n");
  // Without -lenient the same script fails as a whole.
  EXPECT_EQ(runLenient(script, "-lenient=false").status, 1);
  // Keys stay errors of the run, in a table left out too.
  const RunResult bad = runLenient(
      "CREATE TABLE d.a (x INT);\n"
      "CREATE TABLE d.b (x INT /*+ +column.x.no_such_key = 1 */) UNIQUE PRIMARY INDEX (y);\n");
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(bad.out.find("no_such_key"), std::string::npos) << bad.out;
}

// The last real-world forms: notes after a table without its ';', [placeholders], a foreign
// table without a column list, names in letters outside ASCII.
TEST(LenientE2E, NotesPlaceholdersForeignAndUnicodeNames) {
  const RunResult notes = runLenient(
      "CREATE TABLE FINANCIAL.PRODUCT (PRODUCT_ID INTEGER, NAME VARCHAR(10))\n\n"
      "Created a macro to insert values in product table\n"
      "CREATE MACRO FINANCIAL.m AS (INSERT INTO FINANCIAL.PRODUCT VALUES (:a, :b););\n"
      "DATABASE FINANCIAL\nthe default database from here on\n"
      "CREATE TABLE X (a INT);\n");
  EXPECT_EQ(notes.status, 0) << notes.err;
  EXPECT_EQ(summary(notes.out),
            "FINANCIAL.PRODUCT pi=\n  PRODUCT_ID INTEGER INTEGER 0 0\n  NAME VARCHAR(10) "
            "VARCHAR 10 0\nFINANCIAL.X pi=\n  a INT INT 0 0");
  EXPECT_EQ(lines(notes.err),
            "file=t.sql: skipped 2 unrecognised statements (first at line 3)\n"
            "file=t.sql: skipped 1 CREATE MACRO statement (first at line 4)\n");

  const RunResult placeholders = runLenient(
      "CREATE MULTISET TABLE [DQ_DATADB_TEMPLATE].DQ_control_tbls (id INTEGER, [col x] INT);\n"
      "CREATE MULTISET TABLE [DQ_TEMPLATE.x (a INT);\n");
  EXPECT_EQ(placeholders.status, 3);
  EXPECT_EQ(summary(placeholders.out),
            "[DQ_DATADB_TEMPLATE].DQ_control_tbls pi=\n  id INTEGER INTEGER 0 0\n"
            "  [col x] INT INT 0 0");
  EXPECT_EQ(lines(placeholders.err),
            "file=t.sql: CREATE MULTISET TABLE [DQ_TEMPLATE.x at line 2 not read: line 2:22: "
            "unexpected '['; the table is left out\n");

  const RunResult foreign = runLenient(
      "create foreign table db.t, external security db.auth using (location('/gs/b/x') "
      "pathpattern('$v1/$v2'));\nCREATE TABLE db.u (a INT);\n");
  EXPECT_EQ(foreign.status, 0);
  EXPECT_EQ(summary(foreign.out), "db.u pi=\n  a INT INT 0 0");
  EXPECT_EQ(lines(foreign.err),
            "file=t.sql: skipped 1 CREATE TABLE without a column list statement (first at line "
            "1)\n");

  const std::string cyrillic =
      "CREATE TABLE КЛИЕНТЫ.СПРАВОЧНИК (ИД INTEGER, Имя_2 VARCHAR(10), Straße INT)\n"
      "PRIMARY INDEX (ИД);\nCOMMENT ON COLUMN СПРАВОЧНИК.Имя_2 IS 'имя';\n";
  const RunResult unicode = runLenient(cyrillic);
  EXPECT_EQ(unicode.status, 0) << unicode.err;
  EXPECT_EQ(summary(unicode.out),
            "КЛИЕНТЫ.СПРАВОЧНИК pi=ИД\n  ИД INTEGER INTEGER 0 0\n  Имя_2 VARCHAR(10) VARCHAR 10 "
            "0\n  Straße INT INT 0 0");
  EXPECT_EQ(JsonAt(unicode.out, "0/columns/1/comment"), "\"имя\"");
  // The default mode reads names as the grammar says: ASCII only.
  EXPECT_EQ(runLenient(cyrillic, "-lenient=false").status, 1);
}

// Errors stay errors: a bad annotation key fails the run as without -lenient, with the same
// text; an annotation that cannot be read fails it too.
TEST(LenientE2E, ErrorsStayErrors) {
  const std::string badKey =
      "DROP TABLE d.t;\nCREATE TABLE d.t (a INT) NO PRIMARY INDEX;\n"
      "CREATE TABLE d.u (a INT);\n/*+ +src.no_such_key = 'x' */\n";
  const RunResult lenient = runLenient(badKey);
  EXPECT_EQ(lenient.status, 1);
  const RunResult strict =
      runLenient("CREATE TABLE d.u (a INT);\n/*+ +src.no_such_key = 'x' */\n", "-lenient=false");
  EXPECT_EQ(strict.status, 1);
  EXPECT_NE(strict.out.find("no_such_key"), std::string::npos) << strict.out;
  EXPECT_EQ(testsupport::WithoutPositions(lenient.out), testsupport::WithoutPositions(strict.out));

  const RunResult unread = runLenient("CREATE TABLE d.u (a INT);\n/*+ +src_source_system = */\n");
  EXPECT_EQ(unread.status, 1);
  EXPECT_NE(unread.out.find("annotation at line 2 not read: line 2:25: unexpected '*/'"),
            std::string::npos)
      << unread.out;
}

// Without the switch, or with -lenient=false, nothing changes: the script stops at NO.
TEST(LenientE2E, OffByDefault) {
  const std::string script =
      "CREATE TABLE d.t (a INT) NO PRIMARY INDEX;\nCREATE TABLE d.u (b INT);";
  for (const char* flag : {"-lenient=false", "--lenient=0"}) {
    const RunResult off = runLenient(script, flag);
    EXPECT_EQ(off.status, 0);
    EXPECT_EQ(summary(off.out), "d.t pi=\n  a INT INT 0 0");
    EXPECT_NE(off.err.find("parsing stopped at line 1:25 before 'NO'"), std::string::npos);
  }
  const RunResult on = runLenient(script, "--lenient");
  EXPECT_EQ(on.status, 0);
  EXPECT_EQ(summary(on.out), "d.t pi=\n  a INT INT 0 0\nd.u pi=\n  b INT INT 0 0");
  EXPECT_EQ(on.err, "");
}

// Hostile input read leniently: long runs of what opens a quoted name, a template part, a
// bracket or a block, and nothing that closes them. Each run ends (a watchdog stops it after two
// minutes) with status 0 or 3 and one JSON array, or 1 and an error text. Under sanitizers
// (VESTREL_SANITIZED) the sizes are a tenth.
TEST(LenientE2E, HostileInputEndsCleanly) {
  const size_t n = std::getenv("VESTREL_SANITIZED") != nullptr ? 100'000 : 1'000'000;
  auto repeat = [](const std::string& piece, size_t times) {
    std::string out;
    out.reserve(piece.size() * times);
    for (size_t i = 0; i < times; ++i) out += piece;
    return out;
  };
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"quotes", repeat("\"", n) + "\n" + repeat("\"a", n)},
      {"braces", repeat("{", n) + "\n" + repeat("${", n) + "\nCREATE TABLE {x (a INT);"},
      {"brackets", "CREATE TABLE d.t (a INT DEFAULT " + repeat("(", n)},
      {"blocks", "REPLACE PROCEDURE p () " + repeat("BEGIN CASE ", n)},
      {"semicolons and dots", repeat(";", n) + "\n" + repeat(".x\n", n / 10)},
      {"columns and partitions", "CREATE TABLE d.t (" + repeat("a INT, ", n / 4) +
                                     "b INT) NO PRIMARY INDEX PARTITION BY " +
                                     repeat("x + ", n / 4) + "1;"},
      {"statements without end", repeat("DROP TABLE x\nFOO bar\n", n / 10)},
      {"stray comment openers", repeat("/*\n", n / 10) + "CREATE TABLE d.t (a INT);\n/* */\n"},
      {"stray quotes", repeat("x '\nCREATE TABLE d.t (a INT);\n", n / 20)},
      {"tables in brackets",
       "CREATE TABLE d.t (" + repeat("(\nCREATE TABLE d.u (a (INT);\n", n / 20)},
      {"tables in a procedure",
       "REPLACE PROCEDURE p () BEGIN\n" + repeat("CREATE VOLATILE TABLE v (a INT);\n", n / 20)},
  };
  for (const auto& [name, script] : cases) {
    SCOPED_TRACE(name);
    TempDir dir;
    const std::string path = dir.Write("t.sql", script);
    std::vector<std::string> command{"/usr/bin/timeout", "-k", "10", "120"};
    for (const std::string& word : testsupport::VestrelCommand()) command.push_back(word);
    command.insert(command.end(), {"-lenient", "-file", path});
    const RunResult r = testsupport::Run(command);
    ASSERT_NE(r.status, 124) << "no end within 120 s";
    ASSERT_TRUE(r.status == 0 || r.status == 1 || r.status == 3) << r.status << r.err;
    if (r.status == 1) {
      EXPECT_GT(r.out.size(), 1u);
    } else {
      EXPECT_TRUE(r.out.starts_with('[') && r.out.ends_with("]\n")) << r.out.substr(0, 200);
    }
  }
}

}  // namespace

namespace {

// The tables of the output by name, "db.t u" (a table without a database by its name alone).
std::string names(const std::string& out) {
  std::string s;
  for (const auto& [i, table] : JsonItems(out.substr(0, out.find('\n')))) {
    const std::string db = unquoted(JsonMember(table, "database"));
    if (!s.empty()) s += " ";
    s += (db.empty() ? "" : db + ".") + unquoted(JsonMember(table, "name"));
  }
  return s;
}

struct NamingCase {
  const char* what;
  std::string script;
  int status;
  std::string tables;  // names(out)
  std::string err;     // lines(err)
};

void checkNaming(const NamingCase& c) {
  const RunResult r = runLenient(c.script);
  EXPECT_EQ(r.status, c.status) << c.what << "\n" << c.script << r.err;
  EXPECT_EQ(names(r.out), c.tables) << c.what << "\n" << c.script;
  EXPECT_EQ(lines(r.err), c.err) << c.what << "\n" << c.script;
}

}  // namespace

// A table statement that is not read is named; only one that has no column list at all is
// counted as such: a stray character in or after the name is no way to lose a table in silence.
TEST(LenientE2E, WithoutAColumnListOnlyWhereNoneStands) {
  const std::string ok = "CREATE TABLE d.ok (a INT);\n";
  const NamingCase cases[] = {
      {"stray quote in the name", "CREATE TABLE demo_'documents (\n  a INT\n);\n" + ok, 3, "d.ok",
       "file=t.sql: CREATE TABLE demo_ at line 1 not read: line 1:18: unexpected '''; the table "
       "is left out\n"},
      {"double quote in the name", "CREATE TABLE bench.wa\"rehouse (\n  a INT\n);\n" + ok, 3,
       "d.ok",
       "file=t.sql: CREATE TABLE bench.wa at line 1 not read: line 1:21: unexpected '\"'; the "
       "table is left out\n"},
      {"double quote before the list", "CREATE SET TABLE fin_card \"(\n  a INT\n);\n" + ok, 3,
       "d.ok",
       "file=t.sql: CREATE TABLE fin_card at line 1 not read: line 1:26: unexpected '\"'; the "
       "table is left out\n"},
      {"comment opener in the name, a close further on",
       "CREATE SET TABLE br/*_payroll ,NO FALLBACK (\n  a INT\n);\n" + ok + "/* end */\n" + ok, 3,
       "d.ok",
       "file=t.sql: skipped 1 CREATE TABLE statement inside comments (first at line 4)\n"
       "file=t.sql: CREATE TABLE br at line 1 not read: line 1:19: unexpected '/*_payroll ,NO "
       "FALLBACK (...'; the table is left out\n"},
      {"comment opener after TABLE, a close further on",
       "create multiset table/* lib.loan\n(  a int\n  /* fines */\n  , b int\n)\n" + ok, 3, "d.ok",
       "file=t.sql: create multiset table at line 1 not read: line 1:21: unexpected '/* "
       "lib.loan...'; the "
       "table is left out\n"},
      {"stray quote in the options",
       "CREATE TABLE d.t ,NO F'ALLBACK\n(\n  a INT TITLE 'x'\n);\n" + ok, 3, "d.ok",
       "file=t.sql: CREATE TABLE d.t at line 1 not read: line 1:22: unexpected ''ALLBACK...'; the "
       "table is left out\n"},
      {"the forms without a column list",
       "CREATE TABLE d.a AS (SELECT 1 AS x) WITH DATA;\n"
       "CREATE TABLE d.b AS d.ok WITH NO DATA;\n"
       "CREATE TABLE d.c, NO FALLBACK AS d.ok WITH NO DATA;\n"
       "CREATE FOREIGN TABLE d.f USING (LOCATION('/s3/b/x'));\n"
       "CREATE FOREIGN TABLE d.g, EXTERNAL SECURITY d.auth USING (LOCATION('/gs/b/x'));\n"
       "CREATE VOLATILE TABLE v;\n"
       "CREATE TABLE d.l LIKE d.ok;\n" +
           ok,
       0, "d.ok",
       "file=t.sql: skipped 3 CREATE TABLE AS statements (first at line 1)\n"
       "file=t.sql: skipped 4 CREATE TABLE without a column list statements (first at line 4)\n"},
  };
  for (const NamingCase& c : cases) checkNaming(c);
}

// A mistyped table word, or one a stray character cut, still makes a table of a statement that
// holds a bracketed list: named with its first words and a hint. Far kinds stay skipped.
TEST(LenientE2E, MistypedTableWordsAreNamed) {
  const std::string ok = "CREATE TABLE d.ok (a INT);\n";
  const NamingCase cases[] = {
      {"cut by a bracket", "CREATE TAB(LE x.y (\n  a INT\n);\n" + ok, 3, "d.ok",
       "file=t.sql: CREATE TAB at line 1 not read: \"TAB\" is no kind of object; did you mean "
       "TABLE? the table is left out\n"},
      {"a letter off", "CREATE TABL x.y (\n  a INT\n);\n" + ok, 3, "d.ok",
       "file=t.sql: CREATE TABL x.y at line 1 not read: \"TABL\" is no kind of object; did you "
       "mean TABLE? the table is left out\n"},
      {"a modifier cut", "CREATE MULTISE(T TABLE x.w (\n  a INT\n);\n" + ok, 3, "d.ok",
       "file=t.sql: CREATE MULTISE at line 1 not read: \"MULTISE\" is no kind of object; did you "
       "mean MULTISET? the table is left out\n"},
      {"letters swapped after NONTEMPORAL and a modifier",
       "NONTEMPORAL CREATE SET TALBE x.v (a INT);\n" + ok, 3, "d.ok",
       "file=t.sql: NONTEMPORAL CREATE SET TALBE x.v at line 1 not read: \"TALBE\" is no kind of "
       "object; did you mean TABLE? the table is left out\n"},
      {"CREATE cut by a bracket", "CRE(ATE TABLE x.u (a INT);\n" + ok, 3, "d.ok",
       "file=t.sql: CRE at line 1 not read: line 1:3: unexpected '('; the table is left out\n"},
      {"a quote before TABLE", "CREATE 'TABLE x.s (\n  a INT\n);\n" + ok, 3, "d.ok",
       "file=t.sql: CREATE 'TABLE x.s at line 1 not read: line 1:7: unexpected '''; the table is "
       "left out\n"},
      {"far kinds and a mistyping without a list",
       "CREATE PROCEDURE p () BEGIN END;\nCREATE STATS s (a INT);\nCREATE FOO bar (a INT);\n"
       "CREATE TABL x;\n" +
           ok,
       0, "d.ok",
       "file=t.sql: skipped 1 CREATE PROCEDURE statement (first at line 1)\n"
       "file=t.sql: skipped 1 CREATE STATS statement (first at line 2)\n"
       "file=t.sql: skipped 1 CREATE FOO statement (first at line 3)\n"
       "file=t.sql: skipped 1 CREATE TABL statement (first at line 4)\n"},
  };
  for (const NamingCase& c : cases) checkNaming(c);
}

// CREATE TABLE in a list of rights is a right: nothing counted, named or changed in the status. A
// NONTEMPORAL after a ';' belongs to the table on the lines after it: one record, no line.
TEST(LenientE2E, RightsAndNontemporalAreNoLostTables) {
  const NamingCase cases[] = {
      {"GRANT and REVOKE",
       "GRANT SELECT, INSERT, CREATE TABLE, DROP TABLE ON db TO role1;\n"
       "GRANT SELECT,\n  CREATE TABLE ON db TO role2;\n"
       "REVOKE CREATE TABLE ON db FROM role1;\nCREATE TABLE d.ok (a INT);\n",
       0, "d.ok",
       "file=t.sql: skipped 2 GRANT statements (first at line 1)\n"
       "file=t.sql: skipped 1 REVOKE statement (first at line 4)\n"},
      {"NONTEMPORAL at the end of a skipped statement's line",
       "DROP TABLE d.x NONTEMPORAL\nCREATE TABLE d.b (y INT);\n", 0, "d.b",
       "file=t.sql: skipped 1 DROP statement (first at line 1)\n"},
      {"NONTEMPORAL after a ';'",
       "CREATE TABLE d.a (x INT)\nPRIMARY INDEX (x);NONTEMPORAL\n\nCREATE MULTISET TABLE d.b\n(\n"
       "  y INT\n)\nPRIMARY INDEX (y);\nCREATE TABLE d.c (z INT) FROBNICATE;\n",
       3, "d.a d.b",
       "file=t.sql: CREATE TABLE d.c at line 9 not read: line 9:25: unexpected 'FROBNICATE'; the "
       "table is left out\n"},
  };
  for (const NamingCase& c : cases) checkNaming(c);
}

// Comments end at their first close, as the language has it, whatever they hold: the tables
// inside them are counted on one line and the status stays. Tables that a procedure's or a
// macro's body makes each time it runs are code, counted on one line too; a body whose blocks do
// not close keeps naming the tables it runs over.
TEST(LenientE2E, TablesInCommentsAndBodiesAreCounted) {
  const NamingCase cases[] = {
      {"a banner comment with banners and sample jobs inside",
       "CREATE TABLE d.a (x INT);\n"                                  // 1
       "/*********************************************\n"             // 2
       " utility notes\n"                                             // 3
       " /*********************************************\n"            // 4
       "   create table sample1 (a int);\n"                           // 5
       "   create multiset table sample2 (b int)\n"                   // 6
       "   primary index (zz);\n"                                     // 7
       " /*********************************************\n"            // 8
       "   CREATE TABLE sample3 (c int); CREATE TABLE s4 (d int);\n"  // 9
       "*********************************************/\n"             // 10
       "CREATE TABLE d.b (y INT);\n",                                 // 11
       0, "d.a d.b",
       "file=t.sql: skipped 4 CREATE TABLE statements inside comments (first at line 5)\n"},
      {"CREATE cut by a comment opener",
       "CRE/*ATE TABLE d.x (a INT);\nCREATE TABLE d.y (b INT); /* end */\nCREATE TABLE d.z (c "
       "INT);\n",
       0, "d.z",
       "file=t.sql: skipped 1 unrecognised statement (first at line 1)\n"
       "file=t.sql: skipped 2 CREATE TABLE statements inside comments (first at line 1)\n"},
      {"volatile tables of a procedure and a macro's table",
       "REPLACE PROCEDURE d.p ()\nBEGIN\n"                                              // 1-2
       "  CREATE VOLATILE TABLE vt1 (x INT) ON COMMIT PRESERVE ROWS;\n"                 // 3
       "  IF 1 = 1 THEN\n    CREATE MULTISET VOLATILE TABLE vt2 (y INT);\n  END IF;\n"  // 4-6
       "END;\n"                                                                         // 7
       "CREATE MACRO d.m AS (\n  CREATE TABLE mt (a INT);\n);\n"                        // 8-10
       "CREATE TABLE d.ok (a INT);\n",                                                  // 11
       0, "d.ok",
       "file=t.sql: skipped 1 REPLACE PROCEDURE statement (first at line 1)\n"
       "file=t.sql: skipped 1 CREATE MACRO statement (first at line 8)\n"
       "file=t.sql: skipped 3 CREATE TABLE statements inside procedure and macro bodies (first "
       "at line 3)\n"},
      {"a procedure whose blocks do not close",
       "REPLACE PROCEDURE d.p ()\nBEGIN\n  CREATE VOLATILE TABLE vt (x INT);\n"
       "CREATE TABLE d.after (a INT);\n",
       3, "",
       "file=t.sql: skipped 1 REPLACE PROCEDURE statement (first at line 1)\n"
       "file=t.sql: CREATE TABLE vt at line 3 not read: it stands inside the REPLACE PROCEDURE "
       "statement at line 1, which is skipped; the table is left out\n"
       "file=t.sql: CREATE TABLE d.after at line 4 not read: it stands inside the REPLACE "
       "PROCEDURE statement at line 1, which is skipped; the table is left out\n"},
  };
  for (const NamingCase& c : cases) checkNaming(c);
}

// A time-series table: the columns as written, no primary index; the index over the time codes
// the database adds is read and dropped, in each of its forms.
TEST(LenientE2E, PrimaryTimeIndex) {
  const RunResult r = runLenient(
      "CREATE MULTISET TABLE ts.sensor (\n  productid INTEGER,\n  reading FLOAT\n)\n"
      "PRIMARY TIME INDEX (TIMESTAMP(6), DATE '2017-01-01', HOURS(1), COLUMNS(productid), "
      "SEQUENCED);\n"
      "CREATE TABLE ts.daily (d DATE, v INTEGER) PRIMARY TIME INDEX (DATE, DATE '2017-01-01', "
      "CAL_MONTHS(1), NONSEQUENCED);\n"
      "CREATE TABLE ts.raw (v INTEGER)\nPRIMARY TIME INDEX (TIMESTAMP(0), TIMESTAMP '2017-01-01 "
      "00:00:00', MINUTES(15), COLUMNS(v), NONSEQUENCED) PARTITION BY COLUMN;\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(summary(r.out),
            "ts.sensor pi=\n  productid INTEGER INTEGER 0 0\n  reading FLOAT FLOAT 0 0\n"
            "ts.daily pi=\n  d DATE DATE 0 0\n  v INTEGER INTEGER 0 0\n"
            "ts.raw pi= part=PARTITION BY COLUMN\n  v INTEGER INTEGER 0 0");
  EXPECT_EQ(lines(r.err), "");
}
