// The scripts of a run over many: each PATH is a script or a folder searched through for
// scripts, and each script gets the name of its output inside the output folder.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace batch {

struct Script {
  /// As the single run is given it: the PATH as written, for a folder joined with `output`.
  std::string path;
  /// Its output's name inside the output folder, '/'-separated, before the ending ".json" or
  /// ".err": the path inside the folder it was found in, or a script PATH's own file name.
  std::string output;
  /// Bytes of the script and of its sibling ".ext" file, as they were when it was found.
  uint64_t bytes = 0;
};

/// Whether a file of that name is taken from a folder: it ends with ".sql", ".ddl", ".btq",
/// ".bteq" or ".tpt" in any letter case and does not begin with ".".
bool IsScriptName(std::string_view name);

struct Found {
  std::vector<Script> scripts;  // ordered by path, byte by byte
  /// Folders whose entries could not be read ("FOLDER: the system's text"); their scripts are
  /// not among `scripts`.
  std::vector<std::string> unreadable;
};

/// Finds the scripts of `paths`: a script PATH is taken whatever its name; a folder is searched
/// through, hidden folders (names beginning with ".") and links to folders left out. Returns
/// the option error that stops the run before anything is read, or "": a PATH that names
/// nothing, or two scripts whose outputs would have the same name.
std::string FindScripts(const std::vector<std::string>& paths, Found& found);

/// `folder` and a '/'-separated path inside it as one path: joined by "/" unless `folder` ends
/// with a separator (or, on Windows, is a drive such as "C:").
std::string JoinPath(std::string_view folder, std::string_view inside);

/// The output name of the run's summary, which no script's output may take.
inline constexpr std::string_view kSummaryName = "summary.json";

}  // namespace batch
