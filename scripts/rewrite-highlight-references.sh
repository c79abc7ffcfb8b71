#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Rewrites the highlighter references (tests/core/languages/reference/*.tokens) from what the
# tokenizers give now, then shows which changed. Read the diff before committing it: every
# changed line is a changed token.
# Usage: scripts/rewrite-highlight-references.sh [build folder, default build]
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
cd "$root"

nice cmake --build "$build" -j2 --target core_languages_HighlighterReferences
status=0
JEX_REWRITE_REFERENCES=1 QT_QPA_PLATFORM=offscreen \
    "$build/tests/core_languages_HighlighterReferences" -silent || status=$?
git diff --stat -- tests/core/languages/reference
git ls-files --others --exclude-standard -- tests/core/languages/reference | sed 's/^/new: /'
# A failure above (an input breaking the invariants, a language without an input) leaves
# that input's reference as it was.
exit "$status"
