#!/usr/bin/env bash
# gridwright-cli beside qqwing (Debian package qqwing) on the same machine in
# the same run, whole processes, start-up included:
#   1. grading: CPU time per puzzle of `gridwright-cli grade --jobs 1` beside
#      `qqwing --solve` on the same puzzles, their ratio against its target;
#   2. threads: the wall time of --jobs 2 against --jobs 1, for grade on
#      top1465.txt and for make (target 0.6: two jobs on two idle cores);
#   3. making: time per puzzle of each level and symmetry on one thread,
#      beside qqwing --generate.
#
# Usage: bench/compare.sh [GRIDWRIGHT_CLI] [CORPUS_DIR]
#   GRIDWRIGHT_CLI  the built tool (default: $GRIDWRIGHT_CLI, else
#                   build/cli/gridwright-cli under the source tree)
#   CORPUS_DIR      folder with top1465.txt, forum_hardest_1106.txt and
#                   sudoku_exchange_medium.txt (default: $GRIDWRIGHT_CORPUS,
#                   else the shared corpus beside the project,
#                   ../shared/corpus, else the project's own tests/data,
#                   when it holds all three)
# Environment: RUNS_SLOW (default 3) runs per hard grading file and per
# threads figure; RUNS_FAST (default 20) runs of the medium file;
# MAKE_COUNT (default 200) puzzles per making run; THREADS_REALTIME=1 runs
# the threads figures at real-time priority (chrt -f 1, as root), which
# stands in for idle cores on a machine busy with other work.
#
# CPU time (user + system) is the steadier figure on a machine shared with
# other work, and the one held against qqwing. The threads figures are wall
# times, the best of RUNS_SLOW runs of each, taken in turn; they only mean
# something when two cores are idle, so the load average is printed beside.
# The exit status is 1 when a figure misses its target, 2 when the tool, a
# puzzle file or qqwing is missing.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cli=${1:-${GRIDWRIGHT_CLI:-$root/build/cli/gridwright-cli}}
runs_slow=${RUNS_SLOW:-3}
runs_fast=${RUNS_FAST:-20}
make_count=${MAKE_COUNT:-200}
threads_prefix=()
[ "${THREADS_REALTIME:-0}" = 1 ] && threads_prefix=(chrt -f 1)
files=(top1465.txt forum_hardest_1106.txt sudoku_exchange_medium.txt)

has_all_files() {
  local f
  for f in "${files[@]}"; do [ -r "$1/$f" ] || return 1; done
}

corpus=${2:-${GRIDWRIGHT_CORPUS:-}}
if [ -z "$corpus" ]; then
  for candidate in "$root/../shared/corpus" "$root/tests/data"; do
    if has_all_files "$candidate"; then
      corpus=$(cd "$candidate" && pwd)
      break
    fi
  done
  [ -n "$corpus" ] || {
    echo "compare.sh: no folder with ${files[*]} (pass CORPUS_DIR)" >&2
    exit 2
  }
fi

[ -x "$cli" ] || { echo "compare.sh: no tool at $cli (pass its path)" >&2; exit 2; }
for f in "${files[@]}"; do
  [ -r "$corpus/$f" ] || { echo "compare.sh: cannot read $corpus/$f" >&2; exit 2; }
done
command -v qqwing >/dev/null 2>&1 || {
  echo "compare.sh: qqwing is needed beside the tool (apt-get install qqwing)" >&2
  exit 2
}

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

# best_walls RUNS -- FIRST... -- SECOND...: runs the two commands in turn
# RUNS times each and sets wall1 and wall2 to the best wall seconds of each.
best_walls() {
  local runs=$1 first=() second=() t
  shift 2
  while [ "$1" != -- ]; do first+=("$1"); shift; done
  shift
  second=("$@")
  wall1='' wall2=''
  for ((i = 0; i < runs; i++)); do
    TIMEFORMAT='%3R'
    t=$( { time "${first[@]}" >/dev/null 2>&1 || true; } 2>&1 )
    wall1=$(awk -v a="$t" -v b="$wall1" 'BEGIN { print (b == "" || a < b) ? a : b }')
    t=$( { time "${second[@]}" >/dev/null 2>&1 || true; } 2>&1 )
    wall2=$(awk -v a="$t" -v b="$wall2" 'BEGIN { print (b == "" || a < b) ? a : b }')
  done
}

# per_ms COUNT SECONDS: milliseconds per item.
per_ms() { awk -v n="$1" -v s="$2" 'BEGIN { printf "%.3f", 1000 * s / n }'; }
# ratio A B: A / B to three places.
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.3f", a / b; else print "inf" }'; }
# verdict VALUE TARGET: "met" when VALUE <= TARGET, else "MISSED" (and the
# run's status becomes 1).
status=0
verdict() {
  if awk -v v="$1" -v t="$2" 'BEGIN { exit !(v != "inf" && v <= t) }'; then
    echo met
  else
    echo MISSED
  fi
}

