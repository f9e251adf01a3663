#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Gridwright need.
# Only packages that dpkg does not already report as installed are fetched, so a
# second run costs nothing. Works as root (or through sudo) on Debian 12.
set -euo pipefail

packages=(
  # build
  build-essential cmake pkg-config
  qt6-base-dev qt6-multimedia-dev libgl-dev libxcb1-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev clang-format
  # desktop test services: virtual display, print server, sound server, clipboard
  xvfb xauth xdotool xclip cups printer-driver-cups-pdf pulseaudio pulseaudio-utils
  sox poppler-utils imagemagick
  fonts-liberation2 fonts-comic-neue fonts-dejavu-core
  # a peer for the benchmarks
  qqwing
)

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
