// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TIniStrings.h"

#include "core/util/TJexSaveFile.h"
#include "core/util/uJexCodecs.h"

#include <QFile>

namespace {
// Keeps an INI-style file as a plain list of lines and answers section and key requests by
// searching that list afresh each time. No index is stored, so callers may edit the list directly
// between calls. Loading decodes and splits the bytes, and saving joins the lines again.
// ReadSection and ReadWholeSection go through FindSectionStart, which removes and inserts lines,
// so they are not const and line indexes behind the header may shift; ReadString, ReadBool and
// ReadSections leave the list alone.
bool IsBlank(QChar c)
{
    return c.unicode() <= 32;
}

// Trims spaces and control characters, the characters these files treat as blanks.
QString TrimBlanks(const QString& s)
{
    // On an all-blank string `first` runs up to `last` and the result is empty. Unlike
    // QString::trimmed, this keeps a no-break space (U+00A0), since only codes up to 32 are
    // blanks.
    qsizetype first = 0;
    qsizetype last = s.size();
    while (first < last && IsBlank(s[first]))
        ++first;
    while (last > first && IsBlank(s[last - 1]))
        --last;
    return s.mid(first, last - first);
}

QChar AsciiLower(QChar c)
{
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z') ? QChar(c.unicode() + 32) : c;
}

// Keys compare without the case of ASCII letters only: "Ä" and "ä" are different keys.
bool SameTextAscii(const QString& a, const QString& b)
{
    // Besides saving work, this keeps b[i] within range in the loop.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i]))
            return false;
    }
    return true;
}

// Looks at the first character only, so the caller's choice of line matters. WriteString,
// EraseSection and RemoveEmptySectionLines pass the trimmed line and stop at an indented "[x]";
// ReadString, ReadWholeSection and ReadSectionKeysOrValues pass the raw line and treat it as body
// text.
bool StartsHeader(const QString& line)
{
    return line.startsWith(QLatin1Char('['));
}

QStringList SplitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            continue;
        lines.append(text.mid(start, i - start));
        // Skipping the LF of a CR LF pair makes it one break: "a\r\n\r\nb" gives "a", "" and "b".
        if (c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    // After a final line break `start` equals n, so no extra empty line is added; empty text gives
    // an empty list.
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}
} // namespace

bool TIniStrings::LoadFromFile(const QString& fileName, QString& error)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    const QByteArray bytes = file.readAll();
    // readAll returns whatever it got before a failure, so the error must be checked before the
    // old lines are replaced.
    if (file.error() != QFileDevice::NoError) {
        error = file.errorString();
        return false;
    }
    QStringList::operator=(SplitLines(uJexCodecs::DecodeUtf8OrWindows1252(bytes)));
    return true;
}

bool TIniStrings::SaveToFile(const QString& fileName, QString& error) const
{
    QString text;
    // The last line gets its "\n" too, which SplitLines does not turn into another line on
    // loading. A file read with CR LF or as Windows-1252 is written back with LF and as UTF-8.
    for (const QString& line : *this) {
        text += line;
        text += QLatin1Char('\n');
    }
    return SaveFileAtomically(fileName, text.toUtf8(), error);
}

