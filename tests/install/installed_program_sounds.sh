#!/usr/bin/env bash
# The installed desktop program, run from ROOT/usr/bin, finds its sound cues
# in ROOT/usr/share/gridwright/sounds: under the virtual X display it is
# driven to the cue "error" (a puzzle is made, then "Finished" is pressed on
# an empty blank grid, which cannot be solved), and the cue is recorded from
# the sound server. Without its file the program would only ring the X bell,
# which the sound server never hears. The windows are found by the class the
# installed desktop entry names in StartupWMClass.
# Needs the services of scripts/test-services.sh; skips without them.
# Usage: installed_program_sounds.sh ROOT
set -uo pipefail
root=${1:?install root}
skip() { echo "SKIPPED: $*"; exit 77; }
fail() { echo "FAIL: $*"; exit 1; }

[ -n "${GRIDWRIGHT_TEST_XDISPLAY:-}" ] || skip "no X server (start Xvfb with scripts/test-services.sh)"
[ -n "${GRIDWRIGHT_TEST_SOUND_SINK:-}" ] || skip "no sound server (scripts/test-services.sh)"
for tool in xdotool parec pactl sox; do
  command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"
done
program=$root/usr/bin/gridwright
[ -x "$program" ] || fail "no installed program at $program"
[ ! -e "$root/usr/bin/Sounds" ] || fail "a Sounds folder beside the installed program"
class=$(sed -n 's/^StartupWMClass=//p' "$root/usr/share/applications/org.example.Gridwright.desktop")
[ -n "$class" ] || fail "the desktop entry names no StartupWMClass"

export DISPLAY=$GRIDWRIGHT_TEST_XDISPLAY QT_QPA_PLATFORM=xcb
work=$(mktemp -d)
program_pid= parec_pid=
cleanup() {
  [ -z "$parec_pid" ] || kill "$parec_pid" 2>/dev/null
  [ -z "$program_pid" ] || kill "$program_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# The program's visible windows, one id a line, other than those in $1.
windows_besides() {
  xdotool search --onlyvisible --class "^$class\$" 2>/dev/null | grep -vxF -e "${1:-none}" || true
}
# Waits up to $2 tenths of a second (default 100) for a visible window of the
# program other than those in $1 and prints its id.
new_window() {
  local found
  for _ in $(seq "${2:-100}"); do
    found=$(windows_besides "${1:-}" | head -n1)
    [ -n "$found" ] && { echo "$found"; return 0; }
    sleep 0.1
  done
  return 1
}
# Clicks at a point given in twips (15 to a pixel) of a window's client area.
click() { xdotool mousemove --window "$1" $(($2 / 15)) $(($3 / 15)) click 1; }

"$program" 2>"$work/program.log" &
program_pid=$!

start_up=$(new_window) || fail "no start window of class $class: $(cat "$work/program.log")"
click "$start_up" 2707 2647  # Start
main=$(new_window "$start_up") || fail "no main window"

# Opens Options with "Make Puzzle" (off while a puzzle is made) and prints
# the dialog's id.
open_options() {
  for _ in $(seq 10); do
    click "$main" 862 5047
    new_window "$main" 10 && return 0
  done
  return 1
}
options=$(open_options) || fail "Make Puzzle opened no Options dialog"
click "$options" 2767 1557  # OK: an easy puzzle, whose solution stays in the grid
sleep 0.5
options=$(open_options) || fail "Make Puzzle opened no Options dialog the second time"
click "$options" 1027 367   # Blank grid
click "$options" 2767 1557  # OK: blank-grid entry
sleep 0.3

sink=$GRIDWRIGHT_TEST_SOUND_SINK
parec --latency-msec=20 -d "$sink.monitor" --file-format=wav "$work/cue.wav" &
parec_pid=$!
for _ in $(seq 100); do
  [ -n "$(pactl list short source-outputs 2>/dev/null)" ] && break
  sleep 0.05
done
click "$main" 4942 5047  # Finished, on the panel over the button row
for _ in $(seq 100); do
  [ "$(stat -c %s "$work/cue.wav" 2>/dev/null || echo 0)" -gt 44 ] && break
  sleep 0.1
done
sleep 1  # the cue lasts under a second
kill -INT "$parec_pid"
wait "$parec_pid" 2>/dev/null
parec_pid=

peak=$(sox "$work/cue.wav" -n stats 2>&1 | awk '/^Pk lev dB/ { print $4 }')  # overall, first column
echo "peak level of the recorded cue: ${peak:-none} dB"
[ -n "$peak" ] && [ "$peak" != -inf ] || fail "no cue was heard: the program did not find its sounds"
awk -v p="$peak" 'BEGIN { exit !(p > -30) }' || fail "the recorded cue is too quiet ($peak dB)"
echo "the installed program played its cue from share/gridwright/sounds"
