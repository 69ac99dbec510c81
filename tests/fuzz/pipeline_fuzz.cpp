// libFuzzer target: the whole pipeline from the raw bytes of a script file, as the tool runs it:
// code-page detection and conversion, CR LF line ends, the parse run (parse, walk, listener) and
// the JSON form. Every input must end in exactly one of two ways: a non-empty error text, or one
// JSON array that is compact, well-formed and valid UTF-8 (the streamed form and the whole form
// the same). Crashes, hangs and leaks are the fuzzer's and the sanitizers' to see.
#include <fcntl.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "pkg/codepage/codepage.h"
#include "pkg/debug/debug.h"
#include "pkg/fsutils/fsutils.h"
#include "pkg/metadata/grammar/fast_parser/fast_parser.h"
#include "pkg/metadata/grammar/testing/table_count.h"
#include "pkg/metadata/table.h"
#include "pkg/metadata/table_teradata_parse_ddl.h"
#include "pkg/metadata/tera_listener.h"

namespace {

[[noreturn]] void fail(const char* what, std::string_view detail, std::string_view script) {
  std::fprintf(stderr, "pipeline: %s\n%.*s\n--- script ---\n%.*s\n", what,
               static_cast<int>(detail.size()), detail.data(), static_cast<int>(script.size()),
               script.data());
  std::abort();
}

// Length of the well-formed UTF-8 sequence at `p` (RFC 3629: no overlong forms, no surrogates,
// nothing above U+10FFFF), or 0.
size_t utf8Length(const unsigned char* p, const unsigned char* end) {
  auto cont = [&](size_t i) { return p + i < end && (p[i] & 0xC0) == 0x80; };
  const unsigned char b = p[0];
  if (b < 0x80) return 1;
  if (b >= 0xC2 && b <= 0xDF) return cont(1) ? 2 : 0;
  if (b >= 0xE0 && b <= 0xEF) {
    if (!cont(1) || !cont(2)) return 0;
    if (b == 0xE0 && p[1] < 0xA0) return 0;   // overlong
    if (b == 0xED && p[1] >= 0xA0) return 0;  // surrogate
    return 3;
  }
  if (b >= 0xF0 && b <= 0xF4) {
    if (!cont(1) || !cont(2) || !cont(3)) return 0;
    if (b == 0xF0 && p[1] < 0x90) return 0;   // overlong
    if (b == 0xF4 && p[1] >= 0x90) return 0;  // above U+10FFFF
    return 4;
  }
  return 0;
}

bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool isHex(unsigned char c) {
  return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Reads one JSON string at `*pos` (at its opening quote); false when it is not one.
bool readString(std::string_view s, size_t* pos) {
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  const auto* end = p + s.size();
  size_t i = *pos + 1;
  while (p + i < end) {
    const unsigned char c = p[i];
    if (c == '"') {
      *pos = i + 1;
      return true;
    }
    if (c < 0x20) return false;
    if (c == '\\') {
      if (p + i + 1 >= end) return false;
      const unsigned char e = p[i + 1];
      if (e == 'u') {
        if (p + i + 6 > end) return false;
        for (size_t k = 2; k < 6; ++k) {
          if (!isHex(p[i + k])) return false;
        }
        i += 6;
      } else if (std::string_view("\"\\/bfnrt").find(static_cast<char>(e)) !=
                 std::string_view::npos) {
        i += 2;
      } else {
        return false;
      }
      continue;
    }
    const size_t n = utf8Length(p + i, end);
    if (n == 0) return false;
    i += n;
  }
  return false;
}

// Reads one number, true, false or null at `*pos`.
bool readScalar(std::string_view s, size_t* pos) {
  for (std::string_view word : {"true", "false", "null"}) {
    if (s.substr(*pos, word.size()) == word) {
      *pos += word.size();
      return true;
    }
  }
  size_t i = *pos;
  auto at = [&](size_t k) { return k < s.size() ? static_cast<unsigned char>(s[k]) : 0; };
  if (at(i) == '-') ++i;
  if (at(i) == '0') {
    ++i;
  } else if (isDigit(at(i))) {
    while (isDigit(at(i))) ++i;
  } else {
    return false;
  }
  if (at(i) == '.') {
    ++i;
    if (!isDigit(at(i))) return false;
    while (isDigit(at(i))) ++i;
  }
  if (at(i) == 'e' || at(i) == 'E') {
    ++i;
    if (at(i) == '+' || at(i) == '-') ++i;
    if (!isDigit(at(i))) return false;
    while (isDigit(at(i))) ++i;
  }
  *pos = i;
  return true;
}

// Checks that `s` is exactly one compact JSON array (no white space outside strings). Returns
// the empty text, or what is wrong and where. Nesting is kept on an explicit stack.
std::string checkJsonArray(std::string_view s) {
  enum class Want { kValue, kValueOrClose, kKey, kKeyOrClose, kCommaOrClose };
  if (s.empty() || s[0] != '[') return "does not begin with [";
  std::vector<char> open;
  Want want = Want::kValue;
  size_t i = 0;
  auto where = [&](const char* what) {
    return std::string(what) + " at byte " + std::to_string(i);
  };
  while (i < s.size()) {
    const char c = s[i];
    switch (want) {
      case Want::kValueOrClose:
      case Want::kValue:
        if (want == Want::kValueOrClose && c == ']') {
          open.pop_back();
          ++i;
          want = Want::kCommaOrClose;
        } else if (c == '[' || c == '{') {
          open.push_back(c);
          ++i;
          want = c == '[' ? Want::kValueOrClose : Want::kKeyOrClose;
        } else if (c == '"' ? readString(s, &i) : readScalar(s, &i)) {
          want = Want::kCommaOrClose;
        } else {
          return where("bad value");
        }
        break;
      case Want::kKeyOrClose:
      case Want::kKey:
        if (want == Want::kKeyOrClose && c == '}') {
          open.pop_back();
          ++i;
          want = Want::kCommaOrClose;
        } else if (c == '"' && readString(s, &i) && i < s.size() && s[i] == ':') {
          ++i;
          want = Want::kValue;
        } else {
          return where("bad member name");
        }
        break;
      case Want::kCommaOrClose:
        if (open.empty()) return where("text after the array");
        if (c == ',') {
          want = open.back() == '[' ? Want::kValue : Want::kKey;
        } else if (c == (open.back() == '[' ? ']' : '}')) {
          open.pop_back();
          want = Want::kCommaOrClose;
        } else {
          return where("expected , or a closing bracket");
        }
        ++i;
        break;
    }
  }
  if (!open.empty() || want != Want::kCommaOrClose) return where("unexpected end");
  return "";
}

// Every line end CR LF.
bool onlyCrLf(std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')) return false;
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) return false;
  }
  return true;
}

}  // namespace

