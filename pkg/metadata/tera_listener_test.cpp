// The table builder on small scripts: each script goes through the generated lexer and parser
// and the adapter to a grammar::Tree, is walked with teraListener, and the tables (or errors)
// are compared with compact dumps or the exact JSON.
#include "pkg/metadata/tera_listener.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "TeradataStatementLexer.h"
#include "TeradataStatementParser.h"
#include "antlr4-runtime.h"
#include "pkg/casemap/casemap.h"
#include "pkg/debug/debug.h"
#include "pkg/metadata/grammar/antlr_adapter.h"
#include "pkg/metadata/grammar/walk.h"

namespace metadata {
namespace {

class CollectErrors : public antlr4::BaseErrorListener {
 public:
  std::string lines;
  void syntaxError(antlr4::Recognizer*, antlr4::Token*, size_t line, size_t column,
                   const std::string& message, std::exception_ptr) override {
    lines += "line " + std::to_string(line) + ":" + std::to_string(column) + " " + message + "\n";
  }
};

// A parsed script and the listener that walked it. The tree and the listener refer to `source`.
struct Run {
  std::string source;
  std::string syntaxErrors;
  std::unique_ptr<grammar::Tree> tree;
  std::unique_ptr<teraListener> listener;
};

std::unique_ptr<Run> parse(std::string_view script) {
  auto run = std::make_unique<Run>();
  run->source = script;
  antlr4::ANTLRInputStream input(run->source);
  tdparser::TeradataStatementLexer lexer(&input);
  antlr4::CommonTokenStream tokens(&lexer);
  tdparser::TeradataStatementParser parser(&tokens);
  CollectErrors errors;
  lexer.removeErrorListeners();
  lexer.addErrorListener(&errors);
  parser.removeErrorListeners();
  parser.addErrorListener(&errors);
  antlr4::tree::ParseTree* root = parser.program();
  run->syntaxErrors = errors.lines;
  run->tree = std::make_unique<grammar::Tree>(grammar::ConvertTree(
      root, run->source, grammar::ConvertTokens(tokens.getTokens(), run->source)));
  return run;
}

std::unique_ptr<Run> walk(std::string_view script) {
  std::unique_ptr<Run> run = parse(script);
  run->listener = std::make_unique<teraListener>("t.sql");
  grammar::Walk(*run->tree, *run->listener);
  return run;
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
  ASSERT_EQ(run->syntaxErrors, "");
  EXPECT_TRUE(run->listener->err.Empty()) << run->listener->err.Text();
  EXPECT_EQ(TablesJSON(run->listener->tables),
            R"([{"database":"SALES","name":"CUSTOMER","set_or_multiset":"MULTISET","columns":[)"
            R"({"name":"CUST_ID","comment":"","data_type":"INTEGER","data_type_base":"INTEGER",)"
            R"("mandatory":true,"scale":0,"precission":0,"is_derived":false,"is_derived_from":"",)"
            R"("is_derived_to":"","is_transactiontime":false,"is_validtime":false,"compress":"",)"
            R"("character_set":"","case_specific":false,"primary":true,"cdc_src_column":"",)"
            R"("cdc_src_data_type":"","cdc_src_precision":0,"rules":{"keys":[],"map":{}}}],)"
            R"("pi_is_upi":true,"pi_name":"","pi_columns":["CUST_ID"],"pi_partitions":"",)"
            R"("isolated_loading":false,"table_ext":{"any_map_id":"","src_source_system":"",)"
            R"("src_toughness":"","src_norm_phone":{"keys":[],"map":{}},"src_stg_sniffer":"",)"
            R"("rules":{"keys":[],"map":{}},"AllExtensions":{"keys":[],"map":{}},)"
            R"("out_extract_char_set":"","out_field_delimiter":"","out_omit_audit_columns":false,)"
            R"("out_include_header":false,"out_file_name_incl_job_id":false,)"
            R"("out_log_file_available":false,"out_log_file_format":"","out_folder":"",)"
            R"("out_file_mask":"","out_file_extension":"","out_log_file_extension":"",)"
            R"("out_instance_count":0,"OutExportFilter":"","out_sftp_transfer":false,)"
            R"("out_sftp_host_name":"","out_sftp_user":"","out_sftp_private_key":"",)"
            R"("out_sftp_remote_dir":"","out_sftp_temp_dir":"","cdc_src_system_name":"",)"
            R"("cdc_owner_schema":"","cdc_source_table":"","cdc_vd_delta_processing":false,)"
            R"("cdc_vd_delta_source_col":"","cdc_vd_delta_target_col":"","cdc_replicat":"",)"
            R"("cdc_trail_file_path":"","cdc_first_thread":0,"cdc_last_thread":0,)"
            R"("cdc_delete_handler":false},"OriginalDDL":"","is_volatile":false}])");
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
    ASSERT_EQ(run->syntaxErrors, "");
    EXPECT_TRUE(run->listener->err.Empty()) << run->listener->err.Text();
    EXPECT_EQ(dumpTables(run->listener->tables), row.expected);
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
  const std::string script = "CREATE TABLE W (" + columns +
                             "c5 INT, Mixed_Case INT); COMMENT ON COLUMN w.c39 IS 'last'; "
                             "COMMENT ON COLUMN W.c5 IS 'five'; COMMENT ON COLUMN W.mIXED_case IS 'm'; "
                             "COMMENT ON COLUMN W.C40 IS 'none'; CREATE TABLE W2 (" + columns +
                             "Z INT); COMMENT ON COLUMN W2.z IS 'z'";
  auto run = walk(script);
  ASSERT_EQ(run->syntaxErrors, "");
  ASSERT_EQ(run->listener->tables.size(), 2u);
  EXPECT_EQ(dumpTable(*run->listener->tables[0]), ".W (" + expected + "c5,Mixed_Case='m')");
  const Table& second = *run->listener->tables[1];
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
  ASSERT_EQ(run->syntaxErrors, "");
  const auto& tables = run->listener->tables;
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
    ASSERT_EQ(run->syntaxErrors, "");
    EXPECT_TRUE(run->listener->err.Empty()) << run->listener->err.Text();
    ASSERT_EQ(run->listener->tables.size(), 1u);
    const Table& t = *run->listener->tables[0];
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
  EXPECT_TRUE(run->listener->err.Empty()) << run->listener->err.Text();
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
  ASSERT_EQ(run->syntaxErrors, "");
  const teraListener& l = *run->listener;
  EXPECT_TRUE(l.err.Empty()) << l.err.Text();
  ASSERT_EQ(l.tables.size(), 3u);
  EXPECT_EQ(l.tables[0]->OriginalDDL,
            "NONTEMPORAL CREATE TABLE A (X INT);\r\nCOMMENT ON TABLE A IS 'é☃';\r\n"
            "/*+ +src_engine_id=7 */\r\n");
  EXPECT_EQ(l.tables[1]->OriginalDDL, "CREATE TABLE B (Y INT);\r\n\r\n");
  EXPECT_EQ(l.tables[2]->OriginalDDL, "");
  EXPECT_EQ(l.tables[0]->TableExt.SrcEngineID, 7);
  // The last statement starts at a code-point index; the é and ☃ before it take 5 bytes.
  const size_t lastBytes = script.rfind("CREATE TABLE C");
  EXPECT_EQ(l.byteOffsetInBytes, static_cast<int64_t>(lastBytes));
  EXPECT_EQ(l.byteOffset, static_cast<int64_t>(lastBytes) - 3);
  ASSERT_TRUE(l.stream.has_value());
  EXPECT_EQ(l.stream->data(), run->source.data());
  EXPECT_EQ(l.parsedTable, l.tables[2].get());
}

TEST(TeraListener, ScriptWithoutTables) {
  auto run = walk("DATABASE D; COMMENT ON TABLE T IS 'x';");
  ASSERT_EQ(run->syntaxErrors, "");
  const teraListener& l = *run->listener;
  EXPECT_TRUE(l.err.Empty()) << l.err.Text();
  EXPECT_EQ(TablesJSON(l.tables), "[]");
  EXPECT_FALSE(l.stream.has_value());
  EXPECT_EQ(l.byteOffset, -1);
  EXPECT_EQ(l.parsedTable, nullptr);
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
    ASSERT_EQ(run->syntaxErrors, "");
    EXPECT_EQ(errorText(run->listener->err), row.expected);
  }
  // The failed lookup keeps the name among the index columns.
  auto run = walk("CREATE TABLE T (A INT) UNIQUE PRIMARY INDEX (NOSUCH)");
  EXPECT_EQ(dumpTables(run->listener->tables), ".T (A) UPI(NOSUCH)");
}

// Handlers of shared rules met in a context they do not expect: each is called on a node of
// its rule with the context set, as a damaged tree would call it.
TEST(TeraListener, WrongContexts) {
  auto parsed = parse(
      "CREATE SET TABLE D.T (A VARCHAR(5) CHARACTER SET LATIN CASESPECIFIC NOT NULL, "
      "B DECIMAL(5,2), C CLOB(5), J JSON(5), PERIOD FOR P (A, B) AS VALIDTIME)");
  ASSERT_EQ(parsed->syntaxErrors, "");
  auto find = [&](grammar::Rule rule) {
    for (int32_t i = 0; i < parsed->tree->size(); ++i) {
      grammar::Context c = parsed->tree->At(i);
      if (c.IsRule() && c.rule() == rule) return c;
    }
    return grammar::Context();
  };
  using grammar::Rule;
  struct ContextRow {
    Rule rule;
    bool exit;
    std::string_view ctx;
    std::string expected;
  };
  constexpr std::string_view cols = " +--@ pkg/metadata/tera_listener_columns.cpp:N ";
  const std::string annotated = std::string(cols);
  const ContextRow rows[] = {
      {Rule::Database_name, false, kCtxExtend,
       "EnterDatabase_name: wrong context: ctx=ctxExtend, file=t.sql"},
      {Rule::Database_name, false, kCtxPrimaryIndex,
       "EnterDatabase_name: wrong context: ctx=ctxPrimaryIndex, file=t.sql"},
      {Rule::Table_name, false, kCtxUnknown,
       "EnterTable_name: wrong context: ctx=ctxUnknown, file=t.sql"},
      {Rule::Table_name, false, kCtxDatabase,
       "EnterTable_name: wrong context: ctx=ctxDatabase, file=t.sql"},
      {Rule::Set_multiset, false, kCtxExtend,
       "EnterSet_multiset: wrong context: ctx=ctxExtend, file=t.sql"},
      {Rule::Regular_column, false, kCtxExtend,
       "EnterRegular_column: wrong context: ctx=ctxExtend, file=t.sql"},
      {Rule::Regular_column, true, kCtxExtend,
       "ExitRegular_column: wrong context: ctx=ctxExtend, filename=t.sql"},
      {Rule::Column_name, false, kCtxTableComment,
       "EnterColumn_name: wrong context: ctx=ctxTableComment, file=t.sql"},
      {Rule::Server_character_set, false, kCtxExtend,
       "EnterServer_character_set: unexpected character set keyword: ctx=ctxExtend, file=t.sql"},
      {Rule::Casespecific_attr, false, kCtxExtend,
       "EnterCasespecific_attr: unexpected case specific keyword: ctx=ctxExtend, file=t.sql\n" +
           annotated + "(teraListener.EnterCasespecific_attr)\n"},
      {Rule::Data_type_simple, false, kCtxExtend,
       "EnterData_type_simple: wrong context: ctx=ctxExtend, file=t.sql\n" + annotated +
           "(teraListener.EnterData_type_simple)\n"},
      {Rule::Character_data_type_base, false, kCtxCollectStats,
       "EnterCharacter_data_type_base: wrong context: ctx=ctxCollectStats, file=t.sql\n" +
           annotated + "(teraListener.EnterCharacter_data_type_base)\n"},
      {Rule::Clob_data_type_base, false, kCtxExtend,
       "EnterClob_data_type_base: wrong context: ctx=ctxExtend, file=t.sql\n" + annotated +
           "(teraListener.EnterClob_data_type_base)\n"},
      {Rule::Json_data_type, false, kCtxExtend,
       "EnterJson_data_type: wrong context: ctx=ctxExtend, file=t.sql\n" + annotated +
           "(teraListener.EnterJson_data_type)\n"},
      {Rule::Is_mandatory, false, kCtxExtend,
       "EnterIs_mandatory: wrong context: ctx=ctxExtend, file=t.sql\n" + annotated +
           "(teraListener.EnterIs_mandatory)\n"},
      {Rule::Scale, false, kCtxPrimaryIndex,
       "EnterScale: wrong context: ctx=ctxPrimaryIndex, file=t.sql\n" + annotated +
           "(teraListener.EnterScale)\n"},
      {Rule::Precision, false, kCtxExtend,
       "EnterPrecision: wrong context: ctx=ctxExtend, file=t.sql\n" + annotated +
           "(teraListener.EnterPrecision)\n"},
      {Rule::Derived_column, false, kCtxExtend,
       "EnterDerived_column: wrong context: ctx=ctxExtend, filename=t.sql\n" + annotated +
           "(teraListener.EnterDerived_column)\n"},
      {Rule::Derived_column, true, kCtxExtend,
       "ExitDerived_column: wrong context: ctx=ctxExtend, file=t.sql\n" + annotated +
           "(teraListener.ExitDerived_column)\n"},
  };
  for (const ContextRow& row : rows) {
    SCOPED_TRACE(std::string(grammar::RuleName(row.rule)) + " in " + std::string(row.ctx));
    const grammar::Context node = find(row.rule);
    ASSERT_TRUE(node);
    teraListener l("t.sql");
    l.ctx = row.ctx;
    if (row.exit) {
      grammar::ExitRule(l, node);
    } else {
      grammar::EnterRule(l, node);
    }
    EXPECT_EQ(errorText(l.err), row.expected);
    EXPECT_TRUE(l.tables.empty());
  }

  // The character set and case handlers report, then act all the same.
  teraListener l("t.sql");
  l.ctx = kCtxExtend;
  grammar::EnterRule(l, find(Rule::Server_character_set));
  grammar::EnterRule(l, find(Rule::Casespecific_attr));
  EXPECT_EQ(l.parsedColumn->CharacterSet, "LATIN");
  EXPECT_TRUE(l.parsedColumn->CaseSpecific);
  // Names in contexts that take no note of them.
  for (std::string_view ctx : {kCtxTableComment, kCtxColumnComment, kCtxCollectStats}) {
    teraListener quiet("t.sql");
    quiet.ctx = ctx;
    grammar::EnterRule(quiet, find(Rule::Database_name));
    EXPECT_TRUE(quiet.err.Empty()) << ctx;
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
