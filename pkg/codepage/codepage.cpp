// Charset detection and decoding to UTF-8.
//
// The Unicode candidates are scored here: UTF-8 by counting its sequences, UTF-16 only by its
// byte-order mark (ICU's guesses for UTF-16 without a mark would turn plain single-byte text
// into UTF-16), UTF-32 as ICU scores it. The single-byte and East-Asian candidates come from
// ICU's detector. Running that detector is costly (its East-Asian recognisers walk the whole
// input), so text that is well-formed UTF-8 or opens with a byte-order mark is settled
// without it, and it walks the whole text only when the prefix that its single-byte
// recognisers look at leaves the outcome open.
#include "pkg/codepage/codepage.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/ucsdet.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "pkg/casemap/casemap.h"
#include "pkg/debug/debug.h"
#include "pkg/machine/memory.h"

namespace codepage {

namespace {

// Messages.
constexpr std::string_view kCharsetNotDetected = "Charset not detected.";
constexpr std::string_view kCanNotDecode = "can not decode from Win-1250";
constexpr std::string_view kUnsupportedCharset = "unsupported charset: %q";
constexpr std::string_view kIcuFailure = "%s: %s";
constexpr std::string_view kAssumedDebug = "detected codepage=%s, assumed codepage=%s";
constexpr std::string_view kCanNotDecodeFrom = "can not decode from %s";
constexpr std::string_view kUnknownCodePage = "unknown code page: %q";

// The label every non-Unicode answer of the detector is read as.
constexpr std::string_view kAssumedLabel = "Windows-1250";

// ICU's detector hands its single-byte and ISO-2022 recognisers this many leading bytes only.
constexpr size_t kDetectorPrefix = 8192;

enum class Encoding { UTF8, UTF16LE, UTF16BE, Windows1250 };

struct Candidate {
  std::string name;
  int confidence;
};

// Position of the first byte of 0x80 or above at or after `i`, or `n`.
size_t skipAscii(const uint8_t* s, size_t i, size_t n) {
#if defined(__SSE2__)
  while (i + 16 <= n) {
    const int high = _mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i)));
    if (high != 0) return i + static_cast<size_t>(std::countr_zero(static_cast<unsigned>(high)));
    i += 16;
  }
#endif
  while (i < n && s[i] < 0x80) ++i;
  return i;
}

// Result of one walk over the bytes: whether they are well-formed UTF-8 and whether they hold
// any multi-byte sequence (well-formed without one means pure ASCII).
struct Utf8Scan {
  bool wellFormed = true;
  bool multiByte = false;
};

Utf8Scan scanUtf8(std::string_view data) {
  const auto* s = reinterpret_cast<const uint8_t*>(data.data());
  const size_t n = data.size();
  Utf8Scan scan;
  size_t i = 0;
  while (i < n) {
    i = skipAscii(s, i, n);
    if (i == n) break;
    UChar32 c;
    U8_NEXT(s, i, n, c);
    if (c < 0) {
      scan.wellFormed = false;
      return scan;
    }
    scan.multiByte = true;
  }
  return scan;
}

int utf16Confidence(std::string_view data, bool bigEndian) {
  if (data.size() < 2) return 0;
  const auto b0 = static_cast<uint8_t>(data[0]);
  const auto b1 = static_cast<uint8_t>(data[1]);
  if (bigEndian) return b0 == 0xFE && b1 == 0xFF ? 100 : 0;
  if (b0 != 0xFF || b1 != 0xFE) return 0;
  const bool utf32Mark = data.size() >= 4 && data[2] == 0 && data[3] == 0;
  return utf32Mark ? 0 : 100;
}

}  // namespace

// The detector reports "no recogniser matched" as U_INVALID_CHAR_FOUND rather than as an empty
// list: that is an outcome of detection, not a failure of the library.
bool detectorFoundNone(UErrorCode status) { return status == U_INVALID_CHAR_FOUND; }

