/*
 * Pins the exact output of the formatter and the quoter with two tables of input and wanted text,
 * one per test. A loop runs through each table and prints the input of a row that differs, and
 * since the checks do not stop the test, the rows after it still run. No row changes what another
 * reads, so their order does not matter.
 */
#include "lib/ombrix/format.h"

#include <gtest/gtest.h>

#include <vector>

#include "lib/ombrix/ombrix.h"

namespace {

TEST(Format, Sprintf) {
  // A FormatArg holds the address of an Error and a view of a string, not copies, so these values
  // need names and must live until the loop has run. Temporaries written in the rows would be gone
  // by then.
  static const ombrix::Error inner = ombrix::New("open t.sql: permission denied");
  static const ombrix::Error none;
  static const std::string owned = "x";
  struct Case {
    std::string_view format;
    std::vector<ombrix::FormatArg> args;
    std::string_view want;
  };
  // 9007199254740993 is 2^53 + 1, which a double cannot hold, so that row shows integers keeping
  // all their 64 bits on the way to text.
  const Case cases[] = {
      {"file=%s", {"t.sql"}, "file=t.sql"},
      {"%d|%d|%v", {42, -7, int64_t{9007199254740993}}, "42|-7|9007199254740993"},
      {"%s and %v", {17u, true}, "17 and true"},
      {"key %q", {"a\x01"}, "key \"a\\x01\""},
      {"read: %w", {inner}, "read: open t.sql: permission denied"},
      {"%v %s", {inner, owned}, "open t.sql: permission denied x"},
      {"100%% sure", {}, "100% sure"},
      {"no verbs", {}, "no verbs"},
      {"%5d|%-4s|%03d|%+d|%-3d|", {42, "ab", 7, 5, -1}, "   42|ab  |007|+5|-1 |"},
      {"%q", {int64_t{'x'}}, "'x'"},
      {"%q", {int64_t{'\''}}, "'\\''"},
      {"%q", {int64_t{0x110000}}, "'\xef\xbf\xbd'"},
      {"%v|%s|%w", {none, none, none}, "<nil>|%!s(<nil>)|%!w(<nil>)"},
      // Go's markers where format and arguments do not fit.
      {"%s %s", {"a"}, "a %!s(MISSING)"},
      {"%d", {}, "%!d(MISSING)"},
      {"%s", {"a", "b"}, "a%!(EXTRA string=b)"},
      {"%d %d", {1, 2, 3, "z", none}, "1 2%!(EXTRA int=3, string=z, <nil>)"},
      {"%d", {"x"}, "%!d(string=x)"},
      {"%s|%d|%q", {false, true, true}, "%!s(bool=false)|%!d(bool=true)|%!q(bool=true)"},
      {"%x", {"s"}, "%!x(string=s)"},
      {"%\xc3\xa9", {"s"}, "%!\xc3\xa9(string=s)"},
      {"abc%", {}, "abc%!(NOVERB)"},
      {"abc%-", {"s"}, "abc%!(NOVERB)%!(EXTRA string=s)"},
  };
  for (const Case& c : cases) {
    // The argument count of a row is known only at run time, while the Sprintf template takes it
    // from its parameter pack.
    EXPECT_EQ(ombrix::SprintfArgs(c.format, c.args.data(), c.args.size()), c.want) << c.format;
  }
  EXPECT_EQ(ombrix::Sprintf("%s:%d: %s", std::string_view("t.sql"), 3, "x"), "t.sql:3: x");
}

TEST(Format, Quote) {
  struct Case {
    std::string_view text, want;
  };
  // The row with a zero byte passes its length, because a view made from the literal alone would
  // stop at that byte and be empty.
  const Case cases[] = {
      {"", "\"\""},
      {"plain text", "\"plain text\""},
      {"a\x01", "\"a\\x01\""},
      {std::string_view("\x00", 1), "\"\\x00\""},
      {"tab\t", "\"tab\\t\""},
      {"\a\b\f\n\r\v", "\"\\a\\b\\f\\n\\r\\v\""},
      {"\x7f", "\"\\x7f\""},
      {"say \"hi\" \\o/", "\"say \\\"hi\\\" \\\\o/\""},
      {"'single'", "\"'single'\""},
      // Printable characters beyond ASCII stay as they are.
      {"\xc3\xa9t\xc3\xa9 \xe2\x82\xac", "\"\xc3\xa9t\xc3\xa9 \xe2\x82\xac\""},
      {"\xf0\x9f\x98\x80", "\"\xf0\x9f\x98\x80\""},
      {"e\xcc\x81", "\"e\xcc\x81\""},
      {"\xef\xbf\xbd", "\"\xef\xbf\xbd\""},
      // Spaces other than the ASCII one, format and unassigned characters are escaped.
      {"\xc2\xa0", "\"\\u00a0\""},
      {"\xc2\xad", "\"\\u00ad\""},
      {"\xe2\x80\xa8", "\"\\u2028\""},
      {"\xe3\x80\x80", "\"\\u3000\""},
      {"\xcd\xb8", "\"\\u0378\""},
      {"\xc2\x85", "\"\\u0085\""},
      {"\xf3\xa0\x80\x81", "\"\\U000e0001\""},
      {"\xf4\x8f\xbf\xbf", "\"\\U0010ffff\""},
      // Bytes of invalid UTF-8, one escape each.
      {"\xff", "\"\\xff\""},
      {"a\xe2\x82", "\"a\\xe2\\x82\""},
      {"\xc0\xaf", "\"\\xc0\\xaf\""},
      {"\xed\xa0\x80", "\"\\xed\\xa0\\x80\""},
      {"\xf4\x90\x80\x80", "\"\\xf4\\x90\\x80\\x80\""},
      {"\xe2\x28\xa1", "\"\\xe2(\\xa1\""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ombrix::Quote(c.text), c.want) << c.text;
  }
}

}  // namespace
