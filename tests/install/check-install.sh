#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix and checks what the desktop needs from it: the
# program, a valid desktop entry whose MIME types the system knows, the icon in every size
# and Qt's German translation.
# Usage: check-install.sh BUILD_DIR [TRANSLATION_FILE ...]; $CMAKE names the cmake to use.
set -euo pipefail

build=$1
shift
translations=("$@")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

prefix=$tmp/prefix
"${CMAKE:-cmake}" --install "$build" --prefix "$prefix" >"$tmp/install.log" ||
    { cat "$tmp/install.log" >&2; exit 1; }

[ -x "$prefix/bin/jexeditor" ] || fail "bin/jexeditor missing or not executable"

entry=$prefix/share/applications/jexeditor.desktop
[ -f "$entry" ] || { fail "share/applications/jexeditor.desktop missing"; exit 1; }
value() { sed -n "s/^$1=//p" "$entry" | head -n 1; }

if command -v desktop-file-validate >/dev/null; then
    # Errors and warnings fail; hints do not.
    if ! output=$(desktop-file-validate "$entry" 2>&1) || grep -q -e 'error:' -e 'warning:' <<<"$output"; then
        fail "desktop-file-validate: $output"
    fi
else
    echo "desktop-file-validate not installed: entry not validated"
fi

# Exec names the installed program, %F hands it the selected files.
[ "$(value Exec)" = "jexeditor %F" ] || fail "Exec is '$(value Exec)'"
[ "$(value Name)" = "Jex Editor" ] || fail "Name is '$(value Name)'"
[ "$(value StartupWMClass)" = "jexeditor" ] || fail "StartupWMClass is '$(value StartupWMClass)'"

# Every MIME type must be one the shared MIME database defines, else "Open With" never
# offers the program for it.
mimeDirs=()
IFS=: read -r -a dataDirs <<<"${XDG_DATA_DIRS:-/usr/local/share:/usr/share}"
for dir in "${dataDirs[@]}"; do
    [ -d "$dir/mime" ] && mimeDirs+=("$dir/mime")
done
mimeTypes=$(value MimeType)
[[ "$mimeTypes" == *"text/plain;"* ]] || fail "MimeType lacks text/plain"
if [ ${#mimeDirs[@]} -gt 0 ]; then
    IFS=';' read -r -a types <<<"$mimeTypes"
    for type in "${types[@]}"; do
        found=0
        for dir in "${mimeDirs[@]}"; do
            [ -f "$dir/$type.xml" ] && found=1
        done
        [ $found -eq 1 ] || fail "MIME type $type is unknown to the shared MIME database"
    done
else
    echo "no shared MIME database: MIME types not checked"
fi

# The icon the entry names, scalable and in each pixel size (the PNG header's width and height).
icon=$(value Icon)
icons=$prefix/share/icons/hicolor
[ -f "$icons/scalable/apps/$icon.svg" ] || fail "scalable icon $icon.svg missing"
for size in 16 32 48 64 128 256; do
    png=$icons/${size}x${size}/apps/$icon.png
    if [ ! -f "$png" ]; then
        fail "icon $png missing"
        continue
    fi
    read -r -a header < <(od -An -tu1 -j16 -N8 "$png")
    width=$(((header[0] << 24) | (header[1] << 16) | (header[2] << 8) | header[3]))
    height=$(((header[4] << 24) | (header[5] << 16) | (header[6] << 8) | header[7]))
    [ "$width" -eq "$size" ] && [ "$height" -eq "$size" ] ||
        fail "$png is ${width}x${height}, not ${size}x${size}"
done

# Where TJexApplication::TranslationFolders looks beside the program.
for file in "${translations[@]}"; do
    [ -s "$prefix/share/jexeditor/translations/$file" ] || fail "translation $file missing"
done

# A packager's staged install: DESTDIR in front of every installed path.
DESTDIR=$tmp/stage "${CMAKE:-cmake}" --install "$build" --prefix /usr >"$tmp/stage.log" ||
    { cat "$tmp/stage.log" >&2; exit 1; }
for file in bin/jexeditor share/applications/jexeditor.desktop \
    share/icons/hicolor/scalable/apps/jexeditor.svg; do
    [ -e "$tmp/stage/usr/$file" ] || fail "DESTDIR install lacks /usr/$file"
done

if [ $failures -gt 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "install into a temporary prefix: all checks passed"
