#include "pkg/metadata/grammar/lexer/lexer.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <utility>

#include "lib/ombrix/format.h"
#include "pkg/machine/memory.h"
#include "pkg/metadata/grammar/vocabulary/keywords.h"
#include "pkg/metadata/grammar/vocabulary/table_start.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace grammar {

namespace {

// Words are compared and hashed from plain byte loads, taken as little-endian numbers.
static_assert(std::endian::native == std::endian::little);

// Message texts.
constexpr std::string_view kTokenRecognitionError = "token recognition error at: '%s'";
constexpr std::string_view kErrorLine = "line %d:%d %s\n";

// ---- Character classes -------------------------------------------------------------------

enum CharClass : uint8_t {
  kOther,       // no token starts here
  kIdentStart,  // A-Z a-z _
  kDigitChar,
  kSemicolon,
  kDot,
  kComma,
  kLParen,
  kRParen,
  kPipe,
  kAmpersand,
  kLess,
  kGreater,
  kEquals,
  kPlus,
  kMinus,
  kStar,
  kSlash,
  kQuote,
  kBlank,  // space, tab
  kLF,
  kCR,
};

constexpr std::array<uint8_t, 256> makeClasses() {
  std::array<uint8_t, 256> t{};
  for (int c = 'A'; c <= 'Z'; ++c) t[c] = kIdentStart;
  for (int c = 'a'; c <= 'z'; ++c) t[c] = kIdentStart;
  t['_'] = kIdentStart;
  for (int c = '0'; c <= '9'; ++c) t[c] = kDigitChar;
  t[';'] = kSemicolon;
  t['.'] = kDot;
  t[','] = kComma;
  t['('] = kLParen;
  t[')'] = kRParen;
  t['|'] = kPipe;
  t['&'] = kAmpersand;
  t['<'] = kLess;
  t['>'] = kGreater;
  t['='] = kEquals;
  t['+'] = kPlus;
  t['-'] = kMinus;
  t['*'] = kStar;
  t['/'] = kSlash;
  t['\''] = kQuote;
  t[' '] = kBlank;
  t['\t'] = kBlank;
  t['\n'] = kLF;
  t['\r'] = kCR;
  return t;
}
constexpr std::array<uint8_t, 256> kClass = makeClasses();

// Flags per byte for the scanning loops.
constexpr uint8_t kIdentFlag = 1;   // IDENTIFIER continuation
constexpr uint8_t kExtendFlag = 2;  // EXTEND_IDENTIFIER body: - . 0-9 : A-Z _ a-z
constexpr uint8_t kDigitFlag = 4;
constexpr uint8_t kStringStopFlag = 8;  // ' and CR end the plain run of a string

constexpr std::array<uint8_t, 256> makeFlags() {
  std::array<uint8_t, 256> t{};
  for (int c = 'A'; c <= 'Z'; ++c) t[c] |= kIdentFlag | kExtendFlag;
  for (int c = 'a'; c <= 'z'; ++c) t[c] |= kIdentFlag | kExtendFlag;
  for (int c = '0'; c <= '9'; ++c) t[c] |= kIdentFlag | kExtendFlag | kDigitFlag;
  t['_'] |= kIdentFlag | kExtendFlag;
  t['-'] |= kExtendFlag;
  t['.'] |= kExtendFlag;
  t[':'] |= kExtendFlag;
  t['\''] |= kStringStopFlag;
  t['\r'] |= kStringStopFlag;
  return t;
}
constexpr std::array<uint8_t, 256> kFlags = makeFlags();

inline uint8_t byteAt(const char* p) { return static_cast<uint8_t>(*p); }
inline bool isDigit(const char* p) { return (kFlags[byteAt(p)] & kDigitFlag) != 0; }
// Characters that, in the lenient reading only, start or continue a name: $, #, the opening
// brace of a template part, the opening bracket of a [placeholder], and the first byte of a
// letter outside ASCII.
inline bool isLenientNameChar(char c) {
  return c == '$' || c == '#' || c == '{' || c == '[' || static_cast<uint8_t>(c) >= 0x80;
}

// ---- Keywords ----------------------------------------------------------------------------

// The keywords' texts in type order come from the grammar (vocabulary/keywords.h, generated).

constexpr size_t keywordLength(bool longest) {
  size_t n = kKeywords[0].size();
  for (std::string_view k : kKeywords) n = longest ? std::max(n, k.size()) : std::min(n, k.size());
  return n;
}
constexpr size_t kMinKeywordLength = keywordLength(false);
constexpr size_t kMaxKeywordLength = keywordLength(true);
// The hash reads two bytes at either end; the comparison holds up to 32 bytes (KeywordWords).
static_assert(kMinKeywordLength >= 2 && kMaxKeywordLength <= 32);

constexpr std::array<uint8_t, 256> makeUpper() {
  std::array<uint8_t, 256> t{};
  for (int c = 0; c < 256; ++c) t[c] = static_cast<uint8_t>(c >= 'a' && c <= 'z' ? c - 32 : c);
  return t;
}
constexpr std::array<uint8_t, 256> kUpper = makeUpper();

// A perfect hash over the keywords: the first two and last two bytes of the word with bit 5
// cleared (which makes letters case-blind; digits and the underscore stay distinct), and the
// length, multiplied into the top ten bits. The multiplier was searched for offline; the table
// builder below refuses to compile if two keywords ever collide.
constexpr uint64_t kHashMultiplier = 0xbff8a4c88a331e69ULL;
constexpr int kHashBits = 10;

constexpr uint32_t keywordHash(uint32_t head, uint32_t tail, size_t len) {
  uint64_t key = uint64_t{head & 0xDFDFu} | uint64_t{tail & 0xDFDFu} << 16 | uint64_t{len} << 32;
  return static_cast<uint32_t>((key * kHashMultiplier) >> (64 - kHashBits));
}

constexpr std::array<uint8_t, 1u << kHashBits> makeKeywordTable() {
  std::array<uint8_t, 1u << kHashBits> t{};
  for (int i = 0; i < kKeywordCount; ++i) {
    std::string_view k = kKeywords[i];
    auto b = [&](size_t j) { return uint32_t{static_cast<uint8_t>(k[j])}; };
    size_t n = k.size();
    uint32_t h = keywordHash(b(0) | b(1) << 8, b(n - 2) | b(n - 1) << 8, n);
    if (t[h] != 0) throw "keyword hash collision";  // a compile error in this constant context
    t[h] = static_cast<uint8_t>(i + 1);
  }
  return t;
}
constexpr std::array<uint8_t, 1u << kHashBits> kKeywordTable = makeKeywordTable();

// Keyword texts for comparison eight bytes at a time: each byte with bit 5 cleared, so that
// a letter in either case compares equal, zero-padded. Digits and the underscore keep distinct
// values under the same masking, and a word holds nothing else.
constexpr uint64_t kCaseMask = 0xDFDFDFDFDFDFDFDFULL;

struct KeywordWords {
  uint64_t words[4];
};

constexpr std::array<KeywordWords, kKeywordCount> makeKeywordWords() {
  std::array<KeywordWords, kKeywordCount> t{};
  for (int i = 0; i < kKeywordCount; ++i) {
    std::string_view k = kKeywords[i];
    for (size_t j = 0; j < k.size(); ++j) {
      uint64_t b = static_cast<uint8_t>(k[j]) & 0xDFu;
      t[i].words[j / 8] |= b << (8 * (j % 8));
    }
  }
  return t;
}
constexpr std::array<KeywordWords, kKeywordCount> kKeywordWords = makeKeywordWords();

inline uint64_t load64(const char* p) {
  uint64_t w;
  std::memcpy(&w, p, 8);
  return w;  // little-endian: byte 0 is the low byte
}

// The type of the identifier-shaped word [p, p+len): a keyword, 'U', or IDENTIFIER. `end` is
// the end of the text; the word may be read in whole eight-byte blocks when they fit.
inline int32_t wordType(const char* p, size_t len, const char* end) {
  if (len < kMinKeywordLength || len > kMaxKeywordLength) {
    return (len == 1 && *p == 'U') ? UNICODE_U : IDENTIFIER;
  }
  uint16_t head, tail;  // little-endian: the first byte is the low byte
  std::memcpy(&head, p, 2);
  std::memcpy(&tail, p + len - 2, 2);
  int slot = kKeywordTable[keywordHash(head, tail, len)];
  if (slot == 0 || kKeywords[slot - 1].size() != len) return IDENTIFIER;
  const uint64_t* want = kKeywordWords[slot - 1].words;
  if (static_cast<size_t>(end - p) >= ((len + 7) & ~size_t{7})) {
    size_t j = 0;
    for (; j + 8 <= len; j += 8) {
      if ((load64(p + j) & kCaseMask) != want[j / 8]) return IDENTIFIER;
    }
    if (j < len) {
      uint64_t keep = (uint64_t{1} << (8 * (len - j))) - 1;
      if ((load64(p + j) & kCaseMask & keep) != want[j / 8]) return IDENTIFIER;
    }
  } else {
    std::string_view k = kKeywords[slot - 1];
    for (size_t j = 0; j < len; ++j) {
      if (kUpper[byteAt(p + j)] != static_cast<uint8_t>(k[j])) return IDENTIFIER;
    }
  }
  return kFirstKeyword + slot - 1;
}

// Runs of identifier characters and of blanks, sixteen bytes at a time where the text allows.
// Most words and most blank runs end within the first block, so the loop exit is predictable.
inline const char* skipIdentChars(const char* p, const char* end) {
#if defined(__SSE2__)
  while (end - p >= 16) {
    __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    __m128i lower = _mm_or_si128(c, _mm_set1_epi8(0x20));
    __m128i alpha = _mm_and_si128(_mm_cmpgt_epi8(lower, _mm_set1_epi8('a' - 1)),
                                  _mm_cmplt_epi8(lower, _mm_set1_epi8('z' + 1)));
    __m128i digit = _mm_and_si128(_mm_cmpgt_epi8(c, _mm_set1_epi8('0' - 1)),
                                  _mm_cmplt_epi8(c, _mm_set1_epi8('9' + 1)));
    __m128i under = _mm_cmpeq_epi8(c, _mm_set1_epi8('_'));
    unsigned stop =
        ~static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(alpha, digit), under))) &
        0xFFFFu;
    if (stop != 0) return p + __builtin_ctz(stop);
    p += 16;
  }
