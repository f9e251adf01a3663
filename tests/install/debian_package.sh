#!/usr/bin/env bash
# Builds the Debian package from the build tree with CPack, reads its control
# fields and its file list, runs the installed batch tool from the unpacked
# package, and runs lintian on it: no errors allowed; warnings are printed.
# Skips when the Debian tools are missing (scripts/setup.sh installs them
# with the test packages).
# Usage: debian_package.sh CPACK BUILD_DIR OUT_DIR VERSION
set -uo pipefail
cpack=${1:?cpack} build=${2:?build folder} out=${3:?output folder} version=${4:?version}
skip() { echo "SKIPPED: $*"; exit 77; }
status=0
fail() { echo "FAIL: $*"; status=1; }

for tool in dpkg-deb dpkg-shlibdeps lintian; do
  command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed (scripts/setup.sh installs it)"
done

rm -rf "$out"
mkdir -p "$out"
if ! "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1; then
  cat "$out/cpack.log"
  echo "FAIL: cpack did not build the package"
  exit 1
fi
deb=$out/gridwright_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { cat "$out/cpack.log"; ls "$out"; echo "FAIL: no $deb"; exit 1; }
echo "== $(basename "$deb")"

dpkg-deb --info "$deb" control
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = gridwright ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not $version"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)'"
[[ $(field Maintainer) =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer is '$(field Maintainer)'"
[ -n "$(field Description)" ] || fail "no Description"
depends=$(field Depends)
# From dpkg-shlibdeps (the linked libraries, with versions) and the packages
# of the Qt plugins: X11 platform, media backends, print server.
for package in libc6 libstdc++6 libqt6core6 libqt6widgets6 libqt6multimedia6 libqt6gui6 \
               libqt6printsupport6; do
  [[ ", $depends," == *", $package "* || ", $depends," == *", $package,"* ]] ||
    fail "Depends names no $package: $depends"
done

echo "== files"
dpkg-deb --contents "$deb" | tee "$out/contents.txt"
id=org.example.Gridwright
for f in usr/games/gridwright usr/games/gridwright-cli usr/libexec/gridwright/gridwright-cli-book \
         usr/share/gridwright/sounds/{ding,dingdong,success,error}.wav \
         "usr/share/applications/$id.desktop" "usr/share/metainfo/$id.metainfo.xml" \
         "usr/share/icons/hicolor/scalable/apps/$id.svg" \
         usr/share/icons/hicolor/{48x48,64x64,128x128,256x256}/apps/$id.png \
         usr/share/man/man6/gridwright.6.gz usr/share/man/man6/gridwright-cli.6.gz \
         usr/share/doc/gridwright/copyright usr/share/doc/gridwright/changelog.gz; do
  grep -q " \./$f\$" "$out/contents.txt" || fail "the package lacks /$f"
done
! grep -q ' \./usr/bin/' "$out/contents.txt" || fail "the package has programs in /usr/bin"

unpacked=$out/unpacked
dpkg-deb --extract "$deb" "$unpacked"
said=$("$unpacked/usr/games/gridwright-cli" -V) || fail "the packaged batch tool does not run"
[ "$said" = "gridwright-cli $version" ] || fail "the packaged batch tool says '$said'"
"$unpacked/usr/games/gridwright-cli" book -o "$out/booklet.pdf" --level easy ||
  fail "the packaged batch tool writes no booklet"

echo "== lintian"
lintian --fail-on error "$deb"
lintian_status=$?
[ $lintian_status -eq 0 ] || fail "lintian reports errors (status $lintian_status)"

[ $status -eq 0 ] && echo "package in order"
exit $status
