// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/highlight/uLineWalker.h"

#include "core/highlight/TJexHighlighter.h"

namespace {

// Tokenizes the lines `nextLine` hands out (it returns false after the last) from `state`,
// calling `visit` per line until it returns false.
template <typename TNextLine>
TJexLineState Walk(const TJexHighlighter& h, TNextLine nextLine, int firstIndex,
                   TJexLineState state, const TJexLineVisitor& visit)
{
    // One list serves the whole walk and is refilled per line, so a visitor that wants to keep
    // tokens must copy them.
    TJexTokenList tokens;
    QByteArrayView line;
    for (int index = firstIndex; nextLine(line); ++index) {
        const TJexLineState start = state;
        state = h.TokenizeLine(line.data(), static_cast<int>(line.size()), start, tokens);
        // The state is already that of the visited line when the visitor stops the walk, so the
        // line it refused to go beyond counts in the result.
        if (!visit(TJexWalkedLine{index, line, start, state, tokens}))
            break;
    }
    return state;
}

} // namespace

TJexLineSpan LineAt(QByteArrayView text, qsizetype start)
{
    const char* const s = text.data();
    const qsizetype end = text.size();
    qsizetype p = start;
    while (p < end && s[p] != '\n' && s[p] != '\r')
        ++p;
    if (p == end)
        return {start, p - start, -1};
    // CR LF counts as one break: in "a\r\nb" p is 1 and the next line starts at 3. For "a\n" Next
    // is 2, the text's size, and the call from there gives the final empty line with Next -1.
    return {start, p - start, p + (s[p] == '\r' && p + 1 < end && s[p + 1] == '\n' ? 2 : 1)};
}

QList<QByteArray> SplitLines(QByteArrayView text)
{
    QList<QByteArray> lines;
    // Starts at 0 whatever the size, so the empty text still yields its one empty line.
    for (qsizetype p = 0; p >= 0;) {
        const TJexLineSpan line = LineAt(text, p);
        lines.append(text.sliced(line.Start, line.Length).toByteArray());
        p = line.Next;
    }
    return lines;
}

TJexLineState WalkLines(const TJexHighlighter& h, QByteArrayView text, const TJexLineVisitor& visit,
                        const TJexLineRange& range)
{
    qsizetype p = 0;
    // Ends early with p at -1 when the text has too few lines; nextLine then hands out nothing and
    // the start state comes back unchanged.
    for (int skipped = 0; skipped < range.First && p >= 0; ++skipped)
        p = LineAt(text, p).Next;
    int left = range.Count;
    const auto nextLine = [&](QByteArrayView& line) {
        if (p < 0 || left == 0)
            return false;
        const TJexLineSpan span = LineAt(text, p);
        line = text.sliced(span.Start, span.Length);
        p = span.Next;
        // A negative count is never decremented, so it cannot reach the 0 that ends the range.
        if (left > 0)
            --left;
        return true;
    };
    return Walk(h, nextLine, range.First, range.StartState, visit);
}

QList<TJexLineTokens> TokenizeText(const TJexHighlighter& h, QByteArrayView text,
                                   const TJexLineRange& range)
{
    QList<TJexLineTokens> result;
    WalkLines(
        h, text,
        [&result](const TJexWalkedLine& line) {
            // Copies the tokens out of the list that Walk is about to reuse.
            result.append({line.StartState, line.EndState, line.Tokens});
            return true;
        },
        range);
    return result;
}

QList<TJexLineTokens> TokenizeLines(const TJexHighlighter& h, const QList<QByteArray>& lines,
                                    TJexLineState state)
{
    QList<TJexLineTokens> result;
    qsizetype k = 0;
    const auto nextLine = [&](QByteArrayView& line) {
        // An empty list gives an empty result, unlike an empty text, which has one line.
        if (k == lines.size())
            return false;
        // A view into the caller's array, not a copy; the list outlives the walk.
        line = lines[k++];
        return true;
    };
    Walk(h, nextLine, 0, state, [&result](const TJexWalkedLine& line) {
        result.append({line.StartState, line.EndState, line.Tokens});
        return true;
    });
    return result;
}
