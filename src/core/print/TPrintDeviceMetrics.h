// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/print/IPrintMetrics.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>

#include <array>
#include <vector>

class QPaintDevice;

// The font a printed text is drawn in: the stored name ("MS Sans Serif" and "Terminal" become
// the system's general and fixed fonts, as on screen), the size in points, the style bits.
QFont PrintQFont(const TJexFontSettings& font);

// IPrintMetrics from Qt's font metrics for a paint device: a font's point size counts at the
// device's resolution. The advances of ASCII characters are read once per font, others once
// per character; a character's advance is its own, without kerning against its neighbours
// (the layout places the document's text by them). TextWidth measures a text drawn in one
// piece, kerning included.
class TPrintDeviceMetrics : public IPrintMetrics
{
public:
    // The device must outlive this object.
    explicit TPrintDeviceMetrics(const QPaintDevice& device);

    double Dpi() const override { return m_dpi; }
    int Font(const TJexFontSettings& font) override;
    double LineHeight(int font) override { return m_fonts[font].Metrics.lineSpacing(); }
    double Ascent(int font) override { return m_fonts[font].Metrics.ascent(); }
    double CharWidth(int font, char32_t ch) override;
    double TextWidth(int font, const QString& text) override;

private:
    struct TEntry
    {
        TJexFontSettings Settings;
        QFontMetricsF Metrics;
        std::array<double, 128> Ascii;
        QHash<char32_t, double> Others;
    };

    const QPaintDevice& m_device;
    double m_dpi;
    std::vector<TEntry> m_fonts;
};
