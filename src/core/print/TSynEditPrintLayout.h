// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexToken.h"
#include "core/print/TSynEditPrintSettings.h"

#include <QByteArray>
#include <QColor>
#include <QDateTime>
#include <QLineF>
#include <QList>
#include <QPalette>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <vector>

class IPrintMetrics;
class TJexHighlighter;

// What is printed: a document's text (UTF-8, lines ending in LF, CR LF or CR) or a part of it.
struct TPrintSource
{
    QByteArray Text;
    // The bytes printed: [From, To); To < 0 up to the end. A part starts and ends where it
    // says, also inside a line; its lines keep their numbers and their tab columns.
    qsizetype From = 0;
    qsizetype To = -1;
    // The number (from 0) of the line that holds From, and the highlighter's state at that
    // line's start.
    int FirstLine = 0;
    TJexLineState StartState = 0;
    // Null: no highlighting.
    const TJexHighlighter* Highlighter = nullptr;
};

// A text drawn on a page: its left end on the baseline, in one of the page's fonts.
struct TPrintRun
{
    double X = 0;
    double Baseline = 0;
    QString Text;
    int Font = 0; // index into TPrintPage::Fonts
    QColor Color;
    // Cut at the page's TextRect (document text without wrapping).
    bool Clip = false;
};

struct TPrintFill
{
    QRectF Rect;
    QColor Color;
};

struct TPrintLine
{
    QLineF Line;
    QColor Color;
    double Width = 1;
};

// One printed row of the document's text: the line it shows (from 0), which of that line's
// rows it is (0 unless wrapped), and its top.
struct TPrintRow
{
    int Line = 0;
    int Part = 0;
    double Top = 0;
};

// One page, ready to draw: fills first (the page's colour is not among them), then the lines,
// then the texts, in device pixels from the paper's top left corner.
struct TPrintPage
{
    int Number = 1;
    QSizeF Paper;
    QColor PageColor;
    QRectF TextRect;
    QList<TJexFontSettings> Fonts;
    std::vector<TPrintFill> Fills;
    std::vector<TPrintLine> Lines;
    std::vector<TPrintRun> Runs;
    std::vector<TPrintRow> Rows;
};

// The pages of a text. Construction runs the first pass: it walks every line once (tokens
// included, so that each page knows the highlighter's state where it starts), wraps it and
// keeps where each page starts, nothing more, so that the page count is known before a page
// is drawn and a long text costs a few bytes per page. Page() lays out one page from there.
//
// Geometry, in millimetres from the settings' margins: the text from Top to Bottom between
// Left + Gutter and Right (on even pages with MirrorMargins, Right and Left + Gutter change
// sides); the header ends Header below the paper's top, the footer begins Footer above its
// bottom, each as high as its lines plus twice HFInternalMargin, as wide as the text, its
// items indented by LeftHFTextIndent and RightHFTextIndent. Line numbers (from 1) stand
// before the text, or with LineNumbersInMargin in the left margin; a wrapped line's further
// rows have none. Tabs go to the next multiple of TabWidth columns.
class TSynEditPrintLayout
{
public:
    // `paper` in device pixels; `metrics` must outlive the layout, as must the highlighter.
    TSynEditPrintLayout(const TSynEditPrintSettings& settings, const TPrintSource& source,
                        IPrintMetrics& metrics, QSizeF paper);

    int PageCount() const { return static_cast<int>(m_pages.size()); }
    // The rows of text a page holds.
    int RowsPerPage() const { return m_rowsPerPage; }
    // $DATE$ and $TIME$; the time of construction unless set.
    void SetPrinted(const QDateTime& printed) { m_printed = printed; }
    // Page `number`, from 1 to PageCount().
    TPrintPage Page(int number) const;

private:
    // Where a page starts: the line (its first byte in the text and its number), the row of
    // that line, the highlighter's state at the line's start.
    struct TPageStart
    {
        qsizetype LineStart = 0;
        int Line = 0;
        int Part = 0;
        TJexLineState State = 0;
    };
    // One character of a line as printed: tabs become spaces. Small, since a line of a
    // megabyte has a million of them.
    struct TCell
    {
        char32_t Ch = 0;
        float Width = 0;
        int Attribute = -1; // the token's, -1 without highlighting
        int Style = 0;      // font style bits
    };
    // A line as the walk hands it over: its start in the text, where the next starts (-1 after
    // the last), its number, the highlighter's states at its start and end and its tokens.
    struct TLineView
    {
        qsizetype Start = 0;
        qsizetype Next = -1;
        QByteArrayView Text;
        int Line = 0;
        TJexLineState State = 0;
        TJexLineState EndState = 0;
        const TJexTokenList* Tokens = nullptr;
    };
    template <class F>
    void WalkFrom(qsizetype lineStart, int line, TJexLineState state, F visit) const;

    void Paginate();
    bool Highlighting() const;
    // The printed characters of a line in m_cells and the index of each row's first cell in
    // m_rowStarts. The last line laid out stays there, so that the pages of a long wrapped
    // line, drawn one after the other, lay it out (and tokenize it) once.
    void LayoutLine(const TLineView& line) const;
    int TextFont(int style) const;
    double PageLeft(int number) const;
    double PageRight(int number) const;
    double Px(double mm) const { return mm / 25.4 * m_dpi; }
    void AddRow(TPrintPage& page, int line, int part, double top) const;
    void AddHeaderFooter(TPrintPage& page, const THeaderFooter& part) const;
    int PageFont(TPrintPage& page, const TJexFontSettings& font) const;
    QColor Resolve(TColor color, const QColor& fallback) const;

    TSynEditPrintSettings m_settings;
    TPrintSource m_source;
    IPrintMetrics& m_metrics;
    QSizeF m_paper;
    double m_dpi;
    QDateTime m_printed;
    // For system colours; the text is printed on paper, not on the desktop's colours, so only
    // colours the user chose that way come from here.
    QPalette m_palette;
    qsizetype m_end;
    qsizetype m_firstLineStart = 0;
    double m_lineHeight = 0;
    double m_ascent = 0;
    int m_rowsPerPage = 1;
    // The text's left and right ends on an odd page; its top and bottom.
    double m_textOffset = 0; // from the page's left margin to the text (the line numbers)
    double m_textWidth = 0;
    double m_top = 0;
    double m_bottom = 0;
    double m_numberWidth = 0;
    double m_digitWidth = 0;
    int m_lastLine = 0;
    std::vector<TPageStart> m_pages;
    mutable int m_textFonts[16];
    mutable std::vector<TCell> m_cells;
    mutable std::vector<int> m_rowStarts;
    // The line m_cells holds (its start in the text, -1 for none) and what follows it.
    mutable qsizetype m_cellsLine = -1;
    mutable qsizetype m_cellsNext = -1;
    mutable TJexLineState m_cellsEndState = 0;
};
