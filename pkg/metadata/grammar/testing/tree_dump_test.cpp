// The line-per-node dump the differential tests compare: every position of every token shows,
// counted as the lexer counts them (code points, lines from 1, bytes, stream index).
#include "pkg/metadata/grammar/testing/tree_dump.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "pkg/metadata/grammar/fast_parser/fast_parser.h"
#include "pkg/metadata/grammar/vocabulary/vocabulary.h"

namespace grammar {
namespace {

std::string type(int32_t t) { return std::to_string(t); }

TEST(TreeDump, PositionsOfEveryNode) {
  // The comment holds a two-byte character: code points and bytes part ways after it. The
  // line end is a hidden token of its own (#2).
  constexpr std::string_view kScript = "/* é */DATABASE\r\nsales;";
  FastParse parse = FastParser(kScript).Parse();
  ASSERT_TRUE(parse.ok);
  const std::string database = type(KW_DATABASE) + " @7-14 1:7 byte 8 #1 'DATABASE'";
  const std::string sales = type(IDENTIFIER) + " @17-21 2:0 byte 18 #3 'sales'";
  const std::string semicolon = type(SEMICOLON) + " @22-22 2:5 byte 23 #4 ';'";
  const std::vector<std::string> want = {
      "0 program [" + database + "] [" + semicolon + "]",
      "1 database_statement [" + database + "] [" + sales + "]",
      "2 token " + database,
      "2 database_name [" + sales + "] [" + sales + "]",
      "3 token " + sales,
      "1 token " + semicolon,
  };
  EXPECT_EQ(DumpTreeWithPositions(parse.tree), want);
  EXPECT_EQ(DumpNode(parse.tree, 4, 7), "7 token " + sales);
}

TEST(TreeDump, ErrorLeavesAndTheEndToken) {
  constexpr std::string_view kSource = "a";
  Token a;
  a.type = IDENTIFIER;
  a.start = a.stop = 0;
  a.index = 0;
  a.byteLength = 1;
  Token eof;
  eof.start = 1;
  eof.stop = 0;
  eof.index = 1;
  eof.byteStart = 1;
  Tree tree(kSource, {a, eof});
  tree.OpenRule(Rule::Database_name, 0);
  tree.AddError(0);
  tree.CloseRule(0);
  const std::string leaf = type(IDENTIFIER) + " @0-0 1:0 byte 0 #0 'a'";
  EXPECT_EQ(DumpTreeWithPositions(tree),
            (std::vector<std::string>{"0 database_name [" + leaf + "] [" + leaf + "]",
                                      "1 error " + leaf}));
  EXPECT_EQ(DumpToken(eof, eof.text(kSource)), "-1 @1-0 1:0 byte 1 #1 '<EOF>'");
}

}  // namespace
}  // namespace grammar
