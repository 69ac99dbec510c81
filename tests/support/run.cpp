/*
 * Starts the binary under test as a child process and returns its two output streams and exit
 * status. RunScript writes a script into a TempDir and calls RunVestrel, which puts the configured
 * command ahead of the arguments and calls Run. The other functions prepare paths and words for
 * such runs, or reduce the captured text to what can be compared: slow-step warnings and position
 * lines are dropped, and system messages are matched by platform.
 */
#include "tests/support/run.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "under_test.h"

extern char** environ;

namespace testsupport {

RunResult Run(const std::vector<std::string>& argv, const std::string& cwd) {
  int outPipe[2], errPipe[2];
  if (pipe(outPipe) != 0 || pipe(errPipe) != 0) throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child reads end of file at once instead of waiting on the terminal.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
  posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
  posix_spawn_file_actions_addclose(&actions, outPipe[0]);
  posix_spawn_file_actions_addclose(&actions, errPipe[0]);
  // Changes the directory in the child alone; relative names in the arguments are then resolved
  // there.
  if (!cwd.empty()) posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());

  std::vector<char*> args;
  // posix_spawn wants char* const[]; the pointers stay owned by `argv`, which outlives the call.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid;
  int rc = posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must give up its write ends, or read would never report end of file and the loop
  // below would not finish.
  close(outPipe[1]);
  close(errPipe[1]);
  if (rc != 0) throw std::runtime_error("cannot start " + argv[0]);

  RunResult result;
  // Both pipes are watched together. Reading one to its end first could hang: the child blocks
  // once the other pipe is full, and then never closes the first.
  pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
  std::string* sinks[2] = {&result.out, &result.err};
  int open = 2;
  char buf[65536];
  while (open > 0) {
    // A failed poll, such as one interrupted by a signal, is tried again.
    if (poll(fds, 2, -1) < 0) continue;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      ssize_t n = read(fds[i].fd, buf, sizeof buf);
      if (n > 0) {
        sinks[i]->append(buf, static_cast<size_t>(n));
      } else {
        close(fds[i].fd);
        // poll skips entries with a negative descriptor, so a finished stream no longer wakes the
        // loop.
        fds[i].fd = -1;
        --open;
      }
    }
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // A death by signal is reported the way shells do it: signal 11 gives 139.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

std::string VestrelPath() { return VESTREL_UNDER_TEST; }

std::string ThisBuildsVestrel() { return VESTREL_THIS_BUILD; }

std::vector<std::string> VestrelCommand() {
  // The macro supplies the vector's initializer, the words that go before the binary's path.
  std::vector<std::string> command VESTREL_LAUNCHER_WORDS;
  command.push_back(VestrelPath());
  return command;
}

std::string VestrelShellCommand() {
  std::string line;
  for (const std::string& word : VestrelCommand()) {
    if (!line.empty()) line += ' ';
    line += ShellQuote(word);
  }
  return line;
}

bool TestingWindows() { return std::string_view(VESTREL_UNDER_TEST).ends_with(".exe"); }

// Needs an absolute path: "/tmp/a" becomes "Z:\tmp\a", while "a" would become the drive-relative
// "Z:a".
std::string WindowsPath(const std::string& path) {
  std::string out = "Z:" + path;
  std::replace(out.begin(), out.end(), '/', '\\');
  return out;
}

std::string ShellQuote(const std::string& text) {
  std::string out = "'";
  for (char c : text) {
    if (c == '\'') {
      // A single quote cannot stand inside single quotes, so the quoting is closed, an escaped
      // quote added and the quoting opened again: it's becomes 'it'\''s'.
      out += "'\\''";
    } else {
      out += c;
    }
  }
  return out + "'";
}

std::vector<std::string> SystemTexts(Failure failure) {
  struct Texts {
    const char* posix;
    std::vector<std::string> windows;  // Windows's words, then Wine's
  };
  // Indexed by the value of Failure, so the rows must keep the order of its enumerators.
  static const Texts kTexts[] = {
      {"no such file or directory",
       {"The system cannot find the file specified.", "File not found."}},
      {"no such file or directory",
       {"The system cannot find the path specified.", "Path not found."}},
      {"is a directory", {"Incorrect function.", "Invalid function."}},
      {"permission denied", {"Access is denied.", "Access denied."}},
      {"Resource temporarily unavailable",
       {"No more threads can be created in the system.", "Max system-wide thread count reached."}},
  };
  const Texts& t = kTexts[static_cast<int>(failure)];
  return TestingWindows() ? t.windows : std::vector<std::string>{t.posix};
}

// `expected` must contain "%s"; its first occurrence is replaced by each accepted wording in turn,
// and the whole text has to be equal to one of the results.
bool MatchesSystemText(const std::string& text, const std::string& expected, Failure failure) {
  const size_t at = expected.find("%s");
  for (const std::string& words : SystemTexts(failure)) {
    if (text == expected.substr(0, at) + words + expected.substr(at + 2)) return true;
  }
  return false;
}

RunResult RunVestrel(const std::vector<std::string>& args, const std::string& cwd) {
  std::vector<std::string> argv = VestrelCommand();
  argv.insert(argv.end(), args.begin(), args.end());
  return Run(argv, cwd);
}

RunResult RunScript(const std::string& script) {
  // Lives until the run is over, so the script is there while the child reads it.
  TempDir dir;
  dir.Write("t.sql", script);
  return RunVestrel({"-file", "t.sql"}, dir.path());
}

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "vestrel-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  // Gives the owner access again in case a test took it away, since the folder's entries could not
  // be removed without it. Errors go to `ec`, so the destructor does not throw.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(path_, ec);
}

std::string TempDir::Write(const std::string& name, const std::string& content) const {
  std::string file = path_ + "/" + name;
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // its path is returned.
  std::ofstream(file, std::ios::binary) << content;
  return file;
}

std::string WithoutSlowWarnings(const std::string& err) {
  std::string kept;
  size_t from = 0;
  while (from < err.size()) {
    size_t end = err.find('\n', from);
    // Includes the line feed in the line, or ends at the text's end when the last line has none.
    end = end == std::string::npos ? err.size() : end + 1;
    const std::string_view line(err.data() + from, end - from);
    if (line.find(": slow operation: ") == std::string_view::npos) kept += line;
    from = end;
  }
  return kept;
}

std::string WithoutPositions(const std::string& text) {
  std::string out;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    size_t next = end == std::string::npos ? text.size() : end + 1;
    std::string_view line(text.data() + pos, next - pos);
    // Position lines are "<lead>@ file:line (function)" with a lead of " +--", " |  " or four
    // spaces.
    bool position =
        line.size() > 5 && line.substr(4, 2) == "@ " &&
        (line.substr(0, 4) == " +--" || line.substr(0, 4) == " |  " || line.substr(0, 4) == "    ");
    // " +--@ a.cc:12 (f)" has "@ " at offset 4 and is dropped; " +--> file=t.sql" has ">" there
    // and stays.
    if (!position) out.append(line);
    pos = next;
  }
  return out;
}

}  // namespace testsupport
