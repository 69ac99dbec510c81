// Scripts through the generated lexer and parser and the adapter: the converted tree against the
// expected shape and against the runtime's own tree text, our walk against the runtime's walk,
// and token positions in code points against bytes of the UTF-8 text.
#include "pkg/metadata/grammar/diagnostic/antlr_adapter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TeradataStatementBaseListener.h"
#include "TeradataStatementLexer.h"
#include "TeradataStatementParser.h"
#include "antlr4-runtime.h"
#include "pkg/metadata/grammar/testing/tree_dump.h"
#include "pkg/metadata/grammar/tree/walk.h"
#include "pkg/metadata/grammar/vocabulary/vocabulary.h"

namespace grammar {
namespace {

// Gathers messages in the format "line L:C message" plus a newline. The lexer and the parser share
// one instance in parse(), so their messages land in one string in the order they were raised.
class CollectErrors : public antlr4::BaseErrorListener {
 public:
  std::string lines;
  // The runtime calls this for lexer errors as well as parser errors. The recognizer, the
  // offending token and the exception are ignored, because the rows compare only position and
  // wording.
  void syntaxError(antlr4::Recognizer*, antlr4::Token*, size_t line, size_t column,
                   const std::string& message, std::exception_ptr) override {
    lines.append("line ").append(std::to_string(line)).append(":");
    lines.append(std::to_string(column)).append(" ").append(message).append("\n");
  }
};

// The runtime's walk, recorded in the words of the Recorder below.
class AntlrRecorder : public tdparser::TeradataStatementBaseListener {
 public:
  // One string of events, each closed by a space. It is compared whole with Recorder's string, so
  // a change of prefix or separator here must be made there too.
  std::string events;
  void visitTerminal(antlr4::tree::TerminalNode* node) override { add("t:", node->getText()); }
  void visitErrorNode(antlr4::tree::ErrorNode* node) override { add("e:", node->getText()); }
  // The Every hooks fire for each rule context whatever its rule, so no rule needs an override of
  // its own. The number after "@" is the start token's offset in code points, which checks that
  // the converted node kept its start token.
  void enterEveryRule(antlr4::ParserRuleContext* ctx) override {
    add("+", RuleName(static_cast<Rule>(ctx->getRuleIndex())), "@",
        std::to_string(ctx->getStart()->getStartIndex()));
  }
  // The text of a rule is its tokens joined with nothing between them, since whitespace is not in
  // the tree. A column written as "a INTEGER" leaves as "aINTEGER".
  void exitEveryRule(antlr4::ParserRuleContext* ctx) override {
    add("-", RuleName(static_cast<Rule>(ctx->getRuleIndex())), "=", ctx->getText());
  }

 private:
  // Joins up to four pieces into one event. Terminals and error nodes pass two and leave the
  // others empty; entering or leaving a rule passes four.
  void add(std::string_view a, std::string_view b, std::string_view c = {},
           std::string_view d = {}) {
    events.append(a).append(b).append(c).append(d).append(" ");
  }
};

// The same record taken by our Walk over the converted tree. It must emit the same events as
// AntlrRecorder, in the same format, for the comparison in TreesOfScripts to mean anything.
class Recorder : public BaseTeradataStatementListener {
 public:
  std::string events;
  void VisitTerminal(Context node) override { add("t:", node.GetText()); }
  void VisitErrorNode(Context node) override { add("e:", node.GetText()); }
  // Takes the offset through the converted tree's own StartIndex, so a wrong token index given to
  // OpenRule shows up as a different number after "@".
  void EnterEveryRule(Context ctx) override {
    add("+", RuleName(ctx.rule()), "@", std::to_string(ctx.StartIndex()));
  }
  void ExitEveryRule(Context ctx) override { add("-", RuleName(ctx.rule()), "=", ctx.GetText()); }

