#include "pkg/casemap/casemap.h"

#include <unicode/bytestream.h>
#include <unicode/casemap.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace casemap {

namespace {

// ICU works with 32-bit lengths; a longer text cannot come out of the parse, which counts
// positions in 32 bits too.
int32_t length32(std::string_view text) {
  return static_cast<int32_t>(
      std::min<size_t>(text.size(), static_cast<size_t>(std::numeric_limits<int32_t>::max())));
}

// Appends UTF-8 text with every code point mapped one to one: to its simple upper case
// (`Upper`) or its simple case fold.
template <bool Upper>
void appendSimple(std::string& out, std::string_view text) {
  const auto* s = reinterpret_cast<const uint8_t*>(text.data());
  const auto n = static_cast<int32_t>(text.size());
  int32_t i = 0;
  while (i < n) {
    if (s[i] < 0x80) {
      const char c = static_cast<char>(s[i++]);
      out.push_back(Upper ? AsciiUpper(c) : AsciiLower(c));
      continue;
    }
    const int32_t start = i;
    UChar32 c;
    U8_NEXT(s, i, n, c);
    const UChar32 mapped = c < 0 ? c : Upper ? u_toupper(c) : u_foldCase(c, U_FOLD_CASE_DEFAULT);
    if (mapped == c) {
      out.append(text.data() + start, static_cast<size_t>(i - start));
      continue;
    }
    uint8_t buf[U8_MAX_LENGTH];
    int32_t len = 0;
    U8_APPEND_UNSAFE(buf, len, mapped);
    out.append(reinterpret_cast<const char*>(buf), static_cast<size_t>(len));
  }
}

// The full mappings through ICU. A failure of ICU (only possible on memory exhaustion) leaves
// the text as it was.
std::string fullMapped(std::string_view text, bool upper) {
  std::string out;
  out.reserve(text.size());
  icu::StringByteSink<std::string> sink(&out);
  UErrorCode status = U_ZERO_ERROR;
  const icu::StringPiece src(text.data(), length32(text));
  if (upper) {
    icu::CaseMap::utf8ToUpper("", 0, src, sink, nullptr, status);
  } else {
    icu::CaseMap::utf8ToLower("", 0, src, sink, nullptr, status);
  }
  if (U_FAILURE(status)) return std::string(text);
  return out;
}

// The ASCII mapping of `text` made in one pass, or the full one from the first byte outside
// ASCII on (the texts are mostly ASCII keywords and names).
template <char (*Ascii)(char), bool Upper>
std::string fullWithAsciiFastPath(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (static_cast<unsigned char>(c) >= 0x80) return fullMapped(text, Upper);
    c = Ascii(c);
  }
  return out;
}

}  // namespace

std::string AsciiUpper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = AsciiUpper(c);
  return out;
}

std::string AsciiLower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = AsciiLower(c);
  return out;
}

void AppendSimpleUpper(std::string& out, std::string_view text) { appendSimple<true>(out, text); }

std::string SimpleUpper(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  appendSimple<true>(out, text);
  return out;
}

std::string SimpleFold(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  appendSimple<false>(out, text);
  return out;
}

bool EqualFold(std::string_view a, std::string_view b) {
  const auto* s = reinterpret_cast<const uint8_t*>(a.data());
  const auto* t = reinterpret_cast<const uint8_t*>(b.data());
  const auto n = static_cast<int32_t>(a.size());
  const auto m = static_cast<int32_t>(b.size());
  int32_t i = 0;
  int32_t j = 0;
  while (i < n && j < m) {
    if (s[i] < 0x80 && t[j] < 0x80) {
      const char x = static_cast<char>(s[i++]);
      const char y = static_cast<char>(t[j++]);
      if (x != y && AsciiLower(x) != AsciiLower(y)) return false;
      continue;
    }
    const int32_t si = i;
    const int32_t tj = j;
    UChar32 x;
    UChar32 y;
    U8_NEXT(s, i, n, x);
    U8_NEXT(t, j, m, y);
    if (x < 0 || y < 0) {
      if (a.substr(static_cast<size_t>(si), static_cast<size_t>(i - si)) !=
          b.substr(static_cast<size_t>(tj), static_cast<size_t>(j - tj))) {
        return false;
      }
      continue;
    }
    if (x != y && u_foldCase(x, U_FOLD_CASE_DEFAULT) != u_foldCase(y, U_FOLD_CASE_DEFAULT)) {
      return false;
    }
  }
  return i == n && j == m;
}

std::string FullUpper(std::string_view text) {
  return fullWithAsciiFastPath<AsciiUpper, true>(text);
}

std::string FullLower(std::string_view text) {
  return fullWithAsciiFastPath<AsciiLower, false>(text);
}

}  // namespace casemap
