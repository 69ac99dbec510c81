#include "pkg/fsutils/fsutils.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include "pkg/casemap/casemap.h"
#include "pkg/codepage/codepage.h"
#include "pkg/machine/memory.h"
#include "pkg/platform/file.h"

namespace fsutils {

namespace {

// Messages.
constexpr std::string_view kFileAnnotation = "file=%s";
constexpr std::string_view kPathError = "%s %s: %s";  // operation, path, system's text

constexpr std::string_view kSiblingExt = ".ext";

ombrix::Error pathError(std::string_view op, std::string_view path, int errnum) {
  return ombrix::Errorf(kPathError, op, path, platform::FileErrorText(errnum));
}

// Paths follow the platform's rules: on Windows they may begin with a volume name.
#if defined(_WIN32)
constexpr bool kWindowsPaths = true;
#else
constexpr bool kWindowsPaths = false;
#endif

// Lexical cleaning of a path without volume name, with '/' as separator: no "." elements, ".."
// resolved where it can be, no doubled or trailing separators; the empty path is ".".
std::string cleanElements(std::string_view path) {
  if (path.empty()) return ".";
  const bool rooted = path.front() == '/';
  std::vector<std::string_view> parts;
  size_t dotdots = 0;  // leading ".." elements kept in a relative path
  size_t i = 0;
  while (i < path.size()) {
    size_t j = path.find('/', i);
    if (j == std::string_view::npos) j = path.size();
    const std::string_view part = path.substr(i, j - i);
    i = j + 1;
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      if (parts.size() > dotdots) {
        parts.pop_back();
      } else if (!rooted) {
        parts.push_back(part);
        ++dotdots;
      }
      continue;
    }
    parts.push_back(part);
  }
  std::string out = rooted ? "/" : "";
  for (size_t k = 0; k < parts.size(); ++k) {
    if (k > 0) out += '/';
    out += parts[k];
  }
  return out.empty() ? "." : out;
}

// Whether `path` begins with `prefix`, letters compared without regard to case, and the prefix
// is a whole element (the end or a '/' follows it).
bool hasElementPrefix(std::string_view path, std::string_view prefix) {
  if (path.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (casemap::AsciiUpper(path[i]) != casemap::AsciiUpper(prefix[i])) return false;
  }
  return path.size() == prefix.size() || path[prefix.size()] == '/';
}

// Cleaning by the platform's rules: a volume name at the start stays as it is.
std::string cleanPath(std::string_view path, bool windowsPaths) {
  const size_t volume = windowsPaths ? windowsVolumeLength(path) : 0;
  if (volume == 0) return cleanElements(path);
  const std::string_view rest = path.substr(volume);
  // A volume alone: a share stays as it is, a drive becomes its current directory.
  if (rest.empty()) return std::string(path) + (path.starts_with("//") ? "" : ".");
  return std::string(path.substr(0, volume)) + cleanElements(rest);
}

// Directory of a path: all but its last element, cleaned; "." when there is none.
std::string dirOf(std::string_view path, bool windowsPaths) {
  const size_t slash = path.rfind('/');
  return cleanPath(slash == std::string_view::npos ? "" : path.substr(0, slash + 1), windowsPaths);
}

// Last element of a path, trailing separators ignored.
std::string_view baseOf(std::string_view path) {
  if (path.empty()) return ".";
  while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
  if (path == "/") return path;
  const size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Bit k of the result is set when byte k of the 64 bytes at `p` is `c`.
inline uint64_t byteMask(const char* p, char c) {
#if defined(__SSE2__)
  const __m128i needle = _mm_set1_epi8(c);
  uint64_t mask = 0;
  for (int k = 0; k < 4; ++k) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + ptrdiff_t{16} * k));
    mask |= uint64_t{static_cast<uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, needle)))}
            << (16 * k);
  }
  return mask;
#else
  uint64_t mask = 0;
  for (int k = 0; k < 64; ++k) mask |= uint64_t{p[k] == c} << k;
  return mask;
