#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include "pkg/platform/process.h"

namespace platform {

void PrepareStandardStreams() { std::signal(SIGPIPE, SIG_IGN); }

std::vector<std::string> CommandLine(int argc, char** argv) {
  return std::vector<std::string>(argv, argv + argc);
}

int DuplicateStandardError() { return fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0); }

std::tm LocalTime(std::time_t now) {
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

std::string ErrorText(int code) { return std::strerror(code); }

}  // namespace platform
