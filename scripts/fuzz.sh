#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets in build-fuzz (clang, sanitizers) and runs each for the given
# number of seconds (default 600) on its corpus in fuzz/corpus/<target>, which it seeds with the
# highlighters' sample texts, the highlighter reference inputs and the built-in highlighter settings.
# Prints one summary line per target; a fault's input lands in build-fuzz/artifacts/<target>/.
# Usage: scripts/fuzz.sh [seconds]
set -euo pipefail

seconds="${1:-600}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"
cd "$root"

"$root/scripts/install-deps.sh" --fuzz
if [ ! -f "$build/CMakeCache.txt" ]; then
    launcher=()
    if command -v ccache >/dev/null; then
        launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    fi
    CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DJEX_BUILD_TESTS=OFF -DJEX_BUILD_FUZZERS=ON \
        "${launcher[@]}" >/dev/null
fi
nice cmake --build "$build" -j2 --target fuzz_highlighters fuzz_settings

mkdir -p fuzz/corpus/fuzz_highlighters fuzz/corpus/fuzz_settings
find tests -name '*.ini' -size -64k -exec cp -n {} fuzz/corpus/fuzz_settings/ \;

status=0
for target in fuzz_highlighters fuzz_settings; do
    artifacts="$build/artifacts/$target"
    log="$build/$target.log"
    mkdir -p "$artifacts"
    result=0
    JEX_FUZZ_SEED_DIR="$root/fuzz/corpus/$target" ASAN_OPTIONS=detect_leaks=1 \
        UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        "$build/fuzz/$target" "fuzz/corpus/$target" -max_total_time="$seconds" -timeout=10 \
        -rss_limit_mb=2048 -max_len=8192 -print_final_stats=1 \
        -artifact_prefix="$artifacts/" >"$log" 2>&1 || result=$?
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)
    cov=$(grep -o 'cov: [0-9]*' "$log" | tail -n1 | grep -o '[0-9]*' || true)
    corpus=$(find "fuzz/corpus/$target" -type f | wc -l)
    if [ "$result" -eq 0 ]; then
        echo "$target: ${seconds} s, ${runs:-?} runs, coverage ${cov:-?}, corpus $corpus files, no fault"
    else
        status=1
        fault=$(grep -m1 -E 'ERROR|fuzz_highlighters:|runtime error|Test unit written' "$log" || true)
        echo "$target: FAULT after ${runs:-?} runs: ${fault:-exit $result} (log $log)"
    fi
done
exit "$status"
