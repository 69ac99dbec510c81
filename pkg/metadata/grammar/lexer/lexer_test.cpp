#include "pkg/metadata/grammar/lexer/lexer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace grammar {
namespace {

std::string escape(std::string_view s) {
  std::string out;
  for (char c : s) {
    if (c == '\r') {
      out += "\\r";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else {
      out += c;
    }
  }
  return out;
}

// One entry per token, space-separated: NAME:text (just the name for fixed texts), with a
// leading ~ on the hidden channel; a recognition error shows as !L:C'text' where reported.
// The end-of-input token is left out.
std::string dump(std::string_view original) {
  // A buffer of exactly the text's size, so that a sanitizer sees any read past its end.
  std::vector<char> exact(original.begin(), original.end());
  std::string_view text(exact.data(), exact.size());
  std::string out;
  Lexer lexer(text);
  lexer.SetErrorHandler([&](int32_t line, int32_t column, std::string_view message) {
    constexpr std::string_view prefix = "token recognition error at: '";
    EXPECT_EQ(message.substr(0, prefix.size()), prefix);
    EXPECT_EQ(message.back(), '\'');
    std::string_view failed = message.substr(prefix.size(), message.size() - prefix.size() - 1);
    out.append("!").append(std::to_string(line)).append(":").append(std::to_string(column));
    out.append("'").append(escape(failed)).append("' ");
  });
  for (;;) {
    Token t = lexer.Next();
    if (t.type == kEOF) break;
    if (t.channel == kHiddenChannel) out += "~";
    out += DisplayName(t.type);
    if (LiteralName(t.type).empty()) out.append(":").append(escape(t.text(text)));
    out += " ";
  }
  if (!out.empty()) out.pop_back();
  return out;
}

struct Case {
  std::string_view input;
  std::string_view want;
};

TEST(Lexer, Tokens) {
  const Case cases[] = {
      {"", ""},
      // Keywords, any letter case; words that only start like one are identifiers.
      {"CREATE create CrEaTe", "KW_CREATE:CREATE ~WS:  KW_CREATE:create ~WS:  KW_CREATE:CrEaTe"},
      {"CREATED create_x", "IDENTIFIER:CREATED ~WS:  IDENTIFIER:create_x"},
      {"case_n Case_N CASEN", "KW_CASE_N:case_n ~WS:  KW_CASE_N:Case_N ~WS:  IDENTIFIER:CASEN"},
      {"Title Year Load Identity kanji1 KANJI2",
       "KW_TITLE:Title ~WS:  KW_YEAR:Year ~WS:  KW_LOAD:Load ~WS:  KW_IDENTITY:Identity ~WS:  "
       "KW_KANJI1:kanji1 ~WS:  IDENTIFIER:KANJI2"},
      {"after zone SYSUDTLIB blockcompressionalgorithm elzs_h",
       "KW_AFTER:after ~WS:  KW_ZONE:zone ~WS:  KW_SYSUDTLIB:SYSUDTLIB ~WS:  "
       "KW_BLOCKCOMPRESSIONALGORITHM:blockcompressionalgorithm ~WS:  KW_ELZS_H:elzs_h"},
      // Keyword lookalikes that differ in one character or in length.
      {"CREATF XCREATE ZONES AS_ _ a",
       "IDENTIFIER:CREATF ~WS:  IDENTIFIER:XCREATE ~WS:  "
       "IDENTIFIER:ZONES ~WS:  IDENTIFIER:AS_ ~WS:  "
       "IDENTIFIER:_ ~WS:  IDENTIFIER:a"},
      {"U u UC U1 U&'x'",
       "'U' ~WS:  IDENTIFIER:u ~WS:  KW_UC:UC ~WS:  IDENTIFIER:U1 ~WS:  'U' "
       "'&' LEX_STRING:'x'"},
      // Numbers.
      {"5 123", "UNSIGNED_INT:5 ~WS:  UNSIGNED_INT:123"},
      {"-5 +5 *5 /5", "INT:-5 ~WS:  INT:+5 ~WS:  INT:*5 ~WS:  INT:/5"},
      {"5. .5 1..2 -1.5 1.2.3",
       "FLOAT:5. ~WS:  FLOAT:.5 ~WS:  FLOAT:1..2 ~WS:  FLOAT:-1.5 ~WS:  "
       "FLOAT:1.2 FLOAT:.3"},
      {"-.5 1.5e3 5abc",
       "SIGN:- FLOAT:.5 ~WS:  FLOAT:1.5 IDENTIFIER:e3 ~WS:  UNSIGNED_INT:5 "
       "IDENTIFIER:abc"},
      {". .. .x", "'.' ~WS:  '.' '.' ~WS:  '.' IDENTIFIER:x"},
      // Extension identifiers against numbers: equal length goes to the number.
      {"+abc +5x +column.name.key",
       "EXTEND_IDENTIFIER:+abc ~WS:  EXTEND_IDENTIFIER:+5x ~WS:  "
       "EXTEND_IDENTIFIER:+column.name.key"},
      {"+5 +5.5 +5. +5.5. +.5 +- + +",
       "INT:+5 ~WS:  FLOAT:+5.5 ~WS:  FLOAT:+5. ~WS:  "
       "EXTEND_IDENTIFIER:+5.5. ~WS:  EXTEND_IDENTIFIER:+.5 "
       "~WS:  EXTEND_IDENTIFIER:+- ~WS:  SIGN:+ ~WS:  SIGN:+"},
      {"+a:b-c_d +5:", "EXTEND_IDENTIFIER:+a:b-c_d ~WS:  EXTEND_IDENTIFIER:+5:"},
      // Strings.
      {"'it''s'", "LEX_STRING:'it''s'"},
      {"'' '''' 'a'b'",
       "LEX_STRING:'' ~WS:  LEX_STRING:'''' ~WS:  LEX_STRING:'a' IDENTIFIER:b "
       "!1:12'''"},
      {"'a\r\nb' 'c\nd'", "LEX_STRING:'a\\r\\nb' ~WS:  LEX_STRING:'c\\nd'"},
      {"'tschüß' 'a\"b'", "LEX_STRING:'tschüß' ~WS:  LEX_STRING:'a\"b'"},
      // Unclosed strings: the whole rest is one error, unless a shorter string closed first.
      {"x 'abc\r\ndef", "IDENTIFIER:x ~WS:  !1:2''abc\\r\\ndef'"},
      {"'it''s", "LEX_STRING:'it' !1:4''s'"},
      {"'a\rb' c", "!1:0''a\\rb' !1:4'' c'"},
      {"'a\r", "!1:0''a\\r'"},
      {"'ab'\rc", "LEX_STRING:'ab' !1:4'\\rc'"},
      // Extension markers and comments.
      {"/*+abc */", "'/*+' IDENTIFIER:abc ~WS:  '*/'"},
      {"/* +abc */", "~C_LIKE_COMMENT:/* +abc */"},
      {"/**/", "~'/**/'"},
      {"/***/ /**/x*/", "~C_LIKE_COMMENT:/***/ ~WS:  ~C_LIKE_COMMENT:/**/x*/"},
      {"/*/*/ */", "~C_LIKE_COMMENT:/*/*/ ~WS:  '*/'"},
      {"/*a*/b*/", "~C_LIKE_COMMENT:/*a*/ IDENTIFIER:b '*/'"},
      {"/*", "SIGN:/ SIGN:*"},
      {"/* a", "SIGN:/ SIGN:* ~WS:  IDENTIFIER:a"},
      {"/**/ /* x", "~'/**/' ~WS:  SIGN:/ SIGN:* ~WS:  IDENTIFIER:x"},
      {"/*+", "'/*+'"},
      {"*/ */5", "'*/' ~WS:  '*/' UNSIGNED_INT:5"},
      {"--\r\nx", "~LINE_COMMENT:--\\r\\n IDENTIFIER:x"},
      {"-- c\r\n--- d\r\n", "~LINE_COMMENT:-- c\\r\\n ~LINE_COMMENT:--- d\\r\\n"},
      {"--\nx\ny", "~LINE_COMMENT:--\\nx\\n IDENTIFIER:y"},
      {"-- last", "SIGN:- SIGN:- ~WS:  IDENTIFIER:last"},
      {"--", "SIGN:- SIGN:-"},
      {"--5", "SIGN:- INT:-5"},
      {"-- é\n", "~LINE_COMMENT:-- é\\n"},
      {"--+ +column.id.rule_x = 'abc'\r\n",
       "'--+' ~WS:  EXTEND_IDENTIFIER:+column.id.rule_x ~WS:  '=' ~WS:  LEX_STRING:'abc' "
       "~EOL:\\r\\n"},
      {"-- + x\r\n", "~LINE_COMMENT:-- + x\\r\\n"},
      // Line ends and white space.
      {"\t \t\r\n\n", "~WS:\\t \\t ~EOL:\\r\\n ~EOL:\\n"},
      {"a\rb", "IDENTIFIER:a !1:1'\\rb'"},
      {"a\r", "IDENTIFIER:a !1:1'\\r'"},
      {"\r\r\n", "!1:0'\\r\\r' ~EOL:\\n"},
      // Characters no token matches, one error each.
      {"\"name\"", "!1:0'\"' IDENTIFIER:name !1:5'\"'"},
      {"#$!%?\\", "!1:0'#' !1:1'$' !1:2'!' !1:3'%' !1:4'?' !1:5'\\'"},
      {"[]{}\f", "!1:0'[' !1:1']' !1:2'{' !1:3'}' !1:4'\f'"},
      {"é1", "!1:0'é' UNSIGNED_INT:1"},
      {"( ) ; , | & < > =",
       "'(' ~WS:  ')' ~WS:  ';' ~WS:  ',' ~WS:  '|' ~WS:  '&' ~WS:  '<' "
       "~WS:  '>' ~WS:  '='"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(dump(c.input), c.want) << "input: " << escape(c.input);
  }
}

// Every keyword of the vocabulary, in both letter cases, alone (the word ends the text) and
// followed by more text; one character more or less makes an identifier.
TEST(Lexer, EveryKeyword) {
  for (int32_t type = kFirstKeyword; type <= kLastKeyword; ++type) {
    std::string word(SymbolicName(type).substr(3));
    std::string lower;
    for (char c : word) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    const std::pair<std::string, int32_t> cases[] = {
        {word, type},
        {lower, type},
        {lower + " (some more text after it)", type},
        {word + "_", IDENTIFIER},
        {word + "X (some more text after it)", IDENTIFIER},
        {word.substr(0, word.size() - 1), IDENTIFIER},
        {word.substr(1) + " (some more text after it)", IDENTIFIER},
    };
    for (const auto& [text, want] : cases) {
      Lexer lexer(text);
      Token t = lexer.Next();
      // A shortened word may be another keyword (BYTES -> BYTE) or 'U' (UC -> U).
      if (want == IDENTIFIER && t.type != IDENTIFIER) {
        std::string upper;
        for (char c : t.text(text)) upper += static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
        if (upper == "U") {
          EXPECT_EQ(t.type, UNICODE_U) << text;
        } else {
          EXPECT_EQ(SymbolicName(t.type), "KW_" + upper) << text;
        }
        continue;
      }
      EXPECT_EQ(t.type, want) << text;
    }
  }
}

// Ill-formed UTF-8: one replacement character per maximal ill-formed subsequence.
TEST(Lexer, IllFormedUtf8) {
  const Case cases[] = {
      {"\x80", "!1:0'\xEF\xBF\xBD'"},
      {"\xE2\x82x", "!1:0'\xEF\xBF\xBD' IDENTIFIER:x"},
      {"\xE0\x80", "!1:0'\xEF\xBF\xBD' !1:1'\xEF\xBF\xBD'"},
      {"\xF0\x9F\x98", "!1:0'\xEF\xBF\xBD'"},
      {"\xFF"
       "a",
       "!1:0'\xEF\xBF\xBD' IDENTIFIER:a"},
      {"\xC3'x'", "!1:0'\xEF\xBF\xBD' LEX_STRING:'x'"},
      {"/*\xE2\x82\xAC\xE2*/\x80", "~C_LIKE_COMMENT:/*\xE2\x82\xAC\xE2*/ !1:6'\xEF\xBF\xBD'"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(dump(c.input), c.want) << "input: " << escape(c.input);
  }
}

// Positions in code points: start/stop over the whole text, line from 1, column from 0.
TEST(Lexer, Positions) {
  std::string_view text = "a\r\n 'é\r\nß' /* x\n y */ é b\n";
  struct Want {
    int32_t type;
    int64_t start, stop;
    int32_t line, column;
  };
  const Want want[] = {
      {IDENTIFIER, 0, 0, 1, 0}, {EOL, 1, 2, 1, 1},    {WS, 3, 3, 2, 0},
      {LEX_STRING, 4, 9, 2, 1}, {WS, 10, 10, 3, 2},   {C_LIKE_COMMENT, 11, 20, 3, 3},
      {WS, 21, 21, 4, 5},       {WS, 23, 23, 4, 7},   {IDENTIFIER, 24, 24, 4, 8},
      {EOL, 25, 25, 4, 9},      {kEOF, 26, 25, 5, 0},
  };
  std::string errors;
  Lexer lexer(text, &errors);
  int64_t index = 0;
  for (const Want& w : want) {
    Token t = lexer.Next();
    EXPECT_EQ(t.type, w.type) << "token " << index;
    EXPECT_EQ(t.start, w.start) << "token " << index;
    EXPECT_EQ(t.stop, w.stop) << "token " << index;
    EXPECT_EQ(t.line, w.line) << "token " << index;
    EXPECT_EQ(t.column, w.column) << "token " << index;
    EXPECT_EQ(t.index, index) << "token " << index;
    if (t.type != kEOF) ++index;
  }
  EXPECT_EQ(errors, "line 4:6 token recognition error at: 'é'\n");
  // End of input again and again, at the same place.
  Token again = lexer.Next();
  EXPECT_EQ(again.type, kEOF);
  EXPECT_EQ(again.start, 26);
  EXPECT_EQ(again.index, index);
  EXPECT_EQ(again.text(text), "<EOF>");
  EXPECT_EQ(lexer.errorCount(), 1);
}

// Byte offsets of token texts, and the bulk path agreeing with one-at-a-time delivery.
TEST(Lexer, TextsAndBulk) {
  std::string_view text = "CREATE TABLE \"x\" ('ä''b' -- c\r\n);";
  std::string errorsOne, errorsAll;
  Lexer lexer(text, &errorsOne);
  std::vector<Token> all = LexAll(text, &errorsAll);
  std::string joined;
  for (const Token& t : all) {
    Token one = lexer.Next();
    EXPECT_EQ(one.type, t.type);
    EXPECT_EQ(one.start, t.start);
    EXPECT_EQ(one.text(text), t.text(text));
    if (t.type != kEOF) joined += t.text(text);
  }
  EXPECT_EQ(all.back().type, kEOF);
  EXPECT_EQ(errorsOne, errorsAll);
  EXPECT_EQ(errorsAll,
            "line 1:13 token recognition error at: '\"'\n"
            "line 1:15 token recognition error at: '\"'\n");
  // The token texts and the skipped characters together are the whole text.
  EXPECT_EQ(joined, "CREATE TABLE x ('ä''b' -- c\r\n);");
}

// Errors reach the sink when the token after them is pulled, not before.
TEST(Lexer, ErrorsArriveWithTheNextToken) {
  std::string errors;
  Lexer lexer("a ? b", &errors);
  EXPECT_EQ(lexer.Next().type, IDENTIFIER);
  EXPECT_EQ(lexer.Next().type, WS);
  EXPECT_EQ(errors, "");
  EXPECT_EQ(lexer.Next().type, WS);
  EXPECT_EQ(errors, "line 1:2 token recognition error at: '?'\n");
}

// Unclosed comment openers, many on one line without a line end, each give signs.
TEST(Lexer, UnclosedOpenersRepeated) {
  std::string text;
  for (int i = 0; i < 20000; ++i) text += "/*x --y ";
  std::vector<Token> tokens = LexAll(text, nullptr);
  ASSERT_EQ(tokens.size(), 20000u * 8 + 1);
  EXPECT_EQ(tokens[0].type, SIGN);
  EXPECT_EQ(tokens[1].type, SIGN);
  EXPECT_EQ(tokens[4].type, SIGN);
  EXPECT_EQ(tokens[6].type, IDENTIFIER);
}

}  // namespace
}  // namespace grammar
