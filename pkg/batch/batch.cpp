#include "pkg/batch/batch.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <exception>
#include <new>
#include <numeric>
#include <set>
#include <thread>
#include <utility>

#include "lib/ombrix/format.h"
#include "pkg/machine/memory.h"
#include "pkg/metadata/key_hints.h"
#include "pkg/metadata/table.h"
#include "pkg/platform/file.h"
#include "pkg/platform/folder.h"
#include "pkg/platform/process.h"
#include "pkg/threads/threads.h"

namespace batch {

namespace {

using Clock = std::chrono::steady_clock;

// The endings of a script's output: its JSON, or its error text.
constexpr std::string_view kJsonEnding = ".json";
constexpr std::string_view kErrorEnding = ".err";
// Texts of the run (each line on standard error begins with "vestrel: ").
constexpr std::string_view kVestrel = "vestrel: ";
constexpr std::string_view kCannotWrite = "cannot write %s: %s";
constexpr std::string_view kNoOutputFolder = "vestrel: cannot write to %s: %s\n";
constexpr std::string_view kOutOfMemory = "out of memory";
constexpr std::string_view kUnknownFailure = "unknown failure";
// A temporary file beside the output it becomes: hidden, and named by the process and a count.
constexpr std::string_view kTemporary = ".%s.%d-%d.tmp";

constexpr auto kProgressEvery = std::chrono::milliseconds(200);

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Takes a line of `columns` characters off the terminal, the cursor left at its start.
void blankOut(std::string& out, size_t columns) {
  out += '\r';
  out.append(columns, ' ');
  out += '\r';
}

// The folder `path` is in ("" when it names no folder); trailing separators are no element.
std::string parentOf(std::string_view path) {
  auto separator = [](char c) { return c == '/' || c == '\\'; };
  while (path.size() > 1 && separator(path.back())) path.remove_suffix(1);
  size_t at = path.size();
  while (at > 0 && !separator(path[at - 1])) --at;
  if (at == 0) return "";
  std::string_view parent = path.substr(0, at);
  while (parent.size() > 1 && separator(parent.back())) parent.remove_suffix(1);
  return std::string(parent);
}

// Makes the folder `path` and those above it that are missing; 0 or the error code.
int makeFolders(const std::string& path) {
  std::vector<std::string> missing;
  std::string folder = path;
  for (;;) {
    const int err = platform::MakeFolder(folder);
    if (err == 0) break;
    const std::string parent = parentOf(folder);
    if (parent.empty() || parent == folder ||
        platform::KindOf(parent) != platform::PathKind::kMissing) {
      return err;
    }
    missing.push_back(std::move(folder));
    folder = parent;
  }
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    if (const int err = platform::MakeFolder(*it); err != 0) return err;
  }
  return 0;
}

using Fill = std::function<int(platform::OutputFile&)>;

// The output folder of a run. Each file is written whole under a temporary name beside it and
// then put in its place, so that its name never holds a part of the text; the folders inside
// are made once each. Used by the workers at once.
class Outputs {
 public:
  explicit Outputs(std::string folder) : folder_(std::move(folder)) {}

  // Writes the file `name` ('/'-separated, inside the folder); `fill` writes the text and
  // returns 0 or the error code. Returns "" or the problem. The temporary file is removed
  // however the writing ends, by an exception too.
  std::string Write(std::string_view name, const Fill& fill) {
    const std::string target = JoinPath(folder_, name);
    const size_t slash = name.rfind('/');
    const std::string_view inside = slash == std::string_view::npos ? "" : name.substr(0, slash);
    const std::string_view base = name.substr(slash == std::string_view::npos ? 0 : slash + 1);
    if (std::string problem = makeFolders(inside); !problem.empty()) return problem;
    struct Temporary {
      std::string path;
      platform::OutputFile file;
      bool placed = false;
      ~Temporary() {
        if (path.empty() || placed) return;
        file.Close();
        platform::RemoveFile(path);
      }
    } temporary;
    const std::string folder = inside.empty() ? folder_ : JoinPath(folder_, inside);
    static const long process = platform::ProcessId();
    int err = 0;
    for (;;) {
      const std::string path =
          JoinPath(folder, ombrix::Sprintf(kTemporary, base, process, count_.fetch_add(1)));
      err = temporary.file.Create(path);
      if (err == 0) {
        temporary.path = path;
        break;
      }
      // A file of an earlier run of a process of the same number: another name.
      if (platform::KindOf(path) == platform::PathKind::kMissing) break;
    }
    if (err == 0) err = fill(temporary.file);
    if (err == 0) err = temporary.file.Close();
    if (err == 0) err = platform::PutInPlace(temporary.path, target);
    temporary.placed = err == 0;
    if (err != 0) return ombrix::Sprintf(kCannotWrite, target, platform::FileErrorText(err));
    return "";
  }

