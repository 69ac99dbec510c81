#include "pkg/orderedmap/map.h"

#include <gtest/gtest.h>

#include <thread>

namespace orderedmap {
namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

StringMap filled(const Pairs& pairs) {
  StringMap m;
  for (const auto& [k, v] : pairs) m.Set(k, v);
  return m;
}

TEST(StringMapTest, MarshalJSON) {
  struct Case {
    Pairs set;
    std::string want;
  };
  const Case cases[] = {
      {{}, R"({"keys":[],"map":{}})"},
      {{{"abc", "1"}, {"ABC", "2"}}, R"({"keys":["abc"],"map":{"ABC":"2"}})"},
      {{{"b", "1"}, {"a", "2"}, {"c", "3"}}, R"({"keys":["b","a","c"],"map":{"A":"2","B":"1","C":"3"}})"},
      {{{"x", "1"}, {"y", "2"}, {"X", "3"}}, R"({"keys":["x","y"],"map":{"X":"3","Y":"2"}})"},
      {{{"a<b", "x&y"}, {"q\"", "\n"}},
       R"({"keys":["a\u003cb","q\""],"map":{"A\u003cB":"x\u0026y","Q\"":"\n"}})"},
      // Upper case by the simple mapping: ß has no one-character upper case, ä and ı do.
      {{{"straße", "1"}, {"äı", "2"}}, R"({"keys":["straße","äı"],"map":{"STRAßE":"1","ÄI":"2"}})"},
      // Entries by byte order of their keys, not by insertion.
      {{{"é", "1"}, {"z", "2"}, {"_", "3"}}, R"({"keys":["é","z","_"],"map":{"Z":"2","_":"3","É":"1"}})"},
  };
  for (const Case& c : cases) {
    StringMap m = filled(c.set);
    EXPECT_EQ(m.MarshalJSON(), c.want) << ::testing::PrintToString(c.set);
    std::string viaWriter;
    jsonw::Writer w(viaWriter);
    m.AppendJSON(w);
    EXPECT_EQ(viaWriter, c.want);
  }
}

TEST(StringMapTest, GetIgnoresCase) {
  StringMap m = filled({{"abc", "1"}, {"ABC", "2"}, {"Rule.X", "v"}});
  EXPECT_EQ(m.Get("abc"), "2");
  EXPECT_EQ(m.Get("ABC"), "2");
  EXPECT_EQ(m.Get("Abc"), "2");
  EXPECT_EQ(m.Get("rule.x"), "v");
  EXPECT_EQ(m.Get("ab"), "");
  EXPECT_EQ(m.Keys(), (std::vector<std::string>{"abc", "Rule.X"}));
  EXPECT_EQ(m.Len(), 2u);
}

TEST(StringMapTest, NeverUsedMap) {
  StringMap m;
  EXPECT_EQ(m.Len(), 0u);
  EXPECT_EQ(m.Get("missing"), "");
  EXPECT_EQ(m.MarshalJSON(), R"({"keys":[],"map":{}})");
  StringMap fresh;
  std::string out;
  jsonw::Writer w(out);
  fresh.AppendJSON(w);
  EXPECT_EQ(out, R"({"keys":[],"map":{}})");
}

TEST(StringMapTest, MovedFromMapIsUsable) {
  StringMap a = filled({{"k", "v"}});
  StringMap b = std::move(a);
  EXPECT_EQ(b.Get("K"), "v");
  a.Set("n", "1");  // NOLINT(bugprone-use-after-move): a moved-from map starts over
  EXPECT_EQ(a.MarshalJSON(), R"({"keys":["n"],"map":{"N":"1"}})");
  b = std::move(a);
  EXPECT_EQ(b.MarshalJSON(), R"({"keys":["n"],"map":{"N":"1"}})");
}

TEST(UpperCaseTest, SimpleMappingKeepsInvalidBytes) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", ""},
      {"mixed_Case-1", "MIXED_CASE-1"},
      {"ﬁ", "ﬁ"},  // the ligature has only a full (two-character) upper case
      {"ǆ", "Ǆ"},
      {"a\xff" "b\xE2\x82", "A\xff" "B\xE2\x82"},
  };
  for (const auto& [in, want] : cases) EXPECT_EQ(UpperCase(in), want) << in;
}

TEST(StringMapTest, ConcurrentSetsAreSerialised) {
  StringMap m;
  m.Set("warm", "up");  // set-up itself must not race
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&m, t] {
      for (int i = 0; i < 200; ++i) m.Set(std::to_string(t * 1000 + i), "v");
    });
  }
  for (auto& th : threads) th.join();
  EXPECT_EQ(m.Len(), 801u);
}

}  // namespace
}  // namespace orderedmap
