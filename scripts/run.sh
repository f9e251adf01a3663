#!/usr/bin/env bash
# Sets up the machine, builds Gridwright and starts the desktop program. With
# arguments it runs the batch tool instead (for example:
# scripts/run.sh make --level difficult --symmetrical).
#
# Environment knobs: GRIDWRIGHT_BUILD_DIR (default build/), GRIDWRIGHT_JOBS (default nproc).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

build_dir=${GRIDWRIGHT_BUILD_DIR:-$root/build}
jobs=${GRIDWRIGHT_JOBS:-$(nproc)}
target=gridwright
if [ $# -gt 0 ]; then target=gridwright-cli; fi

# What building and running need; the test packages and services are left out.
"$root/scripts/setup.sh" build run

# Configure and build quietly; show the log only when something fails. A new
# tree leaves out the tests and benchmarks; a tree that scripts/test.sh made
# keeps them.
mkdir -p "$build_dir"
log="$build_dir/run-build.log"
first_configure=()
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
  first_configure=(-DGRIDWRIGHT_TESTS=OFF -DGRIDWRIGHT_BENCH=OFF)
  if command -v ninja >/dev/null 2>&1; then first_configure+=(-G Ninja); fi
fi
if ! { cmake -S "$root" -B "$build_dir" "${first_configure[@]}" -DCMAKE_BUILD_TYPE=Release \
         -DGRIDWRIGHT_SANITIZE=OFF -DGRIDWRIGHT_GUI=ON &&
       cmake --build "$build_dir" --target "$target" -j "$jobs"; } >"$log" 2>&1; then
  cat "$log" >&2
  echo "Build failed (log: $log)" >&2
  exit 1
fi

program=$(find "$build_dir" -type f -name "$target" -perm -u+x -print -quit)
if [ -z "$program" ]; then
  echo "Built, but no $target found under $build_dir" >&2
  exit 1
fi

if [ "$target" = gridwright ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Built $program, but there is no desktop session to show it on (DISPLAY is not set)." >&2
  echo "Start it from a desktop terminal, or run the batch tool: scripts/run.sh make --level easy" >&2
  exit 1
fi
exec "$program" "$@"