namespace {

// Asks ICU's detector for every candidate it finds, leaving out its Unicode recognisers.
ombrix::Error icuCandidates(std::string_view data, std::vector<Candidate>& out) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<UCharsetDetector, decltype(&ucsdet_close)> det(ucsdet_open(&status),
                                                                 &ucsdet_close);
  if (U_FAILURE(status)) return ombrix::Errorf(kIcuFailure, "ucsdet_open", u_errorName(status));
  const auto length = static_cast<int32_t>(std::min<size_t>(data.size(), INT32_MAX));
  ucsdet_setText(det.get(), data.data(), length, &status);
  int32_t count = 0;
  const UCharsetMatch** matches = ucsdet_detectAll(det.get(), &count, &status);
  if (detectorFoundNone(status)) return {};
  if (U_FAILURE(status)) {
    return ombrix::Errorf(kIcuFailure, "ucsdet_detectAll", u_errorName(status));
  }
  for (int32_t k = 0; k < count; ++k) {
    const char* name = ucsdet_getName(matches[k], &status);
    const int32_t confidence = ucsdet_getConfidence(matches[k], &status);
    if (U_FAILURE(status)) {
      return ombrix::Errorf(kIcuFailure, "ucsdet_getName", u_errorName(status));
    }
    if (confidence <= 0 || std::string_view(name).find("UTF") != std::string_view::npos) continue;
    out.push_back({name, confidence});
  }
  return {};
}

// ICU's recognisers that walk the whole text rather than the detector's prefix of it.
bool wholeTextRecogniser(std::string_view name) {
  return name == "Shift_JIS" || name == "GB18030" || name == "EUC-JP" || name == "EUC-KR" ||
         name == "Big5";
}

ombrix::Error detect(std::string_view data, const Utf8Scan& scan, std::string& name) {
  name.clear();
  // Well-formed UTF-8 with at least one multi-byte sequence is UTF-8: a script with only a few
  // accented letters would otherwise be outranked by a single-byte candidate and garbled.
  if (scan.wellFormed && scan.multiByte) {
    name = "UTF-8";
    return {};
  }
  const bool ascii = scan.wellFormed;
  // The Unicode candidates in ICU's order, which also decides among equal confidences. No
  // candidate scores above 100, so the first Unicode one with 100 ranks first.
  std::vector<Candidate> candidates;
  auto settled = [&candidates](const char* charset, int confidence) {
    candidates.push_back({charset, confidence});
    return confidence == 100;
  };
  if (settled("UTF-8", ascii ? 10 : utf8Confidence(data)) ||
      settled("UTF-16BE", utf16Confidence(data, true)) ||
      settled("UTF-16LE", utf16Confidence(data, false))) {
    name = candidates.back().name;
    return {};
  }
  // A UTF-32 code unit below U+110000 has a zero byte, so text without one scores 0.
  const bool hasZero = std::memchr(data.data(), 0, data.size()) != nullptr;
  if (settled("UTF-32BE", hasZero ? utf32Confidence(data, true) : 0) ||
      settled("UTF-32LE", hasZero ? utf32Confidence(data, false) : 0)) {
    name = candidates.back().name;
    return {};
  }
  // The detector's single-byte and ISO-2022 recognisers see only its prefix of the text; its
  // East-Asian ones walk all of it, which is costly. Pure ASCII scores the same with them
  // over the prefix as over the whole. Otherwise the prefix is enough when a recogniser of
  // the prefix already beats every Unicode candidate: the text is then read as Windows-1250
  // whatever the East-Asian ones say.
  const size_t unicodeCount = candidates.size();
  if (auto err = icuCandidates(data.substr(0, kDetectorPrefix), candidates)) return err;
  if (!ascii && data.size() > kDetectorPrefix) {
    int unicodeBest = 0, prefixBest = 0;
    for (size_t k = 0; k < candidates.size(); ++k) {
      int& best = k < unicodeCount ? unicodeBest : prefixBest;
      if (k < unicodeCount || !wholeTextRecogniser(candidates[k].name)) {
        best = std::max(best, candidates[k].confidence);
      }
    }
    if (prefixBest <= unicodeBest) {
      candidates.resize(unicodeCount);
      if (auto err = icuCandidates(data, candidates)) return err;
    } else {
      // Their scores over the prefix are not theirs over the text.
      std::erase_if(candidates, [](const Candidate& c) { return wholeTextRecogniser(c.name); });
    }
  }

  std::erase_if(candidates, [](const Candidate& c) { return c.confidence <= 0; });
  if (candidates.empty()) return ombrix::New(std::string(kCharsetNotDetected));
  // Stable: among equal confidences the Unicode candidates stay first, as in ICU's own order.
  std::stable_sort(
      candidates.begin(), candidates.end(),
      [](const Candidate& a, const Candidate& b) { return a.confidence > b.confidence; });
  name = candidates.front().name;
  return {};
}

