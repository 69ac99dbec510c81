// Loading of a DDL script: its bytes and those of its sibling ".ext" file, decoded to UTF-8
// with CR LF line ends, and the two path operations the loader uses.
#pragma once

#include <string>
#include <string_view>

#include "lib/ombrix/ombrix.h"

namespace fsutils {

/// Reads the script `fileName` and, when it exists, its sibling with the extension ".ext"
/// (joined by one line feed), decodes the whole to UTF-8 and makes every line end CR LF.
/// Every failure is annotated "file=%s" with `fileName`; `data` is then not to be used.
ombrix::Error ReadDDLFile(const std::string& fileName, std::string& data);
/// As above, but when `encoding` is not empty the script and its sibling are each decoded from
/// that code page (codepage::DecodeBytesAs) and joined by one line feed, instead of the code
/// page being detected for the two together. `otherGuess` (when given) is filled as
/// codepage::DecodeBytes fills it, and stays empty with an encoding.
ombrix::Error ReadDDLFile(const std::string& fileName, std::string& data, std::string_view encoding,
                          std::string* otherGuess);

/// The path with the same directory and base name as `path` but the extension `newExt`
/// ("ext" and ".ext" alike), cleaned and written with forward slashes.
std::string SiblingExtension(std::string_view path, std::string_view newExt);

/// False only when nothing exists under `path`; any other failure to look counts as existing.
bool PathExists(const std::string& path);

// Inside the package; declared here for the tests.

/// `text` with every CR LF, lone CR and lone LF made CR LF; every other byte (BEL included)
/// is kept. Returns `text` itself when its line ends are all CR LF already.
std::string normalizeLineEnds(std::string text);

}  // namespace fsutils
