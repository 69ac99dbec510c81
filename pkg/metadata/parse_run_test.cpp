// The parse run: the syntax-error entry after the listener's own, a failing listener, the
// nesting limit, and the DDL text of the last table.
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>

#include "pkg/metadata/grammar/diagnostic.h"
#include "pkg/metadata/table_teradata_parse_ddl.h"
#include "pkg/metadata/tera_listener.h"

namespace metadata {
namespace {

// The error text without its position lines, which depend on the code's line numbers; the
// functions the positions name are kept, as "(name)" lines.
std::string withoutPositions(const std::string& text) {
  std::istringstream in(text);
  std::string out;
  for (std::string line; std::getline(in, line);) {
    size_t at = line.find("@ ");
    if ((line.rfind("    @ ", 0) == 0 || line.rfind(" |  @ ", 0) == 0) && at != std::string::npos) {
      out += line.substr(line.rfind(" ("), std::string::npos).substr(1) + "\n";
      continue;
    }
    out += line + "\n";
  }
  return out;
}

const std::string kEmptyScriptLine =
    "line 1:0 mismatched input '<EOF>' expecting {KW_COLLECT, KW_COMMENT, KW_CREATE, "
    "KW_DATABASE, KW_NONTEMPORAL, '/*+', '--+'}\n";

TEST(ParseRun, SyntaxErrorsBecomeOneEntry) {
  TableList tables;
  ombrix::Error err = parseTableDDLString("", "t.sql", tables);
  EXPECT_EQ(withoutPositions(err.Text()), "invalid syntax\n +--> antlr warns:\n(START)\n" +
                                              kEmptyScriptLine + "(END)\n(parseTableDDLString)\n");
  EXPECT_TRUE(tables.empty());

  // The tables are returned whatever the error holds.
  err = parseTableDDLString("CREATE TABLE t (a INTEGER # )", "t.sql", tables);
  EXPECT_EQ(withoutPositions(err.Text()),
            "invalid syntax\n +--> antlr warns:\n(START)\n"
            "line 1:26 token recognition error at: '#'\n(END)\n(parseTableDDLString)\n");
  ASSERT_EQ(tables.size(), 1u);
  EXPECT_EQ(tables[0]->Name, "t");
}

TEST(ParseRun, CleanScript) {
  TableList tables;
  ombrix::Error err = parseTableDDLString(
      "CREATE TABLE a (x INTEGER);\r\nCREATE TABLE b (y INTEGER);\r\n", "t.sql", tables);
  EXPECT_EQ(err.Text(), "");
  ASSERT_EQ(tables.size(), 2u);
  EXPECT_EQ(tables[1]->Name, "b");
  EXPECT_EQ(tables[1]->OriginalDDL, "");
}

// A listener that fails in the middle of the walk.
class FailingListener : public teraListener {
 public:
  FailingListener(bool standard) : teraListener("t.sql"), standard_(standard) {}
  void EnterCreate_statement(grammar::Create_statementContext statement) override {
    ++created;
    if (created == 2) {
      if (standard_) throw std::runtime_error("listener broke");
      throw 42;
    }
    teraListener::EnterCreate_statement(statement);
  }
  int created = 0;

 private:
  bool standard_;
};

TEST(ParseRun, FailingListenerStopsTheWalkAndTheRunReturns) {
  const std::string script =
      "CREATE TABLE a (x INTEGER);\r\nCREATE TABLE b (y INTEGER);\r\nCREATE TABLE c (z # INTEGER)";
  FailingListener listener(true);
  TableList tables;
  ombrix::Error err = parseTableDDLString(script, listener, tables);
  EXPECT_EQ(listener.created, 2);  // the walk stopped at the failure
  EXPECT_EQ(withoutPositions(err.Text()),
            "Got 2 errors:\n----------------------------\n# 1\n"
            "listener broke\n +--> ANTLR4 panic\n(parseTableDDLString)\n\n"
            "----------------------------\n# 2\n"
            "invalid syntax\n +--> antlr warns:\n(START)\n"
            "line 3:18 token recognition error at: '#'\n(END)\n(parseTableDDLString)\n\n");
  EXPECT_EQ(tables.size(), 1u);

  FailingListener odd(false);
  err = parseTableDDLString("CREATE TABLE a (x INTEGER) CREATE TABLE b (y INTEGER)", odd, tables);
  EXPECT_EQ(withoutPositions(err.Text()),
            "unknown failure\n +--> ANTLR4 panic\n(parseTableDDLString)\n");
}

TEST(ParseRun, DeepNestingParsesOrIsRefusedClearly) {
  std::string nested = std::string(grammar::kMaxBracketDepth, '(') + "1" +
                       std::string(grammar::kMaxBracketDepth + 1, ')');
  // Without a syntax error any depth is read: the fast parser keeps no recursion.
  TableList tables;
  ombrix::Error err =
      parseTableDDLString("CREATE TABLE t (a INTEGER COMPRESS " + nested, "t.sql", tables);
  EXPECT_EQ(err.Text(), "");
  ASSERT_EQ(tables.size(), 1u);
  EXPECT_EQ(tables[0]->Columns.size(), 1u);

  // With one, the diagnostic parse would recurse once per bracket: it refuses such a script.
  err = parseTableDDLString("CREATE TABLE t (a INTEGER COMPRESS #" + nested, "t.sql", tables);
  EXPECT_EQ(err.Text(),
            "brackets nested deeper than 1000 levels at line 1:1035; the script was not parsed");
  EXPECT_TRUE(tables.empty());
}

struct CopyCase {
  std::string script;
  std::string lastDDL;  // OriginalDDL of the last table
};

TEST(ParseRun, PackagingCopyGivesTheLastTableItsText) {
  const std::string tail =
      "CREATE TABLE b (y INTEGER);\r\n/*+ +rule.PACKAGING.COPY = 'yes' */\r\nDATABASE d;\r\n";
  const CopyCase cases[] = {
      {"CREATE TABLE a (x INTEGER);\r\n" + tail, "/* t.sql */\r\n" + tail},
      // Offsets count characters, not bytes.
      {"COMMENT ON TABLE a IS 'h\xC3\xA9\xE2\x82\xAC';\r\n" + tail, "/* t.sql */\r\n" + tail},
      // Set on an earlier table only, or set empty: nothing changes.
      {"CREATE TABLE a (x INTEGER);\r\n/*+ +rule.PACKAGING.COPY = 'yes' */\r\n"
       "CREATE TABLE b (y INTEGER);",
       ""},
      {"CREATE TABLE b (y INTEGER);\r\n/*+ +rule.PACKAGING.COPY = '' */", ""},
  };
  for (const CopyCase& c : cases) {
    SCOPED_TRACE(c.script);
    TableList tables;
    ombrix::Error err = parseTableDDLString(c.script, "t.sql", tables);
    EXPECT_EQ(err.Text(), "");
    ASSERT_FALSE(tables.empty());
    EXPECT_EQ(tables.back()->Name, "b");
    EXPECT_EQ(tables.back()->OriginalDDL, c.lastDDL);
  }
}

}  // namespace
}  // namespace metadata
