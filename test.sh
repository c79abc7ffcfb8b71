#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up what is missing, builds Jex Editor and runs all tests.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh

# The folders include each other only in the allowed directions (table in the script).
scripts/check-includes.sh

build_dir=${JEX_BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DJEX_BUILD_TESTS=ON
cmake --build "$build_dir" -j "$(nproc)"
ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)"
