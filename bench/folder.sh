#!/usr/bin/env bash
# Many scripts in one run: `vestrel -out DIR FOLDER` over 2,000 generated scripts of about 200 MB
# in all, sized as a warehouse has them (most of a few KB, a few of tens of MB, some with syntax
# errors), beside the same with -jobs 1 and with the heap left as the allocator makes it
# (VESTREL_HEAP_WARMER=0), a shell loop of `vestrel -file` runs over the same
# scripts (each output into a file, as the folder run writes them), and the floor of reading
# every file whole and counting its line ends on one thread (read_count).
#
# usage: bench/folder.sh BUILD_DIR
# The scripts are made once by bench/gen_ddl.py into BUILD_DIR/workloads/folder and reused.
# Wall times are medians of 3 after a warm-up, except the shell loop's (one run); peak RSS from
# /usr/bin/time. The folder run ends with status 1 (some scripts have errors), as it should.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
work=$build/workloads
folder=$work/folder
list=$work/folder.list
out=$work/folder-out

if [[ ! -e $folder/.complete ]]; then
  rm -rf "$folder"
  python3 - "$folder" <<'EOF'
import contextlib, io, multiprocessing, os, sys

sys.path.insert(0, "bench")
import gen_ddl  # the repository's workload generator, as a module

top = sys.argv[1]


def jobs():
    """2,000 scripts: 3 of 30 MB, 7 of 6 MB, 30 of 1 MB, 160 of 120 KB, the rest 2 to 18 KB;
    every 97th small one with two syntax errors; in 40 database folders of 3 parts each."""
    endings = [".sql", ".sql", ".sql", ".ddl", ".SQL", ".btq"]
    for i in range(2000):
        if i < 3:
            mb = 30
        elif i < 10:
            mb = 6
        elif i < 40:
            mb = 1
        elif i < 200:
            mb = 0.12
        else:
            mb = 0.002 + (i * 7919 % 1000) / 1000 * 0.016
        errors = 2 if i >= 200 and i % 97 == 0 else 0
        path = f"db{i % 40:02d}/part{i % 3}/s{i:04d}{endings[i % len(endings)]}"
        yield path, mb, errors, i + 1


def make(job):
    path, mb, errors, seed = job
    out = os.path.join(top, path)
    os.makedirs(os.path.dirname(out), exist_ok=True)
    sys.argv = ["gen_ddl.py", "--size-mb", str(mb), "--seed", str(seed), "--out", out]
    if errors:
        sys.argv += ["--errors", str(errors)]
    with contextlib.redirect_stderr(io.StringIO()):
        gen_ddl.main()


with multiprocessing.Pool(min(6, os.cpu_count() or 1)) as pool:
    pool.map(make, sorted(jobs(), key=lambda j: -j[1]), chunksize=8)
EOF
  touch "$folder/.complete"
fi
find "$folder" -type f ! -name '.*' | sort >"$list"
files=$(wc -l <"$list")
bytes=$(xargs -d '\n' cat <"$list" | wc -c)

# timed KEY RUNS CMD...: wall seconds (median of RUNS after a warm-up when RUNS > 1) and peak RSS
# (MB) into wall_KEY and rss_KEY; the command's exit status is not judged here.
declare -A wall rss
timed() {
  local key=$1 runs=$2
  shift 2
  local walls=() peak=0 t m
  ((runs == 1)) || "$@" >/dev/null 2>&1 || true
  for ((i = 0; i < runs; i++)); do
    /usr/bin/time -f '%e %M' -o "$work/folder.time" "$@" >/dev/null 2>&1 || true
    read -r t m < <(tail -n 1 "$work/folder.time")
    walls+=("$t")
    if ((m > peak)); then peak=$m; fi
  done
  wall[$key]=$(printf '%s\n' "${walls[@]}" | sort -g | sed -n "$(((runs + 1) / 2))p")
  rss[$key]=$(awk -v k="$peak" 'BEGIN {printf "%.0f", k / 1024}')
}
# The shell loop a user would write: one run of the tool per script, its output into a file.
# Timed as a whole by the shell's clock (it is no single command).
shell_loop() {
  local loop=$work/folder-loop n=0 start
  rm -rf "$loop" && mkdir -p "$loop"
  start=$(date +%s.%N)
  while IFS= read -r f; do
    "$build/vestrel" -file "$f" >"$loop/$((n++)).out" 2>/dev/null || true
  done <"$list"
  wall[loop]=$(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN {printf "%.2f", b - a}')
}

echo "== many scripts in one run: $files scripts, $bytes bytes in $folder ($(nproc) cores)"
timed floor 3 "$build/bench/read_count" "$list"
timed folder 3 "$build/vestrel" -out "$out" "$folder"
timed folder1 3 "$build/vestrel" -out "$out" -jobs 1 "$folder"
timed nowarmer 3 env VESTREL_HEAP_WARMER=0 "$build/vestrel" -out "$out" "$folder"
shell_loop
status=0
"$build/vestrel" -out "$out" "$folder" >/dev/null 2>"$work/folder.err" || status=$?
printf '  %-52s %8s s\n' "read_count (every file read whole, one thread)" "${wall[floor]}" \
  "vestrel -out DIR FOLDER (every core)" "${wall[folder]}" \
  "vestrel -out DIR -jobs 1 FOLDER" "${wall[folder1]}" \
  "vestrel -out DIR FOLDER, VESTREL_HEAP_WARMER=0" "${wall[nowarmer]}" \
  "shell loop of vestrel -file, one run" "${wall[loop]}"
echo "  peak RSS of the folder run: ${rss[folder]} MB (-jobs 1: ${rss[folder1]} MB); exit status $status"
echo "  $(tail -n 1 "$work/folder.err")"
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {if (b + 0 == 0) print "n/a"; else printf "%.2f", a / b}'; }
echo "== folder summary (ratios of the figures above; targets in brackets)"
printf '  %-52s %8s  %s\n' "folder run / read_count floor, wall time" \
  "$(ratio "${wall[folder]}" "${wall[floor]}")" "[<= 2]" \
  "shell loop of -file runs / folder run, wall time" "$(ratio "${wall[loop]}" "${wall[folder]}")" \
  "[>= 8]" \
  "-jobs 1 / every core, wall time" "$(ratio "${wall[folder1]}" "${wall[folder]}")" "" \
  "heap not kept (VESTREL_HEAP_WARMER=0) / kept, wall time" \
  "$(ratio "${wall[nowarmer]}" "${wall[folder]}")" ""
((status == 1)) || { echo "folder run: exit status $status, 1 expected"; exit 1; }
