#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the program icon's PNG sizes from the scalable one (rsvg-convert, else ImageMagick).
# A developer's helper: the PNGs are committed, the build does not run it.
set -euo pipefail
cd "$(dirname "$0")/hicolor"
svg=scalable/apps/jexeditor.svg
for size in 16 32 48 64 128 256; do
    mkdir -p "${size}x${size}/apps"
    out="${size}x${size}/apps/jexeditor.png"
    if command -v rsvg-convert >/dev/null; then
        rsvg-convert -w "$size" -h "$size" -o "$out" "$svg"
    else
        convert -background none -density 384 "$svg" -resize "${size}x${size}" -depth 8 -strip "$out"
    fi
done
