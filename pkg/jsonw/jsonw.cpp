#include "pkg/jsonw/jsonw.h"

#include <charconv>
#include <cstring>

namespace jsonw {

namespace {

// What a byte needs: copied as it is, escaped (ASCII), or looked at as the start of a
// multi-byte sequence.
enum : uint8_t { kCopy = 0, kEscape = 1, kMulti = 2 };

constexpr std::array<uint8_t, 256> makeByteClasses() {
  std::array<uint8_t, 256> t{};
  for (int c = 0; c < 0x20; ++c) t[c] = kEscape;
  t['"'] = kEscape;
  t['\\'] = kEscape;
  t['<'] = kEscape;
  t['>'] = kEscape;
  t['&'] = kEscape;
  for (int c = 0x80; c < 0x100; ++c) t[c] = kMulti;
  return t;
}
constexpr std::array<uint8_t, 256> kByteClass = makeByteClasses();

constexpr char kHex[] = "0123456789abcdef";

void appendEscapedASCII(std::string& out, unsigned char c) {
  switch (c) {
    case '"':
      out.append("\\\"");
      return;
    case '\\':
      out.append("\\\\");
      return;
    case '\n':
      out.append("\\n");
      return;
    case '\r':
      out.append("\\r");
      return;
    case '\t':
      out.append("\\t");
      return;
    default: {
      const char u[6] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
      out.append(u, sizeof u);
      return;
    }
  }
}

bool isCont(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length of the valid UTF-8 sequence that starts at s[i] (a byte >= 0x80), or 0 when the
// byte does not start one. Overlong forms, surrogates and values above U+10FFFF are invalid,
// as Go's decoder holds them.
size_t validSequenceLength(std::string_view s, size_t i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  const size_t left = s.size() - i;
  auto at = [&](size_t k) { return static_cast<unsigned char>(s[i + k]); };
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    return left >= 2 && isCont(at(1)) ? 2 : 0;
  }
  if (b0 >= 0xE0 && b0 <= 0xEF) {
    if (left < 3) return 0;
    const unsigned char lo = b0 == 0xE0 ? 0xA0 : 0x80;
    const unsigned char hi = b0 == 0xED ? 0x9F : 0xBF;
    return at(1) >= lo && at(1) <= hi && isCont(at(2)) ? 3 : 0;
  }
  if (b0 >= 0xF0 && b0 <= 0xF4) {
    if (left < 4) return 0;
    const unsigned char lo = b0 == 0xF0 ? 0x90 : 0x80;
    const unsigned char hi = b0 == 0xF4 ? 0x8F : 0xBF;
    return at(1) >= lo && at(1) <= hi && isCont(at(2)) && isCont(at(3)) ? 4 : 0;
  }
  return 0;
}

// Whether any of the 8 bytes in `x` is not copied as it is: a control character, '"', '\\',
// '<', '>', '&' or a byte >= 0x80. May answer yes for a plain byte next to such a byte
// (the caller then looks byte by byte), never no for a block that holds one.
bool blockNeedsCare(uint64_t x) {
  constexpr uint64_t kOnes = 0x0101010101010101ULL;
  constexpr uint64_t kHigh = 0x8080808080808080ULL;
  auto hasByte = [x](uint8_t c) {
    const uint64_t y = x ^ (kOnes * c);
    return (y - kOnes) & ~y;
  };
  const uint64_t below20 = (x - kOnes * 0x20) & ~x;
  return ((x | below20 | hasByte('"') | hasByte('\\') | hasByte('<') | hasByte('>') |
           hasByte('&')) &
          kHigh) != 0;
}

}  // namespace

void AppendQuoted(std::string& out, std::string_view text) {
  out.push_back('"');
  const char* data = text.data();
  const size_t size = text.size();
  size_t runStart = 0;
  size_t i = 0;
  while (i < size) {
    if (i + 8 <= size) {
      uint64_t block;
      std::memcpy(&block, data + i, 8);
      if (!blockNeedsCare(block)) {
        i += 8;
        continue;
      }
    }
    const auto c = static_cast<unsigned char>(data[i]);
    const uint8_t cls = kByteClass[c];
    if (cls == kCopy) {
      ++i;
      continue;
    }
    if (cls == kEscape) {
      out.append(data + runStart, i - runStart);
      appendEscapedASCII(out, c);
      runStart = ++i;
      continue;
    }
    const size_t n = validSequenceLength(text, i);
    if (n == 0) {
      out.append(data + runStart, i - runStart);
      out.append("\\ufffd");
      runStart = ++i;
      continue;
    }
    // U+2028 and U+2029 (E2 80 A8/A9) end lines in JavaScript; written escaped.
    if (n == 3 && c == 0xE2 && static_cast<unsigned char>(data[i + 1]) == 0x80 &&
        (static_cast<unsigned char>(data[i + 2]) & 0xFE) == 0xA8) {
      out.append(data + runStart, i - runStart);
      out.append(static_cast<unsigned char>(data[i + 2]) == 0xA8 ? "\\u2028" : "\\u2029");
      i += 3;
      runStart = i;
      continue;
    }
    i += n;
  }
  out.append(data + runStart, i - runStart);
  out.push_back('"');
}

void AppendInt(std::string& out, int64_t value) {
  char buf[24];
  const auto res = std::to_chars(buf, buf + sizeof buf, value);
  out.append(buf, static_cast<size_t>(res.ptr - buf));
}

}  // namespace jsonw
