#!/usr/bin/env bash
# Runs the libFuzzer targets of a fuzz build (configured with -DVESTREL_FUZZ=ON and clang).
#
#   tests/fuzz/run.sh BUILD_DIR SECONDS [fresh|keep]
#
# First every target runs once over its committed seeds (tests/fuzz/seeds/<target>/, the inputs
# of every crash found so far among them): a regression fails here. Then each target fuzzes for
# SECONDS with a fixed seed, starting from those seeds, the repository's scripts, a few generated
# workloads and the real-world scripts when they are there. "fresh" (the default, used by
# `make test`) starts from an empty working corpus each time; "keep" (`make fuzz`) keeps and
# grows BUILD_DIR/corpus/<target> across runs.
# Any crash, sanitizer report, leak or timeout fails the run; the input is left under
# BUILD_DIR/artifacts/.
set -euo pipefail

build=${1:?build dir}
seconds=${2:?seconds per target}
mode=${3:-fresh}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
shared="$root/../shared"
# The targets, as the fuzz build lists them (tests/fuzz/CMakeLists.txt).
list="$build/tests/fuzz/targets.txt"
if [ ! -s "$list" ]; then
  echo "fuzz: no $list: $build is no fuzz build (configure it with -DVESTREL_FUZZ=ON and clang)" >&2
  exit 1
fi
mapfile -t targets <"$list"

export ASAN_OPTIONS=${ASAN_OPTIONS:-halt_on_error=1:abort_on_error=1:detect_leaks=1:allocator_may_return_null=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:abort_on_error=1:print_stacktrace=1}

# Seeds for every target: the committed ones, the repository's fixtures and examples, workloads
# of its generators (clean and with injected errors, UTF-8 and other encodings, the mixed one)
# and, when they are there, the real-world scripts beside the repository.
seeds="$build/seeds-generated"
rm -rf "$seeds"
mkdir -p "$seeds"
cp "$root"/tests/fixtures/ddl/*.sql "$seeds"/
cp "$root"/examples/*.sql "$seeds"/
if [ -d "$shared/corpus/real" ]; then
  cp "$shared"/corpus/real/*.sql "$seeds"/
else
  echo "fuzz: no real scripts at ../shared/corpus/real beside the repository: seeds without them"
fi
gen="$root/bench/gen_ddl.py"
for s in 1 2 3; do
  python3 "$gen" --size-mb 0.003 --seed $s --out "$seeds/gen-$s.sql" 2>/dev/null
  python3 "$gen" --size-mb 0.003 --seed $s --errors 2 --out "$seeds/gen-err-$s.sql" 2>/dev/null
done
python3 "$gen" --size-mb 0.003 --seed 4 --encoding utf-16le --out "$seeds/gen-utf16.sql" 2>/dev/null
python3 "$gen" --size-mb 0.003 --seed 5 --encoding windows-1250 --out "$seeds/gen-1250.sql" 2>/dev/null
python3 "$root/bench/gen_mixed_ddl.py" --size-mb 0.005 --seed 6 --out "$seeds/gen-mixed.sql" 2>/dev/null

status=0
for t in "${targets[@]}"; do
  bin="$build/tests/fuzz/$t"
  if [ ! -x "$bin" ]; then
    echo "fuzz: $t not built" >&2
    status=1
    continue
  fi
  committed="$here/seeds/$t"
  mkdir -p "$committed"
  artifacts="$build/artifacts/$t"
  mkdir -p "$artifacts"
  common=(-dict="$here/teradata.dict" -max_len=8192 -timeout=30 -rss_limit_mb=4096
          -artifact_prefix="$artifacts/")

  if compgen -G "$committed/*" >/dev/null; then
    echo "== $t: committed seeds"
    if ! "$bin" "${common[@]}" "$committed"/* >"$build/$t-regression.log" 2>&1; then
      tail -n 60 "$build/$t-regression.log" >&2
      echo "fuzz: $t fails on a committed seed" >&2
      status=1
      continue
    fi
  fi

  corpus="$build/corpus/$t"
  [ "$mode" = keep ] || rm -rf "$corpus"
  mkdir -p "$corpus"
  echo "== $t: fuzzing for $seconds s"
  if ! "$bin" "${common[@]}" -seed=1 -max_total_time="$seconds" -print_final_stats=1 \
       "$corpus" "$committed" "$seeds" >"$build/$t.log" 2>&1; then
    tail -n 80 "$build/$t.log" >&2
    echo "fuzz: $t found a failure; input under $artifacts" >&2
    status=1
    continue
  fi
  grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb' "$build/$t.log" | sed "s/^/   /"
done
exit $status
