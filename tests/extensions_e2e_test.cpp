// Extension annotations as the user sees them: "/*+ ... */" and "--+" pairs in a script or its
// sibling ".ext" file, run through the real binary, checked against the JSON members they set or
// the exact error text, annotations in order, that they cause.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/json_read.h"
#include "tests/support/run.h"
#include "tests/support/schema.h"

using testsupport::PositionFunctions;
using testsupport::RunResult;
using testsupport::RunScript;
using testsupport::RunVestrel;
using testsupport::TempDir;
using testsupport::WithoutPositions;

namespace {

// The table every annotation below refers to unless a case brings its own script.
const std::string kTable = "CREATE TABLE D.T (CUST_ID INTEGER, B INTEGER);\r\n";

std::string annotated(const std::string& annotation) { return kTable + annotation + "\r\n"; }

// The raw JSON value at a path of the output, or "<absent>" (see testsupport::JsonAt); "ext/x"
// stands for "0/table_ext/x" and "cN/x" for "0/columns/N/x".
std::string at(const std::string& out, std::string path) {
  if (path.rfind("ext/", 0) == 0) path = "0/table_ext/" + path.substr(4);
  if (path.size() > 1 && path[0] == 'c' && isdigit(path[1])) path = "0/columns/" + path.substr(1);
  return testsupport::JsonAt(out, path);
}

struct Check {
  std::string path, value;  // raw JSON value expected at the path ("<absent>": not written)
};

struct Good {
  std::string script;
  std::vector<Check> checks;
};

void expectGood(const Good& c) {
  SCOPED_TRACE(c.script);
  RunResult r = RunScript(c.script);
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.err, "");
  testsupport::ExpectValidOutput(r.out);
  for (const Check& check : c.checks) EXPECT_EQ(at(r.out, check.path), check.value) << check.path;
}

struct Bad {
  std::string script;
  std::string text;       // the error text without its position lines
  std::string functions;  // the functions named by the position lines, in order
};

void expectBad(const Bad& c) {
  SCOPED_TRACE(c.script);
  RunResult r = RunScript(c.script);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(WithoutPositions(r.out), c.text);
  EXPECT_EQ(PositionFunctions(r.out), c.functions) << r.out;
}

// Annotation layouts of one failing pair, by where it was raised.
const std::string kFile = " +--> file=t.sql\n\n";
const std::string kTableKeyAnnotated =
    "TableExt.extend teraListener.EnterExtend_val ParseTableDDLFile";
const std::string kPlain = "teraListener.EnterExtend_val ParseTableDDLFile";
const std::string kColumnKey = "Table.extendKeyVal teraListener.EnterExtend_val ParseTableDDLFile";

// --- Table keys: every row of the key table, its conversion and its spellings. ---

