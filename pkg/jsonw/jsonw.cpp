#include "pkg/jsonw/jsonw.h"

#include <algorithm>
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
  return static_cast<unsigned>(
      _mm_movemask_epi8(_mm_or_si128(_mm_or_si128(low, quoteAmp), _mm_or_si128(angle, backslash))));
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

// Every escape is copied as this many bytes (the longest, \u00xx), the shorter ones padded.
constexpr size_t kEscapeSize = 6;

// The escape of an ASCII byte that needs care.
struct Escape {
  char bytes[kEscapeSize];
  uint8_t size;
};

constexpr std::array<Escape, 0x80> makeEscapes() {
  std::array<Escape, 0x80> t{};
  for (int c = 0; c < 0x80; ++c) {
    t[c] = {{'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]}, kEscapeSize};
  }
  for (const auto& [c, e] : {std::pair{'"', '"'}, std::pair{'\\', '\\'}, std::pair{'\n', 'n'},
                             std::pair{'\r', 'r'}, std::pair{'\t', 't'}}) {
    t[static_cast<Byte>(c)] = {{'\\', e}, 2};
  }
  return t;
}
constexpr std::array<Escape, 0x80> kEscapes = makeEscapes();

bool isCont(Byte c) { return (c & 0xC0) == 0x80; }

// Length of the valid UTF-8 sequence that starts at p[0] (a byte >= 0x80), or 0 when the
// byte does not start one. Overlong forms, surrogates and values above U+10FFFF are invalid,
// as Go's decoder holds them.
[[gnu::always_inline]] inline size_t validSequenceLength(const Byte* p, const Byte* end) {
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

// The quoting of a text from its first byte that needs care, `p`, on, into `out`: a Writer's
// room or a string. `out` copies each run of bytes passed with the escape after it (given in
// kEscapeSize bytes, of which `size` count), and the last run with the closing quote.
template <typename Out>
void quoteFrom(Out& out, const Byte* begin, const Byte* p, const Byte* end) {
  const Byte* run = begin;  // start of the bytes passed but not yet copied
  out.Open();
  while (p != end) {
    const Byte c = *p;
    if (c < 0x80) {
      out.Escape(run, p, kEscapes[c].bytes, kEscapes[c].size);
      run = ++p;
    } else if (const size_t n = validSequenceLength(p, end); n == 0) {
      out.Escape(run, p, "\\ufffd", kEscapeSize);
      run = ++p;
    } else if (n == 3 && c == 0xE2 && p[1] == 0x80 && (p[2] & 0xFE) == 0xA8) {
      // U+2028 and U+2029 end lines in JavaScript; written escaped.
      out.Escape(run, p, p[2] == 0xA8 ? "\\u2028" : "\\u2029", kEscapeSize);
      p += 3;
      run = p;
    } else {
      p += n;  // valid: copied with the run
    }
    p = findCare(begin, p, end);
  }
  out.Close(run, end);
}

// Quoting appended to a string.
struct StringOut {
  std::string& s;

  void Open() { s.push_back('"'); }
  void Escape(const Byte* run, const Byte* to, const char* escape, size_t size) {
    s.append(reinterpret_cast<const char*>(run), static_cast<size_t>(to - run));
    s.append(escape, size);
  }
  void Close(const Byte* run, const Byte* to) {
    s.append(reinterpret_cast<const char*>(run), static_cast<size_t>(to - run));
    s.push_back('"');
  }
};

}  // namespace

void Writer::quoteSlow(const Byte* begin, const Byte* p, const Byte* end) {
  // Room is made for each run with what follows it: a text of many escapes grows the string as
  // it goes, not by the most it could come to.
  struct RoomOut {
    Writer& w;

    void Open() {
      char* o = w.room(1);
      *o = '"';
      w.cur_ = o + 1;
    }
    void Escape(const Byte* run, const Byte* to, const char* escape, size_t size) {
      const auto n = static_cast<size_t>(to - run);
      char* o = w.room(n + kEscapeSize);
      std::memcpy(o, run, n);
      std::memcpy(o + n, escape, kEscapeSize);
      w.cur_ = o + n + size;
    }
    void Close(const Byte* run, const Byte* to) {
      const auto n = static_cast<size_t>(to - run);
      char* o = w.room(n + 1);
      std::memcpy(o, run, n);
      o[n] = '"';
      w.cur_ = o + n + 1;
    }
  };
  RoomOut out{*this};
  quoteFrom(out, begin, p, end);
}

void Writer::quote(std::string_view text) {
  const size_t n = text.size();
  if (n == 0) {  // most texts of a record are
    char* o = room(2);
    o[0] = '"';
    o[1] = '"';
    cur_ = o + 2;
    return;
  }
  const auto* begin = reinterpret_cast<const Byte*>(text.data());
  const Byte* end = begin + n;
  if (const Byte* p = findCare(begin, begin, end); p != end) {
    quoteSlow(begin, p, end);
    return;
  }
  char* o = room(n + 2);
  o[0] = '"';
  std::memcpy(o + 1, text.data(), n);
  o[n + 1] = '"';
  cur_ = o + n + 2;
}

char* Writer::writeInt(char* p, int64_t value) {
  if (value >= 0 && value < 10) {  // most numbers of a record (scales, zeros)
    *p = static_cast<char>('0' + value);
    return p + 1;
  }
  return std::to_chars(p, p + kMaxInt, value).ptr;
}

void Writer::grow(size_t n) {
  // After Finish the text is all of `out`, changed since perhaps.
  const size_t used = cur_ != nullptr ? static_cast<size_t>(cur_ - out_.data()) : out_.size();
  // The room the caller reserved is used before the string grows; it grows by doubling.
  const size_t need = used + n;
  if (need > out_.capacity()) out_.reserve(std::max(need + kRoomStep, 2 * out_.capacity()));
  out_.resize(std::min(need + kRoomStep, out_.capacity()));
  cur_ = out_.data() + used;
  end_ = out_.data() + out_.size();
}

void Writer::sync() {
  out_.resize(static_cast<size_t>(cur_ - out_.data()));
  cur_ = nullptr;
  end_ = nullptr;
}

void AppendQuoted(std::string& out, std::string_view text) {
  if (text.empty()) {
    out.append("\"\"", 2);
    return;
  }
  const auto* begin = reinterpret_cast<const Byte*>(text.data());
  const Byte* end = begin + text.size();
  if (const Byte* p = findCare(begin, begin, end); p != end) {
    StringOut o{out};
    quoteFrom(o, begin, p, end);
    return;
  }
  out.push_back('"');
  out.append(text);
  out.push_back('"');
}

void AppendInt(std::string& out, int64_t value) {
  char buf[Writer::kMaxInt];
  out.append(buf, static_cast<size_t>(Writer::writeInt(buf, value) - buf));
}

}  // namespace jsonw