#endif
  while (p < end && (kFlags[byteAt(p)] & kIdentFlag)) ++p;
  return p;
}

inline const char* skipBlanks(const char* p, const char* end) {
#if defined(__SSE2__)
  while (end - p >= 16) {
    __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    __m128i blank =
        _mm_or_si128(_mm_cmpeq_epi8(c, _mm_set1_epi8(' ')), _mm_cmpeq_epi8(c, _mm_set1_epi8('\t')));
    unsigned stop = ~static_cast<unsigned>(_mm_movemask_epi8(blank)) & 0xFFFFu;
    if (stop != 0) return p + __builtin_ctz(stop);
    p += 16;
  }
#endif
  while (p < end && (*p == ' ' || *p == '\t')) ++p;
  return p;
}

// The end of a run of digits starting at p.
inline const char* skipDigits(const char* p, const char* end) {
  while (p < end && isDigit(p)) ++p;
  return p;
}

// p is at the first digit of INT, UNSIGNED_INT or FLOAT (after any sign); returns the end of
// the longest of them and sets isFloat.
inline const char* scanNumber(const char* p, const char* end, bool* isFloat) {
  p = skipDigits(p, end);
  *isFloat = false;
  if (p < end && *p == '.') {
    *isFloat = true;
    while (p < end && *p == '.') ++p;
    p = skipDigits(p, end);
  }
  return p;
}

}  // namespace

