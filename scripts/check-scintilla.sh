#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that gui and core never talk to Scintilla: they reach the edit control through the
# named operations of TSynEdit, so a Scintilla message (SendScintilla, an SCI_ or SCN_ name,
# QsciScintillaBase or its header) in src/gui or src/core is refused. Comment lines don't count.
# check-includes.sh runs it.
#
#   scripts/check-scintilla.sh            fails (exit 1) with file:line for each one
#   scripts/check-scintilla.sh --report   lists them and succeeds
set -euo pipefail

report_only=false
[ "${1:-}" = "--report" ] && report_only=true
cd "$(dirname "$0")/.."

pattern='SendScintilla|\bSC[IN]_[A-Z0-9_]+|QsciScintillaBase|<Qsci/qsciscintillabase\.h>'
violations=0
while IFS=: read -r file line text; do
    [[ $text =~ ^[[:space:]]*// ]] && continue
    word=$(grep -oE "$pattern" <<<"$text" | head -n 1)
    echo "$file:$line: Scintilla message \"$word\" outside the editor layer; use a named" \
        "operation of TSynEdit (src/editor/document/TSynEdit.h)"
    violations=$((violations + 1))
done < <(grep -rnE --include='*.h' --include='*.cpp' "$pattern" src/gui src/core | sort -t: -k1,1 -k2,2n || true)

if $report_only; then
    echo "check-scintilla: $violations violation(s)"
    exit 0
fi
if [ "$violations" -gt 0 ]; then
    echo "check-scintilla: $violations Scintilla message(s) in src/gui or src/core" >&2
    exit 1
fi
