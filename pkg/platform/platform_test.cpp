// The platform module, on either system: `make test-windows` runs these tests as a Windows
// program too, under Wine.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#if defined(_WIN32)
#include <windows.h>
#endif

#include "pkg/platform/file.h"
#include "pkg/platform/folder.h"
#include "pkg/platform/per_thread.h"
#include "pkg/platform/process.h"
#include "pkg/threads/stack_thread.h"

namespace {

// The system's error codes for the failures below.
#if defined(_WIN32)
constexpr int kFileNotFound = ERROR_FILE_NOT_FOUND;
constexpr int kPathNotFound = ERROR_PATH_NOT_FOUND;
// Windows lets the directory open with backup semantics and refuses only the ReadFile on it, with
// this code.
constexpr int kReadOfADirectory = ERROR_INVALID_FUNCTION;
#else
constexpr int kFileNotFound = ENOENT;
// POSIX has one code for a missing file and a missing parent folder, where Windows has two; both
// names exist so that the tests read the same on either system.
constexpr int kPathNotFound = ENOENT;
constexpr int kReadOfADirectory = EISDIR;
#endif

// Passes a made-up argv with a non-ASCII name. On POSIX the words must come back byte for byte; on
// Windows only the program's own name can be checked.
TEST(Platform, CommandLine) {
  char program[] = "vestrel";
  char option[] = "-file";
  // The two escaped bytes are the UTF-8 form of "č". The dot after them is no hex digit, so it
  // ends the second escape.
  char name[] = "tabulka\xc4\x8d.sql";
  // Ends in a null pointer as main's argv does; the count of 3 leaves it out.
  char* argv[] = {program, option, name, nullptr};
  const std::vector<std::string> words = platform::CommandLine(3, argv);
#if defined(_WIN32)
  // The process's own command line, whatever argv says.
  ASSERT_FALSE(words.empty());
  EXPECT_TRUE(words[0].ends_with("platform_test.exe")) << words[0];
#else
  EXPECT_EQ(words, (std::vector<std::string>{"vestrel", "-file", "tabulka\xc4\x8d.sql"}));
#endif
}

// The Windows wording depends on the user's language, so there the test checks the form of the
// text and not its words. On POSIX the exact texts are compared.
TEST(Platform, ErrorTexts) {
#if defined(_WIN32)
  // Windows's texts, as the system words them in the user's language, without a line end.
  for (int code : {kFileNotFound, kPathNotFound, kReadOfADirectory, threads::NoThreadError()}) {
    const std::string text = platform::ErrorText(code);
    EXPECT_FALSE(text.empty()) << code;
    EXPECT_NE(text.back(), '\n') << code;
    EXPECT_NE(text.back(), '\r') << code;
    EXPECT_EQ(platform::FileErrorText(code), text);
    EXPECT_EQ(text.find("winapi error"), std::string::npos) << text;
  }
  // A code without a system text is given in decimal: 0x7654321 is 124076833.
  EXPECT_EQ(platform::ErrorText(0x7654321), "winapi error #124076833");
  EXPECT_EQ(threads::NoThreadError(), ERROR_MAX_THRDS_REACHED);
#else
  // ErrorText keeps the capital letter of the system's text, while FileErrorText lowers it.
  EXPECT_EQ(platform::ErrorText(EAGAIN), "Resource temporarily unavailable");
  EXPECT_EQ(platform::FileErrorText(ENOENT), "no such file or directory");
  EXPECT_EQ(platform::FileErrorText(EISDIR), "is a directory");
  EXPECT_EQ(platform::FileErrorText(100000), "errno 100000");
  EXPECT_EQ(threads::NoThreadError(), EAGAIN);
#endif
}

// The paths are relative, so the test has to run from the folder that holds "tests".
TEST(Platform, Files) {
  EXPECT_FALSE(platform::PathExists("tests/fixtures/no-such-file.sql"));
  EXPECT_FALSE(platform::PathExists("tests/no-such-folder/t.sql"));
  EXPECT_TRUE(platform::PathExists("tests/fixtures"));
  // A folder exists but is no regular file, so its size is reported as 0, the same as for a
  // missing file.
  EXPECT_EQ(platform::FileSize("tests/fixtures"), 0u);
  EXPECT_EQ(platform::FileSize("tests/fixtures/no-such-file.sql"), 0u);

  const std::string path = "tests/fixtures/e2e/customer.sql";
  platform::File file;
  ASSERT_EQ(file.Open(path), 0);
  // Text already in the string shows that ReadAllInto appends: the result must be 4 bytes longer
  // than the file, with "kept" still in front.
  std::string data = "kept";
  ASSERT_EQ(file.ReadAllInto(data), 0);
  EXPECT_EQ(data.size(), 4 + platform::FileSize(path));
  EXPECT_EQ(data.substr(0, 4), "kept");

  // A directory opens; its reading fails.
  platform::File dir;
  ASSERT_EQ(dir.Open("tests/fixtures"), 0);
  EXPECT_EQ(dir.ReadAllInto(data), kReadOfADirectory);
  platform::File missing;
  EXPECT_EQ(missing.Open("tests/fixtures/no-such-file.sql"), kFileNotFound);
  platform::File missingFolder;
  EXPECT_EQ(missingFolder.Open("tests/no-such-folder/t.sql"), kPathNotFound);
}

// Folders and written files by UTF-8 name: made, listed, replaced in one step and removed.
TEST(Platform, FoldersAndWrittenFiles) {
  // The process id in the name keeps test runs going on at the same time out of each other's
  // folder.
  const std::string top = (std::filesystem::temp_directory_path() /
                           ("vestrel-folder-" + std::to_string(platform::ProcessId())))
                              .string();
  std::error_code ec;
  // Clears what an earlier run with the same process id may have left. With the error code
  // argument a failure does not throw.
  std::filesystem::remove_all(top, ec);
  ASSERT_EQ(platform::MakeFolder(top), 0);
  EXPECT_EQ(platform::MakeFolder(top), 0);          // there already
  const std::string folder = top + "/sm\xc4\x9bs";  // "směs"
  ASSERT_EQ(platform::MakeFolder(folder), 0);
  EXPECT_EQ(platform::KindOf(folder), platform::PathKind::kFolder);
  EXPECT_EQ(platform::KindOf(folder + "/nic"), platform::PathKind::kMissing);
  // Here the parent is missing as well, which must still read as kMissing and not as kOther.
  EXPECT_EQ(platform::KindOf(top + "/nic/nic"), platform::PathKind::kMissing);
  // Only the last folder of a path is made, so a missing parent is an error.
  EXPECT_NE(platform::MakeFolder(top + "/nic/nic"), 0);

  const std::string name = folder + "/tabulka\xc4\x8d.json";
  {
    platform::OutputFile out;
    ASSERT_EQ(out.Create(name), 0);
    EXPECT_EQ(out.Write("[]"), 0);
    EXPECT_EQ(out.Write("\n"), 0);
    EXPECT_EQ(out.Close(), 0);
  }
  platform::OutputFile again;
  EXPECT_NE(again.Create(name), 0);  // never over a file that is there
  EXPECT_EQ(platform::KindOf(name), platform::PathKind::kFile);
  // The name is taken by a file, which must not pass for a folder that is there already.
  EXPECT_NE(platform::MakeFolder(name), 0);
  // "[]" and the line end make 3 bytes, so the second Write went after the first.
  EXPECT_EQ(platform::FileSize(name), 3u);

  const std::string next = folder + "/.tabulka.tmp";
  {
    platform::OutputFile out;
    ASSERT_EQ(out.Create(next), 0);
    EXPECT_EQ(out.Write("[{}]\n"), 0);
  }  // closed by the destructor
  // Both names lie in one folder. Afterwards the temporary name must be gone and the target must
  // hold the 5 new bytes in place of the old 3.
  EXPECT_EQ(platform::PutInPlace(next, name), 0);
  EXPECT_EQ(platform::KindOf(next), platform::PathKind::kMissing);
  EXPECT_EQ(platform::FileSize(name), 5u);

  std::vector<platform::FolderEntry> entries;
  ASSERT_EQ(platform::ListFolder(top, entries), 0);
  // One entry shows that "." and ".." are left out.
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].name, "sm\xc4\x9bs");
  EXPECT_EQ(entries[0].kind, platform::PathKind::kFolder);
  EXPECT_FALSE(entries[0].link);
  // The same vector is used again: ListFolder empties it first, so the entry of the first listing
  // does not add to the count.
  ASSERT_EQ(platform::ListFolder(folder, entries), 0);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].name, "tabulka\xc4\x8d.json");
  EXPECT_EQ(entries[0].kind, platform::PathKind::kFile);
  EXPECT_NE(platform::ListFolder(top + "/nic", entries), 0);

  EXPECT_EQ(platform::RemoveFile(name), 0);
  EXPECT_EQ(platform::RemoveFile(name), 0);  // nothing there any more
  EXPECT_EQ(platform::KindOf(name), platform::PathKind::kMissing);
  std::filesystem::remove_all(top, ec);
}

