// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/print/TSynEditPrintLayout.h"

#include "core/highlight/TJexHighlighter.h"
#include "core/highlight/uLineWalker.h"
#include "core/print/IPrintMetrics.h"

#include <QPalette>

#include <algorithm>
#include <cmath>

namespace {

// The code point that starts at s[i] and its length in bytes; a byte that starts no valid
// sequence stands for U+FFFD on its own.
char32_t DecodeUtf8(const unsigned char* s, qsizetype n, qsizetype i, int& length)
{
    const unsigned char c = s[i];
    length = 1;
    if (c < 0x80)
        return c;
    // The lead byte tells how many continuation bytes follow and gives the top bits of the code
    // point. For C3 A4, more is 1 and cp starts as 3; the loop below makes it (3 << 6) | 0x24 =
    // 0xE4.
    int more = 0;
    char32_t cp = 0;
    if ((c & 0xE0) == 0xC0) {
        more = 1;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        more = 2;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        more = 3;
        cp = c & 0x07;
    } else {
        return 0xFFFD;
    }
    // i + more is the index of the sequence's last byte. A sequence cut off by the end of the line
    // is invalid, and length stays 1, so the caller goes on with the very next byte.
    if (i + more >= n)
        return 0xFFFD;
    for (int k = 1; k <= more; ++k) {
        const unsigned char t = s[i + k];
        if ((t & 0xC0) != 0x80)
            return 0xFFFD;
        cp = (cp << 6) | (t & 0x3F);
    }
    static const char32_t least[] = {0, 0x80, 0x800, 0x10000};
    // Rejects code points written with more bytes than they need (C0 80 gives 0, below the 0x80
    // that two bytes require), values beyond Unicode and surrogates.
    if (cp < least[more] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0xFFFD;
    length = more + 1;
    return cp;
}

// Tabs need no test here, as LayoutLine has already turned them into blanks.
bool IsBlank(char32_t ch)
{
    return ch == U' ';
}

} // namespace

// Takes copies of the settings and the source, because both are adjusted here. The steps build on
// each other: fonts give the line height, that gives the rows per page, the number width gives the
// text width, and Paginate needs all of these. The print time is taken once, so every page shows
// the same one.
TSynEditPrintLayout::TSynEditPrintLayout(const TSynEditPrintSettings& settings,
                                         const TPrintSource& source, IPrintMetrics& metrics,
                                         QSizeF paper)
    : m_settings(settings), m_source(source), m_metrics(metrics), m_paper(paper),
      m_dpi(metrics.Dpi()), m_printed(QDateTime::currentDateTime())
{
    // -1 marks a handle not fetched yet; TextFont relies on it, so this comes before its first
    // call.
    std::fill(std::begin(m_textFonts), std::end(m_textFonts), -1);
    // AddHeaderFooter uses the line numbers as array indexes up to LineCount, which needs them to
    // be gapless from 1.
    m_settings.Header.FixLines();
    m_settings.Footer.FixLines();
    const QByteArray& text = m_source.Text;
    // A negative To means up to the end of the text. From and To are then brought into the text,
    // with From at most m_end.
    m_end = m_source.To < 0 ? text.size() : std::min<qsizetype>(m_source.To, text.size());
    m_source.From = std::clamp<qsizetype>(m_source.From, 0, m_end);
    m_firstLineStart = m_source.From;
    // Goes back to the start of the line that holds From, since tab columns and tokens depend on
    // the whole line. In "abc\ndefg" a From of 6 leads to 4.
    while (m_firstLineStart > 0 && text[m_firstLineStart - 1] != '\n' &&
           text[m_firstLineStart - 1] != '\r')
        --m_firstLineStart;

    // All rows get the height and ascent of the font without bold and italic, whatever styles
    // their tokens have. The height is at least 1, as it is a divisor below.
    const int plain = TextFont(m_settings.Font.Style & ~(fsBold | fsItalic));
    m_lineHeight = std::max(1.0, m_metrics.LineHeight(plain));
    m_ascent = m_metrics.Ascent(plain);
    const TSynEditPrintMargins& margins = m_settings.Margins;
    m_top = Px(margins.Millimetres(mfTop));
    // Margins larger than the paper leave an area of height 0, not a negative one.
    m_bottom = std::max(m_top, m_paper.height() - Px(margins.Millimetres(mfBottom)));
    // The small addend keeps a row that fits exactly from being lost to rounding. Even an area too
    // low for a row gets one, so that Paginate makes progress on every page.
    m_rowsPerPage = std::max(1, int(std::floor((m_bottom - m_top) / m_lineHeight + 1e-9)));

    // The widest line number decides the room the numbers take.
    m_lastLine = m_source.FirstLine;
    const char* const bytes = text.constData();
    for (qsizetype p = m_firstLineStart; p < m_end; ++p) {
        // In CR LF only the LF counts, so the pair is one break; a lone CR is a break too.
        const bool lineBreak =
            bytes[p] == '\n' || (bytes[p] == '\r' && (p + 1 >= m_end || bytes[p + 1] != '\n'));
        // The line after the break counts when it is printed (see WalkFrom).
        if (lineBreak && (p + 1 < m_end || m_source.To < 0))
            ++m_lastLine;
    }
    m_digitWidth = m_metrics.CharWidth(plain, U'0');
    // Line numbers are kept from 0 and printed from 1: a last line of 99 prints as "100" and needs
    // three digits.
    m_numberWidth = QString::number(m_lastLine + 1).size() * m_digitWidth;
    // The extra digit width is the gap between the numbers and the text. Numbers in the margin
    // take no room from the text.
    m_textOffset = m_settings.LineNumbers && !m_settings.LineNumbersInMargin
                       ? m_numberWidth + m_digitWidth
                       : 0;
    // Page 1 can stand for all pages, because mirroring swaps the margins without changing their
    // sum. One digit width is the least, however large the margins are.
    m_textWidth = std::max(m_digitWidth, PageRight(1) - PageLeft(1) - m_textOffset);
    Paginate();
}

// Fetches the handle of the text font in a given style on first use and keeps it, one slot for
// each of the 16 combinations of style bits.
int TSynEditPrintLayout::TextFont(int style) const
{
    int& handle = m_textFonts[style & 15];
    if (handle < 0) {
        TJexFontSettings font = m_settings.Font;
        font.Style = style & 15;
        handle = m_metrics.Font(font);
    }
    return handle;
}

bool TSynEditPrintLayout::Highlighting() const
{
    return m_settings.Highlight && m_source.Highlighter;
}

double TSynEditPrintLayout::PageLeft(int number) const
{
    // On mirrored even pages the two side margins change places, and the gutter moves to the right
    // edge along with the left margin. PageRight has to make the same choice.
    const TSynEditPrintMargins& m = m_settings.Margins;
    if (m.MirrorMargins && number % 2 == 0)
        return Px(m.Millimetres(mfRight));
    return Px(m.Millimetres(mfLeft) + m.Millimetres(mfGutter));
}

double TSynEditPrintLayout::PageRight(int number) const
{
    const TSynEditPrintMargins& m = m_settings.Margins;
    if (m.MirrorMargins && number % 2 == 0)
        return m_paper.width() - Px(m.Millimetres(mfLeft) + m.Millimetres(mfGutter));
    return m_paper.width() - Px(m.Millimetres(mfRight));
}

// Calls visit for each line of the part from lineStart on, until visit returns false or the part
// ends. The state is the highlighter's at the start of that line and has no effect without
// highlighting. Paginate and Page both walk through here, so they agree on which lines exist.
template <class F>
void TSynEditPrintLayout::WalkFrom(qsizetype lineStart, int line, TJexLineState state,
                                   F visit) const
{
    // Cut at m_end but not at From, so offsets into this view are offsets into the whole text.
    const QByteArrayView text = QByteArrayView(m_source.Text).first(m_end);
    const auto inRange = [&](qsizetype start) {
        // The part's first line is always printed, also when it is empty; a line after it
        // only when one of its bytes (or the text's last, empty line) belongs to the part.
        return start == m_firstLineStart || start < m_end || (m_source.To < 0 && start == m_end);
    };
    // A negative start means that no line follows; Page passes it on when there is nothing left to
    // walk.
    if (lineStart < 0 || !inRange(lineStart))
        return;
    if (Highlighting()) {
        WalkLines(
            *m_source.Highlighter, text.sliced(lineStart),
            [&](const TJexWalkedLine& walked) {
                // The line's offset comes from pointer arithmetic, so walked.Text has to point
                // into the same buffer as text.
                const qsizetype start = walked.Text.data() - text.data();
                if (!inRange(start))
                    return false;
                const qsizetype end = start + walked.Text.size();
                // Stays -1 when the line reaches the end of the view. Otherwise it is the offset
                // behind the break: in "ab\r\ncd" the first line ends at 2 and the next starts at
                // 4.
                qsizetype next = -1;
                if (end < text.size())
                    next =
                        end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n'
                                   ? 2
                                   : 1);
                return visit(TLineView{start, next, walked.Text, line + walked.Index,
                                       walked.StartState, walked.EndState, &walked.Tokens});
            },
            TJexLineRange{0, -1, state});
        return;
    }
    // Without highlighting the lines carry state 0 and no tokens. A negative Next from the last
    // line ends the loop.
    for (qsizetype p = lineStart; p >= 0 && inRange(p); ++line) {
        const TJexLineSpan span = LineAt(text, p);
        if (!visit(
                TLineView{p, span.Next, text.sliced(span.Start, span.Length), line, 0, 0, nullptr}))
            return;
        p = span.Next;
    }
}

