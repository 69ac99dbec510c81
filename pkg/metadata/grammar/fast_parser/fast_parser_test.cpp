#include "pkg/metadata/grammar/fast_parser/fast_parser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <string>

#include "pkg/metadata/grammar/testing/tree_dump.h"
#include "pkg/metadata/grammar/tree/listener.h"
#include "pkg/metadata/grammar/tree/walk.h"
#include "pkg/metadata/grammar/vocabulary/vocabulary.h"
#include "tests/support/inputs.h"

namespace grammar {
namespace {

struct Case {
  const char* input;
  const char* tree;
};

std::string dump(const std::string& script) {
  FastParse parse = FastParser(script).Parse();
  if (!parse.ok) return "(gave up)";
  return DumpTree(parse.tree);
}

// The choices that need more than one token, and the true ambiguities, at statement level.
TEST(FastParser, StatementChoices) {
  const Case cases[] = {
      {"COMMENT ON TABLE t IS 'x'",
       "(program (comment_statement (table_comment_statement COMMENT ON TABLE (table_identifier "
       "(table_name t)) IS (comment_val (string_val 'x')))))"},
      {"COMMENT ON COLUMN db.t.c IS U&'x' UESCAPE '#';",
       "(program (comment_statement (table_column_comment_statement COMMENT ON COLUMN "
       "(column_identifier (database_name db) . (table_name t) . (column_name c)) IS (comment_val "
       "(string_val U & 'x' UESCAPE '#')))) ;)"},
      {"COMMENT ON COLUMN t.c IS 'x'",
       "(program (comment_statement (table_column_comment_statement COMMENT ON COLUMN "
       "(column_identifier (table_name t) . (column_name c)) IS (comment_val (string_val 'x')))))"},
      // The first ON is the optional one before COLUMN, ',' or ON, the final one before a name.
      {"COLLECT STATS ON ON d.t",
       "(program (collect_statement COLLECT STATS ON ON (table_identifier (database_name d) . "
       "(table_name t))))"},
      {"COLLECT STATS ON t",
       "(program (collect_statement COLLECT STATS ON (table_identifier (table_name t))))"},
      // COLUMN (PARTITION) is the first alternative unless AS follows.
      {"COLLECT STATS COLUMN (PARTITION), COLUMN (PARTITION) AS p ON t",
       "(program (collect_statement COLLECT STATS (collect_column COLUMN ( PARTITION )) , "
       "(collect_column COLUMN (balanced_brackets ( (no_brackets PARTITION) )) AS p) ON "
       "(table_identifier (table_name t))))"},
      // A ',' belongs to BLOCKCOMPRESSION only before its algorithm or level.
      {"CREATE TABLE t, BLOCKCOMPRESSION = MANUAL, BLOCKCOMPRESSIONLEVEL = 6, NO FALLBACK (a INT)",
       "(program (create_statement CREATE TABLE (table_identifier (table_name t)) (table_options "
       ", (table_option (cto_blockcompression BLOCKCOMPRESSION = MANUAL , BLOCKCOMPRESSIONLEVEL = "
       "6)) , (table_option NO FALLBACK)) (column_list ( (column_or_ext (column (regular_column "
       "(column_name a) (data_type (data_type_simple (numeric_data_type INT))) "
       "column_attributes))) ))))"},
      {"CREATE TABLE t, NO LOG, DUAL AFTER JOURNAL, WITH NO ISOLATED LOADING (a INT)",
       "(program (create_statement CREATE TABLE (table_identifier (table_name t)) (table_options "
       ", (table_option NO LOG) , (table_option DUAL AFTER JOURNAL) , (table_option "
       "(cto_isolated_loading WITH NO ISOLATED LOADING))) (column_list ( (column_or_ext (column "
       "(regular_column (column_name a) (data_type (data_type_simple (numeric_data_type INT))) "
       "column_attributes))) ))))"},
      // After UNIQUE the second token tells the primary index from a secondary one.
      {"CREATE TABLE t (a INT) UNIQUE PRIMARY INDEX p (a), UNIQUE INDEX (a)",
       "(program (create_statement CREATE TABLE (table_identifier (table_name t)) (column_list ( "
       "(column_or_ext (column (regular_column (column_name a) (data_type (data_type_simple "
       "(numeric_data_type INT))) column_attributes))) )) (indexes (index (primary_index "
       "(upi_index UNIQUE) PRIMARY INDEX (primary_index_name p) (index_column_list ( "
       "(index_column a) )))) , (index (secondary_index UNIQUE INDEX (index_column_list ( "
       "(index_column a) )))))))"},
      {"/*+ +a = 1 'b' = U'x' */ --+ +c = -1\r\n;",
       "(program (extend_statement /*+ (extend_pair (extend_key +a) = (extend_val 1)) (extend_pair "
       "(extend_key (string_val 'b')) = (extend_val (string_val U 'x'))) */) (extend_statement --+ "
       "(extend_pair (extend_key +c) = (extend_val -1))) ;)"},
  };
  for (const Case& c : cases) EXPECT_EQ(dump(c.input), c.tree) << c.input;
}

// The same for a column definition; the expected text is the column's own subtree.
TEST(FastParser, ColumnChoices) {
  const std::string prefix =
      "(program (create_statement CREATE TABLE (table_identifier (table_name t)) (column_list ( "
      "(column_or_ext (column ";
  const std::string suffix = ")) ))))";
  const Case cases[] = {
      {"a INT NOT NULL NOT CS NOT AUTO COLUMN",
       "(regular_column (column_name a) (data_type (data_type_simple (numeric_data_type INT))) "
       "(column_attributes (column_data_type_attribute (nullable_attr (is_mandatory NOT NULL))) "
       "(column_data_type_attribute (casespecific_attr NOT CS)) (column_data_type_attribute NOT "
       "AUTO COLUMN)))"},
      // NULL after COMPRESS is the compressed value; the second NULL is the attribute.
      {"a INT COMPRESS NULL NULL",
       "(regular_column (column_name a) (data_type (data_type_simple (numeric_data_type INT))) "
       "(column_attributes (column_data_type_attribute (compression_attr COMPRESS (compression_val "
       "NULL))) (column_data_type_attribute (nullable_attr NULL))))"},
      {"a DECIMAL(18,2)",
       "(regular_column (column_name a) (data_type (data_type_simple (numeric_data_type DECIMAL "
       "(raw_scale_and_precision ( (scale 18) , (precision 2) ))))) column_attributes)"},
      {"a NUMBER",
       "(regular_column (column_name a) (data_type (data_type_simple (numeric_data_type NUMBER))) "
       "column_attributes)"},
      {"a NUMBER(5)",
       "(regular_column (column_name a) (data_type (data_type_simple (numeric_data_type NUMBER "
       "(raw_scale_and_precision ( (scale 5) ))))) column_attributes)"},
      // CHARACTER SET after a CLOB type belongs to the type, after other types to the column.
      {"a CHARACTER LARGE OBJECT(9) CHARACTER SET LATIN",
       "(regular_column (column_name a) (data_type (clob_data_type (clob_data_type_base CHARACTER "
       "LARGE OBJECT (raw_scale ( (scale 9) ))) (character_charset CHARACTER SET "
       "(server_character_set LATIN)))) column_attributes)"},
      {"a CHARACTER(9) CHARACTER SET LATIN",
       "(regular_column (column_name a) (data_type (character_data_type (character_data_type_base "
       "CHARACTER (raw_scale ( (scale 9) ))))) (column_attributes (column_data_type_attribute "
       "(character_charset CHARACTER SET (server_character_set LATIN)))))"},
      {"a CHAR VARYING(2)",
       "(regular_column (column_name a) (data_type (character_data_type (character_data_type_base "
       "CHAR VARYING (raw_scale ( (scale 2) ))))) column_attributes)"},
      {"a LONG VARGRAPHIC",
       "(regular_column (column_name a) (data_type (character_data_type (character_data_type_base "
       "LONG VARGRAPHIC))) column_attributes)"},
      // WITH begins WITH TIME ZONE only when TIME follows it.
      {"a TIMESTAMP(6) WITH TIME ZONE",
       "(regular_column (column_name a) (data_type (data_type_simple (timestamp_data_type "
       "TIMESTAMP (raw_scale ( (scale 6) )) WITH TIME ZONE))) column_attributes)"},
      {"a TIME WITH DEFAULT",
       "(regular_column (column_name a) (data_type (data_type_simple (time_data_type TIME))) "
       "(column_attributes (column_data_type_attribute WITH DEFAULT)))"},
      {"a INTERVAL DAY(2) TO SECOND",
       "(regular_column (column_name a) (data_type (data_type_simple (interval_data_type INTERVAL "
       "DAY (raw_scale ( (scale 2) )) TO SECOND))) column_attributes)"},
      {"a SYSUDTLIB.JSON(9) INLINE LENGTH 4",
       "(regular_column (column_name a) (data_type (json_data_type SYSUDTLIB . JSON (raw_scale ( "
       "(scale 9) )) (inline_length INLINE LENGTH 4))) column_attributes)"},
      // One no_brackets takes each run of tokens between brackets.
      {"a INT COMPRESS ((1) 2 3)",
       "(regular_column (column_name a) (data_type (data_type_simple (numeric_data_type INT))) "
       "(column_attributes (column_data_type_attribute (compression_attr COMPRESS (compression_val "
       "(balanced_brackets ( (balanced_brackets ( (no_brackets 1) )) (no_brackets 2 3) )))))))"},
      {"PERIOD FOR p (f, t) AS VALIDTIME",
       "(derived_column PERIOD FOR (column_name p) ( (period_from f) , (period_to t) ) AS "
       "(derived_validtime VALIDTIME))"},
  };
  for (const Case& c : cases) {
    std::string tree = dump(std::string("CREATE TABLE t (") + c.input + ")");
    ASSERT_GT(tree.size(), prefix.size() + suffix.size()) << c.input << ": " << tree;
    EXPECT_EQ(tree.substr(0, prefix.size()), prefix) << c.input;
    EXPECT_EQ(tree.substr(prefix.size(), tree.size() - prefix.size() - suffix.size()), c.tree)
        << c.input;
  }
}

// A script with a syntax error, or a lexer error where the parser has looked, makes it give up.
TEST(FastParser, GivesUp) {
  const char* const scripts[] = {
      "",
      "-- only a comment\r\n",
      "INSERT INTO t VALUES (1);",
      "COMMENT ON COLUMN c IS 'x'",
      "COLLECT STATISTICS USING SAMPLE 10 PERCENT COLUMN (a) ON t",
      "CREATE VOLATILE MULTISET TABLE t (a INT)",
      "CREATE TABLE t (a DECIMAL)",
      "CREATE TABLE t (a FLOAT(53))",
      "CREATE TABLE t (a INT COMPRESS ())",
      "CREATE TABLE t (a INT COMPRESS ((1))",
      "CREATE TABLE t (a INT, b INT /*+ +k = 1 */)",
      "CREATE TABLE t (a INTERVAL DAY TO SECOND(6))",
      "CREATE TABLE t (Title INT)",
      "CREATE TABLE t (a INT) PRIMARY INDEX ()",
      "/*+key=1*/",
      "/*+ +a = 1, +b = 2 */",
      "--+ +a = abc\r\n",
      // The lexer error stands before the token that ends `program`, which the parser reads.
      "DATABASE a; \"b\" INSERT",
      "DATABASE a \"b\"",
  };
  for (const char* script : scripts) {
    FastParse parse = FastParser(script).Parse();
    EXPECT_FALSE(parse.ok) << script;
    EXPECT_TRUE(parse.tree.empty()) << script;
  }
}

// `program` ends at the first token that cannot begin a statement; nothing behind it is read, so
// a lexer error there does not count.
TEST(FastParser, StopToken) {
  struct StopCase {
    const char* input;
    int32_t type;  // of the stop token
    int32_t line;
    int32_t column;
  };
  const StopCase cases[] = {
      {"DATABASE a;", kEOF, 1, 11},
      {"DATABASE a;; DATABASE b", SEMICOLON, 1, 11},
      {"DATABASE a;\r\nINSERT \"b\"", KW_INSERT, 2, 0},
      {"CREATE TABLE t (a INT)\r\n  NO PRIMARY INDEX;", KW_NO, 2, 2},
      {"--+ +a = 1 +b = 2\r\nDATABASE d;", EXTEND_IDENTIFIER, 1, 11},
      {"CREATE TABLE t (a INT) ON COMMIT PRESERVE ROWS PRIMARY INDEX (a)", KW_PRIMARY, 1, 47},
  };
  for (const StopCase& c : cases) {
    FastParse parse = FastParser(c.input).Parse();
    ASSERT_TRUE(parse.ok) << c.input;
    EXPECT_EQ(parse.stoppedEarly, c.type != kEOF) << c.input;
    EXPECT_EQ(parse.stopToken.type, c.type) << c.input;
    EXPECT_EQ(parse.stopToken.line, c.line) << c.input;
    EXPECT_EQ(parse.stopToken.column, c.column) << c.input;
  }
}

// Rule nodes carry their first and last token; the tokens keep their stream positions.
TEST(FastParser, TokenPositions) {
  FastParse parse = FastParser("DATABASE /* c */ sales").Parse();
  ASSERT_TRUE(parse.ok);
  Context statement = parse.tree.Root().Child(Rule::Database_statement);
  ASSERT_TRUE(statement);
  EXPECT_EQ(statement.GetStart().type, KW_DATABASE);
  EXPECT_EQ(statement.GetStop().start, 17);
  EXPECT_EQ(statement.GetStop().stop, 21);
  EXPECT_EQ(statement.GetStop().index, 4);  // DATABASE, blank, comment, blank, sales
  EXPECT_EQ(statement.GetText(), "DATABASEsales");
  // A rule that matched nothing stops at the token before it.
  FastParse empty = FastParser("CREATE TABLE t (a INT)").Parse();
  ASSERT_TRUE(empty.ok);
  Context attributes = empty.tree.Root()
                           .Child(Rule::Create_statement)
                           .Child(Rule::Column_list)
                           .Child(Rule::Column_or_ext)
                           .Child(Rule::Column)
                           .Child(Rule::Regular_column)
                           .Child(Rule::Column_attributes);
  ASSERT_TRUE(attributes);
  EXPECT_EQ(attributes.ChildCount(), 0);
  EXPECT_EQ(attributes.GetStart().type, RPAREN);
  EXPECT_EQ(attributes.GetStop().type, KW_INT);
}

// Brackets nest without recursion: depth costs memory, not stack.
TEST(FastParser, DeepBrackets) {
  constexpr int kDepth = 100000;
  std::string script = "CREATE TABLE t (a INT COMPRESS ";
  script.append(kDepth, '(');
  script += '1';
  script.append(kDepth, ')');
  script += ")";
  FastParse parse = FastParser(script).Parse();
  ASSERT_TRUE(parse.ok);
  EXPECT_EQ(parse.stopToken.type, kEOF);
  script.pop_back();
  script.pop_back();  // one bracket short: the outer list is never closed
  EXPECT_FALSE(FastParser(script).Parse().ok);
}

// Every event of a walk, with the node's rule, first and last token and text. Of the root only
// the first token is recorded, and its last one when it is left: a streamed root is entered
// before its end is read and has no children while statements are walked.
class RecordingListener : public BaseTeradataStatementListener {
 public:
  std::string events;
  void EnterEveryRule(Context ctx) override { record("enter", ctx, false); }
  void ExitEveryRule(Context ctx) override { record("exit", ctx, true); }
  void VisitTerminal(Context ctx) override { record("token", ctx, true); }
  void VisitErrorNode(Context ctx) override { record("error", ctx, true); }
  void EnterProgram(ProgramContext ctx) override { record("program", ctx, false); }
  void ExitProgram(ProgramContext ctx) override { record("/program", ctx, true); }

