#include "pkg/orderedmap/map.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <map>
#include <new>
#include <thread>

#include "pkg/casemap/casemap.h"

// Every allocation of the test binary is counted, so a test can show that a call allocates
// nothing.
namespace {
std::atomic<size_t> allocations{0};
}  // namespace

// Out of line: inlined into the standard allocators, the pairing of malloc with operator
// delete would look mismatched to the compiler.
__attribute__((noinline)) void* operator new(size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
// The non-throwing form too: the standard library allocates with it (GoogleTest's test runner
// does, through it, on Debian 13) and gives the memory back through the operator delete below,
// so it must come from malloc as well.
__attribute__((noinline)) void* operator new(size_t size, const std::nothrow_t&) noexcept {
  allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size == 0 ? 1 : size);
}
__attribute__((noinline)) void operator delete(void* p) noexcept { std::free(p); }
__attribute__((noinline)) void operator delete(void* p, size_t) noexcept { std::free(p); }

namespace orderedmap {
namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// `prefix` followed by the decimal form of `n`.
std::string numbered(std::string_view prefix, int n) {
  std::string s(prefix);
  s += std::to_string(n);
  return s;
}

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
      {{{"b", "1"}, {"a", "2"}, {"c", "3"}},
       R"({"keys":["b","a","c"],"map":{"A":"2","B":"1","C":"3"}})"},
      {{{"x", "1"}, {"y", "2"}, {"X", "3"}}, R"({"keys":["x","y"],"map":{"X":"3","Y":"2"}})"},
      {{{"a<b", "x&y"}, {"q\"", "\n"}},
       R"({"keys":["a\u003cb","q\""],"map":{"A\u003cB":"x\u0026y","Q\"":"\n"}})"},
      // Upper case by the simple mapping: ß has no one-character upper case, ä and ı do.
      {{{"straße", "1"}, {"äı", "2"}}, R"({"keys":["straße","äı"],"map":{"STRAßE":"1","ÄI":"2"}})"},
      // Entries by byte order of their keys, not by insertion.
      {{{"é", "1"}, {"z", "2"}, {"_", "3"}},
       R"({"keys":["é","z","_"],"map":{"Z":"2","_":"3","É":"1"}})"},
      // A replaced value shorter than the old one, longer at the end of the stored text, and
      // longer in the middle: the key keeps its place and first spelling each time.
      {{{"a", "long value"}, {"b", "2"}, {"A", "s"}},
       R"({"keys":["a","b"],"map":{"A":"s","B":"2"}})"},
      {{{"a", "1"}, {"b", "2"}, {"B", "longer"}},
       R"({"keys":["a","b"],"map":{"A":"1","B":"longer"}})"},
      {{{"a", "1"}, {"b", "2"}, {"A", "longer"}, {"b", ""}, {"c", "3"}},
       R"({"keys":["a","b","c"],"map":{"A":"longer","B":"","C":"3"}})"},
      // The empty key and the empty value are entries like any other.
      {{{"", ""}, {"k", ""}, {"", "v"}}, R"({"keys":["","k"],"map":{"":"v","K":""}})"},
      // Non-ASCII keys meet under their upper case: ǆ ǅ Ǆ are one key, ä and Ä too. The Kelvin
      // sign is its own upper case, so it is not the key k.
      {{{"ärger", "1"},
        {"ÄRGER", "2"},
        {"ǅ", "3"},
        {"ǆ", "4"},
        {"Ǆ", "5"},
        {"k", "6"},
        {"\u212a", "7"}},
       R"({"keys":["ärger","ǅ","k","K"],"map":{"K":"6","ÄRGER":"2","Ǆ":"5","K":"7"}})"},
  };
  for (const Case& c : cases) {
    StringMap m = filled(c.set);
    EXPECT_EQ(m.MarshalJSON(), c.want) << ::testing::PrintToString(c.set);
    std::string viaWriter;
    jsonw::Writer w(viaWriter);
    m.AppendJSON(w);
    w.Finish();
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
  w.Finish();
  EXPECT_EQ(out, R"({"keys":[],"map":{}})");
}