TEST(ExtensionsE2E, TableKeys) {
  const Good cases[] = {
      {annotated("/*+ +Stereotype='Hub' */"), {{"ext/stereotype", "\"Hub\""}}},
      {annotated(
           "/*+ +src_source_system='crm' +SRC_TYPE_OF_EXTRACT='full' +src-toughness='hard' */"),
       {{"ext/src_source_system", "\"CRM\""},
        {"ext/src_type_of_extract", "\"FULL\""},
        {"ext/src_toughness", "\"HARD\""}}},
      // Upper- and lower-casing use the full Unicode mapping.
      {annotated("/*+ +src_source_system='straße' +src_stg_sniffer='ÄB FILE' */"),
       {{"ext/src_source_system", "\"STRASSE\""}, {"ext/src_stg_sniffer", "\"äb file\""}}},
      {annotated("/*+ +src_alert_zone_begin=5 +src_alert_zone_end=-6 +src_is_critical=TRUE */"),
       {{"ext/src_alert_zone_begin", "5"},
        {"ext/src_alert_zone_end", "-6"},
        {"ext/src_is_critical", "true"}}},
      {annotated("/*+ +src_dat_file_extension='.Dat' +src_log_file_extension='.Log' "
                 "+src_extract_char_set='utf8' +src_extract_dttm_mask='yyyy-MM-dd' */"),
       {{"ext/src_dat_file_extension", "\".Dat\""},
        {"ext/src_log_file_extension", "\".Log\""},
        {"ext/src_extract_char_set", "\"UTF8\""},
        {"ext/src_extract_dttm_mask", "\"yyyy-MM-dd\""}}},
      {annotated("/*+ +src_file_mask='*.csv' +src_load_init_mask='Init*' +src_log_file_available=1 "
                 "+src_skip_header='t' +src_header_parser=true */"),
       {{"ext/src_file_mask", "\"*.csv\""},
        {"ext/src_load_init_mask", "\"Init*\""},
        {"ext/src_log_file_available", "true"},
        {"ext/src_skip_header", "true"},
        {"ext/src_header_parser", "true"}}},
      {annotated("/*+ +src_type_of_mask='regex' +src_field_delimiter='tab' */"),
       {{"ext/src_type_of_mask", "\"REGEX\""}, {"ext/src_field_delimiter", "\"TAB\""}}},
      {annotated("/*+ +out_extract_char_set='latin1' +out_field_delimiter=';' "
                 "+out_include_audit_columns=true +OutIncludeHeader=TRUE "
                 "+out_file_name_incl_job_id=1 +out_log_file_available='T' */"),
       {{"ext/out_extract_char_set", "\"LATIN1\""},
        {"ext/out_field_delimiter", "\";\""},
        {"ext/out_omit_audit_columns", "true"},
        {"ext/out_include_header", "true"},
        {"ext/out_file_name_incl_job_id", "true"},
        {"ext/out_log_file_available", "true"}}},
      // No table key trims its value.
      {annotated("/*+ +out_log_file_format='json' +out_log_file_extension='.lg' "
                 "+out_folder=' /data/x ' +out_file_mask='m*' +out_file_extension='.csv' "
                 "+out_instance_count=4 +OutExportFilter='a > 1' */"),
       {{"ext/out_log_file_format", "\"json\""},
        {"ext/out_log_file_extension", "\".lg\""},
        {"ext/out_folder", "\" /data/x \""},
        {"ext/out_file_mask", "\"m*\""},
        {"ext/out_file_extension", "\".csv\""},
        {"ext/out_instance_count", "4"},
        {"ext/OutExportFilter", "\"a \\u003e 1\""}}},
      {annotated("/*+ +out_sftp_transfer=True +OutSFTPHostName='h1' +out_sftp_user='u' "
                 "+out-sftp-private-key='k' +outSftpRemoteDir='/r' +OUT_SFTP_TEMP_DIR='/t' */"),
       {{"ext/out_sftp_transfer", "true"},
        {"ext/out_sftp_host_name", "\"h1\""},
        {"ext/out_sftp_user", "\"u\""},
        {"ext/out_sftp_private_key", "\"k\""},
        {"ext/out_sftp_remote_dir", "\"/r\""},
        {"ext/out_sftp_temp_dir", "\"/t\""}}},
      // Spellings of one key; signs; the last pair wins.
      {annotated("/*+ +SRC_Engine_ID=1 */"), {{"ext/src_engine_id", "1"}}},
      {annotated("/*+ +srcEngineId=2 +src-engine-id='42' */"), {{"ext/src_engine_id", "42"}}},
      {annotated("--+ +src_engine_id=+42"), {{"ext/src_engine_id", "42"}}},
      {annotated("--+ +src_engine_id=-9223372036854775808"),
       {{"ext/src_engine_id", "-9223372036854775808"}}},
      // Booleans: each accepted spelling; false is left out of the output.
      {annotated("/*+ +src_is_critical=true */"), {{"ext/src_is_critical", "true"}}},
      {annotated("/*+ +src_is_critical=True */"), {{"ext/src_is_critical", "true"}}},
      {annotated("/*+ +src_is_critical='t' */"), {{"ext/src_is_critical", "true"}}},
      {annotated("/*+ +src_is_critical=1 +src_is_critical=FALSE */"),
       {{"ext/src_is_critical", "<absent>"}}},
      {annotated("/*+ +src_is_critical=1 +src_is_critical='0' */"),
       {{"ext/src_is_critical", "<absent>"}}},
      // Values: quotes removed, doubled quotes halved once, keywords and numbers as written.
      {annotated("/*+ +stereotype='it''s' */"), {{"ext/stereotype", "\"it's\""}}},
      {annotated("/*+ +stereotype='a''''b' */"), {{"ext/stereotype", "\"a''b\""}}},
      {annotated("/*+ +stereotype='' */"), {{"ext/stereotype", "<absent>"}}},
      {annotated("/*+ +stereotype=5 */"), {{"ext/stereotype", "\"5\""}}},
      {annotated("/*+ +stereotype=1.50 */"), {{"ext/stereotype", "\"1.50\""}}},
      {annotated("/*+ +stereotype=TrUe */"), {{"ext/stereotype", "\"TrUe\""}}},
      {annotated("/*+ +stereotype=U&'abc' */"), {{"ext/stereotype", "\"U\\u0026'abc\""}}},
      {annotated("/*+ +stereotype='two\r\nlines' */"), {{"ext/stereotype", "\"two\\r\\nlines\""}}},
  };
  for (const Good& c : cases) expectGood(c);
}

