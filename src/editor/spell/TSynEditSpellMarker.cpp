// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/spell/TSynEditSpellMarker.h"

#include "core/highlight/TJexHighlighter.h"
#include "core/spell/TSpellChecker.h"
#include "editor/highlight/TSynEditStyler.h"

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
    // Sideways, a long line shows another part of it.
    if (updated & (S::SC_UPDATE_V_SCROLL | S::SC_UPDATE_H_SCROLL))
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
    const long lineCount = m_doc.LineCount();
    for (long line = from; line <= to; ++line) {
        const long lineStart = m_doc.LineStart(line);
        TJexLineState state = 0;
        if (m_highlighter && line > 0) {
            // The state stored for the line before is the real one only once it is styled.
            if (endStyled < lineStart)
                break;
            state = static_cast<TJexLineState>(m_doc.LineState(line - 1));
        }
        const long lineEnd = m_doc.LineEnd(line);
        const bool whole = lineEnd - lineStart <= kLongLine;
        const auto [partFrom, partTo] =
            whole ? QPair<long, long>(lineStart, lineEnd) : PartInView(line, lineStart, lineEnd);
        // A long line is checked from its styles, which must be there.
        if (m_highlighter && !whole && endStyled < partTo)
            break;
        const auto known = m_checked.find(line);
        if (known != m_checked.end() && known->second.State == state &&
            known->second.From <= partFrom - lineStart && known->second.To >= partTo - lineStart)
            continue;
        CheckPart(partFrom, partTo, whole, state, caret);
        // The line break goes with a whole line: a mark grown into it is cleared too.
        if (whole)
            Underline(lineStart, line + 1 < lineCount ? m_doc.LineStart(line + 1) : lineEnd);
        else
            Underline(partFrom, partTo);
        m_checked[line] = TChecked{state, partFrom - lineStart, partTo - lineStart};
    }
    if (m_checked.size() > kRememberedLines) {
        m_checked.erase(m_checked.begin(), m_checked.lower_bound(from));
        m_checked.erase(m_checked.upper_bound(to), m_checked.end());
    }
}

QPair<long, long> TSynEditSpellMarker::PartInView(long line, long lineStart, long lineEnd) const
{
    const QsciScintillaBase& sci = m_doc.Control();
    long from = lineStart;
    long to = lineStart;
    if (sci.SendScintilla(S::SCI_GETWRAPMODE) != S::SC_WRAP_NONE) {
        // Wrapped, the line runs down the screen: what is shown of the text, or the end that
        // comes into view first.
        if (line < m_window.First) {
            from = to = lineEnd;
        } else if (line <= m_window.Last) {
            const QWidget* view = sci.viewport();
            from = sci.SendScintilla(S::SCI_POSITIONFROMPOINT, 0UL, 0L);
            to = sci.SendScintilla(S::SCI_POSITIONFROMPOINT,
                                   static_cast<unsigned long>(view->width()), long(view->height()));
        }
    } else {
        // The columns scrolled to; the margins around them make up for wide characters.
        const long charWidth = std::max(
            1L, sci.SendScintilla(S::SCI_TEXTWIDTH, static_cast<uintptr_t>(S::STYLE_DEFAULT), "n"));
        const long first = sci.SendScintilla(S::SCI_GETXOFFSET) / charWidth;
        const long columns = sci.viewport()->width() / charWidth + 1;
        from = sci.SendScintilla(S::SCI_FINDCOLUMN, static_cast<unsigned long>(line), first);
        to =
            sci.SendScintilla(S::SCI_FINDCOLUMN, static_cast<unsigned long>(line), first + columns);
    }
    from = std::clamp(from - kLongLine / 2, lineStart, lineEnd);
    to = std::clamp(to + kLongLine / 2, from, lineEnd);
    // No word is cut: the part starts behind a blank and ends at one (a run without blanks is
    // no prose and may be cut).
    constexpr long kSearch = 256;
    if (from > lineStart) {
        const QByteArray head = m_doc.TextRange(from, std::min(to, from + kSearch));
        const qsizetype blank = std::max(head.indexOf(' '), head.indexOf('\t'));
        if (blank >= 0)
            from += long(blank) + 1;
    }
    if (to < lineEnd) {
        const QByteArray tail = m_doc.TextRange(std::max(from, to - kSearch), to);
        const qsizetype blank = std::max(tail.lastIndexOf(' '), tail.lastIndexOf('\t'));
        if (blank >= 0)
            to -= long(tail.size() - blank);
    }
    return {from, to};
}

void TSynEditSpellMarker::CheckPart(long from, long to, bool wholeLine, TJexLineState state,
                                    long caret)
{
    const long length = to - from;
    const QByteArrayView text(m_doc.RangePointer(from, length), length);
    const TJexTokenList* tokens = nullptr;
    if (m_highlighter) {
        if (wholeLine) {
            m_highlighter->TokenizeLine(text.data(), int(length), state, m_tokens);
        } else {
            // The styles stand for the tokens: one token per run of a style.
            const QByteArray styles = m_doc.Styles(from, to);
            m_tokens.clear();
            for (qsizetype i = 0; i < styles.size();) {
                qsizetype j = i + 1;
                while (j < styles.size() && styles[j] == styles[i])
                    ++j;
                m_tokens.push_back(TJexToken{int(i), int(j - i),
                                             TSynEditStyler::AttributeOfStyle(quint8(styles[i]))});
                i = j;
            }
        }
        tokens = &m_tokens;
    }
    const bool caretLine = m_typing && caret >= from && caret <= to;
    if (caretLine) {
        m_held = false;
        m_holdFrom = m_holdTo = caret;
    }
    m_spans.clear();
    m_checker->ForEachUnknownWord(text, tokens, m_highlighter, [&](const TSpellWordSpan& s) {
        const long start = from + long(s.Start);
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
}

void TSynEditSpellMarker::Underline(long from, long to)
{
    // Unchanged underlines are left alone: every change of an indicator repaints its range.
    size_t matched = 0;
    bool same = true;
    for (long pos = from; pos < to;) {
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
    m_doc.ClearIndicator(kIndicator, from, to - from);
    // Values 1 and 2 by turns keep the parts of a name ("zaehleWoerter") two runs.
    int value = 1;
    for (const auto& [start, length] : m_spans) {
        m_doc.FillIndicator(kIndicator, start, length, value);
        value = 3 - value;
    }
}
