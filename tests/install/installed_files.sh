#!/usr/bin/env bash
# The install under /usr in ROOT: every file in its place, nothing of the
# Debian package's own (games/, doc/), and the installed batch tool makes and
# grades a puzzle, writes a booklet through its helper, and gives the project
# version.
# Usage: installed_files.sh ROOT VERSION
set -uo pipefail
root=${1:?install root} version=${2:?project version}
status=0
fail() { echo "FAIL: $*"; status=1; }

id=org.example.Gridwright
expected=(
  usr/bin/gridwright usr/bin/gridwright-cli usr/libexec/gridwright/gridwright-cli-book
  usr/share/gridwright/sounds/ding.wav usr/share/gridwright/sounds/dingdong.wav
  usr/share/gridwright/sounds/success.wav usr/share/gridwright/sounds/error.wav
  "usr/share/applications/$id.desktop" "usr/share/metainfo/$id.metainfo.xml"
  "usr/share/icons/hicolor/scalable/apps/$id.svg"
  usr/share/man/man6/gridwright.6.gz usr/share/man/man6/gridwright-cli.6.gz
)
for size in 48 64 128 256; do expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$id.png"); done
for f in "${expected[@]}"; do
  [ -f "$root/$f" ] || fail "missing $f"
done
for f in usr/bin/gridwright usr/bin/gridwright-cli usr/libexec/gridwright/gridwright-cli-book; do
  [ -x "$root/$f" ] || fail "$f is not executable"
done
for f in usr/bin/Sounds usr/games usr/share/doc; do
  [ ! -e "$root/$f" ] || fail "$f should not be installed"
done

cli=$root/usr/bin/gridwright-cli
out=$("$cli" --version) || fail "--version failed"
[ "$out" = "gridwright-cli $version" ] || fail "--version says '$out', not 'gridwright-cli $version'"

puzzle=$("$cli" make --level easy --seed 11) || fail "make failed"
[[ $puzzle =~ ^[1-9.]{81}$ ]] || fail "make wrote '$puzzle'"
graded=$(printf '%s\n' "$puzzle" | "$cli" grade) || fail "grade failed"
IFS=$'\t' read -r -a columns <<<"$graded"
[ "${#columns[@]}" -eq 7 ] || fail "grade wrote ${#columns[@]} columns: '$graded'"
[ "${columns[0]:-}" = "$puzzle" ] || fail "grade echoed '${columns[0]:-}'"
[ "${columns[1]:-}" = solved ] || fail "the made puzzle was not solved: '$graded'"

booklet=$(mktemp -d)
trap 'rm -rf "$booklet"' EXIT
QT_QPA_PLATFORM=xcb DISPLAY= "$cli" book -o "$booklet/b.pdf" --level easy --count 2 ||
  fail "book failed"
head -c 5 "$booklet/b.pdf" 2>/dev/null | grep -q '^%PDF-' || fail "book wrote no PDF"

[ $status -eq 0 ] && echo "installed files and batch tool in order"
exit $status