  // Writes the output NAME.json or NAME.err and removes its twin of an earlier run, whose
  // outcome is no longer true. Returns "" or the problem.
  std::string WriteOutput(const std::string& name, bool json, const Fill& fill) {
    const std::string written = name + std::string(json ? kJsonEnding : kErrorEnding);
    std::string problem = Write(written, fill);
    if (problem.empty()) {
      const std::string twin =
          JoinPath(folder_, name + std::string(json ? kErrorEnding : kJsonEnding));
      if (const int err = platform::RemoveFile(twin); err != 0) {
        problem = ombrix::Sprintf(kCannotWrite, twin, platform::FileErrorText(err));
      }
    }
    return problem;
  }

 private:
  // Makes the folder `inside` and those above it, each the first time it is asked for.
  std::string makeFolders(std::string_view inside) {
    if (inside.empty()) return "";
    std::lock_guard<std::mutex> lock(mu_);
    if (made_.count(inside) != 0) return "";
    for (size_t at = inside.find('/');; at = inside.find('/', at + 1)) {
      const std::string_view part = inside.substr(0, at);
      if (made_.count(part) == 0) {
        const std::string path = JoinPath(folder_, part);
        if (const int err = platform::MakeFolder(path); err != 0) {
          return ombrix::Sprintf(kCannotWrite, path, platform::FileErrorText(err));
        }
        made_.emplace(part);
      }
      if (at == std::string_view::npos) return "";
    }
  }

  const std::string folder_;
  std::atomic<int64_t> count_{0};
  std::mutex mu_;
  std::set<std::string, std::less<>> made_;
};

int writeText(platform::OutputFile& file, std::string_view text) { return file.Write(text); }

// One script, as `vestrel -file` reads it; its records are gone when this returns.
Outcome runScript(const Script& script, const Options& options, Outputs& outputs,
                  Console& console) {
  const Clock::time_point started = Clock::now();
  Outcome outcome;
  outcome.path = script.path;
  outcome.bytes = script.bytes;
  const std::string prefix = script.path + ": ";
  metadata::ParseOptions parse = options.parse;
  parse.lines = [&console, &prefix](std::string_view entry) { console.Lines(prefix, entry); };

  // A failure of the run rather than of the script: memory, a file that cannot be written.
  std::string failure;
  // The single run's error text for it, as it goes to standard error there.
  auto failed = [&](std::string text) {
    outcome.status = 1;
    outcome.tables = 0;
    outcome.problems = 1;
    outcome.firstProblem = text;
    failure = std::string(kVestrel) + text;
  };
  try {
    metadata::TableList tables;
    std::vector<metadata::KeyHint> hints;
    metadata::ParseReport report;
    const ombrix::Error err =
        metadata::ParseTableDDLFile(script.path, tables, &hints, parse, &report);
    std::string problem;
    if (err) {
      outcome.status = 1;
      outcome.problems = metadata::ProblemCount(err);
      outcome.firstProblem = metadata::FirstProblem(err);
      outcome.output = script.output + std::string(kErrorEnding);
      const std::string text = err.Text() + "\n";
      problem = outputs.WriteOutput(
          script.output, false, [&](platform::OutputFile& file) { return writeText(file, text); });
    } else {
      outcome.tables = static_cast<int64_t>(tables.size());
      outcome.status = report.unreadTables > 0 ? 3 : 0;
      outcome.problems = report.unreadTables;
      if (!report.leftOut.empty()) outcome.firstProblem = report.leftOut.front().problem;
      outcome.leftOut = std::move(report.leftOut);
      outcome.output = script.output + std::string(kJsonEnding);
      problem = outputs.WriteOutput(script.output, true, [&](platform::OutputFile& file) {
        int writeErr = 0;
        metadata::StreamTablesJSON(tables, [&](std::string_view piece) {
          if (writeErr == 0) writeErr = file.Write(piece);
        });
        return writeErr != 0 ? writeErr : writeText(file, "\n");
      });
    }
    if (!problem.empty()) failed(problem);
    // After the output, as the single run tells them.
    std::string told;
    for (const std::string& line : metadata::HintLines(hints, script.path, report.otherCodePage)) {
      told += line + "\n";
    }
    if (!told.empty()) console.Lines(prefix, told);
  } catch (const std::bad_alloc&) {
    failed(std::string(kOutOfMemory));
  } catch (const std::exception& e) {
    failed(e.what());
  } catch (...) {
    failed(std::string(kUnknownFailure));
  }
  if (!failure.empty()) {
    console.Lines(prefix, failure + "\n");
    outcome.output = script.output + std::string(kErrorEnding);
    try {
      const std::string text = failure + "\n";
      outputs.WriteOutput(script.output, false,
                          [&](platform::OutputFile& file) { return writeText(file, text); });
    } catch (...) {
      // Nothing left to tell it with: the outcome says it.
    }
  }
  outcome.seconds = secondsSince(started);
  return outcome;
}

}  // namespace

