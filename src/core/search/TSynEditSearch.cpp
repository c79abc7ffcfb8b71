// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/search/TSynEditSearch.h"

#include <algorithm>
#include <cstring>

namespace {
// Bytes from 0x80 up come back unchanged, so the bytes of a multi-byte UTF-8 character equal only
// themselves.
inline unsigned char FoldAscii(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + ('a' - 'A')) : c;
}

// The first place at or after `from` where `folded` (lower-case ASCII) occurs, ASCII letters
// compared without case; -1 when there is none.
qsizetype FindFoldedFrom(const char* text, qsizetype length, qsizetype from,
                         const QByteArray& folded)
{
    const qsizetype m = folded.size();
    const auto* t = reinterpret_cast<const unsigned char*>(text);
    const auto* p = reinterpret_cast<const unsigned char*>(folded.constData());
    // Needs a non-empty `folded`; FindAll returns before DoFindAll when the pattern is empty.
    const unsigned char first = p[0];
    for (qsizetype i = from; i + m <= length; ++i) {
        if (FoldAscii(t[i]) != first)
            continue;
        qsizetype k = 1;
        while (k < m && FoldAscii(t[i + k]) == p[k])
            ++k;
        if (k == m)
            return i;
    }
    return -1;
}

bool HasHighByte(const char* text, qsizetype length)
{
    for (qsizetype i = 0; i < length; ++i)
        if (static_cast<unsigned char>(text[i]) >= 0x80)
            return true;
    return false;
}
} // namespace

TSynSearchError TSynEditSearch::DoPrepare()
{
    m_utf8 = m_pattern.toUtf8();
    m_asciiPattern = !HasHighByte(m_utf8.constData(), m_utf8.size());
    // These fields outlive a pattern, and the case-sensitive return below does not set them, so
    // they are reset first.
    m_folded.clear();
    m_byteFold = false;
    m_needsHighByte = false;
    if (m_options.Contains(ssoMatchCase)) {
        SetCandidateLiteral(m_utf8, true);
        return {};
    }
    if (m_asciiPattern) {
        m_folded = m_utf8.toLower();
        // Only KELVIN SIGN and LONG S fold onto ASCII letters (k, s).
        m_byteFold = !m_folded.contains('k') && !m_folded.contains('s');
    } else {
        // A character such as KELVIN SIGN is non-ASCII but folds to a plain k, so it does not
        // prove that a matching line has a high byte. One character that stays non-ASCII when
        // folded, such as é, is enough.
        for (const QChar c : m_pattern)
            if (c.unicode() >= 0x80 && c.toCaseFolded().unicode() >= 0x80)
                m_needsHighByte = true;
    }
    // Only part of the pattern may serve as the filter: "task" gives "ta", because s and k could
    // appear in the text as non-ASCII characters.
    SetCandidateLiteral(LongestFoldSafeAsciiRun(m_pattern), false);
    return {};
}

void TSynEditSearch::DoFindAll(const char* line, qsizetype length, qsizetype from,
                               std::vector<TSynSearchMatch>& results)
{
    const qsizetype m = m_utf8.size();
    if (m_options.Contains(ssoMatchCase)) {
        qsizetype pos = from;
        while (pos + m <= length) {
            const void* hit = memmem(line + pos, length - pos, m_utf8.constData(), m);
            if (!hit)
                break;
            const qsizetype start = static_cast<const char*>(hit) - line;
            if (IsWholeWord(line, length, start, start + m)) {
                results.push_back({start, m});
                pos = start + m;
            } else {
                // A hit refused by the whole-word test may overlap a good one, so the search
                // resumes one byte on. With "a a" in "ba a a", the hit at 1 follows a letter and
                // is refused, and the one at 3 is accepted; skipping the full three bytes would
                // miss it.
                pos = start + 1;
            }
        }
        return;
    }
    // An ASCII pattern with k or s may still be compared byte-wise when the line is pure ASCII,
    // since no character folding onto those letters can be in it.
    if (m_byteFold || (m_asciiPattern && !HasHighByte(line, length))) {
        qsizetype pos = from;
        for (;;) {
            const qsizetype start = FindFoldedFrom(line, length, pos, m_folded);
            if (start < 0)
                break;
            if (IsWholeWord(line, length, start, start + m)) {
                results.push_back({start, m});
                pos = start + m;
            } else {
                pos = start + 1;
            }
        }
        return;
    }
    if (m_needsHighByte && !HasHighByte(line + from, length - from))
        return;
    FindDecoded(line, length, from, results);
}

void TSynEditSearch::FindDecoded(const char* line, qsizetype length, qsizetype from,
                                 std::vector<TSynSearchMatch>& results)
{
    DecodeUtf8(line, length, m_text, m_byteOfUnit);
    // The map ascends, so this finds the first unit starting at or after byte `from`; a character
    // that `from` cuts through is skipped.
    const auto first = std::lower_bound(m_byteOfUnit.begin(), m_byteOfUnit.end(), from);
    qsizetype pos = first - m_byteOfUnit.begin();
    const qsizetype m = m_pattern.size();
    for (;;) {
        const qsizetype i = m_text.indexOf(m_pattern, pos, Qt::CaseInsensitive);
        if (i < 0)
            break;
        const qsizetype start = m_byteOfUnit[i];
        // Both ends go through the map because the occurrence may differ from the pattern in byte
        // length: KELVIN SIGN takes three bytes where k takes one. The map's extra last entry
        // covers a match that ends the line.
        const qsizetype end = m_byteOfUnit[i + m];
        if (IsWholeWord(line, length, start, end)) {
            results.push_back({start, end - start});
            pos = i + m;
        } else {
            pos = i + 1;
        }
    }
}

bool TSynEditSearch::IsWholeWord(const char* line, qsizetype length, qsizetype start,
                                 qsizetype end) const
{
    if (!m_options.Contains(ssoWholeWord))
        return true;
    // Beyond either end of the line the code point reads as 0, which is no word character, so line
    // edges count as word boundaries.
    return !IsWordChar(CodePointBefore(line, start)) && !IsWordChar(CodePointAt(line, length, end));
}

QByteArray TSynEditSearch::Replacement(int, const QString& replace)
{
    // The converted text is cached, as it is the same for every occurrence. The null test forces
    // the first conversion even when `replace` equals the initially empty m_replace.
    if (replace != m_replace || m_replaceUtf8.isNull()) {
        m_replace = replace;
        m_replaceUtf8 = replace.toUtf8();
        if (m_replaceUtf8.isNull())
            m_replaceUtf8 = QByteArray("");
    }
    return m_replaceUtf8;
}