// ---- UTF-8 -------------------------------------------------------------------------------

int Utf8SequenceLength(const char* p, const char* end) {
  uint8_t b0 = byteAt(p);
  if (b0 < 0x80) return 1;
  int need;
  uint8_t lo = 0x80, hi = 0xBF;  // the range of the second byte
  if (b0 < 0xC2) {  // NOLINT(bugprone-branch-clone): one byte, as past 0xF4, for its own reason
    return 1;       // a continuation byte or an overlong two-byte lead
  } else if (b0 < 0xE0) {
    need = 1;
  } else if (b0 < 0xF0) {
    need = 2;
    if (b0 == 0xE0) lo = 0xA0;
    if (b0 == 0xED) hi = 0x9F;
  } else if (b0 < 0xF5) {
    need = 3;
    if (b0 == 0xF0) lo = 0x90;
    if (b0 == 0xF4) hi = 0x8F;
  } else {
    return 1;
  }
  int n = 1;
  for (int i = 0; i < need; ++i) {
    if (p + n >= end) return n;
    uint8_t b = byteAt(p + n);
    if (b < lo || b > hi) return n;
    ++n;
    lo = 0x80;
    hi = 0xBF;
  }
  return n;
}

std::string ReplaceIllFormedUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  const char* p = text.data();
  const char* end = p + text.size();
  while (p < end) {
    int n = Utf8SequenceLength(p, end);
    bool complete = byteAt(p) < 0x80 || (n > 1 && n == (byteAt(p) < 0xE0   ? 2
                                                        : byteAt(p) < 0xF0 ? 3
                                                                           : 4));
    if (complete) {
      out.append(p, static_cast<size_t>(n));
    } else {
      out.append("\xEF\xBF\xBD");
    }
    p += n;
  }
  return out;
}