// Splits a line into cells, one per printed column, and into rows, given as the indexes of their
// first cells in m_cells. The result stays in the members until another line is laid out, and
// AddRow reads it from there. The line's successor and end state are kept with it for Page.
void TSynEditPrintLayout::LayoutLine(const TLineView& line) const
{
    // The start offset identifies the line, so asking again for the line laid out last costs
    // nothing.
    if (line.Start == m_cellsLine)
        return;
    m_cellsLine = line.Start;
    m_cellsNext = line.Next;
    m_cellsEndState = line.EndState;
    m_cells.clear();
    // A character per byte at most, unless tabs widen it: no growing by doubling for a long
    // line.
    m_cells.reserve(size_t(line.Text.size()));
    m_rowStarts.clear();
    m_rowStarts.push_back(0);
    const auto* s = reinterpret_cast<const unsigned char*>(line.Text.data());
    const qsizetype n = line.Text.size();
    // The part's limits, counted from the start of the line. Bytes outside them are still decoded
    // below, so that tab stops and tokens come out as in the full line, but they give no cells.
    const qsizetype from = m_source.From - line.Start;
    const qsizetype to = m_end - line.Start;
    const int tabWidth = std::max(1, m_settings.TabWidth);
    const bool highlighting = Highlighting() && line.Tokens;
    const int plainStyle = m_settings.Font.Style;
    size_t token = 0;
    int column = 0;
    for (qsizetype i = 0; i < n;) {
        int length = 1;
        const char32_t ch = DecodeUtf8(s, n, i, length);
        int attribute = -1;
        int style = plainStyle;
        if (highlighting) {
            const TJexTokenList& tokens = *line.Tokens;
            // The token index only moves forward, which needs tokens in ascending order. A
            // character between two tokens keeps the plain style and attribute -1.
            while (token < tokens.size() && tokens[token].Start + tokens[token].Length <= i)
                ++token;
            if (token < tokens.size() && tokens[token].Start <= i) {
                attribute = tokens[token].Attribute;
                // An attribute the highlighter does not know becomes -1, so AddRow need only test
                // for a negative number before looking one up.
                if (attribute >= 0 && attribute < m_source.Highlighter->TokenAttributeCount())
                    style = m_source.Highlighter->TokenAttribute(attribute).Style & 15;
                else
                    attribute = -1;
            }
        }
        // A tab reaches to the next multiple of the tab width: with width 4 at column 5 it takes 4
        // - 1 = 3 columns and ends at 8.
        const int columns = ch == U'\t' ? tabWidth - column % tabWidth : 1;
        column += columns;
        if (i >= from && i < to) {
            const char32_t shown = ch == U'\t' ? U' ' : ch;
            // Measured in the token's own style, as bold characters can be wider than plain ones.
            const auto width = float(m_metrics.CharWidth(TextFont(style), shown));
            for (int k = 0; k < columns; ++k)
                m_cells.push_back(TCell{shown, width, attribute, style});
        }
        i += length;
    }
    // Without wrapping the line stays one row, the 0 already in m_rowStarts.
    if (!m_settings.Wrap)
        return;
    // Rows break after the last blank that fits; a row without one breaks before the
    // character that does not fit; a blank that does not fit hangs at its row's end.
    double x = 0;
    size_t rowStart = 0;
    qsizetype lastBlank = -1;
    for (size_t i = 0; i < m_cells.size(); ++i) {
        const TCell& cell = m_cells[i];
        // The first cell of a row is accepted even when it is too wide; otherwise an empty row
        // would come before it. The small tolerance absorbs rounding in the summed widths.
        if (x + cell.Width > m_textWidth + 1e-6 && i > rowStart) {
            // With room for five equal cells, "ab cdef" overflows at "e", cell 5. The last blank
            // is cell 2, so the new row starts at 3 and already holds "cd" when "e" is added.
            size_t next = i;
            if (IsBlank(cell.Ch))
                next = i + 1;
            else if (lastBlank >= qsizetype(rowStart))
                next = size_t(lastBlank) + 1;
            // A blank hanging at the very end of the line must not open an empty row after it.
            if (next >= m_cells.size())
                break;
            m_rowStarts.push_back(int(next));
            rowStart = next;
            lastBlank = -1;
            x = 0;
            // Cells between the break and the current one move to the new row, so their widths
            // count there.
            for (size_t k = next; k < i; ++k)
                x += m_cells[k].Width;
            // The hanging blank belongs to the row just closed and must not add to the new row's
            // width.
            if (next > i)
                continue;
        }
        x += cell.Width;
        if (IsBlank(cell.Ch))
            lastBlank = qsizetype(i);
    }
}

