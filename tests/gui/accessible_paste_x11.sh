#!/bin/sh
# Runs accessible_paste_x11.py inside a session bus of its own on the
# virtual display of scripts/test-services.sh. Exit 77: skipped.
# Usage: accessible_paste_x11.sh PROGRAM PUZZLE_FILE
program=$1
puzzles=$2
if [ -z "${GRIDWRIGHT_TEST_XDISPLAY:-}" ]; then
  echo "SKIPPED: no X server (start Xvfb with scripts/test-services.sh)"
  exit 77
fi
if ! command -v dbus-run-session >/dev/null 2>&1; then
  echo "SKIPPED: dbus-run-session (dbus) is not installed"
  exit 77
fi
# The first puzzle of the file; Debian's own python3, which has pyatspi.
puzzle=$(grep -v '^#' "$puzzles" | head -n 1 | tr -d '\r\n')
exec dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/accessible_paste_x11.py" \
  "$program" "$GRIDWRIGHT_TEST_XDISPLAY" "$puzzle"