puzzle_count() { grep -c -v -e '^#' -e '^[[:space:]]*$' "$1"; }
puzzle_lines() { grep -v -e '^#' -e '^[[:space:]]*$' "$1"; }

echo "gridwright-cli: $cli"
echo "corpus:         $corpus"
echo "qqwing:         $(qqwing --version 2>&1 | head -n 1)"
echo "date:           $(date -u '+%Y-%m-%d %H:%M UTC')  CPUs: $(nproc)  load: $(cut -d' ' -f1-3 /proc/loadavg)"
echo

echo "== Grading: CPU ms per puzzle, gridwright-cli grade --jobs 1 beside qqwing --solve"
printf '%-28s %7s %5s %13s %10s %7s %7s %s\n' file puzzles runs 'gridwright ms' 'qqwing ms' ratio \
  target result
tmp=$(mktemp)
trap 'rm -f "$tmp"' EXIT
for entry in "top1465.txt $runs_slow 0.5" "forum_hardest_1106.txt $runs_slow 0.2" \
             "sudoku_exchange_medium.txt $runs_fast 0.4"; do
  read -r name runs target <<<"$entry"
  file=$corpus/$name
  n=$(puzzle_count "$file")
  timed "$runs" "$cli" grade --jobs 1 "$file"
  ours=$cpu
  puzzle_lines "$file" >"$tmp"
  # shellcheck disable=SC2016  # $1 is expanded by the inner shell
  timed "$runs" sh -c 'qqwing --solve --one-line <"$1"' sh "$tmp"
  theirs=$cpu
  r=$(ratio "$ours" "$theirs")
  v=$(verdict "$r" "$target")
  [ "$v" = met ] || status=1
  printf '%-28s %7d %5d %13s %10s %7s %7s %s\n' "$name" "$n" "$runs" "$(per_ms "$n" "$ours")" \
    "$(per_ms "$n" "$theirs")" "$r" "$target" "$v"
done
echo

echo "== Threads: wall seconds of --jobs 2 against --jobs 1 (best of $runs_slow; two idle cores needed)"
[ ${#threads_prefix[@]} -gt 0 ] && echo "run at real-time priority: ${threads_prefix[*]}"
printf '%-44s %9s %9s %7s %7s %s\n' command 'jobs 1' 'jobs 2' ratio target result
# threads_row LABEL ARGS...: one row, the tool run with ARGS and --jobs 1 or 2.
threads_row() {
  local label=$1 r v
  shift
  best_walls "$runs_slow" -- "${threads_prefix[@]}" "$cli" "$@" --jobs 1 \
    -- "${threads_prefix[@]}" "$cli" "$@" --jobs 2
  r=$(ratio "$wall2" "$wall1")
  v=$(verdict "$r" 0.6)
  [ "$v" = met ] || status=1
  printf '%-44s %9s %9s %7s %7s %s\n' "$label" "$wall1" "$wall2" "$r" 0.6 "$v"
}
threads_row "grade top1465.txt" grade "$corpus/top1465.txt"
threads_row "make --level difficult --count $make_count --seed 1" \
  make --level difficult --count "$make_count" --seed 1
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
echo

echo "== Making $make_count puzzles per run, --jobs 1"
echo "program: no seed, the clock read at every re-seed; replay: --seed 1, the clock reads 0"
printf '%-36s %12s %12s %12s %9s %s\n' command 'wall ms/puz' 'cpu ms/puz' 'replay cpu' 'target ms' \
  result
for entry in "easy plain 1.5" "moderate plain 2" "difficult plain 5" \
             "easy symmetrical 2.5" "moderate symmetrical 9" "difficult symmetrical 22"; do
  read -r level kind target <<<"$entry"
  args=(make --level "$level" --count "$make_count" --jobs 1)
  [ "$kind" = symmetrical ] && args+=(--symmetrical)
  timed 1 "$cli" "${args[@]}" --seed 1
  replay_cpu=$(per_ms "$make_count" "$cpu")
  timed 1 "$cli" "${args[@]}"
  clock_cpu=$(per_ms "$make_count" "$cpu")
  v=$(verdict "$clock_cpu" "$target")
  [ "$v" = met ] || status=1
  printf '%-36s %12s %12s %12s %9s %s\n' "gridwright-cli $level $kind" \
    "$(per_ms "$make_count" "$wall")" "$clock_cpu" "$replay_cpu" "$target" "$v"
done
for entry in "any none" "expert none" "any rotate180"; do
  read -r difficulty symmetry <<<"$entry"
  timed 1 qqwing --generate "$make_count" --one-line --difficulty "$difficulty" \
    --symmetry "$symmetry"
  printf '%-36s %12s %12s %12s %9s\n' "qqwing --generate $difficulty $symmetry" \
    "$(per_ms "$make_count" "$wall")" "$(per_ms "$make_count" "$cpu")" - -
done
exit $status
