// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/search/TSynEditSearchCustom.h"

#include <QChar>

#include <array>
#include <cstring>

namespace {
inline unsigned char FoldAscii(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + ('a' - 'A')) : c;
}

// Horspool over bytes, ASCII letters compared without case. `folded` is the literal in
// lower case.
qsizetype FindFolded(const char* text, qsizetype length, const QByteArray& folded)
{
    const qsizetype m = folded.size();
    if (m == 0 || length < m)
        return -1;
    const auto* t = reinterpret_cast<const unsigned char*>(text);
    const auto* p = reinterpret_cast<const unsigned char*>(folded.constData());
    if (m == 1) {
        for (qsizetype i = 0; i < length; ++i)
            if (FoldAscii(t[i]) == p[0])
                return i;
        return -1;
    }
    std::array<qsizetype, 256> shift;
    // The table says how far the window may move, judged by the text byte under its last position.
    // For "find" that is 3 for f, 2 for i, 1 for n and 4 for any other byte, d included.
    shift.fill(m);
    for (qsizetype i = 0; i < m - 1; ++i) {
        const unsigned char c = p[i];
        shift[c] = m - 1 - i;
        // The table is indexed with the raw text byte, so the capital needs the same entry as the
        // small letter.
        if (c >= 'a' && c <= 'z')
            shift[c - ('a' - 'A')] = m - 1 - i;
    }
    const unsigned char last = p[m - 1];
    for (qsizetype pos = 0; pos + m <= length;) {
        const unsigned char c = t[pos + m - 1];
        if (FoldAscii(c) == last) {
            qsizetype k = 0;
            while (k < m - 1 && FoldAscii(t[pos + k]) == p[k])
                ++k;
            if (k == m - 1)
                return pos;
        }
        // The literal's last byte is left out of the table's loop, so a shift is at least 1 and
        // the scan always advances.
        pos += shift[c];
    }
    return -1;
}

// Letters that a non-ASCII character folds onto (KELVIN SIGN, LONG S): a case-insensitive
// search for them may match bytes that an ASCII comparison does not see.
inline bool FoldUnsafe(char16_t c)
{
    return c == 'k' || c == 'K' || c == 's' || c == 'S';
}
} // namespace

TSynEditSearchCustom::~TSynEditSearchCustom() = default;

void TSynEditSearchCustom::SetPattern(const QString& pattern)
{
    // An unchanged pattern keeps the prepared state, so setting it again before each search costs
    // no new preparation.
    if (pattern == m_pattern)
        return;
    m_pattern = pattern;
    m_dirty = true;
}

void TSynEditSearchCustom::SetOptions(TSynSearchOptions options)
{
    m_options = options;
    m_dirty = true;
    // Comes after the assignment because an override reads m_options. The regular-expression
    // engine resets its ignore-case flag here, which is why equal options mark the state dirty
    // too.
    OptionsChanged();
}

// For settings held by a subclass, outside pattern and options, such as the regular-expression
// modifiers.
void TSynEditSearchCustom::Invalidate()
{
    m_dirty = true;
}

// Runs DoPrepare lazily, once after a change; until the next change the stored result is returned,
// an error included.
const TSynSearchError& TSynEditSearchCustom::Prepare()
{
    if (!m_dirty)
        return m_error;
    // DoPrepare sets a filter only where it has one, so the previous pattern's filter must go
    // first.
    m_candidate.clear();
    m_blockFilter = false;
    // An empty pattern is no error, but the engine keeps the state of the pattern before it.
    // FindAll and FindCandidate therefore test for an empty pattern themselves.
    m_error = m_pattern.isEmpty() ? TSynSearchError{} : DoPrepare();
    if (m_error.Failed()) {
        m_candidate.clear();
        m_blockFilter = false;
    }
    m_dirty = false;
    return m_error;
}

int TSynEditSearchCustom::FindAll(const char* line, qsizetype length, qsizetype from)
{
    const bool failed = Prepare().Failed();
    // Cleared ahead of the early return, so that a failed or empty search leaves no matches of an
    // earlier line. `from` equal to `length` goes on, as a regular expression can match the empty
    // text at the end.
    m_results.clear();
    if (failed || m_pattern.isEmpty() || from > length)
        return 0;
    DoFindAll(line, length, qMax<qsizetype>(0, from), m_results);
    return static_cast<int>(m_results.size());
}

// A cheap filter, not a match: -1 rules out an occurrence in the text, while 0 is also the answer
// when there is no filter. The offset may lie behind the start of the occurrence: for "skin"
// without case the literal is "in", two bytes further on.
qsizetype TSynEditSearchCustom::FindCandidate(const char* text, qsizetype length)
{
    if (Prepare().Failed() || m_pattern.isEmpty())
        return -1;
    if (m_candidate.isEmpty())
        return m_blockFilter ? DoFindBlockCandidate(text, length) : 0;
    if (m_candidateCaseSensitive) {
        const void* hit = length >= m_candidate.size()
                              ? memmem(text, length, m_candidate.constData(), m_candidate.size())
                              : nullptr;
        return hit ? static_cast<const char*>(hit) - text : -1;
    }
    return FindFolded(text, length, m_candidate);
}

bool TSynEditSearchCustom::HasCandidateFilter()
{
    // The filters are known only after DoPrepare has run for the current pattern.
    Prepare();
    return !m_candidate.isEmpty() || m_blockFilter;
}

void TSynEditSearchCustom::SetCandidateLiteral(const QByteArray& literal, bool caseSensitive)
{
    m_candidateCaseSensitive = caseSensitive;
    // FindFolded folds only the text, so the literal must already be in lower case.
    m_candidate = caseSensitive ? literal : literal.toLower();
}