// Records for each page the line, the row within that line and the highlighter state it starts
// with. Page can then build any page directly, without walking the ones before it.
void TSynEditPrintLayout::Paginate()
{
    // Starts as if a page were full, so that the first row opens page 1.
    int used = m_rowsPerPage;
    WalkFrom(m_firstLineStart, m_source.FirstLine, m_source.StartState, [&](const TLineView& line) {
        int rows = 1;
        // Only wrapping needs the cells here; otherwise each line is one row and nothing has to be
        // measured.
        if (m_settings.Wrap) {
            LayoutLine(line);
            rows = int(m_rowStarts.size());
        }
        // A line may be split between pages. With three rows per page and lines of two rows each,
        // page 2 starts at the second line with part 1.
        for (int part = 0; part < rows; ++part) {
            if (used == m_rowsPerPage) {
                m_pages.push_back(TPageStart{line.Start, line.Line, part, line.State});
                used = 0;
            }
            ++used;
        }
        return true;
    });
    // There is at least one page, which Page relies on when it clamps the number and indexes
    // m_pages.
    if (m_pages.empty())
        m_pages.push_back(TPageStart{m_firstLineStart, m_source.FirstLine, 0, m_source.StartState});
}

QColor TSynEditPrintLayout::Resolve(TColor color, const QColor& fallback) const
{
    const QColor c = ColorToQColor(color, m_palette);
    return c.isValid() ? c : fallback;
}