qsizetype TIniStrings::IndexOfHeader(const QString& section) const
{
    // Compared with the untrimmed line, so "[Main] " with a trailing blank does not match.
    const QString header = QLatin1Char('[') + section + QLatin1Char(']');
    for (qsizetype i = 0; i < size(); ++i) {
        if (at(i).compare(header, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString TIniStrings::ReadString(const QString& section, const QString& key,
                                const QString& def) const
{
    const qsizetype header = IndexOfHeader(section);
    if (header < 0)
        return def;
    for (qsizetype i = header + 1; i < size(); ++i) {
        const QString& line = at(i);
        if (line.isEmpty())
            continue;
        if (StartsHeader(line))
            break;
        // A prefix match on the line as it stands: "Ext" also finds "Extensions=".
        if (QStringView(line).left(key.size()) == key) {
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            // Only the first "=" splits: "a=b=c" gives "b=c". A matching line without "=" ends the
            // search with `def`; later lines are not tried.
            return eq >= 0 ? line.mid(eq + 1) : def;
        }
    }
    return def;
}

void TIniStrings::WriteString(const QString& section, const QString& key, const QString& value)
{
    const QString keyLine = key + QLatin1Char('=') + value;
    const qsizetype header = IndexOfHeader(section);
    if (header < 0) {
        // The empty line ends the body of the section before it, where WriteString and
        // EraseSection stop.
        append(QString());
        append(QLatin1Char('[') + section + QLatin1Char(']'));
        append(keyLine);
        return;
    }
    for (qsizetype i = header + 1; i < size(); ++i) {
        const QString trimmed = TrimBlanks(at(i));
        if (trimmed.isEmpty() || StartsHeader(trimmed)) {
            // The key goes above the blank line to stay in the section's first block: with "[A]",
            // "x=1", "", "[B]", writing y=2 puts it at index 2. Lines of the section after that
            // blank are not searched.
            insert(i, keyLine);
            return;
        }
        const qsizetype eq = trimmed.indexOf(QLatin1Char('='));
        if (eq >= 0 && SameTextAscii(trimmed.left(eq), key)) {
            // The new line starts without blanks even if the old one was indented, which
            // ReadString needs to find it.
            replace(i, keyLine);
            return;
        }
    }
    append(keyLine);
}

bool TIniStrings::ReadBool(const QString& section, const QString& key, bool def) const
{
    // The default travels as "1" or "0", so a missing key takes the same comparison as a stored
    // value.
    const QString value =
        TrimBlanks(ReadString(section, key, def ? QStringLiteral("1") : QStringLiteral("0")));
    return value == QLatin1String("1") ||
           value.compare(QLatin1String("on"), Qt::CaseInsensitive) == 0 ||
           value.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0;
}

void TIniStrings::WriteBool(const QString& section, const QString& key, bool value)
{
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void TIniStrings::ReadSection(const QString& section, QStringList& target)
{
    const qsizetype header = FindSectionStart(section);
    if (header >= 0)
        ReadSectionKeysOrValues(TKeysOrValues::Keys, target, header);
}

void TIniStrings::ReadSections(QStringList& target) const
{
    target.clear();
    for (const QString& line : *this) {
        const QString trimmed = TrimBlanks(line);
        // Names keep file order and duplicates.
        if (trimmed.size() >= 2 && trimmed.startsWith(QLatin1Char('[')) &&
            trimmed.endsWith(QLatin1Char(']')))
            target.append(trimmed.mid(1, trimmed.size() - 2));
    }
}

void TIniStrings::ReadWholeSection(const QString& section, QStringList& target)
{
    const qsizetype header = FindSectionStart(section);
    if (header < 0)
        return;
    target.clear();
    for (qsizetype i = header + 1; i < size() && !StartsHeader(at(i)); ++i)
        target.append(at(i));
}

void TIniStrings::EraseSection(const QString& section)
{
    const qsizetype header = IndexOfHeader(section);
    if (header < 0)
        return;
    // The index stays the same because each removal moves the next line up to header + 1.
    while (header + 1 < size()) {
        const QString trimmed = TrimBlanks(at(header + 1));
        if (trimmed.isEmpty() || StartsHeader(trimmed))
            break;
        removeAt(header + 1);
    }
}

qsizetype TIniStrings::FindSectionStart(const QString& section)
{
    const qsizetype header = IndexOfHeader(section);
    if (header >= 0)
        RemoveEmptySectionLines(header);
    // Still valid after compacting, which changes only lines behind the header.
    return header;
}

void TIniStrings::RemoveEmptySectionLines(qsizetype headerIndex)
{
    if (headerIndex < 0)
        return;
    qsizetype i = headerIndex + 1;
    while (i < size()) {
        const QString trimmed = TrimBlanks(at(i));
        if (StartsHeader(trimmed)) {
            // "[A]", "", "x", " ", "[B]" ends as "[A]", "x", " ", "[B]". A section at the end of
            // the list gets no separator, as no header follows.
            insert(i, QStringLiteral(" "));
            return;
        }
        // The separator of an earlier pass is blank too, so it goes before the new one comes.
        if (trimmed.isEmpty())
            removeAt(i);
        else
            ++i;
    }
}

void TIniStrings::ReadSectionKeysOrValues(TKeysOrValues what, QStringList& target,
                                          qsizetype headerIndex) const
{
    target.clear();
    if (headerIndex < 0)
        return;
    for (qsizetype i = headerIndex + 1; i < size(); ++i) {
        const QString& line = at(i);
        if (StartsHeader(line))
            break;
        if (TrimBlanks(line).isEmpty())
            continue;
        // "a=1=2" gives the key "a" or the value "1=2".
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (what == TKeysOrValues::Keys)
            target.append(eq >= 0 ? line.left(eq) : line);
        else if (eq >= 0)
            target.append(line.mid(eq + 1));
    }
}
