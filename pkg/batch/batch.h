// `vestrel -out DIR PATH...`: many scripts in one run. Each script is read in this process by the
// same pipeline as `-file` (metadata::ParseTableDDLFile), on a pool of workers, and its output is
// written to a file of its own in DIR, the bytes the single run prints. Nothing is kept from one
// script to the next: each script's records are freed once its output is written.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "pkg/batch/scripts.h"
#include "pkg/batch/summary.h"
#include "pkg/metadata/table_teradata_parse_ddl.h"

namespace batch {

/// The standard error of a run: whole lines from any thread, each written in one piece, and on
/// a terminal one progress line below them, redrawn in place.
class Console {
 public:
  /// Writes through `write` (standard error when empty); `columns` is the width of the terminal
  /// it writes to, 0 when it is none (no progress line then).
  explicit Console(std::function<void(std::string_view)> write = {}, int columns = 0);
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  /// Writes each line of `text` (lines end with a line feed, the last may lack it) after
  /// `prefix`, all in one piece.
  void Lines(std::string_view prefix, std::string_view text);
  /// Draws `line` as the progress line, in place of the one before (on a terminal only).
  void Progress(const std::string& line);
  /// Takes the progress line away for good.
  void EndProgress();

  int columns() const { return columns_; }

 private:
  void emit(std::string_view text);

  std::function<void(std::string_view)> write_;
  const int columns_;
  std::mutex mu_;
  std::string progress_;  // as drawn now
  bool ended_ = false;
};

struct Options {
  std::string outDir;
  metadata::ParseOptions parse;  // how every script is read; its `lines` is the run's own
  int jobs = 0;                  // workers; 0: one for each core
};

/// Reads each of `scripts` and writes its output under `options.outDir` (which must exist), on
/// a pool of `options.jobs` workers (fewer when threads cannot be started, down to the calling
/// thread alone; also when helper threads are switched off). Per-script lines go to `console`,
/// each after the script's path. Returns the outcomes in the order of `scripts`.
std::vector<Outcome> RunScripts(const std::vector<Script>& scripts, const Options& options,
                                Console& console);

/// The whole run over `paths`: finds the scripts (an option error ends it with status 2 before
/// anything is read), makes the output folder, runs them, writes summary.json and the summary
/// on standard error. Returns the exit status.
int Run(const Options& options, const std::vector<std::string>& paths);

}  // namespace batch
