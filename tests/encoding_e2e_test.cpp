// Scripts in other code pages through the real binary: -encoding in both modes, what becomes of
// byte-order marks and of bytes the code page does not have, the option's complaints, and the
// hint that a script read as Windows-1250 may be in another code page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/json_read.h"
#include "tests/support/run.h"

using testsupport::JsonAt;
using testsupport::JsonItems;
using testsupport::RunResult;
using testsupport::RunVestrel;
using testsupport::TempDir;

namespace {

// The scripts of tests/fixtures/encodings, written by make_fixtures.py with Python's codecs.
const std::string kFixtures = "tests/fixtures/encodings";

const std::string kRussianTable = "Справочник клиентов банка";
const std::string kRussianColumn = "Полное имя клиента";
// The same, read as Windows-1250 from windows-1251.
const std::string kRussianAs1250Table = "Ńďđŕâî÷íčę ęëčĺíňîâ áŕíęŕ";
const std::string kRussianAs1250Column = "Ďîëíîĺ čě˙ ęëčĺíňŕ";

// ASCII text as UTF-16LE.
std::string utf16le(const std::string& ascii) {
  std::string out;
  for (char c : ascii) {
    out.push_back(c);
    out.push_back('\0');
  }
  return out;
}

std::string unquoted(const std::string& value) {
  if (value.size() >= 2 && value.front() == '"') return value.substr(1, value.size() - 2);
  return value;
}

// Every table's comment, then its columns' comments, in the order of the output.
std::vector<std::string> comments(const std::string& out) {
  std::vector<std::string> found;
  for (const auto& [index, table] : JsonItems(out)) {
    found.push_back(unquoted(JsonAt(table, "comment")));
    for (const auto& [k, column] : JsonItems(JsonAt(table, "columns"))) {
      found.push_back(unquoted(JsonAt(column, "comment")));
    }
  }
  return found;
}

RunResult runFixture(const std::string& file, std::vector<std::string> args) {
  args.insert(args.end(), {"-file", file});
  return RunVestrel(args, kFixtures);
}

std::string hint(const std::string& file, const std::string& guess) {
  return "vestrel: hint: " + file + " was read as Windows-1250; its letters look more like " +
         guess + " (a guess): if that is the script's code page, run with -encoding " + guess +
         "\n";
}

TEST(Encoding, DecodesScriptAndSiblingFromTheLabelInBothModes) {
  struct Row {
    std::string file, label;
    std::vector<std::string> comments;
  };
  const std::vector<std::string> russian = {kRussianTable, "", kRussianColumn};
  const Row rows[] = {
      {"cp1251.sql", "windows-1251", russian},
      {"cp1251.sql", "CP1251", russian},
      {"koi8r.sql", "koi8-r", russian},
      {"iso8859_5.sql", "iso-8859-5", russian},
      {"utf16le.sql", "utf-16le", russian},
      {"cp1252.sql",
       "windows-1252",
       {"Données des clients, à jour chaque été", "", "Vollständiger Name, Größe, señor, 5 €"}},
      // The comments stand in the sibling, in the script's code page.
      {"pair_cp1251.sql", "windows-1251", russian},
      // Script and sibling are decoded each on its own, and each loses its byte-order mark.
      {"pair_utf16le.sql", "utf-16le", russian},
      {"pair_utf16le.sql", "UTF-16", russian},
      // The label of the detection rule reads as the rule does.
      {"cs_comments.sql",
       "windows-1250",
       {"Číselník smluv klientů banky", "", "Příjmení a jméno dlužníka",
        "Stav účtu ke konci měsíce v korunách", "Datum poslední změny záznamu"}},
  };
  for (const Row& row : rows) {
    for (const bool lenient : {false, true}) {
      SCOPED_TRACE(row.file + " -encoding " + row.label + (lenient ? " -lenient" : ""));
      std::vector<std::string> args = {"-encoding", row.label};
      if (lenient) args.push_back("-lenient");
      const RunResult r = runFixture(row.file, args);
      EXPECT_EQ(r.status, 0) << r.out;
      EXPECT_EQ(r.err, "");
      EXPECT_EQ(comments(r.out), row.comments);
    }
  }
}

TEST(Encoding, WithoutTheOptionTheScriptIsReadAsBefore) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{}, {"-encoding="}, {"-encoding", ""}}) {
    const RunResult r = runFixture("cp1251.sql", args);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(comments(r.out),
              (std::vector<std::string>{kRussianAs1250Table, "", kRussianAs1250Column}));
    EXPECT_EQ(r.err, hint("cp1251.sql", "windows-1251"));
  }
  // Read as Windows-1250, the default and the option give the same bytes.
  EXPECT_EQ(runFixture("cs_comments.sql", {}).out,
            runFixture("cs_comments.sql", {"-encoding", "windows-1250"}).out);
}

