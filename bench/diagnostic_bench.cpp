// The diagnostic path against the fast path on one clean workload, in one run: what the parse run
// does when the fast parser gives up (the ANTLR parse with error recovery, the walk of its tree,
// the JSON of the tables), and what it does on a script the fast parser reads (the whole parse
// run, then the JSON). Each path runs once: the diagnostic one takes about a minute at 50 MB.
// The process is set up as the tool's own: heap prepared for the script, the script held as one
// shared text that the records' DDL texts are parts of.
// Workload: the file named by the first argument or by VESTREL_BENCH_WORKLOAD, e.g. made with
//   python3 bench/gen_ddl.py --size-mb 50 --seed 1 --out /tmp/w50.sql
// Prints, after the benchmarks, one line "diagnostic/fast: R x (...)" with the ratio of the times.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "bench/workload.h"
#include "pkg/machine/memory.h"
#include "pkg/metadata/grammar/diagnostic/diagnostic.h"
#include "pkg/metadata/grammar/tree/walk.h"
#include "pkg/metadata/table.h"
#include "pkg/metadata/table_teradata_parse_ddl.h"
#include "pkg/metadata/tera_listener.h"
#include "pkg/text/text.h"

namespace {

constexpr const char* kScriptName = "w.sql";

metadata::Text gScript;
// Wall seconds of the last run of each path; 0 when the path did not run or failed.
double gDiagnosticSeconds = 0;
double gFastSeconds = 0;

// A sink that drops the JSON text and counts its bytes.
struct CountingSink {
  int64_t bytes = 0;
  std::function<void(std::string_view)> fn() {
    return [this](std::string_view piece) {
      bytes += static_cast<int64_t>(piece.size());
      benchmark::DoNotOptimize(piece.data());
    };
  }
};

double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A listener as the tool makes one for the script.
std::unique_ptr<metadata::teraListener> newListener() {
  return std::make_unique<metadata::teraListener>(kScriptName, gScript);
}

// What one run of a path leaves; destroyed outside the timing, as the tool leaves its memory to
// the end of the process.
struct PathRun {
  std::optional<grammar::DiagnosticParse> parse;  // the diagnostic path's
  std::unique_ptr<metadata::teraListener> listener;
  metadata::TableList tables;
};

// Runs `path` (which gives what kept it from the end, or nothing) once per iteration on a fresh
// run and sink, made outside the timing; its wall seconds go to `seconds`, 0 when it failed.
template <typename Path>
void timePath(benchmark::State& state, PathRun& run, CountingSink& sink, double& seconds,
              Path path) {
  for (auto _ : state) {
    state.PauseTiming();
    run = PathRun{};
    sink.bytes = 0;
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    const std::string problem = path();
    seconds = problem.empty() ? secondsSince(start) : 0;
    if (!problem.empty()) {
      state.SkipWithError(problem.c_str());
      break;
    }
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(gScript.size()));
  state.counters["out_MB"] = static_cast<double>(sink.bytes) / 1e6;
}

void BM_FastPath(benchmark::State& state) {
  PathRun run;
  CountingSink sink;
  timePath(state, run, sink, gFastSeconds, [&]() -> std::string {
    run.listener = newListener();
    if (ombrix::Error err =
            metadata::parseTableDDLString(gScript.view(), *run.listener, run.tables)) {
      return err.Text();
    }
    metadata::StreamTablesJSON(run.tables, sink.fn());
    return {};
  });
  state.counters["tables"] = static_cast<double>(run.tables.size());
}
// Wall time; the CPU time is that of every thread (the parse run and the writer use two).
BENCHMARK(BM_FastPath)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The diagnostic path of the parse run on the whole workload; returns what kept it from the end.
std::string runDiagnosticPath(PathRun& run, CountingSink& sink) {
  run.parse.emplace(grammar::ParseDiagnostic(gScript.view()));
  const grammar::DiagnosticParse& parse = *run.parse;
  if (parse.failure) return "the diagnostic parse failed: " + parse.failure.Text();
  if (parse.refusal) return "the diagnostic parse refused the workload: " + parse.refusal.Text();
  if (!parse.messages.empty()) {
    return "syntax errors in the workload: " + parse.messages.substr(0, parse.messages.find('\n'));
  }
  run.listener = newListener();
  grammar::Walk(parse.tree, *run.listener);
  run.tables = run.listener->TakeTables();
  metadata::StreamTablesJSON(run.tables, sink.fn());
  return {};
}

void BM_DiagnosticPath(benchmark::State& state) {
  PathRun run;
  CountingSink sink;
  timePath(state, run, sink, gDiagnosticSeconds, [&] {
    std::string problem = "no thread with a large stack";
    grammar::RunWithLargeStack([&] {
      try {
        problem = runDiagnosticPath(run, sink);
      } catch (const std::exception& e) {
        problem = std::string("the diagnostic path threw: ") + e.what();
      } catch (...) {
        problem = "the diagnostic path threw";
      }
    });
    return problem;
  });
  if (run.listener) {
    state.counters["tables"] = static_cast<double>(run.tables.size());
    state.counters["nodes"] = static_cast<double>(run.parse->tree.size());
  }
}
BENCHMARK(BM_DiagnosticPath)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const std::optional<std::string> path = bench::WorkloadPath(argc, argv, "diagnostic_bench");
  if (!path) return 2;
  // As the tool does: the heap is prepared before the script is read into it.
  std::error_code sizeErr;
  const auto size = std::filesystem::file_size(*path, sizeErr);
  if (!sizeErr) machine::PrepareHeap(size);
  std::optional<std::string> script = bench::ReadFile(*path, "diagnostic_bench");
  if (!script) return 2;
  gScript = metadata::Text::Adopt(std::move(*script));
  benchmark::RunSpecifiedBenchmarks();
  if (gDiagnosticSeconds > 0 && gFastSeconds > 0) {
    std::printf("diagnostic/fast: %.1f x (diagnostic path %.3f s, fast path %.3f s, %.1f MB)\n",
                gDiagnosticSeconds / gFastSeconds, gDiagnosticSeconds, gFastSeconds,
                static_cast<double>(gScript.size()) / 1e6);
  }
  benchmark::Shutdown();
  return 0;
}
