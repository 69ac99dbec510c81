// The parse tree built by hand through its builder: rule texts and positions, navigation, the
// walk order with its dispatch to the rule operations, and trees too deep for any recursion.
#include "pkg/metadata/grammar/tree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pkg/metadata/grammar/tree_dump.h"
#include "pkg/metadata/grammar/vocabulary.h"
#include "pkg/metadata/grammar/walk.h"

namespace grammar {
namespace {

// Tokens for a source of words separated by blanks: each word gets the next of `types`, each run
// of blanks is a hidden WS token, and the end-of-input token closes the array. Positions are
// code points (the sources here are ASCII).
std::vector<Token> tokensOf(std::string_view source, std::vector<int32_t> types) {
  std::vector<Token> tokens;
  size_t next = 0;
  size_t i = 0;
  while (i < source.size()) {
    size_t j = i;
    bool blank = source[i] == ' ';
    while (j < source.size() && (source[j] == ' ') == blank) ++j;
    Token token;
    token.type = blank ? WS : types.at(next++);
    token.channel = blank ? kHiddenChannel : kDefaultChannel;
    token.start = static_cast<int64_t>(i);
    token.stop = static_cast<int64_t>(j) - 1;
    token.column = static_cast<int32_t>(i);
    token.index = static_cast<int64_t>(tokens.size());
    token.byteStart = token.start;
    token.byteLength = static_cast<int64_t>(j - i);
    tokens.push_back(token);
    i = j;
  }
  EXPECT_EQ(next, types.size());
  Token eof;
  eof.start = static_cast<int64_t>(source.size());
  eof.stop = eof.start - 1;
  eof.index = static_cast<int64_t>(tokens.size());
  eof.byteStart = eof.start;
  tokens.push_back(eof);
  return tokens;
}

// x TIMESTAMP(6) WITH TIME ZONE as the column rules shape it. Token indexes count the hidden
// blanks: x=0 TIMESTAMP=2 (=4 6=6 )=8 WITH=10 TIME=12 ZONE=14, EOF=15.
constexpr std::string_view kColumn = "x TIMESTAMP ( 6 ) WITH TIME ZONE";

Tree columnTree() {
  Tree tree(kColumn, tokensOf(kColumn, {IDENTIFIER, KW_TIMESTAMP, LPAREN, UNSIGNED_INT, RPAREN,
                                        KW_WITH, KW_TIME, KW_ZONE}));
  tree.OpenRule(Rule::Regular_column, 0);
  tree.OpenRule(Rule::Column_name, 0);
  tree.AddTerminal(0);
  tree.CloseRule(0);
  tree.OpenRule(Rule::Data_type, 2);
  tree.OpenRule(Rule::Data_type_simple, 2);
  tree.OpenRule(Rule::Timestamp_data_type, 2);
  tree.AddTerminal(2);
  tree.OpenRule(Rule::Raw_scale, 4);
  tree.AddTerminal(4);
  tree.OpenRule(Rule::Scale, 6);
  tree.AddTerminal(6);
  tree.CloseRule(6);
  tree.AddTerminal(8);
  tree.CloseRule(8);
  tree.AddTerminal(10);
  tree.AddTerminal(12);
  tree.AddTerminal(14);
  tree.CloseRule(14);
  tree.CloseRule(14);
  tree.CloseRule(14);
  tree.OpenRule(Rule::Column_attributes, 15);  // matched nothing: its last token is before it
  tree.CloseRule(14);
  tree.CloseRule(14);
  return tree;
}

TEST(Tree, TextsPositionsAndNavigation) {
  Tree tree = columnTree();
  EXPECT_EQ(DumpTree(tree),
            "(regular_column (column_name x) (data_type (data_type_simple (timestamp_data_type "
            "TIMESTAMP (raw_scale ( (scale 6) )) WITH TIME ZONE))) column_attributes)");

  Context column = tree.Root();
  EXPECT_EQ(column.GetText(), "xTIMESTAMP(6)WITHTIMEZONE");
  EXPECT_EQ(column.StartIndex(), 0);
  EXPECT_EQ(column.StopIndex(), static_cast<int64_t>(kColumn.size()) - 1);
  EXPECT_EQ(column.ChildCount(), 3);

  Context type = column.Child(Rule::Data_type).Child(Rule::Data_type_simple);
  ASSERT_TRUE(type);
  EXPECT_EQ(type.GetText(), "TIMESTAMP(6)WITHTIMEZONE");
  EXPECT_EQ(type.StartIndex(), 2);
  EXPECT_EQ(type.GetStart().type, KW_TIMESTAMP);
  EXPECT_EQ(type.GetStop().type, KW_ZONE);
  EXPECT_EQ(type.Parent().rule(), Rule::Data_type);

  Context timestamp = type.Child(0);
  EXPECT_EQ(timestamp.rule(), Rule::Timestamp_data_type);
  EXPECT_EQ(timestamp.ChildCount(), 5);
  EXPECT_EQ(timestamp.Terminal(KW_TIME).GetText(), "TIME");
  EXPECT_EQ(timestamp.Child(4).GetSymbol().type, KW_ZONE);
  EXPECT_EQ(timestamp.Child(Rule::Raw_scale).Child(Rule::Scale).GetText(), "6");
  EXPECT_FALSE(timestamp.Child(5));
  EXPECT_FALSE(timestamp.Child(Rule::Precision));
  EXPECT_FALSE(timestamp.Terminal(KW_WITH, 1));
  EXPECT_FALSE(column.Parent());

  // Without a copy where the leaves stand side by side in the source, else joined in scratch.
  std::string scratch;
  const std::string_view scaleText =
      timestamp.Child(Rule::Raw_scale).Child(Rule::Scale).GetText(scratch);
  EXPECT_EQ(scaleText, "6");
  EXPECT_EQ(scaleText.data(), kColumn.data() + kColumn.find('6'));
  EXPECT_EQ(timestamp.Child(Rule::Raw_scale).GetText(scratch), "(6)");
  EXPECT_EQ(type.GetText(scratch), "TIMESTAMP(6)WITHTIMEZONE");
  EXPECT_EQ(column.GetText(scratch), "xTIMESTAMP(6)WITHTIMEZONE");

  Context attributes = column.Child(Rule::Column_attributes);
  ASSERT_TRUE(attributes);
  EXPECT_EQ(attributes.GetText(scratch), "");
  EXPECT_EQ(attributes.ChildCount(), 0);
  EXPECT_EQ(attributes.GetText(), "");
  EXPECT_EQ(attributes.GetStart().type, kEOF);
  EXPECT_EQ(attributes.GetStop().type, KW_ZONE);
  EXPECT_GT(attributes.StartIndex(), attributes.StopIndex());
}

TEST(Tree, ErrorNodesKeepTheirTexts) {
  constexpr std::string_view source = "( a b";
  Tree tree(source, tokensOf(source, {LPAREN, IDENTIFIER, IDENTIFIER}));
  tree.OpenRule(Rule::Index_column_list, 0);
  tree.AddTerminal(0);
  tree.OpenRule(Rule::Index_column, 2);
  tree.AddTerminal(2);
  tree.CloseRule(2);
  tree.AddError(4);
  Token missing;
  missing.type = RPAREN;
  missing.start = missing.stop = -1;
  missing.column = 5;
  tree.AddConjured(missing, "<missing ')'>");
  tree.CloseRule(4);

  EXPECT_EQ(DumpTree(tree), "(index_column_list ( (index_column a) !b !<missing ')'>)");
  EXPECT_EQ(DumpTree(tree, false), "(index_column_list ( (index_column a) b <missing ')'>)");
  EXPECT_EQ(tree.Root().GetText(), "(ab<missing ')'>");
  std::string scratch;
  EXPECT_EQ(tree.Root().GetText(scratch), "(ab<missing ')'>");
  Context conjured = tree.Root().Child(3);
  EXPECT_TRUE(conjured.IsError());
  EXPECT_EQ(conjured.GetSymbol().type, RPAREN);
  EXPECT_EQ(conjured.GetSymbol().column, 5);
  EXPECT_EQ(conjured.StartIndex(), -1);
  EXPECT_TRUE(tree.Root().Child(2).IsError());
  EXPECT_EQ(tree.Root().Child(2).GetText(), "b");
}

// Records every listener call as one word each.
class Recorder : public BaseTeradataStatementListener {
 public:
  std::string events;

