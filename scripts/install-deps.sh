#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages Jex Editor needs to build, test and run, when they are missing.
# Idempotent: does nothing (not even `apt-get update`) when everything is already there.
# With --fuzz, installs only what the fuzz build needs (clang with libFuzzer and the sanitizer
# runtimes); scripts/fuzz.sh runs it so.
set -euo pipefail

packages=(
    # toolchain
    g++ cmake ninja-build pkg-config git
    # Qt 6: widgets, print support, network (single instance), translations (German buttons)
    qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev qt6-translations-l10n qt6-l10n-tools
    # edit control
    libqscintilla2-qt6-dev
    # spell checking and its dictionaries
    libhunspell-dev hunspell-de-de hunspell-en-us
    # desktop integration (recently-used.xbel through GBookmarkFile), CP850 through glibc iconv
    libglib2.0-dev shared-mime-info desktop-file-utils
    # fonts metric-compatible with the stored font names
    fonts-liberation2 fontconfig
    # benchmarks
    libbenchmark-dev
    # tests: PDF output read back, offscreen/xvfb GUI runs, real processes for tool tests, the RTF
    # export read back
    poppler-utils xvfb xauth unrtf
)
if [ "${1:-}" = "--fuzz" ]; then
    packages=(clang libclang-rt-dev)
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
