// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/settings/uJexColors.h"

#include <QFont>
#include <QString>

// Font style bits as the settings file stores them.
enum TFontStyleBit
{
    fsBold = 1,
    fsItalic = 2,
    fsUnderline = 4,
    fsStrikeOut = 8
};

// A font as the settings keep it: name, size in points, colour and style bits. The stored
// names are kept as they are ("Courier New"); fontconfig finds metric-compatible fonts.
struct TJexFontSettings
{
    QString Name = QStringLiteral("Courier New");
    int Size = 8;
    TColor Color = clWindowText;
    int Style = 0;

    bool operator==(const TJexFontSettings&) const = default;

    // The font to draw with; "MS Sans Serif" and "Terminal" become the given general and fixed
    // system fonts (the caller knows them; empty families keep the stored name).
    QFont ToQFont(const QString& generalFamily = QString(),
                  const QString& fixedFamily = QString()) const;
};

// The style bits of a font.
int GetFontStyleFromInt(const TJexFontSettings& font);
int GetFontStyleFromInt(const QFont& font);
// Applies the low four bits: bold is set or cleared, the other styles are added when their bit
// is set (an existing italic, underline or strike-out is kept).
void SetFontStyleFromInt(TJexFontSettings& font, int bits);
void SetFontStyleFromInt(QFont& font, int bits);