Console::Console(std::function<void(std::string_view)> write, int columns)
    : write_(std::move(write)), columns_(columns) {}

void Console::emit(std::string_view text) {
  if (write_) {
    write_(text);
    return;
  }
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fflush(stderr);
}

void Console::Lines(std::string_view prefix, std::string_view text) {
  std::string out;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    out.append(prefix);
    out.append(text.substr(0, end));
    out += '\n';
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  std::lock_guard<std::mutex> lock(mu_);
  if (!progress_.empty()) {
    // The lines take the progress line's place, and it is drawn again below them.
    std::string drawn;
    blankOut(drawn, TextWidth(progress_));
    drawn += out;
    drawn += progress_;
    out = std::move(drawn);
  }
  emit(out);
}

void Console::Progress(const std::string& line) {
  if (columns_ <= 0) return;
  std::lock_guard<std::mutex> lock(mu_);
  if (ended_) return;
  std::string out;
  // A shorter line than the one before is drawn on a blank line.
  if (TextWidth(line) < TextWidth(progress_)) {
    blankOut(out, TextWidth(progress_));
  } else {
    out += '\r';
  }
  out += line;
  progress_ = line;
  emit(out);
}

void Console::EndProgress() {
  std::lock_guard<std::mutex> lock(mu_);
  ended_ = true;
  if (progress_.empty()) return;
  std::string out;
  blankOut(out, TextWidth(progress_));
  emit(out);
  progress_.clear();
}

