#!/usr/bin/env bash
# Batch throughput of gridwright-cli, start-up included, beside qqwing
# (Debian package qqwing) on the same machine in the same run.
#
# Usage: bench/compare.sh [GRIDWRIGHT_CLI] [CORPUS_DIR]
#   GRIDWRIGHT_CLI  the built tool (default: $GRIDWRIGHT_CLI, else
#                   build/cli/gridwright-cli under the source tree)
#   CORPUS_DIR      folder with top1465.txt and sudoku_exchange_medium.txt
#                   (default: $GRIDWRIGHT_CORPUS, else the project's own
#                   tests/data)
# Environment: RUNS_SLOW (default 3) and RUNS_FAST (default 20) runs per
# grading file; MAKE_COUNT (default 200) puzzles per making run.
#
# Each figure is the mean of whole process runs: wall time, and CPU time
# (user + system), which is steadier on a machine shared with other work.
# hyperfine, when installed, also prints its own summary of each grading run.
# Making is timed on the program's own path (no seed: the clock is read at
# every re-seed), the headline figure held against the target, and with the
# replayed source of --seed (the clock reads 0) beside it.
# The exit status is 1 when a figure misses its target.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cli=${1:-${GRIDWRIGHT_CLI:-$root/build/cli/gridwright-cli}}
corpus=${2:-${GRIDWRIGHT_CORPUS:-$root/tests/data}}
runs_slow=${RUNS_SLOW:-3}
runs_fast=${RUNS_FAST:-20}
make_count=${MAKE_COUNT:-200}

[ -x "$cli" ] || { echo "compare.sh: no tool at $cli (pass its path)" >&2; exit 2; }
for f in top1465.txt sudoku_exchange_medium.txt; do
  [ -r "$corpus/$f" ] || { echo "compare.sh: cannot read $corpus/$f" >&2; exit 2; }
done
have_qqwing=0
command -v qqwing >/dev/null 2>&1 && have_qqwing=1

# timed RUNS COMMAND...: runs COMMAND (output discarded) RUNS times in a row
# and sets wall and cpu to the mean seconds per run. The runs are timed as
# one block, so that short runs are not lost in the clock's resolution.
timed() {
  local runs=$1 t r u s
  shift
  t=$( {
    TIMEFORMAT='%3R %3U %3S'
    time for ((i = 0; i < runs; i++)); do "$@" >/dev/null 2>&1 || true; done
  } 2>&1 )
  read -r r u s <<<"$t"
  wall=$(awk -v a="$r" -v n="$runs" 'BEGIN { print a / n }')
  cpu=$(awk -v a="$u" -v b="$s" -v n="$runs" 'BEGIN { print (a + b) / n }')
}

# rate COUNT SECONDS: items per second.
rate() { awk -v n="$1" -v s="$2" 'BEGIN { if (s > 0) printf "%.0f", n / s; else print "inf" }'; }
# per_ms COUNT SECONDS: milliseconds per item.
per_ms() { awk -v n="$1" -v s="$2" 'BEGIN { printf "%.3f", 1000 * s / n }'; }

puzzle_count() { grep -c -v -e '^#' -e '^[[:space:]]*$' "$1"; }
puzzle_lines() { grep -v -e '^#' -e '^[[:space:]]*$' "$1"; }

echo "gridwright-cli: $cli"
echo "corpus:         $corpus"
echo "date:           $(date -u '+%Y-%m-%d %H:%M UTC')  load: $(cut -d' ' -f1-3 /proc/loadavg)"
echo

echo "== Grading throughput (start-up included)"
printf '%-28s %7s %5s %12s %12s %9s %s\n' file puzzles runs 'wall p/s' 'cpu p/s' target result
status=0
for entry in "top1465.txt $runs_slow 1500" "sudoku_exchange_medium.txt $runs_fast 30000"; do
  read -r name runs target <<<"$entry"
  file=$corpus/$name
  n=$(puzzle_count "$file")
  timed "$runs" "$cli" grade "$file"
  wall_rate=$(rate "$n" "$wall")
  cpu_rate=$(rate "$n" "$cpu")
  verdict=$(awk -v r="$cpu_rate" -v t="$target" 'BEGIN { print (r >= t) ? "met (cpu)" : "BELOW" }')
  [ "$verdict" = BELOW ] && status=1
  printf '%-28s %7d %5d %12s %12s %9s %s\n' "$name" "$n" "$runs" "$wall_rate" "$cpu_rate" \
    "$target" "$verdict"
  if [ $have_qqwing = 1 ]; then
    tmp=$(mktemp)
    puzzle_lines "$file" >"$tmp"
    # shellcheck disable=SC2016  # $1 is expanded by the inner shell
    timed "$runs" sh -c 'qqwing --solve --one-line <"$1"' sh "$tmp"
    printf '%-28s %7d %5d %12s %12s %9s %s\n' "  qqwing --solve" "$n" "$runs" \
      "$(rate "$n" "$wall")" "$(rate "$n" "$cpu")" - "(solves only, no grade)"
    rm -f "$tmp"
  fi
done
if command -v hyperfine >/dev/null 2>&1; then
  echo
  hyperfine --warmup 1 --runs "$runs_slow" "$cli grade $corpus/top1465.txt"
  hyperfine --warmup 3 --runs "$runs_fast" "$cli grade $corpus/sudoku_exchange_medium.txt"
fi
echo

echo "== Making $make_count puzzles per run (start-up included)"
echo "program: no seed, the clock read at every re-seed; replay: --seed 1, the clock reads 0"
printf '%-36s %12s %12s %12s %9s %s\n' command 'wall ms/puz' 'cpu ms/puz' 'replay cpu' 'target ms' \
  result
for entry in "easy plain 1.5" "moderate plain 2" "difficult plain 5" \
             "easy symmetrical 2.5" "moderate symmetrical 9" "difficult symmetrical 22"; do
  read -r level kind target <<<"$entry"
  args=(make --level "$level" --count "$make_count")
  [ "$kind" = symmetrical ] && args+=(--symmetrical)
  timed 1 "$cli" "${args[@]}" --seed 1
  replay_cpu=$(per_ms "$make_count" "$cpu")
  timed 1 "$cli" "${args[@]}"
  clock_cpu=$(per_ms "$make_count" "$cpu")
  verdict=$(awk -v m="$clock_cpu" -v t="$target" 'BEGIN { print (m <= t) ? "met (cpu)" : "MISSED" }')
  [ "$verdict" = MISSED ] && status=1
  printf '%-36s %12s %12s %12s %9s %s\n' "gridwright-cli $level $kind" \
    "$(per_ms "$make_count" "$wall")" "$clock_cpu" "$replay_cpu" "$target" "$verdict"
done
if [ $have_qqwing = 1 ]; then
  for entry in "any none" "expert none" "any rotate180"; do
    read -r difficulty symmetry <<<"$entry"
    timed 1 qqwing --generate "$make_count" --one-line --difficulty "$difficulty" \
      --symmetry "$symmetry"
    printf '%-36s %12s %12s %12s %9s\n' "qqwing --generate $difficulty $symmetry" \
      "$(per_ms "$make_count" "$wall")" "$(per_ms "$make_count" "$cpu")" - -
  done
else
  echo "(qqwing not installed: apt-get install qqwing)"
fi
exit $status
