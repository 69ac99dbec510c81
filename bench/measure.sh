#!/usr/bin/env bash
# Median wall time and peak RSS of a command over several runs.
#
# usage: bench/measure.sh [-n RUNS] [-w WARMUPS] [-l LABEL] [-b BYTES] -- CMD [ARG...]
#   -n RUNS     measured runs (default 5)
#   -w WARMUPS  unmeasured runs first (default 1), e.g. to fill the page cache
#   -l LABEL    first column of the result line (default: the command)
#   -b BYTES    input size in bytes; adds MB/s (MB = 10^6 bytes) from the median wall time
#
# Each run: stdout to /dev/null, stderr kept (the last run's is shown when the command
# fails), under /usr/bin/time -v for the peak RSS ("Maximum resident set size"). Wall time
# is taken with date +%s%N around that, so it includes about a millisecond of process start.
# Prints one line:
#   LABEL | runs N | wall median S s (min A, max B) | MB/s X | peak RSS median M MB | exit E
set -euo pipefail

runs=5 warm=1 label="" bytes=""
while getopts "n:w:l:b:" opt; do
  case $opt in
    n) runs=$OPTARG ;;
    w) warm=$OPTARG ;;
    l) label=$OPTARG ;;
    b) bytes=$OPTARG ;;
    *) sed -n '2,16p' "$0" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[[ ${1:-} == -- ]] && shift
(( $# > 0 )) || { sed -n '2,16p' "$0" >&2; exit 2; }
[[ -x /usr/bin/time ]] || { echo "measure.sh: needs /usr/bin/time (Debian package time)" >&2; exit 2; }
label=${label:-$*}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

for ((i = 0; i < warm; i++)); do "$@" >/dev/null 2>&1 || true; done

walls=() rss=() status=0
for ((i = 0; i < runs; i++)); do
  t0=$(date +%s%N)
  rc=0
  /usr/bin/time -v -o "$tmp/time" "$@" >/dev/null 2>"$tmp/stderr" || rc=$?
  t1=$(date +%s%N)
  (( rc != 0 )) && status=$rc
  walls+=($(( (t1 - t0) / 1000 )))                         # microseconds
  rss+=("$(awk -F': *' '/Maximum resident set size/ {print $2}' "$tmp/time")")   # KB
done

median() { printf '%s\n' "$@" | sort -n | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }
mw=$(median "${walls[@]}")
mr=$(median "${rss[@]}")
minw=$(printf '%s\n' "${walls[@]}" | sort -n | head -1)
maxw=$(printf '%s\n' "${walls[@]}" | sort -n | tail -1)
tput=""
if [[ -n $bytes ]]; then
  tput=$(awk -v b="$bytes" -v us="$mw" 'BEGIN {r = (b / 1e6) / (us / 1e6); printf (r < 10 ? " | MB/s %.2f" : " | MB/s %.1f"), r}')
fi
awk -v l="$label" -v n="$runs" -v mw="$mw" -v a="$minw" -v b="$maxw" -v t="$tput" -v r="$mr" -v s="$status" \
  'BEGIN {printf "%s | runs %d | wall median %.3f s (min %.3f, max %.3f)%s | peak RSS median %.1f MB | exit %d\n",
          l, n, mw / 1e6, a / 1e6, b / 1e6, t, r / 1024, s}'
if (( status != 0 )); then
  echo "  (last run's stderr, first lines:)" >&2
  head -5 "$tmp/stderr" | sed 's/^/  /' >&2
fi