std::string TokenRecognitionError(std::string_view failed) {
  return ombrix::Sprintf(kTokenRecognitionError, ReplaceIllFormedUtf8(failed));
}

// ---- Lexer -------------------------------------------------------------------------------

Lexer::Lexer(std::string_view text)
    : text_(text),
      p_(text.data()),
      end_(text.data() + text.size()),
      noLineEndFrom_(end_),
      noCommentCloseFrom_(end_) {}

Lexer::Lexer(std::string_view text, std::string* errors) : Lexer(text) { errors_ = errors; }

void Lexer::SetErrorHandler(LexerErrorHandler handler) {
  errors_ = nullptr;
  handler_ = std::move(handler);
}

// The token [p_, end) of ASCII characters without a line feed.
inline bool Lexer::finish(Token& tok, int32_t type, int32_t channel, const char* end) {
  int64_t len = end - p_;
  tok.type = type;
  tok.channel = channel;
  tok.stop = cp_ + len - 1;
  tok.byteLength = len;
  tok.index = tokenIndex_++;
  cp_ += len;
  p_ = end;
  return true;
}

// The token [p_, end) of any characters.
bool Lexer::finishSpan(Token& tok, int32_t type, int32_t channel, const char* end) {
  tok.type = type;
  tok.channel = channel;
  tok.byteLength = end - p_;
  tok.index = tokenIndex_++;
  advanceTo(end);
  tok.stop = cp_ - 1;
  return true;
}

// Moves past [p_, end), counting code points and line feeds.
void Lexer::advanceTo(const char* end) {
  const char* p = p_;
  int64_t cp = cp_;
  while (p < end) {
#if defined(__SSE2__)
    // Skip blocks of ASCII without a line feed in one step.
    if (end - p >= 16) {
      __m128i c16 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
      unsigned special =
          static_cast<unsigned>(_mm_movemask_epi8(c16)) |
          static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(c16, _mm_set1_epi8('\n'))));
      if (special == 0) {
        p += 16;
        cp += 16;
        continue;
      }
      int plain = __builtin_ctz(special);
      p += plain;
      cp += plain;
    }
#endif
    uint8_t c = byteAt(p);
    if (c < 0x80) {
      ++p;
      ++cp;
      if (c == '\n') {
        ++line_;
        lineStartCp_ = cp;
      }
    } else {
      p += Utf8SequenceLength(p, end_);
      ++cp;
    }
  }
  p_ = p;
  cp_ = cp;
}

// Reports [p_, end) as not matching any token and skips it.
void Lexer::reportError(const char* end) {
  int32_t line = line_;
  int32_t column = static_cast<int32_t>(cp_ - lineStartCp_);
  std::string message = TokenRecognitionError(std::string_view(p_, static_cast<size_t>(end - p_)));
  ++errorCount_;
  advanceTo(end);
  if (errors_ != nullptr) {
    errors_->append(ombrix::Sprintf(kErrorLine, line, column, message));
  } else if (handler_) {
    handler_(line, column, message);
  }
}

// The first line feed at or after `from`, or nullptr.
const char* Lexer::findLineEnd(const char* from) {
  if (from >= noLineEndFrom_) return nullptr;
  const void* hit = std::memchr(from, '\n', static_cast<size_t>(end_ - from));
  if (hit == nullptr) noLineEndFrom_ = from;
  return static_cast<const char*>(hit);
}

