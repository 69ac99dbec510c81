/*
 * Checks the printed text of errors, down to the connectors and source positions, along with how
 * aggregates share entries and how function names are shortened. Small helper functions stand for
 * the stages of a run: each notes the line of its own Annotate call in a variable, and the test
 * builds the expected position from it after the call. The package settings are global, so the
 * test that changes them puts them back before it ends.
 */
#include "lib/ombrix/ombrix.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using ombrix::Error;

// Compared with the path the compiler records for this source, so the build has to pass the file
// under this relative path.
constexpr std::string_view kThisFile = "lib/ombrix/ombrix_test.cpp";

// "file:line (function)" as a position line shows it for this file.
std::string at(int line, std::string_view function) {
  return ombrix::Sprintf("%s:%d (%s)", kThisFile, line, function);
}

// Null for a plain error and for the empty one, which lets a test tell whether a value is an
// aggregate.
std::shared_ptr<ombrix::Box> boxOf(const Error& err) {
  return std::dynamic_pointer_cast<ombrix::Box>(err.Value());
}

// Stand-ins for the places of the pipeline that annotate; the line of each Annotate call is
// kept so the expected texts can name it.
int readScriptLine = 0;
Error readScript(const std::string& name) {
  Error err = ombrix::New("open " + name + ": no such file or directory");
  // The Annotate call must stay on the very next line; a line put between the two makes the
  // expected position wrong. The same holds wherever __LINE__ + 1 is used below.
  readScriptLine = __LINE__ + 1;
  return ombrix::Annotate(err, "file=%s", name);
}

int parseScriptLine = 0;
Error parseScript(Error box, const std::string& captured) {
  // A lambda names the function that holds it.
  auto addSyntaxErrors = [&] {
    parseScriptLine = __LINE__ + 1;
    // Annotated before it is appended, so the message lands on this one error and not on those
    // already in the box. The captured text goes through "%s", as a percent sign in it would
    // otherwise be read as a verb.
    return ombrix::Append(box, ombrix::Annotate(ombrix::New("invalid syntax"), "%s", captured));
  };
  return addSyntaxErrors();
}

int parseFileLine = 0;
Error parseFile(const Error& box, const std::string& name) {
  parseFileLine = __LINE__ + 1;
  // Given a whole box, this adds the annotation to each of its entries.
  return ombrix::Annotate(box, "file=%s", name);
}

// A method rather than a free function, to get a position of the form Type.Method; its empty
// message leaves an annotation with a position alone.
struct charsetConverter {
  int line = 0;
  Error convertBytes(const std::string& label) {
    line = __LINE__ + 1;
    return ombrix::Annotate(ombrix::Errorf("unsupported charset: %q", label), "");
  }
};

TEST(Ombrix, FromException) {
  auto caught = [](auto thrown) {
    try {
      throw thrown;
    } catch (...) {
      // Has to be called inside the handler: the default argument picks up the exception being
      // handled at that moment.
      return ombrix::FromException().Text();
    }
  };
  EXPECT_EQ(caught(std::runtime_error("disk on fire")), "disk on fire");
  // An int does not derive from std::exception and so has no what() to take the text from.
  EXPECT_EQ(caught(42), "unknown failure");
}

TEST(Ombrix, OneAnnotatedError) {
  const Error err = readScript("missing.sql");
  EXPECT_EQ(err.Text(),
            "open missing.sql: no such file or directory\n"
            " +--> file=missing.sql\n"
            "    @ " +
                at(readScriptLine, "readScript") + "\n");
}

TEST(Ombrix, TwoGatheredErrors) {
  Error box;
  box = ombrix::Append(box,
                       ombrix::New("EnterColumn_name: wrong context: ctx=ctxDatabase, file=t.sql"));
  box = parseScript(box, "line 1:7 mismatched input 'x'\nline 2:0 extraneous input ';'");
  box = parseFile(box, "t.sql");
  // The first error went in without annotation and carries just the one from parseFile; the second
  // has its own first, then that of parseFile, in the order they were added. The line break inside
  // the captured message is printed as it is, without indentation.
  EXPECT_EQ(box.Text(),
            "Got 2 errors:\n"
            "----------------------------\n"
            "# 1\n"
            "EnterColumn_name: wrong context: ctx=ctxDatabase, file=t.sql\n"
            " +--> file=t.sql\n"
            "    @ " +
                at(parseFileLine, "parseFile") +
                "\n"
                "\n"
                "----------------------------\n"
                "# 2\n"
                "invalid syntax\n"
                " +--> line 1:7 mismatched input 'x'\n"
                "line 2:0 extraneous input ';'\n"
                " |  @ " +
                at(parseScriptLine, "parseScript") +
                "\n"
                " +--> file=t.sql\n"
                "    @ " +
                at(parseFileLine, "parseFile") +
                "\n"
                "\n");
}

