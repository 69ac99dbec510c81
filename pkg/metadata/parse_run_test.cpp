// The parse run: the syntax-error entry after the listener's own, a failing listener, the
// nesting limit, and the DDL text of the last table.
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>

#include "pkg/metadata/grammar/diagnostic/diagnostic.h"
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

// A listener that fails when it enters its `failAt`-th CREATE TABLE statement (0: never).
class FailingListener : public grammar::ListenerOf<FailingListener, teraListener> {
 public:
  FailingListener(int failAt, bool standard)
      : ListenerOf("t.sql"), failAt_(failAt), standard_(standard) {}
  void EnterCreate_statement(grammar::Create_statementContext statement) override {
    if (++created == failAt_) {
      if (standard_) throw std::runtime_error("listener broke");
      throw 42;
    }
    teraListener::EnterCreate_statement(statement);
  }
  void Reset() override {
    teraListener::Reset();
    created = 0;
  }
  int created = 0;

 private:
  int failAt_;
  bool standard_;
};

struct FailCase {
  std::string script;
  int failAt;
  bool standard;
  std::string error;  // without positions
  int created;        // statements entered by the last walk
  std::string tables;
};

// A failing listener stops its walk and the run returns. A script with a syntax error is walked
// by the diagnostic path over a fresh listener, whatever a walk before it did.
TEST(ParseRun, FailingListenerStopsTheWalkAndTheRunReturns) {
  const std::string clean =
      "CREATE TABLE a (x INTEGER);\r\nCREATE TABLE b (y INTEGER);\r\nCREATE TABLE c (z INTEGER)";
  const std::string broken =
      "CREATE TABLE a (x INTEGER);\r\nCREATE TABLE b (y INTEGER);\r\nCREATE TABLE c (z # INTEGER)";
  const std::string panic = "listener broke\n +--> ANTLR4 panic\n(parseTableDDLString)\n";
  const std::string syntax =
      "invalid syntax\n +--> antlr warns:\n(START)\n"
      "line 3:18 token recognition error at: '#'\n(END)\n(parseTableDDLString)\n";
  const std::string both = "Got 2 errors:\n----------------------------\n# 1\n" + panic +
                           "\n----------------------------\n# 2\n" + syntax + "\n";
  const FailCase cases[] = {
      {clean, 2, true, panic, 2, "a"},
      {clean, 1, false, "unknown failure\n +--> ANTLR4 panic\n(parseTableDDLString)\n", 1, ""},
      {"CREATE TABLE a (x INTEGER) CREATE TABLE b (y INTEGER)", 2, false,
       "unknown failure\n +--> ANTLR4 panic\n(parseTableDDLString)\n", 2, "a"},
      {broken, 0, true, syntax, 3, "a b c"},
      {broken, 1, true, both, 1, ""},
      {broken, 2, true, both, 2, "a"},
  };
  for (const FailCase& c : cases) {
    SCOPED_TRACE(c.script + " failing at " + std::to_string(c.failAt));
    FailingListener listener(c.failAt, c.standard);
    TableList tables;
    ombrix::Error err = parseTableDDLString(c.script, listener, tables);
    EXPECT_EQ(withoutPositions(err.Text()), c.error);
    EXPECT_EQ(listener.created, c.created);
    std::string names;
    for (const auto& table : tables) {
      if (!names.empty()) names += ' ';
      names += std::string_view(table->Name);
    }
    EXPECT_EQ(names, c.tables);
  }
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
