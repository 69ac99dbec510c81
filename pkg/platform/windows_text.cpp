/*
 * Converts text between UTF-8 and UTF-16 in two calls, one to size the result and one to fill it,
 * and words system error codes by passing the UTF-16 message through Narrow.
 */
#include "pkg/platform/windows_text.h"

#include <windows.h>

#include <climits>

namespace platform::windows {

namespace {

constexpr std::string_view kUnknownCode = "winapi error #";

}  // namespace

std::wstring Widen(std::string_view utf8) {
  // The conversion call takes its length as an int and fails on a length of zero, so both cases
  // return an empty string up front.
  if (utf8.empty() || utf8.size() > INT_MAX) return {};
  const int size = static_cast<int>(utf8.size());
  const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  std::wstring out(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, out.data(), n);
  return out;
}

std::string Narrow(std::wstring_view utf16) {
  if (utf16.empty() || utf16.size() > INT_MAX) return {};
  const int size = static_cast<int>(utf16.size());
  const int n = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, out.data(), n, nullptr, nullptr);
  return out;
}

std::string SystemText(unsigned long code) {
  wchar_t buffer[512];
  DWORD n = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                           code, 0, buffer, sizeof buffer / sizeof buffer[0], nullptr);
  while (n > 0 && (buffer[n - 1] == L'\n' || buffer[n - 1] == L'\r')) --n;
  // A failed lookup, or a message of line ends only, leaves n at 0; code 5 would then read "winapi
  // error #5".
  if (n == 0) return std::string(kUnknownCode) + std::to_string(code);
  return Narrow(std::wstring_view(buffer, n));
}

}  // namespace platform::windows