// --- The phone-normalisation and rule routes, and the record of every pair. ---

TEST(ExtensionsE2E, MapsAndAllExtensions) {
  const Good cases[] = {
      {annotated("/*+ +normalizephone.mobile='420' */"),
       {{"ext/src_norm_phone", R"({"keys":["mobile"],"map":{"MOBILE":"420"}})"}}},
      {annotated("/*+ +NormalizePhone.Mobile='420' +normalizephone.fix.net=1 */"),
       {{"ext/src_norm_phone",
         R"({"keys":["mobile","fix.net"],"map":{"FIX.NET":"1","MOBILE":"420"}})"}}},
      {annotated("/*+ +rule.Check_1='A = B' */"),
       {{"ext/rules", R"({"keys":["check_1"],"map":{"CHECK_1":"A = B"}})"}}},
      {annotated("/*+ +Column.Cust_Id.Is_Primary=TRUE */"),
       {{"c0/primary", "true"},
        {"ext/AllExtensions", R"({"keys":["+Column.Cust_Id.Is_Primary"],)"
                              R"("map":{"+COLUMN.CUST_ID.IS_PRIMARY":"TRUE"}})"}}},
      // Keys differing in case share an entry (first spelling and place, last value); keys
      // differing in "_" or "-" do not. "map" is ordered by key bytes.
      {annotated("/*+ +stereotype='x' +src_engine_id=1 */\r\n"
                 "--+ +SRC_ENGINE_ID=2\r\n"
                 "/*+ +src-engine-id=3 +Stereotype='y' */"),
       {{"ext/src_engine_id", "3"},
        {"ext/stereotype", "\"y\""},
        {"ext/AllExtensions",
         R"({"keys":["+stereotype","+src_engine_id","+src-engine-id"],)"
         R"("map":{"+SRC-ENGINE-ID":"3","+SRC_ENGINE_ID":"2","+STEREOTYPE":"'y'"}})"}}},
  };
  for (const Good& c : cases) expectGood(c);
}

// --- Change-data-capture keys of the table. ---

TEST(ExtensionsE2E, CdcTableKeys) {
  const Good cases[] = {
      // Texts are trimmed of Unicode white space (the no-break space too); the name upper-cased.
      {annotated("/*+ +cdc_src_system_name=' crm ' +CDC-Owner-Schema='  Sales\u00a0' "
                 "+cdcSourceTable='T1' */"),
       {{"ext/cdc_src_system_name", "\"CRM\""},
        {"ext/cdc_owner_schema", "\"Sales\""},
        {"ext/cdc_source_table", "\"T1\""}}},
      {annotated("/*+ +cdc_vd_delta_processing=true +cdc_vd_delta_source_col=' s 1 ' "
                 "+cdc_vd_delta_target_col='t' +cdc_replicat='r' +cdc_trail_file_path='/p' */"),
       {{"ext/cdc_vd_delta_processing", "true"},
        {"ext/cdc_vd_delta_source_col", "\"s 1\""},
        {"ext/cdc_vd_delta_target_col", "\"t\""},
        {"ext/cdc_replicat", "\"r\""},
        {"ext/cdc_trail_file_path", "\"/p\""}}},
      {annotated("/*+ +cdc_first_thread=3 +cdc_last_thread=-9 +cdc_delete_handler=TRUE */"),
       {{"ext/cdc_first_thread", "3"},
        {"ext/cdc_last_thread", "-9"},
        {"ext/cdc_delete_handler", "true"}}},
      {annotated("/*+ +cdc_src_systemname=1 */"), {{"ext/cdc_src_system_name", "\"1\""}}},
      // Unknown keys beginning with "cdc" are taken silently.
      {annotated("/*+ +cdc_unheard_of=1 +cdc.src.table='x' */"),
       {{"ext/cdc_source_table", "\"\""},
        {"ext/AllExtensions", R"({"keys":["+cdc_unheard_of","+cdc.src.table"],)"
                              R"("map":{"+CDC.SRC.TABLE":"'x'","+CDC_UNHEARD_OF":"1"}})"}}},
  };
  for (const Good& c : cases) expectGood(c);
}