 private:
  void record(const char* event, Context ctx, bool leaving) {
    bool root = ctx.IsRule() && ctx.rule() == Rule::Program;
    events += std::string(event) + " " + (ctx.IsRule() ? std::string(RuleName(ctx.rule())) : "") +
              " " + std::to_string(ctx.GetStart().index) + ":" +
              (root && !leaving ? "?" : std::to_string(ctx.GetStop().index)) + " " +
              (root ? "" : ctx.GetText()) + "\n";
  }
};

// The events of a walk of a tree without leaf nodes: those of the whole tree but its tokens'.
std::string withoutTokens(const std::string& events) {
  std::string kept;
  std::istringstream lines(events);
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("token ")) kept += line + "\n";
  }
  return kept;
}

// The statement-by-statement parse gives up where the whole-tree parse does, stops at the same
// token, and walks with exactly the events of a walk of the whole tree (without its tokens when
// the tree has no leaf nodes: the rules' texts and tokens are the same).
TEST(FastParser, StatementsStreamLikeTheWholeTree) {
  const char* const scripts[] = {
      "DATABASE a;",
      "DATABASE a;; DATABASE b",
      "DATABASE a;\r\nINSERT \"b\"",
      "CREATE TABLE t (a INT)\r\n  NO PRIMARY INDEX;",
      "--+ +a = 1 +b = 2\r\nDATABASE d;",
      "CREATE TABLE t (a INT) ON COMMIT PRESERVE ROWS PRIMARY INDEX (a)",
      "DATABASE d; CREATE MULTISET TABLE d.t, NO FALLBACK, NO BEFORE JOURNAL\r\n"
      "(a INTEGER NOT NULL, b CHAR(1) CHARACTER SET LATIN NOT CASESPECIFIC COMPRESS ('Y','N'),\r\n"
      " c DATE FORMAT 'YYYY-MM-DD' TITLE 'x', d DECIMAL(18,0))\r\nUNIQUE PRIMARY INDEX (a);\r\n"
      "COMMENT ON TABLE d.t IS 'x'; COMMENT ON COLUMN d.t.a IS 'y'\r\n"
      "COLLECT STATISTICS COLUMN (a) ON d.t; /*+ +k2 = TRUE */ CREATE TABLE u (x INT)",
  };
  for (const char* script : scripts) {
    FastParse whole = FastParser(script).Parse();
    ASSERT_TRUE(whole.ok) << script;
    RecordingListener expected;
    Walk(whole.tree, expected);
    // Walked on the parsing thread, and on a second thread in batches of one statement or more;
    // with and without leaf nodes.
    for (WalkOptions options :
         {WalkOptions{}, WalkOptions{0, 1}, WalkOptions{0, 12}, WalkOptions{.leafNodes = false},
          WalkOptions{0, 1, false}, WalkOptions{0, 12, false}}) {
      SCOPED_TRACE(std::to_string(options.batchNodes) + (options.leafNodes ? "" : " no leaves"));
      RecordingListener streamed;
      FastStream stream = FastParser(script).ParseStatements(&streamed, options);
      ASSERT_TRUE(stream.ok) << script;
      EXPECT_EQ(stream.stoppedEarly, whole.stoppedEarly) << script;
      EXPECT_EQ(stream.stopToken.index, whole.stopToken.index) << script;
      EXPECT_EQ(streamed.events,
                options.leafNodes ? expected.events : withoutTokens(expected.events))
          << script;
    }
    EXPECT_TRUE(FastParser(script).ParseStatements(nullptr).ok) << script;
  }
  // Scripts the whole-tree parse gives up on, including after complete statements.
  const char* const refused[] = {
      "INSERT INTO t VALUES (1);",
      "DATABASE a; \"b\" INSERT",
      "DATABASE a \"b\"",
      "DATABASE a; CREATE TABLE t (a INT); CREATE TABLE u (a DECIMAL)",
      "DATABASE a; CREATE TABLE t (a INT COMPRESS ((1))",
  };
  for (const char* script : refused) {
    ASSERT_FALSE(FastParser(script).Parse().ok) << script;
    EXPECT_FALSE(FastParser(script).ParseStatements(nullptr).ok) << script;
  }
}

