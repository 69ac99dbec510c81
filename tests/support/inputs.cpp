/*
 * Collects SQL scripts for the tests from folders of the source tree and from the Python workload
 * generators. Folder scripts are read into memory on first use and kept for the life of the
 * process, so callers share them by reference, while AllScripts returns a joined copy. Generated
 * workloads are made anew on each call, in a temporary folder that is removed before the text is
 * returned.
 */
#include "tests/support/inputs.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace testsupport {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSource = VESTREL_SOURCE_DIR "/";
constexpr const char* kRealFolder = "../shared/corpus/real/";
constexpr const char* kOwnFolders[] = {"examples/", "tests/fixtures/e2e/", "tests/fixtures/ddl/"};

// The *.sql files of `folder` (relative to the repository) by name; none when it is not there.
std::vector<Script> scriptsIn(const std::string& folder) {
  std::vector<Script> scripts;
  std::error_code ec;
  // With the error code, a missing folder gives an end iterator instead of an exception, so the
  // loop does not run.
  for (const auto& entry : fs::directory_iterator(std::string(kSource) + folder, ec)) {
    if (entry.path().extension() != ".sql") continue;
    const std::string file = entry.path().filename().string();
    scripts.push_back({folder + file, std::string(kSource) + folder + file, ""});
  }
  // Directory iteration has no specified order; sorting gives the same sequence on every system.
  std::sort(scripts.begin(), scripts.end(),
            [](const Script& a, const Script& b) { return a.name < b.name; });
  for (Script& s : scripts) s.text = ReadFile(s.path);
  return scripts;
}

}  // namespace

std::string ReadFile(const std::string& path) {
  // Binary mode keeps CR LF as it is in the file.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

const std::vector<Script>& OwnScripts() {
  // The initializer of a static local runs once, even when threads make the first call together.
  static const std::vector<Script> scripts = [] {
    std::vector<Script> all;
    for (const char* folder : kOwnFolders) {
      for (Script& s : scriptsIn(folder)) all.push_back(std::move(s));
    }
    return all;
  }();
  return scripts;
}

std::string RealScriptFolder() { return std::string(kSource) + kRealFolder; }

const std::vector<Script>& RealScripts() {
  static const std::vector<Script> scripts = [] {
    std::vector<Script> real = scriptsIn(kRealFolder);
    // Inside the initializer, so the notice is printed at most once per process.
    if (real.empty()) {
      std::printf(
          "inputs: no real scripts at %s beside the repository: this test runs on the "
          "repository's own scripts and generated workloads only\n",
          kRealFolder);
      std::fflush(stdout);
    }
    return real;
  }();
  return scripts;
}

std::vector<Script> AllScripts() {
  std::vector<Script> all = OwnScripts();
  all.insert(all.end(), RealScripts().begin(), RealScripts().end());
  return all;
}

std::string Generate(const std::string& generator, const std::string& arguments,
                     std::string* summary) {
  // mkdtemp writes the unique name over the X's in place, so `folder` holds the real path
  // afterwards.
  std::string folder = (fs::temp_directory_path() / "vestrel_workload_XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) {
    ADD_FAILURE() << "cannot make a folder for the workload";
    return "";
  }
  const std::string out = folder + "/workload.sql";
  const std::string log = folder + "/generator.log";
  // The arguments go in unquoted so that the shell splits them: "--size-mb 5 --seed 1" becomes
  // four words.
  const std::string command = std::string(VESTREL_PYTHON3) + " " + kSource + "bench/" + generator +
                              ".py " + arguments + " --out " + out + " >/dev/null 2>" + log;
  const int status = std::system(command.c_str());
  std::string text = ReadFile(out);
  // Filled before the check below, so a caller gets the log of a failed run as well.
  if (summary != nullptr) *summary = ReadFile(log);
  if (status != 0 || text.empty()) {
    ADD_FAILURE() << "the workload generator failed (status " << status << "): " << command << "\n"
                  << ReadFile(log);
    // Drops a partial workload, so that a failure gives "" as the header promises.
    text.clear();
  }
  std::error_code ec;
  fs::remove_all(folder, ec);
  return text;
}

}  // namespace testsupport