TEST(StringMapTest, NeverUsedMapAllocatesNothing) {
  StringMap m;
  std::string out;
  out.reserve(64);
  jsonw::Writer w(out);
  const size_t before = allocations.load();
  const std::string got = m.Get("a key longer than the short-string buffer");
  m.AppendJSON(w);
  w.Finish();
  const size_t len = m.Len();
  const bool noKeys = m.Keys().empty();
  EXPECT_EQ(allocations.load() - before, 0u);
  EXPECT_EQ(got, "");
  EXPECT_EQ(out, R"({"keys":[],"map":{}})");
  EXPECT_EQ(len, 0u);
  EXPECT_TRUE(noKeys);
  m.Set("k", "v");  // and it still sets up on the first Set
  EXPECT_EQ(m.MarshalJSON(), R"({"keys":["k"],"map":{"K":"v"}})");
}

// The JSON text a map must have after `keys` (in first spelling and order) were given the
// values in `values` (by upper-case key).
std::string expectedJSON(const std::vector<std::string>& keys,
                         const std::map<std::string, std::string>& values) {
  std::string out;
  jsonw::Writer w(out);
  w.BeginObject();
  w.Key("keys");
  AppendJSON(w, keys);
  w.Key("map");
  w.BeginObject();
  for (const auto& [k, v] : values) {
    w.Key(k);
    w.String(v);
  }
  w.EndObject();
  w.EndObject();
  w.Finish();
  return out;
}

// Lookups before and after the map starts keeping an index, and across each growth of it.
TEST(StringMapTest, GrowingMapFindsEveryKey) {
  StringMap m;
  std::vector<std::string> keys;
  std::map<std::string, std::string> values;
  for (int i = 0; i < 300; ++i) {
    const std::string key = numbered(i % 2 == 0 ? "key." : "Schlüssel.", i);
    m.Set(key, std::to_string(i));
    keys.push_back(key);
    values[casemap::SimpleUpper(key)] = std::to_string(i);
    ASSERT_EQ(m.Len(), keys.size());
    for (int j = 0; j <= i; ++j) {
      ASSERT_EQ(m.Get(casemap::SimpleUpper(keys[j])), std::to_string(j))
          << "after " << i + 1 << " keys";
    }
    ASSERT_EQ(m.Get(numbered("key.", i + 1)), "") << "after " << i + 1 << " keys";
    if (i == 10 || i == 16 || i == 17 || i == 100) {
      EXPECT_EQ(m.MarshalJSON(), expectedJSON(keys, values)) << "after " << i + 1 << " keys";
    }
  }
  // Overwrites once the index is there: no new entry, first spelling and place kept.
  m.Set("KEY.0", "zero");
  m.Set("schlüssel.299", "last");
  values["KEY.0"] = "zero";
  values["SCHLÜSSEL.299"] = "last";
  EXPECT_EQ(m.Keys(), keys);
  EXPECT_EQ(m.MarshalJSON(), expectedJSON(keys, values));
}

TEST(StringMapTest, HundredThousandKeys) {
  constexpr int kKeys = 100000;
  StringMap m;
  for (int i = 0; i < kKeys; ++i) m.Set(numbered("col_", i), "v");
  for (int i = kKeys - 1; i >= 0; --i) m.Set(numbered("COL_", i), std::to_string(i));
  ASSERT_EQ(m.Len(), static_cast<size_t>(kKeys));
  const std::vector<std::string> keys = m.Keys();
  for (int i = 0; i < kKeys; ++i) {
    ASSERT_EQ(keys[i], numbered("col_", i));
    ASSERT_EQ(m.Get(numbered("Col_", i)), std::to_string(i));
  }
  EXPECT_EQ(m.Get(numbered("col_", kKeys)), "");
}

