// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/export/TJexExporter.h"

#include <QByteArray>

#include <vector>

// A complete HTML page in UTF-8: the title, one CSS class per attribute that occurs (colour and
// font style; the font "Courier New", else the reader's monospace font, 10 points, black), and the
// text in one <pre> block with a <span> around each run of a coloured or styled attribute. The
// text is escaped (& < >); spaces and line breaks stay as they are, tabs become spaces.
class TJexExporterHTML : public TJexExporter
{
public:
    QString DefaultFilter() const override
    {
        return QStringLiteral("HTML Document (*.htm,*.html)|*.htm;*.html");
    }

protected:
    void BeginDocument() override;
    void OpenLine() override {}
    void WriteText(QByteArrayView text, int style) override;
    void CloseLine(bool last) override;
    QByteArray EndDocument() override;

private:
    // "<span class="a3">" for each style.
    std::vector<QByteArray> m_open;
};
