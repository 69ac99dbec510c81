// The hand-written lexer against the generated ANTLR lexer on one workload, in one run.
// Workload: the file named by the first argument or by VESTREL_BENCH_WORKLOAD, e.g. made with
//   python3 bench/gen_ddl.py --size-mb 50 --seed 1 --out w50.sql
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "TeradataStatementLexer.h"
#include "antlr4-runtime.h"
#include "bench/workload.h"
#include "pkg/metadata/grammar/lexer/lexer.h"

namespace {

std::string gWorkload;

class NoErrorOutput : public antlr4::BaseErrorListener {};

void BM_Lexer(benchmark::State& state) {
  int64_t tokens = 0;
  for (auto _ : state) {
    std::string errors;
    grammar::Lexer lexer(gWorkload, &errors);
    int64_t n = 0;
    while (lexer.Next().type != grammar::kEOF) ++n;
    benchmark::DoNotOptimize(n);
    tokens = n;
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(gWorkload.size()));
  state.counters["tokens"] = static_cast<double>(tokens);
}
BENCHMARK(BM_Lexer)->Unit(benchmark::kMillisecond);

void BM_LexAll(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<grammar::Token> tokens = grammar::LexAll(gWorkload, nullptr);
    benchmark::DoNotOptimize(tokens.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(gWorkload.size()));
}
BENCHMARK(BM_LexAll)->Unit(benchmark::kMillisecond);

// The runtime's own UTF-8 input stream (decoded once, outside the timing), then every token.
void BM_AntlrLexer(benchmark::State& state) {
  antlr4::ANTLRInputStream input(gWorkload);
  int64_t tokens = 0;
  for (auto _ : state) {
    input.reset();
    tdparser::TeradataStatementLexer lexer(&input);
    NoErrorOutput quiet;
    lexer.removeErrorListeners();
    lexer.addErrorListener(&quiet);
    int64_t n = 0;
    while (lexer.nextToken()->getType() != antlr4::Token::EOF) ++n;
    benchmark::DoNotOptimize(n);
    tokens = n;
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(gWorkload.size()));
  state.counters["tokens"] = static_cast<double>(tokens);
}
BENCHMARK(BM_AntlrLexer)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  std::optional<std::string> workload = bench::ReadWorkload(argc, argv, "lexer_bench");
  if (!workload) return 2;
  gWorkload = std::move(*workload);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
