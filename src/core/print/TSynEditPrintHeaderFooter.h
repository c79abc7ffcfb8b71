// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/settings/TJexFontSettings.h"
#include "core/settings/uJexColors.h"
#include "core/util/TJexSet.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// Where an item stands on its header or footer line.
enum TAlignment
{
    taLeftJustify,
    taRightJustify,
    taCenter,
};

// What frames a header or footer: a line between it and the text, a box around it, a shaded
// background.
enum TFrameType
{
    ftLine,
    ftBox,
    ftShaded,
};
using TFrameTypes = TJexSet<TFrameType>;
const TJexSetType& FrameTypesType();

// One piece of a header or footer: its text (with markers), font, place on its line and the
// line, counted from 1. Items with the same line number share that line.
struct THeaderFooterItem
{
    QString Text;
    TJexFontSettings Font;
    TAlignment Alignment = taLeftJustify;
    int LineNumber = 1;

    bool operator==(const THeaderFooterItem&) const = default;
};

// The header or the footer of the printed pages.
class THeaderFooter
{
public:
    enum TType
    {
        hftHeader,
        hftFooter,
    };

    explicit THeaderFooter(TType type = hftHeader) : m_type(type) {}

    TType Type() const { return m_type; }

    // The font new items get: Arial at 10 points, black.
    TJexFontSettings DefaultFont{QStringLiteral("Arial"), 10, clBlack, 0};
    TFrameTypes FrameTypes{ftLine};
    TColor LineColor = clBlack;
    TColor ShadedColor = clSilver;
    // On even pages left and right items change sides.
    bool MirrorPosition = false;

    const QList<THeaderFooterItem>& Items() const { return m_items; }
    int Count() const { return static_cast<int>(m_items.size()); }
    // Appends an item; returns its index.
    int Add(const QString& text, const TJexFontSettings& font, TAlignment alignment,
            int lineNumber);
    void Clear() { m_items.clear(); }

    // Brings the items into line order (stable, so items of one line keep theirs) and numbers
    // the lines 1, 2, ... without gaps, equal numbers staying equal: items on lines 2, 2, 5
    // come to lines 1, 1, 2.
    void FixLines();
    // The number of lines after FixLines: the highest line number of the items, 0 without.
    int LineCount() const;

    bool operator==(const THeaderFooter&) const = default;

private:
    TType m_type;
    QList<THeaderFooterItem> m_items;
};

// What the markers of header and footer texts stand for on one page.
struct THeaderFooterValues
{
    int PageNumber = 1;
    int PageCount = 1;
    QString Title;
    QDateTime Printed; // $DATE$ and $TIME$, in the locale's short forms
};

// The text with "$PAGENUM$", "$PAGECOUNT$", "$TITLE$", "$DATE$" and "$TIME$" (in any case)
// replaced; other text, other "$" included, stays as it is. Replacements are not searched
// again, so a title may hold a marker's name.
QString ExpandHeaderFooterMarkers(const QString& text, const THeaderFooterValues& values);

// The stored form of an item, one line: line number, alignment (Left, Center, Right), font
// name, size, colour number and style bits, then the text, separated by ";" (the text, last,
// may hold any character but a line break): "2;Right;Arial;6;0;0;Druckdatum: $DATE$".
QString HeaderFooterItemToText(const THeaderFooterItem& item);
std::optional<THeaderFooterItem> HeaderFooterItemFromText(const QString& text);
