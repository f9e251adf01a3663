#!/bin/sh
# Runs accessible_paste_x11.py inside a session bus of its own, on a virtual
# display of its own. Exit 77: skipped.
# Usage: accessible_paste_x11.sh PROGRAM PUZZLE_FILE
program=$1
puzzles=$2
if ! command -v dbus-run-session >/dev/null 2>&1; then
  echo "SKIPPED: dbus-run-session (dbus) is not installed"
  exit 77
fi
if [ ! -x /usr/bin/python3 ]; then
  echo "SKIPPED: Debian's python3 is not installed"
  exit 77
fi
# The first puzzle of the file; Debian's own python3, which has pyatspi.
puzzle=$(grep -v '^#' "$puzzles" | head -n 1 | tr -d '\r\n')
exec dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/accessible_paste_x11.py" \
  "$program" "$puzzle"