// Scripts walked ahead on a second thread, in batches small and large, give the events of the
// walk on the parsing thread; without leaf nodes, all but the tokens'. The scripts: the
// repository's, a generated workload and, when they are there, the real ones; most of them parse.
TEST(FastParser, ScriptsWalkAheadAlike) {
  std::vector<testsupport::Script> scripts = testsupport::AllScripts();
  scripts.push_back(
      {"generated workload", "", testsupport::Generate("gen_ddl", "--size-mb 0.1 --seed 8")});
  size_t walked = 0;
  for (const testsupport::Script& s : scripts) {
    RecordingListener here;
    if (!FastParser(s.text).ParseStatements(&here).ok) continue;
    for (WalkOptions options : {WalkOptions{0, 1}, WalkOptions{0, 500}, WalkOptions{0, 500, false},
                                WalkOptions{.leafNodes = false}}) {
      RecordingListener ahead;
      ASSERT_TRUE(FastParser(s.text).ParseStatements(&ahead, options).ok) << s.name;
      EXPECT_EQ(ahead.events, options.leafNodes ? here.events : withoutTokens(here.events))
          << s.name << " batch " << options.batchNodes << " leaves " << options.leafNodes;
    }
    ++walked;
  }
  std::printf("scripts: %zu walked of %zu\n", walked, scripts.size());
  EXPECT_GE(walked, scripts.size() / 2);
}