// --- Column keys, column rules and column CDC keys. ---

TEST(ExtensionsE2E, ColumnKeys) {
  const Good cases[] = {
      {annotated("/*+ +column.cust_id.primary=true */"),
       {{"c0/primary", "true"}, {"c1/primary", "<absent>"}}},
      {annotated("/*+ +column.CUST_ID.Is_Primary=1 */"), {{"c0/primary", "true"}}},
      {annotated("/*+ +column.cust_id.is-primary='T' */"), {{"c0/primary", "true"}}},
      // A pair after the statement clears the mark of the unique primary index.
      {"CREATE TABLE D.T (CUST_ID INTEGER) UNIQUE PRIMARY INDEX (CUST_ID);\r\n"
       "--+ +column.cust_id.primary='0'\r\n",
       {{"c0/primary", "<absent>"}, {"0/pi_is_upi", "true"}}},
      // Members in the order of the output format, the label under "etl_src_header".
      {annotated("/*+ +column.b.etl_src_size_in_bytes=16 +column.b.etl_src_label='Customer Id' "
                 "+column.b.etl_src_null_placeholder='N/A' +column.b.etl_src_format='YYYY' "
                 "+column.b.etl_src_not_available=1 */"),
       {{"0/columns/1",
         R"({"name":"B","comment":"","data_type":"INTEGER","data_type_base":"INTEGER",)"
         R"("mandatory":false,"scale":0,"precission":0,"is_derived":false,"is_derived_from":"",)"
         R"("is_derived_to":"","is_transactiontime":false,"is_validtime":false,"compress":"",)"
         R"("character_set":"","case_specific":false,"etl_src_not_available":true,)"
         R"("etl_src_format":"YYYY","etl_src_null_placeholder":"N/A",)"
         R"("etl_src_header":"Customer Id","etl_src_size_in_bytes":16,"cdc_src_column":"",)"
         R"("cdc_src_data_type":"","cdc_src_precision":0,"rules":{"keys":[],"map":{}}})"}}},
      {annotated("/*+ +column.cust_id.rule.not_null='x IS NOT NULL' +column.cust_id.rule.x.y='v' "
                 "+column.cust_id.Rule.X.Y='w' */"),
       {{"c0/rules", R"({"keys":["not_null","x.y"],"map":{"NOT_NULL":"x IS NOT NULL","X.Y":"w"}})"},
        {"ext/rules", R"({"keys":[],"map":{}})"}}},
      // Column values are not trimmed; the scale goes under "cdc_src_precision".
      {annotated(
           "/*+ +column.cust_id.cdc_src_column=' X ' "
           "+column.cust_id.cdc_src_data_type='DECIMAL(18,0)' +column.cust_id.cdc_src_scale=2 */"),
       {{"c0/cdc_src_column", "\" X \""},
        {"c0/cdc_src_data_type", "\"DECIMAL(18,0)\""},
        {"c0/cdc_src_precision", "2"}}},
      // Quotes: one halving for table keys, three for column keys.
      {annotated("/*+ +column.b.etl_src_format='a''''b' +stereotype='a''''b' */"),
       {{"c1/etl_src_format", "\"a'b\""}, {"ext/stereotype", "\"a''b\""}}},
      {annotated("/*+ +column.b.etl_src_format='a''''''''b' */"),
       {{"c1/etl_src_format", "\"a'b\""}}},
  };
  for (const Good& c : cases) expectGood(c);
}

// --- Failing pairs: every conversion's text and each route's annotations, in order. ---

