// Tables, columns, data types, comments and primary indexes as the user sees them: scripts on
// disk, run through the real binary, checked against the exact JSON or error text it prints.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/inputs.h"
#include "tests/support/json_read.h"
#include "tests/support/run.h"
#include "tests/support/schema.h"

using testsupport::JsonAt;
using testsupport::JsonItems;
using testsupport::JsonMember;
using testsupport::PositionFunctions;
using testsupport::RunResult;
using testsupport::RunScript;
using testsupport::RunVestrel;
using testsupport::WithoutPositions;

namespace {

// Runs the vestrel binary on short scripts and on fixture files, and compares what it prints with
// exact expected text. For a script that must succeed, jsonOf checks status, standard error and
// schema, tablesOf cuts the output into one raw JSON object per table, and JsonMember or JsonAt
// picks a value out of it. Expected values are therefore raw JSON text, quotes and escapes
// included, and "<absent>" stands for a member that is not there. Scripts that must fail go to
// RunScript directly; their error text is read from standard output, with its source positions
// split off.
const std::string kFixtures = std::string(VESTREL_SOURCE_DIR) + "/tests/fixtures/e2e/";

// The JSON of a run that must succeed; the output is also checked against the published schema.
std::string jsonOf(const std::string& script) {
  // The checks below are non-fatal and the output is returned even after a failed run, so a caller
  // must assert the number of tables before it indexes into them.
  RunResult r = RunScript(script);
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.err, "");
  // A failed run prints error text instead of JSON, and checking that against the schema would
  // only add a second, misleading failure.
  if (r.status == 0) testsupport::ExpectValidOutput(r.out);
  return r.out;
}

// Appends `item` to a list of items separated by `sep`.
void append(std::string& list, const std::string& item, const char* sep = " ") {
  // An empty list means that nothing has been added yet, so the separator lands only between
  // items: "A" then "B" gives "A B". An empty first item leaves the list empty, and the next item
  // then gets no separator.
  if (!list.empty()) list += sep;
  list += item;
}

// The table objects of the output.
std::vector<std::string> tablesOf(const std::string& out) {
  std::vector<std::string> tables;
  // The output is a JSON array on one line, so the text is cut before its line feed. Without a
  // line feed, find gives npos and substr keeps the whole text. The second half of each pair is
  // the raw text of one table object.
  for (const auto& item : JsonItems(out.substr(0, out.find('\n')))) tables.push_back(item.second);
  return tables;
}

// "name:columns" per table, the compact summary used for whole scripts.
std::string summary(const std::string& out) {
  std::string s;
  for (const std::string& t : tablesOf(out)) {
    // The value still has its JSON quotes, which the substr below takes off: "loan" in quotes, six
    // characters, becomes the four characters between them. Escapes inside the name would stay as
    // they are.
    std::string name = JsonMember(t, "name");
    // Derived period columns are counted too, as they are ordinary entries of the "columns" array.
    append(s, name.substr(1, name.size() - 2) + ":" +
                  std::to_string(JsonItems(JsonMember(t, "columns")).size()));
  }
  return s;
}

// --- Expected column objects, written member by member in the order of the output format. ---

struct Col {
  // The defaults describe a column on which nothing was set, so a case names just the fields that
  // differ. Designated initializers must follow the order of declaration, so moving a field here
  // can break the cases below. The order of the JSON members is fixed in columnJson, not here.
  std::string name{};
  std::string dataType{};  // as it stands in the JSON text (escaped)
  std::string base{};
  bool mandatory = false;
  // The first number in the type's parentheses, whatever it means for that type: 18 for
  // DECIMAL(18,2), 100 for VARCHAR(100), 6 for TIMESTAMP(6). Zero stands both for no number and
  // for a written 0, as in TIMESTAMP(0).
  long long scale = 0;
  // The second number in the parentheses, 2 for DECIMAL(18,2). The spelling is that of the JSON
  // member and has to stay.
  long long precission = 0;
  bool derived = false;
  // The start and end columns of a PERIOD FOR clause. They are set together with `derived` and one
  // of the two time flags below.
  std::string from{}, to{};
  bool tt = false, vt = false;
  std::string compress{}, charset{};
  bool caseSpecific = false;
  // Unlike the other flags, this one is written only when true; a column outside a unique primary
  // index has no "primary" member.
  bool primary = false;
  std::string comment{};
};

// Adds quotes but escapes nothing, so a value with special characters must be given in its escaped
// JSON form, as the JSON type with a line end below does with \\r\\n.
std::string str(const std::string& s) { return "\"" + s + "\""; }
std::string boolean(bool b) { return b ? "true" : "false"; }

// Builds the text of one column object for a plain string comparison, so the order of the members
// and the lack of blanks matter as much as the values. "primary" has its place between
// "case_specific" and the cdc members when it is set. The cdc members and "rules" are constants,
// because none of the cases here sets them.
std::string columnJson(const Col& c) {
  return "{\"name\":" + str(c.name) + ",\"comment\":" + str(c.comment) +
         ",\"data_type\":" + str(c.dataType) + ",\"data_type_base\":" + str(c.base) +
         ",\"mandatory\":" + boolean(c.mandatory) + ",\"scale\":" + std::to_string(c.scale) +
         ",\"precission\":" + std::to_string(c.precission) +
         ",\"is_derived\":" + boolean(c.derived) + ",\"is_derived_from\":" + str(c.from) +
         ",\"is_derived_to\":" + str(c.to) + ",\"is_transactiontime\":" + boolean(c.tt) +
         ",\"is_validtime\":" + boolean(c.vt) + ",\"compress\":" + str(c.compress) +
         ",\"character_set\":" + str(c.charset) + ",\"case_specific\":" + boolean(c.caseSpecific) +
         (c.primary ? ",\"primary\":true" : "") +
         ",\"cdc_src_column\":\"\",\"cdc_src_data_type\":\"\",\"cdc_src_precision\":0"
         ",\"rules\":{\"keys\":[],\"map\":{}}}";
}

