// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/util/TJexStringList.h"

namespace {
// Converts a string list to one delimited line and back, using the delimiter and quote character
// stored in the list. Both must therefore be set before either conversion, and reading back needs
// the same pair that was used for writing. SetDelimitedText replaces the items in a single pass
// over the text, with IsBlankOrControl deciding what is skipped around them. GetDelimitedText
// quotes the items that this pass would otherwise split or change.
bool IsBlankOrControl(QChar c)
{
    return c.unicode() >= 1 && c.unicode() <= 32;
}
} // namespace

void TJexStringList::SetDelimitedText(const QString& text)
{
    clear();
    // A NUL ends the text, as it ends the character buffers this format comes from; scanning
    // past it could never make progress.
    const int nul = text.indexOf(QChar(0));
    const QString s = nul >= 0 ? text.left(nul) : text;
    const bool quoting = !m_quoteChar.isNull();
    const bool delimiting = !m_delimiter.isNull();
    const int n = s.size();

    int i = 0;
    while (i < n && IsBlankOrControl(s[i]))
        ++i;
    while (i < n) {
        QString item;
        // Only a quote at the start of an item opens quoting. Without a closing quote the item
        // runs to the end of the text.
        if (quoting && s[i] == m_quoteChar) {
            ++i;
            while (i < n) {
                if (s[i] == m_quoteChar) {
                    if (i + 1 < n && s[i + 1] == m_quoteChar) {
                        item += m_quoteChar;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += s[i++];
            }
        } else {
            const int start = i;
            // A blank ends the item even when a delimiter is set: with ";" the text "a b;c" gives
            // a, b, c. If s[i] is the delimiter already, the item is empty, which is how "a;;b"
            // gets its middle one.
            while (i < n && s[i].unicode() > 32 && !(delimiting && s[i] == m_delimiter))
                ++i;
            item = s.mid(start, i - start);
        }
        append(item);
        while (i < n && IsBlankOrControl(s[i]))
            ++i;
        if (i < n && delimiting && s[i] == m_delimiter) {
            // The loop ends after a final delimiter, so the empty item behind it is added here.
            // This applies only when the delimiter is the very last character.
            if (i == n - 1)
                append(QString());
            ++i;
            while (i < n && IsBlankOrControl(s[i]))
                ++i;
        }
    }
}

QString TJexStringList::GetDelimitedText() const
{
    // Without the two quotes, a list with one empty item would look the same as an empty list.
    if (size() == 1 && first().isEmpty())
        return m_quoteChar.isNull() ? QString() : QString(2, m_quoteChar);
    QString out;
    const bool quoting = !m_quoteChar.isNull();
    for (const QString& item : *this) {
        bool needsQuotes = false;
        if (quoting)
            for (const QChar c : item)
                if (c.unicode() <= 32 || c == m_quoteChar || c == m_delimiter) {
                    needsQuotes = true;
                    break;
                }
        if (needsQuotes) {
            QString quoted = item;
            // Quotes inside are doubled before the outer ones are added: a"b becomes "a""b".
            quoted.replace(m_quoteChar, QString(2, m_quoteChar));
            out += m_quoteChar + quoted + m_quoteChar;
        } else {
            out += item;
        }
        if (!m_delimiter.isNull())
            out += m_delimiter;
    }
    // The loop puts a delimiter after each item, so the last one is surplus.
    if (!isEmpty() && !m_delimiter.isNull())
        out.chop(1);
    return out;
}

void TJexStringList::Assign(const TJexStringList& other)
{
    m_delimiter = other.m_delimiter;
    m_quoteChar = other.m_quoteChar;
    QStringList::operator=(other);
}

void TJexStringList::Assign(const QStringList& other)
{
    QStringList::operator=(other);
}