std::vector<Outcome> RunScripts(const std::vector<Script>& scripts, const Options& options,
                                Console& console) {
  const Clock::time_point started = Clock::now();
  std::vector<Outcome> outcomes(scripts.size());
  // The largest first, so that the last ones to finish are small and no worker waits long.
  std::vector<size_t> order(scripts.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return scripts[a].bytes > scripts[b].bytes; });

  size_t workers = options.jobs > 0 ? static_cast<size_t>(options.jobs)
                                    : std::max(1u, std::thread::hardware_concurrency());
  workers = std::max<size_t>(1, std::min(workers, scripts.size()));

  // What the progress line shows: the counts, and what each worker reads since when.
  struct Slot {
    const Script* script = nullptr;
    Clock::time_point since;
  };
  std::mutex slotsMu;
  std::vector<Slot> slots(workers);
  std::atomic<size_t> next{0};
  std::atomic<size_t> done{0};
  std::atomic<int64_t> tables{0};
  std::atomic<uint64_t> bytes{0};
  Outputs outputs(options.outDir);
  auto work = [&](size_t worker) {
    for (size_t k; (k = next.fetch_add(1)) < order.size();) {
      const Script& script = scripts[order[k]];
      {
        std::lock_guard<std::mutex> lock(slotsMu);
        slots[worker] = {&script, Clock::now()};
      }
      Outcome& outcome = outcomes[order[k]];
      outcome = runScript(script, options, outputs, console);
      {
        std::lock_guard<std::mutex> lock(slotsMu);
        slots[worker].script = nullptr;
      }
      tables += outcome.tables;
      bytes += outcome.bytes;
      ++done;
    }
  };

  // Workers beside the calling thread, as many as can be had.
  std::vector<std::thread> pool;
  pool.reserve(workers - 1);
  for (size_t w = 1; w < workers; ++w) {
    std::thread thread;
    if (!threads::StartHelper(thread, [&work, w] { work(w); })) break;
    pool.push_back(std::move(thread));
  }

  std::mutex progressMu;
  std::condition_variable finishing;
  bool finished = false;
  std::thread progress;
  if (console.columns() > 0) {
    // Without a thread for it the run goes on without a progress line.
    threads::StartThread(progress, [&] {
      std::unique_lock<std::mutex> lock(progressMu);
      while (!finishing.wait_for(lock, kProgressEvery, [&] { return finished; })) {
        Progress p;
        p.done = done;
        p.total = scripts.size();
        p.tables = tables;
        p.bytes = bytes;
        p.seconds = secondsSince(started);
        {
          std::lock_guard<std::mutex> slotsLock(slotsMu);
          const Clock::time_point now = Clock::now();
          for (const Slot& slot : slots) {
            if (slot.script == nullptr) continue;
            const double running = std::chrono::duration<double>(now - slot.since).count();
            if (p.slowest.empty() || running > p.slowestSeconds) {
              p.slowest = slot.script->path;
              p.slowestSeconds = running;
            }
          }
        }
        try {
          console.Progress(ProgressLine(p, console.columns()));
        } catch (...) {
          // A progress line that cannot be made (no memory for it) is left out.
        }
      }
    });
  }

  work(0);
  for (std::thread& thread : pool) thread.join();
  {
    std::lock_guard<std::mutex> lock(progressMu);
    finished = true;
  }
  finishing.notify_one();
  if (progress.joinable()) progress.join();
  console.EndProgress();
  return outcomes;
}

int Run(const Options& options, const std::vector<std::string>& paths) {
  const Clock::time_point started = Clock::now();
  Found found;
  if (const std::string problem = FindScripts(paths, found); !problem.empty()) {
    const std::string line = std::string(kVestrel) + problem + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    return 2;
  }
  if (const int err = makeFolders(options.outDir); err != 0) {
    const std::string line =
        ombrix::Sprintf(kNoOutputFolder, options.outDir, platform::FileErrorText(err));
    std::fwrite(line.data(), 1, line.size(), stderr);
    return 1;
  }

  machine::PreparePoolHeap();
  Console console({}, platform::StandardErrorColumns());
  const std::vector<Outcome> outcomes = RunScripts(found.scripts, options, console);
  const double seconds = secondsSince(started);

  bool otherFailure = !found.unreadable.empty();
  const std::string summary = SummaryJSON(outcomes, seconds);
  Outputs outputs(options.outDir);
  if (const std::string problem = outputs.Write(
          kSummaryName, [&](platform::OutputFile& file) { return writeText(file, summary); });
      !problem.empty()) {
    console.Lines(kVestrel, problem + "\n");
    otherFailure = true;
  }
  std::string told;
  for (const std::string& line :
       SummaryLines(outcomes, found.unreadable, options.outDir, seconds)) {
    told += line + "\n";
  }
  console.Lines("", told);
  return ExitStatus(Count(outcomes), otherFailure);
}

}  // namespace batch
