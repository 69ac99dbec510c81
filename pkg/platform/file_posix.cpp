/*
 * Reads files through POSIX calls for the class and functions of file.h. Open stores a descriptor
 * in the File, ReadAllInto reads from it up to the end, and the destructor closes it, so a read
 * needs a successful Open first. FileSize and PathExists look at the path alone.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "pkg/platform/file.h"

namespace platform {

namespace {

constexpr std::string_view kErrnoText = "errno ";

constexpr size_t kChunk = size_t{1} << 16;

}  // namespace

File::~File() {
  if (handle_ >= 0) ::close(static_cast<int>(handle_));
}

int File::Open(const std::string& path) {
  int fd;
  do {
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return errno;
  handle_ = fd;
  return 0;
}

int File::ReadAllInto(std::string& data) const {
  char chunk[kChunk];
  for (;;) {
    const ssize_t got = ::read(static_cast<int>(handle_), chunk, sizeof chunk);
    if (got < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (got == 0) return 0;
    data.append(chunk, static_cast<size_t>(got));
  }
}

size_t FileSize(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return 0;
  return static_cast<size_t>(st.st_size);
}

bool PathExists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 || errno != ENOENT;
}

// In lower case at the start, as Go's syscall package words it ("no such file or directory").
std::string FileErrorText(int code) {
  // The call gives null for a number it does not know, so 100000 becomes "errno 100000".
  const char* text = strerrordesc_np(code);
  if (text == nullptr) return std::string(kErrnoText) + std::to_string(code);
  std::string out(text);
  // Only an ASCII capital is changed: "Is a directory" becomes "is a directory".
  if (!out.empty() && out[0] >= 'A' && out[0] <= 'Z')
    out[0] = static_cast<char>(out[0] - 'A' + 'a');
  return out;
}

}  // namespace platform
