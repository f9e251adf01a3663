#!/usr/bin/env bash
# Runs a standard validator on one of the files that ship with the program
# and fails on any complaint, warnings included. Skips when the validator is
# not installed (scripts/setup.sh installs them with the test packages).
# Usage: validate.sh desktop-entry|metainfo|manual-page FILE
set -uo pipefail
kind=${1:?kind} file=${2:?file}
need() {
  command -v "$1" >/dev/null 2>&1 ||
    { echo "SKIPPED: $1 is not installed (scripts/setup.sh installs it)"; exit 77; }
}
case $kind in
  desktop-entry)
    need desktop-file-validate
    out=$(desktop-file-validate "$file" 2>&1)
    ;;
  metainfo)
    need appstreamcli
    out=$(appstreamcli validate --no-net --pedantic --no-color "$file" 2>&1)
    [ $? -eq 0 ] || { echo "$out"; exit 1; }
    # Pedantic notes are printed but let pass; anything stronger fails.
    out=$(grep -E '^[EW]: ' <<<"$out")
    ;;
  manual-page)
    need man
    # Formats the page for an 80-column terminal with all of groff's warnings
    # on (-ww; "all" is not passed through by man);
    # man passes groff's complaints on standard error.
    out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings=w --local-file "$file" 2>&1 >/dev/null)
    ;;
  *)
    echo "unknown kind $kind" >&2
    exit 2
    ;;
esac
if [ -n "$out" ]; then
  echo "$out"
  echo "FAIL: $file does not pass cleanly"
  exit 1
fi
echo "$file passes"
