/*
 * Checks the JSON text of table records, its delivery in batches, and the search for a column by
 * name. Small builders at the top make records by hand, without a parse, and the tests compare
 * whole output texts, so a changed member order, spelling or escape shows up. The streaming tests
 * take TablesJSON as the reference and compare the joined batches with it. The search tests run
 * the same kind of lookups on a narrow table and on wide ones, including wide ones that grow
 * between lookups.
 */
#include "pkg/metadata/table.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <thread>

#include "tests/support/untouched_json.h"

namespace metadata {
namespace {

using testsupport::kUntouchedColumnTail;
using testsupport::kUntouchedTableExt;

// Leaves ColumnExt untouched, which the cases about a column without an extension part rely on.
std::unique_ptr<Column> column(const std::string& name) {
  auto c = std::make_unique<Column>();
  c->Name = name;
  return c;
}

// The records of: CREATE MULTISET TABLE SALES.CUSTOMER (CUST_ID INTEGER NOT NULL)
// UNIQUE PRIMARY INDEX (CUST_ID), as the parse fills them.
std::unique_ptr<Table> customerTable() {
  auto t = std::make_unique<Table>();
  t->Database = "SALES";
  t->Name = "CUSTOMER";
  t->SetOrMultiset = "MULTISET";
  auto c = column("CUST_ID");
  c->DataType = "INTEGER";
  c->DataTypeBase = "INTEGER";
  c->Mandatory = true;
  // Writing through ColumnExt brings the extension part into being. The member "primary" appears
  // in the JSON because it is true here; the columns below that leave it false have no such
  // member.
  c->ColumnExt->Primary = true;
  t->Columns.push_back(std::move(c));
  t->PIIsUPI = true;
  t->PIColumns.push_back("CUST_ID");
  // The path has no place in the expected JSON, so the test would fail if it were ever written.
  t->fromFile = "customer.sql";
  return t;
}

TEST(TablesJSONTest, CustomerExample) {
  TableList tables;
  tables.push_back(customerTable());
  // The table's empty comment is left out, while the column's empty comment is written as "".
  // OriginalDDL is written even when empty.
  EXPECT_EQ(
      TablesJSON(tables),
      R"([{"database":"SALES","name":"CUSTOMER","set_or_multiset":"MULTISET","columns":[{"name":"CUST_ID","comment":"","data_type":"INTEGER","data_type_base":"INTEGER","mandatory":true,"scale":0,"precission":0,"is_derived":false,"is_derived_from":"","is_derived_to":"","is_transactiontime":false,"is_validtime":false,"compress":"","character_set":"","case_specific":false,"primary":true,"cdc_src_column":"","cdc_src_data_type":"","cdc_src_precision":0,"rules":{"keys":[],"map":{}}}],"pi_is_upi":true,"pi_name":"","pi_columns":["CUST_ID"],"pi_partitions":"","isolated_loading":false,"table_ext":)" +
          kUntouchedTableExt + R"(,"OriginalDDL":"","is_volatile":false}])");
}

// Every member set, so no member is left out: shows the place of each one in the order.
TEST(TablesJSONTest, EveryMemberSet) {
  auto t = std::make_unique<Table>();
  t->Database = "D";
  t->Name = "N";
  t->Comment = "C";
  t->SetOrMultiset = "SET";
  auto c = column("A");
  c->Comment = "c";
  c->DataType = "DECIMAL(18,2)";
  c->DataTypeBase = "DECIMAL";
  c->Mandatory = true;
  // The two numbers of DECIMAL(18,2) are set by hand: 18 in Scale and 2 in Precission, and the
  // output must keep that pairing.
  c->Scale = 18;
  c->Precission = 2;
  c->IsDerived = true;
  c->DerivedFrom = "F";
  c->DerivedTo = "T";
  c->IsTT = true;
  c->IsVT = true;
  c->Compress = "0";
  c->CharacterSet = "LATIN";
  c->CaseSpecific = true;
  ColumnExt& ce = *c->ColumnExt;
  ce.Primary = true;
  ce.EtlSrcNotAvailable = true;
  ce.EtlSrcFormat = "fmt";
  ce.EtlSrcNullPlaceholder = "?";
  // Written under the key "etl_src_header", which differs from the field's name; readers of the
  // output depend on the key.
  ce.EtlSrcLabel = "lbl";
  ce.EtlSrcSizeInBytes = 8;
  // Filled by position: source column, data type, precision. Reordering the fields of that struct
  // would break this line or put the texts under each other's keys.
  ce.CdcColumnExt = {"src", "NUMBER", 3};
  // A rule is written twice over: "keys" keeps the spelling as set ("r"), while "map" holds the
  // value under the upper-cased key ("R").
  ce.Rules.Set("r", "1");
  t->Columns.push_back(std::move(c));
  t->PIIsUPI = true;
  t->PIName = "PI";
  t->PIColumns = {"A", "B"};
  t->PIPartitions = "RANGE_N(x)";
  t->IsolatedLoading = true;
  TableExt& e = t->TableExt;
  e.Stereotype = "st";
  // Set by hand to show that the writer passes on the field's value, under the key "any_map_id".
  e.FirstMapID = "m";
  e.SrcSourceSystem = "sys";
  e.SrcTypeOfExtract = "full";
  e.SrcAlertZoneBegin = 1;
  e.SrcAlertZoneEnd = 2;
  e.SrcIsCritical = true;
  e.SrcDatFileExtension = "dat";
  e.SrcLogFileExtension = "log";
  e.SrcEngineID = 3;
  e.SrcExtractCharSet = "UTF8";
  e.SrcExtractDttmMask = "dm";
  e.SrcFileMask = "fm";
  e.SrcLoadInitMask = "lm";
  e.SrcLogFileAvailable = true;
  e.SrcSkipHeader = true;
  e.SrcHeaderParser = true;
  e.SrcTypeOfMask = "tm";
  e.SrcFieldDelimiter = "|";
  e.SrcToughness = "hard";
  e.SrcNormPhone.Set("p", "1");
  e.SrcStgSniffer = "sn";
  e.Rules.Set("q", "2");
  e.AllExtensions.Set("x", "3");
  e.OutExtractCharSet = "oc";
  e.OutFieldDelimiter = ";";
  e.OutIncludeAuditColumns = true;
  e.OutIncludeHeader = true;
  e.OutFileNameInclJobID = true;
  e.OutLogFileAvailable = true;
  e.OutLogFileFormat = "lf";
  e.OutFolder = "of";
  e.OutFileMask = "om";
  e.OutFileExtension = "oe";
  e.OutLogFileExtension = "ol";
  e.OutInstanceCount = 4;
  e.OutExportFilter = "ef";
  e.OutSFTPTransfer = true;
  e.OutSFTPHostName = "h";
  e.OutSFTPUser = "u";
  e.OutSFTPPrivateKey = "k";
  e.OutSFTPRemoteDir = "rd";
  e.OutSFTPTempDir = "td";
  // These members come out flat at the end of "table_ext", after the SFTP ones, and not as an
  // object of their own.
  CDCTableExt& cdc = e.CDCTableExt;
  cdc.CdcSrcSystemName = "cs";
  cdc.CdcOwnerSchema = "co";
  cdc.CdcSourceTable = "ct";
  cdc.CdcVdDeltaProcessing = true;
  cdc.CdcVdDeltaSourceCol = "dsc";
  cdc.CdcVdDeltaTargetCol = "dtc";
  cdc.CdcReplicat = "rep";
  cdc.CdcTrailFilePath = "tfp";
  // A negative number shows that the sign survives.
  cdc.CdcFirstThread = -5;
  cdc.CdcLastThread = 6;
  cdc.CdcDeleteHandler = true;
  t->OriginalDDL = "CREATE SET TABLE D.N\r\n";
  t->IsVolatile = true;
  TableList tables;
  tables.push_back(std::move(t));
  // The raw string needs the delimiter j because the text holds a closing parenthesis followed by
  // a quote, in DECIMAL(18,2)", which would end a plain raw string early.
  EXPECT_EQ(
      TablesJSON(tables),
      R"j([{"database":"D","name":"N","comment":"C","set_or_multiset":"SET","columns":[{"name":"A","comment":"c","data_type":"DECIMAL(18,2)","data_type_base":"DECIMAL","mandatory":true,"scale":18,"precission":2,"is_derived":true,"is_derived_from":"F","is_derived_to":"T","is_transactiontime":true,"is_validtime":true,"compress":"0","character_set":"LATIN","case_specific":true,"primary":true,"etl_src_not_available":true,"etl_src_format":"fmt","etl_src_null_placeholder":"?","etl_src_header":"lbl","etl_src_size_in_bytes":8,"cdc_src_column":"src","cdc_src_data_type":"NUMBER","cdc_src_precision":3,"rules":{"keys":["r"],"map":{"R":"1"}}}],"pi_is_upi":true,"pi_name":"PI","pi_columns":["A","B"],"pi_partitions":"RANGE_N(x)","isolated_loading":true,"table_ext":{"stereotype":"st","any_map_id":"m","src_source_system":"sys","src_type_of_extract":"full","src_alert_zone_begin":1,"src_alert_zone_end":2,"src_is_critical":true,"src_dat_file_extension":"dat","src_log_file_extension":"log","src_engine_id":3,"src_extract_char_set":"UTF8","src_extract_dttm_mask":"dm","src_file_mask":"fm","src_load_init_mask":"lm","src_log_file_available":true,"src_skip_header":true,"src_header_parser":true,"src_type_of_mask":"tm","src_field_delimiter":"|","src_toughness":"hard","src_norm_phone":{"keys":["p"],"map":{"P":"1"}},"src_stg_sniffer":"sn","rules":{"keys":["q"],"map":{"Q":"2"}},"AllExtensions":{"keys":["x"],"map":{"X":"3"}},"out_extract_char_set":"oc","out_field_delimiter":";","out_omit_audit_columns":true,"out_include_header":true,"out_file_name_incl_job_id":true,"out_log_file_available":true,"out_log_file_format":"lf","out_folder":"of","out_file_mask":"om","out_file_extension":"oe","out_log_file_extension":"ol","out_instance_count":4,"OutExportFilter":"ef","out_sftp_transfer":true,"out_sftp_host_name":"h","out_sftp_user":"u","out_sftp_private_key":"k","out_sftp_remote_dir":"rd","out_sftp_temp_dir":"td","cdc_src_system_name":"cs","cdc_owner_schema":"co","cdc_source_table":"ct","cdc_vd_delta_processing":true,"cdc_vd_delta_source_col":"dsc","cdc_vd_delta_target_col":"dtc","cdc_replicat":"rep","cdc_trail_file_path":"tfp","cdc_first_thread":-5,"cdc_last_thread":6,"cdc_delete_handler":true},"OriginalDDL":"CREATE SET TABLE D.N\r\n","is_volatile":true}])j");
}

TEST(TablesJSONTest, EdgeCases) {
  struct Case {
    std::string_view name;
    // A list of unique_ptr can't be copied out of a braced list, so a case carries a function that
    // builds its tables when the loop asks for them.
    std::function<TableList()> tables;
    std::string want;
  };
  // Closes the table's object but not the array, so a case adds "]" after the last table or a
  // comma before the next.
  const std::string tableTail =
      R"("table_ext":)" + kUntouchedTableExt + R"(,"OriginalDDL":"","is_volatile":false})";
  // The members between "columns" and "table_ext" for a table without a primary index. It ends in
  // a comma so that tableTail can follow directly.
  const std::string noIndex =
      R"("pi_is_upi":false,"pi_name":"","pi_columns":[],"pi_partitions":"","isolated_loading":false,)";
  const Case cases[] = {
      {"no tables", [] { return TableList(); }, "[]"},
      {"new table",
       [] {
         // A table with nothing set leaves out database, name, comment, set_or_multiset and
         // columns, yet still writes pi_name as "" and pi_columns as [].
         TableList l;
         l.push_back(std::make_unique<Table>());
         return l;
       },
       "[{" + noIndex + tableTail + "]"},
      {"two tables, escapes in texts",
       [] {
         TableList l;
         auto t = std::make_unique<Table>();
         t->Name = "T1";
         t->Comment = "a<b & c>d\r\nnext \"line\"\x01\x7f";
         auto c = column("K");
         c->DataType = "VARCHAR(10)";
         // The value holds one backslash, doubled in the output, and the line separator U+2028,
         // which is written as an escape although it is valid UTF-8.
         c->Compress = "('\\'\u2028)";
         // Keys are escaped like values, and upper-casing applies to the map's key alone:
         // "Check<1>" stays in "keys" and becomes "CHECK<1>" in "map".
         c->ColumnExt->Rules.Set("Check<1>", "x&y");
         t->Columns.push_back(std::move(c));
         l.push_back(std::move(t));
         auto u = std::make_unique<Table>();
         u->Name = "T2";
         u->TableExt.AllExtensions.Set("a", "\xff");
         l.push_back(std::move(u));
         return l;
       },
       R"([{"name":"T1","comment":"a\u003cb \u0026 c\u003ed\r\nnext \"line\"\u0001)"
       "\x7f"
       R"j(","columns":[{"name":"K","comment":"","data_type":"VARCHAR(10)","data_type_base":"",)j"
       R"("mandatory":false,"scale":0,"precission":0,"is_derived":false,"is_derived_from":"",)"
       R"("is_derived_to":"","is_transactiontime":false,"is_validtime":false,)"
       R"j("compress":"('\\'\u2028)","character_set":"","case_specific":false,"cdc_src_column":"",)j"
       R"("cdc_src_data_type":"","cdc_src_precision":0,)"
       R"("rules":{"keys":["Check\u003c1\u003e"],"map":{"CHECK\u003c1\u003e":"x\u0026y"}}}],)" +
           noIndex + tableTail + R"(,{"name":"T2",)" + noIndex + R"("table_ext":)" +
           kUntouchedTableExt.substr(0, kUntouchedTableExt.find(R"("AllExtensions")")) +
           R"("AllExtensions":{"keys":["a"],"map":{"A":"\ufffd"}},)" +
           kUntouchedTableExt.substr(kUntouchedTableExt.find(R"("out_extract_char_set")")) +
           R"(,"OriginalDDL":"","is_volatile":false}])"},
      {"untouched column",
       [] {
         TableList l;
         auto t = std::make_unique<Table>();
         t->Columns.push_back(column("c1"));
         l.push_back(std::move(t));
         return l;
       },
       R"([{"columns":[{"name":"c1","comment":"","data_type":"","data_type_base":"",)"
       R"("mandatory":false,"scale":0,"precission":0,)" +
           kUntouchedColumnTail + "]," + noIndex + tableTail + "]"},
      {"extension part made and left empty, beside one never made",
       [] {
         TableList l;
         auto t = std::make_unique<Table>();
         // The dereference below is enough to make the extension part of c1, while c2 never gets
         // one. Both must be written alike, so a reader can't tell whether the part exists.
         t->Columns.push_back(column("c1"));
         (void)*t->Columns.back()->ColumnExt;
         t->Columns.push_back(column("c2"));
         l.push_back(std::move(t));
         return l;
       },
       R"([{"columns":[{"name":"c1","comment":"","data_type":"","data_type_base":"",)"
       R"("mandatory":false,"scale":0,"precission":0,)" +
           kUntouchedColumnTail +
           R"(,{"name":"c2","comment":"","data_type":"","data_type_base":"",)"
           R"("mandatory":false,"scale":0,"precission":0,)" +
           kUntouchedColumnTail + "]," + noIndex + tableTail + "]"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TablesJSON(c.tables()), c.want) << c.name;
  }
}

// A table whose DDL text is about `ddlBytes` long, with quotes and line ends to escape.
std::unique_ptr<Table> bigTable(int i, size_t ddlBytes) {
  auto t = customerTable();
  t->Name = "BIG" + std::to_string(i);
  // Whole lines are added until the size is reached, so the text is never shorter than asked. For
  // i = 1 a line has 27 bytes, and 524288 bytes take 19419 lines, or 524313 bytes. Escaping the
  // quotes and line ends makes the JSON longer still.
  std::string ddl;
  while (ddl.size() < ddlBytes) ddl += "CREATE TABLE \"T" + std::to_string(i) + "\" (A INT)\r\n";
  t->OriginalDDL = ddl;
  return t;
}

TableList smallTables(int count) {
  TableList tables;
  for (int i = 0; i < count; ++i) {
    tables.push_back(customerTable());
    // Distinct names make a lost, repeated or swapped batch visible in the joined text.
    tables.back()->Name = "CUSTOMER" + std::to_string(i);
  }
  return tables;
}

// The streamed text is TablesJSON's, in about one piece per batch, all handed to the sink on
// the calling thread: with no helper thread (one batch), and with one that formats every other
// batch.
TEST(StreamTablesJSONTest, SameTextInBatchesOnTheCallingThread) {
  struct Case {
    std::string_view name;
    std::function<TableList()> tables;
    size_t minPieces;
    size_t maxPieces;
  };
  // Even an empty list reaches the sink once, with "[]".
  const Case cases[] = {
      {"no tables", [] { return TableList(); }, 1, 1},
      {"one table", [] { return smallTables(1); }, 1, 1},
      {"small tables in one batch", [] { return smallTables(40); }, 1, 1},
      {"two batches",
       [] {
         // A DDL text of kJSONBatchBytes fills a batch by itself, so the number of such tables
         // fixes the number of pieces.
         TableList l;
         l.push_back(bigTable(1, kJSONBatchBytes));
         l.push_back(bigTable(2, kJSONBatchBytes));
         return l;
       },
       2, 2},
      {"three batches, the last one small",
       [] {
         TableList l;
         l.push_back(bigTable(1, kJSONBatchBytes));
         l.push_back(bigTable(2, kJSONBatchBytes));
         l.push_back(customerTable());
         return l;
       },
       3, 3},
      {"many batches, a huge table and a null among small ones",
       [] {
         TableList l = smallTables(3000);
         l.insert(l.begin() + 1000, bigTable(1, 3 * kJSONBatchBytes));
         // The index counts the huge table inserted before. A null entry must not stop either
         // writer, and both must treat it the same way, since their texts are compared.
         l.insert(l.begin() + 2000, nullptr);
         l.push_back(bigTable(2, kJSONBatchBytes / 2));
         return l;
       },
       8, 40},
  };
  const std::thread::id caller = std::this_thread::get_id();
  for (const Case& c : cases) {
    const TableList tables = c.tables();
    std::string streamed;
    size_t pieces = 0;
    bool otherThread = false;
    StreamTablesJSON(tables, [&](std::string_view piece) {
      // The flag stays set once a call comes from another thread, so a single stray call among
      // many fails the case.
      otherThread = otherThread || std::this_thread::get_id() != caller;
      streamed.append(piece);
      ++pieces;
    });
    EXPECT_EQ(streamed, TablesJSON(tables)) << c.name;
    EXPECT_FALSE(otherThread) << c.name;
    // The bounds are equal where the batches are known exactly, and wide for the long list, whose
    // split depends on the size of a small table's JSON.
    EXPECT_GE(pieces, c.minPieces) << c.name;
    EXPECT_LE(pieces, c.maxPieces) << c.name;
  }
}

// A sink that fails (a full disk) ends the stream at any batch: its exception leaves after the
// helper thread is stopped and joined, and no batch is handed out after it.
TEST(StreamTablesJSONTest, ThrowingSinkStopsTheHelper) {
  TableList tables;
  // Seven tables of a full batch each give the batches 0 to 6, so the failures below hit the
  // first, the last and some between. Neighbouring batches are formatted by different threads, so
  // both kinds are met.
  for (int i = 0; i < 7; ++i) tables.push_back(bigTable(i, kJSONBatchBytes));
  for (size_t failAt : {0, 1, 2, 5, 6}) {
    size_t calls = 0;
    EXPECT_THROW(StreamTablesJSON(tables,
                                  [&](std::string_view) {
                                    if (calls++ == failAt) throw std::runtime_error("disk full");
                                  }),
                 std::runtime_error)
        << failAt;
    // The count rises before the throw: with failAt 2, two calls succeed and the third throws,
    // leaving 3. A larger number would mean a batch was handed out after the failure.
    EXPECT_EQ(calls, failAt + 1);
  }
}

TEST(FindColumnTest, FoundByCaseFolding) {
  Table t;
  for (const char* name : {"CUST_ID", "Ärger", "ΟΔΟΣ", "kelvin", "x\xff", "dup", "DUP"}) {
    t.Columns.push_back(column(name));
  }
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"cust_id", "CUST_ID"}, {"CUST_ID", "CUST_ID"},
      {"äRGER", "Ärger"},     {"οδος", "ΟΔΟΣ"},           // capital sigma folds like the final ς
      {"οδοσ", "ΟΔΟΣ"},       {"\u212Aelvin", "kelvin"},  // KELVIN SIGN folds to k
      {"X\xff", "x\xff"},     {"Dup", "dup"},             // the first match wins
  };
  for (const auto& [name, want] : cases) {
    auto [col, err] = t.FindColumn(name);
    EXPECT_TRUE(err.Empty()) << name;
    ASSERT_NE(col, nullptr) << name;
    EXPECT_EQ(col->Name, want) << name;
  }
  // A prefix or a longer name is no match, and folding does not strip accents. The bytes 0xfe and
  // 0xff are both invalid UTF-8 but must stay different, so they can't both be folded to one
  // replacement character.
  for (std::string_view missing : {"", "CUST", "CUST_ID2", "x\xfe", "Arger"}) {
    auto [col, err] = t.FindColumn(missing);
    EXPECT_EQ(col, nullptr) << missing;
    EXPECT_FALSE(err.Empty()) << missing;
  }
}

// Wide tables are searched through an index of folded names that grows with the list: the same
// answers as a scan, the first of equal names first, columns added after a lookup found too.
TEST(FindColumnTest, WideTablesFindTheSameThroughTheIndex) {
  for (const size_t fillers : {40, 300}) {
    Table t;
    const auto fill = [&t](size_t from, size_t to) {
      for (size_t i = from; i < to; ++i) t.Columns.push_back(column("filler_" + std::to_string(i)));
    };
    // Half of the fillers go before the special names and half after, which puts those names at
    // positions 20 to 24 or 150 to 154, away from either end.
    fill(0, fillers / 2);
    for (const char* name : {"CUST_ID", "Ärger", "ΟΔΟΣ", "dup", "DUP"}) {
      t.Columns.push_back(column(name));
    }
    fill(fillers / 2, fillers);
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"cust_id", "CUST_ID"}, {"äRGER", "Ärger"},       {"οδος", "ΟΔΟΣ"},
        {"Dup", "dup"},         {"FILLER_0", "filler_0"}, {"Filler_39", "filler_39"},
    };
    for (const auto& [name, want] : cases) {
      auto [col, err] = t.FindColumn(name);
      ASSERT_NE(col, nullptr) << fillers << ": " << name;
      EXPECT_EQ(col->Name, want) << fillers << ": " << name;
    }
    // The fillers end at number fillers - 1, so this one is missing now. It is added below and
    // must then be found, which a remembered miss would prevent.
    EXPECT_EQ(t.FindColumn("filler_" + std::to_string(fillers)).first, nullptr) << fillers;
    // Added after lookups: first past the index's room, then a name met before under another
    // spelling, which must not shadow the first one.
    fill(fillers, fillers * 3);
    t.Columns.push_back(column("cust_ID"));
    // The first filler, the first one added after the lookups, and the last: 0, 40 and 119 for 40
    // fillers.
    for (size_t i : {size_t{0}, fillers, fillers * 3 - 1}) {
      auto [col, err] = t.FindColumn("FILLER_" + std::to_string(i));
      ASSERT_NE(col, nullptr) << fillers << ": " << i;
      EXPECT_EQ(col->Name, "filler_" + std::to_string(i));
    }
    EXPECT_EQ(t.FindColumn("Cust_Id").first->Name, "CUST_ID") << fillers;
    EXPECT_EQ(t.FindColumn("dUP").first->Name, "dup") << fillers;
  }
}

