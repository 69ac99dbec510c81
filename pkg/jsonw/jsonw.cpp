#include "pkg/jsonw/jsonw.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace jsonw {

namespace {

// A byte "needs care" when it is not copied as it is: a control character, '"', '\\', '<',
// '>', '&' (escaped) or a byte >= 0x80 (the start or middle of a multi-byte sequence, checked
// before it is copied). Quoting copies the runs between such bytes in one piece; the scanners
// below find the next one a block of 16 or 8 bytes at a time.

constexpr std::array<bool, 256> makeNeedsCare() {
  std::array<bool, 256> t{};
  for (int c = 0; c < 0x20; ++c) t[c] = true;
  for (int c = 0x80; c < 0x100; ++c) t[c] = true;
  t['"'] = t['\\'] = t['<'] = t['>'] = t['&'] = true;
  return t;
}
constexpr std::array<bool, 256> kNeedsCare = makeNeedsCare();

using Byte = unsigned char;

constexpr uint64_t kOnes = 0x0101010101010101ULL;
constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
constexpr uint64_t kHigh = 0x8080808080808080ULL;

uint64_t load8(const Byte* p) {
  uint64_t x;
  std::memcpy(&x, p, 8);
  return x;
}

// 0x80 in each byte of `y` that is zero. Exact: no carry crosses from one byte to the next.
uint64_t zeroBytes(uint64_t y) { return ~(((y & kLow7) + kLow7) | y | kLow7); }

// 0x80 in each of the 8 bytes of `x` that needs care, nothing elsewhere.
uint64_t careFlags8(uint64_t x) {
  // Low 7 bits below 0x20: a control character, or a high byte flagged anyway by its top bit.
  const uint64_t below20 = ~((x & kLow7) + kOnes * 0x60);
  // x|4 is 0x26 for '"' (0x22) and '&' (0x26) alone; x|2 is 0x3E for '<' and '>' alone.
  return (x | below20 | zeroBytes((x | kOnes * 4) ^ (kOnes * 0x26)) |
          zeroBytes((x | kOnes * 2) ^ (kOnes * 0x3E)) | zeroBytes(x ^ (kOnes * '\\'))) &
         kHigh;
}

// Index, in memory order, of the first byte flagged in `flags` (not zero).
unsigned firstFlagged8(uint64_t flags) {
  if constexpr (std::endian::native == std::endian::little) {
    return static_cast<unsigned>(std::countr_zero(flags)) / 8;
  } else {
    return static_cast<unsigned>(std::countl_zero(flags)) / 8;
  }
}

// `flags` without the flags of its first `skip` bytes in memory order (skip < 8).
uint64_t dropFirst8(uint64_t flags, size_t skip) {
  if constexpr (std::endian::native == std::endian::little) {
    return flags & (~uint64_t{0} << (8 * skip));
  } else {
    return flags & (~uint64_t{0} >> (8 * skip));
  }
}

#if defined(__SSE2__)
// Bit i set when byte i of the 16 at `p` needs care.
unsigned careMask16(const Byte* p) {
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  // Compared as signed, bytes >= 0x80 are negative: one compare takes them and the controls.
  const __m128i low = _mm_cmplt_epi8(v, _mm_set1_epi8(0x20));
  const __m128i quoteAmp = _mm_cmpeq_epi8(_mm_or_si128(v, _mm_set1_epi8(4)), _mm_set1_epi8(0x26));
  const __m128i angle = _mm_cmpeq_epi8(_mm_or_si128(v, _mm_set1_epi8(2)), _mm_set1_epi8(0x3E));
  const __m128i backslash = _mm_cmpeq_epi8(v, _mm_set1_epi8('\\'));
  return static_cast<unsigned>(_mm_movemask_epi8(
      _mm_or_si128(_mm_or_si128(low, quoteAmp), _mm_or_si128(angle, backslash))));
}
#endif

// The first byte in [p, end) that needs care, or end; `begin` is the start of the text. A last,
// partial block is read so that it ends at `end`, reaching back over bytes already passed
// (flags there are dropped), never outside the text.
[[gnu::always_inline]] inline const Byte* findCare(const Byte* begin, const Byte* p,
                                                   const Byte* end) {
#if defined(__SSE2__)
  for (; end - p >= 16; p += 16) {
    if (const unsigned m = careMask16(p); m != 0) return p + std::countr_zero(m);
  }
  if (p == end) return end;
  if (end - begin >= 16) {
    const Byte* q = end - 16;
    const unsigned m = careMask16(q) >> (p - q);
    return m != 0 ? p + std::countr_zero(m) : end;
  }
#endif
  for (; end - p >= 8; p += 8) {
    if (const uint64_t f = careFlags8(load8(p)); f != 0) return p + firstFlagged8(f);
  }
  if (p == end) return end;
  if (end - begin >= 8) {
    const Byte* q = end - 8;
    const uint64_t f = dropFirst8(careFlags8(load8(q)), static_cast<size_t>(p - q));
    return f != 0 ? q + firstFlagged8(f) : end;
  }
  while (p != end && !kNeedsCare[*p]) ++p;
  return p;
}

constexpr char kHex[] = "0123456789abcdef";

void appendEscapedASCII(std::string& out, Byte c) {
  switch (c) {
    case '"':
      out.append("\\\"", 2);
      return;
    case '\\':
      out.append("\\\\", 2);
      return;
    case '\n':
      out.append("\\n", 2);
      return;
    case '\r':
      out.append("\\r", 2);
      return;
    case '\t':
      out.append("\\t", 2);
      return;
    default: {
      const char u[6] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
      out.append(u, sizeof u);
      return;
    }
  }
}

bool isCont(Byte c) { return (c & 0xC0) == 0x80; }

// Length of the valid UTF-8 sequence that starts at p[0] (a byte >= 0x80), or 0 when the
// byte does not start one. Overlong forms, surrogates and values above U+10FFFF are invalid,
// as Go's decoder holds them.
size_t validSequenceLength(const Byte* p, const Byte* end) {
  const Byte b0 = p[0];
  const auto left = static_cast<size_t>(end - p);
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    return left >= 2 && isCont(p[1]) ? 2 : 0;
  }
  if (b0 >= 0xE0 && b0 <= 0xEF) {
    if (left < 3) return 0;
    const Byte lo = b0 == 0xE0 ? 0xA0 : 0x80;
    const Byte hi = b0 == 0xED ? 0x9F : 0xBF;
    return p[1] >= lo && p[1] <= hi && isCont(p[2]) ? 3 : 0;
  }
  if (b0 >= 0xF0 && b0 <= 0xF4) {
    if (left < 4) return 0;
    const Byte lo = b0 == 0xF0 ? 0x90 : 0x80;
    const Byte hi = b0 == 0xF4 ? 0x8F : 0xBF;
    return p[1] >= lo && p[1] <= hi && isCont(p[2]) && isCont(p[3]) ? 4 : 0;
  }
  return 0;
}

