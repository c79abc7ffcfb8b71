#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up what is missing, builds Jex Editor and starts it with the given files.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh

build_dir=${JEX_BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build_dir" --target jexeditor
exec "$build_dir/src/jexeditor" "$@"
