// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/print/TPrintDeviceMetrics.h"

#include <QFontDatabase>
#include <QPaintDevice>

// Measures text with Qt's font metrics and keeps the results per font. Font() turns settings into
// an index into m_fonts, and the measuring methods take that index. Entries are appended and not
// removed, so a handle stays valid as long as the object.
QFont PrintQFont(const TJexFontSettings& font)
{
    return font.ToQFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family(),
                        QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
}

TPrintDeviceMetrics::TPrintDeviceMetrics(const QPaintDevice& device)
    : m_device(device), m_dpi(device.logicalDpiY())
{}

int TPrintDeviceMetrics::Font(const TJexFontSettings& font)
{
    TJexFontSettings key = font;
    // One colour for all keys, so that fonts differing only in colour share an entry.
    key.Color = clBlack;
    for (size_t i = 0; i < m_fonts.size(); ++i)
        if (m_fonts[i].Settings == key)
            return static_cast<int>(i);
    // QFontMetricsF takes a non-const device; it only reads its resolution.
    TEntry entry{key, QFontMetricsF(PrintQFont(key), const_cast<QPaintDevice*>(&m_device)), {}, {}};
    for (int c = 0; c < 128; ++c)
        entry.Ascii[c] = entry.Metrics.horizontalAdvance(QChar(c));
    m_fonts.push_back(std::move(entry));
    return static_cast<int>(m_fonts.size() - 1);
}

double TPrintDeviceMetrics::CharWidth(int font, char32_t ch)
{
    // The handle is not checked: it must come from Font() of this same object.
    TEntry& entry = m_fonts[font];
    if (ch < 128)
        return entry.Ascii[ch];
    const auto it = entry.Others.constFind(ch);
    if (it != entry.Others.constEnd())
        return *it;
    // fromUcs4 makes a surrogate pair of a code point above U+FFFF, so the whole character is
    // measured.
    const double width = entry.Metrics.horizontalAdvance(QString::fromUcs4(&ch, 1));
    entry.Others.insert(ch, width);
    return width;
}

double TPrintDeviceMetrics::TextWidth(int font, const QString& text)
{
    // Drawn as one piece, so measured as one, kerning included.
    return m_fonts[font].Metrics.horizontalAdvance(text);
}