 private:
  void add(std::string_view a, std::string_view b, std::string_view c = {},
           std::string_view d = {}) {
    events.append(a).append(b).append(c).append(d).append(" ");
  }
};

// What one parse leaves behind once the runtime's objects are gone: the runtime's views as plain
// strings, and the converted tree.
struct Parsed {
  std::string errors;
  std::string antlrTree;  // the runtime's toStringTree
  std::string antlrWalk;  // the runtime's walk
  std::unique_ptr<Tree> tree;
};

// Runs one script through the generated lexer and parser and keeps both views of the result. The
// lexer, token stream and parser are locals that own the tokens and the parse tree, so everything
// derived from them has to be taken before the return.
Parsed parse(std::string_view source) {
  Parsed parsed;
  antlr4::ANTLRInputStream input{std::string(source)};
  tdparser::TeradataStatementLexer lexer(&input);
  antlr4::CommonTokenStream tokens(&lexer);
  tdparser::TeradataStatementParser parser(&tokens);
  CollectErrors errors;
  // The default listeners print to the console; they are replaced before program() runs because
  // the lexer produces tokens, and its errors, while the parser is asking for them.
  lexer.removeErrorListeners();
  lexer.addErrorListener(&errors);
  parser.removeErrorListeners();
  parser.addErrorListener(&errors);

  antlr4::tree::ParseTree* root = parser.program();
  parsed.errors = errors.lines;
  // The parser is passed so that the runtime can print rule names instead of rule numbers.
  parsed.antlrTree = root->toStringTree(&parser);
  AntlrRecorder recorder;
  antlr4::tree::ParseTreeWalker::DEFAULT.walk(&recorder, root);
  parsed.antlrWalk = recorder.events;
  // The stream's whole buffer is converted, hidden channels included, so a token's position in the
  // vector equals its stream index. ConvertTree relies on that, with its token base left at 0.
  parsed.tree =
      std::make_unique<Tree>(ConvertTree(root, source, ConvertTokens(tokens.getTokens(), source)));
  return parsed;
}

// A script with the results expected from it. The expected values are written out in full, so a
// change in the grammar or in an error's wording shows as a failing row.
struct Row {
  std::string_view script;
  // A node with children is printed in parentheses after its rule name, and a rule that matched
  // nothing is a bare name, as column_attributes is for a column without attributes. A "!" marks
  // an error node, including a conjured token such as !<missing IDENTIFIER>.
  std::string_view dump;
  // The exact text gathered by CollectErrors, empty for a script that parses without errors.
  std::string_view errors;
};

// The first rows parse without errors; the rest cover recovery. In "CREATE TABLE t (a INTEGER" the
// input ends at column 25 and the tree keeps what was read. An absent name is conjured, an extra
// "b" stays as an error node, and unrecognized quotes are dropped by the lexer while the column
// survives. The empty script gives a lone root.
const Row kRows[] = {
    {"CREATE TABLE db.t (a INTEGER NOT NULL)",
     "(program (create_statement CREATE TABLE (table_identifier (database_name db) . (table_name "
     "t)) "
     "(column_list ( (column_or_ext (column (regular_column (column_name a) (data_type "
     "(data_type_simple (numeric_data_type INTEGER))) (column_attributes "
     "(column_data_type_attribute "
     "(nullable_attr (is_mandatory NOT NULL))))))) ))))",
     ""},
    {"database sales;\r\nCOMMENT ON COLUMN db.t.c IS 'it''s'",
     "(program (database_statement database (database_name sales)) ; (comment_statement "
     "(table_column_comment_statement COMMENT ON COLUMN (column_identifier (database_name db) . "
     "(table_name t) . (column_name c)) IS (comment_val (string_val 'it''s')))))",
     ""},
    {"COMMENT ON TABLE t IS U&'x' /* c */ UESCAPE '#'",
     "(program (comment_statement (table_comment_statement COMMENT ON TABLE (table_identifier "
     "(table_name t)) IS (comment_val (string_val U & 'x' UESCAPE '#')))))",
     ""},
    {"CREATE TABLE t (ts TIMESTAMP(6) WITH TIME ZONE, tm TIME WITH DEFAULT)",
     "(program (create_statement CREATE TABLE (table_identifier (table_name t)) (column_list ( "
     "(column_or_ext (column (regular_column (column_name ts) (data_type (data_type_simple "
     "(timestamp_data_type TIMESTAMP (raw_scale ( (scale 6) )) WITH TIME ZONE))) "
     "column_attributes))) , (column_or_ext (column (regular_column (column_name tm) (data_type "
     "(data_type_simple (time_data_type TIME))) (column_attributes (column_data_type_attribute "
     "WITH "
     "DEFAULT))))) ))))",
     ""},
    {"CREATE TABLE t (c CLOB(1000) CHARACTER SET UNICODE COMPRESS NULL)",
     "(program (create_statement CREATE TABLE (table_identifier (table_name t)) (column_list ( "
     "(column_or_ext (column (regular_column (column_name c) (data_type (clob_data_type "
     "(clob_data_type_base CLOB (raw_scale ( (scale 1000) ))) (character_charset CHARACTER SET "
     "(server_character_set UNICODE)))) (column_attributes (column_data_type_attribute "
     "(compression_attr COMPRESS (compression_val NULL))))))) ))))",
     ""},
    {"/*+ +a = 1 +b = 'x' */ --+ +c = -1 +d = 2",
     "(program (extend_statement /*+ (extend_pair (extend_key +a) = (extend_val 1)) (extend_pair "
     "(extend_key +b) = (extend_val (string_val 'x'))) */) (extend_statement --+ (extend_pair "
     "(extend_key +c) = (extend_val -1))))",
     ""},
    {"CREATE TABLE t (a INT) UNIQUE PRIMARY INDEX pk (a, b) "
     "PARTITION BY RANGE_N(d BETWEEN 1 AND (2) EACH 1), INDEX (c) ORDER BY VALUES (c)",
     "(program (create_statement CREATE TABLE (table_identifier (table_name t)) (column_list ( "
     "(column_or_ext (column (regular_column (column_name a) (data_type (data_type_simple "
     "(numeric_data_type INT))) column_attributes))) )) (indexes (index (primary_index (upi_index "
     "UNIQUE) PRIMARY INDEX (primary_index_name pk) (index_column_list ( (index_column a) , "
     "(index_column b) )) (index_partitions PARTITION BY RANGE_N (balanced_brackets ( (no_brackets "
     "d BETWEEN 1 AND) (balanced_brackets ( (no_brackets 2) )) (no_brackets EACH 1) ))))) , (index "
     "(secondary_index INDEX (index_column_list ( (index_column c) )) (index_ordering_clause ORDER "
     "BY VALUES (index_oder_column_list ( (index_column c) ))))))))",
     ""},
    {"CREATE TABLE t (a INTEGER",
     "(program (create_statement CREATE TABLE (table_identifier (table_name t)) (column_list ( "
     "(column_or_ext (column (regular_column (column_name a) (data_type (data_type_simple "
     "(numeric_data_type INTEGER))) column_attributes))))))",
     "line 1:25 mismatched input '<EOF>' expecting {',', ')', '/*+', '--+'}\n"},
    {"DATABASE ; DATABASE d",
     "(program (database_statement DATABASE (database_name !<missing IDENTIFIER>)) ; "
     "(database_statement DATABASE (database_name d)))",
     "line 1:9 missing IDENTIFIER at ';'\n"},
    {"CREATE TABLE t (a INTEGER b) ;",
     "(program (create_statement CREATE TABLE (table_identifier (table_name t)) (column_list ( "
     "(column_or_ext (column (regular_column (column_name a) (data_type (data_type_simple "
     "(numeric_data_type INTEGER))) column_attributes))) !b ))) ;)",
     "line 1:26 extraneous input 'b' expecting {',', ')', '/*+', '--+'}\n"},
    {"CREATE TABLE t (a INTEGER DEFAULT CURRENT_DATE, b INT)",
     "(program (create_statement CREATE TABLE (table_identifier (table_name t)) (column_list ( "
     "(column_or_ext (column (regular_column (column_name a) (data_type (data_type_simple "
     "(numeric_data_type INTEGER))) (column_attributes (column_data_type_attribute (default_attr "
     "DEFAULT !CURRENT_DATE)))))) , (column_or_ext (column (regular_column (column_name b) "
     "(data_type (data_type_simple (numeric_data_type INT))) column_attributes))) ))))",
     "line 1:34 mismatched input 'CURRENT_DATE' expecting {'U', KW_DATE, KW_NULL, KW_TIMESTAMP, "
     "LEX_STRING, UNSIGNED_INT, INT, FLOAT}\n"},
    {"CREATE TABLE t (\"a\" INTEGER)",
     "(program (create_statement CREATE TABLE (table_identifier (table_name t)) (column_list ( "
     "(column_or_ext (column (regular_column (column_name a) (data_type (data_type_simple "
     "(numeric_data_type INTEGER))) column_attributes))) ))))",
     "line 1:16 token recognition error at: '\"'\nline 1:18 token recognition error at: '\"'\n"},
    {"", "program",
     "line 1:0 mismatched input '<EOF>' expecting {KW_COLLECT, KW_COMMENT, KW_CREATE, "
     "KW_DATABASE, KW_NONTEMPORAL, '/*+', '--+'}\n"},
};

// Checks each row three ways: against the dump written by hand, against the runtime's own tree
// text, and by comparing the two walks. The last two need no expected values, so they also catch
// mistakes a hand-written dump could share with the converter.
TEST(AntlrAdapter, TreesOfScripts) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.script);
    Parsed parsed = parse(row.script);
    EXPECT_EQ(parsed.errors, row.errors);
    EXPECT_EQ(DumpTree(*parsed.tree), row.dump);
    // The second argument turns off the "!" marks, which the runtime's tree text does not have;
    // without that, rows with error nodes would differ.
    EXPECT_EQ(DumpTree(*parsed.tree, false), parsed.antlrTree);
    Recorder recorder;
    Walk(*parsed.tree, recorder);
    // Compares order, offsets and texts of the events, none of which except the order can be read
    // from the tree text alone.
    EXPECT_EQ(recorder.events, parsed.antlrWalk);
  }
}

