// The fast parser on one workload: lexing, parsing and building the tree of the whole script, the
// work the parse run does on the fast path before the walk.
// Workload: the file named by the first argument or by VESTREL_BENCH_WORKLOAD, e.g. made with
//   python3 bench/gen_ddl.py --size-mb 50 --seed 1 --out /tmp/w50.sql
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "bench/workload.h"
#include "pkg/metadata/grammar/fast_parser/fast_parser.h"

namespace {

std::string gWorkload;

void BM_FastParse(benchmark::State& state) {
  int64_t nodes = 0;
  int64_t tokens = 0;
  for (auto _ : state) {
    grammar::FastParse parse = grammar::FastParser(gWorkload).Parse();
    if (!parse.ok) {
      state.SkipWithError("the fast parser gave up on the workload");
      break;
    }
    nodes = parse.tree.size();
    tokens = static_cast<int64_t>(parse.tree.tokens().size());
    benchmark::DoNotOptimize(parse.tree.nodes().data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(gWorkload.size()));
  state.counters["nodes"] = static_cast<double>(nodes);
  state.counters["tokens"] = static_cast<double>(tokens);
}
BENCHMARK(BM_FastParse)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  std::optional<std::string> workload = bench::ReadWorkload(argc, argv, "fast_parser_bench");
  if (!workload) return 2;
  gWorkload = std::move(*workload);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