// The first "*/" starting at or after `from`, or nullptr.
const char* Lexer::findCommentClose(const char* from) {
  if (from >= noCommentCloseFrom_) return nullptr;
  // A run of openers inside one comment's reach looks for the same close.
  if (lastClose_ != nullptr && from >= closeSearchedFrom_ && from <= lastClose_) return lastClose_;
  const char* p = from;
  while (p + 1 < end_) {
    const void* hit = std::memchr(p, '*', static_cast<size_t>(end_ - 1 - p));
    if (hit == nullptr) break;
    p = static_cast<const char*>(hit);
    if (p[1] == '/') {
      closeSearchedFrom_ = from;
      lastClose_ = p;
      return p;
    }
    ++p;
  }
  noCommentCloseFrom_ = from;
  return nullptr;
}

namespace {

inline bool isAsciiBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

const char* skipLineBlanks(const char* p, const char* end) {
  while (p < end && isAsciiBlank(*p)) ++p;
  return p;
}

// Whether the line at `p` begins a table.
bool beginsTable(const char* p, const char* end) { return LineBeginsTable(p, end); }

}  // namespace

// The start of the first line after `from` and before `to` that begins a table, or nullptr.
// The last search is remembered: stray quotes in a row look for the same line.
const char* Lexer::createTableLine(const char* from, const char* to) {
  if (tableLineSearchedFrom_ != nullptr && from >= tableLineSearchedFrom_) {
    if (tableLine_ != nullptr && from < tableLine_) return tableLine_ < to ? tableLine_ : nullptr;
    if (tableLine_ == nullptr && to <= tableLineSearchedTo_) return nullptr;
  }
  const char* found = nullptr;
  for (const char* p = from; p < to && found == nullptr;) {
    const void* lf = std::memchr(p, '\n', static_cast<size_t>(to - p));
    if (lf == nullptr) break;
    p = static_cast<const char*>(lf) + 1;
    if (p < to && beginsTable(p, to)) found = p;
  }
  tableLineSearchedFrom_ = from;
  tableLineSearchedTo_ = to;
  tableLine_ = found;
  return found;
}

// The CREATE TABLE statements that the comment with the text from `body` to `close` holds:
// each CREATE in it that begins a table, and a CREATE that the opener cut (CRE/*ATE TABLE t):
// the text before the opener on its line, which begins no table of its own, and the comment's
// first line begin one together. Counted read leniently, where what a comment hides is said.
void Lexer::countTablesInComment(const char* body, const char* close) {
  const auto count = [&](int32_t line) {
    if (tablesInComments_++ == 0) firstTableInComment_ = line;
  };
  const char* opener = body - 2;
  const char* lineStart = opener;
  while (lineStart > text_.data() && lineStart[-1] != '\n') --lineStart;
  if (skipLineBlanks(lineStart, opener) != opener && !beginsTable(lineStart, opener)) {
    const void* lf = std::memchr(body, '\n', static_cast<size_t>(close - body));
    const char* firstEnd = lf != nullptr ? static_cast<const char*>(lf) : close;
    std::string joined(lineStart, opener);
    joined.append(body, firstEnd);
    if (beginsTable(joined.data(), joined.data() + joined.size())) count(line_);
  }
  int32_t line = line_;
  for (const char* p = body; p < close; ++p) {
    const char c = *p;
    if (c == '\n') {
      ++line;
    } else if ((c == 'C' || c == 'c') && (p == body || !(kFlags[byteAt(p - 1)] & kIdentFlag)) &&
               beginsTable(p, close)) {
      count(line);
    }
  }
}

