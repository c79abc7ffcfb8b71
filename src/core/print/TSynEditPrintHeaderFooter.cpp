// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/print/TSynEditPrintHeaderFooter.h"

#include <QLocale>

#include <algorithm>

// Holds the items of a header or footer, numbers their lines, fills in their markers and converts
// single items to and from a one-line stored form. FixLines must run before LineCount can be taken
// as the number of lines. The two conversion functions share kAlignmentNames, whose order has to
// match TAlignment.
const TJexSetType& FrameTypesType()
{
    // Registered once, on the first call. The names stand in the order of the TFrameType
    // enumerators.
    static const TJexSetType& type = TJexSetTypes::Register(
        {QStringLiteral("TFrameTypes"),
         {QStringLiteral("ftLine"), QStringLiteral("ftBox"), QStringLiteral("ftShaded")}});
    return type;
}

int THeaderFooter::Add(const QString& text, const TJexFontSettings& font, TAlignment alignment,
                       int lineNumber)
{
    m_items.append(THeaderFooterItem{text, font, alignment, lineNumber});
    return Count() - 1;
}

void THeaderFooter::FixLines()
{
    // Sorting comes first because the loop below compares each item only with its neighbour.
    std::stable_sort(m_items.begin(), m_items.end(),
                     [](const THeaderFooterItem& a, const THeaderFooterItem& b) {
                         return a.LineNumber < b.LineNumber;
                     });
    int line = 0;
    bool first = true;
    int previous = 0;
    for (THeaderFooterItem& item : m_items) {
        if (first || item.LineNumber != previous)
            ++line;
        first = false;
        previous = item.LineNumber;
        item.LineNumber = line;
    }
}

int THeaderFooter::LineCount() const
{
    int lines = 0;
    for (const THeaderFooterItem& item : m_items)
        lines = std::max(lines, item.LineNumber);
    return lines;
}

QString ExpandHeaderFooterMarkers(const QString& text, const THeaderFooterValues& values)
{
    const QLocale locale;
    const struct
    {
        QLatin1String Marker;
        QString Value;
    } markers[] = {
        {QLatin1String("$PAGENUM$"), QString::number(values.PageNumber)},
        {QLatin1String("$PAGECOUNT$"), QString::number(values.PageCount)},
        {QLatin1String("$TITLE$"), values.Title},
        {QLatin1String("$DATE$"), locale.toString(values.Printed.date(), QLocale::ShortFormat)},
        {QLatin1String("$TIME$"), locale.toString(values.Printed.time(), QLocale::ShortFormat)},
    };
    QString result;
    qsizetype done = 0;
    // With the title "X", "a$$TITLE$" goes like this: the "$" at 1 starts no marker, so p moves to
    // 2; there "$TITLE$" matches, "a$" and "X" are appended, and p and done become 9, the end. The
    // result is "a$X".
    for (qsizetype p = text.indexOf(QLatin1Char('$')); p >= 0;
         p = text.indexOf(QLatin1Char('$'), p)) {
        bool replaced = false;
        for (const auto& m : markers) {
            if (QStringView(text).mid(p).startsWith(m.Marker, Qt::CaseInsensitive)) {
                result += QStringView(text).mid(done, p - done);
                result += m.Value;
                p += m.Marker.size();
                done = p;
                replaced = true;
                break;
            }
        }
        if (!replaced)
            ++p;
    }
    result += QStringView(text).mid(done);
    return result;
}

namespace {
const QString kAlignmentNames[] = {QStringLiteral("Left"), QStringLiteral("Right"),
                                   QStringLiteral("Center")};
} // namespace

QString HeaderFooterItemToText(const THeaderFooterItem& item)
{
    // The text goes in last, so a "%1" inside it is not taken for a placeholder.
    return QStringLiteral("%1;%2;%3;%4;%5;%6;%7")
        .arg(item.LineNumber)
        .arg(kAlignmentNames[item.Alignment], item.Font.Name)
        .arg(item.Font.Size)
        .arg(item.Font.Color)
        .arg(item.Font.Style)
        .arg(item.Text);
}

std::optional<THeaderFooterItem> HeaderFooterItemFromText(const QString& text)
{
    // Six fields before the text; the text keeps any ";" of its own.
    QStringList fields;
    qsizetype start = 0;
    for (int i = 0; i < 6; ++i) {
        const qsizetype semicolon = text.indexOf(QLatin1Char(';'), start);
        if (semicolon < 0)
            return std::nullopt;
        // The fields are trimmed, but the text after the sixth semicolon is taken as it is,
        // leading blanks included.
        fields << text.mid(start, semicolon - start).trimmed();
        start = semicolon + 1;
    }
    THeaderFooterItem item;
    bool ok = false;
    item.LineNumber = fields[0].toInt(&ok);
    if (!ok || item.LineNumber < 1)
        return std::nullopt;
    const auto alignment = std::find_if(
        std::begin(kAlignmentNames), std::end(kAlignmentNames),
        [&](const QString& name) { return name.compare(fields[1], Qt::CaseInsensitive) == 0; });
    if (alignment == std::end(kAlignmentNames))
        return std::nullopt;
    // The position in kAlignmentNames is the enumerator's value: "right" is found at 1, which is
    // taRightJustify.
    item.Alignment = static_cast<TAlignment>(alignment - std::begin(kAlignmentNames));
    if (fields[2].isEmpty())
        return std::nullopt;
    item.Font.Name = fields[2];
    item.Font.Size = fields[3].toInt(&ok);
    if (!ok || item.Font.Size < 1 || item.Font.Size > 1000)
        return std::nullopt;
    // Any integer is accepted as a colour. Since toInt gives 0 on failure and 0 is a valid number
    // here, only ok tells the two apart.
    item.Font.Color = fields[4].toInt(&ok);
    if (!ok)
        return std::nullopt;
    item.Font.Style = fields[5].toInt(&ok);
    // The style is a set of four bits, so 15 is the highest value.
    if (!ok || item.Font.Style < 0 || item.Font.Style > 15)
        return std::nullopt;
    item.Text = text.mid(start);
    return item;
}