TEST(ExtensionsE2E, FailingTableKeys) {
  const Bad cases[] = {
      // Integer rows, annotated with the key.
      {annotated("/*+ +src_engine_id='4 2' */"),
       "strconv.Atoi: parsing \"4 2\": invalid syntax\n +--> key=src_engine_id\n" + kFile,
       kTableKeyAnnotated},
      {annotated("/*+ +SRC-Engine_Id=4.2 */"),
       "strconv.Atoi: parsing \"4.2\": invalid syntax\n +--> key=src-engine_id\n" + kFile,
       kTableKeyAnnotated},
      {annotated("/*+ +src_alert_zone_begin=99999999999999999999 */"),
       "strconv.Atoi: parsing \"99999999999999999999\": value out of range\n"
       " +--> key=src_alert_zone_begin\n" +
           kFile,
       kTableKeyAnnotated},
      {annotated("/*+ +src_alert_zone_end='' */"),
       "strconv.Atoi: parsing \"\": invalid syntax\n +--> key=src_alert_zone_end\n" + kFile,
       kTableKeyAnnotated},
      // Boolean rows, annotated.
      {annotated("/*+ +src_is_critical=tRuE */"),
       "strconv.ParseBool: parsing \"tRuE\": invalid syntax\n +--> key=src_is_critical\n" + kFile,
       kTableKeyAnnotated},
      {annotated("/*+ +src_log_file_available='yes' */"),
       "strconv.ParseBool: parsing \"yes\": invalid syntax\n +--> key=src_log_file_available\n" +
           kFile,
       kTableKeyAnnotated},
      {annotated("/*+ +src_skip_header=2 */"),
       "strconv.ParseBool: parsing \"2\": invalid syntax\n +--> key=src_skip_header\n" + kFile,
       kTableKeyAnnotated},
      {annotated("/*+ +src_header_parser=' true' */"),
       "strconv.ParseBool: parsing \" true\": invalid syntax\n +--> key=src_header_parser\n" +
           kFile,
       kTableKeyAnnotated},
      // Export rows fail plain: the message names the value, not the key.
      {annotated("/*+ +out_include_header='maybe' */"),
       "strconv.ParseBool: parsing \"maybe\": invalid syntax\n" + kFile, kPlain},
      {annotated("/*+ +out_include_audit_columns='x' */"),
       "strconv.ParseBool: parsing \"x\": invalid syntax\n" + kFile, kPlain},
      {annotated("/*+ +out_file_name_incl_job_id='x' */"),
       "strconv.ParseBool: parsing \"x\": invalid syntax\n" + kFile, kPlain},
      {annotated("/*+ +out_log_file_available='x' */"),
       "strconv.ParseBool: parsing \"x\": invalid syntax\n" + kFile, kPlain},
      {annotated("/*+ +out_sftp_transfer='x' */"),
       "strconv.ParseBool: parsing \"x\": invalid syntax\n" + kFile, kPlain},
      {annotated("/*+ +out_instance_count=99999999999999999999 */"),
       "strconv.ParseInt: parsing \"99999999999999999999\": value out of range\n" + kFile, kPlain},
      {annotated("/*+ +out_instance_count='x' */"),
       "strconv.ParseInt: parsing \"x\": invalid syntax\n" + kFile, kPlain},
      // Unknown keys: the lowered key and the unquoted value.
      {annotated("/*+ +Foo_Bar='It''s' */"),
       "unknown attribute\n +--> key=foo_bar val=It's\n" + kFile, kTableKeyAnnotated},
      {annotated("/*+ +src.engine.id=1 */"),
       "unknown attribute\n +--> key=src.engine.id val=1\n" + kFile, kTableKeyAnnotated},
      {annotated("/*+ +normalize_phone.mobile='420' */"),
       "unknown attribute\n +--> key=normalize_phone.mobile val=420\n" + kFile, kTableKeyAnnotated},
      {annotated("/*+ 'src_engine_id'=1 */"),
       "unknown attribute\n +--> key='src_engine_id' val=1\n" + kFile, kTableKeyAnnotated},
      // CDC keys, annotated in their own operation with the key.
      {annotated("/*+ +cdc_first_thread='x' */"),
       "strconv.Atoi: parsing \"x\": invalid syntax\n +--> key=cdc_first_thread\n" + kFile,
       "CDCTableExt.cdcExtend teraListener.EnterExtend_val ParseTableDDLFile"},
      {annotated("/*+ +CDC_Last_Thread=' 5' */"),
       "strconv.Atoi: parsing \" 5\": invalid syntax\n +--> key=cdc_last_thread\n" + kFile,
       "CDCTableExt.cdcExtend teraListener.EnterExtend_val ParseTableDDLFile"},
      {annotated("/*+ +cdc_vd_delta_processing='yes' */"),
       "strconv.ParseBool: parsing \"yes\": invalid syntax\n +--> key=cdc_vd_delta_processing\n" +
           kFile,
       "CDCTableExt.cdcExtend teraListener.EnterExtend_val ParseTableDDLFile"},
      {annotated("/*+ +cdc_delete_handler='no' */"),
       "strconv.ParseBool: parsing \"no\": invalid syntax\n +--> key=cdc_delete_handler\n" + kFile,
       "CDCTableExt.cdcExtend teraListener.EnterExtend_val ParseTableDDLFile"},
  };
  for (const Bad& c : cases) expectBad(c);
}

