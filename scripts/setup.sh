#!/usr/bin/env bash
# Installs the Debian packages that Gridwright needs, by role:
#   build   compiler, CMake and the Qt 6 development files
#   run     what the program needs at run time beyond its libraries: the fonts
#           its windows ask for
#   test    GoogleTest, Google Benchmark and the peer for the benchmarks, the
#           desktop test services (virtual display, print server, sound
#           server, clipboard tools) and the tools that check the install
#           files and the Debian package
# Usage: scripts/setup.sh [build] [run] [test]   (no argument: all three)
# scripts/run.sh asks for build and run, scripts/test.sh for all three.
# Only packages that dpkg does not already report as installed are fetched,
# so a second run costs nothing. Works as root (or through sudo) on Debian 12.
set -euo pipefail

build_packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-multimedia-dev libgl-dev
)
run_packages=(
  # metric-compatible stand-ins for Arial, Times New Roman, Verdana, Comic Sans MS
  fonts-liberation2 fonts-dejavu-core fonts-comic-neue
)
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev clang-format
  # the window-close helper of the desktop tests
  libxcb1-dev
  # desktop test services: virtual display, print server, sound server, clipboard
  xvfb xauth xdotool xclip cups printer-driver-cups-pdf pulseaudio pulseaudio-utils
  sox poppler-utils imagemagick
  # what a screen reader sees: the accessibility bus and Python's AT-SPI client
  dbus at-spi2-core python3-pyatspi
  # validators of the desktop entry, the metadata and the manual pages; the
  # Debian package's tools
  desktop-file-utils appstream man-db groff-base dpkg-dev lintian
  # a peer for the benchmarks
  qqwing
)

roles=("$@")
if [ ${#roles[@]} -eq 0 ]; then roles=(build run test); fi
packages=()
for role in "${roles[@]}"; do
  case $role in
    build) packages+=("${build_packages[@]}") ;;
    run) packages+=("${run_packages[@]}") ;;
    test) packages+=("${test_packages[@]}") ;;
    *)
      echo "usage: $0 [build] [run] [test]" >&2
      exit 2
      ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg -s "$p" 2>/dev/null | grep -q '^Status: install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi

export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 update -q
"${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends "${missing[@]}"
