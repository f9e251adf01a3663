#!/usr/bin/env bash
# Sets up the machine, builds Gridwright and runs every test.
#
#   1. scripts/setup.sh installs the Debian packages that are missing.
#   2. A sanitizer tree (AddressSanitizer + UndefinedBehaviorSanitizer, no GUI, no
#      benchmarks, the solving engine checking its caches after every rule pass) is
#      built in build-asan/ (preset "sanitize") and its engine, making and
#      batch-tool tests run there.
#   3. The normal Release tree is built in build/ (preset "release"), the desktop test services
#      (scripts/test-services.sh: virtual display, print server, sound sink) are
#      started, and all tests run. ctest's summary of this run is the last output.
#
# The exit status is non-zero when a build fails or a test fails in either run.
# Extra arguments go to the last ctest run (for example: scripts/test.sh -R Solve).
#
# Environment knobs:
#   GRIDWRIGHT_BUILD_DIR, GRIDWRIGHT_ASAN_BUILD_DIR   build trees (default build/, build-asan/)
#   GRIDWRIGHT_JOBS                                   parallel build jobs (default: nproc)
#   GRIDWRIGHT_SANITIZER_RUN=0                        skip the sanitizer tree
#   CI (set)                                          compiler warnings are errors
set -uo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root" || exit 1

build_dir=${GRIDWRIGHT_BUILD_DIR:-$root/build}
asan_dir=${GRIDWRIGHT_ASAN_BUILD_DIR:-$root/build-asan}
jobs=${GRIDWRIGHT_JOBS:-$(nproc)}
test_timeout=600 # seconds, for any test that sets no TIMEOUT of its own

# Warnings in the project's own code fail the build under CI.
werror=OFF
if [ -n "${CI:-}" ]; then werror=ON; fi

# Configures tree `dir` from a preset of CMakePresets.json (Ninja when installed
# and the tree is new), then builds it.
build() {
  local dir=$1 preset=$2
  local generator=()
  if [ ! -f "$dir/CMakeCache.txt" ] && command -v ninja >/dev/null 2>&1; then
    generator=(-G Ninja)
  fi
  (cd "$root" && cmake --preset "$preset" -B "$dir" "${generator[@]}" \
     -DGRIDWRIGHT_WERROR="$werror") && cmake --build "$dir" -j "$jobs"
}

"$root/scripts/setup.sh" build run test || { echo "scripts/setup.sh failed" >&2; exit 1; }

# Test environment: never the user's own desktop, Qt offscreen unless a test picks
# the virtual display, a private runtime folder.
unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
runtime_dir=$(mktemp -d "${TMPDIR:-/tmp}/gridwright-runtime.XXXXXX") || exit 1
chmod 700 "$runtime_dir"
export XDG_RUNTIME_DIR=$runtime_dir
export ASAN_OPTIONS=${ASAN_OPTIONS:-halt_on_error=1:abort_on_error=0:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}

cleanup() {
  if declare -F stop_test_services >/dev/null; then
    stop_test_services >/dev/null 2>&1 || true
  fi
  rm -rf "$runtime_dir"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

sanitizer_status=0
if [ "${GRIDWRIGHT_SANITIZER_RUN:-1}" != 0 ]; then
  echo "== Sanitizer build (AddressSanitizer, UndefinedBehaviorSanitizer) in $asan_dir"
  if build "$asan_dir" sanitize; then
    ctest --test-dir "$asan_dir" --label-exclude style --output-on-failure --no-tests=error \
      --timeout "$test_timeout" -j "$jobs"
    sanitizer_status=$?
  else
    echo "Sanitizer build failed" >&2
    sanitizer_status=1
  fi
  if [ $sanitizer_status -ne 0 ]; then
    echo "== Sanitizer tests FAILED; the run below still goes on, and the exit status will be non-zero" >&2
  fi
fi

echo "== Release build in $build_dir"
build "$build_dir" release || { echo "Build failed" >&2; exit 1; }

if [ -f "$root/scripts/test-services.sh" ]; then
  echo "== Starting test services"
  # shellcheck source=/dev/null
  source "$root/scripts/test-services.sh" || echo "Some test services did not start" >&2
fi

echo "== Tests"
ctest --test-dir "$build_dir" --output-on-failure --no-tests=error --timeout "$test_timeout" "$@"
main_status=$?

if [ $main_status -ne 0 ]; then exit $main_status; fi
exit $sanitizer_status
