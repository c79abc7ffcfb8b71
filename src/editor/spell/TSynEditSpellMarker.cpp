// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/spell/TSynEditSpellMarker.h"

#include "core/highlight/TJexHighlighter.h"
#include "core/spell/TSpellChecker.h"

#include <QPalette>

#include <algorithm>
#include <cstring>

using S = QsciScintillaBase;

namespace {
// Lines remembered as checked beyond the window: enough to scroll back and forth over a few
// pages without checking them again, little enough to stay a few hundred kilobytes.
constexpr size_t kRememberedLines = 4096;
} // namespace

TSynEditSpellMarker::TSynEditSpellMarker(QsciScintillaBase& control) : m_doc(control)
{
    // Zero: the check runs once the events of the key (and its paint) are through.
    m_timer.setSingleShot(true);
    m_timer.setInterval(0);
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { Check(); });
}

void TSynEditSpellMarker::SetChecker(const TSpellChecker* checker)
{
    if (!checker) {
        m_timer.stop();
        if (m_checker)
            m_doc.ClearIndicator(kIndicator, 0, m_doc.Length());
        m_checker = nullptr;
        Forget();
        m_typing = m_held = false;
        m_editEnd = -1;
        return;
    }
    m_checker = checker;
    m_color = checker->Settings().PenColor;
    m_style = checker->Settings().UnderlineStyle;
    ApplyLook();
    Forget();
    Schedule();
}

void TSynEditSpellMarker::SetLook(TColor color, int underlineStyle)
{
    m_color = color;
    m_style = underlineStyle;
    ApplyLook();
}

void TSynEditSpellMarker::ApplyLook()
{
    // The pixmap squiggle is the wavy line drawn from one small image: the same waves as
    // INDIC_SQUIGGLE, evenly spaced at any zoom, and cheap on a page full of unknown words.
    m_doc.SetIndicatorStyle(kIndicator, m_style == 0 ? S::INDIC_PLAIN : S::INDIC_SQUIGGLEPIXMAP);
    QColor color = ColorToQColor(m_color, m_doc.Control().palette());
    if (!color.isValid())
        color = QColor(Qt::red);
    m_doc.SetIndicatorColor(kIndicator, color);
    m_doc.SetIndicatorUnder(kIndicator, true);
}

void TSynEditSpellMarker::Recheck()
{
    Forget();
    Schedule();
}

QList<QPair<long, long>> TSynEditSpellMarker::Underlines() const
{
    QList<QPair<long, long>> runs;
    const long length = m_doc.Length();
    for (long pos = 0; pos < length;) {
        const long end = m_doc.IndicatorEnd(kIndicator, pos);
        if (end <= pos)
            break;
        if (m_doc.IndicatorAt(kIndicator, pos))
            runs.append({pos, end - pos});
        pos = end;
    }
    return runs;
}

// ---- what the control reports -----------------------------------------------------------------

void TSynEditSpellMarker::SetHighlighter(const TJexHighlighter* highlighter)
{
    m_highlighter = highlighter;
    Recheck();
}

void TSynEditSpellMarker::BeforeInsert(long pos, long length, const char* text)
{
    if (!m_checker)
        return;
    const long line = m_doc.LineOf(pos);
    const bool breaks =
        !text || std::memchr(text, '\n', size_t(length)) || std::memchr(text, '\r', size_t(length));
    // New lines shift every line after them: those in view are checked again, which costs a
    // page and spares keeping line numbers in step.
    if (breaks)
        m_checked.erase(m_checked.lower_bound(line), m_checked.end());
    else
        m_checked.erase(line);
    if (pos < m_holdFrom) {
        m_holdFrom += length;
        m_holdTo += length;
    } else if (pos <= m_holdTo) {
        m_holdTo += length;
    }
    m_editEnd = pos + length;
    Schedule();
}

void TSynEditSpellMarker::BeforeDelete(long pos, long length)
{
    if (!m_checker)
        return;
    const long line = m_doc.LineOf(pos);
    if (m_doc.LineOf(pos + length) != line)
        m_checked.erase(m_checked.lower_bound(line), m_checked.end());
    else
        m_checked.erase(line);
    const auto follow = [pos, length](long& at) {
        if (at >= pos + length)
            at -= length;
        else if (at > pos)
            at = pos;
    };
    follow(m_holdFrom);
    follow(m_holdTo);
    m_editEnd = pos;
    Schedule();
}

void TSynEditSpellMarker::UpdateUI(int updated)
{
    if (!m_checker)
        return;
    if (updated & S::SC_UPDATE_V_SCROLL)
        Schedule();
    // A caret move of the edit itself is judged by the check that the edit scheduled.
    if ((updated & S::SC_UPDATE_SELECTION) && m_typing && m_editEnd < 0) {
        const long caret = m_doc.Control().SendScintilla(S::SCI_GETCURRENTPOS);
        if (caret < m_holdFrom || caret > m_holdTo) {
            Release();
            Schedule();
        }
    }
}

void TSynEditSpellMarker::Painted()
{
    if (m_checker && VisibleLines() != m_window)
        Schedule();
}

void TSynEditSpellMarker::StylingProgress(int percent)
{
    if (percent >= 100)
        Schedule();
}

void TSynEditSpellMarker::DocumentChanged()
{
    Forget();
    m_typing = m_held = false;
    m_editEnd = -1;
    Schedule();
}

// ---- checking ---------------------------------------------------------------------------------

void TSynEditSpellMarker::Schedule()
{
    if (m_checker && !m_timer.isActive())
        m_timer.start();
}

void TSynEditSpellMarker::Forget()
{
    m_checked.clear();
}

