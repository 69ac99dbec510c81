/*
 * Reads files through the wide-character Windows calls for the class and functions of file.h. Each
 * path goes through windows::Widen first, and failures come back as GetLastError codes, which
 * FileErrorText turns into text. A File keeps its HANDLE as an integer between Open, ReadAllInto
 * and the destructor.
 */
#include <windows.h>

#include "pkg/platform/file.h"
#include "pkg/platform/windows_text.h"

namespace platform {

namespace {

constexpr DWORD kChunk = DWORD{1} << 16;

HANDLE handleOf(intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

}  // namespace

File::~File() {
  if (handle_ != -1) CloseHandle(handleOf(handle_));
}

int File::Open(const std::string& path) {
  // Backup semantics let a directory open, so that it fails at its reading as on POSIX systems.
  const HANDLE h =
      CreateFileW(windows::Widen(path).c_str(), GENERIC_READ,
                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                  FILE_ATTRIBUTE_NORMAL | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (h == INVALID_HANDLE_VALUE) return static_cast<int>(GetLastError());
  // INVALID_HANDLE_VALUE is -1 as an integer, so a stored handle can't be mistaken for the "not
  // open" mark.
  handle_ = reinterpret_cast<intptr_t>(h);
  return 0;
}

int File::ReadAllInto(std::string& data) const {
  char chunk[kChunk];
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(handleOf(handle_), chunk, kChunk, &got, nullptr)) {
      const DWORD err = GetLastError();
      // The writer of a pipe has closed its end: the end of the input.
      if (err == ERROR_BROKEN_PIPE || err == ERROR_HANDLE_EOF) return 0;
      return static_cast<int>(err);
    }
    // A read that succeeds with zero bytes marks the end of a file.
    if (got == 0) return 0;
    data.append(chunk, got);
  }
}

size_t FileSize(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA info;
  if (!GetFileAttributesExW(windows::Widen(path).c_str(), GetFileExInfoStandard, &info) ||
      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return 0;
  }
  // The size comes in two 32-bit halves: high 1 and low 5 make 4294967296 + 5 = 4294967301.
  return static_cast<size_t>((uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow);
}

bool PathExists(const std::string& path) {
  if (GetFileAttributesW(windows::Widen(path).c_str()) != INVALID_FILE_ATTRIBUTES) return true;
  const DWORD err = GetLastError();
  return err != ERROR_FILE_NOT_FOUND && err != ERROR_PATH_NOT_FOUND && err != ERROR_BAD_NETPATH;
}

std::string FileErrorText(int code) {
  return windows::SystemText(static_cast<unsigned long>(code));
}

}  // namespace platform
