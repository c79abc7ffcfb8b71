// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/settings/TJexFontSettings.h"

#include <QString>

// Sizes of text on the device that pages are laid out for, in that device's pixels. The layout
// measures with the device it draws on (a printer, or an image with the printer's resolution
// for the preview), so that what is measured is what is drawn.
class IPrintMetrics
{
public:
    virtual ~IPrintMetrics() = default;

    // The device's pixels per inch.
    virtual double Dpi() const = 0;
    // The handle of a font (name, size in points, style bits; the colour does not count);
    // the same font gives the same handle.
    virtual int Font(const TJexFontSettings& font) = 0;
    // From one line's top to the next's: ascent, descent and leading.
    virtual double LineHeight(int font) = 0;
    virtual double Ascent(int font) = 0;
    // The advance of one character (a Unicode code point).
    virtual double CharWidth(int font, char32_t ch) = 0;
    virtual double TextWidth(int font, const QString& text) = 0;
};
