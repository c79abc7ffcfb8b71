// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

// A string list that reads and writes itself as one delimited line. Delimiter and quote
// character start as NUL (no delimiter, no quoting).
class TJexStringList : public QStringList
{
public:
    TJexStringList() = default;

    QChar Delimiter() const { return m_delimiter; }
    void SetDelimiter(QChar c) { m_delimiter = c; }
    QChar QuoteChar() const { return m_quoteChar; }
    void SetQuoteChar(QChar c) { m_quoteChar = c; }

    // Items separated by the delimiter; characters up to blank end unquoted items and are
    // skipped around them; a quoted item keeps everything up to the closing quote, where two
    // quote characters stand for one. "a;;b" gives a, "", b and "a;" gives a, "".
    void SetDelimitedText(const QString& text);
    // The items joined with the delimiter; with a quote character set, items holding a blank,
    // control character, quote or delimiter are quoted. One empty item gives two quotes.
    QString GetDelimitedText() const;

    // Copies delimiter, quote character and items.
    void Assign(const TJexStringList& other);
    // Copies only the items.
    void Assign(const QStringList& other);

private:
    QChar m_delimiter = QChar(0);
    QChar m_quoteChar = QChar(0);
};