// The value in a conversion's text is quoted the way Go quotes it.
TEST(ExtensionsE2E, ConversionTextQuotesTheValue) {
  struct Case {
    std::string value;   // the content of the string literal in the script
    std::string quoted;  // as it appears in the message
  };
  const Case cases[] = {
      {"a\tb", R"("a\tb")"},
      {"1\r\n2", R"("1\r\n2")"},
      {"a\"b\\c", R"("a\"b\\c")"},
      {"x\x01y", R"("x\x01y")"},
      {"x\x08\x0b\x0cy", R"("x\b\v\fy")"},
      {"x\x7fy", R"("x\x7fy")"},
      {"1\u00a02", R"("1\u00a02")"},
      {"1\u200b2", R"("1\u200b2")"},
      {"1\u20282", R"("1\u20282")"},
      {"1\U000e00012", R"("1\U000e00012")"},
      {"Größe €", R"("Größe €")"},
  };
  for (const Case& c : cases) {
    expectBad({annotated("/*+ +src_engine_id='" + c.value + "' */"),
               "strconv.Atoi: parsing " + c.quoted + ": invalid syntax\n +--> key=src_engine_id\n" +
                   kFile,
               kTableKeyAnnotated});
  }
}

TEST(ExtensionsE2E, FailingColumnKeys) {
  const std::string where = " +--> column=cust_id, table=T\n";
  const Bad cases[] = {
      {annotated("/*+ +column.cust_id=1 */"),
       "malformed column attribute\n +--> table=T: column.cust_id=1\n" + kFile, kColumnKey},
      {annotated("/*+ +Column.Cust_Id='it''s' */"),
       "malformed column attribute\n +--> table=T: column.cust_id=it's\n" + kFile, kColumnKey},
      {annotated("/*+ +column.nosuch.primary=1 */"),
       "failed to find column in table\n +--> db=D, tab=T, col=nosuch\n"
       " +--> column=nosuch, table=T\n" +
           kFile,
       "Table.FindColumn " + kColumnKey},
      {annotated("/*+ +column..primary=1 */"),
       "failed to find column in table\n +--> db=D, tab=T, col=\n +--> column=, table=T\n" + kFile,
       "Table.FindColumn " + kColumnKey},
      // Column key failures name the pair: key, "=", the value after one more halving of quotes.
      {annotated("/*+ +column.cust_id.is_primary='maybe' */"),
       "is_primary=maybe: strconv.ParseBool: parsing \"maybe\": invalid syntax\n" + where + kFile,
       kColumnKey},
      {annotated("/*+ +column.CUST_ID.Is_Primary='a''''b' */"),
       "is_primary=a'b: strconv.ParseBool: parsing \"a'b\": invalid syntax\n" + where + kFile,
       kColumnKey},
      {annotated("/*+ +column.cust_id.etl_src_not_available='x' */"),
       "etl_src_not_available=x: strconv.ParseBool: parsing \"x\": invalid syntax\n" + where +
           kFile,
       kColumnKey},
      {annotated("/*+ +column.cust_id.etl_src_size_in_bytes='ten' */"),
       "etl_src_size_in_bytes=ten: strconv.Atoi: parsing \"ten\": invalid syntax\n" + where + kFile,
       kColumnKey},
      {annotated("/*+ +column.cust_id.ru_le.x=1 */"),
       "unknown attribute: ru_le.x=1\n" + where + kFile, kColumnKey},
      {annotated("/*+ +column.cust_id.foo='x''''''''y' */"),
       "unknown attribute: foo=x''y\n" + where + kFile, kColumnKey},
      {annotated("/*+ +column.cust_id.=1 */"), "unknown attribute: =1\n" + where + kFile,
       kColumnKey},
      {annotated("/*+ +column.cust_id.cdc_src_scale='x' */"),
       "strconv.Atoi: parsing \"x\": invalid syntax\n +--> key=cdc_src_scale\n" + where + kFile,
       "CdcColumnExt.extendCdcColumn " + kColumnKey},
      // The CDC operation names the value after both halvings, the others the pair text.
      {annotated("/*+ +column.cust_id.CDC-Unheard-Of='a''''''''b' */"),
       "unknown attribute: cdc-unheard-of=a'b\n" + where + kFile, kColumnKey},
  };
  for (const Bad& c : cases) expectBad(c);
}

