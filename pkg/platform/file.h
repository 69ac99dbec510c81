// Files by UTF-8 name, read with the system's own calls: on Windows the wide-character ones, so
// that a name with letters outside the ANSI code page opens as well. Error codes are the
// system's (errno on POSIX, GetLastError on Windows), with the system's texts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

/// A file open for reading, closed when the object goes away.
class File {
 public:
  File() = default;
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File();

  /// Opens `path` for reading; returns 0 or the error code. A directory opens too (its reading
  /// then fails), as it does on POSIX systems.
  int Open(const std::string& path);

  /// Appends the rest of the file to `data`; returns 0 or the error code. The bytes pass
  /// through a small buffer that stays in cache, so each page of `data` is written once
  /// (sizing `data` first would clear every page and then overwrite it).
  int ReadAllInto(std::string& data) const;

 private:
  intptr_t handle_ = -1;  // a descriptor (POSIX) or a HANDLE (Windows); -1 when not open
};

/// Size of the regular file under `path`; 0 when there is none.
size_t FileSize(const std::string& path);

/// False only when the system says that nothing exists under `path`; any other failure to
/// look (access denied, for instance) counts as existing.
bool PathExists(const std::string& path);

/// The system's text for an error code of File, as it stands after the path in a message:
/// POSIX in lower case at the start ("no such file or directory"), Windows as the system
/// words it ("The system cannot find the file specified.").
std::string FileErrorText(int code);

}  // namespace platform