// One token into `tok`; false when the characters at the current position were reported as
// an error and skipped instead.
inline bool Lexer::lexToken(Token& tok) {
  tok.start = cp_;
  tok.line = line_;
  tok.column = static_cast<int32_t>(cp_ - lineStartCp_);
  tok.byteStart = p_ - text_.data();
  if (p_ == end_) {
    tok.type = kEOF;
    tok.channel = kDefaultChannel;
    tok.stop = cp_ - 1;
    tok.byteLength = 0;
    tok.index = tokenIndex_;
    return true;
  }
  const char* p = p_;
  switch (kClass[byteAt(p)]) {
    case kIdentStart: {
      const char* q = skipIdentChars(p + 1, end_);
      if (lenient_ && q < end_ && isLenientNameChar(*q)) return lexLenientName(tok);
      return finish(tok, wordType(p, static_cast<size_t>(q - p), end_), kDefaultChannel, q);
    }
    case kBlank: {
      const char* q = skipBlanks(p + 1, end_);
      return finish(tok, WS, kHiddenChannel, q);
    }
    case kCR:
      if (p + 1 < end_ && p[1] == '\n') {
        finish(tok, EOL, kHiddenChannel, p + 2);
        ++line_;
        lineStartCp_ = cp_;
        return true;
      }
      break;
    case kLF:
      finish(tok, EOL, kHiddenChannel, p + 1);
      ++line_;
      lineStartCp_ = cp_;
      return true;
    case kComma:
      return finish(tok, COMMA, kDefaultChannel, p + 1);
    case kLParen:
      return finish(tok, LPAREN, kDefaultChannel, p + 1);
    case kRParen:
      return finish(tok, RPAREN, kDefaultChannel, p + 1);
    case kSemicolon:
      return finish(tok, SEMICOLON, kDefaultChannel, p + 1);
    case kEquals:
      return finish(tok, EQUALS, kDefaultChannel, p + 1);
    case kDigitChar: {
      bool isFloat;
      const char* q = scanNumber(p, end_, &isFloat);
      return finish(tok, isFloat ? FLOAT : UNSIGNED_INT, kDefaultChannel, q);
    }
    case kDot:
      if (p + 1 < end_ && isDigit(p + 1)) {
        return finish(tok, FLOAT, kDefaultChannel, skipDigits(p + 1, end_));
      }
      return finish(tok, DOT, kDefaultChannel, p + 1);
    case kPipe:
      return finish(tok, PIPE, kDefaultChannel, p + 1);
    case kAmpersand:
      return finish(tok, AMPERSAND, kDefaultChannel, p + 1);
    case kLess:
      return finish(tok, LESS, kDefaultChannel, p + 1);
    case kGreater:
      return finish(tok, GREATER, kDefaultChannel, p + 1);
    default:
      break;
  }
  return lexSlow(tok);
}

Token Lexer::Next() {
  Token tok;
  while (!lexToken(tok)) {
  }
  return tok;
}

void Lexer::Seek(const Token& token) {
  p_ = text_.data() + token.byteStart;
  cp_ = token.start;
  line_ = token.line;
  lineStartCp_ = token.start - token.column;
  tokenIndex_ = token.index;
}

void Lexer::NextDefault(Token& tok) {
  const int64_t errors = errorCount_;
  do {
    while (!lexToken(tok)) {
    }
  } while (tok.channel != kDefaultChannel && errorCount_ == errors);
}

// Signs, comments, markers, strings and characters no token matches.
bool Lexer::lexSlow(Token& tok) {
  const char* p = p_;
  const char* end = end_;
  uint8_t c = byteAt(p);
  switch (kClass[c]) {
    case kPlus: {
      // SIGN, INT, FLOAT or EXTEND_IDENTIFIER; the last admits every character of the others,
      // so it is never shorter, and on equal length the number wins.
      const char* q = p + 1;
      while (q < end && (kFlags[byteAt(q)] & kExtendFlag)) ++q;
      if (q == p + 1) return finish(tok, SIGN, kDefaultChannel, q);
      if (isDigit(p + 1)) {
        bool isFloat;
        const char* n = scanNumber(p + 1, end, &isFloat);
        if (n == q) return finish(tok, isFloat ? FLOAT : INT, kDefaultChannel, q);
      }
      return finish(tok, EXTEND_IDENTIFIER, kDefaultChannel, q);
    }
    case kMinus:
      // Read leniently, a comment ends with its own line, even right after the dashes, or with
      // the text. Where that differs from the strict rule (a line feed right after the dashes,
      // no line end after the comment), it counts as a stray opener: a script the strict
      // reading takes whole is then read again without them, as the strict reading cuts it.
      if (lenient_ && strayOpeners_ && p + 1 < end && p[1] == '-' &&
          (p + 2 == end || p[2] != '+')) {
        const char* lf = findLineEnd(p + 2);
        if (lf == nullptr || lf == p + 2) ++strayCount_;
        return finishSpan(tok, LINE_COMMENT, kHiddenChannel, lf != nullptr ? lf + 1 : end);
      }
      if (p + 2 < end && p[1] == '-') {
        if (p[2] == '+') return finish(tok, LINE_EXTEND_START, kDefaultChannel, p + 3);
        // The character after the dashes may be the line feed itself; the comment then ends
        // at the next one.
        const char* lf = findLineEnd(p + 2 + Utf8SequenceLength(p + 2, end));
        if (lf != nullptr) return finishSpan(tok, LINE_COMMENT, kHiddenChannel, lf + 1);
      }
      break;
    case kStar:
      if (p + 1 < end && p[1] == '/') return finish(tok, EXTEND_END, kDefaultChannel, p + 2);
      break;
    case kSlash:
      if (p + 2 < end && p[1] == '*') {
        if (p[2] == '+') return finish(tok, EXTEND_START, kDefaultChannel, p + 3);
        const char* close = findCommentClose(p + 2 + Utf8SequenceLength(p + 2, end));
        if (close != nullptr) {
          if (lenient_) countTablesInComment(p + 2, close);
          return finishSpan(tok, C_LIKE_COMMENT, kHiddenChannel, close + 2);
        }
        if (p + 3 < end && p[2] == '*' && p[3] == '/') {
          return finish(tok, EMPTY_COMMENT, kHiddenChannel, p + 4);
        }
      }
      break;
    case kQuote:
      return lexString(tok);
    case kCR: {
      if (lenient_) return finish(tok, WS, kHiddenChannel, p + 1);
      // CR not followed by LF: no token; the failure shows at the character after the CR.
      const char* q = p + 1;
      if (q < end) q += Utf8SequenceLength(q, end);
      reportError(q);
      return false;
    }
    default:
      if (lenient_) return lexLenient(tok);
      reportError(p + Utf8SequenceLength(p, end));
      return false;
  }
  // A sign, alone or starting INT or FLOAT.
  if (p + 1 < end && isDigit(p + 1)) {
    bool isFloat;
    const char* q = scanNumber(p + 1, end, &isFloat);
    return finish(tok, isFloat ? FLOAT : INT, kDefaultChannel, q);
  }
  return finish(tok, SIGN, kDefaultChannel, p + 1);
}

