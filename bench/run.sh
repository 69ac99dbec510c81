#!/usr/bin/env bash
# Runs every benchmark on generated workloads, all in one run so the figures compare: the Google
# Benchmark binaries, then for each size whole runs of the tool beside the machine's own floor
# (cat, and a program that reads the whole file into memory and counts line ends, both from
# bench/limits.sh), the diagnostic path against the fast path on the same clean 50 MB
# workload, the lenient mode (-lenient) against the default on the clean 50 MB workload and on
# mixed warehouse scripts of 10, 50 and 100 MB (bench/gen_mixed_ddl.py), and the peer a user
# would otherwise pick (sqlglot) on the peer-compatible variant, and the statically linked
# release binary against the dynamically linked one.
# Ends with a summary of the ratios, computed from the medians measured above.
#
# usage: bench/run.sh BUILD_DIR [SIZES_MB...]     (default sizes: 10 50 100 200)
# Workloads are generated once into BUILD_DIR/workloads by bench/gen_ddl.py; the full limits.sh
# output of each size is kept there as limits-SIZEmb.txt. Everything it runs is the repository's;
# a ../shared/bench beside the repository is only compared with it (its generator's bytes).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
shift || true
sizes=("$@")
((${#sizes[@]})) || sizes=(10 50 100 200)
work=$build/workloads
mkdir -p "$work"

gen() {  # gen OUT SIZE [generator options...]
  local out=$1 size=$2
  shift 2
  [[ -s $out ]] || python3 bench/gen_ddl.py --size-mb "$size" --seed 1 --out "$out" "$@" >/dev/null
}

# Results by key (e.g. vestrel-50, newlines-50): median wall seconds, peak RSS MB (2^20 bytes),
# exit status, and input bytes by size.
declare -A wall rss status bytes_of
# record KEY LINE: prints a measure.sh result line and keeps its figures under KEY.
record() {
  local key=$1 line=$2
  echo "$line"
  wall[$key]=$(sed -nE 's/.*wall median ([0-9.]+) s.*/\1/p' <<<"$line")
  rss[$key]=$(sed -nE 's/.*peak RSS median ([0-9.]+) MB.*/\1/p' <<<"$line")
  status[$key]=$(sed -nE 's/.*\| exit ([0-9]+)$/\1/p' <<<"$line")
}
measure() {  # measure KEY RUNS LABEL BYTES CMD...
  local key=$1 runs=$2 label=$3 bytes=$4
  shift 4
  local warm=1
  ((runs > 1)) || warm=0
  record "$key" "$(bench/measure.sh -n "$runs" -w "$warm" -l "$label" -b "$bytes" -- "$@")"
}

echo "# $(date -u +%Y-%m-%dT%H:%MZ) $(nproc) cores, $(awk '/MemTotal/ {printf "%.0f GiB", $2 / 1048576}' /proc/meminfo), load $(cut -d' ' -f1-3 /proc/loadavg), build $build"

# The shared generator beside the repository, when it is there, against the repository's: the
# same bytes on a small workload of each kind the run uses, or a note that they differ.
shared_gen=../shared/bench/gen_ddl.py
if [[ -f $shared_gen ]]; then
  same=yes
  for opts in "" "--errors 10" "--peer-compatible"; do
    # shellcheck disable=SC2086  # the options are words
    cmp -s <(python3 bench/gen_ddl.py --size-mb 1 --seed 1 $opts 2>/dev/null) \
      <(python3 "$shared_gen" --size-mb 1 --seed 1 $opts 2>/dev/null) || same=no
  done
  if [[ $same == yes ]]; then
    echo "# $shared_gen beside the repository makes the same workloads as bench/gen_ddl.py"
  else
    echo "# $shared_gen beside the repository makes other bytes than bench/gen_ddl.py," \
      "whose workloads these figures are of"
  fi
fi

micro=$work/ddl-50mb.sql
gen "$micro" 50
export VESTREL_BENCH_WORKLOAD=$micro
echo
echo "== micro benchmarks (Google Benchmark) on $micro"
failed=()
for b in "$build"/bench/*_bench; do
  [[ -x $b && $(basename "$b") != diagnostic_bench ]] || continue
  "$b" --benchmark_counters_tabular=true || failed+=("$(basename "$b") (exit $?)")
done

echo
echo "== whole runs, median of 3 after one warm-up; stdout to /dev/null"
echo "   (cat and newlines: lines of limits.sh -n 3; newlines = read the whole file into memory"
echo "    and count line ends, in C++)"
for size in "${sizes[@]}"; do
  w=$work/ddl-${size}mb.sql
  gen "$w" "$size"
  bytes=$(stat -c %s "$w")
  bytes_of[$size]=$bytes
  echo
  echo "-- ${size} MB: $w, $bytes bytes"
  bench/limits.sh -n 3 -o "$work/limits" "$w" >"$work/limits-${size}mb.txt"
  while IFS= read -r line; do
    case $line in
      "cat > /dev/null |"*) record "cat-$size" "$line" ;;
      "newlines (C++) |"*) record "newlines-$size" "$line" ;;
      "    in-process median"*) echo "$line" ;;
    esac
  done < <(awk '/^(cat > \/dev\/null|newlines \(C\+\+\)) \|/ {print; keep = /^newlines/; next}
                keep && /^    in-process/ {print} {keep = 0}' "$work/limits-${size}mb.txt")
  measure "vestrel-$size" 3 "vestrel -file (${size} MB)" "$bytes" "$build/vestrel" -file "$w"
done

echo
echo "== run model: the 50 MB run again with the heap warmer off and with one thread"
echo "   (VESTREL_HEAP_WARMER=0, VESTREL_THREADS=1; the default run timed just before, as above)"
w=$work/ddl-50mb.sql
bytes=$(stat -c %s "$w")
measure vestrel-default-50 3 "vestrel -file (50 MB), default" "$bytes" "$build/vestrel" -file "$w"
measure vestrel-nowarmer-50 3 "vestrel -file (50 MB), VESTREL_HEAP_WARMER=0" "$bytes" \
  env VESTREL_HEAP_WARMER=0 "$build/vestrel" -file "$w"
measure vestrel-onethread-50 3 "vestrel -file (50 MB), VESTREL_THREADS=1" "$bytes" \
  env VESTREL_THREADS=1 "$build/vestrel" -file "$w"

echo
echo "== release binary: the statically linked vestrel of make dist ($build/static/vestrel)"
echo "   against this build's, on the 50 MB workload, one after the other"
if [[ -x $build/static/vestrel ]]; then
  measure dynamic-50 3 "vestrel -file (50 MB), dynamically linked" "$bytes" "$build/vestrel" -file "$w"
  measure static-50 3 "vestrel -file (50 MB), statically linked" "$bytes" \
    "$build/static/vestrel" -file "$w"
else
  echo "(no $build/static/vestrel: ICU's static libraries are missing)"
fi

echo
echo "== lenient mode: -lenient against the default on the clean 50 MB workload (same stretch),"
echo "   then -lenient on mixed warehouse scripts (bench/gen_mixed_ddl.py --seed 1); exit 3 (some"
echo "   CREATE TABLE could not be read) is accepted"
mixed_sizes=(10 50 100)
: >"$work/empty.sql"
lenient_rc=0
"$build/vestrel" -lenient -file "$work/empty.sql" >/dev/null 2>&1 || lenient_rc=$?
if ((lenient_rc == 2)); then
  echo "(this build has no -lenient option: no lenient figures)"
else
  w=$work/ddl-50mb.sql
  bytes=$(stat -c %s "$w")
  measure lenient-default-50 3 "vestrel -file (50 MB), default, beside -lenient" "$bytes" "$build/vestrel" -file "$w"
  measure lenient-clean-50 3 "vestrel -lenient -file (50 MB)" "$bytes" "$build/vestrel" -lenient -file "$w"
  for size in "${mixed_sizes[@]}"; do
    w=$work/mixed-${size}mb.sql
    if [[ ! -s $w ]]; then
      python3 bench/gen_mixed_ddl.py --size-mb "$size" --seed 1 --out "$w.part"
      mv "$w.part" "$w"
    fi
    bytes=$(stat -c %s "$w")
    bytes_of[mixed-$size]=$bytes
    measure "lenient-mixed-$size" 3 "vestrel -lenient -file (${size} MB mixed)" "$bytes" \
      "$build/vestrel" -lenient -file "$w"
  done
fi

echo
echo "== scripts with syntax errors (the fast parser and the generated one handing over at statement"
echo "   boundaries): the 50 MB workload with one bad column list appended and with 10 errors spread"
echo "   over it (gen_ddl --errors 10), each beside the clean run timed just before; a 10 MB script"
echo "   where every statement has an error (one token too many in each), one run; 200 MB"
echo "   with 10 errors beside the clean 200 MB run (one run each) when 200 is among the sizes."
echo "   These runs end with status 1 (the script has errors), as they should."
declare -A expect_status
w=$work/ddl-50mb.sql
bytes=$(stat -c %s "$w")
e1=$work/ddl-50mb-err1.sql
[[ -s $e1 ]] || { cat "$w"; printf 'CREATE TABLE X.Y (A INTEGER,, B INTEGER);\r\n'; } >"$e1"
e10=$work/ddl-50mb-err10.sql
gen "$e10" 50 --errors 10
measure vestrel-clean-50 3 "vestrel -file (50 MB), clean" "$bytes" "$build/vestrel" -file "$w"
expect_status[vestrel-err1-50]=1
measure vestrel-err1-50 3 "vestrel -file (50 MB), 1 error at the end" "$(stat -c %s "$e1")" \
  "$build/vestrel" -file "$e1"
expect_status[vestrel-err10-50]=1
measure vestrel-err10-50 3 "vestrel -file (50 MB), 10 errors" "$(stat -c %s "$e10")" \
  "$build/vestrel" -file "$e10"
clean10=$work/ddl-10mb.sql
gen "$clean10" 10
all=$work/ddl-10mb-all-errors.sql
# Every statement gets one token too many, which the recovery deletes and reads on: a second
# TABLE after CREATE ... TABLE, IS after IS, STATISTICS after COLLECT STATISTICS, '=' after an
# annotation's '='.
[[ -s $all ]] || sed -E -e 's/^(CREATE [A-Z ]*TABLE) /\1 TABLE /' \
  -e 's/^(COMMENT ON (TABLE|COLUMN) [^ ]+ IS) /\1 IS /' -e 's/^(COLLECT (STATISTICS|STATS))/\1 \2/' \
  -e 's/^(--\+ *[^ =]+ *=)/\1 =/' -e 's/^(\/\*\+ *[^ =]+ *=)/\1 =/' "$clean10" >"$all"
all_bytes=$(stat -c %s "$all")
bytes_of[all]=$all_bytes
expect_status[vestrel-allerr-10]=1
measure vestrel-allerr-10 1 "vestrel -file (10 MB), every statement in error" "$all_bytes" \
  "$build/vestrel" -file "$all"
if [[ " ${sizes[*]} " == *" 200 "* ]]; then
  w200=$work/ddl-200mb.sql
  e200=$work/ddl-200mb-err10.sql
  gen "$e200" 200 --errors 10
  measure vestrel-clean-200 1 "vestrel -file (200 MB), clean" "$(stat -c %s "$w200")" \
    "$build/vestrel" -file "$w200"
  expect_status[vestrel-err10-200]=1
  measure vestrel-err10-200 1 "vestrel -file (200 MB), 10 errors" "$(stat -c %s "$e200")" \
    "$build/vestrel" -file "$e200"
fi

echo
echo "== diagnostic path alone against the fast path, in-process, on the same clean 50 MB workload"
echo "   (one run each: ParseDiagnostic + walk + JSON, and parseTableDDLString + JSON)"
diag_line=""
if [[ -x $build/bench/diagnostic_bench ]]; then
  diag_out=$("$build/bench/diagnostic_bench" --benchmark_counters_tabular=true "$micro") ||
    failed+=("diagnostic_bench (exit $?)")
  echo "$diag_out"
  diag_line=$(grep '^diagnostic/fast:' <<<"$diag_out" || true)
else
  echo "(no $build/bench/diagnostic_bench: configure with -DVESTREL_BENCH=ON)"
fi

echo
# sqlglot comes as a Debian package for the system interpreter, which a python3 earlier on PATH
# (pyenv, a virtualenv) may not see.
peer_python=""
for py in python3 /usr/bin/python3; do
  if "$py" -c 'import sqlglot' 2>/dev/null; then peer_python=$py; break; fi
done
if [[ -n $peer_python ]]; then
  echo "== peer: sqlglot on the peer-compatible 50 MB workload (one run), vestrel on the same"
  w=$work/ddl-50mb-peer.sql
  gen "$w" 50 --peer-compatible
  bytes=$(stat -c %s "$w")
  # vestrel just before and just after sqlglot, so that both are timed in the same stretch of
  # the machine's time (the speed of a shared machine drifts over minutes); its figure is the
  # mean of the two medians.
  measure vestrel-peer-before 3 "vestrel -file (50 MB peer-compatible), before" "$bytes" \
    "$build/vestrel" -file "$w"
  measure sqlglot-peer 1 "sqlglot (50 MB peer-compatible)" "$bytes" "$peer_python" bench/peer_sqlglot.py "$w"
  measure vestrel-peer-after 3 "vestrel -file (50 MB peer-compatible), after" "$bytes" \
    "$build/vestrel" -file "$w"
  wall[vestrel-peer]=$(awk -v a="${wall[vestrel-peer-before]}" -v b="${wall[vestrel-peer-after]}" \
    'BEGIN {printf "%.3f", (a + b) / 2}')
else
  echo "== peer: sqlglot is not installed (python3-sqlglot); no peer figures"
fi

# The summary. ratio A B: A/B to two decimals, or n/a when either is missing or zero.
ratio() { awk -v a="${1:-}" -v b="${2:-}" 'BEGIN {if (a == "" || b == "" || b + 0 == 0) print "n/a"; else printf "%.2f", a / b}'; }
# rss_ratio SIZE: peak RSS of the whole run over the input size.
rss_ratio() {
  local s=$1
  awk -v r="${rss[vestrel-$s]:-}" -v b="${bytes_of[$s]:-}" \
    'BEGIN {if (r == "" || b == "") print "n/a"; else printf "%.2f", r * 1048576 / b}'
}
for key in "${!status[@]}"; do
  case $key:${status[$key]} in
    lenient-clean-*:3 | lenient-mixed-*:3) ;;  # 3: -lenient left out a table it could not read
    *) [[ ${status[$key]} == "${expect_status[$key]:-0}" ]] || failed+=("$key (exit ${status[$key]})") ;;
  esac
done

echo
echo "== summary (ratios of the medians above; targets in brackets)"
row() { printf '  %-44s %8s  %s\n' "$1" "$2" "${3:-}"; }
diag_s="" fast_s=""
if [[ -n $diag_line ]]; then
  diag_s=$(sed -nE 's/.*diagnostic path ([0-9.]+) s.*/\1/p' <<<"$diag_line")
  fast_s=$(sed -nE 's/.*fast path ([0-9.]+) s.*/\1/p' <<<"$diag_line")
fi
echo "50 MB:"
row "vestrel / newlines, wall time" "$(ratio "${wall[vestrel-50]:-}" "${wall[newlines-50]:-}")" "[<= 3]"
row "sqlglot / vestrel, peer-compatible workload" \
  "$(ratio "${wall[sqlglot-peer]:-}" "${wall[vestrel-peer]:-}")" "[>= 100]"
row "diagnostic path / fast path, in-process" "$(ratio "$diag_s" "$fast_s")" "[>= 30]"
row "diagnostic path in-process / vestrel run" "$(ratio "$diag_s" "${wall[vestrel-50]:-}")"
row "peak RSS / input" "$(rss_ratio 50)" "[<= 5]"
row "heap warmer off / default, wall time" \
  "$(ratio "${wall[vestrel-nowarmer-50]:-}" "${wall[vestrel-default-50]:-}")"
row "one thread / default, wall time" \
  "$(ratio "${wall[vestrel-onethread-50]:-}" "${wall[vestrel-default-50]:-}")"
if [[ -x $build/static/vestrel ]]; then
  row "static / dynamic binary, wall time" "$(ratio "${wall[static-50]:-}" "${wall[dynamic-50]:-}")"
  row "static / dynamic binary, peak RSS" "$(ratio "${rss[static-50]:-}" "${rss[dynamic-50]:-}")"
  row "static binary, MB (stripped, as shipped)" \
    "$(awk -v b="$(stat -c %s "$build/static/vestrel")" 'BEGIN {printf "%.1f", b / 1e6}')"
fi
echo "scripts with syntax errors:"
row "50 MB, 1 error / clean, wall time" "$(ratio "${wall[vestrel-err1-50]:-}" "${wall[vestrel-clean-50]:-}")" "[<= 2]"
row "50 MB, 1 error / clean, peak RSS" "$(ratio "${rss[vestrel-err1-50]:-}" "${rss[vestrel-clean-50]:-}")" "[<= 2]"
row "50 MB, 10 errors / clean, wall time" "$(ratio "${wall[vestrel-err10-50]:-}" "${wall[vestrel-clean-50]:-}")" "[<= 2]"
row "50 MB, 10 errors / clean, peak RSS" "$(ratio "${rss[vestrel-err10-50]:-}" "${rss[vestrel-clean-50]:-}")" "[<= 2]"
# The diagnostic path's speed (MB/s, in-process, clean 50 MB) is what every script with an error
# ran at before the handover: a script where every statement has an error must not be slower.
diag_mbs="" all_mbs=""
if [[ -n $diag_s && -n ${bytes_of[50]:-} ]]; then
  diag_mbs=$(awk -v b="${bytes_of[50]}" -v s="$diag_s" 'BEGIN {printf "%.3f", b / 1e6 / s}')
fi
if [[ -n ${wall[vestrel-allerr-10]:-} ]]; then
  all_mbs=$(awk -v b="$all_bytes" -v s="${wall[vestrel-allerr-10]}" 'BEGIN {printf "%.3f", b / 1e6 / s}')
fi
row "all in error, MB/s / diagnostic path MB/s" "$(ratio "$all_mbs" "$diag_mbs")" "[>= 1]"
row "all in error, peak RSS / input" \
  "$(awk -v r="${rss[vestrel-allerr-10]:-}" -v b="$all_bytes" 'BEGIN {if (r == "") print "n/a"; else printf "%.2f", r * 1048576 / b}')" \
  "[<= 89, the diagnostic path's]"
row "200 MB, 10 errors / clean, peak RSS" "$(ratio "${rss[vestrel-err10-200]:-}" "${rss[vestrel-clean-200]:-}")" "[same class: <= 2]"
row "200 MB, 10 errors / clean, wall time" "$(ratio "${wall[vestrel-err10-200]:-}" "${wall[vestrel-clean-200]:-}")"
echo "200 MB:"
row "peak RSS / input" "$(rss_ratio 200)" "[<= 4]"
echo "growth (linear when the per-MB figures stay flat):"
printf '  %8s %12s %12s %10s %12s %10s %14s\n' size bytes "vestrel s" "ms/MB" "newlines s" "ratio" "RSS MB (/in)"
for size in "${sizes[@]}"; do
  b=${bytes_of[$size]}
  awk -v s="$size" -v b="$b" -v w="${wall[vestrel-$size]:-0}" -v n="${wall[newlines-$size]:-0}" \
      -v r="${rss[vestrel-$size]:-0}" \
    'BEGIN {printf "  %5d MB %12d %12.3f %10.2f %12.3f %10s %8.1f (%.2f)\n",
            s, b, w, w * 1e3 / (b / 1e6), n, (n > 0 ? sprintf("%.2f", w / n) : "n/a"),
            r, r * 1048576 / b}'
done
echo "lenient mode (-lenient):"
row "lenient / default, wall time, clean 50 MB" \
  "$(ratio "${wall[lenient-clean-50]:-}" "${wall[lenient-default-50]:-}")" "[<= 1.2]"
row "peak RSS MB, default / lenient, clean 50 MB" \
  "${rss[lenient-default-50]:-n/a} / ${rss[lenient-clean-50]:-n/a}"
row "exit status of -lenient, clean 50 MB" "${status[lenient-clean-50]:-n/a}" "[0 or 3]"
echo "lenient growth on mixed scripts (linear when the per-MB figures stay flat):"
printf '  %8s %12s %12s %10s %12s %10s %6s\n' size bytes "lenient s" "ms/MB" "RSS MB" "RSS/input" exit
for size in "${mixed_sizes[@]}"; do
  [[ -n ${wall[lenient-mixed-$size]:-} ]] || continue
  awk -v s="$size" -v b="${bytes_of[mixed-$size]}" -v w="${wall[lenient-mixed-$size]}" \
      -v r="${rss[lenient-mixed-$size]}" -v x="${status[lenient-mixed-$size]}" \
    'BEGIN {printf "  %5d MB %12d %12.3f %10.2f %12.1f %10.2f %6s\n",
            s, b, w, w * 1e3 / (b / 1e6), r, r * 1048576 / b, x}'
done
if ((${#failed[@]})); then
  echo "FAILED runs: ${failed[*]}"
  exit 1
fi
