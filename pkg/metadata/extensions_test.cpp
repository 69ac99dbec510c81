/*
 * Runs key=value annotation pairs through the extension code and compares the stored members, the
 * printed errors, the debug lines and the spelling hints with literal expectations. The text
 * helpers are tested alone first; then whole pairs go through Table::extendKeyVal, which routes
 * each one to the table, its change-data-capture part, a map or a column. The tests are mostly row
 * lists handed to a few check functions, and those functions build a new table for each row, so
 * rows do not affect one another. Errors and log lines carry source line numbers, which are
 * stripped before comparing, so moving code within a source file does not break an expectation.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "pkg/casemap/casemap.h"
#include "pkg/debug/debug.h"
#include "pkg/metadata/extensions_column.h"
#include "pkg/metadata/extensions_table.h"
#include "pkg/metadata/key_hints.h"
#include "pkg/metadata/table.h"

namespace metadata {
namespace {

// ---- Forms of a pair and text operations ----

struct TextRow {
  // A std::string owns the bytes, so the std::string_view handed to the tested function stays
  // valid while the row is being checked.
  std::string in;
  std::string want;
};

// The pointer type fits functions that return a std::string. trimSpace returns a view and so
// cannot be passed here, which is why its test has its own loop.
void checkRows(std::string (*f)(std::string_view), std::initializer_list<TextRow> rows) {
  for (const TextRow& row : rows) EXPECT_EQ(f(row.in), row.want) << "input: " << row.in;
}

TEST(ExtensionFormsTest, LoweredKey) {
  checkRows(loweredKey, {
                            {"+Column.Cust_Id.Is_Primary", "column.cust_id.is_primary"},
                            {"src_engine_id", "src_engine_id"},
                            {"++x", "+x"},  // only one "+" goes
                            {"'Src_Engine_Id'", "'src_engine_id'"},
                            {"+", ""},
                            // Full mapping: final sigma, dotted capital I.
                            {"+ΟΔΟΣ", "οδος"},
                            {"+ΟΔΟΣ.ΣΑ", "οδοσ.σα"},  // "." is case-ignorable
                            {"+İ", "i\xcc\x87"},
                        });
}

TEST(ExtensionFormsTest, UnquotedValue) {
  // The order of the steps decides the short inputs. For "'" the leading step removes the one
  // quote and the trailing step finds nothing; for "''" each step takes one. In "'a''''''b'" the
  // outer quotes go first and the inner six are then halved to three. A prefix such as U& hides
  // the opening quote from the leading step, so it stays.
  checkRows(unquotedValue, {
                               {"'it''s'", "it's"},
                               {"''", ""},
                               {"'", ""},
                               {"5", "5"},
                               {"'5'", "5"},
                               {"TRUE", "TRUE"},
                               {"'a''''b'", "a''b"},  // four quotes become two
                               {"'a''''''b'", "a'''b"},
                               {"U&'abc'", "U&'abc"},  // only the last quote goes
                               {"'abc", "abc"},
                               {"'line\r\nend'", "line\r\nend"},
                           });
  // The scan does not look again at what it has produced. In "a'''b" the first two quotes become
  // one and the third is left over, giving two; rescanning would wrongly shrink them to one.
  checkRows(unescapeQuotes, {{"a''b", "a'b"}, {"a'''b", "a''b"}, {"''''", "''"}, {"'", "'"}});
}

TEST(ExtensionFormsTest, CompactKey) {
  // Full stops survive, so "src.engine.id" cannot equal the compact key "srcengineid" and is
  // treated as a different key. A key made only of separators becomes empty.
  checkRows(compactKey, {
                            {"Src_Engine-ID", "srcengineid"},
                            {"src_engine_id", "srcengineid"},
                            {"srcengineid", "srcengineid"},
                            {"src.engine.id", "src.engine.id"},
                            {"__--", ""},
                        });
}

TEST(ExtensionFormsTest, CaseMappings) {
  // Full upper-casing may lengthen the text: "ß" becomes "SS" and the single ligature character
  // becomes the two letters "FI". A byte-wise or one-to-one mapping would fail these rows.
  checkRows(casemap::FullUpper, {{"crm", "CRM"},
                                 {";", ";"},
                                 {"straße", "STRASSE"},
                                 {"ﬁle", "FILE"},
                                 {"žluťoučký", "ŽLUŤOUČKÝ"}});
  // The two sigmas of "ΣΑΣ" lower differently: the first starts the word and gives "σ", the last
  // ends it and gives "ς".
  checkRows(casemap::FullLower, {{"FILE", "file"}, {"ŽLUŤ", "žluť"}, {"ΣΑΣ", "σας"}});
}

TEST(ExtensionFormsTest, TrimSpace) {
  // Some literals are cut in two after a hex escape. An escape such as \x85 takes in all hex
  // digits that follow it, so an "a" directly behind it would become part of the escape instead of
  // a letter.
  for (const TextRow& row : std::initializer_list<TextRow>{
           {" crm ", "crm"},
           {"\t\r\n\v\f  Sales \r\n", "Sales"},
           {"\xc2\xa0x y\xe3\x80\x80", "x y"},  // no-break space, ideographic space
           {"\xc2\x85"
            "a\xe2\x80\xa8",
            "a"},  // next line, line separator
           {"\xe2\x80\x8b"
            "a",
            "\xe2\x80\x8b"
            "a"},  // zero-width space is no white space
           {"   ", ""},
           {"", ""},
       }) {
    EXPECT_EQ(trimSpace(row.in), row.want) << "input: " << row.in;
  }
}

// ---- Pairs applied to a table ----

// The table T of the database D with the columns CUST_ID and NAME.
std::unique_ptr<Table> newTable() {
  // The names matter to other tests: "D" and "T" appear in the expected error texts, and the order
  // of the columns fixes CUST_ID at index 0 and NAME at index 1, which the accessors below rely
  // on.
  auto t = std::make_unique<Table>();
  t->Database = "D";
  t->Name = "T";
  for (const char* name : {"CUST_ID", "NAME"}) {
    auto c = std::make_unique<Column>();
    c->Name = name;
    t->Columns.push_back(std::move(c));
  }
  return t;
}

// The overload is picked by the type of the member, so one accessor macro serves text, numbers,
// flags and maps. A member of plain int would not compile here, because its conversions to int64_t
// and to bool rank equally.
std::string show(const Text& s) { return s.str(); }
std::string show(int64_t n) { return std::to_string(n); }
std::string show(bool b) { return b ? "true" : "false"; }
std::string show(orderedmap::StringMap& m) { return m.MarshalJSON(); }

// The printed error with each position line's source line number dropped, so that an expected
// text names the file and the function that added each annotation, but not its line.
std::string withoutLines(const ombrix::Error& err) {
  // The first group keeps "@ " and the path up to its colon; the number after the colon is matched
  // but not captured. For example, "@ pkg/metadata/table.cpp:41 (Table.FindColumn)" becomes "@
  // pkg/metadata/table.cpp (Table.FindColumn)". Excluding the newline from the path keeps a match
  // within one line.
  static const std::regex position(R"((@ [^:\n]+):\d+ \()");
  return std::regex_replace(err.Text(), position, "$1 (");
}

// Each macro expands to a lambda that captures nothing and reads one member from whatever table it
// is given, so a row can be written before its table exists. The argument is pasted after a dot,
// which also allows nested paths such as CdcColumnExt.CdcSrcColumn.
#define TABLE_EXT(member) [](Table& t) { return show(t.TableExt.member); }
#define CDC(member) [](Table& t) { return show(t.TableExt.CDCTableExt.member); }
// Reads the first column, the one newTable names CUST_ID. Changing the order of the columns there
// would silently point these accessors at NAME.
#define CUST_ID(member) [](Table& t) { return show(t.Columns[0]->ColumnExt->member); }

using Pairs = std::vector<std::pair<std::string, std::string>>;

struct AppliedRow {
  Pairs pairs;  // key and value texts as the annotation writes them, applied in order
  // Called once, after the last pair of the row has been applied, so it sees the end state and not
  // the steps between.
  std::function<std::string(Table&)> get;
  std::string want;
};

// Labels a failed check with the row's pairs, since the rows share one line of test code and the
// line number alone would not tell them apart.
std::string describe(const Pairs& pairs) {
  std::string out;
  for (const auto& [k, v] : pairs) out += k + "=" + v + " ";
  return out;
}

void checkApplied(std::initializer_list<AppliedRow> rows) {
  for (const AppliedRow& row : rows) {
    // A new table for each row keeps earlier rows out of the result, while the pairs inside a row
    // share it. That is what lets a two-pair row show that the later value replaces the earlier
    // one.
    auto t = newTable();
    for (const auto& [key, value] : row.pairs) {
      const ombrix::Error err = t->extendKeyVal(key, value);
      // A failed expectation does not stop the loop, so the remaining pairs are still applied and
      // the member is still compared, giving both messages for a broken row.
      EXPECT_TRUE(err.Empty()) << describe(row.pairs) << "\n" << err.Text();
    }
    EXPECT_EQ(row.get(*t), row.want) << describe(row.pairs);
  }
}

TEST(ExtensionTableKeysTest, SetMembers) {
  // The spellings +SRC_Engine_ID, +src-engine-id and +srcEngineId all compact to "srcengineid" and
  // so reach one row of the key table. Text values differ by key: src_source_system is
  // upper-cased, src_stg_sniffer lower-cased, and out_folder keeps even its surrounding blanks.
  // Numbers may be quoted and may carry a sign, so "+42" is stored as 42.
  checkApplied({
      {{{"+stereotype", "'Hub'"}}, TABLE_EXT(Stereotype), "Hub"},
      {{{"+src_source_system", "'crm'"}}, TABLE_EXT(SrcSourceSystem), "CRM"},
      {{{"+src_type_of_extract", "'full'"}}, TABLE_EXT(SrcTypeOfExtract), "FULL"},
      {{{"+src_toughness", "'hard'"}}, TABLE_EXT(SrcToughness), "HARD"},
      {{{"+src_alert_zone_begin", "5"}}, TABLE_EXT(SrcAlertZoneBegin), "5"},
      {{{"+src_alert_zone_end", "'-3'"}}, TABLE_EXT(SrcAlertZoneEnd), "-3"},
      {{{"+src_is_critical", "TRUE"}}, TABLE_EXT(SrcIsCritical), "true"},
      {{{"+src_dat_file_extension", "'.Dat'"}}, TABLE_EXT(SrcDatFileExtension), ".Dat"},
      {{{"+src_log_file_extension", "'.Log'"}}, TABLE_EXT(SrcLogFileExtension), ".Log"},
      {{{"+SRC_Engine_ID", "42"}}, TABLE_EXT(SrcEngineID), "42"},
      {{{"+src-engine-id", "42"}}, TABLE_EXT(SrcEngineID), "42"},
      {{{"+srcEngineId", "42"}}, TABLE_EXT(SrcEngineID), "42"},
      {{{"+src_engine_id", "'42'"}}, TABLE_EXT(SrcEngineID), "42"},
      {{{"+src_engine_id", "+42"}}, TABLE_EXT(SrcEngineID), "42"},
      {{{"+src_engine_id", "-42"}}, TABLE_EXT(SrcEngineID), "-42"},
      {{{"+src_extract_char_set", "'utf8'"}}, TABLE_EXT(SrcExtractCharSet), "UTF8"},
      {{{"+src_extract_dttm_mask", "'yyyy-MM'"}}, TABLE_EXT(SrcExtractDttmMask), "yyyy-MM"},
      {{{"+src_file_mask", "'a*.csv'"}}, TABLE_EXT(SrcFileMask), "a*.csv"},
      {{{"+src_load_init_mask", "'i*'"}}, TABLE_EXT(SrcLoadInitMask), "i*"},
      {{{"+src_log_file_available", "'t'"}}, TABLE_EXT(SrcLogFileAvailable), "true"},
      {{{"+src_skip_header", "1"}}, TABLE_EXT(SrcSkipHeader), "true"},
      {{{"+src_header_parser", "True"}}, TABLE_EXT(SrcHeaderParser), "true"},
      {{{"+src_type_of_mask", "'regex'"}}, TABLE_EXT(SrcTypeOfMask), "REGEX"},
      {{{"+src_field_delimiter", "';'"}}, TABLE_EXT(SrcFieldDelimiter), ";"},
      {{{"+src_stg_sniffer", "'FILE'"}}, TABLE_EXT(SrcStgSniffer), "file"},
      {{{"+OutExtractCharSet", "'utf8'"}}, TABLE_EXT(OutExtractCharSet), "UTF8"},
      {{{"+out_field_delimiter", "'tab'"}}, TABLE_EXT(OutFieldDelimiter), "TAB"},
      {{{"+out_include_audit_columns", "true"}}, TABLE_EXT(OutIncludeAuditColumns), "true"},
      {{{"+OutIncludeHeader", "'T'"}}, TABLE_EXT(OutIncludeHeader), "true"},
      {{{"+out_file_name_incl_job_id", "1"}}, TABLE_EXT(OutFileNameInclJobID), "true"},
      {{{"+out_log_file_available", "True"}}, TABLE_EXT(OutLogFileAvailable), "true"},
      {{{"+out_log_file_format", "'Csv'"}}, TABLE_EXT(OutLogFileFormat), "Csv"},
      {{{"+out_log_file_extension", "'.log'"}}, TABLE_EXT(OutLogFileExtension), ".log"},
      {{{"+out_folder", "' /data/x '"}}, TABLE_EXT(OutFolder), " /data/x "},
      {{{"+out_file_mask", "'x_*'"}}, TABLE_EXT(OutFileMask), "x_*"},
      {{{"+out_file_extension", "'.csv'"}}, TABLE_EXT(OutFileExtension), ".csv"},
      {{{"+out_instance_count", "4"}}, TABLE_EXT(OutInstanceCount), "4"},
      {{{"+OutExportFilter", "'a > 1'"}}, TABLE_EXT(OutExportFilter), "a > 1"},
      {{{"+out_sftp_transfer", "'true'"}}, TABLE_EXT(OutSFTPTransfer), "true"},
      {{{"+OutSFTPHostName", "'h1'"}}, TABLE_EXT(OutSFTPHostName), "h1"},
      {{{"+out-sftp-host-name", "'h2'"}}, TABLE_EXT(OutSFTPHostName), "h2"},
      {{{"+OUT_SFTP_USER", "'u'"}}, TABLE_EXT(OutSFTPUser), "u"},
      {{{"+out_sftp_private_key", "'k'"}}, TABLE_EXT(OutSFTPPrivateKey), "k"},
      {{{"+out_sftp_remote_dir", "'/r'"}}, TABLE_EXT(OutSFTPRemoteDir), "/r"},
      {{{"+out_sftp_temp_dir", "'/t'"}}, TABLE_EXT(OutSFTPTempDir), "/t"},
      // The last pair wins; false is stored like true.
      {{{"+src_engine_id", "1"}, {"+SRC_ENGINE_ID", "2"}}, TABLE_EXT(SrcEngineID), "2"},
      {{{"+src_is_critical", "1"}, {"+src_is_critical", "FALSE"}},
       TABLE_EXT(SrcIsCritical),
       "false"},
      {{{"+src_is_critical", "1"}, {"+src_is_critical", "'0'"}}, TABLE_EXT(SrcIsCritical), "false"},
      // A table value is unescaped once: four quotes in the literal give two.
      {{{"+stereotype", "'a''''b'"}}, TABLE_EXT(Stereotype), "a''b"},
      {{{"+stereotype", "'it''s'"}}, TABLE_EXT(Stereotype), "it's"},
      {{
           {"+stereotype", "''"},
       },
       TABLE_EXT(Stereotype),
       ""},
      {{{"+stereotype", "U&'abc'"}}, TABLE_EXT(Stereotype), "U&'abc"},
  });
}

TEST(ExtensionTableKeysTest, CdcMembers) {
  // Unlike the table's own text keys, these text values lose their surrounding white space,
  // including the no-break space, while the blank inside "a b" stays. cdc_src_system_name is also
  // upper-cased after trimming, so "' crm '" is stored as "CRM".
  checkApplied({
      {{{"+cdc_src_system_name", "' crm '"}}, CDC(CdcSrcSystemName), "CRM"},
      {{{"+cdc_src_systemname", "1"}}, CDC(CdcSrcSystemName), "1"},
      {{{"+CDC-Owner-Schema", "'  Sales '"}}, CDC(CdcOwnerSchema), "Sales"},
      {{{"+cdcSourceTable", "'T1'"}}, CDC(CdcSourceTable), "T1"},
      {{{"+cdc_vd_delta_processing", "1"}}, CDC(CdcVdDeltaProcessing), "true"},
      {{{"+cdc_vd_delta_source_col",
         "'\xc2\xa0"
         "a b\r\n'"}},
       CDC(CdcVdDeltaSourceCol),
       "a b"},
      {{{"+cdc_vd_delta_target_col", "' t '"}}, CDC(CdcVdDeltaTargetCol), "t"},
      {{{"+cdc_replicat", "' r1 '"}}, CDC(CdcReplicat), "r1"},
      {{{"+cdc_trail_file_path", "'\t/p/q '"}}, CDC(CdcTrailFilePath), "/p/q"},
      {{{"+cdc_first_thread", "3"}}, CDC(CdcFirstThread), "3"},
      {{{"+cdc_last_thread", "'-1'"}}, CDC(CdcLastThread), "-1"},
      {{{"+cdc_delete_handler", "TRUE"}}, CDC(CdcDeleteHandler), "true"},
  });
}

TEST(ExtensionRoutingTest, MapsAndColumns) {
  // A map prints its names as stored, in lower case, and its values under the upper-cased name, so
  // "+rule.Packaging.Copy" and "+rule.PACKAGING.COPY" share one entry and the second value wins.
  // Everything after the rule prefix is the name, full stops included. A column value is halved
  // three times in all: a run of eight quotes goes 8, 4, 2, 1. Column text is not trimmed, not
  // even for cdc_src_column, so "' X '" keeps its blanks.
  checkApplied({
      {{{"+normalizephone.mobile", "'420'"}},
       TABLE_EXT(SrcNormPhone),
       R"({"keys":["mobile"],"map":{"MOBILE":"420"}})"},
      {{{"+NormalizePhone.Mobile", "'420'"}},
       TABLE_EXT(SrcNormPhone),
       R"({"keys":["mobile"],"map":{"MOBILE":"420"}})"},
      {{{"+rule.Check_1", "'A = B'"}},
       TABLE_EXT(Rules),
       R"({"keys":["check_1"],"map":{"CHECK_1":"A = B"}})"},
      {{{"+rule.Packaging.Copy", "'x'"}, {"+rule.PACKAGING.COPY", "'y'"}},
       [](Table& t) { return t.TableExt.Rules.Get("PACKAGING.COPY"); },
       "y"},
      {{{"+rule.Packaging.Copy", "'x'"}, {"+rule.PACKAGING.COPY", "'y'"}},
       TABLE_EXT(Rules),
       R"({"keys":["packaging.copy"],"map":{"PACKAGING.COPY":"y"}})"},
      // Column keys.
      {{{"+Column.Cust_Id.Is_Primary", "TRUE"}}, CUST_ID(Primary), "true"},
      {{{"+column.cust_id.primary", "true"}}, CUST_ID(Primary), "true"},
      {{{"+column.cust_id.is-primary", "'T'"}}, CUST_ID(Primary), "true"},
      {{{"+column.cust_id.primary", "1"}, {"+column.cust_id.primary", "false"}},
       CUST_ID(Primary),
       "false"},
      {{{"+column.cust_id.primary", "1"}, {"+column.cust_id.isprimary", "'0'"}},
       CUST_ID(Primary),
       "false"},
      {{{"+column.cust_id.etl_src_not_available", "1"}}, CUST_ID(EtlSrcNotAvailable), "true"},
      {{{"+column.cust_id.etl_src_format", "'YYYY-MM-DD'"}}, CUST_ID(EtlSrcFormat), "YYYY-MM-DD"},
      {{{"+column.cust_id.EtlSrcNullPlaceholder", "'NULL'"}},
       CUST_ID(EtlSrcNullPlaceholder),
       "NULL"},
      {{{"+column.cust_id.etl_src_label", "'Customer Id'"}}, CUST_ID(EtlSrcLabel), "Customer Id"},
      {{{"+column.cust_id.etl_src_size_in_bytes", "16"}}, CUST_ID(EtlSrcSizeInBytes), "16"},
      {{{"+column.cust_id.rule.not_null", "'x IS NOT NULL'"}},
       CUST_ID(Rules),
       R"({"keys":["not_null"],"map":{"NOT_NULL":"x IS NOT NULL"}})"},
      {{{"+column.cust_id.rule.x.y", "'v'"}},
       CUST_ID(Rules),
       R"({"keys":["x.y"],"map":{"X.Y":"v"}})"},
      {{{"+column.cust_id.cdc_src_column", "'CUSTOMER_ID'"}},
       CUST_ID(CdcColumnExt.CdcSrcColumn),
       "CUSTOMER_ID"},
      {{{"+column.cust_id.cdc_src_column", "' X '"}}, CUST_ID(CdcColumnExt.CdcSrcColumn), " X "},
      {{{"+column.cust_id.cdc_src_data_type", "'DECIMAL(18,0)'"}},
       CUST_ID(CdcColumnExt.CdcSrcDataType),
       "DECIMAL(18,0)"},
      {{{"+column.cust_id.cdc_src_scale", "2"}}, CUST_ID(CdcColumnExt.CdcSrcScale), "2"},
      // Column values are unescaped twice more: the literal's four quotes reach the column
      // as two and are stored as one; eight are stored as two.
      {{{"+column.cust_id.etl_src_format", "'a''''b'"}}, CUST_ID(EtlSrcFormat), "a'b"},
      {{{"+column.cust_id.etl_src_format", "'a''''''''b'"}}, CUST_ID(EtlSrcFormat), "a'b"},
      {{{"+column.cust_id.etl_src_format", "'a''''''''''''''''b'"}}, CUST_ID(EtlSrcFormat), "a''b"},
      // The column name is found without regard to case; the other column stays untouched.
      {{{"+column.Name.etl_src_format", "'n'"}},
       [](Table& t) {
         // Joining both columns with "|" checks them in one string: "n|" means that NAME received
         // the value and that CUST_ID's member is still empty.
         return t.Columns[1]->ColumnExt->EtlSrcFormat.str() + "|" +
                t.Columns[0]->ColumnExt->EtlSrcFormat.str();
       },
       "n|"},
  });
}

TEST(ExtensionRoutingTest, AllExtensionsKeepsPairsAsWritten) {
  auto t = newTable();
  const Pairs pairs = {
      {"+src_engine_id", "1"},   {"+Column.Cust_Id.Is_Primary", "TRUE"},
      {"+SRC_ENGINE_ID", "'2'"}, {"+src-engine-id", "3"},
      {"+foo", "'bad'"},  // failing pairs are recorded too
  };
  // The result is dropped on purpose, because "+foo" fails and the test is about what gets
  // recorded in spite of that.
  for (const auto& [key, value] : pairs) (void)t->extendKeyVal(key, value);
  // Keys are recorded with their "+" and values with their quotes. "+SRC_ENGINE_ID" meets the
  // entry of "+src_engine_id", since the two differ only in case: the first spelling and its
  // position stay, and the value becomes "'2'". "+src-engine-id" gets its own entry, because
  // separators are not dropped here, so five pairs leave four keys.
  EXPECT_EQ(t->TableExt.AllExtensions.MarshalJSON(),
            R"({"keys":["+src_engine_id","+Column.Cust_Id.Is_Primary","+src-engine-id","+foo"],)"
            R"("map":{"+COLUMN.CUST_ID.IS_PRIMARY":"TRUE","+FOO":"'bad'","+SRC-ENGINE-ID":"3",)"
            R"("+SRC_ENGINE_ID":"'2'"}})");
  // The three spellings that are separate or merged in the record all set this one member, in the
  // order 1, 2, 3, so the last value remains.
  EXPECT_EQ(t->TableExt.SrcEngineID, 3);
}

// A table key whose compact form begins with "cdc" but matches no row is accepted without an
// error, whereas other unlisted table keys fail. The test shows that the pair is recorded and that
// the printed table is otherwise unchanged.
TEST(ExtensionTableKeysTest, UnlistedCdcKeysChangeNothing) {
  auto reference = newTable();
  // The three keys cover an unknown word, a dotted name, whose full stops survive compacting and
  // so prevent a match, and the bare prefix with nothing after it.
  for (const char* key : {"+cdc_unheard_of", "+cdc.src.table", "+CDC"}) {
    auto t = newTable();
    const ombrix::Error err = t->extendKeyVal(key, "1");
    EXPECT_TRUE(err.Empty()) << key << "\n" << err.Text();
    // The record is the one expected difference, so it is added to the reference by hand. Without
    // it the two JSON texts would not agree.
    reference->TableExt.AllExtensions.Set(key, "1");
    // This has to come before t is moved into the list below, because the pointer is null
    // afterwards.
    reference->Name = t->Name;
    TableList got;
    got.push_back(std::move(t));
    TableList want;
    want.push_back(std::move(reference));
    EXPECT_EQ(TablesJSON(got), TablesJSON(want)) << key;
    // The list took ownership of the reference table, so it is moved back out for the next key.
    // The record is then emptied, or the next comparison would still contain the previous key.
    reference = std::move(want[0]);
    reference->TableExt.AllExtensions = orderedmap::StringMap();
  }
}

// Failing pairs: the printed error without the source line numbers.
struct FailRow {
  // Key and value are given as the annotation writes them, while the expected text shows the key
  // lowered and the value unquoted.
  std::string key;
  std::string value;
  std::string want;
};

void checkFailures(std::initializer_list<FailRow> rows) {
  for (const FailRow& row : rows) {
    auto t = newTable();
    // The whole text is compared, not a part of it. A missing, extra or reordered annotation
    // therefore fails the row, as does a position line on an error that should be plain.
    EXPECT_EQ(withoutLines(t->extendKeyVal(row.key, row.value)), row.want)
        << row.key << "=" << row.value;
  }
}

// Position lines as they look after withoutLines. The four leading blanks belong to the outermost
// annotation; an inner one starts with " |  @ " instead, so these constants fit only at the end of
// an expected text.
constexpr char kAtExtend[] = "    @ pkg/metadata/extensions_table.cpp (TableExt.extend)\n";
constexpr char kAtCdcExtend[] = "    @ pkg/metadata/extensions_table.cpp (CDCTableExt.cdcExtend)\n";
constexpr char kAtKeyVal[] = "    @ pkg/metadata/extensions_table.cpp (Table.extendKeyVal)\n";

TEST(ExtensionTableKeysTest, Failures) {
  // A std::string is needed because two character arrays cannot be joined with "+"; the rows that
  // use the other constants wrap their first literal for the same reason.
  const std::string atExtend = kAtExtend;
  // The routing prefixes are tested on the lowered key, before separators are removed, so
  // "+normalize_phone.mobile" misses "normalizephone." and ends as an unknown attribute. "+column"
  // misses too, as it lacks the full stop. Conversions see the value untrimmed, so "' true'" and
  // "' 5'" are refused, and the twenty nines exceed the largest 64-bit integer,
  // 9223372036854775807, which gives "value out of range" rather than "invalid syntax".
  checkFailures({
      // Annotated with the lowered key, "_" and "-" kept.
      {"+src_engine_id", "'4 2'",
       "strconv.Atoi: parsing \"4 2\": invalid syntax\n +--> key=src_engine_id\n" + atExtend},
      {"+SRC-Engine_ID", "4.2",
       "strconv.Atoi: parsing \"4.2\": invalid syntax\n +--> key=src-engine_id\n" + atExtend},
      {"+src_alert_zone_begin", "''",
       "strconv.Atoi: parsing \"\": invalid syntax\n +--> key=src_alert_zone_begin\n" + atExtend},
      {"+src_alert_zone_end", "99999999999999999999",
       "strconv.Atoi: parsing \"99999999999999999999\": value out of range\n"
       " +--> key=src_alert_zone_end\n" +
           atExtend},
      {"+src_is_critical", "tRuE",
       "strconv.ParseBool: parsing \"tRuE\": invalid syntax\n +--> key=src_is_critical\n" +
           atExtend},
      {"+src_is_critical", "'yes'",
       "strconv.ParseBool: parsing \"yes\": invalid syntax\n +--> key=src_is_critical\n" +
           atExtend},
      {"+src_log_file_available", "2",
       "strconv.ParseBool: parsing \"2\": invalid syntax\n +--> key=src_log_file_available\n" +
           atExtend},
      {"+src_skip_header", "'n'",
       "strconv.ParseBool: parsing \"n\": invalid syntax\n +--> key=src_skip_header\n" + atExtend},
      {"+src_header_parser", "' true'",
       "strconv.ParseBool: parsing \" true\": invalid syntax\n +--> key=src_header_parser\n" +
           atExtend},
      // Plain: the message names the value but not the key.
      {"+out_include_header", "'maybe'", R"(strconv.ParseBool: parsing "maybe": invalid syntax)"},
      {"+out_include_audit_columns", "'x'", R"(strconv.ParseBool: parsing "x": invalid syntax)"},
      {"+OutFileNameInclJobID", "'x'", R"(strconv.ParseBool: parsing "x": invalid syntax)"},
      {"+out_log_file_available", "'x'", R"(strconv.ParseBool: parsing "x": invalid syntax)"},
      {"+out_sftp_transfer", "'line\r\nend'",
       R"(strconv.ParseBool: parsing "line\r\nend": invalid syntax)"},
      {"+out_instance_count", "99999999999999999999",
       R"(strconv.ParseInt: parsing "99999999999999999999": value out of range)"},
      {"+out_instance_count", "'x'", R"(strconv.ParseInt: parsing "x": invalid syntax)"},
      // Keys that no row lists.
      {"+foo", "1", "unknown attribute\n +--> key=foo val=1\n" + atExtend},
      {"+src.engine.id", "1", "unknown attribute\n +--> key=src.engine.id val=1\n" + atExtend},
      {"+normalize_phone.mobile", "'420'",
       "unknown attribute\n +--> key=normalize_phone.mobile val=420\n" + atExtend},
      {"'src_engine_id'", "1", "unknown attribute\n +--> key='src_engine_id' val=1\n" + atExtend},
      {"+column", "1", "unknown attribute\n +--> key=column val=1\n" + atExtend},
      // Change-data-capture keys: annotated in their own operation, values never trimmed
      // for a conversion.
      {"+cdc_first_thread", "'x'",
       std::string("strconv.Atoi: parsing \"x\": invalid syntax\n +--> key=cdc_first_thread\n") +
           kAtCdcExtend},
      {"+cdc_first_thread", "' 5'",
       std::string("strconv.Atoi: parsing \" 5\": invalid syntax\n +--> key=cdc_first_thread\n") +
           kAtCdcExtend},
      {"+CDC_Last_Thread", "'1.5'",
       std::string("strconv.Atoi: parsing \"1.5\": invalid syntax\n +--> key=cdc_last_thread\n") +
           kAtCdcExtend},
      {"+cdc_vd_delta_processing", "'yes'",
       std::string("strconv.ParseBool: parsing \"yes\": invalid syntax\n"
                   " +--> key=cdc_vd_delta_processing\n") +
           kAtCdcExtend},
      {"+cdc_delete_handler", "'no'",
       std::string("strconv.ParseBool: parsing \"no\": invalid syntax\n"
                   " +--> key=cdc_delete_handler\n") +
           kAtCdcExtend},
  });
}

TEST(ExtensionColumnKeysTest, Failures) {
  // Ends each error that arises inside the column: the routing adds the column name as lowered
  // from the key, not CUST_ID as the table spells it, and the table name unchanged.
  const std::string ofTable = std::string(" +--> column=cust_id, table=T\n") + kAtKeyVal;
  // Without a second full stop there is no attribute, which is malformed. An empty column name is
  // still looked up and fails there, and an empty attribute is merely unknown. A
  // change-data-capture key that no row lists is an error here, unlike at table level. In the size
  // row with eight quotes, the table leaves four, the column's first unescaping two, which the
  // pair text shows, and the second one, which Atoi receives.
  checkFailures({
      {"+column.cust_id", "1",
       std::string("malformed column attribute\n +--> table=T: column.cust_id=1\n") + kAtKeyVal},
      {"+Column.Cust_Id", "'it''s'",
       std::string("malformed column attribute\n +--> table=T: column.cust_id=it's\n") + kAtKeyVal},
      {"+column.nosuch.primary", "1",
       std::string("failed to find column in table\n +--> db=D, tab=T, col=nosuch\n"
                   " |  @ pkg/metadata/table.cpp (Table.FindColumn)\n"
                   " +--> column=nosuch, table=T\n") +
           kAtKeyVal},
      {"+column..x", "1",
       std::string("failed to find column in table\n +--> db=D, tab=T, col=\n"
                   " |  @ pkg/metadata/table.cpp (Table.FindColumn)\n"
                   " +--> column=, table=T\n") +
           kAtKeyVal},
      {"+column.cust_id.is_primary", "'maybe'",
       "is_primary=maybe: strconv.ParseBool: parsing \"maybe\": invalid syntax\n" + ofTable},
      {"+column.cust_id.etl_src_not_available", "2",
       "etl_src_not_available=2: strconv.ParseBool: parsing \"2\": invalid syntax\n" + ofTable},
      {"+column.cust_id.etl_src_size_in_bytes", "'ten'",
       "etl_src_size_in_bytes=ten: strconv.Atoi: parsing \"ten\": invalid syntax\n" + ofTable},
      // The pair text shows the value after the first of the column's two unescapings, the
      // conversion the value after the second.
      {"+column.cust_id.etl_src_size_in_bytes", "'a''''''''b'",
       "etl_src_size_in_bytes=a''b: strconv.Atoi: parsing \"a'b\": invalid syntax\n" + ofTable},
      {"+column.cust_id.ru_le.x", "1", "unknown attribute: ru_le.x=1\n" + ofTable},
      {"+column.cust_id.foo", "'a''''b'", "unknown attribute: foo=a'b\n" + ofTable},
      {"+column.cust_id.", "1", "unknown attribute: =1\n" + ofTable},
      {"+column.cust_id.cdc_src_scale", "'x'",
       "strconv.Atoi: parsing \"x\": invalid syntax\n +--> key=cdc_src_scale\n"
       " |  @ pkg/metadata/extensions_column.cpp (CdcColumnExt.extendCdcColumn)\n" +
           ofTable},
      {"+column.cust_id.cdc_unheard_of", "1", "unknown attribute: cdc_unheard_of=1\n" + ofTable},
  });
}

// The first pair stores 7 so that a member reset to zero by the failing pair would be noticed; on
// a fresh table zero could not be told from untouched. Table and column keys are checked
// separately because their pairs take different routes.
TEST(ExtensionRoutingTest, FailingPairChangesNothingElse) {
  // A bad value leaves the member as the earlier pair set it.
  auto t = newTable();
  EXPECT_TRUE(t->extendKeyVal("+src_engine_id", "7").Empty());
  EXPECT_FALSE(t->extendKeyVal("+src_engine_id", "'x'").Empty());
  EXPECT_EQ(t->TableExt.SrcEngineID, 7);
  EXPECT_TRUE(t->extendKeyVal("+column.cust_id.etl_src_size_in_bytes", "7").Empty());
  EXPECT_FALSE(t->extendKeyVal("+column.cust_id.etl_src_size_in_bytes", "'x'").Empty());
  EXPECT_EQ(t->Columns[0]->ColumnExt->EtlSrcSizeInBytes, 7);
}

// The rule operations write a debug line while the debug log is on.
class ExtensionDebugTest : public ::testing::Test {
 protected:
  void SetUp() override {
    file_ = std::tmpfile();
    // A fatal check in SetUp keeps the test body from running, so the body can rely on having the
    // file.
    ASSERT_NE(file_, nullptr);
    // The log is redirected before it is switched on, so no line can reach the previous output.
    // The returned descriptor is kept for TearDown to put back.
    saved_ = debug::detail::swapLogOutputForTest(fileno(file_));
    debug::Debug = true;
  }
  void TearDown() override {
    // The steps of SetUp are undone in reverse: logging stops, the old output returns, and the
    // file is closed last. Closing it earlier would leave the log pointing at a closed descriptor.
    // Both settings are shared by the whole process, so later tests depend on this.
    debug::Debug = false;
    debug::detail::swapLogOutputForTest(saved_);
    std::fclose(file_);
  }

  // The log's lines, each without its date, time and source line number.
  std::string written() const {
    std::string all;
    char buf[4096];
    off_t offset = 0;
    // pread takes its own offset and leaves the file position alone, so reading does not disturb
    // where the log writes next. The offset grows by the bytes received, and the loop ends at 0,
    // the end of the file, or at a negative error result.
    for (ssize_t n; (n = pread(fileno(file_), buf, sizeof buf, offset)) > 0; offset += n) {
      all.append(buf, static_cast<size_t>(n));
    }
    // The multiline flag lets "^" match at the start of each log line; otherwise just the first
    // line would lose its stamp. The path is captured and put back, so the text still tells which
    // source file wrote the line.
    static const std::regex stamp(R"(^\d{4}/\d\d/\d\d \d\d:\d\d:\d\d ([^:\n]+):\d+: )",
                                  std::regex::multiline);
    return std::regex_replace(all, stamp, "$1: ");
  }

  std::FILE* file_ = nullptr;
  // Stays at -1, which is no valid descriptor, until SetUp stores the previous log output here.
  int saved_ = -1;
};

// Three pairs give two lines: the rule of the table and the rule of the column each write one,
// with their own wording, and the plain src_engine_id pair writes none. Comparing the full text
// would also reveal an unexpected extra line.
TEST_F(ExtensionDebugTest, RuleLines) {
  auto t = newTable();
  EXPECT_TRUE(t->extendKeyVal("+rule.Check_1", "'A = B'").Empty());
  EXPECT_TRUE(t->extendKeyVal("+column.cust_id.rule.not_null", "'x IS NOT NULL'").Empty());
  EXPECT_TRUE(t->extendKeyVal("+src_engine_id", "1").Empty());
  EXPECT_EQ(written(),
            "pkg/metadata/extensions_table.cpp: extendRules: check_1=A = B\n"
            "pkg/metadata/extensions_column.cpp: extend rule: not_null=x IS NOT NULL\n");
}

// ---- Hints for misspelt keys ----

TEST(KeyHintTest, SuggestsTheClosestKnownKeyOfTheSameLevel) {
  struct Row {
    std::string key;
    std::string want;  // "KEY>SUGGESTION", or "" for no hint
  };
  // A hint returns the key without "+" and column part but otherwise as typed, next to the
  // documented spelling. Candidates come from the same level alone, so the column key
  // "etl_src_lable" gets no hint when written at table level. "+cd_src_system_name" gets one
  // because it does not begin with "cdc"; "+cdc_src_sytem_name" does, and gets none.
  const Row rows[] = {
      // A swap, a lost letter, an extra letter; case, "_" and "-" never count.
      {"+column.C1.etl_src_lable", "etl_src_lable>etl_src_label"},
      {"+Column.c1.Primry", "Primry>primary"},
      {"+column.c1.cdc_src_colum", "cdc_src_colum>cdc_src_column"},
      {"+srcEngineIdd", "srcEngineIdd>src_engine_id"},
      {"+OUT-FOLDR", "OUT-FOLDR>out_folder"},
      {"+cd_src_system_name", "cd_src_system_name>cdc_src_system_name"},
      // Ties go to the earlier row: "primar" is one from "primary" and two from "is_primary".
      {"+column.c1.primar", "primar>primary"},
      // Known keys, other levels, and keys nothing is close to.
      {"+src_engine_id", ""},
      {"+Src-Engine-ID", ""},
      {"+column.c1.IsPrimary", ""},
      {"+etl_src_lable", ""},
      {"+column.c1.src_engine_idd", ""},
      {"+foo", ""},
      {"+column.c1.x", ""},
      // Not keys of a table: rules, phone settings, and table keys the change-data-capture
      // part takes whatever follows its prefix.
      {"+rule.primry", ""},
      {"+column.c1.rule.primry", ""},
      {"+normalizephone.primry", ""},
      {"+cdc_src_sytem_name", ""},
      {"+column.c1", ""},
      // Other forms than a word: a dotted path, a quoted key.
      {"+src.engine.id", ""},
      {"'src_engine_id'", ""},
      {"+column.c1.etl.src.label", ""},
  };
  for (const Row& row : rows) {
    const auto hint = HintForKey(row.key, 7);
    // No hint is turned into an empty string, so one comparison covers both outcomes and a hint
    // that should not exist is printed in the failure. The 7 is an arbitrary line number that must
    // come back unchanged.
    EXPECT_EQ(hint ? hint->key + ">" + hint->suggestion : "", row.want) << row.key;
    if (hint) {
      EXPECT_EQ(hint->line, 7);
    }
  }
  // The braces fill the hint by position, in the order key, line, suggestion, so reordering its
  // fields would affect this call.
  EXPECT_EQ(HintLine({"etl_src_lable", 12, "etl_src_label"}),
            "vestrel: hint: etl_src_lable (line 12): did you mean etl_src_label?");
}

TEST(KeyHintTest, EditDistance) {
  struct Row {
    std::string a, b;
    size_t want;
  };
  // A swap of two neighbouring letters counts as one edit, so "lable" to "label" is 1 and not 2.
  // "ca" to "abc" is 3, because letters that were swapped may not be edited again; allowing it
  // would give 2, by swapping to "ac" and inserting "b".
  const Row rows[] = {
      {"", "", 0},           {"abc", "", 3},
      {"", "ab", 2},         {"label", "label", 0},
      {"lable", "label", 1}, {"label", "labels", 1},
      {"label", "lbel", 1},  {"label", "lxbel", 1},
      {"ca", "abc", 3},      {"primary", "isprimary", 2},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(editDistance(row.a, row.b), row.want) << row.a << " / " << row.b;
    // The distance must not depend on the order of its arguments, so each row is also checked
    // reversed, which turns its insertions into deletions.
    EXPECT_EQ(editDistance(row.b, row.a), row.want) << row.b << " / " << row.a;
  }
}

}  // namespace
}  // namespace metadata
