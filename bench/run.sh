#!/usr/bin/env bash
# Runs every benchmark on generated workloads: the Google Benchmark binaries, then whole runs of
# the tool timed against the machine's own floor (reading the file and counting line ends).
#
# usage: bench/run.sh BUILD_DIR [SIZE_MB]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
size=${2:-50}
shared=../shared/bench
work=$build/workloads
mkdir -p "$work"

workload=$work/ddl-${size}mb.sql
[[ -s $workload ]] || python3 "$shared/gen_ddl.py" --size-mb "$size" --seed 1 --out "$workload"
bytes=$(stat -c %s "$workload")
export VESTREL_BENCH_WORKLOAD=$workload

echo "== micro benchmarks on $workload ($bytes bytes)"
for b in "$build"/bench/*_bench; do
  [[ -x $b ]] || continue
  "$b" --benchmark_counters_tabular=true
done

echo "== whole runs (median of 5), same machine, same run"
"$shared/measure.sh" -n 5 -l "cat" -b "$bytes" -- cat "$workload"
"$shared/measure.sh" -n 5 -l "wc -l (read + count line ends)" -b "$bytes" -- wc -l "$workload"
"$shared/measure.sh" -n 5 -l "vestrel" -b "$bytes" -- "$build/vestrel" -file "$workload"
