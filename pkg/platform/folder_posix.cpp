/*
 * Lists and makes folders and writes, replaces and removes files through POSIX calls. Failures are
 * returned as errno values, taken before another call can change them. An OutputFile goes through
 * Create, then Write as often as needed, then Close; its destructor closes a descriptor that is
 * still held but can't report an error.
 */
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "pkg/platform/folder.h"

namespace platform {

namespace {

PathKind kindOfMode(mode_t mode) {
  if (S_ISREG(mode)) return PathKind::kFile;
  if (S_ISDIR(mode)) return PathKind::kFolder;
  return PathKind::kOther;
}

}  // namespace

PathKind KindOf(const std::string& path, int* error) {
  struct stat st;
  if (::stat(path.c_str(), &st) == 0) return kindOfMode(st.st_mode);
  if (error != nullptr) *error = errno;
  // ENOTDIR means that a parent in the path is no folder, so nothing can exist below it.
  return errno == ENOENT || errno == ENOTDIR ? PathKind::kMissing : PathKind::kOther;
}

int ListFolder(const std::string& path, std::vector<FolderEntry>& entries) {
  entries.clear();
  DIR* dir = ::opendir(path.c_str());
  if (dir == nullptr) return errno;
  const int fd = ::dirfd(dir);
  int failure = 0;
  for (;;) {
    // readdir returns null both at the end and on failure, and only errno tells them apart. It is
    // cleared on each round because the fstatat calls below may have set it.
    errno = 0;
    const dirent* entry = ::readdir(dir);
    if (entry == nullptr) {
      failure = errno;
      break;
    }
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    FolderEntry e;
    e.name = std::string(name);
    switch (entry->d_type) {
      case DT_REG:
        e.kind = PathKind::kFile;
        break;
      case DT_DIR:
        e.kind = PathKind::kFolder;
        break;
      default: {
        // A link, or a file system that does not say: look at what the name leads to.
        struct stat st;
        if (::fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode)) {
          e.link = true;
        }
        if (::fstatat(fd, entry->d_name, &st, 0) == 0) {
          e.kind = kindOfMode(st.st_mode);
        } else {
          // A dangling link ends here: the first fstatat saw the link, the second finds no target,
          // so the entry is a link of kind kMissing.
          e.kind = errno == ENOENT ? PathKind::kMissing : PathKind::kOther;
        }
      }
    }
    entries.push_back(std::move(e));
  }
  ::closedir(dir);
  return failure;
}

int MakeFolder(const std::string& path) {
  if (::mkdir(path.c_str(), 0777) == 0) return 0;
  const int err = errno;
  // EEXIST says only that the name is taken. KindOf follows links, so a link to a folder counts as
  // success, while a plain file gives ENOTDIR.
  if (err == EEXIST) return KindOf(path) == PathKind::kFolder ? 0 : ENOTDIR;
  return err;
}

OutputFile::~OutputFile() {
  if (handle_ >= 0) ::close(static_cast<int>(handle_));
}

int OutputFile::Create(const std::string& path) {
  int fd;
  do {
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return errno;
  handle_ = fd;
  return 0;
}

int OutputFile::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(static_cast<int>(handle_), bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    // write may take fewer bytes than asked: after 3 of 10, the next round offers the remaining 7.
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return 0;
}

int OutputFile::Close() {
  if (handle_ < 0) return 0;
  const int fd = static_cast<int>(handle_);
  handle_ = -1;
  // The descriptor is gone after close whatever it returns; EINTR is no failure to report.
  if (::close(fd) != 0 && errno != EINTR) return errno;
  return 0;
}

int ReplaceFile(const std::string& from, const std::string& to) {
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int RemoveFile(const std::string& path) {
  if (::unlink(path.c_str()) == 0 || errno == ENOENT) return 0;
  return errno;
}

}  // namespace platform
