// Whole scripts in the lenient mode, run through the real binary with -lenient, each CREATE TABLE
// with a column list checked, table by table, against a data file written by reading the
// scripts: the fixtures of tests/fixtures/ddl against tests/fixtures/lenient/ddl_tables.txt and,
// when they are there, the real scripts beside the repository against corpus_tables.txt.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/inputs.h"
#include "tests/support/json_read.h"
#include "tests/support/run.h"
#include "tests/support/schema.h"

using testsupport::JsonItems;
using testsupport::JsonMember;
using testsupport::RunResult;
using testsupport::RunVestrel;

namespace {

// A folder of scripts and the data file that lists the tables of each.
struct ScriptSet {
  std::string name;
  std::string folder;  // "/" ended
  std::string dataFile;
};

const std::string kData = std::string(VESTREL_SOURCE_DIR) + "/tests/fixtures/lenient/";

// The fixtures written for this project.
ScriptSet fixtures() {
  return {"fixtures", std::string(VESTREL_SOURCE_DIR) + "/tests/fixtures/ddl/",
          kData + "ddl_tables.txt"};
}

// The real scripts by others, when they are there.
ScriptSet realScripts() {
  return {"real scripts", testsupport::RealScriptFolder(), kData + "corpus_tables.txt"};
}

// What the tests compare of one table record.
struct TableRecord {
  std::string database;  // empty: none
  std::string name;
  std::vector<std::string> columns;
  std::vector<std::string> piColumns;
  bool piIsUpi = false;
  int line = 0;  // where the data file gives it
};

// The tables one script must give, in script order.
struct ScriptTables {
  std::string file;
  int line = 0;
  std::vector<TableRecord> tables;
};

// --- The data file. ---

// A name as the data file writes it: bare, or double-quoted (with "" for a quote inside) when it
// is empty, is "-" or holds a character that separates the fields of a line.
std::string written(const std::string& name) {
  if (!name.empty() && name != "-" && name.find_first_of(" \t\",.=") == std::string::npos) {
    return name;
  }
  std::string s = "\"";
  for (char c : name) {
    s += c;
    if (c == '"') s += '"';
  }
  return s + "\"";
}

// Reads the name at `pos`: a double-quoted name, or the characters up to the first of `stops` or
// the end of the line. False for an unclosed quote or an empty bare name.
bool readName(const std::string& line, size_t& pos, std::string_view stops, std::string& name,
              bool& quoted) {
  name.clear();
  quoted = pos < line.size() && line[pos] == '"';
  if (!quoted) {
    size_t end = line.find_first_of(stops, pos);
    if (end == std::string::npos) end = line.size();
    name = line.substr(pos, end - pos);
    pos = end;
    return !name.empty();
  }
  for (++pos; pos < line.size(); ++pos) {
    if (line[pos] != '"') {
      name += line[pos];
    } else if (pos + 1 < line.size() && line[pos + 1] == '"') {
      name += '"';
      ++pos;
    } else {
      ++pos;
      return true;
    }
  }
  return false;
}

// Moves `pos` past `word` when the line has it there.
bool take(const std::string& line, size_t& pos, std::string_view word) {
  if (line.compare(pos, word.size(), word) != 0) return false;
  pos += word.size();
  return true;
}

// Reads "table <database>.<name> pi=<column,column>|- upi=yes|no cols=<n>"; the error, or "".
std::string readTableLine(const std::string& line, TableRecord& t, size_t& cols) {
  size_t pos = 0;
  bool quoted = false;
  take(line, pos, "table ");
  if (!readName(line, pos, ".", t.database, quoted) || !take(line, pos, ".")) {
    return "want table <database>.<name>, with - for no database";
  }
  if (!quoted && t.database == "-") t.database.clear();
  if (!readName(line, pos, " ", t.name, quoted)) return "want a table name after the dot";
  if (!take(line, pos, " pi=")) return "want pi= after the table name";
  if (!take(line, pos, "-")) {
    std::string column;
    do {
      if (!readName(line, pos, ", ", column, quoted)) return "want pi=- or pi=<column,column>";
      t.piColumns.push_back(column);
    } while (take(line, pos, ","));
  }
  if (take(line, pos, " upi=yes")) {
    t.piIsUpi = true;
  } else if (!take(line, pos, " upi=no")) {
    return "want upi=yes or upi=no after pi=";
  }
  if (!take(line, pos, " cols=") || pos == line.size() ||
      line.find_first_not_of("0123456789", pos) != std::string::npos) {
    return "want cols=<number of columns> at the end";
  }
  cols = std::stoul(line.substr(pos));
  return "";
}

// Reads "columns <name> <name> ..."; the error, or "".
std::string readColumnsLine(const std::string& line, std::vector<std::string>& columns) {
  size_t pos = 0;
  take(line, pos, "columns");
  while (pos < line.size()) {
    if (!take(line, pos, " ")) return "want one blank before each column name";
    std::string name;
    bool quoted = false;
    if (!readName(line, pos, " ", name, quoted)) return "want a column name after each blank";
    columns.push_back(name);
  }
  return "";
}

// The blocks of the data file, or (in `errors`, one per line) what is wrong with it.
std::vector<ScriptTables> readExpected(const std::string& dataFile, std::string& errors) {
  std::vector<ScriptTables> scripts;
  std::ifstream in(dataFile);
  if (!in) errors += "cannot read " + dataFile + "\n";
  std::string line;
  size_t cols = 0;
  bool wantColumns = false;  // a table line waits for its columns line
  for (int number = 1; std::getline(in, line); ++number) {
    auto fail = [&](const std::string& why) {
      errors += dataFile + ":" + std::to_string(number) + ": " + why + ": " + line + "\n";
    };
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    if (wantColumns != line.starts_with("columns")) {
      fail(wantColumns ? "want the columns line of the table above"
                       : "a columns line needs a table line above it");
    }
    if (line.starts_with("file ")) {
      scripts.push_back({line.substr(5), number, {}});
      wantColumns = false;
    } else if (line.starts_with("table ")) {
      if (scripts.empty()) {
        fail("a table line before the first file line");
        continue;
      }
      TableRecord t;
      t.line = number;
      cols = std::string::npos;  // unknown until the table line reads well
      std::string why = readTableLine(line, t, cols);
      if (!why.empty()) fail(why);
      scripts.back().tables.push_back(t);
      wantColumns = true;
    } else if (line.starts_with("columns") && wantColumns) {
      TableRecord& t = scripts.back().tables.back();
      std::string why = readColumnsLine(line, t.columns);
      if (!why.empty()) fail(why);
      // The count is written apart from the names, so a name lost or split in an edit shows.
      if (cols != std::string::npos && t.columns.size() != cols) {
        fail(std::to_string(t.columns.size()) +
             " names, but the table line says cols=" + std::to_string(cols));
      }
      wantColumns = false;
    } else if (!line.starts_with("columns")) {
      fail("want a file, table or columns line");
    }
  }
  if (wantColumns) errors += dataFile + ": the last table has no columns line\n";
  return scripts;
}

// --- The tool's output. ---

void appendUtf8(std::string& s, unsigned cp) {
  if (cp < 0x80) {
    s += static_cast<char>(cp);
  } else if (cp < 0x800) {
    s += static_cast<char>(0xC0 | (cp >> 6));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    s += static_cast<char>(0xE0 | (cp >> 12));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (cp >> 18));
    s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// The four hex digits at `at` of `raw`, if they are there.
bool hex4(const std::string& raw, size_t at, unsigned& value) {
  if (at + 4 >= raw.size()) return false;  // the closing quote follows them
  value = 0;
  for (size_t i = at; i < at + 4; ++i) {
    char c = raw[i];
    int digit = c >= '0' && c <= '9'   ? c - '0'
                : c >= 'a' && c <= 'f' ? c - 'a' + 10
                : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                       : -1;
    if (digit < 0) return false;
    value = value * 16 + digit;
  }
  return true;
}

// The text of the JSON string `raw` (quotes included); false when `raw` is no JSON string.
bool jsonText(const std::string& raw, std::string& text) {
  text.clear();
  if (raw.size() < 2 || raw.front() != '"' || raw.back() != '"') return false;
  const size_t end = raw.size() - 1;
  for (size_t i = 1; i < end; ++i) {
    if (raw[i] != '\\') {
      text += raw[i];
      continue;
    }
    if (++i == end) return false;
    switch (raw[i]) {
      case '"':
      case '\\':
      case '/':
        text += raw[i];
        break;
      case 'b':
        text += '\b';
        break;
      case 'f':
        text += '\f';
        break;
      case 'n':
        text += '\n';
        break;
      case 'r':
        text += '\r';
        break;
      case 't':
        text += '\t';
        break;
      case 'u': {
        unsigned cp = 0, low = 0;
        if (!hex4(raw, i + 1, cp)) return false;
        i += 4;
        if (cp >= 0xD800 && cp < 0xDC00 && raw.compare(i + 1, 2, "\\u") == 0 &&
            hex4(raw, i + 3, low) && low >= 0xDC00 && low < 0xE000) {
          cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
          i += 6;
        }
        appendUtf8(text, cp);
        break;
      }
      default:
        return false;
    }
  }
  return true;
}

// The tables of one output, with a line per member that is not of the expected kind.
std::vector<TableRecord> tablesOf(const std::string& out, std::string& problems) {
  std::vector<TableRecord> tables;
  auto text = [&](const std::string& raw, const std::string& what, std::string& into) {
    if (raw == "<absent>") return;  // written only when not empty
    if (!jsonText(raw, into)) problems += what + " is no JSON string: " + raw + "\n";
  };
  for (const auto& [index, object] : JsonItems(out.substr(0, out.find('\n')))) {
    TableRecord t;
    const std::string where = "table " + std::to_string(std::stoul(index) + 1) + ": ";
    text(JsonMember(object, "database"), where + "\"database\"", t.database);
    text(JsonMember(object, "name"), where + "\"name\"", t.name);
    for (const auto& column : JsonItems(JsonMember(object, "columns"))) {
      std::string name;
      text(JsonMember(column.second, "name"), where + "column name", name);
      t.columns.push_back(name);
    }
    const std::string pi = JsonMember(object, "pi_columns");
    if (pi.empty() || pi[0] != '[') problems += where + "\"pi_columns\" is no array: " + pi + "\n";
    for (const auto& column : JsonItems(pi)) {
      std::string name;
      text(column.second, where + "\"pi_columns\" entry", name);
      t.piColumns.push_back(name);
    }
    const std::string upi = JsonMember(object, "pi_is_upi");
    if (upi != "true" && upi != "false") problems += where + "\"pi_is_upi\" is " + upi + "\n";
    t.piIsUpi = upi == "true";
    tables.push_back(t);
  }
  return tables;
}

// --- Comparing. ---

std::string joined(const std::vector<std::string>& names, const char* sep) {
  std::string s;
  for (const std::string& n : names) {
    if (!s.empty()) s += sep;
    s += written(n);
  }
  return s;
}

// One table in the form of the data file (without the count): two lines that a failing check
// shows side by side.
std::string describe(const TableRecord& t) {
  return "table " + (t.database.empty() ? "-" : written(t.database)) + "." + written(t.name) +
         " pi=" + (t.piColumns.empty() ? "-" : joined(t.piColumns, ",")) +
         " upi=" + (t.piIsUpi ? "yes" : "no") + "\ncolumns " + joined(t.columns, " ");
}

std::string tableNames(const std::vector<TableRecord>& tables) {
  std::string s;
  for (const TableRecord& t : tables) {
    if (!s.empty()) s += ' ';
    if (!t.database.empty()) s += written(t.database) + ".";
    s += written(t.name);
  }
  return s.empty() ? "(none)" : s;
}

// At most the first `limit` characters of a long text.
std::string head(const std::string& text, size_t limit = 2000) {
  return text.size() <= limit ? text : text.substr(0, limit) + "...";
}

TEST(LenientCorpus, DataFilesAreWellFormed) {
  for (const ScriptSet& set : {fixtures(), realScripts()}) {
    std::string errors;
    std::vector<ScriptTables> scripts = readExpected(set.dataFile, errors);
    EXPECT_EQ(errors, "");
    EXPECT_FALSE(scripts.empty()) << set.dataFile;
    std::map<std::string, int> blocks;
    for (const ScriptTables& s : scripts) {
      EXPECT_TRUE(s.file.ends_with(".sql")) << set.dataFile << ":" << s.line << ": " << s.file;
      EXPECT_EQ(++blocks[s.file], 1)
          << set.dataFile << ":" << s.line << ": a second block for " << s.file;
    }
  }
}

// A script added to the folder needs its block in the data file before the lenient mode can be
// held to it.
void expectEveryScriptCovered(const ScriptSet& set) {
  std::vector<std::string> onDisk;
  for (const auto& entry : std::filesystem::directory_iterator(set.folder)) {
    if (entry.path().extension() == ".sql") onDisk.push_back(entry.path().filename().string());
  }
  std::sort(onDisk.begin(), onDisk.end());
  std::string errors;
  std::vector<std::string> covered;
  for (const ScriptTables& s : readExpected(set.dataFile, errors)) covered.push_back(s.file);
  std::sort(covered.begin(), covered.end());
  for (const std::string& f : onDisk) {
    EXPECT_TRUE(std::binary_search(covered.begin(), covered.end(), f))
        << f << " is in " << set.folder << " but has no block in " << set.dataFile;
  }
  for (const std::string& f : covered) {
    EXPECT_TRUE(std::binary_search(onDisk.begin(), onDisk.end(), f))
        << set.dataFile << " has a block for " << f << ", which is not in " << set.folder;
  }
  EXPECT_FALSE(onDisk.empty()) << "no .sql file in " << set.folder;
}

// Every script is read to its end (exit status 0) and gives exactly the tables the data file
// lists, each with its database, name, columns and primary index.
void expectEveryTable(const ScriptSet& set) {
  std::string errors;
  const std::vector<ScriptTables> scripts = readExpected(set.dataFile, errors);
  ASSERT_EQ(errors, "") << "the data file is not well formed";
  size_t tables = 0;
  for (const ScriptTables& s : scripts) {
    const std::string path = set.folder + s.file;
    if (!std::filesystem::exists(path)) continue;  // reported by expectEveryScriptCovered
    SCOPED_TRACE("script " + path);
    RunResult r = RunVestrel({"-lenient", "-file", path});
    if (r.status != 0) {
      ADD_FAILURE() << s.file << ": exit status " << r.status << ", want 0 (every CREATE TABLE "
                    << "with a column list read)\nstandard error:\n"
                    << head(r.err) << "\nstandard output:\n"
                    << head(r.out);
      continue;
    }
    testsupport::ExpectValidOutput(r.out);
    std::string problems;
    const std::vector<TableRecord> got = tablesOf(r.out, problems);
    EXPECT_EQ(problems, "") << s.file << ": members of an unexpected kind";
    EXPECT_EQ(got.size(), s.tables.size())
        << s.file << ": number of tables\n  read:     " << tableNames(got)
        << "\n  expected: " << tableNames(s.tables) << " (data file line " << s.line << ")";
    for (size_t i = 0; i < std::min(got.size(), s.tables.size()); ++i) {
      const TableRecord& want = s.tables[i];
      EXPECT_EQ(describe(got[i]), describe(want))
          << s.file << ": table " << i + 1 << " of " << s.tables.size() << ", "
          << written(want.name) << " (data file line " << want.line << ")";
    }
    tables += s.tables.size();
  }
  std::printf("%s: %zu scripts, %zu tables\n", set.name.c_str(), scripts.size(), tables);
}

TEST(LenientCorpus, FixtureScripts) {
  expectEveryScriptCovered(fixtures());
  expectEveryTable(fixtures());
}

TEST(LenientCorpus, RealScripts) {
  if (testsupport::RealScripts().empty()) GTEST_SKIP() << "no real scripts beside the repository";
  expectEveryScriptCovered(realScripts());
  expectEveryTable(realScripts());
}

}  // namespace
