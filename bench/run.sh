#!/usr/bin/env bash
# Runs every benchmark on generated workloads, all in one run so the figures compare: the Google
# Benchmark binaries, then whole runs of the tool beside the machine's own floor (cat, reading the
# file and counting line ends), the diagnostic path (a script with one syntax error), and the peer
# a user would otherwise pick (sqlglot) on the peer-compatible variant of the same workload.
#
# usage: bench/run.sh BUILD_DIR [SIZES_MB...]     (default sizes: 10 50 200)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
shift || true
sizes=("$@")
((${#sizes[@]})) || sizes=(10 50 200)
shared=../shared/bench
work=$build/workloads
mkdir -p "$work"

gen() {  # gen OUT SIZE [generator options...]
  local out=$1 size=$2
  shift 2
  [[ -s $out ]] || python3 "$shared/gen_ddl.py" --size-mb "$size" --seed 1 --out "$out" "$@" >/dev/null
}

micro=$work/ddl-50mb.sql
gen "$micro" 50
export VESTREL_BENCH_WORKLOAD=$micro
echo "== micro benchmarks on $micro"
for b in "$build"/bench/*_bench; do
  [[ -x $b ]] || continue
  "$b" --benchmark_counters_tabular=true
done

echo "== whole runs (median of 3; stdout to /dev/null)"
for size in "${sizes[@]}"; do
  w=$work/ddl-${size}mb.sql
  gen "$w" "$size"
  bytes=$(stat -c %s "$w")
  "$shared/measure.sh" -n 3 -l "cat ${size}MB" -b "$bytes" -- cat "$w"
  "$shared/measure.sh" -n 3 -l "wc -l ${size}MB (read + count line ends)" -b "$bytes" -- wc -l "$w"
  "$shared/measure.sh" -n 3 -l "vestrel ${size}MB" -b "$bytes" -- "$build/vestrel" -file "$w"
done

echo "== the diagnostic path: one syntax error late in a 10 MB script"
w=$work/ddl-10mb-error.sql
gen "$w" 10 --errors 1 --error-kinds stray_character
"$shared/measure.sh" -n 1 -w 0 -l "vestrel 10MB, one error" -b "$(stat -c %s "$w")" -- \
  "$build/vestrel" -file "$w"

if python3 -c 'import sqlglot' 2>/dev/null; then
  echo "== peer: sqlglot on the peer-compatible 50 MB workload (one run)"
  w=$work/ddl-50mb-peer.sql
  gen "$w" 50 --peer-compatible
  bytes=$(stat -c %s "$w")
  "$shared/measure.sh" -n 3 -l "vestrel 50MB peer-compatible" -b "$bytes" -- "$build/vestrel" -file "$w"
  "$shared/measure.sh" -n 1 -w 0 -l "sqlglot 50MB peer-compatible" -b "$bytes" -- \
    python3 "$shared/peer_sqlglot.py" "$w"
fi