// LEX_STRING: the longest run that ends with a closing quote. Without any, nothing matches:
// the error runs through the character at which the string cannot go on (the one after a CR
// that is not followed by LF), or to the end of the text.
bool Lexer::lexString(Token& tok) {
  const char* end = end_;
  const char* q = p_ + 1;
  const char* accepted = nullptr;
  for (;;) {
    while (q < end && !(kFlags[byteAt(q)] & kStringStopFlag)) ++q;
    if (q == end) break;
    if (*q == '\'') {
      accepted = ++q;
      if (q < end && *q == '\'') {
        ++q;  // a doubled quote: the string may go on
        continue;
      }
      break;
    }
    // CR: only a line end may follow.
    if (q + 1 < end && q[1] == '\n') {
      q += 2;
      continue;
    }
    ++q;
    if (q < end) q += Utf8SequenceLength(q, end);
    break;
  }
  if (accepted != nullptr) {
    // Read leniently, a string does not run over a line that begins a table: its quote was
    // stray and opens no string, and what follows is read as it stands.
    if (lenient_ && strayOpeners_ && createTableLine(p_ + 1, accepted) != nullptr) {
      ++strayCount_;
      return finish(tok, kLenientOther, kDefaultChannel, p_ + 1);
    }
    return finishSpan(tok, LEX_STRING, kDefaultChannel, accepted);
  }
  if (lenient_) return finish(tok, kLenientOther, kDefaultChannel, p_ + 1);
  reportError(q);
  return false;
}

// ---- The lenient reading -----------------------------------------------------------------