// Gives the whole "columns" array, objects joined by commas; with no columns the result is "[]".
std::string columnsJson(const std::vector<Col>& cols) {
  std::string s;
  for (const Col& c : cols) append(s, columnJson(c), ",");
  return "[" + s + "]";
}

// --- The worked example: the whole output line, member by member. ---

TEST(TablesE2E, WorkedExampleCustomer) {
  // Spelled out as a literal instead of built with columnJson, so that this test does not depend
  // on the helper. The "primary":true here belongs with "pi_is_upi":true and the CUST_ID in
  // "pi_columns" further down.
  const std::string column =
      R"({"name":"CUST_ID","comment":"","data_type":"INTEGER","data_type_base":"INTEGER",)"
      R"("mandatory":true,"scale":0,"precission":0,"is_derived":false,"is_derived_from":"",)"
      R"("is_derived_to":"","is_transactiontime":false,"is_validtime":false,"compress":"",)"
      R"("character_set":"","case_specific":false,"primary":true,"cdc_src_column":"",)"
      R"("cdc_src_data_type":"","cdc_src_precision":0,"rules":{"keys":[],"map":{}}})";
  // The same text as kUntouchedTableExt in untouched_json.h. A member added to this object in the
  // output has to be added in both places.
  const std::string tableExt =
      R"({"any_map_id":"","src_source_system":"","src_toughness":"",)"
      R"("src_norm_phone":{"keys":[],"map":{}},"src_stg_sniffer":"",)"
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
      R"("cdc_delete_handler":false})";
  // The closing line feed is an ordinary string after the raw ones, since \n inside a raw string
  // would be a backslash and an n. The table has no "comment" member because one without a comment
  // leaves it out.
  const std::string expected =
      R"([{"database":"SALES","name":"CUSTOMER","set_or_multiset":"MULTISET","columns":[)" +
      column + R"(],"pi_is_upi":true,"pi_name":"","pi_columns":["CUST_ID"],"pi_partitions":"",)" +
      R"("isolated_loading":false,"table_ext":)" + tableExt +
      R"(,"OriginalDDL":"","is_volatile":false}])" + "\n";

  RunResult r = RunVestrel({"-file", kFixtures + "customer.sql"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  // Compares the complete output, so a changed member order, an extra blank or a missing line feed
  // fails as well as a wrong value.
  EXPECT_EQ(r.out, expected);
  // With the output equal to the literal above, this also shows that the literal itself obeys the
  // published schema.
  testsupport::ExpectValidOutput(r.out);
}

// --- Columns: every worked example of the column handlers, and the edge cases around them. ---

TEST(TablesE2E, ColumnDefinitions) {
  struct Case {
    std::string columns;  // the text between the brackets of CREATE TABLE T ( ... )
    std::vector<Col> expected;
  };
  // The base type leaves out the text from the first "(" to the first ")". DECIMAL(18,2) becomes
  // DECIMAL, and in PERIOD(TIMESTAMP(6) WITH TIME ZONE) the first ")" is the one after the 6,
  // which leaves "PERIOD WITH TIME ZONE)". Types of several words lose their blanks, as in
  // DOUBLEPRECISION, but the WITH TIME ZONE part keeps them. CLOB and CHARACTER LARGE OBJECT
  // expect an empty base type, so their rows set no `.base`. A qualified SYSUDTLIB.JSON(10) keeps
  // its prefix in the data type and has JSON as its base.
  const Case cases[] = {
      {"AMOUNT DECIMAL(18,2) NOT NULL",
       {{.name = "AMOUNT",
         .dataType = "DECIMAL(18,2)",
         .base = "DECIMAL",
         .mandatory = true,
         .scale = 18,
         .precission = 2}}},
      {"CUST_NAME VARCHAR(100) CHARACTER SET UNICODE NOT CASESPECIFIC",
       {{.name = "CUST_NAME",
         .dataType = "VARCHAR(100)",
         .base = "VARCHAR",
         .scale = 100,
         .charset = "UNICODE"}}},
      {"cust_name varchar(100)",
       {{.name = "cust_name", .dataType = "varchar(100)", .base = "varchar", .scale = 100}}},
      {"CREATED_TS TIMESTAMP(6) WITH TIME ZONE",
       {{.name = "CREATED_TS",
         .dataType = "TIMESTAMP(6) WITH TIME ZONE",
         .base = "TIMESTAMP WITH TIME ZONE",
         .scale = 6}}},
      {"created_ts timestamp(0)",
       {{.name = "created_ts", .dataType = "TIMESTAMP(0)", .base = "TIMESTAMP"}}},
      {"X DOUBLE PRECISION",
       {{.name = "X", .dataType = "DOUBLEPRECISION", .base = "DOUBLEPRECISION"}}},
      {"V PERIOD(DATE)", {{.name = "V", .dataType = "PERIOD(DATE)", .base = "PERIOD"}}},
      {"P PERIOD(TIMESTAMP(6) WITH TIME ZONE)",
       {{.name = "P",
         .dataType = "PERIOD(TIMESTAMP(6) WITH TIME ZONE)",
         .base = "PERIOD WITH TIME ZONE)",
         .scale = 6}}},
      {"D INTERVAL DAY(4) TO SECOND",
       {{.name = "D",
         .dataType = "INTERVALDAY(4)TOSECOND",
         .base = "INTERVALDAY TOSECOND",
         .scale = 4}}},
      {"DOC CLOB(500) CHARACTER SET LATIN",
       {{.name = "DOC", .dataType = "CLOB(500)", .scale = 500, .charset = "LATIN"}}},
      {"J JSON(500) INLINE LENGTH 100",
       {{.name = "J", .dataType = "JSON(500) INLINE LENGTH 100", .base = "JSON", .scale = 500}}},
      // The JSON type keeps the script's letter case, spacing, line ends and comments.
      {"j json(500)  inline /* c */\r\n LENGTH 100",
       {{.name = "j",
         .dataType = "json(500)  inline /* c */\\r\\n LENGTH 100",
         .base = "JSON",
         .scale = 500}}},
      {"CODE CHAR(2) COMPRESS ('A', 'B')",
       {{.name = "CODE",
         .dataType = "CHAR(2)",
         .base = "CHAR",
         .scale = 2,
         .compress = "('A','B')"}}},
      {"VALID_FROM DATE, VALID_TO DATE, PERIOD FOR VALIDITY (VALID_FROM, VALID_TO) AS VALIDTIME",
       {{.name = "VALID_FROM", .dataType = "DATE", .base = "DATE"},
        {.name = "VALID_TO", .dataType = "DATE", .base = "DATE"},
        {.name = "VALIDITY", .derived = true, .from = "VALID_FROM", .to = "VALID_TO", .vt = true}}},
      {"PERIOD FOR SYS (S, E) AS TRANSACTIONTIME, LAST_COL INTEGER",
       {{.name = "SYS", .derived = true, .from = "S", .to = "E", .tt = true},
        {.name = "LAST_COL", .dataType = "INTEGER", .base = "INTEGER"}}},
      {"A LONG VARCHAR, B CHAR VARYING(10), C SYSUDTLIB.JSON(10), D BYTE(4), "
       "E INTERVAL YEAR(2) TO MONTH, H CHARACTER LARGE OBJECT(9) character set unicode, "
       "K PERIOD(TIME(2) WITH TIME ZONE)",
       {{.name = "A", .dataType = "LONGVARCHAR", .base = "LONGVARCHAR"},
        {.name = "B", .dataType = "CHARVARYING(10)", .base = "CHARVARYING", .scale = 10},
        {.name = "C", .dataType = "SYSUDTLIB.JSON(10)", .base = "JSON", .scale = 10},
        {.name = "D", .dataType = "BYTE(4)", .base = "BYTE", .scale = 4},
        {.name = "E",
         .dataType = "INTERVALYEAR(2)TOMONTH",
         .base = "INTERVALYEAR TOMONTH",
         .scale = 2},
        {.name = "H", .dataType = "CHARACTERLARGEOBJECT(9)", .scale = 9, .charset = "unicode"},
        {.name = "K",
         .dataType = "PERIOD(TIME(2) WITH TIME ZONE)",
         .base = "PERIOD WITH TIME ZONE)",
         .scale = 2}}},
      // Lower case: character types keep it, simple types are upper-cased.
      {"c char(10), d date",
       {{.name = "c", .dataType = "char(10)", .base = "char", .scale = 10},
        {.name = "d", .dataType = "DATE", .base = "DATE"}}},
      {"T TIME(0) WITH TIME ZONE",
       {{.name = "T", .dataType = "TIME(0) WITH TIME ZONE", .base = "TIME WITH TIME ZONE"}}},
      {"I INTEGER NULL, B BIGINT NOT NULL",
       {{.name = "I", .dataType = "INTEGER", .base = "INTEGER"},
        {.name = "B", .dataType = "BIGINT", .base = "BIGINT", .mandatory = true}}},
      // Only CASESPECIFIC without NOT sets the flag.
      {"A1 VARCHAR(5) CASESPECIFIC, A2 VARCHAR(5) CS, A3 VARCHAR(5) NOT CS, "
       "A4 VARCHAR(5) NOT CASESPECIFIC",
       {{.name = "A1",
         .dataType = "VARCHAR(5)",
         .base = "VARCHAR",
         .scale = 5,
         .caseSpecific = true},
        {.name = "A2", .dataType = "VARCHAR(5)", .base = "VARCHAR", .scale = 5},
        {.name = "A3", .dataType = "VARCHAR(5)", .base = "VARCHAR", .scale = 5},
        {.name = "A4", .dataType = "VARCHAR(5)", .base = "VARCHAR", .scale = 5}}},
      // The later character set wins; the name is kept as written.
      {"N varchar(10) CHARACTER SET LATIN character set unicode",
       {{.name = "N",
         .dataType = "varchar(10)",
         .base = "varchar",
         .scale = 10,
         .charset = "unicode"}}},
      // COMPRESS forms: the value's tokens joined without blanks; no value leaves it empty.
      {"K1 INTEGER COMPRESS, K2 INTEGER NO COMPRESS, K3 INTEGER COMPRESS NULL, "
       "K4 DATE COMPRESS DATE '2020-01-01', K5 DECIMAL(15, 2) COMPRESS (50.00, 0.00)",
       {{.name = "K1", .dataType = "INTEGER", .base = "INTEGER"},
        {.name = "K2", .dataType = "INTEGER", .base = "INTEGER"},
        {.name = "K3", .dataType = "INTEGER", .base = "INTEGER", .compress = "NULL"},
        {.name = "K4", .dataType = "DATE", .base = "DATE", .compress = "DATE'2020-01-01'"},
        {.name = "K5",
         .dataType = "DECIMAL(15,2)",
         .base = "DECIMAL",
         .scale = 15,
         .precission = 2,
         .compress = "(50.00,0.00)"}}},
  };
  for (const Case& c : cases) {
    const std::string script = "CREATE TABLE T (" + c.columns + ");\r\n";
    // The trace also covers the checks inside jsonOf, which would otherwise not tell which case
    // they belong to.
    SCOPED_TRACE(script);
    std::vector<std::string> tables = tablesOf(jsonOf(script));
    // Fatal because tables[0] on an empty vector is undefined behaviour. It ends the whole test,
    // so the remaining cases do not run.
    ASSERT_EQ(tables.size(), 1u);
    // The array is compared as one text, so a missing, surplus or misplaced column fails here
    // without a separate count.
    EXPECT_EQ(JsonMember(tables[0], "columns"), columnsJson(c.expected));
  }
}

// A number too large for a 64-bit integer in a type's parentheses fails the run.
TEST(TablesE2E, ScaleAndPrecisionOverflow) {
  struct Case {
    // `functions` holds the function names from the position lines of the error, separated by
    // blanks, in the order in which they are printed.
    std::string column, expected, functions;
  };
  // Twenty nines are more than the largest signed 64-bit number, 9223372036854775807, which has
  // nineteen digits. In the DECIMAL case the first number, 5, is valid, so the error comes from
  // the second number and names EnterPrecision. The file appears twice because the message itself
  // contains it and the annotation line adds it again.
  const Case cases[] = {
      {"C CHAR(99999999999999999999)",
       "EnterScale: conversion failure: err=strconv.Atoi: parsing \"99999999999999999999\": "
       "value out of range, file=t.sql\n +--> file=t.sql\n\n",
       "teraListener.EnterScale ParseTableDDLFile"},
      {"C DECIMAL(5,99999999999999999999)",
       "EnterPrecision: conversion failure: err=strconv.Atoi: parsing \"99999999999999999999\": "
       "value out of range, file=t.sql\n +--> file=t.sql\n\n",
       "teraListener.EnterPrecision ParseTableDDLFile"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.column);
    RunResult r = RunScript("CREATE TABLE T (" + c.column + ");\r\n");
    EXPECT_EQ(r.status, 1);
    // The text and the function names are checked apart: the text without its position lines, then
    // the names alone. Line numbers of the program can thus change without breaking the test,
    // while the path of the error stays checked.
    EXPECT_EQ(WithoutPositions(r.out), c.expected);
    EXPECT_EQ(PositionFunctions(r.out), c.functions) << r.out;
  }
}

// --- Table-level members: names, database, kind, options. ---

TEST(TablesE2E, TableMembers) {
  struct Case {
    std::string script;
    std::vector<std::string> expected;  // one "name=member=raw value" per check; table by index
  };
  // "<absent>" differs from an empty string: a table without a default database has no "database"
  // member, whereas "pi_name" is present and empty without a primary index. A database written
  // before the table name wins over the DATABASE statement, and of two such statements the later
  // one counts. The presence of the ISOLATED LOADING clause is what sets "isolated_loading", so
  // the forms with NO and with FOR NONE expect true as well.
  const Case cases[] = {
      // Database default and override.
      {"DATABASE SALES;\r\nCREATE TABLE CUSTOMER (A INTEGER);",
       {"0=database=\"SALES\"", "0=name=\"CUSTOMER\""}},
      {"DATABASE SALES;\r\nCREATE TABLE STAGE.CUSTOMER (A INTEGER);",
       {"0=database=\"STAGE\"", "0=name=\"CUSTOMER\""}},
      {"DATABASE D1;\r\nDATABASE D2;\r\nCREATE TABLE T (A INTEGER);", {"0=database=\"D2\""}},
      // A DATABASE statement changes only the tables after it.
      {"CREATE TABLE A1 (A INTEGER);\r\nDATABASE SALES;\r\nCREATE TABLE A2 (A INTEGER);",
       {"0=database=<absent>", "0=name=\"A1\"", "1=database=\"SALES\"", "1=name=\"A2\""}},
      // The journal table names neither the table nor its database.
      {"CREATE TABLE DB1.T1, WITH JOURNAL TABLE = DB2.J (A INTEGER);",
       {"0=database=\"DB1\"", "0=name=\"T1\""}},
      {"DATABASE D0;\r\nCREATE TABLE T1, FALLBACK, WITH JOURNAL TABLE = DB2.J (A INTEGER);",
       {"0=database=\"D0\"", "0=name=\"T1\""}},
      // Statistics and comments name other tables without touching this one.
      {"CREATE TABLE D1.T (A INTEGER);\r\nCOLLECT STATISTICS COLUMN (A) ON D2.T2;\r\n"
       "COLLECT STATS ON T3;\r\nCOMMENT ON TABLE D3.T4 IS 'x';\r\n",
       {"0=database=\"D1\"", "0=name=\"T\"", "0=comment=<absent>"}},
      // SET and MULTISET as written; kinds and options.
      {"CREATE multiset TABLE T (A INTEGER);",
       {"0=set_or_multiset=\"multiset\"", "0=is_volatile=false"}},
      {"CREATE SET VOLATILE TABLE T (A INTEGER) ON COMMIT PRESERVE ROWS;",
       {"0=set_or_multiset=\"SET\"", "0=is_volatile=true"}},
      {"CREATE GLOBAL TEMPORARY TABLE T, NO FALLBACK, NO LOG (A INTEGER);",
       {"0=set_or_multiset=<absent>", "0=is_volatile=false", "0=isolated_loading=false"}},
      {"CREATE TABLE T, WITH NO ISOLATED LOADING (A INTEGER);", {"0=isolated_loading=true"}},
      {"CREATE TABLE T, WITH CONCURRENT ISOLATED LOADING FOR NONE (A INTEGER);",
       {"0=isolated_loading=true"}},
      // No comment, no primary index.
      {"CREATE TABLE T (A INTEGER);",
       {"0=comment=<absent>", "0=pi_is_upi=false", "0=pi_name=\"\"", "0=pi_columns=[]",
        "0=pi_partitions=\"\""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    std::vector<std::string> tables = tablesOf(jsonOf(c.script));
    for (const std::string& check : c.expected) {
      // Splits at the first two equals signs, so the value may contain more of them. In
      // 1=database="SALES" they are at 1 and 10, which gives table 1, the member from position 2
      // to 9 and the value from 11 on.
      size_t eq1 = check.find('='), eq2 = check.find('=', eq1 + 1);
      size_t index = std::stoul(check.substr(0, eq1));
      // Guards the index below. Tables beyond those named in a case are not noticed, because this
      // test does not compare their number.
      ASSERT_LT(index, tables.size()) << check;
      EXPECT_EQ(JsonMember(tables[index], check.substr(eq1 + 1, eq2 - eq1 - 1)),
                check.substr(eq2 + 1))
          << check;
    }
  }
}

// --- COMMENT ON: literals, lookups, and statements before their table. ---

TEST(TablesE2E, Comments) {
  // CUST_ID is the first column, which the path columns/0/comment below relies on. The table has a
  // database so that cases can name the right one, another one or none.
  const std::string create = "CREATE TABLE SALES.CUSTOMER (CUST_ID INTEGER, NAME VARCHAR(10));\r\n";
  struct Case {
    std::string script;
    // A table without a comment, or with an empty one, lacks the member and expects "<absent>",
    // while a column always has it and expects an empty JSON string.
    std::string tableComment;   // raw JSON value of the first table's "comment"
    std::string columnComment;  // of its column CUST_ID
  };
  // Table and column names are found whatever their letter case, and the database is ignored:
  // OTHER.customer reaches SALES.CUSTOMER. A name that is not found is skipped and the run still
  // succeeds. A doubled quote becomes one, and white space at both ends is trimmed. The literal
  // with control characters is split after \x01 and \x7f because a hex escape takes in each hex
  // digit that follows, and the next letters, b and c, are hex digits.
  const Case cases[] = {
      {create + "COMMENT ON TABLE OTHER.customer IS 'It''s here';", "\"It's here\"", "\"\""},
      {create + "COMMENT ON TABLE CUSTOMER IS '  padded  ';", "\"padded\"", "\"\""},
      {create + "COMMENT ON TABLE CUSTOMER IS '';", "<absent>", "\"\""},
      {create + "COMMENT ON TABLE CUSTOMER IS 'a<b & c>d';", "\"a\\u003cb \\u0026 c\\u003ed\"",
       "\"\""},
      {create + "COMMENT ON TABLE CUSTOMER IS 'two\r\nlines';", "\"two\\r\\nlines\"", "\"\""},
      // Unicode white space is trimmed; control characters escaped, 0x7F copied.
      {create + "COMMENT ON TABLE CUSTOMER IS '\u00a0 a\x01"
                "b\x7f"
                "c\u2028d \u00a0';",
       "\"a\\u0001b\x7f"
       "c\\u2028d\"",
       "\"\""},
      // The Unicode form loses only its closing quote.
      {create + "COMMENT ON COLUMN CUSTOMER.CUST_ID IS U&'abc';", "<absent>", "\"U\\u0026'abc\""},
      {create + "COMMENT ON TABLE CUSTOMER IS 'first';\r\nCOMMENT ON TABLE CUSTOMER IS 'second';",
       "\"second\"", "\"\""},
      // A comment before its table reaches nothing, and is no error.
      {"COMMENT ON TABLE CUSTOMER IS 'early';\r\nCOMMENT ON COLUMN CUSTOMER.CUST_ID IS "
       "'early';\r\n" +
           create,
       "<absent>", "\"\""},
      {create + "COMMENT ON COLUMN SALES.CUSTOMER.cust_id IS ' Key  ';", "<absent>", "\"Key\""},
      {create + "COMMENT ON COLUMN customer.CUST_ID IS 'k';\r\nCOMMENT ON COLUMN CUSTOMER.NOPE IS "
                "'x';\r\n"
                "COMMENT ON COLUMN NOPE.CUST_ID IS 'y';",
       "<absent>", "\"k\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    std::vector<std::string> tables = tablesOf(jsonOf(c.script));
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(JsonMember(tables[0], "comment"), c.tableComment);
    EXPECT_EQ(JsonAt(tables[0], "columns/0/comment"), c.columnComment);
  }
}

// Two tables of one name in two databases: a comment goes to the first, whatever its database.
TEST(TablesE2E, CommentGoesToTheFirstTableOfThatName) {
  // Both comments name D2, yet D1.T is expected to get them, since it was defined first. The
  // lower-case t and a show that letter case plays no part in the match.
  std::vector<std::string> tables =
      tablesOf(jsonOf("CREATE TABLE D1.T (A INTEGER);\r\nCREATE TABLE D2.T (A INTEGER);\r\n"
                      "COMMENT ON TABLE D2.t IS 'x';\r\nCOMMENT ON COLUMN D2.T.a IS 'y';\r\n"));
  ASSERT_EQ(tables.size(), 2u);
  EXPECT_EQ(JsonMember(tables[0], "comment"), "\"x\"");
  // The second table must stay untouched, which rules out a comment that is given to each table of
  // that name.
  EXPECT_EQ(JsonMember(tables[1], "comment"), "<absent>");
  EXPECT_EQ(JsonAt(tables[0], "columns/0/comment"), "\"y\"");
  EXPECT_EQ(JsonAt(tables[1], "columns/0/comment"), "\"\"");
}

// --- OriginalDDL: each table but the last gets the script text up to the next CREATE TABLE. ---

TEST(TablesE2E, OriginalDDLOfTwoTables) {
  // Non-ASCII text, also outside the Basic Multilingual Plane, before and inside the first
  // statement: positions count characters, not bytes or UTF-16 units.
  const std::string first =
      "CREATE TABLE A1 (X VARCHAR(5) COMPRESS 'é𝄞');\r\n"
      "COMMENT ON TABLE A1 IS 'Größe';\r\n"
      "/* note */ DATABASE D;\r\n";
  // The comment line in front belongs to no table, so the first table's text starts after it. That
  // line is 21 characters long, but 23 UTF-16 units and 29 bytes, because 𝄞 takes two units or
  // four bytes. Counting in the wrong unit would move both ends of the cut.
  const std::string script = "-- café 𝄞𝄞 ünd mehr\r\n" + first +
                             "NONTEMPORAL CREATE TABLE A2 (Y INTEGER);\r\n"
                             "CREATE TABLE A3 (Z INTEGER);\r\n";
  std::vector<std::string> tables = tablesOf(jsonOf(script));
  ASSERT_EQ(tables.size(), 3u);
  // The text runs on past the table's own statement: the COMMENT, the note, the DATABASE statement
  // and the last line end are part of it.
  EXPECT_EQ(JsonMember(tables[0], "OriginalDDL"),
            "\"CREATE TABLE A1 (X VARCHAR(5) COMPRESS 'é𝄞');\\r\\nCOMMENT ON TABLE A1 IS "
            "'Größe';\\r\\n/* note */ DATABASE D;\\r\\n\"");
  // NONTEMPORAL opens the second statement, so the cut comes before that word and not before
  // CREATE. The first table's text above ends there accordingly.
  EXPECT_EQ(JsonMember(tables[1], "OriginalDDL"),
            "\"NONTEMPORAL CREATE TABLE A2 (Y INTEGER);\\r\\n\"");
  EXPECT_EQ(JsonMember(tables[2], "OriginalDDL"), "\"\"");
  // Letters such as ö and ß are copied as they are; the escapes in the Comments test concern
  // control characters, U+2028 and the characters <, > and &.
  EXPECT_EQ(JsonMember(tables[0], "comment"), "\"Größe\"");
}

// --- Primary indexes. ---

TEST(TablesE2E, PrimaryIndexes) {
  struct Case {
    std::string tail;  // after CREATE TABLE T (CUST_ID INTEGER, A INTEGER, B INTEGER)
    // Raw JSON values of "pi_is_upi", "pi_name", "pi_columns" and "pi_partitions", in this order.
    std::string upi, name, columns, partitions;
    std::string primary;  // names of the columns marked "primary", in definition order
  };
  const Case cases[] = {
      {"UNIQUE PRIMARY INDEX (cust_id)", "true", "\"\"", "[\"cust_id\"]", "\"\"", R"("CUST_ID")"},
      {"PRIMARY INDEX (A, B)", "false", "\"\"", "[\"A\",\"B\"]", "\"\"", ""},
      {"UNIQUE INDEX (A)", "false", "\"\"", "[]", "\"\"", ""},
      {"PRIMARY INDEX IDX_NAME (A) UNIQUE INDEX SI (B) ORDER BY VALUES (B)", "false",
       "\"IDX_NAME\"", "[\"A\"]", "\"\"", ""},
      {"PRIMARY INDEX (A) PARTITION BY B", "false", "\"\"", "[\"A\"]", "\"PARTITION BY B\"", ""},
      // The clause re-spaced: one blank between tokens, whatever the script had.
      {"PRIMARY INDEX (A)\r\nPARTITION BY RANGE_N(B  BETWEEN DATE '2020-01-01'\r\n  AND DATE "
       "'2030-12-31' /* monthly */ EACH INTERVAL '1' MONTH,NO RANGE)",
       "false", "\"\"", "[\"A\"]",
       "\"PARTITION BY RANGE_N ( B BETWEEN DATE '2020-01-01' AND DATE '2030-12-31' EACH "
       "INTERVAL '1' MONTH , NO RANGE )\"",
       ""},
      {"PRIMARY INDEX (A) PARTITION BY CASE_N((A<10), (A >= 10) ,NO CASE OR UNKNOWN)", "false",
       "\"\"", "[\"A\"]",
       "\"PARTITION BY CASE_N ( ( A \\u003c 10 ) , ( A \\u003e = 10 ) , NO CASE OR UNKNOWN )\"",
       ""},
      // Two primary index clauses: columns appended, the later name wins, UNIQUE on either.
      {"PRIMARY INDEX P1 (A), UNIQUE PRIMARY INDEX P2 (B, CUST_ID)", "true", "\"P2\"",
       "[\"A\",\"B\",\"CUST_ID\"]", "\"\"", R"("CUST_ID" "B")"},
      {"UNIQUE PRIMARY INDEX P1 (A) PRIMARY INDEX (B)", "true", "\"P1\"", "[\"A\",\"B\"]", "\"\"",
       R"("A" "B")"},
  };
  for (const Case& c : cases) {
    const std::string script =
        "CREATE TABLE T (CUST_ID INTEGER, A INTEGER, B INTEGER)\r\n" + c.tail + ";\r\n";
    SCOPED_TRACE(script);
    std::vector<std::string> tables = tablesOf(jsonOf(script));
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(JsonMember(tables[0], "pi_is_upi"), c.upi);
    EXPECT_EQ(JsonMember(tables[0], "pi_name"), c.name);
    EXPECT_EQ(JsonMember(tables[0], "pi_columns"), c.columns);
    EXPECT_EQ(JsonMember(tables[0], "pi_partitions"), c.partitions);
    std::string primary;
    for (const auto& [unused, col] : JsonItems(JsonMember(tables[0], "columns"))) {
      std::string flag = JsonMember(col, "primary");
      // The flag is either true or left out; a "primary":false would be a change of the output
      // format.
      EXPECT_TRUE(flag == "true" || flag == "<absent>") << col;
      // The name keeps its JSON quotes, hence expected values such as "CUST_ID" "B" with the
      // quotes included. The columns are visited in definition order, so CUST_ID comes first
      // although the index clause names B first.
      if (flag == "true") append(primary, JsonMember(col, "name"));
    }
    EXPECT_EQ(primary, c.primary);
  }
}

// A unique primary index on a column the table lacks: the lookup's error with both annotations.
// The database shows as it stands during the statement: a default database is applied at its end.
TEST(TablesE2E, UniquePrimaryIndexOnMissingColumn) {
  struct Case {
    std::string script, expected;
  };
  // In the second case A is found and passes, so there is a single error, for the second column.
  // The message gives the column as the index clause spells it.
  const Case cases[] = {
      {"CREATE TABLE D.T (A INTEGER) UNIQUE PRIMARY INDEX (NOPE);",
       "failed to find column in table\n"
       " +--> db=D, tab=T, col=NOPE\n"
       " +--> tried to label UPI column as primary, but failed to find it\n"
       " +--> file=t.sql\n\n"},
      {"DATABASE D0;\r\nCREATE TABLE T (A INTEGER) UNIQUE PRIMARY INDEX (A, nope);",
       "failed to find column in table\n"
       " +--> db=, tab=T, col=nope\n"
       " +--> tried to label UPI column as primary, but failed to find it\n"
       " +--> file=t.sql\n\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    RunResult r = RunScript(c.script);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(WithoutPositions(r.out), c.expected);
    // The names follow the error outwards: the lookup that failed, the listener method that asked
    // for it, then the function that handles the file.
    EXPECT_EQ(PositionFunctions(r.out),
              "Table.FindColumn teraListener.EnterIndex_column ParseTableDDLFile")
        << r.out;
  }
}

// A listener error and a syntax error in one script: both reported, the listener's first.
TEST(TablesE2E, ListenerErrorAndSyntaxErrorTogether) {
  // The failed lookup in the first statement does not stop the reading of the script; otherwise
  // the syntax error in the second would not be reported.
  RunResult r = RunScript(
      "CREATE TABLE T (A INTEGER) UNIQUE PRIMARY INDEX (NOPE);\r\n"
      "CREATE TABLE T2 (A INTEGER,);\r\n");
  EXPECT_EQ(r.status, 1);
  // Lines count from 1 and columns from 0. In the second statement the opening bracket is at
  // column 16, the comma at 26 and the unexpected closing bracket at 27, hence 2:27. The database
  // is empty because the script sets none.
  EXPECT_EQ(WithoutPositions(r.out),
            "Got 2 errors:\n"
            "----------------------------\n"
            "# 1\n"
            "failed to find column in table\n"
            " +--> db=, tab=T, col=NOPE\n"
            " +--> tried to label UPI column as primary, but failed to find it\n"
            " +--> file=t.sql\n"
            "\n"
            "----------------------------\n"
            "# 2\n"
            "invalid syntax\n"
            " +--> antlr warns:\n"
            "(START)\n"
            "line 2:27 mismatched input ')' expecting {KW_PERIOD, IDENTIFIER, '/*+', '--+'}\n"
            "(END)\n"
            " +--> file=t.sql\n"
            "\n\n");
  // The first three names belong to the listener error and the last two to the syntax error, in
  // the order of the report.
  EXPECT_EQ(PositionFunctions(r.out),
            "Table.FindColumn teraListener.EnterIndex_column ParseTableDDLFile "
            "parseTableDDLString ParseTableDDLFile")
      << r.out;
}

// --- Whole scripts: the fixtures written for this project and, when they are there, the real
// scripts by others. Every script that the grammar reads without a message gives its tables. ---

// Tables and their column counts of one script, as the script defines them (a script that stops:
// those before the stop).
using ScriptTables = std::map<std::string, std::string>;

// Runs one script file and compares its summary, such as "loan:8 reader:7". An empty `want` stands
// for a script that is read but defines no table. The fatal check leaves only this function, so a
// caller that loops over files goes on with the next one.
void expectTables(const std::string& folder, const std::string& file, const std::string& want) {
  SCOPED_TRACE(folder + file);
  RunResult r = RunVestrel({"-file", folder + file});
  ASSERT_EQ(r.status, 0) << r.out;
  testsupport::ExpectValidOutput(r.out);
  EXPECT_EQ(summary(r.out), want);
}

// A member of one table of a script's output that the summary does not show.
struct Detail {
  std::string file;
  // Position in the output array, counted from 0.
  size_t table;
  // The parts of a path are separated by slashes and array elements are given by index:
  // columns/2/etl_src_header is a member of the third column. The value is raw JSON, so a string
  // includes its quotes and a number has none.
  std::string path, value;  // a path for JsonAt below the table
};

// Runs the script anew for each detail, which keeps the rows independent of their order. A table
// index out of range is fatal and skips the rows that remain in the list.
void expectDetails(const std::string& folder, const std::vector<Detail>& details) {
  for (const Detail& d : details) {
    SCOPED_TRACE(d.file + " " + d.path);
    RunResult r = RunVestrel({"-file", folder + d.file});
    std::vector<std::string> tables = tablesOf(r.out);
    ASSERT_LT(d.table, tables.size()) << r.out;
    EXPECT_EQ(JsonAt(tables[d.table], d.path), d.value);
  }
}

// Ends in a slash because file names are appended to it directly.
const std::string kFixtureScripts = std::string(VESTREL_SOURCE_DIR) + "/tests/fixtures/ddl/";

// Every fixture script gives the tables written here by reading it, or (the scripts with syntax
// errors) fails.
TEST(TablesE2E, FixtureScriptTables) {
  // A row means that the script must succeed, even with an empty value as for
  // ops_comments_and_stats.sql. A fixture without a row must fail, so a new script that the
  // grammar reads needs a row here.
  const ScriptTables expected = {
      {"claims_staging_then_load.sql", "CLAIM_IN:8 CLAIM_REJECT:4"},
      {"energy_mart_annotated.sql",
       "METER_READING:6 TARIFF:7 SUPPLY_CONTRACT:9 READING_BATCH_GT:3"},
      {"freight_show_table.sql",
       "WAGON:9 CONSIGNMENT:14 STATION:8 CONSIGNMENT_WAGON:6 COMMODITY:5"},
      {"library_loans_lowercase.sql", "loan:8 reader:7 copy_item:7 reservation:6"},
      {"ops_comments_and_stats.sql", ""},
      {"telecom_cdr_columnar.sql", "CELL_SITE:6 SUBSCRIBER:6 CDR_VOICE:7"},
  };
  // The counts keep the test from passing without having done its work, for instance when the list
  // of scripts comes back empty.
  size_t read = 0, failing = 0;
  for (const testsupport::Script& s : testsupport::OwnScripts()) {
    // The list may hold scripts from other folders, for which this table has no rows.
    if (!s.name.starts_with("tests/fixtures/ddl/")) continue;
    // Keeps what follows the last slash, since the rows are keyed by the bare file name.
    const std::string file = s.name.substr(s.name.rfind('/') + 1);
    auto want = expected.find(file);
    if (want != expected.end()) {
      expectTables(kFixtureScripts, file, want->second);
      // Counts scripts that were matched with a row, whether or not their expectations held, so a
      // wrong summary does not also upset the total below.
      ++read;
    } else {
      EXPECT_EQ(RunVestrel({"-file", s.path}).status, 1) << file << " is read, but has no row";
      ++failing;
    }
  }
  // Fails when a row names a script that is no longer in the folder.
  EXPECT_EQ(read, expected.size());
  // At least one script with a syntax error must be present, or the branch for failing scripts
  // would go untested.
  EXPECT_GT(failing, 0u);
}

TEST(TablesE2E, FixtureScriptDetails) {
  // Covers what the summary leaves out: annotations, comments, databases and indexes.
  // "src_engine_id" is not part of kUntouchedTableExt, so that member appears only once something
  // sets it. The Czech texts must come through unescaped. The empty "pi_columns" is that of a
  // table without primary index columns.
  expectDetails(
      kFixtureScripts,
      {
          {"energy_mart_annotated.sql", 0, "database", "\"EN_MART\""},
          {"energy_mart_annotated.sql", 0, "comment",
           "\"Odečty elektroměrů z dálkového sběru (AMM)\""},
          {"energy_mart_annotated.sql", 0, "table_ext/src_engine_id", "7"},
          {"energy_mart_annotated.sql", 0, "table_ext/src_source_system", "\"AMM\""},
          {"energy_mart_annotated.sql", 0, "columns/0/primary", "true"},
          {"energy_mart_annotated.sql", 0, "columns/2/etl_src_header", "\"Spotřeba kWh\""},
          {"energy_mart_annotated.sql", 0, "columns/3/comment",
           "\"M = ruční odečet, A = dálkový, E = odhad\""},
          {"energy_mart_annotated.sql", 1, "pi_columns", "[\"TARIFF_CD\",\"VALID_FROM_DT\"]"},
          {"energy_mart_annotated.sql", 1, "pi_is_upi", "true"},
          {"energy_mart_annotated.sql", 2, "database", "\"EN_MART\""},
          {"freight_show_table.sql", 0, "set_or_multiset", "\"SET\""},
          {"freight_show_table.sql", 1, "pi_partitions",
           "\"PARTITION BY RANGE_N ( SHIPPING_DT BETWEEN DATE '2015-01-01' AND DATE '2030-12-31' "
           "EACH INTERVAL '1' MONTH , NO RANGE OR UNKNOWN )\""},
          {"freight_show_table.sql", 4, "database", "\"FRT_REF\""},
          {"library_loans_lowercase.sql", 1, "pi_columns", "[\"reader_id\"]"},
          {"library_loans_lowercase.sql", 3, "database", "\"lib\""},
          {"telecom_cdr_columnar.sql", 2, "pi_columns", "[]"},
      });
}

// The real scripts, when they are there: their tables, and a few members the summary does not
// show.
TEST(TablesE2E, RealScripts) {
  // Reports the test as skipped instead of passed. Going on without the scripts would fail at the
  // count of rows at the end.
  if (testsupport::RealScripts().empty()) GTEST_SKIP() << "no real scripts beside the repository";
  const std::string corpus = testsupport::RealScriptFolder();
  // Kept in a named variable because the regex iterators below point into this string and need it
  // to live as long as they do.
  std::string sources = testsupport::ReadFile(corpus + "SOURCES.md");
  const ScriptTables expected = {
      {"bladebridge__column_attributes.sql", "ColumnAttributes_Test1:11"},
      {"bladebridge__comments.sql",
       "table_ddl_with_comments_test1:16 table_ddl_with_comments_test2:16"},
      {"divp__create_derived_tables.sql", "fact_agg_item_affinity:5 fact_agg_sales_ledger:11"},
      {"goe__gl_binary.sql", "gl_binary:4"},
      {"jr__kb_google_potential_tmp.sql", "kb_google_potential_tmp:6"},
      {"sqlfluff__comment_on_column_stmt.sql", ""},
      {"sqlfluff__database.sql", ""},
      {"divp__create_target_tables.sql",
       "inventory:4 ship_mode:6 time_dim:10 web_site:26 household_demographics:5 store:29 "
       "call_center:31 warehouse:14 catalog_page:9 item:22 web_page:14 catalog_returns:27 "
       "catalog_sales:34"},
      {"dwhmig__json-table.sql", "my_table:2"},
      {"gdmt__EMPLOYEE6_ddl.sql", "EMPLOYEE6:8"},
      {"goe__gl_clobs.sql", "gl_clobs:3"},
      {"goe__gl_exotic_chars.sql", "gl_exotic_chars:4"},
      {"goe__gl_part_case_mixed_pi_id.sql", "gl_part_case_mixed_pi_id:8"},
      {"goe__gl_part_dt_expr_pi_id.sql", "gl_part_dt_expr_pi_id:8"},
  };
  // Matches a table row with a script name, the first group, and the verdict ACCEPT or STOP. Rows
  // with another verdict are passed over. Both verdicts are treated alike, so a script marked STOP
  // must also end with status 0 and give its tables.
  std::regex row(R"(\| (\S+\.sql) \| (ACCEPT|STOP))");
  size_t seen = 0;
  for (std::sregex_iterator it(sources.begin(), sources.end(), row), end; it != end; ++it) {
    const std::string file = (*it)[1];
    auto want = expected.find(file);
    // Fatal because `want` is dereferenced below. It makes a new row in SOURCES.md fail until its
    // tables are entered above.
    ASSERT_NE(want, expected.end()) << file << ": no expectation for an accepted script";
    ++seen;
    expectTables(corpus, file, want->second);
  }
  // The opposite check to the one in the loop: an expectation whose script has no matching row in
  // SOURCES.md would otherwise go unnoticed.
  EXPECT_EQ(seen, expected.size());
  // Table 12 of divp__create_target_tables.sql is the thirteenth and last one in its row above,
  // catalog_sales.
  expectDetails(
      testsupport::RealScriptFolder(),
      {
          {"jr__kb_google_potential_tmp.sql", 0, "database", "\"sandbox\""},
          {"jr__kb_google_potential_tmp.sql", 0, "pi_columns", "[\"locale\",\"keyword_string\"]"},
          {"divp__create_derived_tables.sql", 0, "set_or_multiset", "\"SET\""},
          {"goe__gl_part_dt_expr_pi_id.sql", 0, "pi_partitions", "\"PARTITION BY EXTRACT\""},
          {"goe__gl_part_case_mixed_pi_id.sql", 0, "pi_partitions",
           "\"PARTITION BY ( CASE_N ( dt BETWEEN DATE '2020-01-01' AND DATE '2020-12-31' , ts "
           "BETWEEN TIMESTAMP '2021-01-01 00:00:00' AND TIMESTAMP '2021-12-31 23:59:59' , cat = 0 "
           ", "
           "flag = 'A' , dt BETWEEN DATE '2024-01-01' AND DATE '2024-12-31' , UNKNOWN ) )\""},
          {"divp__create_target_tables.sql", 12, "pi_columns", "[]"},
      });
}

}  // namespace