// Values replaced over and over, shorter and longer, against a plain model of the map: the
// stored text is reused, extended, left behind and compacted along the way.
TEST(StringMapTest, ManyReplacementsMatchModel) {
  struct Case {
    int distinctKeys;  // below and above the size at which a map keeps an index
    int rounds;
  };
  const Case cases[] = {{1, 500}, {3, 3000}, {16, 3000}, {40, 20000}};
  for (const Case& c : cases) {
    StringMap m;
    std::vector<std::string> keys;
    std::map<std::string, std::string> values;
    uint32_t rnd = 12345;
    const auto next = [&rnd] { return rnd = rnd * 1103515245u + 12345u, rnd >> 8; };
    for (int r = 0; r < c.rounds; ++r) {
      const int k = static_cast<int>(next() % static_cast<uint32_t>(c.distinctKeys));
      const std::string key = numbered(next() % 2 == 0 ? "k" : "K", k);
      const std::string value(next() % 70, static_cast<char>('a' + r % 26));
      m.Set(key, value);
      auto [it, added] = values.insert_or_assign(numbered("K", k), value);
      if (added) keys.push_back(key);
      ASSERT_EQ(m.Get(key), value) << c.distinctKeys << " keys, round " << r;
    }
    for (const auto& [k, v] : values) EXPECT_EQ(m.Get(k), v) << c.distinctKeys << " keys";
    EXPECT_EQ(m.MarshalJSON(), expectedJSON(keys, values)) << c.distinctKeys << " keys";
  }
}

TEST(StringMapTest, MovedFromMapIsUsable) {
  StringMap a = filled({{"k", "v"}});
  StringMap b = std::move(a);
  EXPECT_EQ(b.Get("K"), "v");
  a.Set("n", "1");  // NOLINT(bugprone-use-after-move): a moved-from map starts over
  EXPECT_EQ(a.MarshalJSON(), R"({"keys":["n"],"map":{"N":"1"}})");
  b = std::move(a);
  EXPECT_EQ(b.MarshalJSON(), R"({"keys":["n"],"map":{"N":"1"}})");

  // A map with an index moves whole and the one moved from starts empty.
  StringMap big;
  for (int i = 0; i < 50; ++i) big.Set(numbered("k", i), std::to_string(i));
  StringMap moved(std::move(big));
  EXPECT_EQ(moved.Len(), 50u);
  EXPECT_EQ(moved.Get("K49"), "49");
  EXPECT_EQ(big.Len(), 0u);  // NOLINT(bugprone-use-after-move)
  EXPECT_EQ(big.Get("k49"), "");
  for (int i = 0; i < 20; ++i) big.Set(numbered("n", i), "x");
  EXPECT_EQ(big.Get("N19"), "x");
  EXPECT_EQ(big.Get("k1"), "");
  moved = std::move(big);  // the set-up map assigned over is released
  EXPECT_EQ(moved.Len(), 20u);
  EXPECT_EQ(moved.Get("k1"), "");
}

// Threads setting, replacing and reading one map while it grows past its index threshold.
TEST(StringMapTest, ConcurrentUseIsSerialised) {
  StringMap m;
  m.Set("warm", "up");  // set-up itself must not race
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&m, t] {
      for (int i = 0; i < 200; ++i) {
        m.Set(std::to_string(t * 1000 + i), "v");
        m.Set("shared", std::string(static_cast<size_t>(i % 40), 'x'));
      }
    });
  }
  std::string lastJSON;
  threads.emplace_back([&m, &lastJSON] {
    for (int i = 0; i < 200; ++i) {
      EXPECT_EQ(m.Get("WARM"), "up");
      lastJSON = m.MarshalJSON();
      (void)m.Keys();
      (void)m.Len();
    }
  });
  for (auto& th : threads) th.join();
  EXPECT_EQ(m.Len(), 802u);
  EXPECT_EQ(m.Get("3199"), "v");
  EXPECT_EQ(m.Get("shared"), std::string(39, 'x'));
  EXPECT_NE(lastJSON.find(R"("WARM":"up")"), std::string::npos);
}

}  // namespace
}  // namespace orderedmap
