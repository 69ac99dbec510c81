// The diagnostic parse: exact syntax-error lines in the order reported, tokens and expected sets
// as messages show them, conjured tokens in the tree, where `program` stopped, and the nesting
// limit.
#include "pkg/metadata/grammar/diagnostic/diagnostic.h"

#include <gtest/gtest.h>

#include <string>

#include "pkg/metadata/grammar/testing/tree_dump.h"
#include "pkg/metadata/grammar/vocabulary/vocabulary.h"

namespace grammar {
namespace {

const std::string kStatementStart =
    "expecting {KW_COLLECT, KW_COMMENT, KW_CREATE, KW_DATABASE, KW_NONTEMPORAL, '/*+', '--+'}";

struct Row {
  std::string script;
  std::string messages;
  std::string stop;  // "L:C 'text'" where `program` ended before the end of the input
  std::string tree;  // when not empty: the tree's dump, error nodes marked with '!'
};

TEST(Diagnostic, MessagesStopAndTree) {
  const Row rows[] = {
      {"", "line 1:0 mismatched input '<EOF>' " + kStatementStart + "\n", "", "program"},
      {" \r\n-- c\r\n/* x */ ", "line 3:8 mismatched input '<EOF>' " + kStatementStart + "\n", "",
       ""},
      {"CREATE TABLE t (a INTEGER)", "", "",
       "(program (create_statement CREATE TABLE (table_identifier (table_name t)) (column_list ( "
       "(column_or_ext (column (regular_column (column_name a) (data_type (data_type_simple "
       "(numeric_data_type INTEGER))) column_attributes))) ))))"},
      // A lexer error is reported when the parser reaches its place.
      {"CREATE TABLE t (a INTEGER, b ? INTEGER) PRIMARY INDEX (a #)",
       "line 1:29 token recognition error at: '?'\nline 1:57 token recognition error at: '#'\n", "",
       ""},
      // The input of a failed decision is read after the whole script has been cut into
      // tokens: the lexer's report of the later '$' comes first. Hidden tokens are part of it.
      {"COMMENT /* c */ ON\r\nx IS 'a'\r\nDATABASE d $",
       "line 3:11 token recognition error at: '$'\n"
       "line 2:0 no viable alternative at input 'COMMENT /* c */ ON\\r\\nx'\n",
       "", ""},
      // Token display: tab, line feed and carriage return escaped; one expected name alone,
      // several in type order in braces.
      {"DATABASE 'a\tb'", "line 1:9 mismatched input ''a\\tb'' expecting IDENTIFIER\n", "", ""},
      {"CREATE TABLE 'a\r\nb' (x INTEGER)",
       "line 1:13 mismatched input ''a\\r\\nb'' expecting IDENTIFIER\n", "", ""},
      {"CREATE TABLE t (a INTEGER",
       "line 1:25 mismatched input '<EOF>' expecting {',', ')', "
       "'/*+', '--+'}\n",
       "", ""},
      {"CREATE TABLE t (a INTEGER,, b INTEGER)",
       "line 1:26 extraneous input ',' expecting {KW_PERIOD, IDENTIFIER, '/*+', '--+'}\n", "", ""},
      // A token assumed missing is written with its literal name, an empty one where it has none.
      {"CREATE TABLE t (a INTEGER) PRIMARY INDEX ()", "line 1:42 missing IDENTIFIER at ')'\n", "",
       "(program (create_statement CREATE TABLE (table_identifier (table_name t)) (column_list ( "
       "(column_or_ext (column (regular_column (column_name a) (data_type (data_type_simple "
       "(numeric_data_type INTEGER))) column_attributes))) )) (indexes (index (primary_index "
       "PRIMARY INDEX (index_column_list ( (index_column !<missing >) )))))))"},
      {"CREATE TABLE t (a INTEGER /*+ +k = 1 */ b INTEGER)",
       "line 1:40 mismatched input 'b' expecting {',', ')'}\n", "", ""},
      {"CREATE TABLE t (a INTEGER, b INTEGER /*+ +k = 1 */)",
       "line 1:37 extraneous input '/*+' expecting {',', ')'}\n", "1:50 ')'",
       "(program (create_statement CREATE TABLE (table_identifier (table_name t)) (column_list ( "
       "(column_or_ext (column (regular_column (column_name a) (data_type (data_type_simple "
       "(numeric_data_type INTEGER))) column_attributes))) , (column_or_ext (column "
       "(regular_column (column_name b) (data_type (data_type_simple (numeric_data_type "
       "INTEGER))) column_attributes))) !<missing ')'>)) (extend_statement /*+ (extend_pair "
       "(extend_key +k) = (extend_val 1)) */))"},
      // A byte-order mark in the text is a character no token matches.
      {"\xEF\xBB\xBF"
       "DATABASE d",
       "line 1:0 token recognition error at: '\xEF\xBB\xBF'\n", "",
       "(program (database_statement DATABASE (database_name d)))"},
      // `program` ends at a token that cannot begin a statement; a stray character before it
      // is still reported.
      {"CREATE TABLE t (a INTEGER) NO PRIMARY INDEX (a); CREATE TABLE u (b INTEGER)", "",
       "1:27 'NO'", ""},
      {"DATABASE d;\r\n$\tinsert", "line 2:0 token recognition error at: '$'\n", "2:2 'insert'",
       "(program (database_statement DATABASE (database_name d)) ;)"},
      {"DATABASE d;;", "", "1:11 ';'", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.script);
    DiagnosticParse parsed = ParseDiagnostic(row.script);
    EXPECT_EQ(parsed.messages, row.messages);
    EXPECT_FALSE(parsed.failure);
    EXPECT_FALSE(parsed.refusal);
    std::string stop;
    if (parsed.stoppedEarly) {
      stop = std::to_string(parsed.stopToken.line) + ":" + std::to_string(parsed.stopToken.column) +
             " " + parsed.stopDisplay;
    }
    EXPECT_EQ(stop, row.stop);
    if (!row.tree.empty()) {
      EXPECT_EQ(DumpTree(parsed.tree), row.tree);
    }
  }
}

TEST(Diagnostic, ConjuredTokenTextIsPartOfRuleTexts) {
  DiagnosticParse parsed = ParseDiagnostic("CREATE TABLE t (a INTEGER) PRIMARY INDEX ()");
  std::string indexColumns;
  for (int32_t i = 0; i < parsed.tree.size(); ++i) {
    Context ctx = parsed.tree.At(i);
    if (ctx.IsRule() && ctx.rule() == Rule::Index_column_list) indexColumns = ctx.GetText();
  }
  EXPECT_EQ(indexColumns, "(<missing >)");
}

TEST(Diagnostic, TokenDisplay) {
  EXPECT_EQ(TokenDisplay("NO", KW_NO), "'NO'");
  EXPECT_EQ(TokenDisplay("'a\r\n\tb'", LEX_STRING), "''a\\r\\n\\tb''");
  EXPECT_EQ(TokenDisplay("", kEOF), "'<EOF>'");
  EXPECT_EQ(TokenDisplay("", IDENTIFIER), "'<155>'");
}

std::string nested(int32_t depth, bool closed) {
  // The column list's bracket is the first level.
  std::string inner(static_cast<size_t>(depth - 1), '(');
  std::string script = "CREATE TABLE t (a INTEGER COMPRESS " + inner + "1";
  if (closed) script += std::string(static_cast<size_t>(depth - 1), ')') + ")";
  return script;
}

TEST(Diagnostic, BracketNestingLimit) {
  DiagnosticParse deepest = ParseDiagnostic(nested(kMaxBracketDepth, true));
  EXPECT_FALSE(deepest.refusal);
  EXPECT_EQ(deepest.messages, "");
  EXPECT_FALSE(deepest.tree.empty());

  // Unclosed at the limit: one report at the end, and the run ends.
  DiagnosticParse unclosed = ParseDiagnostic(nested(kMaxBracketDepth, false));
  EXPECT_FALSE(unclosed.refusal);
  EXPECT_EQ(unclosed.messages.substr(0, 37), "line 1:1035 extraneous input '<EOF>' ");

  DiagnosticParse tooDeep = ParseDiagnostic("DATABASE d;\r\n" + nested(kMaxBracketDepth + 1, true));
  EXPECT_EQ(tooDeep.refusal.Text(),
            "brackets nested deeper than 1000 levels at line 2:1034; the script was not parsed");
  EXPECT_EQ(tooDeep.messages, "");
  EXPECT_TRUE(tooDeep.tree.empty());

  BracketDepth depth = MaxBracketDepth("((a)) (((b)))) ((c", 10);
  EXPECT_EQ(depth.depth, 3);
  EXPECT_EQ(depth.deepest.column, 8);
}

}  // namespace
}  // namespace grammar