// Returns the font's index in the page's own list, adding it if needed. It is not a handle of
// m_metrics and the two must not be mixed. The colour is left out because each run carries its
// own.
int TSynEditPrintLayout::PageFont(TPrintPage& page, const TJexFontSettings& font) const
{
    TJexFontSettings key = font;
    key.Color = clBlack;
    const qsizetype at = page.Fonts.indexOf(key);
    if (at >= 0)
        return int(at);
    page.Fonts.append(key);
    return int(page.Fonts.size() - 1);
}

// Turns one row of the line laid out last into fills and text runs, so LayoutLine must have run
// for this line before.
void TSynEditPrintLayout::AddRow(TPrintPage& page, int line, int part, double top) const
{
    const double left = PageLeft(page.Number);
    const double baseline = top + m_ascent;
    page.Rows.push_back(TPrintRow{line, part, top});
    // Only the first row of a wrapped line shows the number.
    if (m_settings.LineNumbers && part == 0) {
        TJexFontSettings font = m_settings.Font;
        font.Style = 0;
        const int handle = TextFont(0);
        const QString number = QString::number(line + 1);
        // Numbers are right-aligned: in the margin they end one digit width before the page's left
        // edge of text, otherwise at the end of their own column.
        const double right =
            m_settings.LineNumbersInMargin ? left - m_digitWidth : left + m_numberWidth;
        page.Runs.push_back(TPrintRun{right - m_metrics.TextWidth(handle, number), baseline, number,
                                      PageFont(page, font), QColor(Qt::black), false});
    }
    const size_t first = size_t(m_rowStarts[part]);
    const size_t last =
        size_t(part + 1) < m_rowStarts.size() ? size_t(m_rowStarts[part + 1]) : m_cells.size();
    const bool colors = Highlighting() && m_settings.Colors;
    // Cells that look alike go into one run, whatever their tokens: without colours a row is a
    // run per font style.
    const auto color = [&](int attribute, TColor TSynHighlighterAttribute::*which) {
        // Without colours all attributes give clNone, so neighbouring tokens of one style compare
        // as equal and share a run.
        return colors && attribute >= 0 ? m_source.Highlighter->TokenAttribute(attribute).*which
                                        : clNone;
    };
    const auto sameLook = [&](const TCell& a, const TCell& b) {
        return a.Style == b.Style &&
               (a.Attribute == b.Attribute ||
                (color(a.Attribute, &TSynHighlighterAttribute::Foreground) ==
                     color(b.Attribute, &TSynHighlighterAttribute::Foreground) &&
                 color(a.Attribute, &TSynHighlighterAttribute::Background) ==
                     color(b.Attribute, &TSynHighlighterAttribute::Background)));
    };
    double x = left + m_textOffset;
    for (size_t i = first; i < last;) {
        const TCell& head = m_cells[i];
        size_t j = i;
        double width = 0;
        QString text;
        bool blank = true;
        // The head cell always matches itself, so each pass takes at least one cell and the outer
        // loop ends.
        while (j < last && sameLook(m_cells[j], head)) {
            const char32_t ch = m_cells[j].Ch;
            // A code point above U+FFFF takes two UTF-16 units: U+1F600 becomes D83D DE00.
            if (QChar::requiresSurrogates(ch)) {
                text.append(QChar(QChar::highSurrogate(ch)));
                text.append(QChar(QChar::lowSurrogate(ch)));
            } else {
                text.append(QChar(char16_t(ch)));
            }
            blank = blank && IsBlank(m_cells[j].Ch);
            width += m_cells[j].Width;
            ++j;
        }
        QColor foreground(Qt::black);
        if (colors && head.Attribute >= 0) {
            const TSynHighlighterAttribute& a =
                m_source.Highlighter->TokenAttribute(head.Attribute);
            foreground = Resolve(a.Foreground, foreground);
            // The invalid fallback stands for no background, in which case no fill is made.
            const QColor background = Resolve(a.Background, QColor());
            if (background.isValid()) {
                // An unwrapped row can run past the text area, so its fills are cut to it, and one
                // lying wholly outside is dropped.
                QRectF rect(x, top, width, m_lineHeight);
                if (!m_settings.Wrap)
                    rect = rect.intersected(page.TextRect);
                if (!rect.isEmpty())
                    page.Fills.push_back(TPrintFill{rect, background});
            }
        }
        // A run of blanks shows nothing unless it is underlined or struck out.
        if (!blank || (head.Style & (fsUnderline | fsStrikeOut))) {
            TJexFontSettings font = m_settings.Font;
            font.Style = head.Style;
            page.Runs.push_back(
                TPrintRun{x, baseline, text, PageFont(page, font), foreground, !m_settings.Wrap});
        }
        // Moves on by the cell widths that wrapping was computed with, so the runs stand where
        // LayoutLine placed them.
        x += width;
        i = j;
    }
}

