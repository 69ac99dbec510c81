// Folders and written files by UTF-8 name, for runs over many scripts: what a path names, a
// folder's entries, making a folder, a file written whole under one name and put in the place
// of another in one step, and removing a file. Error codes and texts as in file.h.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class PathKind { kMissing, kFile, kFolder, kOther };

/// What `path` names, a link followed to what it names: kMissing when nothing is there (a
/// dangling link included), kOther when it is neither file nor folder or looking fails for
/// another reason. Whenever looking fails, `*error` (when given) gets the error code.
PathKind KindOf(const std::string& path, int* error = nullptr);

struct FolderEntry {
  std::string name;
  PathKind kind = PathKind::kOther;  // a link's: what it names
  bool link = false;                 // a symbolic link (on Windows, any reparse point)
};

/// The entries of the folder `path`, without "." and "..", in the system's order. Returns 0 or
/// the error code.
int ListFolder(const std::string& path, std::vector<FolderEntry>& entries);

/// Makes the folder `path`, whose parent must exist. Returns 0, also when a folder is there
/// already, or the error code.
int MakeFolder(const std::string& path);

/// A file made new for writing, closed when the object goes away.
class OutputFile {
 public:
  OutputFile() = default;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile();

  /// Makes the file `path`, which must not exist yet. Returns 0 or the error code.
  int Create(const std::string& path);
  /// Appends `bytes`; returns 0 or the error code.
  int Write(std::string_view bytes);
  /// Closes the file; returns 0 or the error code (a full disk may show only here).
  int Close();

 private:
  intptr_t handle_ = -1;  // as File's
};

/// Puts the file `from` in the place of `to` in one step, replacing a file there. Returns 0 or
/// the error code.
int ReplaceFile(const std::string& from, const std::string& to);

/// Removes the file `path`. Returns 0, also when nothing is there, or the error code.
int RemoveFile(const std::string& path);

}  // namespace platform