// Every failing pair is reported, in order, and the pairs between them still apply.
TEST(ExtensionsE2E, TwoFailingPairsGiveTwoEntries) {
  expectBad({annotated("/*+ +foo=1 +stereotype='ok' +src_engine_id='x' */"),
             "Got 2 errors:\n"
             "----------------------------\n"
             "# 1\n"
             "unknown attribute\n +--> key=foo val=1\n +--> file=t.sql\n\n"
             "----------------------------\n"
             "# 2\n"
             "strconv.Atoi: parsing \"x\": invalid syntax\n +--> key=src_engine_id\n"
             " +--> file=t.sql\n\n\n",
             kTableKeyAnnotated + " " + kTableKeyAnnotated});
}

// A pair before the first CREATE TABLE has no table: reported as written, and the walk goes on.
TEST(ExtensionsE2E, PairBeforeAnyCreateTable) {
  expectBad({"--+ +Stereotype='x'\r\nCREATE TABLE T (A INTEGER);\r\n/*+ +foo=1 */\r\n",
             "Got 2 errors:\n"
             "----------------------------\n"
             "# 1\n"
             "extension pair before any CREATE TABLE statement: +Stereotype='x'\n"
             " +--> file=t.sql\n\n"
             "----------------------------\n"
             "# 2\n"
             "unknown attribute\n +--> key=foo val=1\n +--> file=t.sql\n\n\n",
             kPlain + " " + kTableKeyAnnotated});
}

// --- Where a pair lands: its table, the script's last table for the sibling file. ---

TEST(ExtensionsE2E, AnnotationsFollowTheirTable) {
  expectGood(
      {"CREATE TABLE A1 (X INTEGER);\r\n/*+ +stereotype='one' */\r\n"
       "CREATE TABLE A2 (Y INTEGER);\r\n--+ +stereotype='two'\r\n"
       "--+ +column.y.primary=true\r\nDATABASE D;\r\n--+ +src_engine_id=7\r\n",
       {{"0/table_ext/stereotype", "\"one\""},
        {"1/table_ext/stereotype", "\"two\""},
        {"0/table_ext/src_engine_id", "<absent>"},
        {"1/table_ext/src_engine_id", "7"},
        {"1/columns/0/primary", "true"},
        {"0/columns/0/primary", "<absent>"}}});
}

TEST(ExtensionsE2E, SiblingExtFileAnnotatesTheLastTable) {
  TempDir dir;
  dir.Write("t.sql", "CREATE TABLE A1 (X INTEGER);\r\nCREATE TABLE A2 (Y INTEGER)");
  dir.Write("t.ext",
            "/*+ +stereotype='from ext' +column.y.primary=1 */\n--+ +rule.packaging.copy='1'");
  RunResult r = RunVestrel({"-file", "t.sql"}, dir.path());
  ASSERT_EQ(r.status, 0) << r.out;
  testsupport::ExpectValidOutput(r.out);
  EXPECT_EQ(at(r.out, "0/table_ext/stereotype"), "<absent>");
  EXPECT_EQ(at(r.out, "1/table_ext/stereotype"), "\"from ext\"");
  EXPECT_EQ(at(r.out, "1/columns/0/primary"), "true");
  // The sibling's text is part of the script: joined by one line end, copied with the table.
  EXPECT_EQ(at(r.out, "1/OriginalDDL"),
            "\"/* t.sql */\\r\\nCREATE TABLE A2 (Y INTEGER)\\r\\n/*+ +stereotype='from ext' "
            "+column.y.primary=1 */\\r\\n--+ +rule.packaging.copy='1'\"");
}

