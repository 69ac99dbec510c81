/*
 * Checks the script search against real files: first the two pure functions on names and paths,
 * then FindScripts on a folder tree. The ScriptTree fixture gives a test its own temporary folder,
 * which write() fills and at() names. Expected paths are built from that folder, so they hold
 * wherever the temporary folder lies.
 */
#include "pkg/batch/scripts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// The near misses matter most here: a longer ending (a.sqlx), a further ending (a.sql.ext), a name
// without its dot (sql) and names that begin with one.
TEST(Scripts, ScriptNames) {
  const struct {
    const char* name;
    bool script;
  } cases[] = {
      {"a.sql", true},        {"A.SQL", true},     {"load.Bteq", true}, {"job.tpt", true},
      {"x.btq", true},        {"model.DdL", true}, {"a.b.sql", true},   {"a.ext", false},
      {"a.sql.ext", false},   {"a.sqlx", false},   {"a.json", false},   {".sql", false},
      {".hidden.sql", false}, {"sql", false},      {"a.sql~", false},   {"a.", false},
  };
  for (const auto& c : cases) EXPECT_EQ(batch::IsScriptName(c.name), c.script) << c.name;
}

TEST(Scripts, JoinPath) {
  EXPECT_EQ(batch::JoinPath("ddl", "sub/a.sql"), "ddl/sub/a.sql");
  EXPECT_EQ(batch::JoinPath("ddl/", "a.sql"), "ddl/a.sql");
  EXPECT_EQ(batch::JoinPath(".", "a.sql"), "./a.sql");
  EXPECT_EQ(batch::JoinPath("/", "a.sql"), "/a.sql");
  EXPECT_EQ(batch::JoinPath("", "a.sql"), "a.sql");
}

// A folder tree made for each test, removed afterwards.
class ScriptTree : public ::testing::Test {
 protected:
  void SetUp() override {
    top_ = fs::temp_directory_path() /
           ("vestrel-scripts-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted run may have left under the same name; a missing folder is no
    // error for remove_all.
    fs::remove_all(top_);
    fs::create_directories(top_);
  }
  void TearDown() override { fs::remove_all(top_); }

  std::string write(const std::string& name, const std::string& text) const {
    const fs::path path = top_ / name;
    fs::create_directories(path.parent_path());
    // The temporary stream is closed at the end of the statement, so the size is final when
    // FindScripts asks for it. Binary mode keeps line ends from changing the byte count.
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
  }
  std::string at(const std::string& name) const { return (top_ / name).string(); }

  fs::path top_;
};

TEST_F(ScriptTree, FoldersAreSearchedThrough) {
  write("ddl/b.sql", "1234");
  write("ddl/b.ext", "12");  // its sibling: counted with it, never a script of its own
  write("ddl/A.DDL", "1");
  write("ddl/notes.txt", "not a script");
  write("ddl/.hidden/h.sql", "hidden folder");
  write("ddl/.h.sql", "hidden file");
  write("ddl/sub/deeper/job.Bteq", "123");
  write("ddl/sub/load.tpt", "12345");
  write("ddl/sub/x.btq", "");
  write("single/one.sql", "12");
  // Two links with opposite outcomes: the scripts below "linked" would appear a second time if it
  // were followed, while via_link.sql is expected as a script.
  fs::create_directory_symlink(top_ / "ddl" / "sub", top_ / "ddl" / "linked");
  fs::create_symlink(top_ / "ddl" / "b.sql", top_ / "ddl" / "via_link.sql");

  batch::Found found;
  const std::string folder = at("ddl");
  const std::string single = at("single/one.sql");
  ASSERT_EQ(batch::FindScripts({folder, single}, found), "");
  struct Expected {
    std::string path;
    std::string output;
    uint64_t bytes;
  };
  // In byte order, so the capital of A.DDL comes before b.sql. b.sql counts 4 + 2 bytes with its
  // sibling; via_link.sql counts the 4 of its target and nothing of b.ext, whose name does not
  // match its own.
  const Expected expected[] = {
      {folder + "/A.DDL", "A.DDL", 1},
      {folder + "/b.sql", "b.sql", 6},
      {folder + "/sub/deeper/job.Bteq", "sub/deeper/job.Bteq", 3},
      {folder + "/sub/load.tpt", "sub/load.tpt", 5},
      {folder + "/sub/x.btq", "sub/x.btq", 0},
      {folder + "/via_link.sql", "via_link.sql", 4},
      {single, "one.sql", 2},
  };
  // Stops the test on a mismatch, since the loop below indexes `expected` by the size of the other
  // list.
  ASSERT_EQ(found.scripts.size(), std::size(expected));
  for (size_t i = 0; i < found.scripts.size(); ++i) {
    EXPECT_EQ(found.scripts[i].path, expected[i].path);
    EXPECT_EQ(found.scripts[i].output, expected[i].output);
    EXPECT_EQ(found.scripts[i].bytes, expected[i].bytes) << expected[i].path;
  }
  EXPECT_TRUE(found.unreadable.empty());

  // A folder given with a trailing "/" names its scripts without a doubled one.
  ASSERT_EQ(batch::FindScripts({folder + "/sub/"}, found), "");
  // Three, not ten: a second call replaces the seven scripts of the first. Output names now start
  // below "sub".
  ASSERT_EQ(found.scripts.size(), 3u);
  EXPECT_EQ(found.scripts[0].path, folder + "/sub/deeper/job.Bteq");
  EXPECT_EQ(found.scripts[0].output, "deeper/job.Bteq");
}

TEST_F(ScriptTree, OptionErrors) {
  write("a/t.sql", "");
  write("b/t.sql", "");
  write("summary", "");
  write("empty/readme.txt", "");
  batch::Found found;
  // The clashes come from two folders, from one PATH given twice, and from a folder with a script
  // PATH. "summary" is taken without a script ending because it is named directly, and a folder
  // without scripts is no error.
  const struct {
    std::vector<std::string> paths;
    std::string problem;
  } cases[] = {
      {{at("a"), at("nosuch")},
       "no script or folder " + at("nosuch") + ": no such file or directory"},
      {{at("a/t.sql/x")}, "no script or folder " + at("a/t.sql/x") + ": not a directory"},
      {{at("a"), at("b")},
       at("a/t.sql") + " and " + at("b/t.sql") + " would both write t.sql.json"},
      {{at("a/t.sql"), at("a/t.sql")},
       at("a/t.sql") + " and " + at("a/t.sql") + " would both write t.sql.json"},
      {{at("summary")}, at("summary") + " would write summary.json, which the run's summary takes"},
      {{at("a"), at("b/t.sql")},
       at("a/t.sql") + " and " + at("b/t.sql") + " would both write t.sql.json"},
      {{at("empty")}, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(batch::FindScripts(c.paths, found), c.problem) << c.paths.back();
  }
  // Relies on the "empty" case being last: the case before it leaves two scripts in `found`, so
  // this shows that a call clears them.
  EXPECT_TRUE(found.scripts.empty());
}

}  // namespace