namespace {

// How far a template part or a double-quoted name is looked for. Names are at most 128
// characters; the bounds keep a long run of unclosed '{' or '"' from being scanned again at
// each of its characters.
constexpr ptrdiff_t kMaxTemplateBytes = 256;
constexpr ptrdiff_t kMaxQuotedNameBytes = 1024;

// The end of a template part {...} or {{ ... }} that starts at `p` (a '{'), braces nested, on
// one line and within kMaxTemplateBytes; nullptr when it does not close there.
const char* templateEnd(const char* p, const char* end) {
  int depth = 0;
  if (end - p > kMaxTemplateBytes) end = p + kMaxTemplateBytes;
  for (const char* q = p; q < end; ++q) {
    if (*q == '{') {
      ++depth;
    } else if (*q == '}') {
      if (--depth == 0) return q + 1;
    } else if (*q == '\n' || *q == '\r') {
      return nullptr;
    }
  }
  return nullptr;
}

// The end of a [placeholder] that starts at `p` (a '['): name characters and blanks up to a
// ']' on the same line, within kMaxTemplateBytes; nullptr when it does not close there.
const char* placeholderEnd(const char* p, const char* end) {
  if (end - p > kMaxTemplateBytes) end = p + kMaxTemplateBytes;
  for (const char* q = p + 1; q < end; ++q) {
    if (*q == ']') return q > p + 1 ? q + 1 : nullptr;
    if (!((kFlags[byteAt(q)] & kIdentFlag) || *q == '$' || *q == '#' || *q == ' ' || *q == '-' ||
          byteAt(q) >= 0x80)) {
      return nullptr;
    }
  }
  return nullptr;
}

// The end of the letter or digit outside ASCII at `p` (a byte >= 0x80) when it may stand in a
// name (`first`: begin one), else nullptr. Object names may hold any letter and digit of
// Unicode without quotes; marks and connectors may go on a name.
const char* unicodeNameCharEnd(const char* p, const char* end, bool first) {
  int32_t i = 0;
  const auto length = static_cast<int32_t>(std::min<ptrdiff_t>(end - p, 4));
  UChar32 c;
  U8_NEXT(reinterpret_cast<const uint8_t*>(p), i, length, c);
  if (c < 0) return nullptr;
  const bool ok = first ? u_hasBinaryProperty(c, UCHAR_ID_START) != 0
                        : u_hasBinaryProperty(c, UCHAR_ID_CONTINUE) != 0;
  return ok ? p + i : nullptr;
}

}  // namespace

// A name with $, # or template parts, [placeholders] or letters outside ASCII: letters,
// digits, _, $, # and closed {...} and [...] parts.
bool Lexer::lexLenientName(Token& tok) {
  const char* q = p_;
  for (;;) {
    if (q < end_ && ((kFlags[byteAt(q)] & kIdentFlag) || *q == '$' || *q == '#')) {
      ++q;
    } else if (q < end_ && (*q == '{' || *q == '[')) {
      const char* close = *q == '{' ? templateEnd(q, end_) : placeholderEnd(q, end_);
      if (close == nullptr) break;
      q = close;
    } else if (q < end_ && byteAt(q) >= 0x80) {
      const char* next = unicodeNameCharEnd(q, end_, q == p_);
      if (next == nullptr) break;
      q = next;
    } else {
      break;
    }
  }
  if (q == p_) return false;
  const auto length = static_cast<size_t>(q - p_);
  const bool plain = skipIdentChars(p_, q) == q;  // an unclosed '{' follows a plain word
  return finish(tok, plain ? wordType(p_, length, end_) : IDENTIFIER, kDefaultChannel, q);
}

// What the strict reading reports: a double-quoted name, a name that starts with $, #, a
// template part, a placeholder or a letter outside ASCII, or one character of its own.
bool Lexer::lexLenient(Token& tok) {
  const char* p = p_;
  if (isLenientNameChar(*p) && lexLenientName(tok)) return true;
  if (*p == '"') {
    const char* end = end_ - p > kMaxQuotedNameBytes ? p + kMaxQuotedNameBytes : end_;
    const char* q = p + 1;
    for (;;) {
      while (q < end && *q != '"' && *q != '\n') ++q;
      if (q + 1 < end && q[0] == '"' && q[1] == '"') {
        q += 2;
        continue;
      }
      break;
    }
    if (q < end && *q == '"' && q > p + 1) {
      finishSpan(tok, IDENTIFIER, kDefaultChannel, q + 1);
      // The name is what stands between the quotes.
      tok.start += 1;
      tok.stop -= 1;
      tok.byteStart += 1;
      tok.byteLength -= 2;
      return true;
    }
  }
  // One character (a whole UTF-8 sequence) no token has.
  return finishSpan(tok, kLenientOther, kDefaultChannel, p + Utf8SequenceLength(p, end_));
}

std::vector<Token> LexAll(std::string_view text, std::string* errors) {
  Lexer lexer(text, errors);
  std::vector<Token> tokens;
  // DDL averages a token every four to five bytes, comments and blank runs included; capacity
  // that is never written costs no memory.
  tokens.reserve(text.size() / 4 + 16);
  // The tokens of a large script run to hundreds of megabytes.
  machine::AdviseHugePages(tokens.data(), tokens.capacity() * sizeof(Token));
  for (;;) {
    Token& tok = tokens.emplace_back();
    while (!lexer.lexToken(tok)) {
    }
    if (tok.type == kEOF) break;
  }
  return tokens;
}

}  // namespace grammar