// A byte-order mark that the code page decodes as U+FEFF is dropped; any other is read as the
// code page's letters. Bytes the code page does not have become U+FFFD, never a failure.
TEST(Encoding, MarksAndBytesTheCodePageLacks) {
  const std::string table = "CREATE TABLE d.t (c INTEGER);\r\nCOMMENT ON TABLE d.t IS '";
  struct Row {
    std::string what, bytes, label, comment;
  };
  const Row rows[] = {
      {"UTF-8 mark", "\xEF\xBB\xBF" + table + "ок';", "utf-8", "ок"},
      {"UTF-16LE mark", "\xFF\xFE" + utf16le(table + "ok';"), "utf-16le", "ok"},
      {"ill-formed UTF-8",
       table + "a\xFF"
               "b\xC3';",
       "utf-8", "a\uFFFDb\uFFFD"},
      {"unassigned in ISO-8859-8", table + "\xE0\xFF';", "iso-8859-8", "\u05D0\uFFFD"},
      {"invalid in Shift_JIS", table + "\x82\xA0\xFF';", "shift_jis", "\u3042\uFFFD"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    TempDir dir;
    dir.Write("t.sql", row.bytes);
    const RunResult r = RunVestrel({"-encoding", row.label, "-file", "t.sql"}, dir.path());
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(comments(r.out), (std::vector<std::string>{row.comment, ""}));
  }

  // A UTF-8 mark in a script said to be in windows-1251 is three letters of that code page.
  const RunResult r = runFixture("utf8_bom.sql", {"-encoding", "windows-1251"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("line 1:0 token recognition error at: 'п'"), std::string::npos) << r.out;
}

TEST(Encoding, UnknownLabelIsAnOptionErrorBeforeAnyFileIsRead) {
  const std::string reason =
      "unknown code page: ICU has no converter of that name (labels such as windows-1251, "
      "windows-1252, iso-8859-5, koi8-r, utf-8, utf-16le)";
  // ICU's detector names EBCDIC code pages that no converter is called by.
  for (const std::string label : {"nosuch", "IBM424_rtl", "../nosuch", "windows-1251x"}) {
    SCOPED_TRACE(label);
    TempDir dir;
    const RunResult r = RunVestrel({"-encoding", label, "-file", "missing.sql"}, dir.path());
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(r.err.starts_with("invalid value \"" + label + "\" for flag -encoding: " + reason +
                                  "\nUsage of "))
        << r.err;
  }
}

TEST(Encoding, HintWhenTheLettersLookLikeAnotherCodePage) {
  struct Row {
    std::string file;
    std::vector<std::string> args;
    std::string err;
  };
  const Row rows[] = {
      {"cp1251.sql", {}, hint("cp1251.sql", "windows-1251")},
      {"cp1251.sql", {"-lenient"}, hint("cp1251.sql", "windows-1251")},
      {"koi8r.sql", {}, hint("koi8r.sql", "KOI8-R")},
      {"iso8859_5.sql", {}, hint("iso8859_5.sql", "ISO-8859-5")},
      {"cp1252.sql", {}, hint("cp1252.sql", "windows-1252")},
      {"pair_cp1251.sql", {}, hint("pair_cp1251.sql", "windows-1251")},
      // Told what the script is in, or read right: no hint.
      {"cp1251.sql", {"-encoding", "windows-1251"}, ""},
      {"cp1251.sql", {"-encoding", "windows-1250"}, ""},
      {"cs_comments.sql", {}, ""},
      {"cs_comments.sql", {"-lenient"}, ""},
      {"win1250.sql", {}, ""},
      {"utf8.sql", {}, ""},
      {"utf16le_bom.sql", {}, ""},
  };
  for (const Row& row : rows) {
    std::string joined;
    for (const auto& a : row.args) joined += " " + a;
    SCOPED_TRACE(row.file + joined);
    const RunResult r = runFixture(row.file, row.args);
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.err, row.err);
  }

  TempDir dir;
  dir.Write("ascii.sql", "CREATE TABLE d.t (c INTEGER);\r\nCOMMENT ON TABLE d.t IS 'plain';\r\n");
  const RunResult ascii = RunVestrel({"-file", "ascii.sql"}, dir.path());
  EXPECT_EQ(ascii.status, 0);
  EXPECT_EQ(ascii.err, "");
}

// Once per run, after the output and the key hints, whatever the run ends with; the output and
// the exit status are those of the same script without it.
TEST(Encoding, HintFollowsTheOutputOnce) {
  TempDir dir;
  const std::string russian =
      "'\xD1\xEF\xF0\xE0\xE2\xEE\xF7\xED\xE8\xEA \xEA\xEB\xE8\xE5\xED"
      "\xF2\xEE\xE2 \xE1\xE0\xED\xEA\xE0'";  // kRussianTable in 1251
  dir.Write("syntax.sql",
            "CREATE TABLE d.t (c INTEGER;\r\nCOMMENT ON TABLE d.t IS " + russian + ";\r\n");
  dir.Write("key.sql",
            "CREATE TABLE d.t (c INTEGER);\r\n--+ +Src_Engine_Idd=2\r\n"
            "COMMENT ON TABLE d.t IS " +
                russian + ";\r\n");
  dir.Write("unread.sql",
            "CREATE TABLE d.t (c INTEGER FROBNICATE);\r\nCREATE TABLE d.u (c INTEGER);\r\n"
            "COMMENT ON TABLE d.u IS " +
                russian + ";\r\n");

  const RunResult syntax = RunVestrel({"-file", "syntax.sql"}, dir.path());
  EXPECT_EQ(syntax.status, 1);
  EXPECT_TRUE(syntax.out.starts_with("invalid syntax\n")) << syntax.out;
  EXPECT_EQ(syntax.err, hint("syntax.sql", "windows-1251"));
  const RunResult syntaxAs1251 =
      RunVestrel({"-encoding", "windows-1251", "-file", "syntax.sql"}, dir.path());
  EXPECT_EQ(syntaxAs1251.status, 1);
  EXPECT_EQ(syntaxAs1251.err, "");
  EXPECT_EQ(syntaxAs1251.out, syntax.out);

  const RunResult key = RunVestrel({"-file", "key.sql"}, dir.path());
  EXPECT_EQ(key.status, 1);
  EXPECT_EQ(key.err, "vestrel: hint: Src_Engine_Idd (line 2): did you mean src_engine_id?\n" +
                         hint("key.sql", "windows-1251"));

  const RunResult unread = RunVestrel({"-lenient", "-file", "unread.sql"}, dir.path());
  EXPECT_EQ(unread.status, 3);
  EXPECT_EQ(comments(unread.out), (std::vector<std::string>{kRussianAs1250Table, ""}));
  // The lenient lines come as the script is read, the hint after the output.
  EXPECT_NE(unread.err.find("CREATE TABLE d.t at line 1 not read"), std::string::npos)
      << unread.err;
  const std::string last = hint("unread.sql", "windows-1251");
  ASSERT_GT(unread.err.size(), last.size()) << unread.err;
  EXPECT_EQ(unread.err.substr(unread.err.size() - last.size() - 1), "\n" + last);
}

}  // namespace
