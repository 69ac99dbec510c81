#include "pkg/jsonw/jsonw.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace jsonw {
namespace {

std::string jsonQuoted(std::string_view text) {
  std::string out;
  AppendQuoted(out, text);
  return out;
}

TEST(AppendQuotedTest, Escapes) {
  struct Case {
    std::string_view in;
    std::string_view want;
  };
  const Case cases[] = {
      {"", R"("")"},
      {"plain text", R"("plain text")"},
      {"say \"hi\"", R"("say \"hi\"")"},
      {"a\\b", R"("a\\b")"},
      {"line1\r\nline2\n\ttab", R"("line1\r\nline2\n\ttab")"},
      {std::string_view("\x00\x01\x08\x0c\x1f", 5), R"("\u0000\u0001\u0008\u000c\u001f")"},
      {"<b> & </b>", R"("\u003cb\u003e \u0026 \u003c/b\u003e")"},
      {"\x7f", "\"\x7f\""},
      {"Zürich €ß 日本 \xF0\x9F\x98\x80", "\"Zürich €ß 日本 \xF0\x9F\x98\x80\""},
      {"a\u2028b\u2029c", R"("a\u2028b\u2029c")"},
      {"\xE2\x80\xA7\xE2\x80\xAA", "\"\xE2\x80\xA7\xE2\x80\xAA\""},  // neighbours stay
      {"\xEF\xBF\xBD", "\"\xEF\xBF\xBD\""},                          // U+FFFD itself
      // Each byte outside valid UTF-8 becomes one replacement escape.
      {"a\xffz", R"("a\ufffdz")"},
      {"\x80", R"("\ufffd")"},
      {"\xC3", R"("\ufffd")"},            // truncated at the end
      {"\xE2\x82", R"("\ufffd\ufffd")"},  // truncated three-byte sequence
      {"\xE2\x82x", R"("\ufffd\ufffdx")"},
      {"\xC0\xAF", R"("\ufffd\ufffd")"},                      // overlong
      {"\xE0\x80\xAF", R"("\ufffd\ufffd\ufffd")"},            // overlong
      {"\xED\xA0\x80", R"("\ufffd\ufffd\ufffd")"},            // surrogate
      {"\xF4\x90\x80\x80", R"("\ufffd\ufffd\ufffd\ufffd")"},  // above U+10FFFF
      {"\xF5\x80", R"("\ufffd\ufffd")"},
      {"\xF4\x8F\xBF\xBF", "\"\xF4\x8F\xBF\xBF\""},  // U+10FFFF
  };
  for (const Case& c : cases) {
    EXPECT_EQ(jsonQuoted(c.in), c.want) << "input: " << ::testing::PrintToString(std::string(c.in));
  }
}

// The texts below put specials on every side of the block edges of the scan (8 and 16 bytes,
// the last block read back from the end of the text).
constexpr std::pair<std::string_view, std::string_view> kSpecials[] = {
    {"\"", R"(\")"},
    {"\\", R"(\\)"},
    {"\n", R"(\n)"},
    {std::string_view("\0", 1), R"(\u0000)"},
    {"\x1f", R"(\u001f)"},
    {"<", R"(\u003c)"},
    {">", R"(\u003e)"},
    {"&", R"(\u0026)"},
    {"\x7f", "\x7f"},
    {" ", " "},
    {"~", "~"},
    {"é", "é"},
    {"\u2028", R"(\u2028)"},
    {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
    {"\xff", R"(\ufffd)"},
    {"\xE2\x80", R"(\ufffd\ufffd)"},
};

// Every special at every place of a longer plain text, so the fast path over blocks of plain
// bytes must hand over exactly where the special begins.
TEST(AppendQuotedTest, SpecialAtEveryPlace) {
  for (const auto& [special, escaped] : kSpecials) {
    for (size_t len = 0; len <= 40; ++len) {
      for (size_t at = 0; at <= len; ++at) {
        std::string in(at, 'a');
        in.append(special).append(len - at, 'b');
        std::string want(1, '"');
        want.append(at, 'a').append(escaped).append(len - at, 'b').push_back('"');
        ASSERT_EQ(jsonQuoted(in), want) << ::testing::PrintToString(in);
      }
    }
  }
}

// Two specials: the scan goes on after the first, and a last block read back from the end of
// the text overlaps bytes already passed, the first special among them.
TEST(AppendQuotedTest, TwoSpecialsAtEveryPlace) {
  for (const auto& [first, firstEscaped] : kSpecials) {
    for (const auto& [second, secondEscaped] : kSpecials) {
      for (size_t len = 0; len <= 34; ++len) {
        for (size_t at1 = 0; at1 <= len; ++at1) {
          for (size_t at2 = at1; at2 <= len; ++at2) {
            std::string in(at1, 'a');
            in.append(first).append(at2 - at1, 'b').append(second).append(len - at2, 'c');
            std::string want(1, '"');
            want.append(at1, 'a').append(firstEscaped).append(at2 - at1, 'b');
            want.append(secondEscaped).append(len - at2, 'c').push_back('"');
            ASSERT_EQ(jsonQuoted(in), want) << ::testing::PrintToString(in);
          }
        }
      }
    }
  }
}

// A long text whose bytes before and after the special (across the block edges) must be copied
// as they are, in texts that are not made of one repeated letter.
TEST(AppendQuotedTest, BlockEdges) {
  const std::string_view plain = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  struct Case {
    size_t at;
    std::string_view special;
    std::string_view escaped;
  };
  const Case cases[] = {
      {0, "\"", R"(\")"},
      {7, "\n", R"(\n)"},
      {8, "&", R"(\u0026)"},
      {15, "\x1f", R"(\u001f)"},
      {16, "\\", R"(\\)"},
      {31, ">", R"(\u003e)"},
      {32, "<", R"(\u003c)"},
      {15, "\xC5\xBE", "\xC5\xBE"},       // a letter across the edge
      {14, "\xE2\x80\xA8", R"(\u2028)"},  // U+2028 across the edge
      {15, "\xE2\x80\xA9", R"(\u2029)"},
      {15, "\xF0\x9F\x98", R"(\ufffd\ufffd\ufffd)"},  // cut short at the edge
      {16, "\xC5", R"(\ufffd)"},
      {61, "\xE2\x80", R"(\ufffd\ufffd)"},  // cut short by the end
  };
  for (const Case& c : cases) {
    std::string in(plain.substr(0, c.at));
    in.append(c.special).append(plain.substr(c.at));
    std::string want = "\"";
    want.append(plain.substr(0, c.at)).append(c.escaped).append(plain.substr(c.at)) += '"';
    EXPECT_EQ(jsonQuoted(in), want) << ::testing::PrintToString(in);
    // The same cut off right after the special: the text ends inside the last block.
    in.resize(c.at + c.special.size());
    want.resize(1 + c.at + c.escaped.size());
    want += '"';
    EXPECT_EQ(jsonQuoted(in), want) << ::testing::PrintToString(in);
  }
}

TEST(AppendIntTest, Decimal) {
  const std::pair<int64_t, std::string_view> cases[] = {
      {0, "0"},
      {7, "7"},
      {9, "9"},
      {10, "10"},
      {-1, "-1"},
      {-42, "-42"},
      {std::numeric_limits<int64_t>::max(), "9223372036854775807"},
      {std::numeric_limits<int64_t>::min(), "-9223372036854775808"},
  };
  for (const auto& [in, want] : cases) {
    std::string out;
    AppendInt(out, in);
    EXPECT_EQ(out, want);
  }
}

TEST(WriterTest, SeparatorsAcrossNesting) {
  std::string out;
  Writer w(out);
  w.BeginArray();
  w.BeginObject();
  w.EndObject();
  w.BeginObject();
  w.Key("a");
  w.Int(1);
  w.Key("b");
  w.BeginArray();
  w.String("x");
  w.Bool(true);
  w.BeginArray();
  w.EndArray();
  w.Raw(R"({"k":null})");
  w.EndArray();
  w.Key("c<");
  w.Bool(false);
  w.EndObject();
  w.Int(-3);
  w.EndArray();
  w.Finish();
  EXPECT_EQ(out, R"([{},{"a":1,"b":["x",true,[],{"k":null}],"c\u003c":false},-3])");
}

std::string repeated(std::string_view piece, size_t times) {
  std::string s;
  for (size_t i = 0; i < times; ++i) s.append(piece);
  return s;
}

std::string inQuotes(std::string_view text) {
  std::string s = "\"";
  s.append(text).push_back('"');
  return s;
}

// Texts whose quoted form is long, most of them made of bytes that grow sixfold, so that the
// room runs out in the middle of a text, between an escape and the run before it.
struct LongText {
  std::string in;
  std::string want;  // quoted
};
std::vector<LongText> longTexts() {
  return {
      {repeated("\x01", 5000), inQuotes(repeated(R"(\u0001)", 5000))},
      {repeated("a\xff", 3000), inQuotes(repeated(R"(a\ufffd)", 3000))},
      {repeated("\u2028", 2000), inQuotes(repeated(R"(\u2028)", 2000))},
      {repeated("\"", 9000), inQuotes(repeated(R"(\")", 9000))},
      {repeated("bc<\xC5\xBE", 1500), inQuotes(repeated("bc\\u003c\xC5\xBE", 1500))},
      {repeated("plain", 4000), inQuotes(repeated("plain", 4000))},
  };
}

// The quoting into a string of any length: the string grows as the text needs, no more.
TEST(AppendQuotedTest, LongTextsAfterAnyPrefix) {
  for (const LongText& t : longTexts()) {
    for (const size_t prefix : {0, 1, 15, 16, 100, 4095, 30000}) {
      std::string out(prefix, 'x');
      AppendQuoted(out, t.in);
      ASSERT_EQ(out.size(), prefix + t.want.size()) << t.in.substr(0, 8) << " after " << prefix;
      EXPECT_EQ(out, std::string(prefix, 'x').append(t.want))
          << t.in.substr(0, 8) << " after " << prefix;
    }
  }
}

// Every kind of piece written when the room left before it is anything from none to a few
// bytes more than the piece needs, and when it runs out inside a long text. The room comes
// in steps of some kilobytes: the text before the piece is written byte by byte, to a length
// that sweeps the end of the first step.
TEST(WriterTest, PiecesWhereverTheRoomEnds) {
  struct Case {
    std::string name;
    std::function<void(Writer&)> write;
    std::string want;
  };
  std::vector<Case> cases = {
      {"min int", [](Writer& w) { w.Int(std::numeric_limits<int64_t>::min()); },
       "-9223372036854775808"},
      {"false", [](Writer& w) { w.Bool(false); }, "false"},
      {"plain key", [](Writer& w) { w.PlainKey("key"); }, R"("key":)"},
      {"escaped key", [](Writer& w) { w.Key("<\n"); }, R"("\u003c\n":)"},
      {"raw", [](Writer& w) { w.Raw("null"); }, "null"},
      {"object",
       [](Writer& w) {
         w.BeginObject();
         w.EndObject();
       },
       "{}"},
      {"short text", [](Writer& w) { w.String("a&b"); }, R"("a\u0026b")"},
      {"empty text", [](Writer& w) { w.String(""); }, R"("")"},
  };
  const std::vector<LongText> texts = longTexts();
  for (const LongText& t : texts) {
    cases.push_back({t.in.substr(0, 8), [&t](Writer& w) { w.String(t.in); }, t.want});
  }
  for (const Case& c : cases) {
    for (const size_t reserved : {0, 20000}) {
      for (size_t fill = 16300; fill <= 16400; ++fill) {
        std::string out;
        out.reserve(reserved);
        Writer w(out);
        for (size_t i = 0; i < fill; ++i) w.Verbatim("x");
        c.write(w);
        w.Finish();
        ASSERT_EQ(out, std::string(fill, 'x').append(c.want))
            << c.name << " after " << fill << ", reserved " << reserved;
      }
    }
  }
}

// Records written one after another into one writer, the room running out at every place of
// a record in turn: the keys are copied in pieces of fixed size, past the end of the key.
TEST(WriterTest, ManyRecordsInOneText) {
  struct Rec {
    std::string Note;
    int64_t Count = 0;
  };
  static constexpr std::array kMembers = {
      FieldOmitEmpty<&Rec::Note>("a_key_of_the_longest_length_allowed_40ch"),
      Field<&Rec::Count>("count"),
  };
  std::string out;
  std::string want = "[";
  {
    Writer w(out);
    w.BeginArray();
    for (int64_t i = 0; i < 3000; ++i) {
      const Rec r{std::string(static_cast<size_t>(i % 7), 'n'), i % 3};
      WriteObject<kMembers>(w, r);
      std::string one;
      Writer single(one);
      WriteObject<kMembers>(single, r);
      single.Finish();
      want.append(i == 0 ? "" : ",").append(one);
    }
    w.EndArray();
  }  // the destructor cuts the text back
  want.push_back(']');
  EXPECT_EQ(out, want);
}

// Text written around the writer: what a Finish leaves is exact, a caller may add to it, and
// the writer goes on at the end, with the separator still due or not as before.
TEST(WriterTest, FinishAndVerbatim) {
  struct Case {
    std::string_view name;
    std::function<void(std::string&)> write;
    std::string_view want;
  };
  const Case cases[] = {
      {"nothing written", [](std::string& out) { Writer w(out); }, "pre"},
      {"finished twice",
       [](std::string& out) {
         Writer w(out);
         w.Int(1);
         w.Finish();
         w.Finish();
       },
       "pre1"},
      {"added to between finishes",
       [](std::string& out) {
         Writer w(out);
         w.BeginArray();
         w.Int(1);
         w.Finish();
         out.append("/*x*/");
         w.Int(2);
         w.Finish();
         out.push_back(' ');
         w.EndArray();
       },
       "pre[1/*x*/,2 ]"},
      {"members rendered in advance, first in an object and after a member",
       [](std::string& out) {
         Writer w(out);
         w.BeginObject();
         w.RenderedMembers(R"(,"a":1,"b":"")");
         w.RenderedMembers(R"(,"c":[])");
         w.PlainKey("d");
         w.Int(2);
         w.RenderedMembers("");
         w.EndObject();
       },
       R"(pre{"a":1,"b":"","c":[],"d":2})"},
      {"a piece continuing an array",
       [](std::string& out) {
         Writer w(out);
         w.Verbatim(",");
         w.String("b");
         w.Int(3);
         w.EndArray();
       },
       R"(pre,"b",3])"},
      {"verbatim keeps the separator due",
       [](std::string& out) {
         Writer w(out);
         w.BeginObject();
         w.Key("a");
         w.Verbatim(" ");
         w.Int(1);
         w.Verbatim("\n");
         w.Key("b");
         w.Bool(true);
         w.EndObject();
       },
       "pre{\"a\": 1\n,\"b\":true}"},
  };
  for (const Case& c : cases) {
    std::string out = "pre";
    c.write(out);
    EXPECT_EQ(out, c.want) << c.name;
  }
}

// A text type of a record module: written as a string because it converts to one.
class Label {
 public:
  Label() = default;
  explicit Label(std::string_view text) : text_(text) {}
  operator std::string_view() const { return text_; }  // NOLINT(google-explicit-constructor)

 private:
  std::string text_;
};

struct Inner {
  std::string Note;
  int64_t Count = 0;
};
struct Outer {
  std::string Name;
  bool Flag = false;
  Inner Part;
  std::vector<std::string> Items;
  int64_t Size = 0;
  bool Ready = false;
  Label Title;
};

constexpr std::array kInnerMembers = {
    FieldOmitEmpty<&Inner::Note>("note"),
    Field<&Inner::Count>("count"),
};
void AppendMembers(Writer& w, const Inner& in) { WriteMembers<kInnerMembers>(w, in); }

constexpr std::array kOuterMembers = {
    Field<&Outer::Name>("name"),
    FieldOmitEmpty<&Outer::Flag>("flag"),
    Inline<&Outer::Part>(),
    FieldOmitEmpty<&Outer::Items>("items"),
    FieldOmitEmpty<&Outer::Size>("size"),
    Field<&Outer::Items>("all_items"),
    Field<&Outer::Ready>("a_key_of_the_longest_length_allowed_40ch"),
    Field<&Outer::Title>("title"),
};

// Empty members are written from text made with the table; the rest value by value.
TEST(MemberTableTest, OrderOmissionAndInlinedParts) {
  const Outer empty;
  const Outer full{"n", true, Inner{"hi", 2}, {"a", "b"}, -1, true, Label("<T>")};
  const Outer mixed{"", false, Inner{"x\"y", 0}, {}, 0, false, Label("\xC3\xA9")};
  const std::pair<const Outer*, std::string_view> cases[] = {
      {&empty,
       R"({"name":"","count":0,"all_items":[],"a_key_of_the_longest_length_allowed_40ch":false,"title":""})"},
      {&full,
       R"({"name":"n","flag":true,"note":"hi","count":2,"items":["a","b"],"size":-1,"all_items":["a","b"],"a_key_of_the_longest_length_allowed_40ch":true,"title":"\u003cT\u003e"})"},
      {&mixed,
       "{\"name\":\"\",\"note\":\"x\\\"y\",\"count\":0,\"all_items\":[],"
       "\"a_key_of_the_longest_length_allowed_40ch\":false,\"title\":\"\xC3\xA9\"}"},
  };
  for (const auto& [in, want] : cases) {
    std::string out;
    Writer w(out);
    WriteObject<kOuterMembers>(w, *in);
    w.Finish();
    EXPECT_EQ(out, want);
  }
}

// A record whose first members are left out: no separator before the first one written, and
// records as elements of an array.
TEST(MemberTableTest, FirstMembersOmitted) {
  std::string out;
  Writer w(out);
  w.BeginArray();
  WriteObject<kInnerMembers>(w, Inner{});
  WriteObject<kInnerMembers>(w, Inner{"n", 5});
  w.BeginObject();
  w.EndObject();
  w.EndArray();
  w.Finish();
  EXPECT_EQ(out, R"([{"count":0},{"note":"n","count":5},{}])");
}

}  // namespace
}  // namespace jsonw
