// The hand-written lexer against the lexer that ANTLR generates from the grammar: the same
// tokens (type, channel, text, line, column, start, stop) and the same error lines at the same
// moments, over hand-picked inputs, the repository's scripts (and the real ones when they are
// there), generated workloads and random mutations of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "pkg/metadata/grammar/testing/lexer_comparison.h"
#include "tests/support/inputs.h"

namespace grammar {
namespace {

template <typename... Parts>
std::string concat(const Parts&... parts) {
  std::ostringstream os;
  (os << ... << parts);
  return os.str();
}

// Compares the two lexers over `text`; on the first difference records a failure naming
// `what` and returns false.
bool sameTokens(std::string_view text, const std::string& what) {
  const std::string difference = CompareLexers(text);
  if (difference.empty()) return true;
  ADD_FAILURE() << what << ": " << difference << "  input:\n" << EscapeForReport(text);
  return false;
}

// Inputs that probe each rule's edges; each also runs with CR LF line ends and at the end of
// a longer text.
const char* const kEdgeCases[] = {
    "",
    "CREATE create CrEaTe CREATED create_x CASE_N case_n Case_n",
    "Title Year Date Load Identity kanji1 KANJI2 elzs_h SYSUDTLIB zone",
    "U u UC U1 U& U&'x' Uc _U U_",
    "5 -5 +5 *5 /5 5. .5 1..2 -.5 1.5e3 1.2.3 ..5 5.. 5...5",
    "+abc +5x +column.name.key +5 +5.5 +5. +5.5. +.5 +- + +: +5:x ++5 +-5",
    "'it''s' '' '''' 'a'b' 'x\r\ny' 'x\ny' 'x\ry'",
    "'unclosed\r\nto the end",
    "'it''s",
    "'a\rb' c",
    "'a\r",
    "'ab'\rc",
    "'ab''\r\n",
    "/*+abc */ /* +abc */ /*+",
    "/**/",
    "/***/",
    "/**/ x */",
    "/*/*/ */",
    "/*",
    "/* a",
    "/**/ /* x",
    "*/ */5 **/ * /",
    "--\r\nx",
    "-- c\r\n--- d\r\n",
    "--\nx\ny",
    "--\n",
    "-- last",
    "--",
    "--5",
    "-",
    "--+ +column.id.rule_x = 'abc'\r\n",
    "-- + x\r\n",
    "--+",
    "\t \t\r\n\n",
    "a\rb",
    "a\r",
    "\r",
    "\r\r\n",
    "\"name\"",
    "#$!%?\\[]{}\f@~^`",
    "é1 ß \xE2\x82\xAC \xF0\x9F\x98\x80",
    "\x80 \xE2\x82x \xE0\x80 \xF0\x9F\x98 \xFF \xC3'x' \xED\xA0\x80",
    "/*\xE2\x82\xAC\xE2*/\x80",
    "-- \xE2\n",
    "\xEF\xBB\xBF"
    "CREATE",
    "( ) ; , | & < > =",
    "CREATE TABLE db.t (c1 INTEGER NOT NULL, c2 VARCHAR(10) CHARACTER SET LATIN) "
    "PRIMARY INDEX (c1);\r\n/*+ +column.c1.key = 'v' */\r\n--+ +table.key = 1\r\n",
};

TEST(LexerDiff, EdgeCases) {
  for (const char* c : kEdgeCases) {
    std::string text = c;
    sameTokens(text, "edge case");
    std::string crlf;
    for (char ch : text) {
      if (ch == '\n') crlf += '\r';
      crlf += ch;
    }
    sameTokens(crlf, "edge case with CR LF");
    sameTokens("CREATE TABLE x (\r\n  a INT) ;\r\n" + text, "edge case after a statement");
  }
}

// The repository's scripts and, when they are there, the real ones.
TEST(LexerDiff, Scripts) {
  const std::vector<testsupport::Script> scripts = testsupport::AllScripts();
  for (const testsupport::Script& script : scripts) sameTokens(script.text, script.name);
  std::printf("scripts: %zu (%zu real)\n", scripts.size(), testsupport::RealScripts().size());
  EXPECT_FALSE(scripts.empty());
}

// A mixed workload: the generated tables between statements of every other kind, BTEQ commands,
// double-quoted names and strings that hold ';'.
const std::string& mixedWorkload() {
  static const std::string text = testsupport::Generate("gen_mixed_ddl", "--size-mb 0.3 --seed 2");
  return text;
}

TEST(LexerDiff, GeneratedWorkloads) {
  sameTokens(testsupport::Generate("gen_ddl", "--size-mb 1 --seed 7"), "generated workload");
  sameTokens(testsupport::Generate("gen_ddl", "--size-mb 1 --seed 11 --errors 20"),
             "generated workload with errors");
  sameTokens(mixedWorkload(), "mixed workload");
}

// Random edits of small texts, aimed at the places where token rules meet.
TEST(LexerDiff, RandomMutations) {
  std::vector<std::string> seeds(std::begin(kEdgeCases), std::end(kEdgeCases));
  std::vector<std::string> texts;
  for (const testsupport::Script& script : testsupport::AllScripts()) texts.push_back(script.text);
  texts.push_back(mixedWorkload().substr(0, 100000));
  for (const std::string& text : texts) {
    // Slices of whole scripts keep each case small.
    for (size_t at = 0; at < text.size(); at += 1500) seeds.push_back(text.substr(at, 600));
  }
  const std::string_view pieces[] = {
      "'",        "''",
      "/*",       "*/",
      "/*+",      "--",
      "--+",      "\r",
      "\n",       "\r\n",
      "/**/",     "é",
      "\xE2\x82", "\x80",
      "+",        "-",
      "*",        "/",
      ".",        "..",
      "5",        "12",
      "U",        "u",
      "_",        "a",
      " ",        "\t",
      "\"",       "#",
      ":",        "+x",
      "+5.",      "\xF0\x9F\x98\x80",
      "CREATE",   "create",
      "case_n",   "'it''s'",
      "(",        ")",
      ";",        ",",
  };
  std::mt19937 rng(20240611);
  auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
  const int kRounds = 4000;
  int failures = 0;
  for (int round = 0; round < kRounds && failures < 5; ++round) {
    std::string text = seeds[pick(seeds.size())];
    int edits = 1 + static_cast<int>(pick(6));
    for (int e = 0; e < edits; ++e) {
      size_t at = text.empty() ? 0 : pick(text.size() + 1);
      switch (pick(5)) {
        case 0:
        case 1:
          text.insert(at, pieces[pick(std::size(pieces))]);
          break;
        case 2:
          text.insert(at, 1, static_cast<char>(pick(256)));
          break;
        case 3:
          if (!text.empty() && at < text.size()) text.erase(at, 1 + pick(4));
          break;
        default:
          if (text.size() >= 2) std::swap(text[pick(text.size())], text[pick(text.size())]);
          break;
      }
    }
    if (!sameTokens(text, concat("mutation round ", round))) ++failures;
  }
  std::printf("mutations: %d rounds from %zu seeds\n", kRounds, seeds.size());
}

}  // namespace
}  // namespace grammar
