/*
 * Checks how a script is loaded together with its sibling, how the sibling's path is derived and
 * how line ends are rewritten, mostly by walking tables of inputs and expected results. Tests that
 * need their own files create them with writeFile in a TempDir, which is deleted when the test
 * ends. Fixtures are opened by relative path, so the working directory must be the one that holds
 * tests/fixtures. Failures are compared as text from DescribeStack: the innermost message first,
 * then a bracketed line for each annotation around it. The line-end rewrite is also compared with
 * a plain byte-by-byte routine.
 */
#include "pkg/fsutils/fsutils.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/support/error_stack.h"

// GCC 12 reports a false overlap in std::string concatenation at -O3 (its bug 105329).
#pragma GCC diagnostic ignored "-Wrestrict"

namespace fsutils {
namespace {

using namespace std::string_literals;
using testsupport::DescribeStack;

// "Příliš žluťoučký kůň úpěl ďábelské ódy" in UTF-8 and in windows-1250.
const std::string kCzechUtf8 =
    "P\u0159\u00edli\u0161 \u017elu\u0165ou\u010dk\u00fd k\u016f\u0148 \u00fap\u011bl "
    "\u010f\u00e1belsk\u00e9 \u00f3dy";
// The literal is split after \xe1 and \xf3 because a hex escape takes in as many hex digits as
// follow it, and the next letters, 'b' and 'd', are hex digits.
const std::string kCzech1250 =
    "P\xf8\xedli\x9a \x9elu\x9dou\xe8k\xfd k\xf9\xf2 \xfap\xecl \xef\xe1"
    "belsk\xe9 \xf3"
    "dy";

// ASSERT_TRUE returns from this helper only, so after a failed write the calling test records the
// failure but carries on.
void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream f(path, std::ios::binary);
  f << bytes;
  ASSERT_TRUE(f.good()) << path;
}

// A fresh directory for one test, with nothing in it.
class TempDir {
 public:
  // mkdtemp replaces the six X in place, so it needs a writable buffer; path_ takes a copy because
  // the returned pointer points into the local tmpl.
  TempDir() {
    std::string tmpl = ::testing::TempDir() + "fsutils_XXXXXX";
    path_ = ::mkdtemp(tmpl.data());
  }
  // Removal is recursive because some tests make subdirectories. Files set to mode 0 go as well:
  // deleting needs write permission on the directory, not on the file.
  ~TempDir() { std::system(("rm -rf '" + path_ + "'").c_str()); }
  // Plain joining with no cleaning, so an empty name gives the directory's own path with a
  // trailing slash.
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

TEST(SiblingExtension, Examples) {
  struct Row {
    std::string path, ext, want;
  };
  // Only the last dot of the base name starts the extension: "archive.tar.sql" keeps
  // "archive.tar", and ".hidden" has an empty stem, which leaves just ".ext". An empty extension
  // still gets its dot, hence "t1.".
  const Row rows[] = {
      {"C:\\data\\t1.sql", ".ext", "C:/data/t1.ext"},
      {"t1.sql", ".ext", "t1.ext"},
      {"dir/archive.tar.sql", ".ext", "dir/archive.tar.ext"},
      {"dir/noext", ".ext", "dir/noext.ext"},
      {"tools.sql", ".ext", "tools.ext"},
      {"t1.ext", ".ext", "t1.ext"},
      {"t1.sql", "ext", "t1.ext"},
      {"t1.sql", "", "t1."},
      {"./a/../b//t1.sql", ".ext", "b/t1.ext"},
      {"../../t1.sql", ".ext", "../../t1.ext"},
      {"/srv/ddl/t1.sql", ".ext", "/srv/ddl/t1.ext"},
      {"/t1.sql", ".ext", "/t1.ext"},
      {".hidden", ".ext", ".ext"},
      {"dir.d/file", ".ext", "dir.d/file.ext"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(SiblingExtension(row.path, row.ext), row.want) << row.path << " " << row.ext;
  }
}

// Where the platforms' path rules differ: on Windows a volume name (drive, share, device path)
// stays whole at the start of the path, whatever ".." and doubled separators follow.
TEST(SiblingExtension, WindowsAndPosixRules) {
  struct Row {
    std::string path, posix, windows;
  };
  // For "C:\..\t1.sql" the POSIX rules take "C:" as an ordinary element that ".." removes, leaving
  // "t1.ext". Under the Windows rules "C:" is the volume and the rest is rooted, so ".." has
  // nothing to remove and the result is "C:/t1.ext". "C:sub\..\.." is not rooted after the drive,
  // so one ".." survives there.
  const Row rows[] = {
      {"C:\\data\\t1.sql", "C:/data/t1.ext", "C:/data/t1.ext"},
      {"c:/data/./t1.sql", "c:/data/t1.ext", "c:/data/t1.ext"},
      {"C:\\..\\t1.sql", "t1.ext", "C:/t1.ext"},
      {"C:t1.sql", "C:t1.ext", "C:t1.ext"},
      {"C:sub\\..\\..\\t1.sql", "../t1.ext", "C:../t1.ext"},
      {"\\\\host\\share\\t1.sql", "/host/share/t1.ext", "//host/share/t1.ext"},
      {"\\\\host\\share\\..\\t1.sql", "/host/t1.ext", "//host/share/t1.ext"},
      {"//host/share/dir//t1.sql", "/host/share/dir/t1.ext", "//host/share/dir/t1.ext"},
      {"\\\\?\\C:\\data\\t1.sql", "/?/C:/data/t1.ext", "//?/C:/data/t1.ext"},
      {"\\\\.\\C:\\..\\t1.sql", "/t1.ext", "//./C:/t1.ext"},
      {"\\\\.\\UNC\\host\\share\\t1.sql", "/UNC/host/share/t1.ext", "//./UNC/host/share/t1.ext"},
      {"/data/../t1.sql", "/t1.ext", "/t1.ext"},
      {"t1.sql", "t1.ext", "t1.ext"},
      {"../t1.sql", "../t1.ext", "../t1.ext"},
  };
  for (const Row& row : rows) {
    // The rules are chosen by the last argument, not by the build's platform, so both columns are
    // checked wherever the test runs.
    EXPECT_EQ(fsutils::siblingExtension(row.path, ".ext", false), row.posix) << row.path;
    EXPECT_EQ(fsutils::siblingExtension(row.path, ".ext", true), row.windows) << row.path;
  }
}

TEST(WindowsVolumeLength, Volumes) {
  // "//./UNC/h/s/x" gives 11 because the host starts at index 8 and the second slash after that is
  // at 11. "//.x/y" is no device path, as "//." is not a whole element there, so it counts as a
  // share that runs to the end. The \? in "/?\?/C:/x" keeps the characters from being read as a
  // trigraph.
  const std::pair<std::string, size_t> rows[] = {
      {"C:", 2},     {"C:/x", 2},     {"C:x", 2},    {"//host/share", 12}, {"//host/share/x", 12},
      {"//host", 6}, {"//?/C:/x", 6}, {"//./C:", 6}, {"/?\?/C:/x", 6},     {"//./UNC/h/s/x", 11},
      {"//.", 3},    {"//.x/y", 6},   {"/x", 0},     {"x/y", 0},           {"", 0},
      {"/", 0},
  };
  for (const auto& [path, length] : rows) {
    EXPECT_EQ(fsutils::windowsVolumeLength(path), length) << path;
  }
}

TEST(PathExists, OnlyAMissingPathIsAbsent) {
  TempDir dir;
  writeFile(dir / "f.sql", "x");
  EXPECT_TRUE(PathExists(dir / "f.sql"));
  // The empty name makes this the directory itself: directories count as existing, not just files.
  EXPECT_TRUE(PathExists(dir / ""));
  EXPECT_FALSE(PathExists(dir / "missing.sql"));
  // Looking below a file fails with "not a directory", which is no proof of absence.
  EXPECT_TRUE(PathExists(dir / "f.sql/child"));
}

TEST(ReadDDLFile, EncodingsOfRealFiles) {
  const std::string text =
      "CREATE TABLE db.t (c VARCHAR(10));\r\n"
      "-- P\u0159\u00edli\u0161 \u017elu\u0165ou\u010dk\u00fd k\u016f\u0148 \u00fap\u011bl "
      "\u010f\u00e1belsk\u00e9 \u00f3dy\r\n";
  const std::string dir = "tests/fixtures/encodings/";
  struct Row {
    std::string file, text, err;
  };
  const Row rows[] = {
      {"utf8.sql", text, ""},
      {"utf8_bom.sql", text, ""},
      {"utf16le_bom.sql", text, ""},
      {"utf16be_bom.sql", text, ""},
      {"win1250.sql", text, ""},
      {"empty.sql", "", ""},
      {"utf32le_bom.sql", "",
       "unsupported charset: \"UTF-32LE\"\n[] convertBytes\n"
       "[can not decode from Win-1250] DecodeBytes\n[file=" +
           dir + "utf32le_bom.sql] ReadDDLFile"},
      {"binary.sql", "",
       "Charset not detected.\n[can not decode from Win-1250] DecodeBytes\n"
       "[file=" +
           dir + "binary.sql] ReadDDLFile"},
  };
  for (const Row& row : rows) {
    std::string data;
    ombrix::Error err = ReadDDLFile(dir + row.file, data);
    // An empty err means success is expected. For the failing rows data is not compared, since it
    // is not to be used after an error.
    if (row.err.empty()) {
      EXPECT_FALSE(err) << row.file << ": " << err.Text();
      EXPECT_EQ(data, row.text) << row.file;
    } else {
      EXPECT_EQ(DescribeStack(err), row.err) << row.file;
    }
  }
}

TEST(ReadDDLFile, Sibling) {
  TempDir dir;
  struct Row {
    std::string what, script, sibling, want;
  };
  // The joining line feed is added even when the script already ends its last line: "a\r\n" and
  // "b" become "a\r\n\nb", and the lone LF then turns into a second CR LF. Detection runs on the
  // joined bytes, so only a mark at the very start is dropped and the sibling's stays in the
  // middle of the text.
  const Row rows[] = {
      {"joined by one line end", "CREATE TABLE t (c INT);", "--+ key=v\n",
       "CREATE TABLE t (c INT);\r\n--+ key=v\r\n"},
      {"script ends with its own line end", "a\r\n", "b", "a\r\n\r\nb"},
      {"no sibling", "a\nb", "", "a\r\nb"},
      {"mark of the sibling stays", "a",
       "\xEF\xBB\xBF"
       "b",
       "a\r\n\uFEFF"
       "b"},
      {"mark of the script goes",
       "\xEF\xBB\xBF"
       "a",
       "b", "a\r\nb"},
      {"decoded together", "-- " + kCzech1250, "-- " + kCzech1250,
       "-- " + kCzechUtf8 + "\r\n-- " + kCzechUtf8},
  };
  int k = 0;
  for (const Row& row : rows) {
    // Each row gets its own stem, so the row without a sibling cannot pick up an .ext file left by
    // an earlier row.
    const std::string stem = dir / ("s" + std::to_string(k++));
    writeFile(stem + ".sql", row.script);
    if (!row.sibling.empty()) writeFile(stem + ".ext", row.sibling);
    std::string data;
    ombrix::Error err = ReadDDLFile(stem + ".sql", data);
    EXPECT_FALSE(err) << row.what << ": " << err.Text();
    EXPECT_EQ(data, row.want) << row.what;
  }
}

// With a label the script and its sibling are decoded each on its own, then joined and given
// CR LF line ends as without one.
TEST(ReadDDLFile, FromALabel) {
  TempDir dir;
  struct Row {
    std::string what, script, sibling, encoding, want;
  };
  // In the odd-byte row, joining before decoding would pair the stray 'b' (0x62) with the line
  // feed (0x0A) as the single unit 0x0A62 and lose the line end. Decoded apart, the stray byte
  // becomes U+FFFD and the line feed survives. The s suffix keeps the zero bytes, at which a plain
  // literal would be cut off.
  const Row rows[] = {
      {"windows-1251 and its line ends", "\xD1\r\xEF", "\xE0\n", "windows-1251",
       "\u0421\r\n\u043f\r\n\u0430\r\n"},
      {"UTF-16LE, each with its mark",
       "\xFF\xFE"
       "a\0"s,
       "\xFF\xFE"
       "b\0"s,
       "utf-16le", "a\r\nb"},
      {"the sibling's UTF-8 mark goes too",
       "\xEF\xBB\xBF"
       "a",
       "\xEF\xBB\xBF"
       "b",
       "utf-8", "a\r\nb"},
      {"an odd byte stays in its file", "a\0b"s, "c\0"s, "UTF-16LE", "a\uFFFD\r\nc"},
      {"no sibling", "a\nb", "", "koi8-r", "a\r\nb"},
  };
  int k = 0;
  for (const Row& row : rows) {
    const std::string stem = dir / ("s" + std::to_string(k++));
    writeFile(stem + ".sql", row.script);
    if (!row.sibling.empty()) writeFile(stem + ".ext", row.sibling);
    // The guess starts as junk so that finding it empty afterwards proves the call cleared it.
    std::string data, guess = "junk";
    ombrix::Error err = ReadDDLFile(stem + ".sql", data, row.encoding, &guess);
    EXPECT_FALSE(err) << row.what << ": " << err.Text();
    EXPECT_EQ(data, row.want) << row.what;
    EXPECT_EQ(guess, "") << row.what;
  }

  std::string data, guess;
  // An empty label turns detection on, and only then can the guess be filled.
  ASSERT_FALSE(ReadDDLFile("tests/fixtures/encodings/cp1251.sql", data, "", &guess));
  EXPECT_EQ(guess, "windows-1251");
  // guess still holds "windows-1251" from the call before, so the empty result also shows that it
  // is reset on each call.
  ASSERT_FALSE(ReadDDLFile("tests/fixtures/encodings/cs_comments.sql", data, "", &guess));
  EXPECT_EQ(guess, "");

  writeFile(dir / "u.sql", "x");
  EXPECT_EQ(DescribeStack(ReadDDLFile(dir / "u.sql", data, "nosuch", nullptr)),
            "unknown code page: \"nosuch\"\n[can not decode from nosuch] DecodeBytesAs\n[file=" +
                (dir / "u.sql") + "] ReadDDLFile");
}

TEST(ReadDDLFile, ScriptNamedExtIsReadTwice) {
  TempDir dir;
  writeFile(dir / "t1.ext", "x\n");
  std::string data;
  // The sibling path of "t1.ext" is "t1.ext" itself, so the content is joined to itself: "x\n",
  // "\n" and "x\n" give three line ends.
  ASSERT_FALSE(ReadDDLFile(dir / "t1.ext", data));
  EXPECT_EQ(data, "x\r\n\r\nx\r\n");
}

TEST(ReadDDLFile, FailuresNameTheScript) {
  TempDir dir;
  writeFile(dir / "a.sql", "x");
  // A directory can be opened for reading, and it is the read that fails, so these two directories
  // reach the read errors of the sibling and of the script.
  ASSERT_EQ(::mkdir((dir / "a.ext").c_str(), 0755), 0);
  ASSERT_EQ(::mkdir((dir / "d.sql").c_str(), 0755), 0);
  writeFile(dir / "f.sql", "x");
  struct Row {
    std::string file, want;
  };
  const Row rows[] = {
      {dir / "missing.sql", "open " + (dir / "missing.sql") + ": no such file or directory"},
      {dir / "d.sql", "read " + (dir / "d.sql") + ": is a directory"},
      {dir / "a.sql", "read " + (dir / "a.ext") + ": is a directory"},
      {dir / "f.sql/x.sql", "open " + (dir / "f.sql/x.sql") + ": not a directory"},
  };
  for (const Row& row : rows) {
    std::string data;
    ombrix::Error err = ReadDDLFile(row.file, data);
    // The annotation names the script even when the message is about its sibling, as in the a.sql
    // row.
    EXPECT_EQ(DescribeStack(err), row.want + "\n[file=" + row.file + "] ReadDDLFile") << row.file;
  }
}

TEST(ReadDDLFile, UnreadableFiles) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the super-user";
  TempDir dir;
  writeFile(dir / "p.sql", "x");
  writeFile(dir / "q.sql", "x");
  writeFile(dir / "q.ext", "y");
  ASSERT_EQ(::chmod((dir / "p.sql").c_str(), 0), 0);
  // Looking a file up needs no read permission on it, so q.ext is still found and the failure
  // comes from opening it.
  ASSERT_EQ(::chmod((dir / "q.ext").c_str(), 0), 0);
  std::string data;
  EXPECT_EQ(DescribeStack(ReadDDLFile(dir / "p.sql", data)),
            "open " + (dir / "p.sql") + ": permission denied\n[file=" + (dir / "p.sql") +
                "] ReadDDLFile");
  EXPECT_EQ(DescribeStack(ReadDDLFile(dir / "q.sql", data)),
            "open " + (dir / "q.ext") + ": permission denied\n[file=" + (dir / "q.sql") +
                "] ReadDDLFile");
}

TEST(ReadDDLFile, PrintedForm) {
  std::string data;
  ombrix::Error err = ReadDDLFile("tests/fixtures/encodings/missing.sql", data);
  const std::string text = err.Text();
  // The expected head stops right before the source line number and the tail is checked
  // separately, so edits that move code in fsutils.cpp do not break this test.
  const std::string head =
      "open tests/fixtures/encodings/missing.sql: no such file or directory\n"
      " +--> file=tests/fixtures/encodings/missing.sql\n"
      "    @ pkg/fsutils/fsutils.cpp:";
  EXPECT_EQ(text.substr(0, head.size()), head);
  EXPECT_TRUE(text.ends_with(" (ReadDDLFile)\n")) << text;
}

// The rewrite as four whole-text replacements would do it, without using BEL as a marker.
std::string referenceLineEnds(const std::string& in) {
  std::string out;
  for (size_t i = 0; i < in.size(); ++i) {
    if (in[i] == '\r' && i + 1 < in.size() && in[i + 1] == '\n') {
      out += "\r\n";
      // Steps over the LF of the pair; otherwise the next round would take it for a lone LF and
      // write a second line end.
      ++i;
    } else if (in[i] == '\r' || in[i] == '\n') {
      out += "\r\n";
    } else {
      out += in[i];
    }
  }
  return out;
}

TEST(NormalizeLineEnds, Cases) {
  struct Row {
    std::string in, want;
  };
  // In "\r\r\n" the first CR is followed by another CR, so it stands alone and the other two bytes
  // form a pair: two line ends, not three.
  const Row rows[] = {
      {"a\r\nb\rc\nd", "a\r\nb\r\nc\r\nd"},
      {"a\x07"
       "b",
       "a\x07"
       "b"},
      {"\x07\r\x07\n\x07", "\x07\r\n\x07\r\n\x07"},
      {"\r\r\n", "\r\n\r\n"},
      {"\n\r", "\r\n\r\n"},
      {"x\r", "x\r\n"},
      {"\r\n\r\n", "\r\n\r\n"},
      {"", ""},
      {"no line end at all", "no line end at all"},
      {"\0\n\0"s, "\0\r\n\0"s},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(normalizeLineEnds(row.in), row.want) << ::testing::PrintToString(row.in);
  }
}

TEST(NormalizeLineEnds, EveryOffsetAgainstReference) {
  // Line ends at every position across the 64-byte blocks the text is checked in, among
  // CR LF pairs, alone and in pairs.
  const std::string ends[] = {"\n", "\r", "\r\n", "\n\r", "\r\r", "\n\n"};
  // This comes to exactly 150 bytes, with a CR at each index that leaves 3 when divided by 5.
  // Index 63 is one of them, so a pair straddles the first block boundary and the carry between
  // blocks is exercised.
  std::string crlfText;
  while (crlfText.size() < 150) crlfText += "abc\r\n";
  for (const std::string& end : ends) {
    for (size_t at = 0; at < 140; ++at) {
      for (size_t gap : {0, 1, 7, 63, 64}) {
        // Odd positions use the CR LF text, where the insertion can fall inside a pair: at 9 it
        // separates the CR at 8 from its LF.
        std::string in = at % 2 == 0 ? std::string(150, 'x') : crlfText;
        in.insert(at, end);
        // std::string::insert throws when the position is past the end, so late positions with a
        // large gap, such as 139 and 63, go without the second line end.
        if (at + end.size() + gap <= in.size()) in.insert(at + end.size() + gap, "\r\n");
        EXPECT_EQ(normalizeLineEnds(in), referenceLineEnds(in)) << ::testing::PrintToString(in);
      }
    }
  }
}

}  // namespace
}  // namespace fsutils
