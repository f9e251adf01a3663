#!/usr/bin/env bash
# Runs a standard validator on one of the files that ship with the program
# and fails on any complaint, warnings included. Skips when the validator is
# not installed (scripts/setup.sh installs them with the test packages).
# Usage: validate.sh desktop-entry|manual-page FILE
#        validate.sh metainfo ROOT   (an install tree: the metadata file, and
#                                     its links to the desktop entry and icon)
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
    out=
    for command in validate validate-tree; do
      target=$file
      [ $command = validate ] && target=$(echo "$file"/usr/share/metainfo/*.metainfo.xml)
      said=$(appstreamcli $command --no-net --pedantic --no-color "$target" 2>&1)
      code=$?
      echo "$said"
      # Pedantic notes are let pass; anything stronger fails.
      [ $code -eq 0 ] || out+="appstreamcli $command failed"$'\n'
      out+=$(grep -E '^ *[EW]: ' <<<"$said")
    done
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
