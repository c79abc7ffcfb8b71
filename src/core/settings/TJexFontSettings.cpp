// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings/TJexFontSettings.h"

// Converts stored font settings to a QFont and carries style bits between an integer and either
// font form. A replacement family applies only when the whole name matches, ignoring case, and
// that family is not empty.
QFont TJexFontSettings::ToQFont(const QString& generalFamily, const QString& fixedFamily) const
{
    QString family = Name;
    if (Name.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0 &&
        !generalFamily.isEmpty())
        family = generalFamily;
    else if (Name.compare(QLatin1String("Terminal"), Qt::CaseInsensitive) == 0 &&
             !fixedFamily.isEmpty())
        family = fixedFamily;
    QFont font(family);
    // QFont accepts only point sizes above zero, so a size of 0 or less becomes 8.
    font.setPointSize(Size > 0 ? Size : 8);
    font.setBold(Style & fsBold);
    font.setItalic(Style & fsItalic);
    font.setUnderline(Style & fsUnderline);
    font.setStrikeOut(Style & fsStrikeOut);
    return font;
}

int GetFontStyleFromInt(const TJexFontSettings& font)
{
    return font.Style & 15;
}

int GetFontStyleFromInt(const QFont& font)
{
    return (font.bold() ? fsBold : 0) | (font.italic() ? fsItalic : 0) |
           (font.underline() ? fsUnderline : 0) | (font.strikeOut() ? fsStrikeOut : 0);
}

void SetFontStyleFromInt(TJexFontSettings& font, int bits)
{
    // With Style 3 (bold, italic) and bits 4, clearing bold leaves 2 and underline is added,
    // giving 6.
    font.Style =
        (font.Style & ~fsBold) | (bits & fsBold) | (bits & (fsItalic | fsUnderline | fsStrikeOut));
}

void SetFontStyleFromInt(QFont& font, int bits)
{
    font.setBold(bits & fsBold);
    if (bits & fsItalic)
        font.setItalic(true);
    if (bits & fsUnderline)
        font.setUnderline(true);
    if (bits & fsStrikeOut)
        font.setStrikeOut(true);
}
