#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Time from start to the first shown main window (and to idle), warm, under a private Xvfb,
# with the shared peer harness (../shared/peer-bench/gui_open.py) so that the figures compare
# with the other editors measured there.
#
#   bench/startup.sh [FILE] [RUNS]
#
# Without FILE it measures the bare start; with FILE, the start with that file opened.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
harness="$root/../shared/peer-bench/gui_open.py"
[ -f "$harness" ] || { echo "startup.sh: $harness not found" >&2; exit 2; }

missing=()
for p in xvfb xdotool x11-utils; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
    $SUDO apt-get update -qq && $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

build_dir="$root/build-bench-startup"
cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DJEX_BUILD_TESTS=OFF >/dev/null
cmake --build "$build_dir" --target jexeditor >/dev/null

display=:77
Xvfb "$display" -screen 0 1920x1080x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
sleep 1

file=${1:-}
runs=${2:-5}
out=$(mktemp)
args=(--display "$display" --label jexeditor --cmd "$build_dir/src/jexeditor {file}"
      --runs "$runs" --out "$out")
# The main window's caption is the product and version; the file shows in its document window.
[ -n "$file" ] && args+=(--file "$(realpath "$file")" --title "Jex Editor")
python3 "$harness" "${args[@]}"
rm -f "$out"