  void VisitTerminal(Context node) override { add("t:", node.GetText()); }
  void VisitErrorNode(Context node) override { add("e:", node.GetText()); }
  void EnterEveryRule(Context ctx) override { add("+", RuleName(ctx.rule())); }
  void ExitEveryRule(Context ctx) override { add("-", RuleName(ctx.rule())); }
  void EnterTimestamp_data_type(Timestamp_data_typeContext ctx) override {
    add("EnterTimestamp:", ctx.GetText());
  }
  void ExitTimestamp_data_type(Timestamp_data_typeContext) override { add("ExitTimestamp"); }
  void EnterColumn_attributes(Column_attributesContext) override { add("EnterAttributes"); }
  void ExitRegular_column(Regular_columnContext) override { add("ExitRegular"); }

 private:
  void add(std::string_view what, std::string_view text = {}) {
    if (!events.empty()) events += ' ';
    events.append(what).append(text);
  }
};

TEST(Walk, DepthFirstInInputOrder) {
  Tree tree = columnTree();
  Recorder recorder;
  Walk(tree, recorder);
  EXPECT_EQ(recorder.events,
            "+regular_column +column_name t:x -column_name +data_type +data_type_simple "
            "+timestamp_data_type EnterTimestamp:TIMESTAMP(6)WITHTIMEZONE t:TIMESTAMP +raw_scale "
            "t:( +scale t:6 -scale t:) -raw_scale t:WITH t:TIME t:ZONE ExitTimestamp "
            "-timestamp_data_type -data_type_simple -data_type +column_attributes EnterAttributes "
            "-column_attributes ExitRegular -regular_column");

  Tree empty("", {});
  Recorder none;
  Walk(empty, none);
  EXPECT_EQ(none.events, "");
}

// A listener that counts and checks the nesting it sees.
class DepthCounter : public BaseTeradataStatementListener {
 public:
  int depth = 0;
  int maxDepth = 0;
  int terminals = 0;
  void EnterEveryRule(Context) override { maxDepth = std::max(maxDepth, ++depth); }
  void ExitEveryRule(Context) override { --depth; }
  void VisitTerminal(Context) override { ++terminals; }
};

TEST(Walk, DeepTreesNeedNoRecursion) {
  // Far deeper than any call stack would allow if building, walking, text or dump recursed.
  constexpr int kDepth = 500'000;
  std::string source(kDepth, '(');
  std::vector<Token> tokens(kDepth);
  for (int i = 0; i < kDepth; ++i) {
    tokens[static_cast<size_t>(i)].type = LPAREN;
    tokens[static_cast<size_t>(i)].start = tokens[static_cast<size_t>(i)].stop = i;
    tokens[static_cast<size_t>(i)].byteStart = i;
    tokens[static_cast<size_t>(i)].byteLength = 1;
  }
  Tree tree(source, std::move(tokens));
  for (int i = 0; i < kDepth; ++i) {
    tree.OpenRule(Rule::Balanced_brackets, i);
    tree.AddTerminal(i);
  }
  for (int i = 0; i < kDepth; ++i) tree.CloseRule(kDepth - 1);

  DepthCounter counter;
  Walk(tree, counter);
  EXPECT_EQ(counter.maxDepth, kDepth);
  EXPECT_EQ(counter.depth, 0);
  EXPECT_EQ(counter.terminals, kDepth);
  EXPECT_EQ(tree.Root().GetText(), source);
  EXPECT_EQ(tree.At(kDepth).Parent().rule(), Rule::Balanced_brackets);
  std::string dump = DumpTree(tree);
  // Per level "(balanced_brackets", " (", " " before the next level and ")"; no blank before the root.
  EXPECT_EQ(dump.size(), static_cast<size_t>(kDepth) * 22 - 1);
}

}  // namespace
}  // namespace grammar