// Measures the lines first, since the frame's height depends on them, then adds the frame and
// finally the texts. The line numbers must have gone through FixLines.
void TSynEditPrintLayout::AddHeaderFooter(TPrintPage& page, const THeaderFooter& part) const
{
    if (part.Count() == 0)
        return;
    const TSynEditPrintMargins& m = m_settings.Margins;
    const int lines = part.LineCount();
    // Slot 0 stays unused, as lines count from 1. Each line takes the greatest height and the
    // greatest ascent of its items, so different fonts on one line share a baseline.
    std::vector<double> heights(size_t(lines) + 1, 0.0);
    std::vector<double> ascents(size_t(lines) + 1, 0.0);
    for (const THeaderFooterItem& item : part.Items()) {
        const int font = m_metrics.Font(item.Font);
        const auto line = size_t(item.LineNumber);
        heights[line] = std::max(heights[line], m_metrics.LineHeight(font));
        ascents[line] = std::max(ascents[line], m_metrics.Ascent(font));
    }
    const double inner = Px(m.Millimetres(mfHFInternalMargin));
    double height = 2 * inner;
    for (int l = 1; l <= lines; ++l)
        height += heights[size_t(l)];
    const bool header = part.Type() == THeaderFooter::hftHeader;
    // The header margin gives the frame's bottom edge and the footer margin its top edge, so more
    // lines grow away from the text. With the header margin at 200 pixels and a height of 60, the
    // header starts at 140.
    const double top = header ? Px(m.Millimetres(mfHeader)) - height
                              : m_paper.height() - Px(m.Millimetres(mfFooter));
    const double left = PageLeft(page.Number);
    const double right = PageRight(page.Number);
    const QRectF frame(QPointF(left, top), QPointF(right, top + height));
    // A hundredth of an inch: 6 pixels at 600 dpi.
    const double pen = m_dpi / 100;
    const QColor lineColor = Resolve(part.LineColor, QColor(Qt::black));
    if (part.FrameTypes.Contains(ftShaded))
        page.Fills.push_back(TPrintFill{frame, Resolve(part.ShadedColor, QColor(Qt::lightGray))});
    if (part.FrameTypes.Contains(ftBox)) {
        page.Lines.push_back(TPrintLine{QLineF(frame.topLeft(), frame.topRight()), lineColor, pen});
        page.Lines.push_back(
            TPrintLine{QLineF(frame.topRight(), frame.bottomRight()), lineColor, pen});
        page.Lines.push_back(
            TPrintLine{QLineF(frame.bottomRight(), frame.bottomLeft()), lineColor, pen});
        page.Lines.push_back(
            TPrintLine{QLineF(frame.bottomLeft(), frame.topLeft()), lineColor, pen});
    }
    if (part.FrameTypes.Contains(ftLine)) {
        // The line lies on the edge that faces the text: below a header, above a footer.
        const double y = header ? frame.bottom() : frame.top();
        page.Lines.push_back(TPrintLine{QLineF(left, y, right, y), lineColor, pen});
    }

    // The page count is final here because Paginate has run in the constructor.
    const THeaderFooterValues values{page.Number, PageCount(), m_settings.Title, m_printed};
    const double textLeft = left + Px(m.Millimetres(mfLeftHFTextIndent));
    const double textRight = right - Px(m.Millimetres(mfRightHFTextIndent));
    const bool mirrored = part.MirrorPosition && page.Number % 2 == 0;
    std::vector<double> baselines(size_t(lines) + 1, 0.0);
    double y = top + inner;
    for (int l = 1; l <= lines; ++l) {
        baselines[size_t(l)] = y + ascents[size_t(l)];
        y += heights[size_t(l)];
    }
    for (const THeaderFooterItem& item : part.Items()) {
        const QString text = ExpandHeaderFooterMarkers(item.Text, values);
        // An item can become empty through its markers, for instance "$TITLE$" without a title.
        if (text.isEmpty())
            continue;
        const double width = m_metrics.TextWidth(m_metrics.Font(item.Font), text);
        TAlignment alignment = item.Alignment;
        // On mirrored even pages left and right change places; centred items stay.
        if (mirrored && alignment != taCenter)
            alignment = alignment == taLeftJustify ? taRightJustify : taLeftJustify;
        double x = textLeft;
        if (alignment == taRightJustify)
            x = textRight - width;
        else if (alignment == taCenter)
            x = (textLeft + textRight - width) / 2;
        page.Runs.push_back(TPrintRun{x, baselines[size_t(item.LineNumber)], text,
                                      PageFont(page, item.Font),
                                      Resolve(item.Font.Color, QColor(Qt::black)), false});
    }
}