// Label lookup of the WHATWG Encoding Standard, for the encodings decoded here.
bool lookupLabel(std::string_view label, Encoding& encoding) {
  static constexpr std::pair<std::string_view, Encoding> kLabels[] = {
      {"unicode-1-1-utf-8", Encoding::UTF8},
      {"unicode11utf8", Encoding::UTF8},
      {"unicode20utf8", Encoding::UTF8},
      {"utf-8", Encoding::UTF8},
      {"utf8", Encoding::UTF8},
      {"x-unicode20utf8", Encoding::UTF8},
      {"unicodefffe", Encoding::UTF16BE},
      {"utf-16be", Encoding::UTF16BE},
      {"csunicode", Encoding::UTF16LE},
      {"iso-10646-ucs-2", Encoding::UTF16LE},
      {"ucs-2", Encoding::UTF16LE},
      {"unicode", Encoding::UTF16LE},
      {"unicodefeff", Encoding::UTF16LE},
      {"utf-16", Encoding::UTF16LE},
      {"utf-16le", Encoding::UTF16LE},
      {"cp1250", Encoding::Windows1250},
      {"windows-1250", Encoding::Windows1250},
      {"x-cp1250", Encoding::Windows1250},
  };
  constexpr std::string_view kWhitespace = "\t\n\f\r ";
  const size_t first = label.find_first_not_of(kWhitespace);
  if (first == std::string_view::npos) return false;
  label = label.substr(first, label.find_last_not_of(kWhitespace) - first + 1);
  const std::string lowered = casemap::AsciiLower(label);
  for (const auto& [name, enc] : kLabels) {
    if (name == lowered) {
      encoding = enc;
      return true;
    }
  }
  return false;
}

// Decoders write through a small buffer that stays in cache and append it to their output in
// pieces, so each page of the output is written once (sizing the output first would clear
// every page before it is overwritten).
class Writer {
 public:
  explicit Writer(std::string& out) : out_(out) {}
  ~Writer() { Flush(); }
  void Put(UChar32 c) {
    if (used_ + 4 > sizeof buf_) Flush();
    U8_APPEND_UNSAFE(buf_, used_, c);
  }
  /// Room for `k` bytes (at most 64), to be taken with Commit.
  uint8_t* Room(size_t k) {
    if (used_ + k > sizeof buf_) Flush();
    return buf_ + used_;
  }
  void Commit(size_t k) { used_ += k; }
  void PutRun(const uint8_t* p, size_t k) {
    Flush();
    out_.append(reinterpret_cast<const char*>(p), k);
  }
  void Flush() {
    out_.append(reinterpret_cast<const char*>(buf_), used_);
    used_ = 0;
  }

 private:
  std::string& out_;
  uint8_t buf_[1 << 14];
  size_t used_ = 0;
};

void decodeUtf8(std::string_view in, std::string& out) {
  if (scanUtf8(in).wellFormed) {
    out.assign(in);
    return;
  }
  const auto* s = reinterpret_cast<const uint8_t*>(in.data());
  const size_t n = in.size();
  // Each ill-formed byte becomes at most one U+FFFD (3 bytes); pages never written cost nothing.
  machine::ReserveText(out, n * 3);
  Writer w(out);
  size_t i = 0;
  while (i < n) {
    const size_t j = skipAscii(s, i, n);
    if (j > i) w.PutRun(s + i, j - i);
    if (j == n) break;
    i = j;
    UChar32 c;
    U8_NEXT_OR_FFFD(s, i, n, c);
    w.Put(c);
  }
}

