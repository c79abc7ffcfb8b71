// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/uJexTextTools.h"

#include <QCollator>
#include <QHash>
#include <QLocale>
#include <QSet>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

// The lines of the text, split at CR LF, LF or CR; a break at the very end opens no further
// line, and an empty text has none.
std::vector<QStringView> SplitLines(QStringView text)
{
    std::vector<QStringView> lines;
    const QChar* data = text.data();
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = data[i].unicode();
        if (c != u'\n' && c != u'\r')
            continue;
        lines.emplace_back(data + start, i - start);
        if (c == u'\r' && i + 1 < n && data[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.emplace_back(data + start, n - start);
    return lines;
}

QString JoinLines(const std::vector<QStringView>& lines, const QString& lineBreak)
{
    qsizetype size = 0;
    for (const QStringView& line : lines)
        size += line.size() + lineBreak.size();
    QString result;
    result.reserve(size);
    for (const QStringView& line : lines) {
        result.append(line);
        result.append(lineBreak);
    }
    return result;
}

bool IsBlankOrControl(QChar c)
{
    return c.unicode() <= u' ';
}

} // namespace

QString JexWrapBreakChars()
{
    return QStringLiteral("\b +,-");
}

QString JexWrapText(const QString& text, const QString& breakString, const QString& breakChars,
                    int maxColumn)
{
    // Positions are 1-based as in the description of the routine: at(p) is the character at p.
    const qsizetype n = text.size();
    const qsizetype m = breakString.size();
    const auto at = [&text](qsizetype p) { return text[p - 1]; };
    const auto copy = [&text](QString& to, qsizetype from, qsizetype till) {
        if (till >= from)
            to.append(QStringView(text).mid(from - 1, till - from + 1));
    };
    const QChar blank = QLatin1Char(' ');

    QString result;
    result.reserve(n + n / 8);
    qsizetype p = 1;
    qsizetype column = 1;
    qsizetype lineStart = 1;
    qsizetype breakPos = 0;
    QChar quote = blank;
    bool existingBreak = false;
    while (p <= n) {
        const QChar ch = at(p);
        if (ch.isHighSurrogate() && p < n && at(p + 1).isLowSurrogate()) {
            // A character of two code units is never split.
            ++p;
            ++column;
        } else if (m > 0 && ch == breakString[0]) {
            if (quote == blank) {
                existingBreak =
                    QStringView(text).mid(p - 1, m).compare(breakString, Qt::CaseInsensitive) == 0;
                if (existingBreak) {
                    p += m - 1;
                    breakPos = p;
                }
            }
        } else if (breakChars.contains(ch)) {
            if (quote == blank)
                breakPos = p;
        } else if (ch == kJexWrapQuoteChar) {
            if (quote == kJexWrapQuoteChar)
                quote = blank;
            else if (quote == blank)
                quote = kJexWrapQuoteChar;
        }
        ++p;
        ++column;
        if (quote != kJexWrapQuoteChar &&
            (existingBreak || (column > maxColumn && breakPos > lineStart))) {
            column = p - breakPos;
            copy(result, lineStart, breakPos);
            if (ch != kJexWrapQuoteChar) {
                // Break characters and line breaks right after the break go with it.
                while (p <= n) {
                    if (breakChars.contains(at(p)))
                        p += 1;
                    else if (p < n && at(p) == u'\r' && at(p + 1) == u'\n')
                        p += 2;
                    else if (m > 0 && QStringView(text).mid(p - 1, m) == breakString)
                        p += m;
                    else
                        break;
                }
            }
            if (!existingBreak && p < n)
                result.append(breakString);
            ++breakPos;
            lineStart = breakPos;
            existingBreak = false;
        }
    }
    copy(result, lineStart, n);
    return result;
}

namespace {
// Code point order of the case-folded texts; ASCII letters folded without a table look-up.
int CompareIgnoringCase(QStringView a, QStringView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        char16_t x = a[i].unicode();
        char16_t y = b[i].unicode();
        if (x == y)
            continue;
        x = x < 128 ? (x >= u'A' && x <= u'Z' ? char16_t(x + 32) : x) : QChar::toCaseFolded(x);
        y = y < 128 ? (y >= u'A' && y <= u'Z' ? char16_t(y + 32) : y) : QChar::toCaseFolded(y);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}
} // namespace

QString SortTextLines(const QString& text, bool descending, const QString& lineBreak)
{
    std::vector<QStringView> lines = SplitLines(text);
    // Texts often repeat lines (blank lines, braces, the same call): then each distinct line
    // gets its key and its place once, and is written as often as it occurs. A sample of the
    // first lines tells whether grouping pays.
    std::vector<QStringView> distinct;
    std::vector<qsizetype> counts;
    const size_t sample = std::min<size_t>(lines.size(), 4096);
    const QSet<QStringView> sampled(lines.begin(), lines.begin() + static_cast<qsizetype>(sample));
    if (static_cast<size_t>(sampled.size()) * 2 > sample) {
        distinct = std::move(lines);
        counts.assign(distinct.size(), 1);
    } else {
        QHash<QStringView, qsizetype> index;
        for (const QStringView& line : lines) {
            const auto it = index.constFind(line);
            if (it != index.cend()) {
                ++counts[static_cast<size_t>(*it)];
                continue;
            }
            index.insert(line, static_cast<qsizetype>(distinct.size()));
            distinct.push_back(line);
            counts.push_back(1);
        }
    }

    std::vector<qsizetype> order(distinct.size());
    std::iota(order.begin(), order.end(), 0);
    const QLocale locale = QLocale::system();
    if (locale.language() == QLocale::C) {
        // The C locale orders by code point: comparing the lines in place ignoring case is
        // the same order without a key per line.
        std::sort(order.begin(), order.end(), [&distinct, descending](qsizetype a, qsizetype b) {
            const int c = CompareIgnoringCase(distinct[static_cast<size_t>(a)],
                                              distinct[static_cast<size_t>(b)]);
            return descending ? c > 0 : c < 0;
        });
    } else {
        QCollator collator(locale);
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        // One key per line, compared as bytes: far cheaper than collating every pair anew.
        std::vector<QCollatorSortKey> keys;
        keys.reserve(distinct.size());
        for (const QStringView& line : distinct)
            keys.push_back(collator.sortKey(line.toString()));
        std::sort(order.begin(), order.end(), [&keys, descending](qsizetype a, qsizetype b) {
            return descending ? keys[b].compare(keys[a]) < 0 : keys[a].compare(keys[b]) < 0;
        });
    }

    qsizetype size = 0;
    for (size_t i = 0; i < distinct.size(); ++i)
        size += (distinct[i].size() + lineBreak.size()) * counts[i];
    QString result;
    result.reserve(size);
    for (const qsizetype i : order) {
        for (qsizetype n = counts[static_cast<size_t>(i)]; n > 0; --n) {
            result += distinct[static_cast<size_t>(i)];
            result += lineBreak;
        }
    }
    return result;
}

QString DeleteEmptyTextLines(const QString& text, const QString& lineBreak)
{
    std::vector<QStringView> lines = SplitLines(text);
    std::erase_if(lines, [](QStringView line) {
        return std::all_of(line.begin(), line.end(), IsBlankOrControl);
    });
    return JoinLines(lines, lineBreak);
}

QString RemoveTextLineBreaks(QString text, const QString& lineBreak)
{
    if (lineBreak.size() == 1)
        text.replace(lineBreak[0], QLatin1Char(' '));
    else if (!lineBreak.isEmpty())
        text.replace(lineBreak, QStringLiteral(" "));
    return text;
}