#endif
}

// Position of the first CR or LF at or after `i`, or `n`.
size_t findLineByte(const char* p, size_t i, size_t n) {
  while (i + 64 <= n) {
    if (const uint64_t m = byteMask(p + i, '\r') | byteMask(p + i, '\n')) {
      return i + static_cast<size_t>(std::countr_zero(m));
    }
    i += 64;
  }
  while (i < n && p[i] != '\r' && p[i] != '\n') ++i;
  return i;
}

// Length of the leading part of `p` in which every line end is CR LF, checked 64 bytes at a
// time: the LF bits of a block must be exactly its CR bits moved up by one.
size_t crlfPrefix(const char* p, size_t n) {
  size_t i = 0;
  uint64_t carry = 0;  // 1 when the block before ended with CR
  while (i + 64 <= n) {
    const uint64_t cr = byteMask(p + i, '\r');
    const uint64_t lf = byteMask(p + i, '\n');
    if (lf != ((cr << 1) | carry)) break;
    carry = cr >> 63;
    i += 64;
  }
  return i - carry;  // a CR that ends the checked part is looked at again with what follows
}

// Number of CR and LF that stand alone, not in a CR LF pair: each grows the text by one byte
// when it is made CR LF.
size_t loneLineEnds(const char* p, size_t n) {
  size_t ends = 0, pairs = 0, i = 0;
  uint64_t carry = 0;
  for (; i + 64 <= n; i += 64) {
    const uint64_t cr = byteMask(p + i, '\r');
    const uint64_t lf = byteMask(p + i, '\n');
    ends += static_cast<size_t>(std::popcount(cr) + std::popcount(lf));
    pairs += static_cast<size_t>(std::popcount(lf & ((cr << 1) | carry)));
    carry = cr >> 63;
  }
  for (; i < n; ++i) {
    if (p[i] == '\r') ++ends;
    if (p[i] == '\n') {
      ++ends;
      if (i > 0 && p[i - 1] == '\r') ++pairs;
    }
  }
  return ends - 2 * pairs;
}

}  // namespace

ombrix::Error ReadDDLFile(const std::string& fileName, std::string& data) {
  return ReadDDLFile(fileName, data, {}, nullptr);
}

ombrix::Error ReadDDLFile(const std::string& fileName, std::string& data, std::string_view encoding,
                          std::string* otherGuess) {
  data.clear();
  if (otherGuess != nullptr) otherGuess->clear();
  const std::string sibling = SiblingExtension(fileName, kSiblingExt);
  std::string raw;
  size_t scriptEnd = 0;
  bool hasSibling = false;
  {
    platform::File script;
    if (int errnum = script.Open(fileName)) {
      return ombrix::Annotate(pathError("open", fileName, errnum), kFileAnnotation, fileName);
    }
    // Room for the script, the joining line feed and the sibling, so nothing is moved.
    machine::ReserveText(raw, platform::FileSize(fileName) + 1 + platform::FileSize(sibling) + 1);
    if (int errnum = script.ReadAllInto(raw)) {
      return ombrix::Annotate(pathError("read", fileName, errnum), kFileAnnotation, fileName);
    }
    scriptEnd = raw.size();
    hasSibling = PathExists(sibling);
    if (hasSibling) {
      platform::File ext;
      if (int errnum = ext.Open(sibling)) {
        return ombrix::Annotate(pathError("open", sibling, errnum), kFileAnnotation, fileName);
      }
      raw.push_back('\n');
      if (int errnum = ext.ReadAllInto(raw)) {
        return ombrix::Annotate(pathError("read", sibling, errnum), kFileAnnotation, fileName);
      }
    }
  }
  std::string text;
  if (encoding.empty()) {
    std::string label;
    if (auto err = codepage::DecodeBytes(std::move(raw), text, label, otherGuess)) {
      return ombrix::Annotate(err, kFileAnnotation, fileName);
    }
  } else {
    // Each file is decoded on its own: a line feed byte between two UTF-16 files would put the
    // sibling out of step, and each may open with its own byte-order mark.
    std::string ext;
    if (hasSibling) ext.assign(raw, scriptEnd + 1);
    raw.resize(scriptEnd);
    if (auto err = codepage::DecodeBytesAs(std::move(raw), encoding, text)) {
      return ombrix::Annotate(err, kFileAnnotation, fileName);
    }
    if (hasSibling) {
      std::string extText;
      if (auto err = codepage::DecodeBytesAs(std::move(ext), encoding, extText)) {
        return ombrix::Annotate(err, kFileAnnotation, fileName);
      }
      text.push_back('\n');
      text.append(extText);
    }
  }
  data = normalizeLineEnds(std::move(text));
  return {};
}

