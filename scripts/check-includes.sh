#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the include directions between the source folders: every #include "layer/folder/X.h"
# in src/ must point to a folder that the including folder may use, as the table below lists.
# A folder may always include its own files.
#
#   scripts/check-includes.sh            fails (exit 1) when an include breaks the table
#   scripts/check-includes.sh --report   lists the violations and succeeds
# It runs check-scintilla.sh as well: no Scintilla message in src/gui or src/core.
set -euo pipefail

# Including folder (pattern)   folders it may include (patterns). The first row whose pattern
# matches the including folder decides. The layers stack as core < editor < gui; inside core,
# util is the bottom and settings the only folder that gathers the others; inside editor, the
# document (TSynEdit) sits above its helpers, which never include it; editor/util holds the
# types and the document accessor they share. Inside gui, the floors from the bottom: util;
# base (the command rows and the interfaces of the windows that hold commands and documents);
# the shared windows (document, errors, settings, layout); the subsystems; app (the main
# window and the program) on top. No folder includes one on a floor above it.
RULES=(
    "core/util        core/util"
    "core/keys        core/util"
    "core/search      core/util"
    "core/document    core/util"
    "core/errors      core/util"
    "core/shell       core/util"
    "core/settings    core/util core/keys core/search"
    "core/*           core/*"
    "editor/util      core/*"
    "editor/document  core/* editor/util editor/keys editor/search editor/settings editor/highlight editor/spell"
    "editor/spell     core/* editor/util editor/highlight"
    "editor/*         core/* editor/util editor/keys editor/search editor/settings"
    "gui/util         core/* editor/*"
    "gui/base         core/* editor/* gui/util"
    "gui/document     core/* editor/* gui/util gui/base"
    "gui/errors       core/* editor/* gui/util gui/base"
    "gui/settings     core/* editor/* gui/util gui/base"
    "gui/layout       core/* editor/* gui/util gui/base"
    "gui/app          core/* editor/* gui/*"
    "gui/*            core/* editor/* gui/util gui/base gui/document gui/errors gui/settings gui/layout"
    "*                core/* editor/* gui/*"
)

report_only=false
[ "${1:-}" = "--report" ] && report_only=true
cd "$(dirname "$0")/../src"

# Sets `folder`: "core/util/uJexTools.h" -> "core/util"; a file at the top of src -> its layer
# or ".".
folder_of() {
    local rest=${1#*/}
    case $1 in
    */*/*) folder="${1%%/*}/${rest%%/*}" ;;
    */*) folder="${1%%/*}" ;;
    *) folder="." ;;
    esac
}

# Prints the pattern of the deciding row and returns 0 when source may include target.
allowed() {
    local source=$1 target=$2 row pattern targets t
    [ "$source" = "$target" ] && return 0
    for row in "${RULES[@]}"; do
        read -r pattern targets <<<"$row"
        # shellcheck disable=SC2053
        if [[ $source == $pattern ]]; then
            rule=$pattern
            for t in $targets; do
                [[ $target == $t ]] && return 0
            done
            return 1
        fi
    done
    rule="(none)"
    return 1
}

violations=0
while IFS= read -r file; do
    folder_of "$file"
    source=$folder
    while IFS=: read -r line include; do
        include=${include#*\"}
        include=${include%%\"*}
        case ${include%%/*} in
        core | editor | gui) ;;
        *) continue ;;
        esac
        folder_of "$include"
        target=$folder
        rule=""
        if ! allowed "$source" "$target"; then
            echo "src/$file:$line: $source may not include \"$include\" (rule \"$rule\")"
            violations=$((violations + 1))
        fi
    done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"' "$file" || true)
done < <(find . -type f \( -name '*.h' -o -name '*.cpp' \) | sed 's|^\./||' | sort)

# Beside the includes: no Scintilla message outside the editor layer.
if $report_only; then
    echo "check-includes: $violations violation(s)"
    ../scripts/check-scintilla.sh --report
    exit 0
fi
scintilla_ok=true
../scripts/check-scintilla.sh || scintilla_ok=false
if [ "$violations" -gt 0 ]; then
    echo "check-includes: $violations include(s) against the allowed directions" \
        "(table in scripts/check-includes.sh)" >&2
    exit 1
fi
$scintilla_ok || exit 1
