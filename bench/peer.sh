#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Opens the peer harness's big C files in our editor and in SciTE, interleaved run by run, plain
# and highlighted (our C++ highlighter with ".c" assigned to it), and prints the medians:
# time to idle, CPU seconds, peak memory.
#
#   bench/peer.sh [RUNS] [FILES...]      (default: 3 runs of bench_c50.c and bench_c200.c)
#
# PERF_DIR as in the harness (default /tmp/perf); the files are generated there when missing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
peer="$root/../shared/peer-bench"
[ -f "$peer/gui_open.py" ] || { echo "peer.sh: $peer/gui_open.py not found" >&2; exit 2; }
runs=${1:-3}
shift || true
files=("$@")
[ ${#files[@]} -gt 0 ] || files=(bench_c50.c bench_c200.c)
export PERF_DIR=${PERF_DIR:-${TMPDIR:-/tmp}/perf}

missing=()
for p in xvfb xdotool x11-utils scite; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
    $SUDO apt-get update -qq && $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
[ -f "$PERF_DIR/data/bench_c200.c" ] || python3 "$peer/gen_files.py" "$PERF_DIR/data"

export OUR_BUILD="$root/build-bench-startup"
cmake -S "$root" -B "$OUR_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DJEX_BUILD_TESTS=OFF >/dev/null
cmake --build "$OUR_BUILD" --target jexeditor >/dev/null

display=:78
Xvfb "$display" -screen 0 1920x1080x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
sleep 1

out="$PERF_DIR/results/peer-$(date +%Y%m%d-%H%M%S).jsonl"
mkdir -p "$PERF_DIR/results" "$PERF_DIR/homes"
one() { # config section file
    python3 "$peer/gui_open.py" --display "$display" --config "$1" --editor "$2" \
        --file "$PERF_DIR/data/$3" --runs 1 --timeout 180 --out "$out" \
        --homes "$PERF_DIR/homes" --continue-after-fail >/dev/null
}
for f in "${files[@]}"; do
    for _ in $(seq "$runs"); do
        one "$root/bench/peer-editors.ini" jex-plain "$f"
        one "$peer/editors.ini" scite-plain "$f"
        one "$root/bench/peer-editors.ini" jex-cpp "$f"
        one "$peer/editors.ini" scite-utf8 "$f"
    done
done

python3 - "$out" <<'PY'
import json, statistics, sys, os
# Each case starts with a warm-up run (file cache, fonts), which is left out.
rows = [r for r in map(json.loads, open(sys.argv[1])) if not r.get("warmup")]
cases = {}
for r in rows:
    key = (r["file"], r["label"])
    cases.setdefault(key, []).append(r)
print("%-14s %-12s %5s %9s %8s %9s %6s" % ("file", "editor", "ok", "idle_s", "cpu_s", "peak_MB", "xfile"))
for (f, ed), rs in sorted(cases.items()):
    ok = [r for r in rs if r.get("status") == "ok"]
    med = lambda k: statistics.median(r[k] for r in ok) if ok else float("nan")
    size = rs[0].get("bytes") or 1
    print("%-14s %-12s %2d/%-2d %9.2f %8.2f %9.0f %6.2f" % (f, ed, len(ok), len(rs), med("t_idle"),
          med("cpu_s"), med("hwm_kb") / 1024, med("hwm_kb") * 1024 / size))
PY
echo "raw: $out"
