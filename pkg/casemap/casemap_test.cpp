// Each mapping pinned on the characters where the mappings part ways: the sharp s and the fi
// ligature (full mappings only), the Kelvin sign and the sigmas (folding), the Turkic i's
// (default folding leaves them), the title-case digraph, and bytes outside valid UTF-8.
#include "pkg/casemap/casemap.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pkg/casemap/folded_index.h"

namespace casemap {
namespace {

struct MappingRow {
  std::string_view in;
  std::string_view simpleUpper, simpleFold, fullUpper, fullLower;
};

// "=" stands for the input unchanged.
constexpr std::string_view kSame = "=";

const MappingRow kMappings[] = {
    // in           simple upper    simple fold     full upper      full lower
    {"", kSame, kSame, kSame, kSame},
    {"mixed_Case-1;", "MIXED_CASE-1;", "mixed_case-1;", "MIXED_CASE-1;", "mixed_case-1;"},
    {"straße", "STRAßE", kSame, "STRASSE", kSame},
    {"ẞ", kSame, "ß", kSame, "ß"},  // capital sharp s
    {"ﬁle", "ﬁLE", kSame, "FILE", kSame},
    {"\u212a", kSame, "k", kSame, "k"},   // Kelvin sign
    {"ΣΑΣ", kSame, "σασ", kSame, "σας"},  // final sigma: full lower case only
    {"ς", "Σ", "σ", "Σ", kSame},
    {"ı", "I", kSame, "I", kSame},    // dotless i: no default folding
    {"İ", kSame, kSame, kSame, "i̇"},  // dotted capital I: lower case is i + combining dot
    {"ǅ", "Ǆ", "ǆ", "Ǆ", "ǆ"},        // title-case digraph
    {"ǆ", "Ǆ", kSame, "Ǆ", kSame},
    {"ŉ", kSame, kSame, "ʼN", kSame},
    {"žluťoučký", "ŽLUŤOUČKÝ", kSame, "ŽLUŤOUČKÝ", kSame},
    {"ÄRGER", kSame, "ärger", kSame, "ärger"},
    // "a", a stray byte, "b", and the first two bytes of "€"
    {"a\xff\x62\xE2\x82", "A\xff\x42\xE2\x82", kSame, "A\xff\x42\xE2\x82", kSame},
};

std::string expected(std::string_view in, std::string_view want) {
  return std::string(want == kSame ? in : want);
}

TEST(CaseMapTest, EachMappingOnItsCharacters) {
  for (const MappingRow& row : kMappings) {
    EXPECT_EQ(SimpleUpper(row.in), expected(row.in, row.simpleUpper)) << row.in;
    EXPECT_EQ(SimpleFold(row.in), expected(row.in, row.simpleFold)) << row.in;
    EXPECT_EQ(FullUpper(row.in), expected(row.in, row.fullUpper)) << row.in;
    EXPECT_EQ(FullLower(row.in), expected(row.in, row.fullLower)) << row.in;
    std::string appended = "pre:";
    AppendSimpleUpper(appended, row.in);
    EXPECT_EQ(appended, "pre:" + expected(row.in, row.simpleUpper)) << row.in;
  }
}

TEST(CaseMapTest, AsciiMappingsLeaveEveryOtherByte) {
  const struct {
    std::string_view in, upper, lower;
  } rows[] = {
      {"utf-8", "UTF-8", "utf-8"},    {"Windows-1250", "WINDOWS-1250", "windows-1250"},
      {"@[`{", "@[`{", "@[`{"},  // the neighbours of the letter ranges
      {"straße", "STRAßE", "straße"}, {"ÄÖ", "ÄÖ", "ÄÖ"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(AsciiUpper(row.in), row.upper) << row.in;
    EXPECT_EQ(AsciiLower(row.in), row.lower) << row.in;
  }
  static_assert(AsciiUpper('q') == 'Q' && AsciiLower('Q') == 'q' && AsciiUpper('\xdf') == '\xdf');
}

TEST(CaseMapTest, EqualFoldIsEqualSimpleFolds) {
  const struct {
    std::string_view a, b;
    bool equal;
  } rows[] = {
      {"", "", true},
      {"Customer_ID", "CUSTOMER_id", true},
      {"customer", "customers", false},
      {"a_b", "a-b", false},
      {"\u212a", "k", true},  // Kelvin sign
      {"\u212a", "K", true},
      {"ς", "Σ", true},
      {"ÄRGER", "ärger", true},
      {"straße", "STRASSE", false},  // only full folding makes ß "ss"
      {"ẞ", "ß", true},
      {"ı", "I", false},
      {"ı", "i", false},
      {"İ", "i", false},
      {"ﬁ", "fi", false},
      {"a\xff", "A\xff", true},
      {"a\xff", "a\xfe", false},
      {"\xE2\x82", "\xE2\x82", true},
      {"\xE2\x82", "\xE2", false},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(EqualFold(row.a, row.b), row.equal) << row.a << " / " << row.b;
    EXPECT_EQ(EqualFold(row.b, row.a), row.equal) << row.b << " / " << row.a;
    EXPECT_EQ(SimpleFold(row.a) == SimpleFold(row.b), row.equal) << row.a << " / " << row.b;
  }
}

// The index finds what a scan finds, the first name of a fold, also for names appended after
// the first search and across holes in the list.
TEST(FoldedIndexTest, FindsTheFirstOfAFold) {
  std::vector<std::optional<std::string_view>> names = {"Straße",
                                                        std::nullopt,
                                                        "KELVIN",
                                                        "kelvin",
                                                        "\xe2\x84\xaa"
                                                        "elvin",
                                                        "\xff"};
  const auto scan = [&](std::string_view name) {
    for (size_t i = 0; i < names.size(); ++i) {
      if (names[i] && EqualFold(*names[i], name)) return i;
    }
    return FoldedIndex::kNone;
  };
  FoldedIndex index(names.size());
  const auto at = [&](size_t i) { return names[i]; };
  for (std::string_view name : {"straße", "Kelvin", "\xff", "\xfe", "missing"}) {
    EXPECT_EQ(index.Find(name, names.size(), at), scan(name)) << name;
  }
  names.push_back("late");
  names.push_back("LATE");
  ASSERT_TRUE(index.Follows(names.size()));
  EXPECT_EQ(index.Find("Late", names.size(), at), 6u);
  EXPECT_FALSE(index.Follows(names.size() - 3));
}

}  // namespace
}  // namespace casemap