void decodeUtf16(std::string_view in, bool bigEndian, std::string& out) {
  const auto* s = reinterpret_cast<const uint8_t*>(in.data());
  const size_t units = in.size() / 2;
  // A code unit gives at most 3 bytes, an odd final byte 3.
  machine::ReserveText(out, units * 3 + 3);
  Writer w(out);
  auto unit = [s, bigEndian](size_t k) -> UChar32 {
    const uint8_t* p = s + 2 * k;
    return bigEndian ? (p[0] << 8 | p[1]) : (p[1] << 8 | p[0]);
  };
  for (size_t k = 0; k < units; ++k) {
#if defined(__SSE2__)
    // Eight ASCII code units at a time.
    while (k + 8 <= units) {
      __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 2 * k));
      if (bigEndian) v = _mm_or_si128(_mm_slli_epi16(v, 8), _mm_srli_epi16(v, 8));
      if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(v, _mm_set1_epi16(-128)),
                                            _mm_setzero_si128())) != 0xFFFF) {
        break;
      }
      _mm_storel_epi64(reinterpret_cast<__m128i*>(w.Room(8)), _mm_packus_epi16(v, v));
      w.Commit(8);
      k += 8;
    }
    if (k == units) break;
#endif
    UChar32 c = unit(k);
    if (U16_IS_SURROGATE(c)) {
      if (U16_IS_SURROGATE_LEAD(c) && k + 1 < units && U16_IS_TRAIL(unit(k + 1))) {
        c = U16_GET_SUPPLEMENTARY(c, unit(k + 1));
        ++k;
      } else {
        c = 0xFFFD;
      }
    }
    w.Put(c);
  }
  if (in.size() % 2 != 0) w.Put(0xFFFD);
}

// UTF-8 form of each byte of windows-1250, taken from ICU's converter once. The five bytes the
// code page leaves undefined become U+FFFD (ICU passes them through as C1 controls).
struct Windows1250Table {
  std::array<std::array<uint8_t, 3>, 256> bytes{};
  std::array<uint8_t, 256> length{};
  ombrix::Error err;
};

