// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/search/TSynEditSearchCustom.h"

// The plain-text engine. It honours ssoMatchCase and ssoWholeWord and inserts the replacement
// text unchanged.
//
// Case-insensitive comparison is Unicode simple case folding, as QString compares. A pattern
// without the letters k and s is compared byte-wise with ASCII letters folded (no other
// character folds onto an ASCII letter); any other case-insensitive search decodes the line.
// Whole words: the characters on both sides of an occurrence are no word characters (letters,
// digits, combining marks, underscore).
class TSynEditSearch : public TSynEditSearchCustom
{
public:
    QByteArray Replacement(int index, const QString& replace) override;

protected:
    TSynSearchError DoPrepare() override;
    void DoFindAll(const char* line, qsizetype length, qsizetype from,
                   std::vector<TSynSearchMatch>& results) override;

private:
    bool IsWholeWord(const char* line, qsizetype length, qsizetype start, qsizetype end) const;
    void FindDecoded(const char* line, qsizetype length, qsizetype from,
                     std::vector<TSynSearchMatch>& results);

    QByteArray m_utf8;
    // Case-insensitive: the pattern folded to lower case when it is ASCII.
    QByteArray m_folded;
    bool m_byteFold = false;
    bool m_asciiPattern = false;
    // Case-insensitive and non-ASCII: a line without any non-ASCII byte cannot match.
    bool m_needsHighByte = false;
    QString m_replace;
    QByteArray m_replaceUtf8;
    QString m_text;
    std::vector<qsizetype> m_byteOfUnit;
};