TEST(Ombrix, AppendKeepsKinds) {
  EXPECT_TRUE(ombrix::Append(Error(), Error()).Empty());

  const Error plain = ombrix::New("plain");
  // Appending nothing hands back the same object and does not wrap it in a box.
  const Error same = ombrix::Append(plain, Error());
  EXPECT_EQ(same.Value(), plain.Value());
  EXPECT_EQ(boxOf(same), nullptr);

  const Error one = ombrix::Append(Error(), plain);
  ASSERT_NE(boxOf(one), nullptr);
  EXPECT_EQ(boxOf(one)->errLis.size(), 1u);
  // A box with a single entry prints like the entry itself, without the "Got ... errors" heading.
  EXPECT_EQ(one.Text(), "plain");

  EXPECT_EQ(ombrix::Append(Error(), Error()).Text(), "");
  // Even the empty error yields a usable box, and that box prints as empty text.
  EXPECT_EQ(ombrix::asBox(Error())->errLis.size(), 0u);
  EXPECT_EQ(Error(ombrix::asBox(Error())).Text(), "");
}

TEST(Ombrix, AppendedBoxesShareEntries) {
  Error inner = ombrix::Append(ombrix::New("second"), ombrix::New("third"));
  // The inner box is flattened: its two entries join "first" in one list of three instead of
  // nesting.
  Error outer = ombrix::Append(ombrix::New("first"), inner);
  ASSERT_EQ(boxOf(outer)->errLis.size(), 3u);
  // Compares pointers, as equal texts would not prove that the entries are shared.
  EXPECT_EQ(boxOf(outer)->errLis[1], boxOf(inner)->errLis[0]);
  EXPECT_EQ(boxOf(outer)->errLis[2], boxOf(inner)->errLis[1]);

  const int line = __LINE__ + 1;
  // The result is dropped on purpose: the annotation is written into the shared entries, so
  // `inner` shows it although only `outer` was annotated.
  ombrix::Annotate(outer, "late");
  // TEST turns suite and case name into a class with a TestBody method, hence this function name.
  const std::string annotated =
      " +--> late\n    @ " + at(line, "Ombrix_AppendedBoxesShareEntries_Test.TestBody") + "\n";
  EXPECT_EQ(inner.Text(), "Got 2 errors:\n----------------------------\n# 1\nsecond\n" + annotated +
                              "\n----------------------------\n# 2\nthird\n" + annotated + "\n");
  EXPECT_EQ(boxOf(outer)->errLis[0]->Text(), "first\n" + annotated);

  // A box appended to itself doubles its entries rather than reading the list it grows.
  Error twice = ombrix::Append(inner, inner);
  EXPECT_EQ(boxOf(twice)->errLis.size(), 4u);
}

TEST(Ombrix, AnnotateLayout) {
  EXPECT_TRUE(ombrix::Annotate(Error(), "file=%s", "t.sql").Empty());

  charsetConverter converter;
  const Error unsupported = converter.convertBytes("UTF-32LE");
  // With no message the position moves up onto the connector line, as " +--@ " instead of " +-->
  // ".
  EXPECT_EQ(unsupported.Text(),
            "unsupported charset: \"UTF-32LE\"\n"
            " +--@ " +
                at(converter.line, "charsetConverter.convertBytes") + "\n");

  Error err = ombrix::New("cause");
  const int first = __LINE__ + 1;
  err = ombrix::Annotate(err, "one %d", 1);
  const int second = __LINE__ + 1;
  err = ombrix::Annotate(err, "two %s", "2");
  const int third = __LINE__ + 1;
  err = ombrix::Annotate(err, "three");
  const std::string fn = "Ombrix_AnnotateLayout_Test.TestBody";
  // Positions followed by another annotation keep the bar " |  @ "; the last one has blanks in its
  // place.
  EXPECT_EQ(err.Text(),
            "cause\n"
            " +--> one 1\n"
            " |  @ " +
                at(first, fn) +
                "\n"
                " +--> two 2\n"
                " |  @ " +
                at(second, fn) +
                "\n"
                " +--> three\n"
                "    @ " +
                at(third, fn) + "\n");

  // An entry without annotation prints as its cause alone, without an empty line after it.
  Error box = ombrix::Append(ombrix::New("bare"), err);
  // The second entry already ends in a line break, so the added one leaves an empty line after it;
  // "bare" has none before the next rule.
  EXPECT_EQ(box.Text(),
            "Got 2 errors:\n----------------------------\n# 1\nbare\n"
            "----------------------------\n# 2\n" +
                err.Text() + "\n");
}

