#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Rewrites the exporters' references (tests/core/export/reference/<input>.html, .rtf, .tex) from
# what the exporters give now, then shows which changed. Read the diff before committing it.
# Usage: scripts/rewrite-export-references.sh [build folder, default build]
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
cd "$root"

nice cmake --build "$build" -j2 --target core_export_ExportReferences
JEX_REWRITE_REFERENCES=1 QT_QPA_PLATFORM=offscreen "$build/tests/core_export_ExportReferences" -silent
git diff --stat -- tests/core/export/reference
git ls-files --others --exclude-standard -- tests/core/export/reference | sed 's/^/new: /'
