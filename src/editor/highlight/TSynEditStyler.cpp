// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/highlight/TSynEditStyler.h"

#include "core/highlight/TJexHighlighter.h"

#include <QColor>
#include <QPalette>
#include <QTimer>

#include <algorithm>
#include <cstring>

using S = QsciScintillaBase;

namespace {
// Styles are written in batches of about this many bytes.
constexpr long kBatch = 256 * 1024;

} // namespace

TSynEditStyler::TSynEditStyler(QsciScintillaBase& control)
    : m_doc(control), m_sliceTimer(new QTimer(&control))
{
    // A zero timer: one slice per event-loop turn, input and painting in between.
    m_sliceTimer->setInterval(0);
    QObject::connect(m_sliceTimer, &QTimer::timeout, &control, [this] { StyleNextSlice(); });
}

bool TSynEditStyler::TokenAt(long pos, TJexToken& token, long& lineStart)
{
    if (!m_highlighter || pos < 0 || pos >= m_doc.Length())
        return false;
    const long line = m_doc.LineOf(pos);
    lineStart = m_doc.LineStart(line);
    const long lineEnd = m_doc.LineEnd(line);
    if (pos >= lineEnd)
        return false; // the line break
    const TJexLineState state = LineStartState(line);
    const char* text = m_doc.RangePointer(lineStart, lineEnd - lineStart);
    m_highlighter->TokenizeLine(text, static_cast<int>(lineEnd - lineStart), state, m_tokens);
    const long offset = pos - lineStart;
    for (const TJexToken& t : m_tokens) {
        if (offset >= t.Start && offset < t.Start + t.Length) {
            token = t;
            return true;
        }
    }
    return false;
}

TJexLineState TSynEditStyler::LineStartState(long line)
{
    if (!m_highlighter || line <= 0)
        return 0;
    // The state at the end of the line before must be the real one.
    const long lineStart = m_doc.LineStart(line);
    if (m_doc.EndStyled() < lineStart)
        StyleRange(lineStart);
    return static_cast<TJexLineState>(m_doc.LineState(line - 1));
}

int TSynEditStyler::StyleOf(int attribute)
{
    // Styles 32..39 are Scintilla's own (default, line numbers, brackets, ...).
    const int style = attribute + 1;
    return style < S::STYLE_DEFAULT ? style : std::min(style + 8, 255);
}

int TSynEditStyler::AttributeOfStyle(int style)
{
    if (style <= 0)
        return -1;
    if (style < S::STYLE_DEFAULT)
        return style - 1;
    return style > S::STYLE_LASTPREDEFINED ? style - 9 : -1;
}

void TSynEditStyler::SetHighlighter(const TJexHighlighter* highlighter)
{
    ClearStyles();
    m_highlighter = highlighter;
    ApplyDocumentSettings();
}

void TSynEditStyler::ApplyDocumentSettings()
{
    m_doc.SetContainerStyling(m_highlighter != nullptr);
    Restart();
}

void TSynEditStyler::ClearStyles()
{
    // Restarting alone keeps the style bytes: the null lexer never writes one, and a new
    // highlighter writes only what it is asked for, so the old colours would stay on screen
    // (and, while slices run, far beyond it). Only what was styled holds a style: for a file
    // just opened a page, after a jump to its end the whole file (200 MB of C++: 0.15 s,
    // against 2.4 s to style it; bench_editor_load --cpp, off_s).
    const long end = std::min(m_validEnd, m_doc.Length());
    if (end <= 0)
        return;
    m_doc.StartStyling(0);
    m_doc.FillStyles(end, 0);
}

void TSynEditStyler::Restart()
{
    StopSlices();
    m_validEnd = 0;
    m_dirtyEnd = -1;
    // Everything is unstyled: Scintilla asks again for what it shows.
    m_doc.StartStyling(0);
    m_doc.Control().viewport()->update();
}

void TSynEditStyler::ApplyStyles(TColor defaultForeground, TColor defaultBackground)
{
    if (!m_highlighter)
        return;
    const QPalette palette = m_doc.Control().palette();
    const int count = m_highlighter->TokenAttributeCount();
    for (int i = 0; i < count; ++i) {
        const int style = StyleOf(i);
        const TSynHighlighterAttribute& a = m_highlighter->TokenAttribute(i);
        const TColor fore = a.Foreground == clNone ? defaultForeground : a.Foreground;
        const TColor back = a.Background == clNone ? defaultBackground : a.Background;
        QColor foreColor = ColorToQColor(fore, palette);
        if (!foreColor.isValid())
            foreColor = palette.color(QPalette::Text);
        QColor backColor = ColorToQColor(back, palette);
        if (!backColor.isValid())
            backColor = palette.color(QPalette::Base);
        m_doc.SetStyleColors(style, foreColor, backColor);
        m_doc.SetStyleFontStyle(style, (a.Style & 1) != 0, (a.Style & 2) != 0, (a.Style & 4) != 0);
    }
}

void TSynEditStyler::BeforeInsert(long pos, long length)
{
    if (!m_highlighter)
        return;
    if (pos < m_validEnd)
        m_validEnd += length;
    m_dirtyEnd = std::max(m_dirtyEnd >= pos ? m_dirtyEnd + length : m_dirtyEnd, pos + length);
}

