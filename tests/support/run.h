// Runs the real vestrel binary (or any command) and captures what it wrote and how it ended.
#pragma once

#include <string>
#include <vector>

namespace testsupport {

struct RunResult {
  std::string out;  // standard output
  std::string err;  // standard error
  int status = -1;  // exit status, or 128 + signal number
};

/// Runs `argv` (argv[0] is the program path) with the working directory `cwd` (empty: keep ours).
RunResult Run(const std::vector<std::string>& argv, const std::string& cwd = "");

/// Path of the vestrel binary under test: this build's, or the one the build was configured to
/// test (VESTREL_TEST_BINARY, such as the Windows build's vestrel.exe).
std::string VestrelPath();

/// This build's own vestrel: VestrelPath() unless another binary is under test.
std::string ThisBuildsVestrel();

/// The command that starts vestrel: the launcher's words (VESTREL_TEST_LAUNCHER, such as Wine),
/// if any, then VestrelPath().
std::vector<std::string> VestrelCommand();

/// VestrelCommand() as one line for /bin/sh, each word quoted.
std::string VestrelShellCommand();

/// Whether the binary under test is a Windows program (a .exe, run under Wine). Tests of what
/// differs on Windows (the system's texts, paths) ask this.
bool TestingWindows();

/// `path`, absolute, as a Windows program under Wine sees it: on drive Z:, which is the root of
/// the file system, with backslashes.
std::string WindowsPath(const std::string& path);

/// Failures of the system that the tests provoke.
enum class Failure { kFileNotFound, kPathNotFound, kIsDirectory, kAccessDenied, kNoThread };

/// The system's text for `failure` as vestrel prints it: POSIX's words, or for the Windows build
/// Windows's own, which Wine (where the Windows tests run) words its own way: both are given.
std::vector<std::string> SystemTexts(Failure failure);

/// Whether `text` is `expected` with "%s" replaced by one of SystemTexts(failure).
bool MatchesSystemText(const std::string& text, const std::string& expected, Failure failure);

/// Runs vestrel with the given arguments.
RunResult RunVestrel(const std::vector<std::string>& args, const std::string& cwd = "");

/// Runs vestrel on `script` written as t.sql in a fresh directory, so that messages name the
/// file "t.sql".
RunResult RunScript(const std::string& script);

/// `text` in single quotes for /bin/sh.
std::string ShellQuote(const std::string& text);

/// A fresh temporary directory, removed with its contents when the object goes away.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  /// Writes `content` to the file `name` inside the directory and returns its path.
  std::string Write(const std::string& name, const std::string& content) const;

 private:
  std::string path_;
};

/// Standard error without the slow-step warnings, which a slow build (sanitizers, Wine) or a busy
/// machine may add to any run.
std::string WithoutSlowWarnings(const std::string& err);

/// Drops the source-position lines ("... @ file:line (func)") of an error text, so that a test
/// can compare the rest exactly without depending on line numbers of the code.
std::string WithoutPositions(const std::string& text);

}  // namespace testsupport
