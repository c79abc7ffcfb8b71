// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/uColorNames.h"

// Supplies one fixed table of colour values with their display names and looks up a value's
// position in it. The table is built on the first call and kept for the rest of the run, so the
// returned reference stays valid and the SystemColor entries hold what that call returned.
// ColorNameIndex searches the same table, so an index it returns is valid for ColorNames;
// inserting or moving an entry shifts the indexes after it. Where two entries hold the same value,
// the order also decides which name is found.
const QList<TColorName>& ColorNames()
{
    // Numeric entries hold blue in the high byte and red in the low one: 0xFFFF00 is Aqua, with
    // full blue and green and no red, and not yellow as in HTML notation.
    static const QList<TColorName> names = {
        {clBlack, QStringLiteral("Schwarz")},
        {clMaroon, QStringLiteral("Maroon")},
        {clGreen, QStringLiteral("Grün")},
        {clOlive, QStringLiteral("Olive")},
        {clNavy, QStringLiteral("Navy")},
        {clPurple, QStringLiteral("Lila")},
        {clTeal, QStringLiteral("Teal")},
        {clGray, QStringLiteral("Grau")},
        {clSilver, QStringLiteral("Silber")},
        {clRed, QStringLiteral("Rot")},
        {0x00FF00, QStringLiteral("Lime")},
        {clYellow, QStringLiteral("Gelb")},
        {clBlue, QStringLiteral("Blau")},
        {clFuchsia, QStringLiteral("Fuchsia")},
        {0xFFFF00, QStringLiteral("Aqua")},
        {0xC0C0C0, QStringLiteral("Hellgrau")},
        {0x808080, QStringLiteral("Dunkelgrau")},
        {clWhite, QStringLiteral("Weiß")},
        {0xC0DCC0, QStringLiteral("Money Green")},
        {0xF0CAA6, QStringLiteral("Sky Blue")},
        {0xF0FBFF, QStringLiteral("Cream")},
        {0xA4A0A0, QStringLiteral("Medium Gray")},
        {SystemColor(COLOR_SCROLLBAR), QStringLiteral("ScrollBar")},
        {SystemColor(COLOR_BACKGROUND), QStringLiteral("Background")},
        {SystemColor(COLOR_ACTIVECAPTION), QStringLiteral("Active Caption")},
        {SystemColor(COLOR_INACTIVECAPTION), QStringLiteral("Inactive Caption")},
        {SystemColor(COLOR_MENU), QStringLiteral("Menu")},
        {SystemColor(COLOR_WINDOW), QStringLiteral("Window")},
        {SystemColor(COLOR_WINDOWFRAME), QStringLiteral("Window Frame")},
        {SystemColor(COLOR_MENUTEXT), QStringLiteral("Menu Text")},
        {SystemColor(COLOR_WINDOWTEXT), QStringLiteral("Window Text")},
        {SystemColor(COLOR_CAPTIONTEXT), QStringLiteral("Caption Text")},
        {SystemColor(COLOR_ACTIVEBORDER), QStringLiteral("Active Border")},
        {SystemColor(COLOR_INACTIVEBORDER), QStringLiteral("Inactive Border")},
        {SystemColor(COLOR_APPWORKSPACE), QStringLiteral("Application Workspace")},
        {SystemColor(COLOR_HIGHLIGHT), QStringLiteral("Highlight")},
        {SystemColor(COLOR_HIGHLIGHTTEXT), QStringLiteral("Highlight Text")},
        {SystemColor(COLOR_BTNFACE), QStringLiteral("Button Face")},
        {SystemColor(COLOR_BTNSHADOW), QStringLiteral("Button Shadow")},
        {SystemColor(COLOR_GRAYTEXT), QStringLiteral("Gray Text")},
        {SystemColor(COLOR_BTNTEXT), QStringLiteral("Button Text")},
        {SystemColor(COLOR_INACTIVECAPTIONTEXT), QStringLiteral("Inactive Caption Text")},
        {SystemColor(COLOR_BTNHIGHLIGHT), QStringLiteral("Button Highlight")},
        {SystemColor(COLOR_3DDKSHADOW), QStringLiteral("3D Dark Shadow")},
        {SystemColor(COLOR_3DLIGHT), QStringLiteral("3D Light")},
        {SystemColor(COLOR_INFOTEXT), QStringLiteral("Info Text")},
        {SystemColor(COLOR_INFOBK), QStringLiteral("Info Background")},
        {SystemColor(COLOR_HOTLIGHT), QStringLiteral("Hot Light")},
        {SystemColor(COLOR_GRADIENTACTIVECAPTION), QStringLiteral("Gradient Active Caption")},
        {SystemColor(COLOR_GRADIENTINACTIVECAPTION), QStringLiteral("Gradient Inactive Caption")},
        {SystemColor(COLOR_MENUHILIGHT), QStringLiteral("Menu Highlight")},
        {SystemColor(COLOR_MENUBAR), QStringLiteral("MenuBar")},
        {clNone, QStringLiteral("None")},
        {clDefault, QStringLiteral("Default")},
    };
    return names;
}

// Compares the stored values exactly and takes the first match, so a later entry with an equal
// value is never returned. 0x00FF00 gives 10, the position of Lime. A system colour is found by
// its SystemColor value, not by the shade it currently shows. A colour outside the table gives -1,
// which callers must test before using it as an index.
int ColorNameIndex(TColor color)
{
    const QList<TColorName>& names = ColorNames();
    for (int i = 0; i < names.size(); ++i)
        if (names[i].Color == color)
            return i;
    return -1;
}