// The quoting of a text from its first byte that needs care, `p`, on.
void appendQuotedSlow(std::string& out, const Byte* begin, const Byte* p, const Byte* end) {
  const Byte* run = begin;  // start of the bytes passed but not yet copied
  auto flush = [&](const Byte* to) { out.append(reinterpret_cast<const char*>(run), to - run); };
  out.push_back('"');
  while (p != end) {
    const Byte c = *p;
    if (c < 0x80) {
      flush(p);
      appendEscapedASCII(out, c);
      run = ++p;
    } else if (const size_t n = validSequenceLength(p, end); n == 0) {
      flush(p);
      out.append("\\ufffd", 6);
      run = ++p;
    } else if (n == 3 && c == 0xE2 && p[1] == 0x80 && (p[2] & 0xFE) == 0xA8) {
      // U+2028 and U+2029 end lines in JavaScript; written escaped.
      flush(p);
      out.append(p[2] == 0xA8 ? "\\u2028" : "\\u2029", 6);
      p += 3;
      run = p;
    } else {
      p += n;  // valid: copied with the run
    }
    p = findCare(begin, p, end);
  }
  flush(end);
  out.push_back('"');
}

}  // namespace

void AppendQuoted(std::string& out, std::string_view text) {
  if (text.empty()) {  // most texts of a record are
    out.append("\"\"", 2);
    return;
  }
  const auto* begin = reinterpret_cast<const Byte*>(text.data());
  const Byte* end = begin + text.size();
  const Byte* p = findCare(begin, begin, end);
  if (p != end) {
    appendQuotedSlow(out, begin, p, end);
    return;
  }
  out.push_back('"');
  out.append(text);
  out.push_back('"');
}

void AppendInt(std::string& out, int64_t value) {
  if (value >= 0 && value < 10) {  // most numbers of a record (scales, zeros)
    out.push_back(static_cast<char>('0' + value));
    return;
  }
  char buf[24];
  const auto res = std::to_chars(buf, buf + sizeof buf, value);
  out.append(buf, static_cast<size_t>(res.ptr - buf));
}

}  // namespace jsonw