// A listener that throws once it has entered `failAt` rules (0: never), or when it leaves the
// root.
class FailingListener : public RecordingListener {
 public:
  FailingListener(int failAt, bool failOnExit) : failAt_(failAt), failOnExit_(failOnExit) {}
  void EnterEveryRule(Context ctx) override {
    RecordingListener::EnterEveryRule(ctx);
    if (++entered_ == failAt_) throw std::runtime_error("listener broke");
  }
  void ExitProgram(ProgramContext ctx) override {
    RecordingListener::ExitProgram(ctx);
    if (failOnExit_) throw 7;
  }

 private:
  int failAt_;
  bool failOnExit_;
  int entered_ = 0;
};

// `events` up to and including its `count`-th enter event.
std::string throughEnter(const std::string& events, int count) {
  size_t end = 0;
  for (int n = 0; n < count; ++n) {
    end = events.find("enter ", end);
    if (end == std::string::npos) return events;
    end = events.find('\n', end) + 1;
  }
  return events.substr(0, end);
}

// A failing listener is called no more, and the parse still reads to the end: the outcome is
// that of a parse without a listener.
TEST(FastParser, ListenerFailureEndsTheWalkNotTheParse) {
  struct FailCase {
    const char* script;
    int failAt;
    bool failOnExit;
  };
  const FailCase cases[] = {
      {"DATABASE a; DATABASE b; DATABASE c", 1, false},  // entering the root
      {"DATABASE a; DATABASE b; DATABASE c", 5, false},  // in the second statement
      {"DATABASE a;\r\nINSERT \"b\"", 2, false},         // the script ends early
      {"DATABASE a; DATABASE b", 0, true},               // leaving the root
      // Failures before a syntax error: the script does not parse.
      {"DATABASE a; CREATE TABLE t (a INT); CREATE TABLE u (a DECIMAL)", 3, false},
      {"DATABASE a; CREATE TABLE t (a INT COMPRESS ((1))", 2, false},
  };
  for (const FailCase& c : cases) {
    for (WalkOptions options : {WalkOptions{}, WalkOptions{0, 1}, WalkOptions{0, 12}}) {
      SCOPED_TRACE(std::string(c.script) + " / batch " + std::to_string(options.batchNodes));
      FastStream plain = FastParser(c.script).ParseStatements(nullptr);
      RecordingListener whole;
      FastParser(c.script).ParseStatements(&whole);
      FailingListener failing(c.failAt, c.failOnExit);
      FastStream stream = FastParser(c.script).ParseStatements(&failing, options);
      EXPECT_EQ(stream.ok, plain.ok);
      EXPECT_EQ(stream.stoppedEarly, plain.stoppedEarly);
      EXPECT_EQ(stream.stopToken.index, plain.stopToken.index);
      EXPECT_FALSE(plain.walkFailure);
      // Walking ahead, a parse given up on may leave the statements read last unwalked: the
      // walk of a script that does not parse is thrown away.
      if (!stream.ok && options.walkAheadFrom == 0) continue;
      // Leaving the root, the walk calls ExitProgram before ExitEveryRule.
      EXPECT_EQ(failing.events, c.failOnExit
                                    ? whole.events.substr(0, whole.events.rfind("exit program"))
                                    : throughEnter(whole.events, c.failAt));
      ASSERT_TRUE(stream.walkFailure);
      try {
        std::rethrow_exception(stream.walkFailure);
      } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "listener broke");
      } catch (int e) {
        EXPECT_EQ(e, 7);
      }
    }
  }
}

}  // namespace
}  // namespace grammar
