// The table builder on small scripts, each through the parse run as the tool runs it: a clean
// script is walked over the fast parser's tree without leaf nodes, one with a syntax error over
// the diagnostic parse's tree. The tables (or errors) are compared with compact dumps or the
// exact JSON.
#include "pkg/metadata/tera_listener.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "pkg/casemap/casemap.h"
#include "pkg/debug/debug.h"
#include "pkg/metadata/table_teradata_parse_ddl.h"
#include "pkg/orderedmap/map.h"
#include "tests/support/untouched_json.h"

namespace metadata {
namespace {

using testsupport::kUntouchedTableExt;

// A script after its parse run: the tables and the error it returned, and what the run read
// from the listener. `walked` refers to `source` and `tables`.
struct Run {
  std::string source;
  TableList tables;
  ombrix::Error err;
  WalkResult walked;
};

std::unique_ptr<Run> runWith(std::string_view script, teraListener& listener) {
  auto run = std::make_unique<Run>();
  run->source = script;
  run->err = parseTableDDLString(run->source, listener, run->tables);
  run->walked = listener.Result();
  return run;
}

std::unique_ptr<Run> walk(std::string_view script) {
  teraListener listener("t.sql");
  return runWith(script, listener);
}

// Error texts without the source lines of their positions, which move as the code is edited.
std::string errorText(const ombrix::Error& err) {
  static const std::regex line(R"(\.cpp:\d+ \()");
  return std::regex_replace(err.Text(), line, ".cpp:N (");
}

// Compact form of a column: name, type, [base], scale, precision, then the attributes set.
std::string dumpColumn(const Column& c) {
  std::string s = c.Name + " " + c.DataType + " [" + c.DataTypeBase + "] " +
                  std::to_string(c.Scale) + " " + std::to_string(c.Precission);
  if (c.Mandatory) s += " mandatory";
  if (!c.CharacterSet.empty()) s += " charset=" + c.CharacterSet;
  if (c.CaseSpecific) s += " casespecific";
  if (!c.Compress.empty()) s += " compress=" + c.Compress;
  if (c.IsDerived) s += " derived(" + c.DerivedFrom + "," + c.DerivedTo + ")";
  if (c.IsTT) s += " TT";
  if (c.IsVT) s += " VT";
  if (c.ColumnExt->Primary) s += " primary";
  if (!c.Comment.empty()) s += " '" + c.Comment + "'";
  return s;
}

// Compact form of a table: db.name, kind, comment, column names, primary index.
std::string dumpTable(const Table& t) {
  std::string s = t.Database + "." + t.Name;
  if (!t.SetOrMultiset.empty()) s += " " + t.SetOrMultiset;
  if (t.IsVolatile) s += " volatile";
  if (t.IsolatedLoading) s += " isolated";
  if (!t.Comment.empty()) s += " '" + t.Comment + "'";
  s += " (";
  for (size_t i = 0; i < t.Columns.size(); ++i) {
    const Column& c = *t.Columns[i];
    if (i > 0) s += ",";
    s += c.Name;
    if (c.ColumnExt->Primary) s += "*";
    if (!c.Comment.empty()) s += "='" + c.Comment + "'";
  }
  s += ")";
  if (t.PIIsUPI || !t.PIName.empty() || !t.PIColumns.empty() || !t.PIPartitions.empty()) {
    s += t.PIIsUPI ? " UPI" : " PI";
    if (!t.PIName.empty()) s += " " + t.PIName;
    s += "(";
    for (size_t i = 0; i < t.PIColumns.size(); ++i) s += (i > 0 ? "," : "") + t.PIColumns[i];
    s += ")";
    if (!t.PIPartitions.empty()) s += " [" + t.PIPartitions + "]";
  }
  return s;
}

std::string dumpTables(const TableList& tables) {
  std::string s;
  for (const auto& t : tables) s += (s.empty() ? "" : "; ") + dumpTable(*t);
  return s;
}

TEST(TeraListener, CustomerGivesTheExactJSON) {
  auto run = walk(
      "CREATE MULTISET TABLE SALES.CUSTOMER (\r\n"
      "  CUST_ID INTEGER NOT NULL\r\n"
      ") UNIQUE PRIMARY INDEX (CUST_ID);\r\n");
  EXPECT_EQ(run->err.Text(), "");
  EXPECT_EQ(TablesJSON(run->tables),
            R"([{"database":"SALES","name":"CUSTOMER","set_or_multiset":"MULTISET","columns":[)"
            R"({"name":"CUST_ID","comment":"","data_type":"INTEGER","data_type_base":"INTEGER",)"
            R"("mandatory":true,"scale":0,"precission":0,"is_derived":false,"is_derived_from":"",)"
            R"("is_derived_to":"","is_transactiontime":false,"is_validtime":false,"compress":"",)"
            R"("character_set":"","case_specific":false,"primary":true,"cdc_src_column":"",)"
            R"("cdc_src_data_type":"","cdc_src_precision":0,"rules":{"keys":[],"map":{}}}],)"
            R"("pi_is_upi":true,"pi_name":"","pi_columns":["CUST_ID"],"pi_partitions":"",)"
            R"("isolated_loading":false,"table_ext":)" +
                kUntouchedTableExt + R"(,"OriginalDDL":"","is_volatile":false}])");
}

struct Row {
  std::string_view script;
  std::string_view expected;
};

TEST(TeraListener, Statements) {
  const Row rows[] = {
      // The database: the latest DATABASE statement at the end of the CREATE TABLE statement,
      // unless the statement names its own.
      {"DATABASE SALES; CREATE TABLE CUSTOMER (A INT); CREATE TABLE STAGE.CUSTOMER (A INT); "
       "DATABASE OTHER;",
       "SALES.CUSTOMER (A); STAGE.CUSTOMER (A)"},
      {"CREATE TABLE T (A INT); DATABASE D; CREATE TABLE V (A INT)", ".T (A); D.V (A)"},
      // The journal table names neither the table nor its database.
      {"CREATE TABLE DB1.T1, WITH JOURNAL TABLE = DB2.J (A INT)", "DB1.T1 (A)"},
      {"DATABASE X; CREATE TABLE T1, NO FALLBACK, WITH JOURNAL TABLE = DB2.J (A INT)", "X.T1 (A)"},
      // Kinds and options.
      {"CREATE set TABLE T (A INT)", ".T set (A)"},
      {"CREATE MULTISET VOLATILE TABLE T (A INT) ON COMMIT PRESERVE ROWS",
       ".T MULTISET volatile (A)"},
      {"CREATE GLOBAL TEMPORARY TABLE T, FALLBACK, CHECKSUM = ON, FREESPACE = 10 PERCENT (A INT)",
       ".T (A)"},
      {"CREATE TABLE T, WITH NO ISOLATED LOADING (A INT)", ".T isolated (A)"},
      {"CREATE TABLE T, WITH CONCURRENT ISOLATED LOADING FOR NONE (A INT)", ".T isolated (A)"},
      // Comments reach finished tables, found by name without regard to case or database.
      {"CREATE TABLE SALES.CUSTOMER (A INT, B INT); COMMENT ON TABLE OTHER.customer IS 'x'; "
       "COMMENT ON COLUMN customer.b IS 'It''s here'; COMMENT ON COLUMN d.CUSTOMER.A IS "
       "'  padded  ';",
       "SALES.CUSTOMER 'x' (A='padded',B='It's here')"},
      {"COMMENT ON TABLE T IS 'early'; CREATE TABLE T (A INT); COMMENT ON COLUMN T.A IS 'late'",
       ".T (A='late')"},
      {"CREATE TABLE T (A INT); COMMENT ON TABLE T IS 'x'; COMMENT ON TABLE T IS '';", ".T (A)"},
      {"CREATE TABLE T (A INT); COMMENT ON COLUMN T.NOSUCH IS 'x'; COMMENT ON COLUMN W.A IS 'y'",
       ".T (A)"},
      {"CREATE TABLE D1.T (A INT); CREATE TABLE D2.t (A INT); COMMENT ON TABLE T IS 'first'",
       "D1.T 'first' (A); D2.t (A)"},
      {"CREATE TABLE Cust (OrderNo INT); COMMENT ON TABLE cUST IS 'ä☃'; "
       "COMMENT ON COLUMN CUST.orderNO IS '\r\n ö\r\n'",
       ".Cust 'ä☃' (OrderNo='ö')"},
      // The comment only in a table comment statement; statistics change nothing.
      {"CREATE TABLE T (A INT); COLLECT STATISTICS COLUMN (A) ON D.T; COMMENT ON TABLE T IS 'c'",
       ".T 'c' (A)"},
      // Primary index.
      {"CREATE TABLE T (cust_id INT, B INT) UNIQUE PRIMARY INDEX (CUST_ID)",
       ".T (cust_id*,B) UPI(CUST_ID)"},
      {"CREATE TABLE T (A INT, B INT) PRIMARY INDEX (A, B)", ".T (A,B) PI(A,B)"},
      {"CREATE TABLE T (A INT, X INT) PRIMARY INDEX IDX_NAME (A), UNIQUE INDEX (X)",
       ".T (A,X) PI IDX_NAME(A)"},
      {"CREATE TABLE T (A INT, X INT) UNIQUE INDEX UX (X) ORDER BY VALUES (X)", ".T (A,X)"},
      {"CREATE TABLE T (A INT, COL_A INT) PRIMARY INDEX (A) PARTITION BY COL_A",
       ".T (A,COL_A) PI(A) [PARTITION BY COL_A]"},
      {"CREATE TABLE T (A INT, SALE_DATE DATE) PRIMARY INDEX (A) PARTITION BY RANGE_N(SALE_DATE  "
       "BETWEEN DATE '2020-01-01'\r\n  AND /* end */ DATE '2030-12-31' EACH INTERVAL '1' MONTH)",
       ".T (A,SALE_DATE) PI(A) [PARTITION BY RANGE_N ( SALE_DATE BETWEEN DATE '2020-01-01' AND "
       "DATE '2030-12-31' EACH INTERVAL '1' MONTH )]"},
      {"CREATE TABLE T (A INT, B INT) PRIMARY INDEX P1 (A), UNIQUE PRIMARY INDEX P2 (B)",
       ".T (A,B*) UPI P2(A,B)"},
      {"CREATE TABLE T (A INT, B INT) PRIMARY INDEX (A) PARTITION BY CASE_N(B < 1, NO CASE), "
       "UNIQUE INDEX (B)",
       ".T (A,B) PI(A) [PARTITION BY CASE_N ( B < 1 , NO CASE )]"},
      // An annotation inside the column list leaves the columns after it in the table.
      {"CREATE TABLE T (A INT /*+ +column.a.primary=1 */, B INT, PERIOD FOR P (A, B) AS "
       "VALIDTIME)",
       ".T (A*,B,P)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.script);
    auto run = walk(row.script);
    EXPECT_EQ(run->err.Text(), "");
    EXPECT_EQ(dumpTables(run->tables), row.expected);
  }
}

// A wide table (its columns found through an index of their names) takes comments as a narrow
// one does: names compared without regard to case, the first of two equal names, none for an
// unknown name, and columns of a later statement found too.
TEST(TeraListener, CommentsOnWideTables) {
  std::string columns;
  std::string expected;
  for (int i = 0; i < 40; ++i) {
    const std::string name = std::string("C").append(std::to_string(i));
    columns.append(name).append(" INT, ");
    expected.append(name).append(i == 5 ? "='five'" : i == 39 ? "='last'" : "").append(",");
  }
  const std::string script =
      "CREATE TABLE W (" + columns +
      "c5 INT, Mixed_Case INT); COMMENT ON COLUMN w.c39 IS 'last'; "
      "COMMENT ON COLUMN W.c5 IS 'five'; COMMENT ON COLUMN W.mIXED_case IS 'm'; "
      "COMMENT ON COLUMN W.C40 IS 'none'; CREATE TABLE W2 (" +
      columns + "Z INT); COMMENT ON COLUMN W2.z IS 'z'";
  auto run = walk(script);
  ASSERT_EQ(run->err.Text(), "");
  ASSERT_EQ(run->tables.size(), 2u);
  EXPECT_EQ(dumpTable(*run->tables[0]), ".W (" + expected + "c5,Mixed_Case='m')");
  const Table& second = *run->tables[1];
  EXPECT_EQ(second.Columns.back()->Comment, "z");
  EXPECT_EQ(second.lookupColumn("c5"), second.Columns[5].get());
  EXPECT_EQ(second.lookupColumn("nosuch"), nullptr);
}

TEST(TeraListener, CommentsFindTheFirstOfManyTables) {
  // Enough tables for the name index to grow several times; each name twice, in two databases,
  // so that the first of a name is the one a comment reaches.
  std::string script;
  for (int i = 0; i < 300; ++i) {
    const std::string n = std::to_string(i);
    script.append("CREATE TABLE A.Tab").append(n).append(" (X INT); ");
    script.append("CREATE TABLE B.TAB").append(n).append(" (X INT); ");
  }
  for (int i = 0; i < 300; i += 7) {
    script.append("COMMENT ON TABLE tab").append(std::to_string(i)).append(" IS 'c';");
  }
  auto run = walk(script);
  ASSERT_EQ(run->err.Text(), "");
  const auto& tables = run->tables;
  ASSERT_EQ(tables.size(), 600u);
  for (size_t t = 0; t < tables.size(); ++t) {
    const bool commented = t % 2 == 0 && (t / 2) % 7 == 0;
    EXPECT_EQ(tables[t]->Comment, commented ? "c" : "") << t;
  }
}

TEST(TeraListener, ColumnsAndDataTypes) {
  const Row rows[] = {
      {"AMOUNT DECIMAL(18,2) NOT NULL", "AMOUNT DECIMAL(18,2) [DECIMAL] 18 2 mandatory"},
      {"CUST_NAME VARCHAR(100) CHARACTER SET UNICODE NOT CASESPECIFIC",
       "CUST_NAME VARCHAR(100) [VARCHAR] 100 0 charset=UNICODE"},
      {"cust_name varchar(100)", "cust_name varchar(100) [varchar] 100 0"},
      {"c char(10) casespecific", "c char(10) [char] 10 0 casespecific"},
      {"c CHAR VARYING (10) CS", "c CHARVARYING(10) [CHARVARYING] 10 0"},
      {"c LONG VARCHAR NOT CS", "c LONGVARCHAR [LONGVARCHAR] 0 0"},
      {"CREATED_TS TIMESTAMP(6) WITH TIME ZONE",
       "CREATED_TS TIMESTAMP(6) WITH TIME ZONE [TIMESTAMP WITH TIME ZONE] 6 0"},
      {"created_ts timestamp(0)", "created_ts TIMESTAMP(0) [TIMESTAMP] 0 0"},
      {"t time(0) with time zone", "t TIME(0) WITH TIME ZONE [TIME WITH TIME ZONE] 0 0"},
      {"t TIMESTAMP WITH TIME ZONE", "t TIMESTAMP WITH TIME ZONE [TIMESTAMP WITH TIME ZONE] 0 0"},
      {"d date NULL", "d DATE [DATE] 0 0"},
      {"i BIGINT", "i BIGINT [BIGINT] 0 0"},
      {"X DOUBLE PRECISION", "X DOUBLEPRECISION [DOUBLEPRECISION] 0 0"},
      {"V PERIOD(DATE)", "V PERIOD(DATE) [PERIOD] 0 0"},
      {"P PERIOD(TIMESTAMP(6) WITH TIME ZONE)",
       "P PERIOD(TIMESTAMP(6) WITH TIME ZONE) [PERIOD WITH TIME ZONE)] 6 0"},
      {"D INTERVAL DAY(4) TO SECOND", "D INTERVALDAY(4)TOSECOND [INTERVALDAY TOSECOND] 4 0"},
      {"S INTERVAL SECOND(4,2)", "S INTERVALSECOND(4,2) [INTERVALSECOND] 4 2"},
      {"DOC CLOB(500) CHARACTER SET LATIN", "DOC CLOB(500) [] 500 0 charset=LATIN"},
      {"DOC CHARACTER LARGE OBJECT", "DOC CHARACTERLARGEOBJECT [] 0 0"},
      {"B VARBYTE(30)", "B VARBYTE(30) [VARBYTE] 30 0"},
      {"J JSON(500)  INLINE\r\n LENGTH /* x */ 100",
       "J JSON(500)  INLINE\r\n LENGTH /* x */ 100 [JSON] 500 0"},
      {"J sysudtlib.json", "J sysudtlib.json [JSON] 0 0"},
      {"CODE CHAR(2) COMPRESS ('A', 'B')", "CODE CHAR(2) [CHAR] 2 0 compress=('A','B')"},
      {"N INTEGER COMPRESS 0", "N INTEGER [INTEGER] 0 0 compress=0"},
      {"N INTEGER COMPRESS", "N INTEGER [INTEGER] 0 0"},
      {"N INTEGER NO COMPRESS", "N INTEGER [INTEGER] 0 0"},
      {"C VARCHAR(5) CHARACTER SET LATIN CHARACTER SET UNICODE",
       "C VARCHAR(5) [VARCHAR] 5 0 charset=UNICODE"},
      {"PERIOD FOR VALIDITY (VALID_FROM, VALID_TO) AS VALIDTIME",
       "VALIDITY  [] 0 0 derived(VALID_FROM,VALID_TO) VT"},
      {"PERIOD FOR TT (A, B) AS TRANSACTIONTIME", "TT  [] 0 0 derived(A,B) TT"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.script);
    // Each column after a first one, so that the derived columns find theirs.
    auto run = walk("CREATE TABLE T (FIRST INTEGER, " + std::string(row.script) + ")");
    EXPECT_EQ(run->err.Text(), "");
    ASSERT_EQ(run->tables.size(), 1u);
    const Table& t = *run->tables[0];
    ASSERT_EQ(t.Columns.size(), 2u);
    EXPECT_EQ(dumpColumn(*t.Columns[1]), row.expected);
  }
}

// A comment whose table or column is not (yet) there is no error, only a debug line.
TEST(TeraListener, CommentsWithoutTargetWriteDebugLines) {
  FILE* log = std::tmpfile();
  ASSERT_NE(log, nullptr);
  const int previous = debug::detail::swapLogOutputForTest(fileno(log));
  debug::Debug = true;
  auto run = walk(
      "COMMENT ON TABLE T IS 'early'; CREATE TABLE T (A INT); COMMENT ON COLUMN T.NOSUCH IS 'x'; "
      "COMMENT ON COLUMN W.A IS 'y'");
  debug::Debug = false;
  debug::detail::swapLogOutputForTest(previous);
  std::string written(4096, '\0');
  std::rewind(log);
  written.resize(std::fread(written.data(), 1, written.size(), log));
  std::fclose(log);
  EXPECT_EQ(run->err.Text(), "");
  static const std::regex line(
      R"(\d{4}/\d\d/\d\d \d\d:\d\d:\d\d pkg/metadata/tera_listener\.cpp:\d+: )");
  EXPECT_EQ(std::regex_replace(written, line, ""),
            "---> no table: T\n---> no column: NOSUCH\n---> no table: W\n");
}

TEST(TeraListener, OriginalDDLOfTablesBeforeTheLast) {
  const std::string script =
      "/* head */\r\nNONTEMPORAL CREATE TABLE A (X INT);\r\n"
      "COMMENT ON TABLE A IS 'é☃';\r\n/*+ +src_engine_id=7 */\r\n"
      "CREATE TABLE B (Y INT);\r\n\r\nCREATE TABLE C (Z INT);";
  auto run = walk(script);
  ASSERT_EQ(run->err.Text(), "");
  const TableList& tables = run->tables;
  ASSERT_EQ(tables.size(), 3u);
  EXPECT_EQ(tables[0]->OriginalDDL,
            "NONTEMPORAL CREATE TABLE A (X INT);\r\nCOMMENT ON TABLE A IS 'é☃';\r\n"
            "/*+ +src_engine_id=7 */\r\n");
  EXPECT_EQ(tables[1]->OriginalDDL, "CREATE TABLE B (Y INT);\r\n\r\n");
  EXPECT_EQ(tables[2]->OriginalDDL, "");
  EXPECT_EQ(tables[0]->TableExt.SrcEngineID, 7);
  // The last statement starts at a code-point index; the é and ☃ before it take 5 bytes.
  const WalkResult& w = run->walked;
  const size_t lastBytes = script.rfind("CREATE TABLE C");
  EXPECT_EQ(w.createStartByte, static_cast<int64_t>(lastBytes));
  EXPECT_EQ(w.createStartCodePoint, static_cast<int64_t>(lastBytes) - 3);
  ASSERT_TRUE(w.stream.has_value());
  EXPECT_EQ(w.stream->data(), run->source.data());
  EXPECT_EQ(w.lastTable, tables[2].get());
}

TEST(TeraListener, ScriptWithoutTables) {
  auto run = walk("DATABASE D; COMMENT ON TABLE T IS 'x';");
  ASSERT_EQ(run->err.Text(), "");
  EXPECT_EQ(TablesJSON(run->tables), "[]");
  EXPECT_FALSE(run->walked.stream.has_value());
  EXPECT_EQ(run->walked.createStartCodePoint, -1);
  EXPECT_EQ(run->walked.createStartByte, -1);
  EXPECT_EQ(run->walked.lastTable, nullptr);
}

TEST(TeraListener, ErrorsOfScripts) {
  const Row rows[] = {
      {"CREATE TABLE D.T (A INT) UNIQUE PRIMARY INDEX (NOSUCH)",
       "failed to find column in table\n"
       " +--> db=D, tab=T, col=NOSUCH\n"
       " |  @ pkg/metadata/table.cpp:N (Table.FindColumn)\n"
       " +--> tried to label UPI column as primary, but failed to find it\n"
       "    @ pkg/metadata/tera_listener_index.cpp:N (teraListener.EnterIndex_column)\n"},
      {"CREATE TABLE T (A CHAR(99999999999999999999))",
       "EnterScale: conversion failure: err=strconv.Atoi: parsing \"99999999999999999999\": "
       "value out of range, file=t.sql\n"
       " +--@ pkg/metadata/tera_listener_columns.cpp:N (teraListener.EnterScale)\n"},
      {"CREATE TABLE T (A DECIMAL(5, 99999999999999999999))",
       "EnterPrecision: conversion failure: err=strconv.Atoi: parsing \"99999999999999999999\": "
       "value out of range, file=t.sql\n"
       " +--@ pkg/metadata/tera_listener_columns.cpp:N (teraListener.EnterPrecision)\n"},
      {"/*+ +src_engine_id='1' */ CREATE TABLE T (A INT)",
       "extension pair before any CREATE TABLE statement: +src_engine_id='1'\n"
       " +--@ pkg/metadata/tera_listener_ext.cpp:N (teraListener.EnterExtend_val)\n"},
      // A column defined later in the same list is not there yet.
      {"CREATE TABLE T (A INT /*+ +column.b.primary=1 */, B INT)",
       "failed to find column in table\n"
       " +--> db=, tab=T, col=b\n"
       " |  @ pkg/metadata/table.cpp:N (Table.FindColumn)\n"
       " +--> column=b, table=T\n"
       " |  @ pkg/metadata/extensions_table.cpp:N (Table.extendKeyVal)\n"
       " +--@ pkg/metadata/tera_listener_ext.cpp:N (teraListener.EnterExtend_val)\n"},
      // Two failing pairs: two entries, in the order of the pairs.
      {"CREATE TABLE T (A INT); /*+ +column.a=1 +nosuch=2 */",
       "Got 2 errors:\n"
       "----------------------------\n"
       "# 1\n"
       "malformed column attribute\n"
       " +--> table=T: column.a=1\n"
       " |  @ pkg/metadata/extensions_table.cpp:N (Table.extendKeyVal)\n"
       " +--@ pkg/metadata/tera_listener_ext.cpp:N (teraListener.EnterExtend_val)\n"
       "\n"
       "----------------------------\n"
       "# 2\n"
       "unknown attribute\n"
       " +--> key=nosuch val=2\n"
       " |  @ pkg/metadata/extensions_table.cpp:N (TableExt.extend)\n"
       " +--@ pkg/metadata/tera_listener_ext.cpp:N (teraListener.EnterExtend_val)\n"
       "\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.script);
    auto run = walk(row.script);
    EXPECT_EQ(errorText(run->err), row.expected);
  }
  // The failed lookup keeps the name among the index columns.
  auto run = walk("CREATE TABLE T (A INT) UNIQUE PRIMARY INDEX (NOSUCH)");
  EXPECT_EQ(dumpTables(run->tables), ".T (A) UPI(NOSUCH)");
}

using grammar::Rule;

// The builder walking a clean script, moved into statement context `ctx` around one handler
// call, as a damaged tree would call it: the Enter handler of the first node of `rule`, or with
// `exit` its Exit handler. The context is changed and given back by the statement handlers
// themselves: the extension statement's keeps the context to give back.
class Displaced : public grammar::ListenerOf<Displaced, teraListener> {
 public:
  Displaced(Rule rule, bool exit, StatementContext into)
      : ListenerOf("t.sql"), rule_(rule), exit_(exit), ctx_(into) {}

  void EnterEveryRule(grammar::Context node) override {
    if (displaced_) giveBack(node);
    if (!exit_ && !done_ && node.rule() == rule_) displace(node);
  }
  void ExitEveryRule(grammar::Context node) override {
    if (displaced_) giveBack(node);
    // The last event before the Exit handler of a rule is the leaving of its last child rule.
    const grammar::Context parent = node.Parent();
    if (exit_ && !done_ && parent && parent.rule() == rule_ &&
        node.node().end == parent.node().end) {
      displace(node);
    }
  }

 private:
  void displace(grammar::Context node) {
    done_ = displaced_ = true;
    if (ctx_ == StatementContext::kUnknown) {
      // Only a listener that has walked nothing is in no statement.
      Reset();
      return;
    }
    EnterExtend_statement(node);
    // The statement handler that sets each other context.
    using Handler = void (teraListener::*)(grammar::Context);
    const std::pair<StatementContext, Handler> setBy[] = {
        {StatementContext::kDatabase, &teraListener::EnterDatabase_statement},
        {StatementContext::kTableComment, &teraListener::EnterTable_comment_statement},
        {StatementContext::kColumnComment, &teraListener::EnterTable_column_comment_statement},
        {StatementContext::kCollectStats, &teraListener::EnterCollect_statement},
        {StatementContext::kPrimaryIndex, &teraListener::EnterPrimary_index},
    };
    for (const auto& [into, enter] : setBy) {
      if (into == ctx_) (this->*enter)(node);
    }
  }
  void giveBack(grammar::Context node) {
    displaced_ = false;
    if (ctx_ != StatementContext::kUnknown) {
      ExitExtend_statement(node);
      return;
    }
    grammar::Context statement = node;
    while (statement.rule() != Rule::Create_statement) statement = statement.Parent();
    EnterCreate_statement(statement);
  }

  Rule rule_;
  bool exit_;
  StatementContext ctx_;
  bool done_ = false;
  bool displaced_ = false;
};

// Handlers of shared rules met in a context they do not expect, each on the node of its rule in
// the tree the tool walks.
TEST(TeraListener, WrongContexts) {
  const std::string script =
      "CREATE SET TABLE D.T (A VARCHAR(5) CHARACTER SET LATIN CASESPECIFIC NOT NULL, "
      "B DECIMAL(5,2), C CLOB(5), J JSON(5), PERIOD FOR P (A, B) AS VALIDTIME)";
  ASSERT_EQ(walk(script)->err.Text(), "");
  struct ContextRow {
    Rule rule;
    bool exit;
    StatementContext ctx;
    std::string expected;
  };
  constexpr std::string_view cols = " +--@ pkg/metadata/tera_listener_columns.cpp:N ";
  const std::string annotated = std::string(cols);
  const ContextRow rows[] = {
      {Rule::Database_name, false, StatementContext::kExtend,
       "EnterDatabase_name: wrong context: ctx=ctxExtend, file=t.sql"},
      {Rule::Database_name, false, StatementContext::kPrimaryIndex,
       "EnterDatabase_name: wrong context: ctx=ctxPrimaryIndex, file=t.sql"},
      {Rule::Table_name, false, StatementContext::kUnknown,
       "EnterTable_name: wrong context: ctx=ctxUnknown, file=t.sql"},
      {Rule::Table_name, false, StatementContext::kDatabase,
       "EnterTable_name: wrong context: ctx=ctxDatabase, file=t.sql"},
      {Rule::Set_multiset, false, StatementContext::kExtend,
       "EnterSet_multiset: wrong context: ctx=ctxExtend, file=t.sql"},
      {Rule::Regular_column, false, StatementContext::kExtend,
       "EnterRegular_column: wrong context: ctx=ctxExtend, file=t.sql"},
      {Rule::Regular_column, true, StatementContext::kExtend,
       "ExitRegular_column: wrong context: ctx=ctxExtend, filename=t.sql"},
      {Rule::Column_name, false, StatementContext::kTableComment,
       "EnterColumn_name: wrong context: ctx=ctxTableComment, file=t.sql"},
      {Rule::Server_character_set, false, StatementContext::kExtend,
       "EnterServer_character_set: unexpected character set keyword: ctx=ctxExtend, file=t.sql"},
      {Rule::Casespecific_attr, false, StatementContext::kExtend,
       "EnterCasespecific_attr: unexpected case specific keyword: ctx=ctxExtend, file=t.sql\n" +
           annotated + "(teraListener.EnterCasespecific_attr)\n"},
      {Rule::Data_type_simple, false, StatementContext::kExtend,
       "EnterData_type_simple: wrong context: ctx=ctxExtend, file=t.sql\n" + annotated +
           "(teraListener.EnterData_type_simple)\n"},
      {Rule::Character_data_type_base, false, StatementContext::kCollectStats,
       "EnterCharacter_data_type_base: wrong context: ctx=ctxCollectStats, file=t.sql\n" +
           annotated + "(teraListener.EnterCharacter_data_type_base)\n"},
      {Rule::Clob_data_type_base, false, StatementContext::kExtend,
       "EnterClob_data_type_base: wrong context: ctx=ctxExtend, file=t.sql\n" + annotated +
           "(teraListener.EnterClob_data_type_base)\n"},
      {Rule::Json_data_type, false, StatementContext::kExtend,
       "EnterJson_data_type: wrong context: ctx=ctxExtend, file=t.sql\n" + annotated +
           "(teraListener.EnterJson_data_type)\n"},
      {Rule::Is_mandatory, false, StatementContext::kExtend,
       "EnterIs_mandatory: wrong context: ctx=ctxExtend, file=t.sql\n" + annotated +
           "(teraListener.EnterIs_mandatory)\n"},
      {Rule::Scale, false, StatementContext::kPrimaryIndex,
       "EnterScale: wrong context: ctx=ctxPrimaryIndex, file=t.sql\n" + annotated +
           "(teraListener.EnterScale)\n"},
      {Rule::Precision, false, StatementContext::kExtend,
       "EnterPrecision: wrong context: ctx=ctxExtend, file=t.sql\n" + annotated +
           "(teraListener.EnterPrecision)\n"},
      {Rule::Derived_column, false, StatementContext::kExtend,
       "EnterDerived_column: wrong context: ctx=ctxExtend, filename=t.sql\n" + annotated +
           "(teraListener.EnterDerived_column)\n"},
      {Rule::Derived_column, true, StatementContext::kExtend,
       "ExitDerived_column: wrong context: ctx=ctxExtend, file=t.sql\n" + annotated +
           "(teraListener.ExitDerived_column)\n"},
  };
  for (const ContextRow& row : rows) {
    SCOPED_TRACE(std::string(grammar::RuleName(row.rule)) + " in " +
                 std::string(ContextName(row.ctx)));
    Displaced listener(row.rule, row.exit, row.ctx);
    EXPECT_EQ(errorText(runWith(script, listener)->err), row.expected);
  }

  // The character set and case handlers report, then act all the same.
  for (Rule rule : {Rule::Server_character_set, Rule::Casespecific_attr}) {
    Displaced listener(rule, false, StatementContext::kExtend);
    auto run = runWith(script, listener);
    ASSERT_EQ(run->tables.size(), 1u);
    EXPECT_EQ(dumpColumn(*run->tables[0]->Columns[0]),
              "A VARCHAR(5) [VARCHAR] 5 0 mandatory charset=LATIN casespecific");
  }
  // Names in contexts that take no note of them.
  for (StatementContext ctx : {StatementContext::kTableComment, StatementContext::kColumnComment,
                               StatementContext::kCollectStats}) {
    Displaced quiet(Rule::Database_name, false, ctx);
    EXPECT_EQ(runWith(script, quiet)->err.Text(), "") << ContextName(ctx);
  }
}

TEST(TeraListener, TextHelpers) {
  struct HelperRow {
    std::string_view txt, delimiter, left, right;
  };
  const HelperRow rows[] = {
      {"DECIMAL(18,2)", "(", "DECIMAL", "18,2)"},
      {"TIMESTAMP(6) WITH TIME ZONE", ")", "TIMESTAMP(6", "WITH TIME ZONE"},
      {"(X)", "(", "", "X)"},
      {"INTEGER", "(", "INTEGER", ""},
      {"INTEGER", "", "INTEGER", ""},
      {"A) \t ", ")", "A", ""},
      {"A)\u00a0B\u3000", ")", "A", "B"},
  };
  for (const HelperRow& row : rows) {
    SCOPED_TRACE(std::string(row.txt) + " / " + std::string(row.delimiter));
    EXPECT_EQ(leftOf(row.txt, row.delimiter), row.left);
    EXPECT_EQ(rightOfOrEmpty(row.txt, row.delimiter),
              row.right.empty() ? "" : " " + std::string(row.right));
  }
  // Names equal under folding share a key; others do not.
  EXPECT_EQ(casemap::SimpleFold("CUSTOMER"), casemap::SimpleFold("customer"));
  EXPECT_EQ(casemap::SimpleFold("ÄRGER"), casemap::SimpleFold("ärger"));
  EXPECT_EQ(casemap::SimpleFold("\u212a"), casemap::SimpleFold("k"));  // Kelvin sign
  EXPECT_NE(casemap::SimpleFold("CUSTOMER"), casemap::SimpleFold("CUSTOMERS"));
  EXPECT_NE(casemap::SimpleFold("a_b"), casemap::SimpleFold("a-b"));
}

}  // namespace
}  // namespace metadata
