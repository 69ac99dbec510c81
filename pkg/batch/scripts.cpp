/*
 * Turns the PATHs of a run into one sorted list of scripts with their output names. FindScripts
 * takes a file as it stands and hands a folder to searchFolder, which adds to the same Found.
 * Sorting and the check for clashing names come last, since they need the scripts of all PATHs
 * together. An option error ends the search, while a folder that cannot be listed is noted and the
 * rest goes on.
 */
#include "pkg/batch/scripts.h"

#include <algorithm>
#include <map>
#include <utility>

#include "lib/ombrix/format.h"
#include "pkg/casemap/casemap.h"
#include "pkg/fsutils/fsutils.h"
#include "pkg/platform/file.h"
#include "pkg/platform/folder.h"

namespace batch {

namespace {

// Option errors, and the text of a folder that cannot be read.
constexpr std::string_view kNoSuchPath = "no script or folder %s: %s";
constexpr std::string_view kSameOutput = "%s and %s would both write %s";
constexpr std::string_view kSummaryTaken = "%s would write %s, which the run's summary takes";
constexpr std::string_view kUnreadable = "%s: %s";

constexpr std::string_view kScriptEndings[] = {".sql", ".ddl", ".btq", ".bteq", ".tpt"};
constexpr std::string_view kSiblingExt = ".ext";

#if defined(_WIN32)
constexpr bool kWindowsPaths = true;
#else
constexpr bool kWindowsPaths = false;
#endif

bool separator(char c) { return c == '/' || (kWindowsPaths && c == '\\'); }

// The last element of a script PATH: its file name.
std::string fileName(std::string_view path) {
  size_t from = 0;
  for (size_t i = 0; i < path.size(); ++i) {
    if (separator(path[i]) || (kWindowsPaths && path[i] == ':')) from = i + 1;
  }
  return std::string(path.substr(from));
}

uint64_t scriptBytes(const std::string& path) {
  uint64_t bytes = platform::FileSize(path);
  const std::string sibling = fsutils::SiblingExtension(path, kSiblingExt);
  // A sibling name equal to the path itself would count one file twice. For b.sql of 4 bytes
  // beside b.ext of 2 the sum is 6.
  if (sibling != path) bytes += platform::FileSize(sibling);
  return bytes;
}

// Output names compare as the file system does: Windows's ignore letter case.
std::string outputKey(const std::string& output) {
  return kWindowsPaths ? casemap::AsciiLower(output) : output;
}

// The scripts under `top`, walked with a list of folders still to read rather than by
// recursion, so that no depth of folders can exhaust the stack.
void searchFolder(const std::string& top, Found& found) {
  std::vector<std::string> pending{""};  // paths inside `top`, "" for `top` itself
  std::vector<platform::FolderEntry> entries;
  while (!pending.empty()) {
    const std::string inside = std::move(pending.back());
    pending.pop_back();
    const std::string folder = inside.empty() ? top : JoinPath(top, inside);
    // A failure costs this folder and what lies below it, not the run; `top` itself is treated the
    // same way.
    if (const int err = platform::ListFolder(folder, entries); err != 0) {
      found.unreadable.push_back(
          ombrix::Sprintf(kUnreadable, folder, platform::FileErrorText(err)));
      continue;
    }
    // FindScripts sorts the scripts again, so this order shows in `unreadable`, which keeps the
    // order of the walk.
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.name < b.name; });
    std::vector<std::string> folders;
    for (const platform::FolderEntry& entry : entries) {
      if (entry.name.starts_with('.')) continue;
      const std::string path = inside.empty() ? entry.name : inside + "/" + entry.name;
      if (entry.kind == platform::PathKind::kFolder) {
        // A link to a folder above it would keep the walk going round without end. Links to files
        // are still taken.
        if (!entry.link) folders.push_back(path);
      } else if (entry.kind == platform::PathKind::kFile && IsScriptName(entry.name)) {
        Script script;
        script.path = JoinPath(top, path);
        script.output = path;
        script.bytes = scriptBytes(script.path);
        found.scripts.push_back(std::move(script));
      }
    }
    // The first subfolder is read next.
    pending.insert(pending.end(), folders.rbegin(), folders.rend());
  }
}

}  // namespace

std::string JoinPath(std::string_view folder, std::string_view inside) {
  std::string path(folder);
  // With an empty folder a "/" would make a relative path absolute; after "C:" it would mean the
  // drive's root, not its current folder.
  if (!path.empty() && !separator(path.back()) && !(kWindowsPaths && path.back() == ':')) {
    path += '/';
  }
  path.append(inside);
  return path;
}

bool IsScriptName(std::string_view name) {
  if (name.starts_with('.')) return false;
  const std::string lower = casemap::AsciiLower(name);
  return std::any_of(std::begin(kScriptEndings), std::end(kScriptEndings),
                     [&](std::string_view ending) {
                       return lower.size() > ending.size() && lower.ends_with(ending);
                     });
}

std::string FindScripts(const std::vector<std::string>& paths, Found& found) {
  found = Found();
  for (const std::string& path : paths) {
    int err = 0;
    switch (platform::KindOf(path, &err)) {
      case platform::PathKind::kMissing:
        return ombrix::Sprintf(kNoSuchPath, path, platform::FileErrorText(err));
      case platform::PathKind::kFolder:
        searchFolder(path, found);
        break;
      default: {
        // A file, or whatever else the reader is to try, as with -file.
        Script script;
        script.path = path;
        script.output = fileName(path);
        script.bytes = scriptBytes(path);
        found.scripts.push_back(std::move(script));
      }
    }
  }
  // The walk's order is not yet path order: folder a is read before a-b, but "a-b/x.sql" sorts
  // before "a/x.sql" because '-' is less than '/'.
  std::sort(found.scripts.begin(), found.scripts.end(),
            [](const Script& a, const Script& b) { return a.path < b.path; });
  // Points into `found.scripts`, which must not change while the map is in use.
  std::map<std::string, const Script*> outputs;
  for (const Script& script : found.scripts) {
    const std::string json = script.output + ".json";
    // Names taken from a folder keep their script ending, so this meets a script PATH whose own
    // file name is "summary".
    if (outputKey(json) == outputKey(std::string(kSummaryName))) {
      return ombrix::Sprintf(kSummaryTaken, script.path, json);
    }
    // emplace keeps the earlier entry, so the message names first the script that sorts first. The
    // same PATH given twice ends here too.
    const auto [at, fresh] = outputs.emplace(outputKey(script.output), &script);
    if (!fresh) return ombrix::Sprintf(kSameOutput, at->second->path, script.path, json);
  }
  return "";
}

}  // namespace batch
