// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/highlight/uLineTokens.h"

#include "core/highlight/TJexRuleHighlighter.h"

#include <algorithm>
#include <cstring>

// Works on one line of text at a time, in byte offsets, and combines what the rule tokenizer
// produced with findings of its own. The small scanners take a bounded position and answer with an
// offset or -1, so a caller can test and advance with one value. The bracket pass is the large
// one: it runs the rules over the rest of the line, looks for a '[' that opens a string, keeps the
// tokens before it, and starts again behind the string. Lists are joined through AppendToken,
// which expects the pieces in ascending order.
void AppendShifted(TJexTokenList& tokens, const TJexTokenList& part, int offset)
{
    for (const TJexToken& t : part)
        AppendToken(tokens, t.Start + offset, t.Length, t.Attribute);
}

int DotWordEnd(const char* text, int length, int p, const char* const* words)
{
    if (p >= length || text[p] != '.')
        return -1;
    auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    int q = p + 1;
    // Letters only: a digit ends the scan, so ".5." or ".E5" fails the check for the closing dot.
    while (q < length && ((text[q] >= 'a' && text[q] <= 'z') || (text[q] >= 'A' && text[q] <= 'Z')))
        ++q;
    // q == p + 1 is "..", a word without letters.
    if (q >= length || text[q] != '.' || q == p + 1)
        return -1;
    for (const char* const* w = words; *w; ++w) {
        const char* word = *w;
        int i = 0;
        while (word[i] && p + 1 + i < q && upper(text[p + 1 + i]) == word[i])
            ++i;
        // Both must end together: for ".EQV." the list word EQ runs out at its third position
        // while q is one further, so it does not match. For ".EQ." at 0, q is 3 and the result 4,
        // just behind the closing dot.
        if (!word[i] && p + 1 + i == q)
            return q + 1;
    }
    return -1;
}

bool HasDotWord(const char* text, int length, int (*dotWordEnd)(const char*, int, int))
{
    const char* p = text;
    const char* const end = text + length;
    while ((p = static_cast<const char*>(std::memchr(p, '.', static_cast<std::size_t>(end - p))))) {
        if (dotWordEnd(text, length, static_cast<int>(p - text)) > 0)
            return true;
        // Steps one byte only, because the dot that closes a rejected word may open the next: in
        // "a.b.EQ.c" the try at ".b." fails and the one at ".EQ." succeeds.
        ++p;
    }
    return false;
}

QStringList WithAbbreviations(const QStringList& words, int minimum)
{
    QStringList all;
    // With a minimum of 4, REPLACE gives REPL, REPLA, REPLAC and REPLACE. A word shorter than the
    // minimum starts at its own size and gives just itself.
    for (const QString& w : words)
        for (qsizetype n = std::min<qsizetype>(minimum, w.size()); n <= w.size(); ++n)
            all.append(w.left(n));
    // Words with a common beginning produce the same abbreviations; the first of each stays in
    // place.
    all.removeDuplicates();
    return all;
}

int XBaseCommentLine(const char* text, int length)
{
    int p = 0;
    while (p < length && (text[p] == ' ' || text[p] == '\t'))
        ++p;
    if (p < length && text[p] == '*')
        return p;
    // Setting bit 0x20 folds the ASCII case. The word has to end at a blank or the line's end, so
    // NOTES is no comment.
    if (p + 4 <= length && (text[p] | 0x20) == 'n' && (text[p + 1] | 0x20) == 'o' &&
        (text[p + 2] | 0x20) == 't' && (text[p + 3] | 0x20) == 'e' &&
        (p + 4 == length || text[p + 4] == ' ' || text[p + 4] == '\t'))
        return p;
    return -1;
}

quint32 TokenizeWithBracketStrings(const TJexRuleHighlighter& h, const char* text, int length,
                                   quint32 state, int symbol, int string, quint32 wordsBefore,
                                   TJexTokenList& tokens)
{
    auto isNameChar = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_' || static_cast<unsigned char>(c) >= 0x80;
    };
    // Most lines hold no '[': the rules alone tokenize them.
    if (!std::memchr(text, '[', static_cast<std::size_t>(length)))
        return h.TJexRuleHighlighter::TokenizeLine(text, length, state, tokens);
    tokens.clear();
    thread_local TJexTokenList part;
    int from = 0;
    for (;;) {
        // The qualified call runs the rules' own TokenizeLine even when h is of a derived class
        // that overrides it.
        state = h.TJexRuleHighlighter::TokenizeLine(text + from, length - from, state, part);
        // The first '[' of code that opens a string.
        int open = -1;
        int before = -1; // the attribute of the last token that is not blank
        for (const TJexToken& t : part) {
            if (t.Attribute != symbol) {
                if (text[from + t.Start] != ' ' && text[from + t.Start] != '\t')
                    before = t.Attribute;
                continue;
            }
            for (int p = from + t.Start; p < from + t.Start + t.Length && open < 0; ++p) {
                if (text[p] != '[')
                    continue;
                // Looks back in the whole line, not just from `from`, so the context before a
                // restart still counts.
                int q = p - 1;
                while (q >= 0 && (text[q] == ' ' || text[q] == '\t'))
                    --q;
                // After a name or a closing bracket it is a subscript: a[1], f(x)[2], m[1][2];
                // after a keyword a string: RETURN [text].
                const bool afterWord = q >= 0 && isNameChar(text[q]);
                // `before` describes the word only if that word lies ahead of this symbol token;
                // the bound of 32 keeps the shift valid. In "RETURN [text]" the '[' at 7 follows a
                // keyword, so the string covers 7 to 13.
                const bool keyword = afterWord && q < from + t.Start && before >= 0 &&
                                     before < 32 && (wordsBefore & (1u << before)) != 0;
                if (q < 0 || keyword || !(afterWord || text[q] == ')' || text[q] == ']'))
                    open = p;
            }
            if (open >= 0)
                break;
            before = t.Attribute;
        }
        if (open < 0) {
            AppendShifted(tokens, part, from);
            return state;
        }
        for (const TJexToken& t : part) {
            if (from + t.Start >= open)
                break;
            // The rules may have put the '[' in one token with symbols before it: of "([" at 0,
            // with open at 1, one byte is kept.
            AppendToken(tokens, from + t.Start, std::min(t.Length, open - from - t.Start),
                        t.Attribute);
        }
        int close = open + 1;
        while (close < length && text[close] != ']')
            ++close;
        if (close < length)
            ++close;
        AppendToken(tokens, open, close - open, string);
        from = close;
        // The rules' end state came from reading the bracket text as code, where a quote as in
        // [it's] could have changed it, so it is dropped. Each round ends behind its '[', which
        // makes the loop finish.
        state = 0;
        if (from >= length)
            return 0;
    }
}