std::string SiblingExtension(std::string_view path, std::string_view newExt) {
  return siblingExtension(path, newExt, kWindowsPaths);
}

std::string siblingExtension(std::string_view path, std::string_view newExt, bool windowsPaths) {
  std::string slashed(path);
  std::replace(slashed.begin(), slashed.end(), '\\', '/');
  const std::string dir = dirOf(slashed, windowsPaths);
  const std::string_view base = baseOf(slashed);
  std::string_view stem = base;
  for (size_t k = base.size(); k > 0; --k) {
    if (base[k - 1] == '.') {
      stem = base.substr(0, k - 1);
      break;
    }
  }
  // Joined without doubling a separator, which would make "/" and a name a Windows share.
  std::string name = dir;
  if (!name.ends_with('/')) name.append("/");
  name.append(stem);
  if (!newExt.starts_with('.')) name.append(".");
  name.append(newExt);
  return cleanPath(name, windowsPaths);
}

size_t windowsVolumeLength(std::string_view path) {
  if (path.size() >= 2 && path[1] == ':') return 2;  // a drive: "C:"
  if (path.empty() || path[0] != '/') return 0;
  // From `from` on, up to the second '/' after it (a host and its share) or the end.
  const auto shareEnd = [path](size_t from) {
    size_t slashes = 0;
    for (size_t i = from; i < path.size(); ++i) {
      if (path[i] == '/' && ++slashes == 2) return i;
    }
    return path.size();
  };
  // A share named through the device namespace: "//./UNC/host/share".
  if (hasElementPrefix(path, "//./UNC")) return shareEnd(8);
  // A device path ("//./C:", "//?/C:", "/??/C:"): its first element is part of the volume.
  if (hasElementPrefix(path, "//.") || hasElementPrefix(path, "//?") ||
      hasElementPrefix(path, "/??")) {
    if (path.size() == 3) return 3;
    const size_t slash = path.find('/', 4);
    return slash == std::string_view::npos ? path.size() : slash;
  }
  if (path.size() >= 2 && path[1] == '/') return shareEnd(2);  // a share: "//host/share"
  return 0;
}

bool PathExists(const std::string& path) { return platform::PathExists(path); }

std::string normalizeLineEnds(std::string text) {
  const char* p = text.data();
  const size_t n = text.size();
  size_t i = findLineByte(p, crlfPrefix(p, n), n);
  while (i < n && p[i] == '\r' && i + 1 < n && p[i + 1] == '\n') i = findLineByte(p, i + 2, n);
  if (i == n) return text;

  // From the first line end that is not CR LF on, the text is copied; CR LF stays inside
  // the copied stretches and only lone CR and LF are rewritten.
  std::string out;
  machine::ReserveText(out, n + loneLineEnds(p + i, n - i));
  size_t from = 0;
  while (i < n) {
    if (p[i] == '\r' && i + 1 < n && p[i + 1] == '\n') {
      i = findLineByte(p, i + 2, n);
      continue;
    }
    out.append(p + from, i - from);
    out.append("\r\n", 2);
    from = ++i;
    i = findLineByte(p, i, n);
  }
  out.append(p + from, n - from);
  return out;
}

}  // namespace fsutils
