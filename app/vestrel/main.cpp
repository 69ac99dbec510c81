// The vestrel command: `vestrel -file script.sql` prints the tables of one DDL script as one
// JSON line, or the script's problems as one error text, on standard output;
// `vestrel -out DIR PATH...` writes them for many scripts, each into a file of its own
// (pkg/batch).
#include <cstdio>
#include <exception>
#include <filesystem>
#include <new>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/vestrel/flags.h"
#include "pkg/batch/batch.h"
#include "pkg/codepage/codepage.h"
#include "pkg/machine/memory.h"
#include "pkg/metadata/table.h"
#include "pkg/metadata/table_teradata_parse_ddl.h"
#include "pkg/platform/process.h"

namespace {

constexpr std::string_view kMissingFile = "Please specify a filename using the -file flag.";
constexpr std::string_view kFileUsage = "the name of the file to read";
constexpr std::string_view kVersionUsage = "print the version and exit";
constexpr std::string_view kEncodingUsage =
    "decode the script and its .ext file from this code page, any label ICU converts\n"
    "    \t(windows-1251, windows-1252, iso-8859-5, koi8-r, utf-16le, ...), instead of detecting "
    "it";
constexpr std::string_view kUnknownEncoding =
    "unknown code page: ICU has no converter of that name (labels such as windows-1251, "
    "windows-1252, iso-8859-5, koi8-r, utf-8, utf-16le)";
constexpr std::string_view kLenientUsage =
    "read real-world DDL: widened CREATE TABLE forms, other statements skipped with a summary\n"
    "    \ton standard error. Exit status: 0 every table read, 3 JSON written but a CREATE TABLE\n"
    "    \twith a column list was left out, 1 the script or the run failed, 2 a bad option";
constexpr std::string_view kOutUsage =
    "write the output of each script into a file of its own in this folder, and\n"
    "    \tDIR/summary.json: vestrel -out DIR [options] PATH..., each PATH a script or a folder\n"
    "    \tsearched for .sql, .ddl, .btq, .bteq and .tpt scripts";
constexpr std::string_view kJobsUsage =
    "with -out: how many scripts are read at a time (default: one for each core)";
constexpr std::string_view kNotPositive = "not a positive number";
// Option errors of -out, on standard error, each followed by the usage text.
constexpr std::string_view kNoPaths =
    "flag -out needs the scripts or folders to read after the options";
constexpr std::string_view kFileWithOut =
    "flags -file and -out do not go together: name the script after the options";
// A lenient run that wrote its JSON but left a table out.
constexpr int kTablesLeftOut = 3;
// Failures that are none of the script's, on standard error.
constexpr const char* kOutOfMemory = "vestrel: out of memory\n";
constexpr const char* kFailure = "vestrel: %s\n";
constexpr const char* kUnknownFailure = "vestrel: unknown failure\n";

// Writes the whole text and a line feed to standard output; false when the output cannot take it
// (a full disk, a closed pipe), so that such a run never ends with status 0.
bool writeLine(std::string_view text) {
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) return false;
  if (std::fputc('\n', stdout) == EOF) return false;
  return std::fflush(stdout) == 0;
}

int cannotWrite() {
  std::fputs("vestrel: cannot write to standard output\n", stderr);
  return 1;
}

int fail(std::string_view text) {
  if (!writeLine(text)) cannotWrite();
  return 1;
}

}  // namespace

// Nothing escapes: memory that runs out anywhere (the read, the parse, the JSON), or any other
// exception, ends the run with status 1 and a line on standard error.
int main(int argc, char** argv) try {
  // A reader that goes away must not kill us silently: writes then fail and the run ends with
  // status 1. On Windows the output's bytes stay as they are: LF, never CR LF.
  platform::PrepareStandardStreams();

  // The command line in UTF-8 (on Windows from its UTF-16 form).
  const std::vector<std::string> words = platform::CommandLine(argc, argv);
  std::vector<std::string_view> args(words.begin() + (words.empty() ? 0 : 1), words.end());
  vestrel::FlagSet flags(words.empty() ? "vestrel" : words.front());
  std::string fileName;
  flags.String("file", &fileName, kFileUsage);
  bool version = false;
  flags.Bool("version", &version, kVersionUsage);
  metadata::ParseOptions options;
  flags.Bool("lenient", &options.lenient, kLenientUsage);
  flags.String("encoding", &options.encoding, kEncodingUsage, [](std::string_view label) {
    return codepage::KnownEncoding(label) ? std::string() : std::string(kUnknownEncoding);
  });
  std::string outDir;
  flags.String("out", &outDir, kOutUsage);
  int jobs = 0;
  flags.Int("jobs", &jobs, kJobsUsage,
            [](int value) { return value > 0 ? std::string() : std::string(kNotPositive); });
  if (int status = flags.Parse(args); status >= 0) return status;
  if (version) return writeLine("vestrel " VESTREL_VERSION) ? 0 : cannotWrite();

  // Without -out the words after the options are ignored, as they always were.
  if (!outDir.empty()) {
    if (!fileName.empty()) return flags.Fail(kFileWithOut);
    if (flags.Args().empty()) return flags.Fail(kNoPaths);
    batch::Options run;
    run.outDir = outDir;
    run.parse = options;
    run.jobs = jobs;
    return batch::Run(run, std::vector<std::string>(flags.Args().begin(), flags.Args().end()));
  }

  if (fileName.empty()) return fail(kMissingFile);

  std::error_code sizeErr;
  const auto scriptBytes = std::filesystem::file_size(fileName, sizeErr);
  if (!sizeErr) machine::PrepareHeap(scriptBytes);

  // The records live until the process ends: freeing hundreds of thousands of them one by one
  // would only cost time. Held from a static, so leak checkers see them as still in use.
  static metadata::TableList* const kept = new metadata::TableList;
  metadata::TableList& tables = *kept;
  std::vector<metadata::KeyHint> hints;
  metadata::ParseReport report;
  ombrix::Error err = metadata::ParseTableDDLFile(fileName, tables, &hints, options, &report);
  // After the output, so that on one terminal the hints follow what they explain: the key
  // hints the problems of the error text, the code-page hint the letters of the output. Both
  // are told once, whatever the output; neither changes it or the exit status.
  auto tellHints = [&] {
    for (std::string& line : metadata::HintLines(hints, fileName, report.otherCodePage)) {
      line += "\n";
      std::fwrite(line.data(), 1, line.size(), stderr);
    }
  };
  if (err) {
    fail(err.Text());
    tellHints();
    return 1;
  }

  // Streamed: a big result is never built whole in memory.
  bool written = true;
  metadata::StreamTablesJSON(tables, [&](std::string_view piece) {
    if (written && std::fwrite(piece.data(), 1, piece.size(), stdout) != piece.size()) {
      written = false;
    }
  });
  if (!written || !writeLine("")) {
    const int status = cannotWrite();
    tellHints();
    return status;
  }
  tellHints();
  return report.unreadTables > 0 ? kTablesLeftOut : 0;
} catch (const std::bad_alloc&) {
  std::fputs(kOutOfMemory, stderr);
  return 1;
} catch (const std::exception& e) {
  std::fprintf(stderr, kFailure, e.what());
  return 1;
} catch (...) {
  std::fputs(kUnknownFailure, stderr);
  return 1;
}
