// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/print/TSynEditPrintHeaderFooter.h"
#include "core/print/TSynEditPrintMargins.h"
#include "core/settings/TJexFontSettings.h"
#include "core/settings/uJexColors.h"

#include <QString>
#include <QStringList>

class TIniFile;

// Everything the printed pages follow: margins, header and footer, what the text shows and
// how. The main window keeps one for the whole run; the values here are a fresh start's.
// Font and TabWidth are the document's own as soon as one is printed or previewed.
struct TSynEditPrintSettings
{
    int Copies = 1;
    TSynEditPrintMargins Margins;
    THeaderFooter Header{THeaderFooter::hftHeader};
    THeaderFooter Footer{THeaderFooter::hftFooter};
    bool LineNumbers = false;
    // The numbers stand in the left margin instead of before the text.
    bool LineNumbersInMargin = false;
    // The highlighter's colours (with Highlight); otherwise black on the page colour.
    bool Colors = false;
    // The highlighter's styles, and with Colors its colours; off: the plain font.
    bool Highlight = true;
    // Lines longer than the printable width go on in the next line; off: they are cut there.
    bool Wrap = true;
    int TabWidth = 8;
    // "MS Sans Serif" 11 pixels high, 8 points.
    TJexFontSettings Font{QStringLiteral("MS Sans Serif"), 8, clBlack, 0};
    QString Title = QStringLiteral("Jex Editor");
    TColor Color = clWhite; // the page

    bool operator==(const TSynEditPrintSettings&) const = default;
};

// The main window's header and footer until stored ones are read: right "Seite: $PAGENUM$ of
// $PAGECOUNT$" on line 1, "$TITLE$" left and "Druckdatum: $DATE$. Uhrzeit: $TIME$" (6 points)
// right on line 2; the footer "$PAGENUM$/$PAGECOUNT$" right.
void AddDefaultHeaderFooter(TSynEditPrintSettings& settings);

// The stored settings, section "Main", each key read with the current value as its default:
//   SynEditPrint_Header_..., SynEditPrint_Footer_...
//     Items_Count, Items0, Items1, ...   the items (HeaderFooterItemToText); only a present
//                                        Items_Count replaces the items
//     DefaultFontName/Size/Color/Style  the font of new items
//     FrameTypes                         ftLine, ftBox, ftShaded
//     LineColor, ShadedColor, MirrorPosition
//   SynEditPrint_Margins_UnitSystem     mm, cm, Inches, Thousandths Of Inches
//   SynEditPrint_Margins_Left ... _HFInternalMargin   millimetres, "." as decimal point
//   SynEditPrint_Margins_MirrorMargins
//   SynEditPrint_Colors, _LineNumbers, _LineNumbersInMargin, _Highlight, _Wrap   1 or 0
// Returns one German message per value that could not be read; such a value keeps what the
// settings held (an item that cannot be read is kept as a left-aligned text line, so that
// nothing of it is lost).
QStringList LoadPrintSettings(const TIniFile& ini, TSynEditPrintSettings& settings);
void SavePrintSettings(TIniFile& ini, const TSynEditPrintSettings& settings);
