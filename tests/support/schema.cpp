#include "tests/support/schema.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <mutex>

extern char** environ;

namespace testsupport {

namespace {

// One validator process per test binary (starting Python and loading the schema takes far
// longer than a check), fed through pipes: the length of a text, a line feed and the text; it
// answers the same way with its report.
class Validator {
 public:
  static Validator& Get() {
    static Validator validator;
    return validator;
  }

  std::string Check(const std::string& json) {
    std::lock_guard lock(mu_);
    if (!started_) return "cannot start the validator " + std::string(kScript) + "\n";
    const std::string request = std::to_string(json.size()) + "\n" + json;
    if (!writeAll(request)) return "the validator ended early\n";
    std::string header;
    for (char c = 0; c != '\n';) {
      if (!readExact(&c, 1)) return "the validator ended early\n";
      header += c;
    }
    std::string report(std::stoul(header), '\0');
    if (!readExact(report.data(), report.size())) return "the validator ended early\n";
    return report;
  }

  ~Validator() {
    if (!started_) return;
    close(toChild_);  // end of input: the validator ends
    close(fromChild_);
    int status = 0;
    waitpid(pid_, &status, 0);
  }

 private:
  static constexpr const char* kScript = VESTREL_SOURCE_DIR "/tests/schema/validate_output.py";
  static constexpr const char* kSchema = VESTREL_SOURCE_DIR "/docs/vestrel-output.schema.json";

  Validator() {
    // A validator that died must fail the check, not kill the test binary on the next write.
    signal(SIGPIPE, SIG_IGN);
    // Close-on-exec, so that the binaries the tests start do not hold the validator's input open.
    int in[2], out[2];
    if (pipe2(in, O_CLOEXEC) != 0) return;
    if (pipe2(out, O_CLOEXEC) != 0) {
      close(in[0]);
      close(in[1]);
      return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, in[1]);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const char* argv[] = {VESTREL_PYTHON3, kScript, "--schema", kSchema, "--serve", nullptr};
    const int rc = posix_spawn(&pid_, VESTREL_PYTHON3, &actions, nullptr,
                               const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    toChild_ = in[1];
    fromChild_ = out[0];
    started_ = rc == 0;
  }

  bool writeAll(const std::string& data) {
    for (size_t done = 0; done < data.size();) {
      const ssize_t n = write(toChild_, data.data() + done, data.size() - done);
      if (n <= 0) return false;
      done += static_cast<size_t>(n);
    }
    return true;
  }

  bool readExact(char* buf, size_t size) {
    for (size_t done = 0; done < size;) {
      const ssize_t n = read(fromChild_, buf + done, size - done);
      if (n <= 0) return false;
      done += static_cast<size_t>(n);
    }
    return true;
  }

  std::mutex mu_;
  bool started_ = false;
  pid_t pid_ = -1;
  int toChild_ = -1;
  int fromChild_ = -1;
};

}  // namespace

std::string OutputViolations(const std::string& json) { return Validator::Get().Check(json); }

void ExpectValidOutput(const std::string& json) {
  const std::string violations = OutputViolations(json);
  if (!violations.empty()) {
    ADD_FAILURE() << "output violates docs/vestrel-output.schema.json:\n"
                  << violations << "output: " << json.substr(0, 2000);
  }
}

}  // namespace testsupport