// Scripts the language accepts and scripts that are syntax errors; "T" stands for the start of a
// CREATE TABLE statement so the rows show the part under test.
TEST(Grammar, AcceptsTheLanguage) {
  struct Case {
    std::string_view script;
    // True when neither the lexer nor the parser reported an error. It does not mean the whole
    // script was read, because the start rule can stop before the end of the input.
    bool valid;
  };
  const Case cases[] = {
      {"DATABASE a;\r\nDATABASE b DATABASE c", true},
      {"DATABASE a;; garbage (", true},  // the second ';' ends the script
      {"COMMENT ON COLUMN c IS 'x'", false},
      {"COMMENT ON t IS 'x'", false},
      {"COLLECT STATISTICS COLUMN (a) ON db.t", true},
      {"COLLECT STATISTICS ON db.t COLUMN (a)", true},  // ends at COLUMN
      {"COLLECT STATISTICS USING SAMPLE 10 PERCENT COLUMN (a) ON t", false},
      {"COLLECT STATISTICS USING SAMPLE +10 PERCENT COLUMN (a) ON t", true},
      {"COLLECT STATS USING SAMPLE 10.0 PERCENT AND MAXVALUELENGTH 5 COLUMN (PARTITION) AS p ON t",
       true},
      {"/*+ +a = 1, +b = 2 */", false},
      {"/*+key=1*/", false},
      {"/*++key=1*/", true},
      {"--+ +a = abc", false},
      {"--+ 'a' = true", true},
      {"CREATE MULTISET VOLATILE TABLE t (a INT)", true},
      {"CREATE VOLATILE MULTISET TABLE t (a INT)", false},
      {"T, NO FALLBACK, NO BEFORE JOURNAL, NO AFTER JOURNAL, CHECKSUM = DEFAULT, "
       "DEFAULT MERGEBLOCKRATIO (a INT)",
       true},
      {"T, BLOCKCOMPRESSION = MANUAL, BLOCKCOMPRESSIONALGORITHM = ZLIB, BLOCKCOMPRESSIONLEVEL = 6, "
       "DATABLOCKSIZE = MAXIMUM DATABLOCKSIZE, WITH NO CONCURRENT ISOLATED LOADING FOR ALL (a INT)",
       true},
      {"T, MAXIMUM DATABLOCKSIZE (a INT)", false},
      {"T (Date INT)", false},
      {"T (Value INT)", true},
      {"T (a INT --+ +column.a.key = 'x'\r\n, b INT)", true},
      {"T (a INT, b INT /*+ +k = 1 */)", false},
      {"T (a INT, b INT, /*+ +k = 1 */)", true},
      {"T (a DECIMAL(18,2), b DECIMAL(18), c NUMBER, d INTERVAL SECOND(2,6))", true},
      {"T (a DECIMAL)", false},
      {"T (a FLOAT(53))", false},
      {"T (a INTERVAL DAY(2) TO SECOND)", true},
      {"T (a INTERVAL DAY TO SECOND(6))", false},
      {"T (a INT COMPRESS ('a','b'), b INT NO COMPRESS, c INT COMPRESS)", true},
      {"T (a INT COMPRESS ())", false},
      {"T (a INT DEFAULT -1, b DATE DEFAULT DATE '2000-01-01', c CHAR DEFAULT NULL)", true},
      {"T (PERIOD FOR p (f, t) AS VALIDTIME, d PERIOD(TIMESTAMP(6) WITH TIME ZONE))", true},
      {"T (j SYSUDTLIB.JSON(500) INLINE LENGTH 100 STORAGE FORMAT BSON)", true},
      {"T (a INT) PRIMARY INDEX (a) PARTITION BY d", true},
      {"T (a INT) PRIMARY INDEX (a) PARTITION BY COLUMN", false},
      {"T (a INT) PRIMARY AMP INDEX (a)", false},
      {"T (a INT) PRIMARY INDEX ()", false},
      {"T (a INT) NO PRIMARY INDEX", true},  // ends at NO
      {"T (a INT) UNIQUE INDEX (c) INDEX idx (c), PRIMARY INDEX (a) ON COMMIT PRESERVE ROWS", true},
  };
  for (const Case& c : cases) {
    std::string script(c.script);
    // Replaces just the first character, so "T (a DECIMAL)" becomes "CREATE TABLE t (a DECIMAL)".
    // Every script that begins with a capital T is expanded, so a new row that starts with another
    // T word would be altered too.
    if (script.front() == 'T') script.replace(0, 1, "CREATE TABLE t");
    Parsed parsed = parse(script);
    // On a mismatch the expanded script is printed with its messages, since the shorthand in the
    // row is not what was parsed.
    EXPECT_EQ(parsed.errors.empty(), c.valid) << script << "\n" << parsed.errors;
  }
}