// Builds one page from its recorded start; a number out of range gives the nearest existing page.
// Though const, it replaces the cells of the line laid out last.
TPrintPage TSynEditPrintLayout::Page(int number) const
{
    TPrintPage page;
    number = std::clamp(number, 1, PageCount());
    page.Number = number;
    page.Paper = m_paper;
    page.PageColor = Resolve(m_settings.Color, QColor(Qt::white));
    const double left = PageLeft(number) + m_textOffset;
    page.TextRect = QRectF(left, m_top, m_textWidth, m_bottom - m_top);

    const TPageStart& start = m_pages[size_t(number - 1)];
    int row = 0;
    // The rows of one line, from `part` on, as far as the page holds them.
    const auto addRows = [&](int line, int part) {
        const int parts = int(m_rowStarts.size());
        for (; part < parts && row < m_rowsPerPage; ++part, ++row)
            AddRow(page, line, part, m_top + row * m_lineHeight);
        // False once the page is full, which also ends the walk below. The row counter runs on
        // across lines.
        return row < m_rowsPerPage;
    };
    qsizetype from = start.LineStart;
    int line = start.Line;
    TJexLineState state = start.State;
    int part = start.Part;
    // Pages asked for in order often continue the line that ended the page before. Its rows are
    // added from the kept cells, and the walk then goes on with the next line and the kept end
    // state, or not at all (-1) if the page is already full.
    if (start.LineStart == m_cellsLine) {
        // A page that goes on with the line laid out last: neither tokenized nor laid out
        // again.
        if (!addRows(line, part))
            from = -1;
        else
            from = m_cellsNext;
        ++line;
        state = m_cellsEndState;
        part = 0;
    }
    WalkFrom(from, line, state, [&](const TLineView& view) {
        LayoutLine(view);
        // Only the line the page starts with can begin in its middle; the lines after it begin
        // with row 0.
        const bool more = addRows(view.Line, view.Start == from ? part : 0);
        return more;
    });
    AddHeaderFooter(page, m_settings.Header);
    AddHeaderFooter(page, m_settings.Footer);
    return page;
}
