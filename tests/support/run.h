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

/// Path of the built vestrel binary.
std::string VestrelPath();

/// Runs vestrel with the given arguments.
RunResult RunVestrel(const std::vector<std::string>& args, const std::string& cwd = "");

/// Runs vestrel on `script` written as t.sql in a fresh directory, so that messages name the
/// file "t.sql".
RunResult RunScript(const std::string& script);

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

/// Drops the source-position lines ("... @ file:line (func)") of an error text, so that a test
/// can compare the rest exactly without depending on line numbers of the code.
std::string WithoutPositions(const std::string& text);

}  // namespace testsupport
