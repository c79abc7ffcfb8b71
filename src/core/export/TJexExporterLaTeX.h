// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/export/TJexExporter.h"

#include <QByteArray>

#include <vector>

// A LaTeX document for pdflatex: class article with 10pt, UTF-8 input, the typewriter font
// (Courier where its metrics are installed), colours through xcolor, and each line of the text as
// a line of its own, ended by two backslashes. The specials \ { } $ & # ^ _ % ~ are escaped,
// every space is a non-breaking space, so indentation stays, and the pairs that the typewriter
// font would join into one sign (-- << >> ,,) are kept apart. A character that LaTeX has no
// definition for is shown as "?" instead of stopping the run; ill-formed UTF-8 and control
// characters become "?" as well.
class TJexExporterLaTeX : public TJexExporter
{
public:
    // A paragraph ends after this many lines instead of the line end: TeX holds a paragraph in
    // memory until it ends, and one of 200,000 lines exceeds its main memory.
    static constexpr int LinesPerParagraph = 64;

    QString DefaultFilter() const override { return QStringLiteral("TeX Files (*.tex)|*.tex"); }

protected:
    void BeginDocument() override;
    void OpenLine() override;
    void WriteText(QByteArrayView text, int style) override;
    void CloseLine(bool last) override;
    QByteArray EndDocument() override;

private:
    // Into the head (QByteArray) or the body (TJexOutputBuffer).
    template <typename TOut> void AppendEscaped(TOut& out, QByteArrayView text);

    // "\textcolor{a3}{\textbf{" and as many closing braces, for each style.
    std::vector<QByteArray> m_open;
    std::vector<int> m_closeCount;
    int m_lines = 0;
    // The characters beyond ASCII that occur: each gets a fallback in the preamble.
    std::vector<bool> m_seen;
    std::vector<char32_t> m_nonAscii;
};
