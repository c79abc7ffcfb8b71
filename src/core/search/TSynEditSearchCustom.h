// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/search/TSynSearchError.h"
#include "core/search/TSynSearchOptions.h"

#include <QByteArray>
#include <QString>

#include <vector>

// One occurrence in a line: byte offset and byte length in the line's UTF-8 text.
struct TSynSearchMatch
{
    qsizetype Start = 0;
    qsizetype Length = 0;
    bool operator==(const TSynSearchMatch&) const = default;
};

// A line-wise search engine: it is given one line of UTF-8 text (without its line break) and
// reports the occurrences of the pattern in it, left to right and not overlapping, so that no
// occurrence can span a line break. An empty pattern finds nothing.
//
// Order of calls: SetPattern and SetOptions in any order, then FindAll per line; Replacement
// refers to the results of the last FindAll. The pattern is compiled on first use after a
// change. A pattern the engine rejects is reported by Prepare and finds nothing: FindAll answers
// 0 and FindCandidate -1 until the pattern or the options change. The plain engine takes every
// pattern.
class TSynEditSearchCustom
{
public:
    virtual ~TSynEditSearchCustom();

    QString Pattern() const { return m_pattern; }
    void SetPattern(const QString& pattern);
    TSynSearchOptions Options() const { return m_options; }
    void SetOptions(TSynSearchOptions options);

    // Compiles what changed since the last use and tells whether the engine rejected the
    // pattern; call it to meet a pattern error before anything else happens.
    const TSynSearchError& Prepare();

    // Finds the occurrences in `line` that start at byte `from` or later. The text before
    // `from` still counts as context (word boundaries, look-behind, anchors). Returns their
    // number; the occurrences are in Results().
    int FindAll(const char* line, qsizetype length, qsizetype from = 0);
    int FindAll(const QByteArray& line, qsizetype from = 0)
    {
        return FindAll(line.constData(), line.size(), from);
    }
    const std::vector<TSynSearchMatch>& Results() const { return m_results; }

    // The UTF-8 text that replaces occurrence `index` of the last FindAll, given the user's
    // replacement text (the regular-expression engine expands group references in it).
    virtual QByteArray Replacement(int index, const QString& replace) = 0;

    // A fast pre-filter over a block of whole lines (LF or CR separated; the first one may be
    // the tail of a line): a byte offset in `text` such that no line before the one holding it
    // has an occurrence, or -1 when no line of the block holds one. The offset is where a
    // literal occurs that every occurrence of the pattern contains, or, for an engine that can
    // match a whole block at once (DoFindBlockCandidate), the start of its first match in the
    // block. An engine with neither filter answers 0: any line may hold one.
    qsizetype FindCandidate(const char* text, qsizetype length);
    bool HasCandidateFilter();

protected:
    // Called by every SetOptions, after the options were stored.
    virtual void OptionsChanged() {}
    // Marks the compiled state stale, so that the next use prepares again.
    void Invalidate();
    // Compiles m_pattern with m_options; may call SetCandidateLiteral. Returns the error for a
    // pattern the engine rejects, else an empty one.
    virtual TSynSearchError DoPrepare() = 0;
    // Appends the occurrences in line[from..] to `results`; the pattern is not empty.
    virtual void DoFindAll(const char* line, qsizetype length, qsizetype from,
                           std::vector<TSynSearchMatch>& results) = 0;
    // The block filter of FindCandidate when there is no candidate literal: only called after
    // DoPrepare switched it on with SetBlockFilter. Whatever occurs in a line alone must also
    // be found in a block holding that line, at the latest where it starts there.
    virtual qsizetype DoFindBlockCandidate(const char* /*text*/, qsizetype /*length*/) { return 0; }

    // The literal that FindCandidate looks for; empty switches the filter off. Compared
    // byte-wise, or ignoring the case of ASCII letters when !caseSensitive (the literal must
    // then be ASCII and hold no letter that a non-ASCII character folds onto: k and s).
    void SetCandidateLiteral(const QByteArray& literal, bool caseSensitive);
    // Switches the block filter on (reset by every Prepare).
    void SetBlockFilter(bool on) { m_blockFilter = on; }
    // The longest run of `text` that can serve as a case-insensitive candidate literal.
    static QByteArray LongestFoldSafeAsciiRun(const QString& text);

    // Decodes UTF-8 into UTF-16, recording for every UTF-16 unit the byte offset it came
    // from (plus one entry for the end). Each byte of a malformed sequence becomes one
    // U+FFFD, so that the offsets always map back to the bytes.
    static void DecodeUtf8(const char* text, qsizetype length, QString& out,
                           std::vector<qsizetype>& byteOfUnit);
    // The same decoding without the offsets; true when every unit came from one byte (ASCII
    // or a malformed byte), so that every unit's offset is its index.
    static bool DecodeUtf8(const char* text, qsizetype length, QString& out);
    // Whether a code point counts as part of a word: letters, digits (and other numbers),
    // combining marks, underscore.
    static bool IsWordChar(char32_t c);
    // The code point that ends before byte `pos` / starts at byte `pos`; 0 at the edges.
    static char32_t CodePointBefore(const char* text, qsizetype pos);
    static char32_t CodePointAt(const char* text, qsizetype length, qsizetype pos);

    QString m_pattern;
    TSynSearchOptions m_options;

private:
    std::vector<TSynSearchMatch> m_results;
    QByteArray m_candidate;
    bool m_candidateCaseSensitive = true;
    bool m_blockFilter = false;
    TSynSearchError m_error;
    bool m_dirty = true;
};
