/*
 * Lists and makes folders and writes, replaces and removes files through the wide-character
 * Windows calls. Paths are widened on the way in and entry names narrowed on the way out, and
 * failures are returned as GetLastError codes. An OutputFile holds its handle from Create until
 * Close or, failing that, its destructor.
 */
#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "pkg/platform/folder.h"
#include "pkg/platform/windows_text.h"

namespace platform {

namespace {

HANDLE handleOf(intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

// Shared by KindOf, which reports these codes as kMissing, and RemoveFile, which counts them as
// success. An invalid name belongs here because no file can bear it.
bool nothingThere(DWORD err) {
  return err == ERROR_FILE_NOT_FOUND || err == ERROR_PATH_NOT_FOUND || err == ERROR_BAD_NETPATH ||
         err == ERROR_INVALID_NAME;
}

PathKind kindOfAttributes(DWORD attributes) {
  return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? PathKind::kFolder : PathKind::kFile;
}

}  // namespace

PathKind KindOf(const std::string& path, int* error) {
  const DWORD attributes = GetFileAttributesW(windows::Widen(path).c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES) return kindOfAttributes(attributes);
  const DWORD err = GetLastError();
  if (error != nullptr) *error = static_cast<int>(err);
  return nothingThere(err) ? PathKind::kMissing : PathKind::kOther;
}

int ListFolder(const std::string& path, std::vector<FolderEntry>& entries) {
  entries.clear();
  std::wstring pattern = windows::Widen(path);
  if (!pattern.empty() && pattern.back() != L'\\' && pattern.back() != L'/') pattern += L'\\';
  pattern += L'*';
  WIN32_FIND_DATAW found;
  const HANDLE h = FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch,
                                    nullptr, FIND_FIRST_EX_LARGE_FETCH);
  if (h == INVALID_HANDLE_VALUE) {
    const DWORD err = GetLastError();
    return err == ERROR_FILE_NOT_FOUND ? 0 : static_cast<int>(err);  // an empty folder
  }
  int failure = 0;
  do {
    const std::wstring_view name = found.cFileName;
    // In a do-while loop, continue goes to the condition, so the next entry is still fetched after
    // a skipped one.
    if (name == L"." || name == L"..") continue;
    FolderEntry e;
    e.name = windows::Narrow(name);
    e.kind = kindOfAttributes(found.dwFileAttributes);
    e.link = (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    entries.push_back(std::move(e));
  } while (FindNextFileW(h, &found));
  // Read before FindClose, which could overwrite the code. ERROR_NO_MORE_FILES is the normal end;
  // with another code the entries found so far stay in the list.
  const DWORD err = GetLastError();
  if (err != ERROR_NO_MORE_FILES) failure = static_cast<int>(err);
  FindClose(h);
  return failure;
}

int MakeFolder(const std::string& path) {
  if (CreateDirectoryW(windows::Widen(path).c_str(), nullptr)) return 0;
  const DWORD err = GetLastError();
  if (err == ERROR_ALREADY_EXISTS) {
    // The name is taken by something other than a folder, so the caller gets an error and not the
    // success of an existing folder.
    return KindOf(path) == PathKind::kFolder ? 0 : static_cast<int>(ERROR_DIRECTORY);
  }
  return static_cast<int>(err);
}

OutputFile::~OutputFile() {
  if (handle_ != -1) CloseHandle(handleOf(handle_));
}

int OutputFile::Create(const std::string& path) {
  // CREATE_NEW fails when the name exists, and the share mode 0 keeps others from opening the file
  // until the handle is closed.
  const HANDLE h = CreateFileW(windows::Widen(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return static_cast<int>(GetLastError());
  handle_ = reinterpret_cast<intptr_t>(h);
  return 0;
}

int OutputFile::Write(std::string_view bytes) {
  // WriteFile takes a 32-bit length, so larger input goes out in pieces: 2.5 GiB takes writes of
  // 1, 1 and 0.5 GiB when each is done in full.
  constexpr size_t kMaxWrite = size_t{1} << 30;
  while (!bytes.empty()) {
    DWORD done = 0;
    const auto size = static_cast<DWORD>(bytes.size() < kMaxWrite ? bytes.size() : kMaxWrite);
    if (!WriteFile(handleOf(handle_), bytes.data(), size, &done, nullptr)) {
      return static_cast<int>(GetLastError());
    }
    bytes.remove_prefix(done);
  }
  return 0;
}

int OutputFile::Close() {
  if (handle_ == -1) return 0;
  const HANDLE h = handleOf(handle_);
  // Cleared before the close, so that the destructor or a second Close does not close the same
  // handle again, even when this close fails.
  handle_ = -1;
  return CloseHandle(h) ? 0 : static_cast<int>(GetLastError());
}

int ReplaceFile(const std::string& from, const std::string& to) {
  // Without MOVEFILE_COPY_ALLOWED a move to another volume fails instead of turning into a copy
  // and a delete.
  return MoveFileExW(windows::Widen(from).c_str(), windows::Widen(to).c_str(),
                     MOVEFILE_REPLACE_EXISTING)
             ? 0
             : static_cast<int>(GetLastError());
}

int RemoveFile(const std::string& path) {
  if (DeleteFileW(windows::Widen(path).c_str())) return 0;
  const DWORD err = GetLastError();
  return nothingThere(err) ? 0 : static_cast<int>(err);
}

}  // namespace platform
