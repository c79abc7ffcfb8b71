// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/spell/uSpellCheckWalk.h"

#include "core/highlight/TJexHighlighter.h"
#include "core/highlight/uLineWalker.h"
#include "core/spell/TSpellChecker.h"

namespace {

// The unknown words of one line at or after `from` (going down) or ending at or before `from`
// (going up), nearest first.
QList<TSpellWordSpan> UnknownWords(const TSpellChecker& checker, ISpellCheckText& text, int line,
                                   const QByteArray& bytes, qsizetype from, bool up)
{
    // The words are gathered first and handled later by RunSpellCheck, so the text and the checker
    // can change without disturbing a running scan.
    QList<TSpellWordSpan> words;
    const TJexHighlighter* h = text.Highlighter();
    TJexTokenList tokens;
    if (h)
        h->TokenizeLine(bytes.constData(), int(bytes.size()), text.LineStartState(line), tokens);
    checker.ForEachUnknownWord(bytes, h ? &tokens : nullptr, h, [&](const TSpellWordSpan& s) {
        // A word that contains `from` is left out in both directions: with `from` at 10, a word
        // from 8 to 10 counts going up, one from 10 to 13 going down, and one from 9 to 12 in
        // neither.
        if (up ? s.Start + s.Length <= from : s.Start >= from)
            words << s;
        return true;
    });
    // The checker reports words from left to right; going up, the one nearest to `from` must come
    // first.
    if (up)
        std::reverse(words.begin(), words.end());
    return words;
}

} // namespace

bool RunSpellCheck(TSpellChecker& checker, ISpellCheckText& text, const TSpellCheckEvents& events)
{
    // A copy, so the direction stays the same for the whole walk even if an event changes the
    // settings.
    const TSpellCheckOptions options = checker.Settings().Options;
    const bool up = options.Contains(sscoGoUp);
    int line = 0;
    qsizetype offset = 0;
    if (options.Contains(sscoStartFromCursor)) {
        text.Caret(line, offset);
    } else if (up) {
        line = text.LineCount() - 1;
        offset = text.Line(line).size();
    }
    bool aborted = false;
    // The offset limits only the line the walk starts in. Each later line is entered at its near
    // edge: 0 going down, its full length going up.
    while (!aborted && line >= 0 && line < text.LineCount()) {
        QByteArray bytes = text.Line(line);
        QList<TSpellWordSpan> words = UnknownWords(checker, text, line, bytes, offset, up);
        for (qsizetype i = 0; i < words.size(); ++i) {
            const TSpellWordSpan& span = words.at(i);
            // An answer for an earlier word (skip all, add) may have made this one known.
            if (checker.IsKnown(bytes, span))
                continue;
            const QString word = QString::fromUtf8(bytes.sliced(span.Start, span.Length));
            text.ShowWord(line, span.Start, span.Length);
            // Skip stands unless CheckWord sets another action, so without a handler the walk
            // passes over each unknown word and runs to the end.
            TSpellAction action = TSpellAction::Skip;
            QString replacement;
            if (events.CheckWord)
                events.CheckWord(word, checker.Suggestions(word), action, replacement);
            switch (action) {
            case TSpellAction::Abort:
                aborted = true;
                break;
            case TSpellAction::Skip:
                if (events.SkipWord)
                    events.SkipWord(word, false);
                break;
            case TSpellAction::SkipAll:
                checker.AddSkipWord(word);
                if (events.SkipWord)
                    events.SkipWord(word, true);
                break;
            case TSpellAction::Replace: {
                text.ReplaceWord(line, span.Start, span.Length, replacement);
                // The rest of the line anew: behind the replacement, or before the word.
                bytes = text.Line(line);
                // Worked out before `words` is assigned, because `span` refers into that list. The
                // replacement counts in UTF-8 bytes: "für" put in at 5 takes 4 bytes, so the walk
                // goes on at 9.
                const qsizetype next = up ? span.Start : span.Start + replacement.toUtf8().size();
                words = UnknownWords(checker, text, line, bytes, next, up);
                // The loop's ++i turns this into 0, the first word of the new list.
                i = -1;
                break;
            }
            case TSpellAction::Add: {
                const QString added = checker.AddWord(word);
                if (events.AddWord)
                    events.AddWord(added);
                break;
            }
            }
            // A break inside the switch leaves only the switch; the flag carries the abort out of
            // both loops.
            if (aborted)
                break;
        }
        if (up) {
            --line;
            // Going up past the first line gives -1, which must not be passed to Line(); the outer
            // loop ends on it.
            offset = line >= 0 ? text.Line(line).size() : 0;
        } else {
            ++line;
            offset = 0;
        }
    }
    if (aborted) {
        if (events.Abort)
            events.Abort();
        return false;
    }
    if (events.Done)
        events.Done();
    return true;
}

// ---- TSpellTextLines ----------------------------------------------------------------------------

TSpellTextLines::TSpellTextLines(const QByteArray& text, const TJexHighlighter* highlighter)
    : m_lines(SplitLines(text)), m_highlighter(highlighter)
{}

// Lines are joined with "\n", and none is added after the last line.
QByteArray TSpellTextLines::Text() const
{
    return m_lines.join('\n');
}

void TSpellTextLines::SetCaret(int line, qsizetype offset)
{
    m_caretLine = line;
    m_caretOffset = offset;
}

TJexLineState TSpellTextLines::LineStartState(int line)
{
    if (!m_highlighter || line <= 0)
        return 0;
    TJexTokenList tokens;
    while (int(m_states.size()) <= line) {
        const int at = int(m_states.size());
        if (at == 0) {
            m_states.push_back(0);
            continue;
        }
        const QByteArray& prev = m_lines.at(at - 1);
        m_states.push_back(m_highlighter->TokenizeLine(prev.constData(), int(prev.size()),
                                                       m_states.back(), tokens));
    }
    return m_states[size_t(line)];
}

void TSpellTextLines::Caret(int& line, qsizetype& offset) const
{
    line = m_caretLine;
    offset = m_caretOffset;
}

// Moves the caret behind the word, so a check started from the caret goes on after it.
void TSpellTextLines::ShowWord(int line, qsizetype start, qsizetype length)
{
    ShownLine = line;
    ShownStart = start;
    ShownLength = length;
    m_caretLine = line;
    m_caretOffset = start + length;
}

void TSpellTextLines::ReplaceWord(int line, qsizetype start, qsizetype length, const QString& text)
{
    m_lines[line].replace(start, length, text.toUtf8());
    // The states of the lines after it follow the new text.
    if (int(m_states.size()) > line + 1)
        m_states.resize(size_t(line + 1));
}