void TSynEditStyler::BeforeDelete(long pos, long length)
{
    if (!m_highlighter)
        return;
    if (pos < m_validEnd)
        m_validEnd -= std::min(length, m_validEnd - pos);
    if (m_dirtyEnd > pos)
        m_dirtyEnd -= std::min(length, m_dirtyEnd - pos);
    m_dirtyEnd = std::max(m_dirtyEnd, pos);
}

void TSynEditStyler::StyleNeeded(long endPos)
{
    if (!m_highlighter)
        return;
    const long endStyled = m_doc.EndStyled();
    if (endPos - endStyled <= m_sliceSize && m_wantedEnd < 0) {
        StyleRange(endPos);
        return;
    }
    m_wantedEnd = std::max(m_wantedEnd, endPos);
    if (!m_sliceTimer->isActive())
        m_sliceTimer->start();
    StyleNextSlice();
}

void TSynEditStyler::StyleNextSlice()
{
    const long target = std::min(m_wantedEnd, m_doc.Length());
    long endStyled = m_doc.EndStyled();
    if (m_highlighter && endStyled < target) {
        StyleRange(std::min(target, endStyled + m_sliceSize));
        endStyled = m_doc.EndStyled();
    }
    if (!m_highlighter || endStyled >= target) {
        StopSlices();
        // What is shown was painted plain while the slices ran.
        m_doc.Control().viewport()->update();
        if (m_onProgress)
            m_onProgress(100);
        return;
    }
    if (m_onProgress)
        m_onProgress(static_cast<int>(endStyled * 100.0 / std::max(target, 1L)));
}

void TSynEditStyler::StopSlices()
{
    m_wantedEnd = -1;
    m_sliceTimer->stop();
}

void TSynEditStyler::StyleRange(long endPos)
{
    TSynEditDocument& doc = m_doc;
    const long length = doc.Length();
    endPos = std::min(endPos, length);
    long line = doc.LineOf(doc.EndStyled());
    const long lastLine = doc.LineOf(endPos);
    const long lineCount = doc.LineCount();
    long pos = doc.LineStart(line);
    TJexLineState state = line > 0 ? static_cast<TJexLineState>(doc.LineState(line - 1)) : 0;
    // One pointer for the whole range: Scintilla moves its gap out of the way once.
    const long rangeEnd = doc.LineStart(std::min(lastLine + 1, lineCount));
    const long rangeLength = (lastLine + 1 >= lineCount ? length : rangeEnd) - pos;
    const char* text = doc.RangePointer(pos, rangeLength);
    const char* base = text - pos;

    doc.StartStyling(pos);
    long batchStart = pos;
    m_styles.clear();
    const auto flush = [&] {
        if (!m_styles.empty())
            doc.SetStyles(m_styles.data(), static_cast<long>(m_styles.size()));
        m_styles.clear();
    };
    const long limit = pos + rangeLength;
    for (; line <= lastLine; ++line) {
        // Lines end as Scintilla ends them: at CR LF, LF or CR. Found in the text at hand, not
        // asked for line by line.
        const long lineStart = pos;
        const char* s = base + lineStart;
        const char* stop = base + limit;
        const char* lf = static_cast<const char*>(std::memchr(s, '\n', stop - s));
        if (!lf)
            lf = stop;
        const char* cr = static_cast<const char*>(std::memchr(s, '\r', lf - s));
        const char* lineEndPtr = cr ? cr : lf;
        const long lineEnd = lineEndPtr - base;
        const long next = cr ? (cr + 1 < stop && cr[1] == '\n' ? lineEnd + 2 : lineEnd + 1)
                             : (lf < stop ? lineEnd + 1 : limit);
        const int lineLength = static_cast<int>(lineEnd - lineStart);
        state = m_highlighter->TokenizeLine(base + lineStart, lineLength, state, m_tokens);
        const size_t at = m_styles.size();
        m_styles.resize(at + static_cast<size_t>(next - lineStart), 0);
        char* styles = m_styles.data() + at;
        for (const TJexToken& t : m_tokens) {
            const int from = std::clamp(t.Start, 0, lineLength);
            const int to = std::clamp(t.Start + t.Length, from, lineLength);
            std::memset(styles + from, StyleOf(t.Attribute), static_cast<size_t>(to - from));
        }
        // The line break takes the style of the line's end state: plain. The state stored
        // before counts only where restyling may stop early.
        const bool mayStop = next >= m_dirtyEnd && next < m_validEnd && line >= lastLine;
        const TJexLineState before =
            mayStop ? static_cast<TJexLineState>(doc.LineState(line)) : ~state;
        doc.SetLineState(line, static_cast<int>(state));
        pos = next;
        if (mayStop && state == before) {
            // Behind the edit the text ends in the state it had: everything up to what was
            // styled before is still right.
            flush();
            doc.StartStyling(m_validEnd);
            m_dirtyEnd = -1;
            return;
        }
        if (pos - batchStart >= kBatch) {
            flush();
            batchStart = pos;
        }
    }
    flush();
    if (pos >= m_dirtyEnd)
        m_dirtyEnd = -1;
    m_validEnd = std::max(m_validEnd, pos);
}

int TSynEditStyler::AttributeAt(long pos)
{
    if (!m_highlighter)
        return -1;
    if (m_doc.EndStyled() <= pos) {
        StyleNeeded(pos + 1);
        if (m_doc.EndStyled() <= pos)
            return -1;
    }
    return AttributeOfStyle(m_doc.StyleAt(pos));
}