TEST(FindColumnTest, ErrorText) {
  Table t;
  t.Database = "SALES";
  t.Name = "CUSTOMER";
  t.Columns.push_back(column("CUST_ID"));
  auto [col, err] = t.FindColumn("nope");
  EXPECT_EQ(col, nullptr);
  const std::string text = err.Text();
  const std::string head =
      "failed to find column in table\n +--> db=SALES, tab=CUSTOMER, col=nope\n"
      "    @ pkg/metadata/table.cpp:";
  const std::string tail = " (Table.FindColumn)\n";
  // Stops the test if the text is too short, since the subtraction below would wrap around. The
  // strict comparison leaves room for at least one digit.
  ASSERT_GT(text.size(), head.size() + tail.size()) << text;
  EXPECT_EQ(text.substr(0, head.size()), head) << text;
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail) << text;
  // What stands between head and tail is the source line number. It need only be digits, so edits
  // to table.cpp don't break the test, while the file and function names stay fixed.
  const std::string line = text.substr(head.size(), text.size() - head.size() - tail.size());
  EXPECT_FALSE(line.empty());
  EXPECT_EQ(line.find_first_not_of("0123456789"), std::string::npos) << text;

  // A table without columns fails the same way, with the names as they stand.
  Table empty;
  auto [none, err2] = empty.FindColumn("c");
  EXPECT_EQ(none, nullptr);
  // The first 56 characters end two blanks into the location line, which leaves the path and
  // number out of the comparison.
  EXPECT_EQ(err2.Text().substr(0, 56),
            "failed to find column in table\n +--> db=, tab=, col=c\n  ");
}

}  // namespace
}  // namespace metadata
