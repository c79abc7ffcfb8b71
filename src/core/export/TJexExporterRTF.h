// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/export/TJexExporter.h"

#include <QByteArray>
#include <QColor>
#include <QList>

#include <vector>

// A Rich Text document: the font "Courier New" (a fixed-pitch font where it is missing) at 10
// points, a colour table with black and the colours that occur, the title in the information
// group, one paragraph per line and a group with colour, bold, italic and underline around each
// run of a coloured or styled attribute. Characters beyond ASCII are written as \uN? (the "?"
// for readers without Unicode), so the file is plain ASCII whatever the text holds.
class TJexExporterRTF : public TJexExporter
{
public:
    QString DefaultFilter() const override
    {
        return QStringLiteral("Rich Text Format (*.rtf)|*.rtf");
    }

protected:
    void BeginDocument() override;
    void OpenLine() override {}
    void WriteText(QByteArrayView text, int style) override;
    void CloseLine(bool last) override;
    QByteArray EndDocument() override;

private:
    // The index of a colour in the colour table, added when new.
    int ColorIndex(const QColor& color);

    // "{\cf2\b " for each style; made at the style's first use, so that the colour table holds
    // only the colours that occur.
    std::vector<QByteArray> m_open;
    // The colour table from index 1 (index 0 is the reader's automatic colour).
    QList<QColor> m_colors;
};
