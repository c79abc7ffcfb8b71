// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/settings/uJexColors.h"

#include <QString>

// One kind of token of a language and how it looks. The storage name ("Comment", "Reserved
// Word", ...) is part of the settings files and of the spell checker's list of token kinds, so
// the same kind has the same name in every language.
struct TSynHighlighterAttribute
{
    // Style bits, as the settings files store them.
    enum TStyle
    {
        fsBold = 1,
        fsItalic = 2,
        fsUnderline = 4,
        fsStrikeOut = 8
    };

    QString Name;
    TColor Background = clNone;
    TColor Foreground = clNone;
    int Style = 0;

    bool operator==(const TSynHighlighterAttribute&) const = default;
};