// The debug lines are switched on, so that their formatting runs too, and written nowhere.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  debug::Debug = true;
  debug::detail::swapLogOutputForTest(open("/dev/null", O_WRONLY | O_CLOEXEC));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string raw(reinterpret_cast<const char*>(data), size);

  std::string decoded, label;
  if (ombrix::Error err = codepage::DecodeBytes(raw, decoded, label)) {
    if (err.Text().empty()) fail("decoding failed with an empty error text", "", raw);
    return 0;
  }
  const std::string text = fsutils::normalizeLineEnds(std::move(decoded));
  if (!onlyCrLf(text)) fail("a line end is not CR LF after loading", label, raw);

  // The lenient read of the same text ends the same two ways; where the default read takes the
  // script whole, it gives the same tables and the same problems.
  metadata::TableList lenientTables;
  metadata::teraListener listener("fuzz.sql");
  metadata::ParseOptions lenient;
  lenient.lenient = true;
  metadata::ParseReport report;
  const ombrix::Error lenientErr =
      metadata::parseTableDDLString(text, listener, lenientTables, lenient, &report);
  if (lenientErr && lenientErr.Text().empty())
    fail("the lenient read failed with an empty error text", "", raw);
  std::string lenientJson;
  if (!lenientErr) {
    // Every table statement is a record, a table left out, one without a column list or one
    // inside a procedure's or macro's body.
    const int64_t statements = grammar::CountTableStatements(text);
    const int64_t seen =
        report.TableStatementsAccounted(static_cast<int64_t>(lenientTables.size()));
    if (seen != statements) {
      fail("the lenient read lost a table",
           std::to_string(seen) + " of " + std::to_string(statements) + " accounted for", raw);
    }
    metadata::StreamTablesJSON(lenientTables,
                               [&](std::string_view piece) { lenientJson.append(piece); });
    if (std::string why = checkJsonArray(lenientJson); !why.empty()) {
      fail("bad JSON from the lenient read", why + "\n" + lenientJson, raw);
    }
  }
  const grammar::FastParse whole = grammar::FastParser(text).Parse();
  const bool readWhole = whole.ok && !whole.stoppedEarly;

  metadata::TableList tables;
  if (ombrix::Error err = metadata::parseTableDDLString(text, "fuzz.sql", tables)) {
    if (err.Text().empty()) fail("the parse failed with an empty error text", "", raw);
    // A table with a problem of its own fails the default read; the lenient one leaves it out,
    // with the annotations after it (their problems go with the table), and fails only for the
    // problems that remain elsewhere.
    const bool leftOut = report.unreadTables > 0;
    if (readWhole && !leftOut && (!lenientErr || lenientErr.Text() != err.Text())) {
      fail("the lenient read reports otherwise", err.Text(), raw);
    }
    return 0;
  }

  std::string json;
  metadata::StreamTablesJSON(tables, [&](std::string_view piece) { json.append(piece); });
  if (std::string why = checkJsonArray(json); !why.empty())
    fail("bad JSON", why + "\n" + json, raw);
  if (json != metadata::TablesJSON(tables)) fail("streamed and whole JSON differ", json, raw);
  if (readWhole && json != lenientJson)
    fail("the lenient read gives other tables", lenientJson, raw);
  return 0;
}
