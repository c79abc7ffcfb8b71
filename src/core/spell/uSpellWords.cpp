// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/spell/uSpellWords.h"

#include <QChar>

namespace {

// The code point at `p` and its length in bytes; a broken sequence is one byte of U+FFFD.
char32_t Decode(const unsigned char* p, const unsigned char* end, int& length)
{
    // Callers make sure that `p` is before `end`. `length` is at least 1 on each path, so a scan
    // that adds it moves on even through broken bytes.
    const unsigned char c = p[0];
    if (c < 0x80) {
        length = 1;
        return c;
    }
    int need = 0;
    char32_t cp = 0;
    if ((c & 0xE0) == 0xC0) {
        need = 1;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        need = 2;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        need = 3;
        cp = c & 0x07;
    } else {
        length = 1;
        return 0xFFFD;
    }
    // A lead byte needs `need` more bytes before `end`: with a three-byte lead and only two bytes
    // left, 2 <= 2 counts as broken. This test keeps the loop below from reading past the text.
    if (end - p <= need) {
        length = 1;
        return 0xFFFD;
    }
    for (int i = 1; i <= need; ++i) {
        if ((p[i] & 0xC0) != 0x80) {
            length = 1;
            return 0xFFFD;
        }
        // Each following byte adds six bits: C3 A4 gives 0x03, then (0x03 << 6) | 0x24 = 0xE4,
        // "ä".
        cp = (cp << 6) | (p[i] & 0x3F);
    }
    length = need + 1;
    return cp;
}

bool IsSpace(char32_t cp)
{
    if (cp < 0x80)
        return cp == ' ' || cp == '\t' || cp == '\n' || cp == '\r' || cp == '\f' || cp == '\v';
    return QChar::isSpace(cp);
}

bool IsLetter(char32_t cp)
{
    // Setting bit 0x20 folds capitals onto small letters. The neighbours of the capitals stay
    // outside the range: "@" becomes "`" and "[" becomes "{".
    if (cp < 0x80)
        return (cp | 0x20) >= 'a' && (cp | 0x20) <= 'z';
    // Combining marks count as letters, so an "a" followed by a separate U+0308 does not tear the
    // word apart.
    return QChar::isLetter(cp) || QChar::isMark(cp);
}

bool IsDigit(char32_t cp)
{
    if (cp < 0x80)
        return cp >= '0' && cp <= '9';
    return QChar::isDigit(cp);
}

bool IsUpper(char32_t cp)
{
    if (cp < 0x80)
        return cp >= 'A' && cp <= 'Z';
    return QChar::isUpper(cp) || QChar::isTitleCase(cp);
}

bool IsLower(char32_t cp)
{
    if (cp < 0x80)
        return cp >= 'a' && cp <= 'z';
    return QChar::isLower(cp);
}

bool StartsWithNoCase(QByteArrayView s, const char* prefix)
{
    const QByteArrayView p(prefix);
    return s.size() >= p.size() && s.first(p.size()).compare(p, Qt::CaseInsensitive) == 0;
}

bool IsAsciiAlpha(char c)
{
    // Bytes of multi-byte characters fail this test whether `char` is signed or not: they are
    // negative or above "z".
    return (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
}

bool IsAsciiAlnum(char c)
{
    return IsAsciiAlpha(c) || (c >= '0' && c <= '9');
}

// Whether the text between two blanks is a URL, an e-mail address or a file path.
bool IsNoProse(QByteArrayView chunk)
{
    // Brackets, quotes and sentence marks around it are not part of it.
    while (!chunk.isEmpty() && QByteArrayView("([{<\"'`").contains(chunk.front()))
        chunk = chunk.sliced(1);
    // One mark goes per round, so "(src/main.cpp)," loses the comma, then the bracket. A full stop
    // that ends a sentence is gone before the dot tests below.
    while (!chunk.isEmpty() && QByteArrayView(")]}>\"'`.,;:!?").contains(chunk.back()))
        chunk.chop(1);
    // The tests below index up to `chunk[2]`, which needs three bytes.
    if (chunk.size() < 3)
        return false;
    if (chunk.contains("://") || StartsWithNoCase(chunk, "www."))
        return true;
    const qsizetype at = chunk.indexOf('@');
    if (at > 0 && IsAsciiAlnum(chunk[at - 1])) {
        const qsizetype dot = chunk.lastIndexOf('.');
        if (dot > at + 1 && dot + 1 < chunk.size() && IsAsciiAlpha(chunk[dot + 1]))
            return true;
    }
    // Absolute, relative and home paths; drive letters and network shares.
    if (chunk.startsWith("./") || chunk.startsWith("../") || chunk.startsWith("~/") ||
        chunk.startsWith("\\\\"))
        return true;
    if (chunk.front() == '/' && (IsAsciiAlnum(chunk[1]) || chunk[1] == '.' || chunk[1] == '_'))
        return true;
    if (IsAsciiAlpha(chunk[0]) && chunk[1] == ':' && (chunk[2] == '\\' || chunk[2] == '/'))
        return true;
    // Relative paths: two separators, or one and a file name with an extension.
    int separators = 0;
    // Position of the last separator; the extension is looked for only behind it.
    qsizetype last = -1;
    for (qsizetype i = 0; i < chunk.size(); ++i) {
        if (chunk[i] == '/' || chunk[i] == '\\') {
            ++separators;
            last = i;
        }
    }
    if (separators >= 2)
        return true;
    // "src/main.cpp" has its separator at 3 and a dot at 8 with "c" after it, so it is a path.
    // "und/oder" has no dot, and its two words are checked.
    if (separators == 1) {
        const qsizetype dot = chunk.indexOf('.', last + 1);
        if (dot > last + 1 && dot + 1 < chunk.size() && IsAsciiAlnum(chunk[dot + 1]))
            return true;
    }
    return false;
}

// Cuts one run of word characters into spans and hands them to the visitor. It owns nothing: text,
// rules and context must outlive it. `End` is the end of the whole text, not of the run, so the
// character after a word can be looked at. `Run` and `Part` return false only when the visitor
// stopped; a skipped word returns true.
struct TScanner
{
    const unsigned char* Base;
    const unsigned char* End;
    const TSpellWordRules& Rules;
    bool (*Visit)(void*, const TSpellWordSpan&);
    void* Context;

    bool IsApostrophe(char32_t cp) const
    {
        // A `QChar` holds one UTF-16 unit, so larger code points are ruled out before the cast
        // would cut them short.
        return cp < 0x10000 && Rules.Apostrophes.contains(QChar(char16_t(cp)));
    }

    // A run of word characters [from, to): apostrophes at its ends, digits, parts.
    bool Run(const unsigned char* from, const unsigned char* to)
    {
        // Leading apostrophes open a quotation.
        int len = 0;
        while (from < to && IsApostrophe(Decode(from, End, len)))
            from += len;
        // Trailing apostrophes are cut off; the first of them may still belong to the word.
        int apostrophe = 0;
        {
            // Walks forward and remembers where the current series of apostrophes began; any other
            // character forgets it. In "geht's''" the inner apostrophe is dropped again and the
            // first of the last two remains.
            const unsigned char* firstTrailing = nullptr;
            for (const unsigned char* p = from; p < to; p += len) {
                if (IsApostrophe(Decode(p, End, len))) {
                    if (!firstTrailing)
                        firstTrailing = p;
                } else {
                    firstTrailing = nullptr;
                }
            }
            if (firstTrailing) {
                // The width is passed on in bytes: 1 for "'", 2 for U+00B4. The span itself ends
                // before the apostrophe either way.
                if (!Rules.TrimApostrophes) {
                    Decode(firstTrailing, End, len);
                    apostrophe = len;
                }
                to = firstTrailing;
            }
        }
        if (from >= to)
            return true;
        // A tag of documentation comments or a decorator: @param, @Override.
        if (from > Base && from[-1] == '@')
            return true;

        bool hasDigit = false;
        bool hasLetter = false;
        for (const unsigned char* p = from; p < to; p += len) {
            const char32_t cp = Decode(p, End, len);
            if (IsDigit(cp))
                hasDigit = true;
            else if (IsLetter(cp))
                hasLetter = true;
        }
        // Plain numbers are skipped whatever the rules say, since they hold no letter.
        if (!hasLetter || (hasDigit && Rules.IgnoreWordsWithNumbers))
            return true;

        // Parts at the inner capitals of names written as code.
        const unsigned char* partStart = from;
        char32_t prev = 0;
        for (const unsigned char* p = from; p < to;) {
            const char32_t cp = Decode(p, End, len);
            const unsigned char* next = p + len;
            bool split = false;
            // A capital at the start of a part never cuts, so parts are not empty. In "HTTPServer"
            // the "S" follows a capital and precedes a small letter, which gives "HTTP" and
            // "Server". After an apostrophe or a digit there is no cut: "O'Neill" stays whole.
            if (p > partStart && IsUpper(cp)) {
                if (IsLower(prev)) {
                    split = true;
                } else if (IsUpper(prev) && next < to) {
                    int nextLen = 0;
                    split = IsLower(Decode(next, End, nextLen));
                }
            }
            if (split) {
                // An inner part is followed by a capital, so it has no apostrophe to report; only
                // the last part gets the one found above.
                if (!Part(partStart, p, 0, from, to))
                    return false;
                partStart = p;
            }
            prev = cp;
            p = next;
        }
        return Part(partStart, to, apostrophe, from, to);
    }

    bool Part(const unsigned char* from, const unsigned char* to, int apostrophe,
              const unsigned char* wordFrom, const unsigned char* wordTo)
    {
        // Counts characters other than apostrophes, and stops at two because only none, one or
        // more matters. "iPhone" gives "i", skipped under `IgnoreSingleChars`, and "Phone".
        int letters = 0;
        int len = 0;
        for (const unsigned char* p = from; p < to && letters < 2; p += len) {
            const char32_t cp = Decode(p, End, len);
            if (!IsApostrophe(cp))
                ++letters;
        }
        if (letters == 0 || (letters == 1 && Rules.IgnoreSingleChars))
            return true;
        TSpellWordSpan span;
        span.Start = from - Base;
        span.Length = to - from;
        span.ApostropheFollows = apostrophe;
        // The dot is only reported, not counted in `Length`.
        span.DotFollows = apostrophe == 0 && to < End && *to == '.';
        span.WordStart = wordFrom - Base;
        span.WordLength = wordTo - wordFrom;
        return Visit(Context, span);
    }
};

} // namespace

bool ForEachSpellWordFn(QByteArrayView text, const TSpellWordRules& rules,
                        bool (*visit)(void* context, const TSpellWordSpan& span), void* context)
{
    const auto* base = reinterpret_cast<const unsigned char*>(text.data());
    const unsigned char* end = base + text.size();
    TScanner scanner{base, end, rules, visit, context};
    const unsigned char* p = base;
    int len = 0;
    while (p < end) {
        // The text between two blanks.
        while (p < end && IsSpace(Decode(p, end, len)))
            p += len;
        const unsigned char* chunkStart = p;
        while (p < end && !IsSpace(Decode(p, end, len)))
            p += len;
        const unsigned char* chunkEnd = p;
        // Only blanks were left, so the text is done.
        if (chunkStart == chunkEnd)
            break;
        // The chunk is judged before it is cut; otherwise "src/main.cpp" would be checked as
        // "src", "main" and "cpp".
        if (IsNoProse(QByteArrayView(chunkStart, chunkEnd - chunkStart)))
            continue;
        const unsigned char* q = chunkStart;
        while (q < chunkEnd) {
            // Decoding starts at `chunkStart` with the same `end` as the search for blanks, so the
            // steps land exactly on `chunkEnd`.
            char32_t cp = Decode(q, end, len);
            if (!(IsLetter(cp) || IsDigit(cp) || scanner.IsApostrophe(cp))) {
                q += len;
                continue;
            }
            const unsigned char* runStart = q;
            while (q < chunkEnd) {
                cp = Decode(q, end, len);
                if (!(IsLetter(cp) || IsDigit(cp) || scanner.IsApostrophe(cp)))
                    break;
                q += len;
            }
            if (!scanner.Run(runStart, q))
                return false;
        }
    }
    return true;
}