const Windows1250Table& windows1250() {
  static const Windows1250Table table = [] {
    Windows1250Table t;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UConverter, decltype(&ucnv_close)> cnv(ucnv_open("windows-1250", &status),
                                                           &ucnv_close);
    if (U_FAILURE(status)) {
      t.err = ombrix::Errorf(kIcuFailure, "ucnv_open", u_errorName(status));
      return t;
    }
    ucnv_setToUCallBack(cnv.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    for (int b = 0; b < 256; ++b) {
      const char in = static_cast<char>(b);
      UChar u[2];
      UErrorCode st = U_ZERO_ERROR;
      const int32_t len = ucnv_toUChars(cnv.get(), u, 2, &in, 1, &st);
      UChar32 c = 0xFFFD;
      if (U_SUCCESS(st) && len == 1 && !(b >= 0x80 && u[0] >= 0x80 && u[0] <= 0x9F)) c = u[0];
      size_t j = 0;
      U8_APPEND_UNSAFE(t.bytes[b].data(), j, c);
      t.length[b] = static_cast<uint8_t>(j);
    }
    return t;
  }();
  return table;
}

ombrix::Error decodeWindows1250(std::string_view in, std::string& out) {
  const Windows1250Table& t = windows1250();
  if (t.err) return t.err;
  const auto* s = reinterpret_cast<const uint8_t*>(in.data());
  const size_t n = in.size();
  size_t size = n;
  for (size_t i = skipAscii(s, 0, n); i < n; i = skipAscii(s, i + 1, n)) size += t.length[s[i]] - 1;
  machine::ReserveText(out, size);
  for (size_t i = 0; i < n;) {
    const size_t j = skipAscii(s, i, n);
    out.append(in.data() + i, j - i);
    if (j == n) break;
    out.append(reinterpret_cast<const char*>(t.bytes[s[j]].data()), t.length[s[j]]);
    i = j + 1;
  }
  return {};
}

// Length of the byte-order mark that opens `text`, if any.
size_t markLength(std::string_view text) {
  if (text.size() >= 4 && (text.starts_with(std::string_view("\x00\x00\xFE\xFF", 4)) ||
                           text.starts_with(std::string_view("\xFF\xFE\x00\x00", 4)))) {
    return 4;
  }
  if (text.starts_with("\xEF\xBB\xBF")) return 3;
  if (text.starts_with("\xFE\xFF") || text.starts_with("\xFF\xFE")) return 2;
  return 0;
}

using Converter = std::unique_ptr<UConverter, decltype(&ucnv_close)>;

Converter openConverter(const std::string& name, UErrorCode& status) {
  return Converter(ucnv_open(name.c_str(), &status), &ucnv_close);
}

ombrix::Error icuFailure(const char* call, UErrorCode status) {
  return ombrix::Errorf(kIcuFailure, call, u_errorName(status));
}

// ICU's name of its windows-1250 converter, which its aliases share.
const std::string& windows1250Name() {
  static const std::string name = [] {
    UErrorCode status = U_ZERO_ERROR;
    Converter cnv = openConverter("windows-1250", status);
    return U_SUCCESS(status) ? std::string(ucnv_getName(cnv.get(), &status)) : std::string();
  }();
  return name;
}

// Writes U+FFFD for each byte sequence the converter cannot map, as the decoders above do for
// ill-formed input (ICU's own substitute is U+001A for a single byte in some code pages).
void toReplacement(const void*, UConverterToUnicodeArgs* args, const char*, int32_t,
                   UConverterCallbackReason reason, UErrorCode* status) {
  if (reason > UCNV_IRREGULAR) return;  // reset, close, clone: nothing to write
  static const UChar kReplacement = 0xFFFD;
  *status = U_ZERO_ERROR;
  ucnv_cbToUWriteUChars(args, &kReplacement, 1, 0, status);
}

// Decodes `in` with ICU's converter `from` into UTF-8, through a small pivot of UTF-16 and a
// small output buffer that is appended to `out` each time it fills.
ombrix::Error decodeWithIcu(UConverter* from, std::string_view in, std::string& out) {
  UErrorCode status = U_ZERO_ERROR;
  ucnv_setToUCallBack(from, toReplacement, nullptr, nullptr, nullptr, &status);
  Converter utf8 = openConverter("UTF-8", status);
  if (U_FAILURE(status)) return icuFailure("ucnv_open", status);
  machine::ReserveText(out, in.size() * 3);
  char buf[1 << 14];
  UChar pivot[1 << 10];
  UChar* pivotSource = pivot;
  UChar* pivotTarget = pivot;
  const char* source = in.data();
  bool reset = true;
  do {
    char* target = buf;
    status = U_ZERO_ERROR;
    ucnv_convertEx(utf8.get(), from, &target, buf + sizeof buf, &source, in.data() + in.size(),
                   pivot, &pivotSource, &pivotTarget, pivot + std::size(pivot),
                   static_cast<UBool>(reset), static_cast<UBool>(true), &status);
    reset = false;
    out.append(buf, static_cast<size_t>(target - buf));
  } while (status == U_BUFFER_OVERFLOW_ERROR);
  if (U_FAILURE(status)) {
    out.clear();
    return icuFailure("ucnv_convertEx", status);
  }
  return {};
}

ombrix::Error decodeAs(std::string& data, std::string_view label, std::string& out) {
  if (!KnownEncoding(label)) return ombrix::Errorf(kUnknownCodePage, label);
  UErrorCode status = U_ZERO_ERROR;
  Converter cnv = openConverter(std::string(label), status);
  if (U_FAILURE(status)) return icuFailure("ucnv_open", status);
  // The code pages the detection rule decodes are decoded by the same decoders, byte for byte.
  const std::string_view name = ucnv_getName(cnv.get(), &status);
  if (name == "UTF-8") {
    if (scanUtf8(data).wellFormed) {
      out = std::move(data);
    } else {
      decodeUtf8(data, out);
    }
    return {};
  }
  if (name == "UTF-16LE" || name == "UTF-16BE") {
    decodeUtf16(data, name == "UTF-16BE", out);
    return {};
  }
  if (name == windows1250Name()) return decodeWindows1250(data, out);
  return decodeWithIcu(cnv.get(), data, out);
}

// How much of a script's upper-half words the guess looks at: a few hundred words settle the
// common three-letter sequences, and the detector costs about 2,000 instructions per byte.
constexpr size_t kGuessWords = 4096;

// The multi-byte recognisers give this confidence to any text with too few of their sequences
// to tell: no guess.
constexpr int kNoGuess = 10;

// The candidates that decode Central European text as Windows-1250 does.
bool centralEuropean(std::string_view name) {
  const std::string lowered = casemap::AsciiLower(name);
  return lowered == "windows-1250" || lowered == "iso-8859-2";
}

bool wordByte(uint8_t b) { return b >= 0x80 || (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z'); }

}  // namespace

ombrix::Error DecodeBytes(std::string data, std::string& text, std::string& label) {
  return DecodeBytes(std::move(data), text, label, nullptr);
}

ombrix::Error DecodeBytes(std::string data, std::string& text, std::string& label,
                          std::string* otherGuess) {
  text.clear();
  label.clear();
  if (otherGuess != nullptr) otherGuess->clear();
  const Utf8Scan scan = scanUtf8(data);
  std::string name;
  if (auto err = detect(data, scan, name)) return ombrix::Annotate(err, kCanNotDecode);
  std::string chosen = casemap::AsciiUpper(name);
  if (chosen.find("UTF") == std::string::npos) {
    debug::Printf(kAssumedDebug, chosen, kAssumedLabel);
    chosen = kAssumedLabel;
    // Read as Windows-1250, the text is pure ASCII exactly when it is well-formed UTF-8.
    if (otherGuess != nullptr && !scan.wellFormed) *otherGuess = otherCodePage(data);
  }

  std::string decoded;
  if (chosen == "UTF-8" && scan.wellFormed) {
    decoded = std::move(data);
  } else if (auto err = convertBytes(data, chosen, decoded)) {
    if (otherGuess != nullptr) otherGuess->clear();
    return ombrix::Annotate(err, kCanNotDecode);
  }
  if (const size_t mark = markLength(decoded)) decoded.erase(0, mark);
  text = std::move(decoded);
  label = std::move(chosen);
  return {};
}

bool KnownEncoding(std::string_view label) {
  const std::string name(label);
  if (name.empty() || name.find('\0') != std::string::npos) return false;
  // The alias table first: for a name outside it, ICU would look for a converter file of that
  // name.
  UErrorCode status = U_ZERO_ERROR;
  if (ucnv_countAliases(name.c_str(), &status) == 0 || U_FAILURE(status)) return false;
  status = U_ZERO_ERROR;
  Converter cnv = openConverter(name, status);
  return U_SUCCESS(status);
}

ombrix::Error DecodeBytesAs(std::string data, std::string_view label, std::string& text) {
  text.clear();
  std::string decoded;
  if (auto err = decodeAs(data, label, decoded)) {
    return ombrix::Annotate(err, kCanNotDecodeFrom, label);
  }
  if (const size_t mark = markLength(decoded)) decoded.erase(0, mark);
  text = std::move(decoded);
  return {};
}

ombrix::Error convertBytes(std::string_view strBytes, std::string_view origEncoding,
                           std::string& out) {
  out.clear();
  Encoding encoding;
  if (!lookupLabel(origEncoding, encoding)) {
    return ombrix::Annotate(ombrix::Errorf(kUnsupportedCharset, origEncoding), "");
  }
  switch (encoding) {
    case Encoding::UTF8:
      decodeUtf8(strBytes, out);
      break;
    case Encoding::UTF16LE:
    case Encoding::UTF16BE:
      decodeUtf16(strBytes, encoding == Encoding::UTF16BE, out);
      break;
    case Encoding::Windows1250:
      if (auto err = decodeWindows1250(strBytes, out)) {
        out.clear();
        return ombrix::Annotate(err, "");
      }
      break;
  }
  return {};
}

int utf8Confidence(std::string_view data) {
  const auto* s = reinterpret_cast<const uint8_t*>(data.data());
  const size_t n = data.size();
  const bool hasMark = data.starts_with("\xEF\xBB\xBF");
  size_t valid = 0, invalid = 0;
  for (size_t i = 0; i < n; ++i) {
    uint8_t b = s[i];
    if (b < 0x80) continue;
    int trail;
    if ((b & 0xE0) == 0xC0) {
      trail = 1;
    } else if ((b & 0xF0) == 0xE0) {
      trail = 2;
    } else if ((b & 0xF8) == 0xF0) {
      trail = 3;
    } else {
      if (++invalid > 5) break;
      trail = 0;  // takes continuation bytes without limit
    }
    for (;;) {
      if (++i >= n) break;
      b = s[i];
      if ((b & 0xC0) != 0x80) {
        ++invalid;
        break;
      }
      if (--trail == 0) {
        ++valid;
        break;
      }
    }
  }
  if (hasMark && invalid == 0) return 100;
  if (hasMark && valid > invalid * 10) return 80;
  if (valid > 3 && invalid == 0) return 100;
  if (valid > 0 && invalid == 0) return 80;
  if (valid == 0 && invalid == 0) return 10;
  if (valid > invalid * 10) return 25;
  return 0;
}

int utf32Confidence(std::string_view data, bool bigEndian) {
  const auto* s = reinterpret_cast<const uint8_t*>(data.data());
  const size_t limit = data.size() / 4 * 4;
  auto unit = [s, bigEndian](size_t i) -> int32_t {
    const uint32_t u =
        bigEndian
            ? (uint32_t{s[i]} << 24 | uint32_t{s[i + 1]} << 16 | uint32_t{s[i + 2]} << 8 | s[i + 3])
            : (uint32_t{s[i + 3]} << 24 | uint32_t{s[i + 2]} << 16 | uint32_t{s[i + 1]} << 8 |
               s[i]);
    return static_cast<int32_t>(u);
  };
  const bool hasMark = limit > 0 && unit(0) == 0xFEFF;
  size_t valid = 0, invalid = 0;
  for (size_t i = 0; i < limit; i += 4) {
    const int32_t c = unit(i);
    if (c < 0 || c >= 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
      ++invalid;
    } else {
      ++valid;
    }
  }
  if (hasMark && invalid == 0) return 100;
  if (hasMark && valid > invalid * 10) return 80;
  if (valid > 3 && invalid == 0) return 100;
  if (valid > 0 && invalid == 0) return 80;
  if (valid > invalid * 10) return 25;
  return 0;
}

ombrix::Error detectCharset(std::string_view data, std::string& name) {
  return detect(data, scanUtf8(data), name);
}

std::string upperHalfWords(std::string_view data) {
  const auto* s = reinterpret_cast<const uint8_t*>(data.data());
  const size_t n = data.size();
  std::string words;
  for (size_t i = skipAscii(s, 0, n); i < n && words.size() < kGuessWords; i = skipAscii(s, i, n)) {
    // The word around the byte at i; the byte before it ended the word before, if any.
    size_t from = i;
    while (from > 0 && wordByte(s[from - 1])) --from;
    while (i < n && wordByte(s[i])) ++i;
    if (!words.empty()) words += ' ';
    words.append(data.substr(from, i - from));
  }
  if (words.size() > kGuessWords) words.resize(kGuessWords);
  return words;
}

// The detector judges a text by its common three-letter sequences per language. Over a whole
// script the DDL's English keywords and names outweigh the few words of its comments, and
// nearly every script comes out as ISO-8859-1, Cyrillic and Czech alike; over the words that
// hold upper-half bytes it names the code page of those words.
std::string otherCodePage(std::string_view data) {
  std::vector<Candidate> candidates;
  // A failing detector gives no guess: the hint is a suggestion, and the text is read already.
  if (icuCandidates(upperHalfWords(data), candidates)) return {};
  std::erase_if(candidates, [](const Candidate& c) {
    return c.confidence <= kNoGuess || !KnownEncoding(c.name);
  });
  if (candidates.empty()) return {};
  std::stable_sort(
      candidates.begin(), candidates.end(),
      [](const Candidate& a, const Candidate& b) { return a.confidence > b.confidence; });
  // Candidates of equal confidence rank in no fixed order: a Central European one among the
  // first is as good as first.
  for (const Candidate& c : candidates) {
    if (c.confidence < candidates.front().confidence) break;
    if (centralEuropean(c.name)) return {};
  }
  return candidates.front().name;
}

}  // namespace codepage