TEST(Ombrix, Settings) {
  // Without positions a message still prints, while an annotation with an empty message disappears
  // and leaves the cause and a line break.
  ombrix::showStack = false;
  EXPECT_EQ(ombrix::Annotate(ombrix::New("cause"), "file=%s", "t.sql").Text(),
            "cause\n +--> file=t.sql\n");
  EXPECT_EQ(ombrix::Annotate(ombrix::New("cause"), "").Text(), "cause\n");
  // Restored at once, since later checks here and in other tests expect positions.
  ombrix::showStack = true;

  ombrix::filePrefix = "lib/ombrix/";
  const int line = __LINE__ + 1;
  const Error err = ombrix::Annotate(ombrix::New("cause"), "");
  // Cleared before the text is asked for, yet the expected path is trimmed: the prefix takes
  // effect when the annotation is added, not when it is printed.
  ombrix::filePrefix.clear();
  EXPECT_EQ(
      err.Text(),
      ombrix::Sprintf("cause\n +--@ ombrix_test.cpp:%d (Ombrix_Settings_Test.TestBody)\n", line));

  struct Case {
    std::string_view file, prefix, want;
  };
  // An empty prefix leaves the path untouched, a prefix that does not occur still turns
  // backslashes into slashes, and of two matches the first is the one cut at.
  const Case cases[] = {
      {"lib/ombrix/stack.cpp", "", "lib/ombrix/stack.cpp"},
      {"C:\\src\\vestrel\\pkg\\fsutils\\fsutils.cpp", "vestrel/", "pkg/fsutils/fsutils.cpp"},
      {"a\\b.cpp", "zzz", "a/b.cpp"},
      {"x/pkg/y/pkg/z.cpp", "pkg/", "y/pkg/z.cpp"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ombrix::detail::trimFilePrefix(c.file, c.prefix), c.want)
        << c.file << " prefix " << c.prefix;
  }
}

TEST(Ombrix, Errorf) {
  const Error inner = ombrix::New("no such file");
  // %q quotes and escapes its argument, while %w writes the text of the inner error bare.
  EXPECT_EQ(ombrix::Errorf("read %q: %w", "t.sql", inner).Text(), "read \"t.sql\": no such file");
}

TEST(Ombrix, ShortFuncName) {
  struct Case {
    std::string_view qualified, want;
  };
  // The rows aim at what misleads a simple split: spaces inside template arguments, nested
  // lambdas, operator names that contain a space, '<' or "()", and constructors, which have no
  // return type.
  const Case cases[] = {
      // C++ signatures as std::source_location gives them.
      {"ombrix::Error metadata::ParseTableDDLFile(const std::string&, metadata::TableList&)",
       "ParseTableDDLFile"},
      {"void metadata::teraListener::EnterCreate_statement(grammar::Create_statementContext*)",
       "teraListener.EnterCreate_statement"},
      {"metadata::parseTableDDLString(std::string_view, const std::string&, "
       "metadata::TableList&)::<lambda()>",
       "parseTableDDLString"},
      {"metadata::{anonymous}::helper()::<lambda(auto:11)>::<lambda()>", "helper"},
      {"(anonymous namespace)::helper(int)", "helper"},
      {"std::pair<ombrix::Error, std::vector<int> > fsutils::ReadDDLFile(const std::string&)",
       "ReadDDLFile"},
      {"std::map<int, T> metadata::convert(T) [with T = double]", "convert"},
      {"void orderedmap::StringMap<V>::Set(std::string_view, V) [with V = int]", "StringMap.Set"},
      {"metadata::teraListener::teraListener()", "teraListener.teraListener"},
      {"int metadata::Table::Size() const", "Table.Size"},
      {"metadata::Table::operator bool() const", "Table.operator bool"},
      {"bool metadata::Table::operator<(const metadata::Table&) const", "Table.operator<"},
      {"void codepage::Decoder::operator()(int)", "Decoder.operator()"},
      {"const char* codepage::name(int)", "name"},
      {"int main()", "main"},
      {"virtual void {anonymous}::Fixture_Case_Test::TestBody()", "Fixture_Case_Test.TestBody"},
      {"void other::Type::run()", "Type.run"},
      // Go's qualified names.
      {"example.org/x/vestrel/pkg/metadata.ParseTableDDLFile", "ParseTableDDLFile"},
      {"example.org/x/vestrel/pkg/metadata.(*teraListener).EnterCreate_statement",
       "teraListener.EnterCreate_statement"},
      {"example.org/x/vestrel/pkg/fsutils.ReadDDLFile", "ReadDDLFile"},
      {"metadata.teraListener.ExitProgram", "teraListener.ExitProgram"},
      {"main.main", "main"},
      {"ParseTableDDLFile", "ParseTableDDLFile"},
  };
  for (const Case& c : cases) {
    // The input is added to the failure message because all rows share this one line.
    EXPECT_EQ(ombrix::shortFuncName(c.qualified), c.want) << c.qualified;
  }
}

}  // namespace