QByteArray TSynEditSearchCustom::LongestFoldSafeAsciiRun(const QString& text)
{
    qsizetype bestStart = 0, bestLength = 0, start = 0;
    // Runs one step past the end, so that a run reaching the end is closed by the same code. "Desk
    // lamp" has the runs "De" and " lamp" and gives the second; of equal runs the first wins, and
    // without any the result is empty.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool usable =
            i < text.size() && text[i].unicode() < 0x80 && !FoldUnsafe(text[i].unicode());
        if (usable)
            continue;
        if (i - start > bestLength) {
            bestStart = start;
            bestLength = i - start;
        }
        start = i + 1;
    }
    return text.mid(bestStart, bestLength).toLatin1();
}

namespace {
// Decodes as TSynEditSearchCustom::DecodeUtf8 describes; `byteOfUnit` may be null.
void Decode(const char* text, qsizetype length, QString& out, qsizetype* byteOfUnit,
            qsizetype& units)
{
    // UTF-16 never needs more units than UTF-8 has bytes.
    out.resize(length);
    char16_t* d = reinterpret_cast<char16_t*>(out.data());
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    qsizetype u = 0;
    for (qsizetype i = 0; i < length;) {
        const unsigned char b = s[i];
        if (b < 0x80) {
            // Without a map a whole run can be copied at once; with one, each unit needs its own
            // entry.
            if (!byteOfUnit) {
                // ASCII runs: the common case of source text.
                qsizetype k = i;
                while (k < length && s[k] < 0x80)
                    d[u++] = s[k++];
                i = k;
                continue;
            }
            d[u] = b;
            byteOfUnit[u++] = i++;
            continue;
        }
        int need = 0;
        char32_t cp = 0, least = 0;
        if ((b & 0xE0) == 0xC0) {
            // `least` is the smallest code point that needs this many bytes. It exposes overlong
            // forms: C0 AF decodes to 0x2F, which is below 0x80 and is refused.
            need = 1, cp = b & 0x1F, least = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            need = 2, cp = b & 0x0F, least = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            need = 3, cp = b & 0x07, least = 0x10000;
        }
        bool ok = need > 0;
        for (int k = 1; ok && k <= need; ++k) {
            // The length test comes first, so a sequence cut off by the end of the text is refused
            // without reading past it.
            if (i + k >= length || (s[i + k] & 0xC0) != 0x80)
                ok = false;
            else
                cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        if (ok && (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)))
            ok = false;
        // Only one byte is consumed for a bad sequence, so what follows is looked at afresh: E2 82
        // 41 gives U+FFFD, U+FFFD and "A", at bytes 0, 1 and 2.
        if (!ok) {
            if (byteOfUnit)
                byteOfUnit[u] = i;
            d[u++] = 0xFFFD;
            ++i;
            continue;
        }
        // Both halves of a surrogate pair map to the character's first byte.
        if (byteOfUnit) {
            byteOfUnit[u] = i;
            if (cp >= 0x10000)
                byteOfUnit[u + 1] = i;
        }
        if (cp >= 0x10000) {
            d[u++] = QChar::highSurrogate(cp);
            d[u++] = QChar::lowSurrogate(cp);
        } else {
            d[u++] = static_cast<char16_t>(cp);
        }
        i += need + 1;
    }
    // The entry behind the last unit lets the end of a match at the end of the text be mapped like
    // any other offset.
    if (byteOfUnit)
        byteOfUnit[u] = length;
    out.resize(u);
    units = u;
}
} // namespace

void TSynEditSearchCustom::DecodeUtf8(const char* text, qsizetype length, QString& out,
                                      std::vector<qsizetype>& byteOfUnit)
{
    byteOfUnit.resize(length + 1);
    qsizetype units = 0;
    Decode(text, length, out, byteOfUnit.data(), units);
    // Cut to the units written, since callers search the whole map by bisection and unused entries
    // would break its order.
    byteOfUnit.resize(units + 1);
}

bool TSynEditSearchCustom::DecodeUtf8(const char* text, qsizetype length, QString& out)
{
    qsizetype units = 0;
    Decode(text, length, out, nullptr, units);
    // True means that unit offsets equal byte offsets, so a match position can be used without a
    // map. A bad byte keeps this too, as it becomes one unit.
    return units == length; // any other sequence takes fewer units than bytes
}

bool TSynEditSearchCustom::IsWordChar(char32_t c)
{
    if (c < 0x80)
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_';
    return QChar::isLetterOrNumber(c) || QChar::isMark(c);
}

char32_t TSynEditSearchCustom::CodePointBefore(const char* text, qsizetype pos)
{
    if (pos <= 0)
        return 0;
    qsizetype i = pos - 1;
    // Steps back over continuation bytes to the lead byte, at most four bytes before `pos`, the
    // longest UTF-8 sequence.
    while (i > 0 && pos - i < 4 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
        --i;
    // Passing `pos` as the length keeps the decoding from running into the bytes behind it.
    return CodePointAt(text, pos, i);
}

char32_t TSynEditSearchCustom::CodePointAt(const char* text, qsizetype length, qsizetype pos)
{
    if (pos < 0 || pos >= length)
        return 0;
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    const unsigned char b = s[pos];
    if (b < 0x80)
        return b;
    int need = (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : 0;
    if (need == 0)
        return 0xFFFD;
    // The shift leaves the lead byte's payload bits: 0x1F, 0x0F or 0x07 for one, two or three
    // continuation bytes.
    char32_t cp = b & (0x3F >> need);
    for (int k = 1; k <= need; ++k) {
        if (pos + k >= length || (s[pos + k] & 0xC0) != 0x80)
            return 0xFFFD;
        cp = (cp << 6) | (s[pos + k] & 0x3F);
    }
    return cp;
}
