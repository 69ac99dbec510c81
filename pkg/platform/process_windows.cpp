// shellapi.h builds on windows.h, which must come first.
// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on

#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "pkg/platform/process.h"
#include "pkg/platform/windows_text.h"

namespace platform {

void PrepareStandardStreams() {
  // Writes to a pipe whose reader has gone fail with an error here; there is no signal.
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

std::vector<std::string> CommandLine(int argc, char** argv) {
  int count = 0;
  wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
  if (words == nullptr) return std::vector<std::string>(argv, argv + argc);
  std::vector<std::string> out;
  out.reserve(static_cast<size_t>(count));
  for (int k = 0; k < count; ++k) out.push_back(windows::Narrow(words[k]));
  LocalFree(words);
  return out;
}

int DuplicateStandardError() {
  const int fd = _dup(_fileno(stderr));
  if (fd >= 0) _setmode(fd, _O_BINARY);
  return fd;
}

int StandardErrorColumns() {
  const HANDLE h = GetStdHandle(STD_ERROR_HANDLE);
  DWORD mode = 0;
  if (h == nullptr || h == INVALID_HANDLE_VALUE || !GetConsoleMode(h, &mode)) return 0;
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!GetConsoleScreenBufferInfo(h, &info)) return 80;
  const int columns = info.srWindow.Right - info.srWindow.Left + 1;
  return columns > 0 ? columns : 80;
}

long ProcessId() { return static_cast<long>(GetCurrentProcessId()); }

std::tm LocalTime(std::time_t now) {
  std::tm local{};
  localtime_s(&local, &now);
  return local;
}

std::string ErrorText(int code) { return windows::SystemText(static_cast<unsigned long>(code)); }

}  // namespace platform