void TSynEditSpellMarker::Release()
{
    // The held word's line is checked again; nothing else on it changed.
    if (m_held)
        m_checked.erase(m_doc.LineOf(m_holdFrom));
    m_typing = m_held = false;
}

TSynEditSpellMarker::TWindow TSynEditSpellMarker::VisibleLines() const
{
    const QsciScintillaBase& sci = m_doc.Control();
    const long firstShown = sci.SendScintilla(S::SCI_GETFIRSTVISIBLELINE);
    const long shown = sci.SendScintilla(S::SCI_LINESONSCREEN);
    // Display lines count wrapped lines apart; the window is made of document lines.
    const long lastLine = m_doc.LineCount() - 1;
    TWindow window;
    window.First = std::min(lastLine, sci.SendScintilla(S::SCI_DOCLINEFROMVISIBLE, firstShown));
    window.Last =
        std::min(lastLine, sci.SendScintilla(S::SCI_DOCLINEFROMVISIBLE, firstShown + shown));
    return window;
}

void TSynEditSpellMarker::Check()
{
    if (!m_checker)
        return;
    QsciScintillaBase& sci = m_doc.Control();
    void* document = m_doc.Identity();
    if (document != m_document || m_checker->Generation() != m_generation) {
        Forget();
        m_document = document;
        m_generation = m_checker->Generation();
    }
    const long caret = sci.SendScintilla(S::SCI_GETCURRENTPOS);
    if (m_editEnd >= 0) {
        // A word held on another line is let go; the caret's own line was edited and is
        // checked anyway, and decides what is held now.
        if (caret < m_holdFrom || caret > m_holdTo)
            Release();
        m_typing = caret == m_editEnd && sci.SendScintilla(S::SCI_GETSELECTIONEMPTY) != 0;
        if (!m_typing)
            Release();
        m_editEnd = -1;
    }

    m_window = VisibleLines();
    const long from = std::max(0L, m_window.First - kMarginLines);
    const long to = std::min(m_doc.LineCount() - 1, m_window.Last + kMarginLines);
    long endStyled = m_doc.Length();
    if (m_highlighter) {
        // What a paint would style anyway, and the margin with it; a far part goes in
        // slices that report when they are done.
        const long windowEnd = m_doc.LineEnd(to);
        if (m_doc.EndStyled() < windowEnd && m_styleNeeded)
            m_styleNeeded(windowEnd);
        endStyled = m_doc.EndStyled();
    }
    for (long line = from; line <= to; ++line) {
        const long lineStart = m_doc.LineStart(line);
        TJexLineState state = 0;
        if (m_highlighter && line > 0) {
            // The state stored for the line before is the real one only once it is styled.
            if (endStyled < lineStart)
                break;
            state = static_cast<TJexLineState>(m_doc.LineState(line - 1));
        }
        const auto known = m_checked.find(line);
        if (known != m_checked.end() && known->second == state)
            continue;
        CheckLine(line, lineStart, state, caret);
        m_checked[line] = state;
    }
    if (m_checked.size() > kRememberedLines) {
        m_checked.erase(m_checked.begin(), m_checked.lower_bound(from));
        m_checked.erase(m_checked.upper_bound(to), m_checked.end());
    }
}

void TSynEditSpellMarker::CheckLine(long line, long lineStart, TJexLineState state, long caret)
{
    const long lineEnd = m_doc.LineEnd(line);
    const long length = lineEnd - lineStart;
    const QByteArrayView text(m_doc.RangePointer(lineStart, length), length);
    const TJexTokenList* tokens = nullptr;
    if (m_highlighter) {
        m_highlighter->TokenizeLine(text.data(), int(length), state, m_tokens);
        tokens = &m_tokens;
    }
    const bool caretLine = m_typing && caret >= lineStart && caret <= lineEnd;
    if (caretLine) {
        m_held = false;
        m_holdFrom = m_holdTo = caret;
    }
    m_spans.clear();
    m_checker->ForEachUnknownWord(text, tokens, m_highlighter, [&](const TSpellWordSpan& s) {
        const long start = lineStart + long(s.Start);
        const long end = start + long(s.Length);
        if (caretLine && start <= caret && caret <= end) {
            m_held = true;
            m_holdFrom = start;
            m_holdTo = end;
        } else {
            m_spans.push_back({start, end - start});
        }
        return true;
    });
    Underline(lineStart, line + 1 < m_doc.LineCount() ? m_doc.LineStart(line + 1) : lineEnd);
}

void TSynEditSpellMarker::Underline(long lineStart, long nextLineStart)
{
    // Unchanged underlines are left alone: every change of an indicator repaints its range.
    size_t matched = 0;
    bool same = true;
    for (long pos = lineStart; pos < nextLineStart;) {
        const long end = m_doc.IndicatorEnd(kIndicator, pos);
        if (end <= pos)
            break; // never used in this document
        if (m_doc.IndicatorAt(kIndicator, pos)) {
            // A run into the line break (text typed behind a word grows its run) never matches.
            if (matched >= m_spans.size() ||
                m_spans[matched] != QPair<long, long>(pos, end - pos)) {
                same = false;
                break;
            }
            ++matched;
        }
        pos = end;
    }
    if (same && matched == m_spans.size())
        return;
    m_doc.ClearIndicator(kIndicator, lineStart, nextLineStart - lineStart);
    // Values 1 and 2 by turns keep the parts of a name ("zaehleWoerter") two runs.
    int value = 1;
    for (const auto& [start, length] : m_spans) {
        m_doc.FillIndicator(kIndicator, start, length, value);
        value = 3 - value;
    }
}