// Code-point and byte offsets part ways at the first accented letter. The tokens after it show
// whether the adapter keeps the runtime's offsets as they are and turns them into bytes correctly.
TEST(AntlrAdapter, PositionsCountCodePoints) {
  // Two-, three- and four-byte characters before and inside the tokens.
  constexpr std::string_view script = "COMMENT ON TABLE t IS 'é☃'/*𝄞*/\r\n\tDATABASE d";
  Parsed parsed = parse(script);
  // Stops the test here on an error, because the lookups below need a tree of the expected shape.
  ASSERT_EQ(parsed.errors, "");
  const Tree& tree = *parsed.tree;
  Context comment = tree.Root().Child(Rule::Comment_statement).Child(0);
  Context value = comment.Child(Rule::Comment_val);
  EXPECT_EQ(value.GetText(), "'é☃'");
  // The literal covers code points 22 to 25: quote, two characters, quote. In UTF-8 it is seven
  // bytes, 22 to 28, as the characters take two and three bytes.
  EXPECT_EQ(value.StartIndex(), 22);
  EXPECT_EQ(value.StopIndex(), 25);
  Context database = tree.Root().Child(Rule::Database_statement);
  // The comment takes code points 26 to 30 and the line break and tab 31 to 33, so the keyword
  // starts at 34. Its byte offset is 40: the characters before it take one, two and three bytes
  // more than one each.
  EXPECT_EQ(database.StartIndex(), 34);
  EXPECT_EQ(database.GetStart().line, 2);
  // Columns count from 0 and the tab counts as one character, so the keyword after it is at column
  // 1.
  EXPECT_EQ(database.GetStart().column, 1);
  EXPECT_EQ(database.GetText(), "DATABASEd");
  // Every token's byte stretch is its text, hidden ones included.
  std::string joined;
  // Joins the tokens of all channels by their byte ranges. A gap, an overlap or a range that cuts
  // a character would make the result differ from the script. EOF is left out because it stands
  // for no text.
  for (const Token& token : tree.tokens()) {
    if (token.type != kEOF) joined += token.text(script);
  }
  EXPECT_EQ(joined, script);
  EXPECT_EQ(tree.tokens().back().type, kEOF);
}

// Each bracket adds nested rule contexts, so this tree is far deeper than those above. It
// exercises ConvertTree's explicit stack, which grows on the heap instead of using one call per
// level.
TEST(AntlrAdapter, DeepBracketsConvert) {
  constexpr int kDepth = 300;
  std::string script = "COLLECT STATS COLUMN ";
  script.append(kDepth, '(').append("a").append(kDepth, ')').append(" ON t");
  // This helper goes straight to the generated parser, without the nesting check that
  // ParseDiagnostic makes first.
  Parsed parsed = parse(script);
  ASSERT_EQ(parsed.errors, "");
  EXPECT_EQ(DumpTree(*parsed.tree, false), parsed.antlrTree);
  Context column = parsed.tree->Root().Child(Rule::Collect_statement).Child(Rule::Collect_column);
  // The expected text has no space after COLUMN, because GetText joins tokens and leaves out
  // hidden ones.
  std::string text = "COLUMN";
  text.append(kDepth, '(').append("a").append(kDepth, ')');
  EXPECT_EQ(column.GetText(), text);
}

}  // namespace
}  // namespace grammar