// --- The rule "PACKAGING.COPY" gives the last table its DDL text. ---

TEST(ExtensionsE2E, PackagingCopyGivesTheLastTableItsDDL) {
  const std::string first = "CREATE TABLE A1 (X INTEGER);\r\n";
  const Good cases[] = {
      {first + "CREATE TABLE A2 (Y INTEGER);\r\n/*+ +rule.Packaging.Copy='x' */\r\n"
               "--+ +rule.PACKAGING.COPY='y'\r\nCOMMENT ON TABLE A2 IS 'c';\r\n",
       {{"0/OriginalDDL", "\"CREATE TABLE A1 (X INTEGER);\\r\\n\""},
        {"1/OriginalDDL",
         "\"/* t.sql */\\r\\nCREATE TABLE A2 (Y INTEGER);\\r\\n/*+ +rule.Packaging.Copy='x' "
         "*/\\r\\n--+ +rule.PACKAGING.COPY='y'\\r\\nCOMMENT ON TABLE A2 IS 'c';\\r\\n\""},
        {"1/table_ext/rules", R"({"keys":["packaging.copy"],"map":{"PACKAGING.COPY":"y"}})"}}},
      // Positions count characters: non-ASCII text before the statement, NONTEMPORAL first.
      {"-- Größe ünd €\r\nNONTEMPORAL CREATE TABLE A (X INTEGER);\r\n--+ +rule.packaging.copy=1",
       {{"0/OriginalDDL",
         "\"/* t.sql */\\r\\nNONTEMPORAL CREATE TABLE A (X INTEGER);\\r\\n--+ "
         "+rule.packaging.copy=1\""}}},
      // Set on an earlier table only, or set empty: the last table gets nothing.
      {first + "--+ +rule.packaging.copy='x'\r\nCREATE TABLE A2 (Y INTEGER);\r\n",
       {{"0/OriginalDDL",
         "\"CREATE TABLE A1 (X INTEGER);\\r\\n--+ +rule.packaging.copy='x'\\r\\n\""},
        {"1/OriginalDDL", "\"\""}}},
      {first + "--+ +rule.packaging.copy=''\r\n", {{"0/OriginalDDL", "\"\""}}},
  };
  for (const Good& c : cases) expectGood(c);
}

// --- Annotations inside a column list. ---

TEST(ExtensionsE2E, AnnotationInsideAColumnList) {
  // The columns after an annotation are accepted like any other.
  expectGood(
      {"CREATE TABLE D.T (A INTEGER /*+ +column.a.primary=1 */, B INTEGER,\r\n"
       "--+ +column.b.etl_src_format='f'\r\n, C INTEGER, /*+ +stereotype='s' */, "
       "D VARCHAR(5) NOT NULL)\r\nUNIQUE PRIMARY INDEX (D);\r\n",
       {{"0/columns/0/primary", "true"},
        {"0/columns/1/etl_src_format", "\"f\""},
        {"0/columns/2/name", "\"C\""},
        {"0/columns/3/name", "\"D\""},
        {"0/columns/3/data_type", "\"VARCHAR(5)\""},
        {"0/columns/3/mandatory", "true"},
        {"0/columns/3/primary", "true"},
        {"0/columns/4", "<absent>"},
        {"0/pi_columns", "[\"D\"]"},
        {"0/table_ext/stereotype", "\"s\""}}});
  // An annotation may also open or close the list.
  expectGood(
      {"CREATE TABLE T (/*+ +stereotype='x' */, A INTEGER, --+ +column.a.primary=1\r\n);\r\n",
       {{"0/table_ext/stereotype", "\"x\""},
        {"0/columns/0/primary", "true"},
        {"0/columns/1", "<absent>"}}});
  // A column defined further down the list is not there yet.
  expectBad(
      {"CREATE TABLE T (A INTEGER, /*+ +column.b.primary=1 */, B INTEGER);\r\n",
       "failed to find column in table\n +--> db=, tab=T, col=b\n +--> column=b, table=T\n" + kFile,
       "Table.FindColumn " + kColumnKey});
}

}  // namespace
