// The parse tree built by hand through its builder: rule texts and positions, navigation, the
// walk order with its dispatch to the rule operations, the walk that calls only what a listener
// handles, and trees too deep for any recursion.
#include "pkg/metadata/grammar/tree/tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "pkg/metadata/grammar/fast_parser/fast_parser.h"
#include "pkg/metadata/grammar/testing/tree_dump.h"
#include "pkg/metadata/grammar/tree/listener_of.h"
#include "pkg/metadata/grammar/tree/walk.h"
#include "pkg/metadata/grammar/vocabulary/vocabulary.h"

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

Tree columnTree(bool leafNodes = true) {
  std::vector<Token> tokens = tokensOf(
      kColumn, {IDENTIFIER, KW_TIMESTAMP, LPAREN, UNSIGNED_INT, RPAREN, KW_WITH, KW_TIME, KW_ZONE});
  // Without leaf nodes the tree is the fast parser's: it holds the tokens of the default channel
  // only, so a rule's token numbers skip the blanks.
  if (!leafNodes) {
    std::erase_if(tokens, [](const Token& t) { return t.channel != kDefaultChannel; });
  }
  auto at = [&](int32_t token) { return leafNodes ? token : (token + 1) / 2; };
  Tree tree(kColumn, std::move(tokens));
  tree.SetLeafNodes(leafNodes);
  auto terminal = [&](int32_t token) {
    if (leafNodes) tree.AddTerminal(token);
  };
  tree.OpenRule(Rule::Regular_column, at(0));
  tree.OpenRule(Rule::Column_name, at(0));
  terminal(0);
  tree.CloseRule(at(0));
  tree.OpenRule(Rule::Data_type, at(2));
  tree.OpenRule(Rule::Data_type_simple, at(2));
  tree.OpenRule(Rule::Timestamp_data_type, at(2));
  terminal(2);
  tree.OpenRule(Rule::Raw_scale, at(4));
  terminal(4);
  tree.OpenRule(Rule::Scale, at(6));
  terminal(6);
  tree.CloseRule(at(6));
  terminal(8);
  tree.CloseRule(at(8));
  terminal(10);
  terminal(12);
  terminal(14);
  tree.CloseRule(at(14));
  tree.CloseRule(at(14));
  tree.CloseRule(at(14));
  tree.OpenRule(Rule::Column_attributes, at(15));  // matched nothing: its last token is before it
  tree.CloseRule(at(14));
  tree.CloseRule(at(14));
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

// Without leaf nodes a rule has the same texts, tokens and rule children; the calls that would
// count its tokens among its children refuse, so that a reader of such a tree cannot quietly
// find nothing where the tokens would be.
TEST(Tree, WithoutLeafNodesTheCallsOnTokenChildrenThrow) {
  const Tree full = columnTree();
  const Tree ruleOnly = columnTree(false);
  EXPECT_FALSE(ruleOnly.LeafNodes());
  EXPECT_EQ(ruleOnly.size(), 8);
  EXPECT_EQ(DumpTree(ruleOnly),
            "(regular_column column_name (data_type (data_type_simple (timestamp_data_type "
            "(raw_scale scale)))) column_attributes)");
  EXPECT_EQ(ruleOnly.Root().GetText(), full.Root().GetText());
  Context timestamp = ruleOnly.Root()
                          .Child(Rule::Data_type)
                          .Child(Rule::Data_type_simple)
                          .Child(Rule::Timestamp_data_type);
  ASSERT_TRUE(timestamp);
  EXPECT_EQ(timestamp.GetText(), "TIMESTAMP(6)WITHTIMEZONE");
  EXPECT_EQ(timestamp.GetStop().type, KW_ZONE);
  EXPECT_EQ(timestamp.Child(Rule::Raw_scale).Child(Rule::Scale).GetText(), "6");
  for (int32_t i = 0; i < full.size(); ++i) {
    if (!full.At(i).IsRule()) continue;
    std::vector<std::string_view> leaves;
    full.ForEachLeaf(i, [&](NodeKind, std::string_view text) { leaves.push_back(text); });
    // Rule i of the full tree is rule j of the other: the same rules in the same order.
    int32_t j = 0;
    for (int32_t k = 0; k < i; ++k) j += full.At(k).IsRule() ? 1 : 0;
    std::vector<std::string_view> ruleLeaves;
    ruleOnly.ForEachLeaf(j, [&](NodeKind, std::string_view text) { ruleLeaves.push_back(text); });
    EXPECT_EQ(ruleLeaves, leaves) << RuleName(full.At(i).rule());
    EXPECT_EQ(ruleOnly.At(j).GetText(), full.At(i).GetText());
  }

  struct Call {
    std::string_view name;
    void (*call)(Context);
  };
  const Call calls[] = {
      {"Context::ChildCount", [](Context c) { c.ChildCount(); }},
      {"Context::Child", [](Context c) { c.Child(0); }},
      {"Context::Terminal", [](Context c) { c.Terminal(KW_TIME); }},
      {"Context::Children", [](Context c) { c.Children(); }},
  };
  for (const Call& c : calls) {
    SCOPED_TRACE(c.name);
    EXPECT_NO_THROW(c.call(full.Root()));
    try {
      c.call(timestamp);
      ADD_FAILURE() << "no exception";
    } catch (const std::logic_error& e) {
      EXPECT_EQ(std::string(e.what()),
                std::string(c.name) +
                    " needs a tree with a node for each token; this tree has rule nodes only "
                    "(read the rule's tokens or Tree::ForEachLeaf instead)");
    }
  }
}

// "( a b" with the missing ')' conjured, as error recovery leaves it.
constexpr std::string_view kBrokenList = "( a b";

Tree brokenListTree() {
  Tree tree(kBrokenList, tokensOf(kBrokenList, {LPAREN, IDENTIFIER, IDENTIFIER}));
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
  return tree;
}

TEST(Tree, ErrorNodesKeepTheirTexts) {
  Tree tree = brokenListTree();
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
  // Per level "(balanced_brackets", " (", " " before the next level and ")"; no blank before the
  // root.
  EXPECT_EQ(dump.size(), static_cast<size_t>(kDepth) * 22 - 1);
}

constexpr size_t at(Rule rule) { return static_cast<size_t>(rule); }

// Handles the tokens and a few rule operations, nested ones among them; with `filtered` it tells
// the walk so, else it takes every call as a listener that says nothing does.
class Picky : public BaseTeradataStatementListener {
 public:
  explicit Picky(bool filtered) : filtered_(filtered) {}
  const ListenerInterest& Interest() const override {
    static constexpr ListenerInterest kMine = InterestOf<Picky>();
    return filtered_ ? kMine : BaseTeradataStatementListener::Interest();
  }

  std::string events;
  void VisitTerminal(Context node) override { add("t:", node.GetText()); }
  void EnterCreate_statement(Create_statementContext) override { add("EnterCreate"); }
  void ExitRegular_column(Regular_columnContext ctx) override { add("ExitColumn:", ctx.GetText()); }
  void ExitData_type(Data_typeContext ctx) override { add("ExitType:", ctx.GetText()); }
  void EnterScale(ScaleContext ctx) override { add("EnterScale:", ctx.GetText()); }
  void ExitIndex_column(Index_columnContext ctx) override { add("ExitIndex:", ctx.GetText()); }
  void ExitProgram(ProgramContext) override { add("ExitProgram"); }

 private:
  void add(std::string_view what, std::string_view text = {}) {
    if (!events.empty()) events += ' ';
    events.append(what).append(text);
  }
  bool filtered_;
};

// A class between the base and the listener counts as the listener's own.
class PickyAndTables : public Picky {
 public:
  using Picky::Picky;
  void EnterTable_name(Table_nameContext) override {}
};

constexpr ListenerInterest kPicky = InterestOf<Picky>();
static_assert(kPicky.visitTerminal && !kPicky.visitErrorNode);
static_assert(!kPicky.enterEveryRule && !kPicky.exitEveryRule);
static_assert(kPicky.enter[at(Rule::Create_statement)] && !kPicky.exit[at(Rule::Create_statement)]);
static_assert(!kPicky.enter[at(Rule::Data_type)] && kPicky.exit[at(Rule::Data_type)]);
static_assert(kPicky.exit[at(Rule::Program)] && !kPicky.enter[at(Rule::Program)]);
static_assert(!kPicky.enter[at(Rule::Table_name)] && !kPicky.exit[at(Rule::Column_list)]);
constexpr ListenerInterest kPickyAndTables = InterestOf<PickyAndTables>();
static_assert(kPickyAndTables.enter[at(Rule::Table_name)]);
static_assert(kPickyAndTables.exit[at(Rule::Data_type)] && kPickyAndTables.visitTerminal);
static_assert(!kPickyAndTables.exit[at(Rule::Table_name)]);

constexpr std::string_view kNested =
    "CREATE TABLE d.t (a INTEGER NOT NULL, b DECIMAL(18,2)) UNIQUE PRIMARY INDEX (a, b);\n"
    "COMMENT ON TABLE d.t IS 'x'";

// A listener that says which operations it handles gets exactly the calls of a walk that calls
// everything, in the same order: whole-tree walks, and statement by statement (on the parsing
// thread and on a second one), where the root is entered and left on its own.
TEST(Walk, ListenerInterestKeepsTheEventsAndTheirOrder) {
  FastParse parse = FastParser(kNested).Parse();
  ASSERT_TRUE(parse.ok);
  Picky everything(false);
  Walk(parse.tree, everything);
  EXPECT_EQ(everything.events,
            "EnterCreate t:CREATE t:TABLE t:d t:. t:t t:( t:a t:INTEGER ExitType:INTEGER t:NOT "
            "t:NULL ExitColumn:aINTEGERNOTNULL t:, t:b t:DECIMAL t:( EnterScale:18 t:18 t:, t:2 "
            "t:) ExitType:DECIMAL(18,2) ExitColumn:bDECIMAL(18,2) t:) t:UNIQUE t:PRIMARY t:INDEX "
            "t:( t:a ExitIndex:a t:, t:b ExitIndex:b t:) t:; t:COMMENT t:ON t:TABLE t:d t:. t:t "
            "t:IS t:'x' ExitProgram");

  Picky filtered(true);
  Walk(parse.tree, filtered);
  EXPECT_EQ(filtered.events, everything.events);
  for (WalkOptions options : {WalkOptions{}, WalkOptions{0, 1}, WalkOptions{0, 12}}) {
    SCOPED_TRACE(options.batchNodes);
    Picky streamed(true);
    ASSERT_TRUE(FastParser(kNested).ParseStatements(&streamed, options).ok);
    EXPECT_EQ(streamed.events, everything.events);
  }
}

// Listeners whose interest follows from their class: a handler added in a derived class is
// called as soon as the class names itself, and a class that forgets to is refused.
class Names : public ListenerOf<Names> {
 public:
  std::string events;
  void EnterTable_name(Table_nameContext ctx) override { events += "table:" + ctx.GetText() + " "; }
  void ExitData_type(Data_typeContext ctx) override { events += "type:" + ctx.GetText() + " "; }
};

class NamesAndScales : public ListenerOf<NamesAndScales, Names> {
 public:
  void EnterScale(ScaleContext ctx) override { events += "scale:" + ctx.GetText() + " "; }
};

class ScalesForgotten : public Names {
 public:
  void EnterScale(ScaleContext ctx) override { events += "scale:" + ctx.GetText() + " "; }
};

static_assert(InterestOf<NamesAndScales>().enter[at(Rule::Scale)]);
static_assert(InterestOf<NamesAndScales>().enter[at(Rule::Table_name)]);
static_assert(!InterestOf<Names>().enter[at(Rule::Scale)]);

TEST(Walk, InterestFollowsTheOverriddenOperations) {
  FastParse parse = FastParser(kNested).Parse();
  ASSERT_TRUE(parse.ok);
  Names names;
  EXPECT_EQ(&names.Interest(), &names.Interest());
  Walk(parse.tree, names);
  EXPECT_EQ(names.events, "table:t type:INTEGER type:DECIMAL(18,2) table:t ");
  NamesAndScales more;
  Walk(parse.tree, more);
  EXPECT_EQ(more.events, "table:t type:INTEGER scale:18 type:DECIMAL(18,2) table:t ");
  const std::string refusal =
      "listener grammar::(anonymous namespace)::ScalesForgotten derives from "
      "grammar::(anonymous namespace)::Names without grammar::ListenerOf: the walk would skip "
      "its handlers";
  ScalesForgotten forgotten;
  try {
    Walk(parse.tree, forgotten);
    ADD_FAILURE() << "no exception";
  } catch (const std::logic_error& e) {
    EXPECT_EQ(e.what(), refusal);
  }
  EXPECT_EQ(forgotten.events, "");
  // The same from the statement-by-statement parse: the listener is not called at all.
  ScalesForgotten streamed;
  FastStream stream =
      FastParser(kNested).ParseStatements(&streamed, WalkOptions{.leafNodes = false});
  EXPECT_TRUE(stream.ok);
  ASSERT_TRUE(stream.walkFailure);
  try {
    std::rethrow_exception(stream.walkFailure);
  } catch (const std::logic_error& e) {
    EXPECT_EQ(e.what(), refusal);
  }
  EXPECT_EQ(streamed.events, "");
}

// "all", or words: every-enter, every-exit, terminal, error, enter:RULE, exit:RULE.
ListenerInterest interestFrom(std::string_view words) {
  if (words == "all") return EveryOperation();
  ListenerInterest interest;
  auto ruleNamed = [](std::string_view name) {
    for (int r = 0; r < kRuleCount; ++r) {
      if (RuleName(static_cast<Rule>(r)) == name) return static_cast<size_t>(r);
    }
    ADD_FAILURE() << "no rule " << name;
    return size_t{0};
  };
  while (!words.empty()) {
    std::string_view word = words.substr(0, words.find(' '));
    words.remove_prefix(std::min(words.size(), word.size() + 1));
    if (word == "every-enter") {
      interest.enterEveryRule = true;
    } else if (word == "every-exit") {
      interest.exitEveryRule = true;
    } else if (word == "terminal") {
      interest.visitTerminal = true;
    } else if (word == "error") {
      interest.visitErrorNode = true;
    } else if (word.starts_with("enter:")) {
      interest.enter[ruleNamed(word.substr(6))] = true;
    } else if (word.starts_with("exit:")) {
      interest.exit[ruleNamed(word.substr(5))] = true;
    } else {
      ADD_FAILURE() << "no such word " << word;
    }
  }
  return interest;
}

// Records the calls it gets among those of `recorded`, and tells the walk `declared`.
class Tracer : public BaseTeradataStatementListener {
 public:
  Tracer(ListenerInterest declared, ListenerInterest recorded)
      : declared_(declared), recorded_(recorded) {}
  const ListenerInterest& Interest() const override { return declared_; }

  std::string events;
  void VisitTerminal(Context node) override {
    if (recorded_.visitTerminal) add("t:", node.GetText());
  }
  void VisitErrorNode(Context node) override {
    if (recorded_.visitErrorNode) add("e:", node.GetText());
  }
  void EnterEveryRule(Context ctx) override {
    if (recorded_.enterEveryRule) add("+", RuleName(ctx.rule()));
  }
  void ExitEveryRule(Context ctx) override {
    if (recorded_.exitEveryRule) add("-", RuleName(ctx.rule()));
  }
  void EnterProgram(ProgramContext ctx) override { onEnter(ctx); }
  void ExitProgram(ProgramContext ctx) override { onExit(ctx); }
  void EnterCreate_statement(Create_statementContext ctx) override { onEnter(ctx); }
  void ExitCreate_statement(Create_statementContext ctx) override { onExit(ctx); }
  void EnterRegular_column(Regular_columnContext ctx) override { onEnter(ctx); }
  void ExitRegular_column(Regular_columnContext ctx) override { onExit(ctx); }
  void EnterData_type(Data_typeContext ctx) override { onEnter(ctx); }
  void ExitData_type(Data_typeContext ctx) override { onExit(ctx); }
  void EnterNumeric_data_type(Numeric_data_typeContext ctx) override { onEnter(ctx); }
  void ExitNumeric_data_type(Numeric_data_typeContext ctx) override { onExit(ctx); }
  void EnterIndex_column_list(Index_column_listContext ctx) override { onEnter(ctx); }
  void ExitIndex_column_list(Index_column_listContext ctx) override { onExit(ctx); }
  void EnterIndex_column(Index_columnContext ctx) override { onEnter(ctx); }
  void ExitIndex_column(Index_columnContext ctx) override { onExit(ctx); }

 private:
  void onEnter(Context ctx) {
    if (recorded_.enter[at(ctx.rule())]) add("Enter:", RuleName(ctx.rule()));
  }
  void onExit(Context ctx) {
    if (recorded_.exit[at(ctx.rule())]) add("Exit:", RuleName(ctx.rule()));
  }
  void add(std::string_view what, std::string_view text) {
    if (!events.empty()) events += ' ';
    events.append(what).append(text);
  }
  ListenerInterest declared_;
  ListenerInterest recorded_;
};

// The operations an interest leaves out are not called, even where the listener has them; the
// others come as in a walk that calls everything, whole or statement by statement. Rules whose
// leaving nobody hears are not kept open, and the rules around them are still left in order.
TEST(Walk, SkipsTheOperationsOutsideTheInterest) {
  FastParse parse = FastParser(kNested).Parse();
  ASSERT_TRUE(parse.ok);
  const Tree broken = brokenListTree();
  const Tree* const trees[] = {&parse.tree, &broken};
  const char* const interests[] = {
      "all",
      "",
      "terminal error",
      "terminal enter:create_statement enter:numeric_data_type enter:index_column",
      "exit:program exit:regular_column exit:numeric_data_type exit:index_column_list",
      "exit:create_statement exit:data_type enter:data_type terminal",
      "every-enter exit:index_column exit:regular_column",
      "every-exit enter:regular_column enter:index_column_list error",
      "every-enter every-exit terminal",
  };
  for (const char* words : interests) {
    SCOPED_TRACE(words);
    const ListenerInterest interest = interestFrom(words);
    for (const Tree* tree : trees) {
      Tracer expected(EveryOperation(), interest);
      Walk(*tree, expected);
      Tracer skipping(interest, EveryOperation());
      Walk(*tree, skipping);
      EXPECT_EQ(skipping.events, expected.events) << DumpTree(*tree);
      if (tree != &parse.tree) continue;
      // Statement by statement, with the root entered and left on its own.
      Tracer streamed(interest, EveryOperation());
      ASSERT_TRUE(FastParser(kNested).ParseStatements(&streamed, WalkOptions{0, 1}).ok);
      EXPECT_EQ(streamed.events, expected.events);
    }
  }
}

}  // namespace
}  // namespace grammar
