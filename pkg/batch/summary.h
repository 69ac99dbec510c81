// What a run over many scripts tells about itself: each script's outcome, the record of them all
// in summary.json (docs/summary.schema.json), the summary on standard error, and the progress
// line a terminal shows while the run goes on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pkg/metadata/table_teradata_parse_ddl.h"

namespace batch {

/// How one script's run ended, as summary.json records it.
struct Outcome {
  std::string path;
  std::string output;  // the file written, inside the output folder: NAME.json or NAME.err
  int status = 0;      // the single run's exit status: 0, 1 or 3
  int64_t tables = 0;  // records in the JSON
  std::vector<metadata::LeftOutTable> leftOut;
  int64_t problems = 0;      // status 1: entries of the error text; 3: tables left out
  std::string firstProblem;  // status 1 and 3: the first of them; otherwise empty
  uint64_t bytes = 0;
  double seconds = 0;
};

/// The counts of a run.
struct Totals {
  int64_t scripts = 0;
  int64_t readWhole = 0;      // status 0
  int64_t tablesLeftOut = 0;  // status 3
  int64_t failed = 0;         // status 1
  int64_t tables = 0;
  uint64_t bytes = 0;
};
Totals Count(const std::vector<Outcome>& outcomes);

/// The exit status of the run: 1 if a script failed (or `otherFailure`), else 3 if a table was
/// left out, else 0.
int ExitStatus(const Totals& totals, bool otherFailure);

/// The text of summary.json: one record per script in the order given, then the totals, with
/// `seconds` the time of the whole run. One record a line; a line feed at the end.
std::string SummaryJSON(const std::vector<Outcome>& outcomes, double seconds);

/// The summary lines on standard error at the end, without line ends: the counts, each failed
/// script with its first problem, each folder that could not be read, the tables and the time.
std::vector<std::string> SummaryLines(const std::vector<Outcome>& outcomes,
                                      const std::vector<std::string>& unreadable,
                                      std::string_view outDir, double seconds);

/// The characters of UTF-8 text (its code points), as a terminal gives them a column each.
size_t TextWidth(std::string_view text);

/// The state a progress line shows.
struct Progress {
  size_t done = 0;
  size_t total = 0;
  int64_t tables = 0;
  uint64_t bytes = 0;
  double seconds = 0;   // since the run began
  std::string slowest;  // the script now running longest; empty when none runs
  double slowestSeconds = 0;
};
/// The progress line, at most `columns` - 1 characters wide (the slowest script's path cut
/// short from the left where it must be).
std::string ProgressLine(const Progress& progress, int columns);

}  // namespace batch
