/*
 * Answers each question about the process with a direct POSIX or C library call, storing nothing
 * of its own between calls.
 */
#include <fcntl.h>
#include <sys/ioctl.h>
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

int StandardErrorColumns() {
  if (isatty(STDERR_FILENO) == 0) return 0;
  winsize size{};
  // A failed query or a reported width of zero counts as 80 columns, so that 0 keeps meaning
  // standard error is no terminal.
  if (ioctl(STDERR_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0) return 80;
  return size.ws_col;
}

long ProcessId() { return static_cast<long>(getpid()); }

std::tm LocalTime(std::time_t now) {
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

std::string ErrorText(int code) { return std::strerror(code); }

}  // namespace platform
