// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings/uJexColors.h"

// Translates between stored colour numbers and Qt colours. One direction resolves system colours
// through the given palette, the other packs red, green and blue into a direct colour, so a system
// colour sent through both comes back as a fixed one.
QColor ColorToQColor(TColor color, const QPalette& palette)
{
    // Must come before the direct case: neither value is a system colour, so clNone would be
    // unpacked as white and clDefault as black.
    if (color == clNone || color == clDefault)
        return QColor();
    if (!IsSystemColor(color)) {
        // Red sits in the lowest byte: clMaroon, 0x000080, gives red 128, and clNavy, 0x800000,
        // gives blue 128.
        const auto c = static_cast<quint32>(color);
        return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    }
    // Only the low byte counts: clBtnFace is 0x8000000F, so the index is 15.
    const int index = static_cast<int>(static_cast<quint32>(color) & 0xFF);
    using R = QPalette::ColorRole;
    switch (index) {
    case COLOR_WINDOW:
        return palette.color(QPalette::Active, R::Base);
    case COLOR_WINDOWTEXT:
        return palette.color(QPalette::Active, R::Text);
    case COLOR_MENU:
    case COLOR_MENUBAR:
    case COLOR_BTNFACE:
    case COLOR_SCROLLBAR:
    case COLOR_ACTIVEBORDER:
    case COLOR_INACTIVEBORDER:
        return palette.color(QPalette::Active, R::Button);
    case COLOR_MENUTEXT:
    case COLOR_BTNTEXT:
        return palette.color(QPalette::Active, R::ButtonText);
    case COLOR_HIGHLIGHT:
    case COLOR_MENUHILIGHT:
    case COLOR_ACTIVECAPTION:
    case COLOR_GRADIENTACTIVECAPTION:
        return palette.color(QPalette::Active, R::Highlight);
    case COLOR_HIGHLIGHTTEXT:
    case COLOR_CAPTIONTEXT:
        return palette.color(QPalette::Active, R::HighlightedText);
    case COLOR_GRAYTEXT:
    case COLOR_INACTIVECAPTIONTEXT:
        return palette.color(QPalette::Disabled, R::Text);
    case COLOR_INFOBK:
        return palette.color(QPalette::Active, R::ToolTipBase);
    case COLOR_INFOTEXT:
        return palette.color(QPalette::Active, R::ToolTipText);
    case COLOR_BTNSHADOW:
        return palette.color(QPalette::Active, R::Dark);
    case COLOR_3DDKSHADOW:
        return palette.color(QPalette::Active, R::Shadow);
    case COLOR_BTNHIGHLIGHT:
        return palette.color(QPalette::Active, R::Light);
    case COLOR_3DLIGHT:
        return palette.color(QPalette::Active, R::Midlight);
    case COLOR_HOTLIGHT:
        return palette.color(QPalette::Active, R::Link);
    case COLOR_BACKGROUND:
    case COLOR_APPWORKSPACE:
    case COLOR_WINDOWFRAME:
    case COLOR_INACTIVECAPTION:
    case COLOR_GRADIENTINACTIVECAPTION:
        return palette.color(QPalette::Active, R::Window);
    // Indexes without a case, such as 25 or 31, end here.
    default:
        return palette.color(QPalette::Active, R::Window);
    }
}

TColor QColorToColor(const QColor& color)
{
    // clDefault also comes back as clNone, since both became an invalid colour.
    if (!color.isValid())
        return clNone;
    // Alpha is dropped. Red 255, green 128, blue 0 gives 0x0080FF.
    return static_cast<TColor>(static_cast<quint32>(color.red()) |
                               (static_cast<quint32>(color.green()) << 8) |
                               (static_cast<quint32>(color.blue()) << 16));
}
