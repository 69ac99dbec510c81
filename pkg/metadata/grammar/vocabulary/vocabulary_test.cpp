// The token types the grammar produces, checked against the vocabulary the language defines, and
// the vocabulary tables checked against the .tokens file of the generated parser.
#include "pkg/metadata/grammar/vocabulary/vocabulary.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "pkg/metadata/grammar/vocabulary/rules.h"
#include "pkg/metadata/grammar/vocabulary/token.h"

namespace grammar {
namespace {

// A relative path, resolved against the working directory, so the tests find the file only when
// run from the directory that holds pkg/.
constexpr const char* kTokensFile = "pkg/metadata/grammar/parser/TeradataStatement.tokens";

// The keywords in type order, types 7 to 152.
constexpr const char* kKeywords =
    "AFTER ALL ALWAYS AND AS AUTO AUTOTEMP BEFORE BIGINT BINARY BLOB BLOCKCOMPRESSION "
    "BLOCKCOMPRESSIONALGORITHM BLOCKCOMPRESSIONLEVEL BSON BY BYTE BYTEINT BYTES CASE_N "
    "CASESPECIFIC "
    "CHAR CHARACTER CHECKSUM CLOB COLLECT COLOCATE COLUMN COMMENT COMMIT COMPRESS CONCURRENT "
    "CREATE "
    "CS DATABASE DATABLOCKSIZE DATE DAY DEC DECIMAL DEFAULT DELETE DOUBLE DUAL ELZS_H FALLBACK "
    "FALSE "
    "FLOAT FOR FORMAT FREESPACE GLOBAL GRAPHIC HASH HOUR IDENTITY INDEX INLINE INSERT INT INTEGER "
    "INTERVAL IS ISOLATED JOURNAL JSON KANJI1 KANJISJIS KBYTES KILOBYTES LARGE LATIN LENGTH LOAD "
    "LOADING LOCAL LOG LONG MANUAL MAP MAXIMUM MAXVALUELENGTH MERGEBLOCKRATIO MINIMUM MINUTE MONTH "
    "MULTISET NAMED NEVER NO NONE NONTEMPORAL NOT NULL NUMBER NUMERIC OBJECT OFF ON OR ORDER "
    "PARTITION "
    "PERCENT PERIOD PRECISION PRESERVE PRIMARY PROTECTION RANGE_N REAL ROWS SAMPLE SYSUDTLIB "
    "SECOND "
    "SET SMALLINT STATISTICS STATS STORAGE SUMMARY TABLE TEMPORARY TIME TIMESTAMP TITLE TO "
    "TRANSACTIONTIME TRUE UBJSON UC UESCAPE UNICODE UNIQUE UPPERCASE USING VALIDTIME VALUES "
    "VARBYTE "
    "VARCHAR VARGRAPHIC VARYING VOLATILE WITH YEAR ZLIB ZONE";

// Types 153 to 173 with their literal names ("" where none) and channels.
struct Other {
  const char* name;
  // Compared as raw text with the tokens file, so the single quotes are part of the value.
  const char* literal;
  int32_t channel;
};
constexpr Other kOthers[] = {
    {"PIPE", "'|'", 0},
    {"AMPERSAND", "'&'", 0},
    {"IDENTIFIER", "", 0},
    {"LEX_STRING", "", 0},
    {"UNSIGNED_INT", "", 0},
    {"INT", "", 0},
    {"FLOAT", "", 0},
    {"DIGIT", "", 0},
    {"LESS", "'<'", 0},
    {"GREATER", "'>'", 0},
    {"EQUALS", "'='", 0},
    {"EXTEND_START", "'/*+'", 0},
    {"LINE_EXTEND_START", "'--+'", 0},
    {"EXTEND_END", "'*/'", 0},
    {"LINE_COMMENT", "", 1},
    {"C_LIKE_COMMENT", "", 1},
    {"EMPTY_COMMENT", "'/**/'", 1},
    {"SIGN", "", 0},
    {"EXTEND_IDENTIFIER", "", 0},
    {"EOL", "", 1},
    {"WS", "", 1},
};

// The two directions differ because a type may have both a name and a literal: type 153 is found
// under "PIPE" in one map and gives "'|'" in the other.
struct TokensFile {
  std::map<std::string, int> symbolic;  // name -> type
  std::map<int, std::string> literal;   // type -> 'text'
};

// Splits each line into a key and a number; a key that opens with a single quote is a literal, any
// other a symbolic name. A file that can't be opened is a recorded failure and gives empty maps,
// since a gtest ASSERT can't be used in a function that returns a value.
TokensFile ReadTokensFile() {
  TokensFile file;
  std::ifstream in(kTokensFile);
  EXPECT_TRUE(in) << "cannot open " << kTokensFile;
  std::string line;
  while (std::getline(in, line)) {
    // The last '=' separates the type, because a literal may hold one itself: "'='=163" must split
    // into "'='" and 163.
    auto eq = line.rfind('=');
    if (eq == std::string::npos) continue;
    std::string name = line.substr(0, eq);
    int type = std::stoi(line.substr(eq + 1));
    if (name.front() == '\'') {
      file.literal[type] = name;
    } else {
      file.symbolic[name] = type;
    }
  }
  return file;
}

// One running type goes through the implicit tokens (1 to 6), the keywords and then kOthers, so a
// word added, dropped or moved in either list shifts the types expected after it.
TEST(Vocabulary, TokensFileHasTheDefinedTypes) {
  TokensFile file = ReadTokensFile();

  const char* implicit[] = {"';'", "'.'", "','", "'('", "')'", "'U'"};
  for (int i = 0; i < 6; ++i) {
    // Indexing adds a missing name with type 0, which never equals an expected type, so absence
    // fails here.
    EXPECT_EQ(file.symbolic["T__" + std::to_string(i)], i + 1);
    EXPECT_EQ(file.literal[i + 1], implicit[i]);
  }

  std::istringstream words(kKeywords);
  std::string word;
  int type = 7;
  while (words >> word) {
    EXPECT_EQ(file.symbolic["KW_" + word], type) << word;
    // Uses count, not indexing: indexing would insert an empty literal and upset the size check at
    // the end.
    EXPECT_EQ(file.literal.count(type), 0u) << word;
    ++type;
  }
  // 146 keywords from type 7 on end at 152, leaving 153 for the first entry of kOthers.
  EXPECT_EQ(type, 153);

  for (const Other& other : kOthers) {
    EXPECT_EQ(file.symbolic[other.name], type) << other.name;
    if (*other.literal) {
      EXPECT_EQ(file.literal[type], other.literal) << other.name;
    } else {
      EXPECT_EQ(file.literal.count(type), 0u) << other.name;
    }
    ++type;
  }
  // 6 implicit tokens, 146 keywords and 21 others make 173; a name in the file that no list above
  // holds shows up here.
  EXPECT_EQ(file.symbolic.size(), 173u);
  // The six implicit tokens and the nine entries of kOthers with a non-empty literal.
  EXPECT_EQ(file.literal.size(), 6u + 9u);
}

TEST(Vocabulary, TablesMatchTokensFile) {
  TokensFile file = ReadTokensFile();
  // Stops the test at once, because the loop over types below takes its bound from this constant.
  ASSERT_EQ(kMaxTokenType, 173);
  for (const auto& [name, type] : file.symbolic) {
    // True only for names that begin with "T__"; the vocabulary table must give these implicit
    // tokens an empty name.
    if (name.rfind("T__", 0) == 0) {
      EXPECT_EQ(SymbolicName(type), "") << name;
    } else {
      EXPECT_EQ(SymbolicName(type), name);
    }
  }
  // Goes over types rather than file entries, so a literal in the table that the file lacks fails
  // too.
  for (int32_t t = 1; t <= kMaxTokenType; ++t) {
    auto it = file.literal.find(t);
    EXPECT_EQ(LiteralName(t), it == file.literal.end() ? "" : it->second) << t;
  }
  // Relies on kOthers being in type order from PIPE on: entry 14, LINE_COMMENT, is checked as type
  // 167.
  for (int32_t i = 0; i < 21; ++i) {
    EXPECT_EQ(ChannelOf(PIPE + i), kOthers[i].channel) << kOthers[i].name;
  }
  EXPECT_EQ(ChannelOf(KW_CREATE), kDefaultChannel);
  EXPECT_EQ(kFirstKeyword, 7);
  EXPECT_EQ(kLastKeyword, 152);
  // SYSUDTLIB stands before SECOND, out of alphabetical order; sorting the keywords would move
  // SECOND to 119.
  EXPECT_EQ(KW_SYSUDTLIB, 119);
  EXPECT_EQ(KW_SECOND, 120);
}

// A literal wins over a symbolic name, which serves where there is none; 0 and 174 lie just
// outside the valid types.
TEST(Vocabulary, DisplayNames) {
  struct Row {
    int32_t type;
    std::string_view display;
  };
  const Row rows[] = {
      {kEOF, "<EOF>"},
      {SEMICOLON, "';'"},
      {UNICODE_U, "'U'"},
      {KW_CREATE, "KW_CREATE"},
      {IDENTIFIER, "IDENTIFIER"},
      {EXTEND_START, "'/*+'"},
      {LINE_EXTEND_START, "'--+'"},
      {EMPTY_COMMENT, "'/**/'"},
      {WS, "WS"},
      {0, "<INVALID>"},
      {174, "<INVALID>"},
  };
  for (const Row& row : rows) EXPECT_EQ(DisplayName(row.type), row.display) << row.type;
}

TEST(Rules, NamesInGrammarOrder) {
  EXPECT_EQ(RuleName(Rule::Program), "program");
  EXPECT_EQ(RuleName(Rule::Create_statement), "create_statement");
  EXPECT_EQ(RuleName(Rule::Footer_volatile_rows), "footer_volatile_rows");
  // Ties the count to the last rule, so a rule appended after it without updating this test fails.
  EXPECT_EQ(static_cast<int>(Rule::Footer_volatile_rows), kRuleCount - 1);
  // One past the last rule must give an empty name, not a read beyond the table.
  EXPECT_EQ(RuleName(static_cast<Rule>(kRuleCount)), "");
}

}  // namespace
}  // namespace grammar