// Checks by address that a thread gets the same value on each call, and that another thread or
// another tag gets a different one.
TEST(Platform, PerThreadValues) {
  struct Tag;
  const auto value = [] { return &platform::PerThread<int, Tag>(); };
  int& mine = *value();
  mine = 7;
  int* other = nullptr;
  // The pointer is only compared after the join, never followed, because the other thread's value
  // may have ended with its thread. The addresses must differ since this thread's value was alive
  // all along.
  std::thread([&] { other = value(); }).join();
  EXPECT_NE(other, &mine);
  EXPECT_EQ(value(), &mine);
  EXPECT_EQ(*value(), 7);
  EXPECT_NE(&platform::PerThread<int>(), &mine);  // another tag, another value
}

#if !defined(_WIN32)
// A thread_local object with a destructor runs that destructor on freed memory in the Windows
// build (see per_thread.h): our code keeps values of a thread's own through PerThread only.
TEST(Platform, ThreadLocalOnlyThroughPerThread) {
  size_t files = 0;
  for (const char* top : {"app", "lib", "pkg"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(top)) {
      const std::string path = entry.path().string();
      // Test files are passed over; this one has the searched word in it and would fail its own
      // check.
      if (!entry.is_regular_file() || path.find("_test.") != std::string::npos) continue;
      if (!path.ends_with(".cpp") && !path.ends_with(".h") && !path.ends_with(".inc")) continue;
      if (path == "pkg/platform/per_thread.h") continue;
      ++files;
      std::ifstream in(path);
      std::stringstream text;
      text << in.rdbuf();
      EXPECT_EQ(text.str().find("thread_local"), std::string::npos) << path;
    }
  }
  // Guards against a scan that passes because its filters let almost nothing through.
  EXPECT_GT(files, 100u);
}
#endif

}  // namespace
