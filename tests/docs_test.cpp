// The published key reference, docs/annotations.md, against the code: the keys its tables list
// are exactly those of the key tables in the code, and each row's value form, JSON member and
// bad-value report are what the built binary does. Neither can change alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "pkg/metadata/extensions_column.h"
#include "pkg/metadata/extensions_table.h"
#include "tests/support/run.h"
#include "tests/support/schema.h"

using testsupport::RunVestrel;
using testsupport::TempDir;

namespace {

const std::string kDoc = std::string(VESTREL_SOURCE_DIR) + "/docs/annotations.md";
const std::string kKeyTableHeader = "| Key | Value | JSON member | Bad value |";
const std::string kColumnKeyPrefix = "column.NAME.";

struct DocRow {
  int line;
  std::string key;     // as documented: src_engine_id, or column.NAME.primary
  std::string value;   // value form: text, integer, boolean, ...
  std::string member;  // table_ext.src_engine_id or columns[].primary
  std::string bad;     // annotated, plain, pair, or — when every value is accepted

  bool column() const { return key.starts_with(kColumnKeyPrefix); }
  /// The key within its level: the column key after column.NAME., else the key itself.
  std::string levelKey() const { return column() ? key.substr(kColumnKeyPrefix.size()) : key; }
  std::string jsonName() const { return member.substr(member.rfind('.') + 1); }
  std::string where() const { return kDoc + ":" + std::to_string(line) + ": " + key; }
};

std::string trim(const std::string& s) {
  const size_t b = s.find_first_not_of(' ');
  if (b == std::string::npos) return "";
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

std::string withoutBackticks(std::string s) {
  std::erase(s, '`');
  return s;
}

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string compact(const std::string& key) {
  std::string out = lower(key);
  std::erase_if(out, [](char c) { return c == '_' || c == '-'; });
  return out;
}

/// The rows of every key table of the reference (tables headed by kKeyTableHeader).
std::vector<DocRow> documentedKeys() {
  std::ifstream in(kDoc);
  EXPECT_TRUE(in) << "cannot read " << kDoc;
  std::vector<DocRow> rows;
  std::string text;
  bool inTable = false;
  for (int line = 1; std::getline(in, text); ++line) {
    if (text == kKeyTableHeader) {
      inTable = true;
      std::getline(in, text);  // the separator row
      ++line;
      continue;
    }
    if (!inTable || !text.starts_with("|")) {
      inTable = false;
      continue;
    }
    std::vector<std::string> cells;
    std::stringstream cellStream(text.substr(1));
    for (std::string cell; std::getline(cellStream, cell, '|');) cells.push_back(trim(cell));
    if (cells.size() != 4) {
      ADD_FAILURE() << kDoc << ":" << line << ": a key row needs 4 cells: " << text;
      continue;
    }
    rows.push_back(
        {line, withoutBackticks(cells[0]), cells[1], withoutBackticks(cells[2]), cells[3]});
  }
  return rows;
}

std::string listed(const std::set<std::string>& keys) {
  std::string out;
  for (const auto& k : keys) out += " " + k;
  return out.empty() ? " (none)" : out;
}

// Keys in one set and not the other, both ways.
void expectSameKeys(const std::set<std::string>& documented, const std::set<std::string>& code,
                    const std::string& level) {
  std::set<std::string> onlyDoc, onlyCode;
  std::ranges::set_difference(documented, code, std::inserter(onlyDoc, onlyDoc.end()));
  std::ranges::set_difference(code, documented, std::inserter(onlyCode, onlyCode.end()));
  EXPECT_TRUE(onlyDoc.empty()) << level << " keys documented but not in the code (compact form):"
                               << listed(onlyDoc);
  EXPECT_TRUE(onlyCode.empty()) << level << " keys in the code but not documented (compact form):"
                                << listed(onlyCode);
}

TEST(Docs, KeyTablesListExactlyTheKeysOfTheCode) {
  const std::vector<DocRow> rows = documentedKeys();
  ASSERT_FALSE(rows.empty()) << "no key table found in " << kDoc;
  std::set<std::string> docTable, docColumn, codeTable, codeColumn;
  for (const DocRow& row : rows) {
    auto& level = row.column() ? docColumn : docTable;
    EXPECT_TRUE(level.insert(compact(row.levelKey())).second) << row.where() << ": listed twice";
  }
  // The export keys are matched without regard to letter case, so the code spells them in mixed
  // case; all keys compare here in the compact form.
  for (std::string_view k : metadata::TableKeyNames()) codeTable.insert(compact(std::string(k)));
  for (std::string_view k : metadata::ColumnKeyNames()) codeColumn.insert(compact(std::string(k)));
  expectSameKeys(docTable, codeTable, "table");
  expectSameKeys(docColumn, codeColumn, "column");
}

TEST(Docs, RoutingPrefixesAreDocumented) {
  std::ifstream in(kDoc);
  const std::string doc((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (std::string_view prefix :
       {metadata::kNormalizePhonePrefix, metadata::kRulePrefix, metadata::kColumnPrefix}) {
    const std::string row = "| `" + std::string(prefix);
    EXPECT_NE(doc.find(row), std::string::npos) << "no routing row for " << prefix;
  }
}

// A value for each documented value form, and what the JSON then holds.
struct Sample {
  std::string value;       // as written in the annotation
  std::string expected;    // the JSON value
  std::string conversion;  // name in the failure text; empty when every value is accepted
};

const std::map<std::string, Sample>& samples() {
  static const std::map<std::string, Sample> kSamples = {
      {"text", {"' Ab\u00df c '", "\" Ab\u00df c \"", ""}},
      {"text, upper-cased", {"' Ab\u00df c '", "\" ABSS C \"", ""}},
      {"text, lower-cased", {"' Ab\u00df c '", "\" ab\u00df c \"", ""}},
      {"text, trimmed", {"' Ab\u00df c '", "\"Ab\u00df c\"", ""}},
      {"text, trimmed and upper-cased", {"' Ab\u00df c '", "\"ABSS C\"", ""}},
      {"integer", {"-42", "-42", "Atoi"}},
      {"decimal integer", {"'-42'", "-42", "ParseInt"}},
      {"boolean", {"TRUE", "true", "ParseBool"}},
  };
  return kSamples;
}

// One table with two columns and the given annotation; C1 is not in a primary index, so every
// member a pair can set starts empty.
testsupport::RunResult runAnnotated(const TempDir& dir, const std::string& pairs) {
  dir.Write("t.sql",
            "CREATE MULTISET TABLE D.T (C1 INTEGER, C2 INTEGER);\r\n/*+ " + pairs + " */\r\n");
  return RunVestrel({"-file", "t.sql"}, dir.path());
}

// "+KEY=VALUE" for the row's key (column keys on the column C1). Built by appending: GCC 12
// warns falsely (-Wrestrict) on a literal + std::string temporary here.
std::string pair(const DocRow& row, const std::string& value) {
  std::string out = "+";
  out += row.column() ? "column.C1." : "";
  out += row.levelKey();
  out += "=";
  out += value;
  return out;
}

TEST(Docs, EveryKeyRowDescribesTheBinary) {
  const std::vector<DocRow> rows = documentedKeys();
  ASSERT_FALSE(rows.empty());
  TempDir dir;
  for (const DocRow& row : rows) {
    SCOPED_TRACE(row.where());
    auto sample = samples().find(row.value);
    if (sample == samples().end()) {
      ADD_FAILURE() << "unknown value form: " << row.value;
      continue;
    }
    const std::string prefix = row.column() ? "columns[]." : "table_ext.";
    EXPECT_TRUE(row.member.starts_with(prefix)) << "member " << row.member;

    // A good value lands in the documented member, in the table_ext object or in C1's object.
    auto r = runAnnotated(dir, pair(row, sample->second.value));
    ASSERT_EQ(r.status, 0) << r.out;
    std::string member = "\"";
    member += row.jsonName();
    member += "\":";
    member += sample->second.expected;
    const size_t at = r.out.find(member);
    const size_t ext = r.out.find("\"table_ext\":{");
    const size_t c2 = r.out.find("{\"name\":\"C2\"");
    EXPECT_NE(at, std::string::npos)
        << "expected " << row.jsonName() << " = " << sample->second.expected << " in " << r.out;
    if (at != std::string::npos) {
      EXPECT_TRUE(row.column() ? at < c2 : at > ext) << "member in the wrong object: " << r.out;
    }

    // A bad value is reported in the documented form.
    const std::string& conversion = sample->second.conversion;
    if (conversion.empty()) {
      EXPECT_EQ(row.bad, "—") << "a text value cannot be bad";
      continue;
    }
    r = runAnnotated(dir, pair(row, "'x'"));
    EXPECT_EQ(r.status, 1);
    std::string failure = "strconv.";
    failure += conversion;
    failure += ": parsing \"x\": invalid syntax";
    std::string keyNote = "> key=";
    keyNote += lower(row.levelKey());
    keyNote += "\n";
    if (row.bad == "annotated") {
      EXPECT_TRUE(r.out.starts_with(failure + "\n")) << r.out;
      EXPECT_NE(r.out.find(keyNote), std::string::npos) << r.out;
    } else if (row.bad == "plain") {
      EXPECT_TRUE(r.out.starts_with(failure + "\n")) << r.out;
      EXPECT_EQ(r.out.find("key="), std::string::npos) << r.out;
    } else if (row.bad == "pair") {
      EXPECT_TRUE(r.out.starts_with(lower(row.levelKey()) + "=x: " + failure + "\n")) << r.out;
      EXPECT_EQ(r.out.find("key="), std::string::npos) << r.out;
    } else {
      ADD_FAILURE() << "a " << row.value
                    << " value can be bad; its form is not documented: " << row.bad;
    }
  }
}

// SRC-ENGINE-ID and SrcEngineId for src_engine_id: the key is matched in its compact form.
std::string dashedUpper(const std::string& key) {
  std::string out = key;
  for (char& c : out) c = c == '_' ? '-' : static_cast<char>(std::toupper(c));
  return out;
}
std::string camelJoined(const std::string& key) {
  std::string out;
  bool raise = true;
  for (char c : key) {
    if (c == '_') {
      raise = true;
    } else {
      out += raise ? static_cast<char>(std::toupper(c)) : c;
      raise = false;
    }
  }
  return out;
}

TEST(Docs, KeysMatchWhateverTheirCaseAndSeparators) {
  const std::vector<DocRow> rows = documentedKeys();
  ASSERT_FALSE(rows.empty());
  TempDir dir;
  for (auto* spell : {&dashedUpper, &camelJoined}) {
    std::string pairs;
    for (const DocRow& row : rows) {
      auto sample = samples().find(row.value);
      if (sample == samples().end()) continue;  // reported by the test above
      const std::string key = row.column() ? "column.C1." + spell(row.levelKey()) : spell(row.key);
      pairs += "+" + key + "=" + sample->second.value + "\r\n";
    }
    SCOPED_TRACE(pairs);
    auto r = runAnnotated(dir, pairs);
    EXPECT_EQ(r.status, 0) << r.out;
    testsupport::ExpectValidOutput(r.out);
  }
}

}  // namespace
