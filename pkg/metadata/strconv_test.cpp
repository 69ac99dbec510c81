/*
 * Runs the text conversions over tables of rows: accepted texts with the value each must give, and
 * refused texts with the exact failure message. Every output variable starts at a value chosen to
 * expose a mistake, so the tests see both a success that sets nothing and a failure that
 * overwrites the caller's value. The two integer conversions go through the same rows, because
 * they share one digit scanner and differ in the name they report.
 */
#include "pkg/metadata/strconv.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace metadata::strconv {
namespace {

TEST(StrconvTest, ParseBool) {
  struct Row {
    std::string text;
    bool want;
  };
  // The list type is spelled out because nested braces alone give the loop no type to deduce.
  for (const Row& row : std::initializer_list<Row>{{"1", true},
                                                   {"t", true},
                                                   {"T", true},
                                                   {"TRUE", true},
                                                   {"true", true},
                                                   {"True", true},
                                                   {"0", false},
                                                   {"f", false},
                                                   {"F", false},
                                                   {"FALSE", false},
                                                   {"false", false},
                                                   {"False", false}}) {
    // Starting from the opposite value makes a conversion that succeeds without setting its output
    // fail the comparison below.
    bool got = !row.want;
    const ombrix::Error err = ParseBool(row.text, got);
    EXPECT_TRUE(err.Empty()) << row.text << ": " << err.Text();
    EXPECT_EQ(got, row.want) << row.text;
  }
}

TEST(StrconvTest, ParseBoolFailures) {
  struct Row {
    std::string text;
    std::string want;
  };
  // Near misses: "tRUE" shows that case is not folded, " true" that blanks are not trimmed, "2"
  // that only the digits 0 and 1 count.
  for (const Row& row : std::initializer_list<Row>{
           {"maybe", R"(strconv.ParseBool: parsing "maybe": invalid syntax)"},
           {"", R"(strconv.ParseBool: parsing "": invalid syntax)"},
           {"tRUE", R"(strconv.ParseBool: parsing "tRUE": invalid syntax)"},
           {" true", R"(strconv.ParseBool: parsing " true": invalid syntax)"},
           {"yes", R"(strconv.ParseBool: parsing "yes": invalid syntax)"},
           {"2", R"(strconv.ParseBool: parsing "2": invalid syntax)"},
       }) {
    bool got = true;
    EXPECT_EQ(ParseBool(row.text, got).Text(), row.want) << row.text;
    EXPECT_TRUE(got) << "value changed on failure: " << row.text;
  }
}

TEST(StrconvTest, Integers) {
  struct Row {
    std::string text;
    int64_t want;
  };
  // The limits are asymmetric: a magnitude of 2^63 is accepted only after a minus sign. Leading
  // zeros may exceed the 20 digits of the largest unsigned value, since the scanner checks the
  // accumulated number and not the length.
  for (const Row& row : std::initializer_list<Row>{
           {"0", 0},
           {"42", 42},
           {"+42", 42},
           {"-42", -42},
           {"007", 7},
           {"-0", 0},
           {"9223372036854775807", INT64_MAX},
           {"-9223372036854775808", INT64_MIN},
           {"00000000000000000000000000001", 1},
       }) {
    // No row expects -1, so an output left unset is noticed.
    int64_t atoi = -1;
    int64_t parseInt = -1;
    EXPECT_TRUE(Atoi(row.text, atoi).Empty()) << row.text;
    EXPECT_TRUE(ParseInt(row.text, parseInt).Empty()) << row.text;
    EXPECT_EQ(atoi, row.want) << row.text;
    EXPECT_EQ(parseInt, row.want) << row.text;
  }
}

TEST(StrconvTest, IntegerFailures) {
  // The reason is the same for both conversions; only the name in the text differs.
  struct Row {
    std::string text;
    // The text as the message shows it, with its quotes and escapes written out.
    std::string quoted;
    std::string reason;
  };
  // 18446744073709551615 passes the scan, as 1844674407370955161 does not exceed (max - 5) / 10,
  // and fails at the signed limit; with a final 6 the bound drops to 1844674407370955160 and the
  // scan itself refuses it.
  for (const Row& row : std::initializer_list<Row>{
           {"", R"("")", "invalid syntax"},
           {"+", R"("+")", "invalid syntax"},
           {"-", R"("-")", "invalid syntax"},
           {"abc", R"("abc")", "invalid syntax"},
           {"4 2", R"("4 2")", "invalid syntax"},
           {"4.2", R"("4.2")", "invalid syntax"},
           {" 5", R"(" 5")", "invalid syntax"},
           {"5 ", R"("5 ")", "invalid syntax"},
           {"+-5", R"("+-5")", "invalid syntax"},
           {"1_000", R"("1_000")", "invalid syntax"},
           {"0x10", R"("0x10")", "invalid syntax"},
           {"\xd9\xa3", R"("٣")", "invalid syntax"},  // a decimal digit, but not 0 to 9
           {"9223372036854775808", R"("9223372036854775808")", "value out of range"},
           {"-9223372036854775809", R"("-9223372036854775809")", "value out of range"},
           {"99999999999999999999", R"("99999999999999999999")", "value out of range"},
           {"18446744073709551615", R"("18446744073709551615")", "value out of range"},
           {"18446744073709551616", R"("18446744073709551616")", "value out of range"},
           // The unsigned 64-bit overflow is found while scanning, the signed one only at the
           // end, so what follows decides only in the second case.
           {"99999999999999999999x", R"("99999999999999999999x")", "value out of range"},
           {"9223372036854775808x", R"("9223372036854775808x")", "invalid syntax"},
           // The value is quoted as Go's %q quotes it.
           {"\r\n1", R"("\r\n1")", "invalid syntax"},
           {"a\"b\\", R"("a\"b\\")", "invalid syntax"},
           {"\xc2\xa0"
            "1",
            R"("\u00a01")", "invalid syntax"},
           {"\x7f\x01\xff", R"("\x7f\x01\xff")", "invalid syntax"},
       }) {
    int64_t value = 7;
    EXPECT_EQ(Atoi(row.text, value).Text(),
              "strconv.Atoi: parsing " + row.quoted + ": " + row.reason)
        << row.text;
    EXPECT_EQ(ParseInt(row.text, value).Text(),
              "strconv.ParseInt: parsing " + row.quoted + ": " + row.reason)
        << row.text;
    // Both calls received the same variable, so this one check covers them both.
    EXPECT_EQ(value, 7) << "value changed on failure: " << row.text;
  }
}

}  // namespace
}  // namespace metadata::strconv
