#!/bin/sh
# Renders the program icon from its scalable drawing into the PNG sizes the
# desktop and the window use (hicolor/NxN/apps). Run from anywhere after
# changing the drawing; writes beside this script. Needs rsvg-convert
# (Debian package librsvg2-bin).
set -eu
cd "$(dirname "$0")"
svg=hicolor/scalable/apps/org.example.Gridwright.svg
for size in 48 64 128 256; do
  mkdir -p "hicolor/${size}x${size}/apps"
  rsvg-convert --width "$size" --height "$size" --format png \
    --output "hicolor/${size}x${size}/apps/org.example.Gridwright.png" "$svg"
done
