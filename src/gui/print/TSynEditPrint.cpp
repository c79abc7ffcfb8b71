// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/print/TSynEditPrint.h"

#include "core/highlight/uLineWalker.h"
#include "core/print/TPrintDeviceMetrics.h"
#include "editor/document/TSynEdit.h"

#include <QPainter>
#include <QPrinter>

#include <algorithm>

// Turns a copy of an editor's text into laid out pages and draws them on the printer or on a
// painter the caller supplies. SetSynEdit takes the copy, UpdatePages builds metrics and layout
// from it, and PaintPage draws from that layout; Print does the last two steps itself. A changed
// setting, paper or document shows only after another UpdatePages. All drawing is in the printer's
// pixels, which lets a caller scale its painter and get the same page.
TSynEditPrint::TSynEditPrint() : m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    // Margins count from the paper's edges, not from the printable area's.
    m_printer->setFullPage(true);
}

TSynEditPrint::~TSynEditPrint() = default;

void TSynEditPrint::SetSynEdit(const TSynEdit& editor)
{
    // The layout was built from the old text, so it goes before the text is replaced; until the
    // next UpdatePages there are no pages.
    m_layout.reset();
    m_text = editor.TextUtf8();
    m_highlighter = editor.Highlighter();
    m_settings.Font = editor.EditorOptions().Font;
    m_settings.TabWidth = editor.EditorOptions().TabWidth;
    // Equal bounds mean no selection, which is what SelAvail tests.
    m_selFrom = m_selTo = 0;
    m_selFirstLine = 0;
    if (editor.SelAvail()) {
        const TBufferCoord begin = editor.BlockBegin();
        m_selFrom = editor.PositionOf(begin);
        m_selTo = editor.PositionOf(editor.BlockEnd());
        m_selFirstLine = begin.Line - 1;
    }
}

void TSynEditPrint::ClearDocument()
{
    m_layout.reset();
    m_metrics.reset();
    m_text.clear();
    m_highlighter = nullptr;
    m_selFrom = m_selTo = 0;
}

TPrintSource TSynEditPrint::Source() const
{
    TPrintSource source;
    source.Text = m_text;
    source.Highlighter = m_highlighter;
    // Without a selection SelectedOnly has no effect and the whole text is the source.
    if (SelectedOnly && SelAvail()) {
        source.From = m_selFrom;
        source.To = m_selTo;
        source.FirstLine = m_selFirstLine;
        // The highlighter's state where the selection's first line starts.
        if (m_highlighter && m_settings.Highlight && m_selFirstLine > 0)
            source.StartState = WalkLines(
                *m_highlighter, m_text, [](const TJexWalkedLine&) { return true; },
                TJexLineRange{0, m_selFirstLine, 0});
    }
    return source;
}

void TSynEditPrint::UpdatePages()
{
    // The layout is made with a reference to the metrics, so the old one is dropped before they
    // are replaced.
    m_layout.reset();
    m_metrics = std::make_unique<TPrintDeviceMetrics>(*m_printer);
    m_layout = std::make_unique<TSynEditPrintLayout>(m_settings, Source(), *m_metrics, PaperSize());
}

int TSynEditPrint::PageCount() const
{
    return m_layout ? m_layout->PageCount() : 0;
}

int TSynEditPrint::RowsPerPage() const
{
    return m_layout ? m_layout->RowsPerPage() : 0;
}

double TSynEditPrint::Dpi() const
{
    return m_printer->resolution();
}

QSizeF TSynEditPrint::PaperSize() const
{
    // The whole paper, margins included, matching the full page mode set in the constructor.
    // Letter paper at 600 dpi gives 5100 x 6600.
    return m_printer->pageLayout().fullRectPixels(m_printer->resolution()).size();
}

void TSynEditPrint::PaintPage(QPainter& painter, int number) const
{
    if (!m_layout)
        return;
    const TPrintPage page = m_layout->Page(number);
    // Saved here and restored at the end, so that the text's clipping does not cut off the next
    // page's background and the caller's transformation stays as it was.
    painter.save();
    painter.fillRect(QRectF(QPointF(0, 0), page.Paper), page.PageColor);
    for (const TPrintFill& fill : page.Fills)
        painter.fillRect(fill.Rect, fill.Color);
    for (const TPrintLine& line : page.Lines) {
        QPen pen(line.Color);
        pen.setWidthF(line.Width);
        painter.setPen(pen);
        painter.drawLine(line.Line);
    }
    QList<QFont> fonts;
    for (const TJexFontSettings& font : page.Fonts)
        fonts << PrintQFont(font);
    // No run has index -1, so the first run sets its font. After that font and clipping are set
    // only when they change from one run to the next.
    int font = -1;
    bool clipped = false;
    for (const TPrintRun& run : page.Runs) {
        if (run.Clip != clipped) {
            clipped = run.Clip;
            painter.setClipRect(page.TextRect, clipped ? Qt::ReplaceClip : Qt::NoClip);
        }
        if (run.Font != font) {
            font = run.Font;
            painter.setFont(fonts.at(font));
        }
        painter.setPen(run.Color);
        painter.drawText(QPointF(run.X, run.Baseline), run.Text);
    }
    painter.restore();
}

bool TSynEditPrint::Print(int from, int to, QString& error)
{
    UpdatePages();
    const int count = PageCount();
    // With 10 pages, 3 to 0 prints 3 to 10, 12 to 15 prints page 10 alone, and 5 to 2 prints page
    // 5, since the end is never put before the start.
    from = from > 0 ? std::min(from, count) : 1;
    to = to > 0 ? std::clamp(to, from, count) : count;
    QPainter painter;
    if (!painter.begin(m_printer.get())) {
        const QString target = m_printer->outputFormat() == QPrinter::PdfFormat
                                   ? m_printer->outputFileName()
                                   : m_printer->printerName();
        error = QStringLiteral("Der Druck auf \"%1\" konnte nicht begonnen werden.").arg(target);
        return false;
    }
    // A printer that makes copies itself gets the pages once. Otherwise they are repeated here: 2
    // copies of pages 1 to 3 go out as 1, 2, 3, 1, 2, 3.
    const int copies = m_printer->supportsMultipleCopies() ? 1 : m_printer->copyCount();
    bool first = true;
    for (int copy = 0; copy < copies; ++copy) {
        for (int page = from; page <= to; ++page) {
            // Beginning the painter already opens the first sheet, so a new page is asked for only
            // between pages, also between two copies.
            if (!first)
                m_printer->newPage();
            first = false;
            PaintPage(painter, page);
        }
    }
    painter.end();
    return true;
}
