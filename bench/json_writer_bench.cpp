// The JSON writer: the tables of one parsed workload written as the tool's output into a sink
// that only counts bytes, and the string quoting on its own over the texts records typically hold.
// Workload: the file named by the first argument, by VESTREL_BENCH_DDL or by
// VESTREL_BENCH_WORKLOAD, e.g. made with
//   python3 bench/gen_ddl.py --size-mb 50 --seed 1 --out /tmp/w50.sql
// Without one, a small workload is generated into $TMPDIR.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/workload.h"
#include "pkg/jsonw/jsonw.h"
#include "pkg/metadata/table.h"
#include "pkg/metadata/table_teradata_parse_ddl.h"

namespace {

constexpr int kGeneratedMB = 5;

metadata::TableList gTables;

void BM_StreamTablesJSON(benchmark::State& state) {
  int64_t bytes = 0;
  int64_t pieces = 0;
  const std::function<void(std::string_view)> sink = [&](std::string_view piece) {
    bytes += static_cast<int64_t>(piece.size());
    ++pieces;
    benchmark::DoNotOptimize(piece.data());
  };
  for (auto _ : state) {
    metadata::StreamTablesJSON(gTables, sink);
  }
  state.SetBytesProcessed(bytes);
  state.counters["tables"] = static_cast<double>(gTables.size());
  state.counters["out_MB"] =
      static_cast<double>(bytes) / 1e6 / static_cast<double>(state.iterations());
  state.counters["pieces"] = static_cast<double>(pieces / state.iterations());
}
// The writing runs on two threads: the time is wall time, the CPU time that of both threads.
BENCHMARK(BM_StreamTablesJSON)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The same tables formatted one by one on this thread alone, each into the same buffer: the
// formatting speed of one core, without the sink and the handing over between threads.
void BM_AppendTablesOneThread(benchmark::State& state) {
  std::string out;
  int64_t bytes = 0;
  for (auto _ : state) {
    for (const auto& t : gTables) {
      if (!t) continue;
      out.clear();
      jsonw::Writer w(out);
      metadata::AppendJSON(w, *t);
      w.Finish();
      bytes += static_cast<int64_t>(out.size());
      benchmark::DoNotOptimize(out.data());
    }
  }
  state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_AppendTablesOneThread)->Unit(benchmark::kMillisecond);

// Texts of the kinds records hold: plain ASCII names and types, Czech comments (two-byte UTF-8
// letters among ASCII), and texts that need escapes.
const std::vector<std::string_view> kASCIINames = {
    "CRM_CORE",
    "card_hist_0",
    "parent_id",
    "txn_dt",
    "session_supplier_amt",
    "DECIMAL(38,6)",
    "DECIMAL",
    "INTEGER",
    "CHAR(1)",
    "VARCHAR(100)",
    "LATIN",
    "UNICODE",
    "MULTISET",
    "",
    "('Y','N')",
    "rate_call_dt",
    "owner_qty",
    "country_id",
    "DATE",
    "loaded daily from the core banking extract",
};
const std::vector<std::string_view> kCzechComments = {
    "Zůstatek na účtu",
    "Účetní období",
    "Skóre rizika klienta",
    "Pozor: sloupce s příponou _DT jsou v UTC",
    "Identifikátor zákazníka ve zdrojovém systému",
    "Datum poslední změny záznamu",
    "žluťoučký kůň úpěl ďábelské ódy",
    "Číslo smlouvy",
};
const std::vector<std::string_view> kEscapedTexts = {
    "Customer's \"full\" name", R"(C:\data\in\extract.dat)",   "line one\nline two\ttabbed",
    "a < b && b > c",           "Jméno \"přezdívka\" klienta", R"(mask "YYYY-MM-DD" \ UTC)",
};

void quoteTexts(benchmark::State& state, const std::vector<std::string_view>& texts) {
  int64_t inBytes = 0;
  for (std::string_view t : texts) inBytes += static_cast<int64_t>(t.size());
  std::string out;
  out.reserve(4096);
  for (auto _ : state) {
    out.clear();
    for (std::string_view t : texts) jsonw::AppendQuoted(out, t);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(state.iterations() * inBytes);
}
void BM_AppendQuotedASCIINames(benchmark::State& state) { quoteTexts(state, kASCIINames); }
void BM_AppendQuotedCzechComments(benchmark::State& state) { quoteTexts(state, kCzechComments); }
void BM_AppendQuotedEscapes(benchmark::State& state) { quoteTexts(state, kEscapedTexts); }
BENCHMARK(BM_AppendQuotedASCIINames);
BENCHMARK(BM_AppendQuotedCzechComments);
BENCHMARK(BM_AppendQuotedEscapes);

// The workload named by the caller, or a small one generated once per run.
std::string workloadPath(int argc, char** argv) {
  if (argc > 1) return argv[1];
  for (const char* env : {"VESTREL_BENCH_DDL", "VESTREL_BENCH_WORKLOAD"}) {
    if (const char* path = std::getenv(env); path != nullptr && *path != '\0') return path;
  }
  const char* tmp = std::getenv("TMPDIR");
  const std::string path = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") +
                           "/vestrel-json-bench-" + std::to_string(kGeneratedMB) + "mb.sql";
  if (std::ifstream(path).good()) return path;
  const std::string command = "python3 '" VESTREL_SOURCE_DIR "/bench/gen_ddl.py' --size-mb " +
                              std::to_string(kGeneratedMB) + " --seed 1 --out '" + path +
                              "' >/dev/null";
  if (std::system(command.c_str()) != 0) return {};
  return path;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const std::string path = workloadPath(argc, argv);
  if (path.empty()) {
    std::fprintf(stderr, "json_writer_bench: no workload; give one as the argument\n");
    return 2;
  }
  std::optional<std::string> script = bench::ReadFile(path, "json_writer_bench");
  if (!script) return 2;
  if (ombrix::Error err = metadata::parseTableDDLString(*script, path, gTables)) {
    std::fprintf(stderr, "json_writer_bench: %s\n", err.Text().c_str());
    return 2;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
