/*
 * Checks code-page detection and conversion in two ways: against fixed rows of bytes with the
 * text, label or error stack they must give, and against ICU run on the same bytes. The helpers at
 * the top build UTF-16 and UTF-32 input and collect ICU's scores by charset name; later helpers
 * encode text with ICU or rank candidates over a whole input to get the expected answer. Tests of
 * the whole path from bytes to text come first, then those of the pieces it rests on: word
 * extraction, the decoders, the confidence counts and the status check. Several tests first assert
 * a premise about ICU's own scores, so that a change in ICU shows up there. Outputs are often
 * preset to "junk" to prove that the call overwrites them.
 */
#include "pkg/codepage/codepage.h"

#include <gtest/gtest.h>
#include <unicode/ucnv.h>
#include <unicode/ucsdet.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "tests/support/error_stack.h"

namespace codepage {
namespace {

using namespace std::string_literals;
using namespace std::string_view_literals;
using testsupport::DescribeStack;

// "Příliš žluťoučký kůň úpěl ďábelské ódy" in UTF-8 and in windows-1250.
const std::string kCzechUtf8 =
    "P\u0159\u00edli\u0161 \u017elu\u0165ou\u010dk\u00fd k\u016f\u0148 \u00fap\u011bl "
    "\u010f\u00e1belsk\u00e9 \u00f3dy";
// The literal is split after \xe1 and \xf3 because a hex escape takes every hex digit that
// follows: joined, "\xe1b" and "\xf3d" would each be read as one oversized escape. The same split
// recurs in later rows wherever a letter from a to f or a digit follows an escape.
const std::string kCzech1250 =
    "P\xf8\xedli\x9a \x9elu\x9dou\xe8k\xfd k\xf9\xf2 \xfap\xecl \xef\xe1"
    "belsk\xe9 \xf3"
    "dy";

// Widens each ASCII character with one zero byte, so 'A' becomes 00 41 in big-endian order and 41
// 00 in little-endian. Input above 0x7F would not become valid UTF-16 for that character.
std::string utf16(std::string_view ascii, bool bigEndian, bool mark) {
  std::string out = mark ? (bigEndian ? "\xFE\xFF" : "\xFF\xFE") : "";
  // The s suffix keeps the zero byte: a plain "\0" converted to a string ends at once and is
  // empty.
  for (char c : ascii) out += bigEndian ? "\0"s + c : std::string(1, c) + '\0';
  return out;
}

// Four bytes per character, low byte first. The mark FF FE 00 00 begins with the UTF-16LE mark FF
// FE, which is why the two encodings have to be told apart by the next two bytes.
std::string utf32le(std::string_view ascii, bool mark) {
  std::string out = mark ? "\xFF\xFE\0\0"s : "";
  for (char c : ascii) out += std::string(1, c) + "\0\0\0"s;
  return out;
}

// Every candidate of ICU's own detector over the whole of `data`, by name.
std::map<std::string, int> icuScores(std::string_view data) {
  // ICU calls return at once when the status already holds a failure, so one check after the last
  // important call covers opening, setting the text and detecting.
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<UCharsetDetector, decltype(&ucsdet_close)> det(ucsdet_open(&status),
                                                                 &ucsdet_close);
  // The detector refers to the caller's bytes, so `data` has to outlive the detection.
  ucsdet_setText(det.get(), data.data(), static_cast<int32_t>(data.size()), &status);
  int32_t count = 0;
  // The matches belong to the detector and go away with it; names and scores are therefore copied
  // into the map before `det` is closed. Input that no recogniser takes gives a failing status and
  // trips the expectation below, so callers pass input that at least one charset matches.
  const UCharsetMatch** matches = ucsdet_detectAll(det.get(), &count, &status);
  EXPECT_TRUE(U_SUCCESS(status)) << u_errorName(status);
  std::map<std::string, int> scores;
  for (int32_t k = 0; k < count; ++k) {
    scores[ucsdet_getName(matches[k], &status)] = ucsdet_getConfidence(matches[k], &status);
  }
  return scores;
}

// The top non-Unicode score ICU gives the whole of `data`.
int topSingleOrMultiByte(std::string_view data) {
  int top = 0;
  for (const auto& [name, score] : icuScores(data)) {
    // Every Unicode candidate has "UTF" in its name, so this filter leaves the single-byte and
    // multi-byte charsets. The result stays 0 when there are none.
    if (name.find("UTF") == std::string::npos) top = std::max(top, score);
  }
  return top;
}

TEST(DecodeBytes, DecodesEachEncoding) {
  struct Row {
    std::string what, data, text, label;
  };
  const std::string mark = "\xEF\xBB\xBF";
  // The windows-1252 row pins what happens to Western text: E8 and FB come out as č and ű, since
  // anything single-byte is read as windows-1250, while E9 is é in both pages. In the Czech
  // UTF-16LE row, 59 01 and 0D 01 are the units U+0159 and U+010D.
  const Row rows[] = {
      {"empty", "", "", "UTF-8"},
      {"UTF-8", kCzechUtf8, kCzechUtf8, "UTF-8"},
      {"UTF-8 with mark", mark + kCzechUtf8, kCzechUtf8, "UTF-8"},
      {"only the first mark goes", mark + mark + "x", mark + "x", "UTF-8"},
      {"UTF-16LE with mark", utf16("CREATE TABLE t;", false, true), "CREATE TABLE t;", "UTF-16LE"},
      {"UTF-16BE with mark", utf16("CREATE TABLE t;", true, true), "CREATE TABLE t;", "UTF-16BE"},
      {"UTF-16LE mark only", "\xFF\xFE", "", "UTF-16LE"},
      {"UTF-16LE with mark and Czech", "\xFF\xFE\x59\x01\x0d\x01", "\u0159\u010d", "UTF-16LE"},
      {"windows-1250", "-- " + kCzech1250 + "\r\n", "-- " + kCzechUtf8 + "\r\n", "Windows-1250"},
      {"windows-1252 read as windows-1250", "caf\xe9 cr\xe8me br\xfbl\xe9\x65",
       "caf\u00e9 cr\u010dme br\u0171l\u00e9\u0065", "Windows-1250"},
  };
  for (const Row& row : rows) {
    std::string text = "junk", label = "junk";
    ombrix::Error err = DecodeBytes(row.data, text, label);
    EXPECT_FALSE(err) << row.what << ": " << err.Text();
    EXPECT_EQ(text, row.text) << row.what;
    EXPECT_EQ(label, row.label) << row.what;
  }
}

TEST(DecodeBytes, PlainAsciiComesOutUnchanged) {
  std::string prose;
  while (prose.size() < 20000) prose += "the orders and the items of the store in the town\r\n";
  std::string symbols;
  while (symbols.size() < 20000) symbols += "(1, 2); -- 3 + 4 = 7 ** 0x10 <> 99\r\n";
  // The last input holds a NUL and control characters, which must pass through like letters; its s
  // suffix keeps the text after the NUL.
  for (const std::string& data : {"SELECT 1;"s, prose, symbols, "a\0b\x07\x1b"s}) {
    std::string text, label;
    ASSERT_FALSE(DecodeBytes(data, text, label)) << data.substr(0, 40);
    EXPECT_EQ(text, data) << data.substr(0, 40);
    // Either label is right: UTF-8 has a confidence of just 10 for pure ASCII, so a single-byte
    // charset can outrank it, and bytes below 0x80 decode to the same text both ways.
    EXPECT_TRUE(label == "UTF-8" || label == "Windows-1250") << label;
  }
}

TEST(DecodeBytes, AsciiRanksAsOverTheWholeInput) {
  // The detector sees only a prefix of pure ASCII; the winner must be the one it would name
  // for the whole text, whose tail here differs from its head.
  std::string head, tail;
  while (head.size() < 9000) head += "the orders and the items of the store in the town\n";
  while (tail.size() < 30000) tail += "(1, 2); -- 3 + 4 = 7 ** 0x10 <> 99\n";
  // Head and tail are joined in both orders so that a ranking taken from the beginning alone would
  // lean to the wrong kind of text in one of them. The 15-byte input covers a text much shorter
  // than a prefix.
  for (const std::string& data : {head + tail, tail + head, tail, std::string(15, 'x')}) {
    std::string want = "UTF-8";
    // Starts from UTF-8's score for pure ASCII. The comparison below is strict, so a charset that
    // also scores 10 leaves UTF-8 the winner, and of equal higher scores the name that sorts first
    // in the map is kept.
    int best = 10;
    for (const auto& [name, score] : icuScores(data)) {
      if (name.find("UTF") == std::string::npos && score > best) want = name, best = score;
    }
    std::string got;
    ASSERT_FALSE(detectCharset(data, got));
    EXPECT_EQ(got, want) << data.substr(0, 40);
  }
}

// The label of a ranking over the whole text: the Unicode scores of this package and ICU's own
// scores over the whole text for every other charset; the empty text when nothing scores.
std::string wholeTextLabel(std::string_view data) {
  // The Unicode entries go in first because the stable sort below keeps insertion order among
  // equal scores: a tie between UTF-8 and a single-byte charset goes to UTF-8.
  std::vector<std::pair<std::string, int>> ranked = {
      {"UTF-8", utf8Confidence(data)},
      {"UTF-16BE", data.starts_with("\xFE\xFF") ? 100 : 0},
      {"UTF-16LE", data.starts_with("\xFF\xFE") && !data.starts_with("\xFF\xFE\0\0"sv) ? 100 : 0},
      {"UTF-32BE", utf32Confidence(data, true)},
      {"UTF-32LE", utf32Confidence(data, false)},
  };
  for (const auto& [name, score] : icuScores(data)) {
    if (name.find("UTF") == std::string::npos) ranked.push_back({name, score});
  }
  // This ranks by score alone. Text with one to three valid UTF-8 sequences, where UTF-8 gets 80
  // and a single-byte charset may get more, does not fit this model;
  // Utf8WithFewNonAsciiLettersStaysUtf8 covers that case.
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  // A top score of 0 means that nothing matched. DecodeBytes then fails and leaves its label
  // empty, so the empty string lets the caller compare both outcomes with one check.
  if (ranked.front().second == 0) return "";
  return ranked.front().first.starts_with("UTF") ? ranked.front().first : "Windows-1250";
}

TEST(DecodeBytes, LabelAsOverTheWholeText) {
  // The detector walks the whole text only when its prefix leaves the outcome open; the label
  // must be the one a walk over the whole text gives.
  auto times = [](const std::string& piece, size_t size) {
    // Appends whole pieces until `size` is reached, so the result can run over by part of a piece
    // but does not end in the middle of a multi-byte character.
    std::string out;
    while (out.size() < size) out += piece;
    return out;
  };
  const std::string english = times("the orders and the items of the store in the town\n", 9000);
  const std::string czech1250 = times("-- " + kCzech1250 + "\n", 9000);
  const std::string czechUtf8 = times("-- " + kCzechUtf8 + "\n", 9000);
  const std::string shiftJis = times("\x82\xa0\x82\xa2\x82\xa4\x93\xfa\x96\x7b ", 20000);
  // Each input changes character partway, so its beginning and its whole can rank differently. In
  // the fourth, 158 lines of 15 Czech letters give 2370 valid sequences and UTF-8 would score 100,
  // but the stray 80 after them lowers it to 25 and lets the other charsets compete.
  const std::string inputs[] = {
      czech1250 + english,
      english + czech1250,
      english + shiftJis,
      czechUtf8 + "\x80" + english,
      "\xEF\xBB\xBF" + czechUtf8 + "\xff" + czechUtf8,
      english + "\xEF\xBB\xBF" + czechUtf8 + "\xff",
      czechUtf8 + "\xc0\x80" + shiftJis,
  };
  for (const std::string& data : inputs) {
    std::string text, label;
    // The returned error is not checked: a failure shows as an empty label, which is what
    // wholeTextLabel gives when nothing scores.
    DecodeBytes(data, text, label);
    EXPECT_EQ(label, wholeTextLabel(data)) << ::testing::PrintToString(data.substr(0, 60));
  }
}

TEST(DecodeBytes, Utf8WithFewNonAsciiLettersStaysUtf8) {
  const std::string data = "-- the orders and the items of the store in the caf\u00e9\r\n";
  // Ranked by confidence alone, a single-byte candidate (above UTF-8's 80) would win.
  ASSERT_GT(topSingleOrMultiByte(data), 80);
  std::string text, label;
  ASSERT_FALSE(DecodeBytes(data, text, label));
  EXPECT_EQ(text, data);
  EXPECT_EQ(label, "UTF-8");
}

TEST(DecodeBytes, Utf16WithoutMarkIsReadByteByByte) {
  const std::string data = utf16("CREATE TABLE t;", false, false);
  ASSERT_GT(icuScores(data)["UTF-16LE"], 0);  // ICU itself guesses UTF-16 here
  std::string text, label;
  ASSERT_FALSE(DecodeBytes(data, text, label));
  // Every byte here is below 0x80, zero bytes included, so the text equals the input whichever
  // byte-wise charset is chosen.
  EXPECT_EQ(text, data);
  EXPECT_EQ(label.find("UTF-16"), std::string::npos) << label;
}

TEST(DecodeBytes, Failures) {
  struct Row {
    std::string what, data, want;
  };
  // Bytes for which no charset gets a confidence above 0, so the failure comes from detection; in
  // the UTF-32 rows detection succeeds and convertBytes refuses the name.
  const std::string binary =
      "\x51\xda\x67\x80\x48\x8d\x98\x0c\xb1\xe2\xc3\x7c\x60\xda\x51\xcb"
      "\x81\x25\x25\xb6\xf0\xc9\x5b\xd3\x2b\xb2\x54\xc2\x6f\x88\xfa\x3e";
  // The stack lists the innermost message first, then one line per level with its context in
  // brackets. The outer context says Win-1250 whatever charset was detected.
  const std::string unsupported32le =
      "unsupported charset: \"UTF-32LE\"\n[] convertBytes\n[can not decode from Win-1250] "
      "DecodeBytes";
  const Row rows[] = {
      {"UTF-32LE with mark", utf32le("CREATE TABLE t;", true), unsupported32le},
      {"UTF-32LE without mark", utf32le("CREATE TABLE t;", false), unsupported32le},
      {"UTF-32BE with mark", "\0\0\xFE\xFF\0\0\0A\0\0\0B"s,
       "unsupported charset: \"UTF-32BE\"\n[] convertBytes\n[can not decode from Win-1250] "
       "DecodeBytes"},
      {"binary", binary, "Charset not detected.\n[can not decode from Win-1250] DecodeBytes"},
      // Stray bytes that no recogniser takes: ICU answers with an error code, not a list.
      {"one FF byte", "\xff", "Charset not detected.\n[can not decode from Win-1250] DecodeBytes"},
      {"x and 80", "x\x80", "Charset not detected.\n[can not decode from Win-1250] DecodeBytes"},
  };
  for (const Row& row : rows) {
    std::string text = "junk", label = "junk";
    ombrix::Error err = DecodeBytes(row.data, text, label);
    EXPECT_EQ(DescribeStack(err), row.want) << row.what;
    // Both outputs must be cleared on failure, not left with the caller's earlier values.
    EXPECT_EQ(text, "") << row.what;
    EXPECT_EQ(label, "") << row.what;
  }
}

TEST(KnownEncoding, IcuConverterNamesAndAliases) {
  // The last row has a NUL after a valid alias. Handed on as a C string it would end at the NUL
  // and match cp1251, so the whole length of the label has to be examined.
  const std::pair<std::string, bool> rows[] = {
      {"windows-1251", true},
      {"CP1251", true},
      {"koi8-r", true},
      {" KOI8_R ", true},
      {"iso-8859-5", true},
      {"windows-1252", true},
      {"latin1", true},
      {"utf-8", true},
      {"UTF-16LE", true},
      {"utf-16", true},
      {"utf-32", true},
      {"shift_jis", true},
      {"ISO-8859-8-I", true},
      {"", false},
      {"nosuch", false},
      {"../nosuch", false},
      // ICU's detector names EBCDIC code pages so, but no converter is called by those names.
      {"IBM424_rtl", false},
      {"IBM420_ltr", false},
      {"cp1251\0"s, false},
  };
  for (const auto& [label, known] : rows) EXPECT_EQ(KnownEncoding(label), known) << label;
}

// `text` (UTF-8) in the code page `label`, by ICU's encoder.
std::string encoded(const std::string& text, const char* label) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<UConverter, decltype(&ucnv_close)> cnv(ucnv_open(label, &status), &ucnv_close);
  // UTF-16 needs no more units than UTF-8 needs bytes: one to three bytes become one unit and four
  // bytes become two. The byte count of `text` is therefore enough room.
  std::u16string units(text.size(), u'\0');
  int32_t length = 0;
  u_strFromUTF8(units.data(), static_cast<int32_t>(units.size()), &length, text.data(),
                static_cast<int32_t>(text.size()), &status);
  std::string out(units.size() * 4 + 4, '\0');
  // By default ICU's encoder replaces characters that the code page lacks and reports no failure,
  // so callers have to pass text that the page can hold; otherwise the test data would be altered
  // silently.
  const int32_t size = ucnv_fromUChars(cnv.get(), out.data(), static_cast<int32_t>(out.size()),
                                       units.data(), length, &status);
  EXPECT_TRUE(U_SUCCESS(status)) << label << ": " << u_errorName(status);
  out.resize(static_cast<size_t>(size));
  return out;
}

std::string repeated(const std::string& piece, size_t times) {
  std::string out;
  for (size_t k = 0; k < times; ++k) out += piece;
  return out;
}

TEST(DecodeBytesAs, DecodesFromTheLabel) {
  struct Row {
    std::string what, label, data, want;
  };
  // The first three rows spell the same Russian word in three code pages, so a label that was
  // ignored or mixed up would give other letters. In the long GB18030 row, 90 30 81 30 is U+10000,
  // four bytes in and a surrogate pair inside ICU, repeated 20000 times to make 80000 bytes.
  const Row rows[] = {
      {"windows-1251", "windows-1251", "\xD1\xEF\xF0\xE0\xE2\xEA\xE0", "Справка"},
      {"KOI8-R", "koi8-r", "\xF3\xD0\xD2\xC1\xD7\xCB\xC1", "Справка"},
      {"ISO-8859-5", "iso-8859-5", "\xC1\xDF\xE0\xD0\xD2\xDA\xD0", "Справка"},
      {"windows-1252", "windows-1252", "\x80 \xE0\xE8\xF1\xDF", "€ àèñß"},
      // Bytes the code page does not have: U+FFFD, where ICU's own substitute can be U+001A.
      {"invalid in Shift_JIS", "Shift_JIS", "\x82\xA0\xFF", "\u3042\uFFFD"},
      {"unassigned in ISO-8859-8", "iso-8859-8", "\xE0\xFF", "\u05D0\uFFFD"},
      {"ill-formed UTF-8", "utf-8",
       "a\xE2\x82"
       "b",
       "a\uFFFD"
       "b"},
      // ICU's tables give the bytes Windows code pages leave undefined as C1 controls; windows-1250
      // is decoded as the detection rule decodes it.
      {"undefined in windows-1251", "windows-1251", "\x98", "\u0098"},
      {"undefined in windows-1250", "cp1250", "\x81\xE8", "\uFFFD\u010D"},
      // A mark that the code page decodes as U+FEFF is dropped, one of another is text.
      {"UTF-8 mark", "utf-8", "\xEF\xBB\xBFok", "ok"},
      {"UTF-16LE mark", "UTF-16LE", "\xFF\xFEo\0k\0"s, "ok"},
      {"UTF-16 reads its mark", "utf-16", "\xFF\xFEo\0k\0"s, "ok"},
      {"UTF-16 big-endian", "utf-16", "\xFE\xFF\0o\0k"s, "ok"},
      {"UTF-32LE mark", "utf-32le", "\xFF\xFE\0\0o\0\0\0"s, "o"},
      {"UTF-8 mark in windows-1251", "windows-1251", "\xEF\xBB\xBFok", "п»їok"},
      {"only the first mark goes", "utf-8", "\xEF\xBB\xBF\xEF\xBB\xBFok", "\uFEFFok"},
      {"empty", "koi8-r", "", ""},
      // Longer than the converter's buffers, with characters outside the BMP across their seams.
      {"long windows-1251", "windows-1251", std::string(40000, '\xC0'), repeated("А", 40000)},
      {"long GB18030", "gb18030", repeated("\x90\x30\x81\x30", 20000),
       repeated("\U00010000", 20000)},
  };
  for (const Row& row : rows) {
    std::string text = "junk";
    ombrix::Error err = DecodeBytesAs(row.data, row.label, text);
    EXPECT_FALSE(err) << row.what << ": " << err.Text();
    // Compared inside EXPECT_TRUE so that a failing long row prints the first 60 bytes rather than
    // both texts of 40000 characters or more.
    EXPECT_TRUE(text == row.want) << row.what << ": "
                                  << ::testing::PrintToString(text.substr(0, 60));
  }
  // The labels the detection rule decodes give its bytes.
  for (const auto& [label, data] : std::vector<std::pair<std::string, std::string>>{
           {"windows-1250", "-- " + kCzech1250},
           {"utf-8", kCzechUtf8 + "\xFF"},
           {"utf-16le", utf16("CREATE TABLE t;", false, true) + "x"},
           {"utf-16be", utf16("CREATE TABLE t;", true, true)}}) {
    // The comparison relies on detection choosing the page that the label names. The final FF in
    // the UTF-8 row and the odd "x" after the UTF-16LE text check that both paths replace broken
    // input alike.
    std::string viaLabel, viaRule, ruleLabel;
    ASSERT_FALSE(DecodeBytesAs(data, label, viaLabel)) << label;
    ASSERT_FALSE(DecodeBytes(data, viaRule, ruleLabel)) << label;
    EXPECT_EQ(viaLabel, viaRule) << label;
  }
}

// Whatever the bytes, decoding never fails and gives well-formed UTF-8, in stateful and
// multi-byte code pages too, across the converter's buffer seams.
TEST(DecodeBytesAs, AnyBytesGiveWellFormedText) {
  // A fixed seed gives the same bytes on each run, so a failure can be repeated. The generator
  // runs on across labels and sizes, so changing either list also changes the data of the later
  // cases.
  std::mt19937 random(7);
  const char* labels[] = {"windows-1251", "koi8-r", "Shift_JIS", "gb18030", "Big5",   "EUC-JP",
                          "ISO-2022-JP",  "UTF-7",  "SCSU",      "utf-16",  "UTF-32", "utf-8"};
  for (const char* label : labels) {
    for (size_t size : {1, 2, 3, 5, 17, 1000, 40000}) {
      std::string data(size, '\0');
      for (char& c : data) c = static_cast<char>(random());
      std::string text;
      ombrix::Error err = DecodeBytesAs(data, label, text);
      EXPECT_FALSE(err) << label << " " << size << ": " << err.Text();
      UErrorCode status = U_ZERO_ERROR;
      // With no destination, ICU just measures the text but still validates it. An empty result
      // counts as success, which matters because a short input may decode to nothing.
      u_strFromUTF8(nullptr, 0, nullptr, text.data(), static_cast<int32_t>(text.size()), &status);
      // Sizing only: a text that needs room is no failure, an ill-formed one is.
      EXPECT_TRUE(status == U_BUFFER_OVERFLOW_ERROR || U_SUCCESS(status))
          << label << " " << size << ": " << u_errorName(status);
    }
  }
}

TEST(DecodeBytesAs, UnknownLabelFails) {
  std::string text = "junk";
  ombrix::Error err = DecodeBytesAs("x", "nosuch", text);
  // The unknown name appears twice: quoted in the message, then bare in the context that
  // DecodeBytesAs adds.
  EXPECT_EQ(DescribeStack(err),
            "unknown code page: \"nosuch\"\n[can not decode from nosuch] DecodeBytesAs");
  EXPECT_EQ(text, "");
}

TEST(UpperHalfWords, WordsThatHoldUpperHalfBytes) {
  struct Row {
    std::string data, want;
  };
  // Spaces, digits and punctuation end a word. In the last row the digit 1 cuts off "a", which
  // holds no upper-half byte and is dropped, and the digit 2 ends the word E8 62. The cut checked
  // after the loop falls inside a word: 819 words of four bytes with their spaces fill 4095 bytes,
  // leaving room for one more letter.
  const Row rows[] = {
      {"CREATE TABLE a.b (c INT);", ""},
      {"COMMENT ON TABLE a.b IS 'Datum zm\xECny z\xE1znamu';", "zm\xECny z\xE1znamu"},
      {"\xC8\xEDsla", "\xC8\xEDsla"},
      {"x \xE8 y,\xE8\xE8-\xE8", "\xE8 \xE8\xE8 \xE8"},
      {"a1\xE8"
       "b2",
       "\xE8"
       "b"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(upperHalfWords(row.data), row.want) << ::testing::PrintToString(row.data);
  }
  // Cut at 4096 bytes.
  EXPECT_EQ(upperHalfWords(repeated("sl\xF8v ", 5000)).size(), 4096u);
}

TEST(DecodeBytes, TellsAnotherCodePageOnlyWhenTheLettersSaySo) {
  // Pure ASCII, so it adds nothing to the upper-half words, but it does weigh on a detection over
  // the whole script.
  const std::string ddl = "CREATE TABLE sales.client (id INTEGER, name VARCHAR(100));\n";
  const std::string russian = ddl +
                              "COMMENT ON TABLE sales.client IS 'Справочник клиентов банка';\n"
                              "COMMENT ON COLUMN sales.client.name IS 'Полное имя клиента';\n";
  const std::string czech = ddl +
                            "COMMENT ON TABLE sales.client IS 'Číselník smluv klientů banky';\n"
                            "COMMENT ON COLUMN sales.client.id IS 'Příjmení a jméno dlužníka';\n"
                            "COMMENT ON COLUMN sales.client.name IS 'Stav účtu ke konci "
                            "měsíce v korunách';\n";
  struct Row {
    std::string what, data, guess;
  };
  const Row rows[] = {
      {"Russian in windows-1251", encoded(russian, "windows-1251"), "windows-1251"},
      {"Russian in KOI8-R", encoded(russian, "koi8-r"), "KOI8-R"},
      {"French in ISO-8859-1",
       encoded(ddl + "COMMENT ON TABLE sales.client IS 'Données des clients, à jour chaque "
                     "été, prénom et nom';\n",
               "iso-8859-1"),
       "ISO-8859-1"},
      {"Czech", encoded(czech, "windows-1250"), ""},
      // Too few letters: the detector's candidates score 10 or less.
      {"Czech pangram", "-- " + kCzech1250, ""},
      // Windows-1250 and ISO-8859-1 score alike: a Central European one among the first.
      {"a tie", encoded(ddl + "COMMENT ON TABLE a.b IS 'Čísla';\n", "windows-1250"), ""},
      // ICU's EBCDIC recognisers may rank first; that is no code page -encoding takes.
      {"Polish", encoded("-- Zażółć gęślą jaźń\n", "windows-1250"), ""},
      {"ASCII", ddl, ""},
      {"UTF-8", russian, ""},
      {"UTF-16", utf16("CREATE TABLE t;", false, true), ""},
  };
  for (const Row& row : rows) {
    // `guess` is preset so that the rows expecting an empty result, such as ASCII and UTF-16,
    // prove that it is cleared and not just left alone.
    std::string text, label, guess = "junk";
    ASSERT_FALSE(DecodeBytes(row.data, text, label, &guess)) << row.what;
    EXPECT_EQ(guess, row.guess) << row.what;
  }
  // Over the whole script, the DDL's English outranks the comments' languages.
  auto first = [](const std::string& data) {
    // The pair starts with a score of 0, so a candidate has to score above that to be named; of
    // equal scores the first name in map order stays.
    std::pair<std::string, int> best;
    for (const auto& [name, score] : icuScores(data)) {
      if (name.find("UTF") == std::string::npos && score > best.second) best = {name, score};
    }
    return best.first;
  };
  // These two checks show why the guess is taken from the upper-half words: scored whole, the
  // Russian script would be called ISO-8859-1 and the Czech one windows-1252, both Western pages.
  EXPECT_EQ(first(encoded(russian, "windows-1251")), "ISO-8859-1");
  EXPECT_EQ(first(encoded(czech, "windows-1250")), "windows-1252");
}

TEST(ConvertBytes, Decodes) {
  struct Row {
    std::string label, data, want;
  };
  // E2 82 is a valid beginning of a sequence and becomes one U+FFFD. C0 cannot start one, ED
  // cannot be followed by A0, nor F4 by 90, so in those rows each byte is replaced by itself. A
  // leading mark stays as U+FEFF, because dropping it is left to the callers. The pair D83D DE00
  // gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600, while an unpaired D83D must not swallow the
  // "A" after it.
  const Row rows[] = {
      // Labels are trimmed and compared without case.
      {" utf-8\t", "ok", "ok"},
      {"UTF8", "\xc3\xa9", "\u00e9"},
      {"unicodeFFFE", "\0A"s, "A"},
      {"utf-16", "A\0"s, "A"},
      {"cp1250", "\xe8", "\u010d"},
      // Ill-formed UTF-8: one U+FFFD per maximal ill-formed part.
      {"UTF-8",
       "a\xE2\x82"
       "b",
       "a\uFFFD"
       "b"},
      {"UTF-8", "\xC0\x80", "\uFFFD\uFFFD"},
      {"UTF-8", "\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
      {"UTF-8", "\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"UTF-8", "x\xF0\x9F\x98\x80\x80", "x\U0001F600\uFFFD"},
      {"UTF-8", "\xEF\xBB\xBFx", "\uFEFFx"},
      // UTF-16: pairs, unpaired surrogates and a final odd byte.
      {"UTF-16LE", "\x3D\xD8\x00\xDE"s, "\U0001F600"},
      {"UTF-16LE",
       "\x3D\xD8"
       "A\0"s,
       "\uFFFD"
       "A"},
      {"UTF-16LE", "A\0\x00\xDE"s, "A\uFFFD"},
      {"UTF-16LE", "A\0\x3D\xD8"s, "A\uFFFD"},
      {"UTF-16BE", "\0A\x42"s, "A\uFFFD"},
      {"UTF-16BE", "\xFE\xFF\0A"s,
       "\uFEFF"
       "A"},
      // windows-1250: the upper half, and the five bytes it leaves undefined.
      {"Windows-1250", "\x80\x8a\x9a\xa9\xd8\xff", "\u20ac\u0160\u0161\u00a9\u0158\u02d9"},
      {"Windows-1250", "\x81\x83\x88\x90\x98", "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"Windows-1250", "\0\x07\x7f"s, "\0\x07\x7f"s},
  };
  for (const Row& row : rows) {
    std::string out = "junk";
    ombrix::Error err = convertBytes(row.data, row.label, out);
    EXPECT_FALSE(err) << row.label << ": " << err.Text();
    EXPECT_EQ(out, row.want) << row.label << " " << ::testing::PrintToString(row.data);
  }
}

// UTF-8 of UTF-16 `units`, unpaired surrogates as U+FFFD, by ICU's own conversion.
std::string icuUtf8(const std::u16string& units) {
  // Three bytes per unit is the upper bound: a single unit takes at most three, and a surrogate
  // pair takes four for its two units.
  std::string out(units.size() * 3, '\0');
  int32_t length = 0;
  UErrorCode status = U_ZERO_ERROR;
  u_strToUTF8WithSub(out.data(), static_cast<int32_t>(out.size()), &length, units.data(),
                     static_cast<int32_t>(units.size()), 0xFFFD, nullptr, &status);
  EXPECT_TRUE(U_SUCCESS(status)) << u_errorName(status);
  out.resize(static_cast<size_t>(length));
  return out;
}

TEST(ConvertBytes, EveryOffsetAgainstIcu) {
  // The decoders take runs of ASCII in blocks; a special character at each offset of a text
  // longer than a block checks their seams.
  const std::u16string specials[] = {u"\u00e9", u"\u20ac", u"\U0001F600",
                                     u"\xD800", u"\xDC00", u"\x7F"};
  for (const std::u16string& special : specials) {
    // Offsets stop at 39 in a text of 48, so at least nine plain characters follow the special one
    // and the decoder has to return to its ASCII run after it.
    for (size_t at = 0; at < 40; ++at) {
      std::u16string units(48, u'x');
      units.insert(at, special);
      std::string le, be;
      for (char16_t u : units) {
        // Both byte orders come from the same units, so they must give the same text: U+20AC is AC
        // 20 here and 20 AC in the big-endian string.
        le += {static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
        be += {static_cast<char>(u >> 8), static_cast<char>(u & 0xFF)};
      }
      std::string out;
      ASSERT_FALSE(convertBytes(le, "UTF-16LE", out));
      EXPECT_EQ(out, icuUtf8(units)) << "LE at " << at;
      ASSERT_FALSE(convertBytes(be, "UTF-16BE", out));
      EXPECT_EQ(out, icuUtf8(units)) << "BE at " << at;
    }
  }
  const std::string bytes[] = {"\xc3\xa9", "\xe2\x82\xac", "\x80",
                               "\xe2\x82", "\xff",         "\xf0\x9f\x98\x80"};
  for (const std::string& special : bytes) {
    for (size_t at = 0; at < 40; ++at) {
      std::string in(48, 'x');
      in.insert(at, special);
      std::u16string units(in.size(), u'\0');
      int32_t length = 0;
      UErrorCode status = U_ZERO_ERROR;
      // The expected text takes a detour through UTF-16: ICU replaces ill-formed parts with U+FFFD
      // on the way in, and icuUtf8 writes the result back as UTF-8.
      u_strFromUTF8WithSub(units.data(), static_cast<int32_t>(units.size()), &length, in.data(),
                           static_cast<int32_t>(in.size()), 0xFFFD, nullptr, &status);
      units.resize(static_cast<size_t>(length));
      std::string out;
      ASSERT_FALSE(convertBytes(in, "UTF-8", out));
      EXPECT_EQ(out, icuUtf8(units)) << ::testing::PrintToString(in);
    }
  }
  for (size_t at = 0; at < 40; ++at) {
    std::string in(48, 'x');
    // E8 is č and 81 is undefined in windows-1250, so a two-byte and a three-byte result stand
    // side by side at each offset.
    in.insert(at, "\xe8\x81");
    std::string out;
    ASSERT_FALSE(convertBytes(in, "Windows-1250", out));
    EXPECT_EQ(out, std::string(at, 'x') + "\u010d\uFFFD" + std::string(48 - at, 'x')) << at;
  }
}

TEST(ConvertBytes, UnsupportedLabels) {
  // convertBytes takes fewer names than DecodeBytesAs, which decodes UTF-7 and UTF-32. The label
  // with a quote and a line feed checks that the message goes through Quote.
  for (std::string label : {"UTF-32LE", "", "latin\"1\n", "utf-7"}) {
    std::string out;
    ombrix::Error err = convertBytes("x", label, out);
    EXPECT_EQ(DescribeStack(err),
              "unsupported charset: " + ombrix::Quote(label) + "\n[] convertBytes");
  }
}

TEST(Utf8Confidence, FollowsIcuCounting) {
  const std::string e = "\xc3\xa9";  // one valid sequence
  auto times = [](const std::string& s, int n) {
    std::string out;
    for (int k = 0; k < n; ++k) out += s;
    return out;
  };
  struct Row {
    std::string what, data;
    int want;
  };
  // With some invalid input and no mark, the score is 25 when valid sequences exceed ten times the
  // invalid ones, else 0: 11 to 1 gives 25, 10 to 1 gives 0. A stray byte followed by ASCII counts
  // twice, so FF 80 80 80 "a" makes 2 and needs 21 valid ones. If the second C3 of the broken
  // sequence were read again as a lead, the count would be 16 to 1 and score 25, not 0. A sequence
  // cut off by the end counts as neither.
  const Row rows[] = {
      {"mark, no invalid",
       "\xEF\xBB\xBF"
       "abc",
       100},
      {"mark, few invalid", "\xEF\xBB\xBF" + times(e, 20) + "\x80", 80},
      {"four valid", times(e, 4), 100},
      {"three valid", "ab" + times(e, 3), 80},
      {"ascii", "abc", 10},
      {"empty", "", 10},
      {"corrupt", times(e, 11) + "\x80", 25},
      {"mostly invalid", times(e, 10) + "\x80", 0},
      {"more than five invalid end the walk",
       times("\xff"
             "a",
             4) +
           times(e, 100),
       0},
      {"broken sequence: next byte not re-read",
       "\xc3\xc3\xa9"
       "a" +
           times(e, 15),
       0},
      {"invalid lead takes trail bytes",
       "\xff\x80\x80\x80"
       "a" +
           times(e, 21),
       25},
      {"truncated at end", times(e, 4) + "\xe2\x82", 100},
  };
  for (const Row& row : rows) EXPECT_EQ(utf8Confidence(row.data), row.want) << row.what;
}

TEST(Utf32Confidence, MatchesIcu) {
  std::string withBadUnit = utf32le("CREATE TABLE t (c INTEGER);", true);
  // Bytes 0 to 3 are the mark and 4 to 7 the "C", so this overwrites the "R" with the value D800
  // and leaves the length as it was.
  withBadUnit.replace(8, 4, "\x00\xD8\x00\x00"s);  // a surrogate
  // The inputs cover both byte orders with and without a mark, one invalid unit, a length of 19
  // that is no multiple of four, and empty text.
  const std::string inputs[] = {
      utf32le("CREATE TABLE t;", true),
      utf32le("CREATE TABLE t;", false),
      withBadUnit,
      "\0\0\xFE\xFF\0\0\0A\0\0\0B"s,
      "\0\0\0A\0\0\0B\0\0\0C"s,
      "\xFF\xFF\x10\0A\0\0\0"s,  // U+10FFFF counts as invalid
      "A\0\0\0B\0\0\0C\0\0\0D\0\0\0E\0\0"s,
      "plain text, no zero byte",
      "",
  };
  for (const std::string& data : inputs) {
    // Held in a non-const map because the lookups below insert 0 for a charset that ICU did not
    // report, which is the confidence the package must give then.
    std::map<std::string, int> icu = icuScores(data);
    EXPECT_EQ(utf32Confidence(data, true), icu["UTF-32BE"]) << ::testing::PrintToString(data);
    EXPECT_EQ(utf32Confidence(data, false), icu["UTF-32LE"]) << ::testing::PrintToString(data);
  }
}

}  // namespace
}  // namespace codepage

// Only the detector's "nothing matched" is an outcome; every other failure is the library's.
TEST(DetectorFoundNone, OnlyNoMatchIsAnOutcome) {
  EXPECT_TRUE(codepage::detectorFoundNone(U_INVALID_CHAR_FOUND));
  // Success is not "none found" either: the function singles out one failing status and is no
  // general test for failure.
  EXPECT_FALSE(codepage::detectorFoundNone(U_ZERO_ERROR));
  // Running out of memory must stay distinct from "Charset not detected.", or a fault of the
  // library would be blamed on the text.
  EXPECT_FALSE(codepage::detectorFoundNone(U_MEMORY_ALLOCATION_ERROR));
  EXPECT_FALSE(codepage::detectorFoundNone(U_ILLEGAL_ARGUMENT_ERROR));
}
