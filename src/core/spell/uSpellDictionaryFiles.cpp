// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/spell/uSpellDictionaryFiles.h"

#include "core/spell/TSpellDictionary.h"
#include "core/util/TJexSaveFile.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringConverter>

#include <algorithm>

namespace {

// The word of a .dic line without its flags and morphology: up to the first unescaped "/" or
// blank.
QString DicWord(const QString& line)
{
    // "km\/h/S" gives "km/h": the escaped slash belongs to the word, the next one starts the
    // flags. A backslash before any other character is kept.
    QString word;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == QLatin1Char('\\') && i + 1 < line.size() && line.at(i + 1) == QLatin1Char('/')) {
            word += QLatin1Char('/');
            ++i;
            continue;
        }
        if (c == QLatin1Char('/') || c == QLatin1Char('\t') || c == QLatin1Char(' '))
            break;
        word += c;
    }
    return word;
}

bool IsCommentLine(const QString& line)
{
    return line.startsWith(QLatin1Char('\t')) || line.startsWith(QLatin1Char('#'));
}

} // namespace

QString DefaultDictionaryFolder()
{
    return QStringLiteral("/usr/share/hunspell/");
}

// Returns base names without a path. A .aff without its .dic is left out, since
// TSpellDictionary::Open needs both files.
QStringList DictionariesInFolder(const QString& folder)
{
    QStringList names;
    // An empty path would make QDir list the current directory.
    if (folder.trimmed().isEmpty())
        return names;
    const QDir dir(folder);
    for (const QFileInfo& aff : dir.entryInfoList({QStringLiteral("*.aff")}, QDir::Files)) {
        // Cuts only the last suffix, so a dot inside the name survives: "a.b.aff" gives "a.b".
        const QString name = aff.completeBaseName();
        if (QFileInfo(dir.filePath(name + QStringLiteral(".dic"))).isFile())
            names << name;
    }
    names.sort(Qt::CaseInsensitive);
    return names;
}

// Rewrites the whole file: it is decoded, split into count, leading comments and entries,
// extended, sorted, counted again and encoded. Nothing is written until all of this has worked, so
// an error before the save leaves the file as it was.
bool AddWordsToDictionaryFile(const QString& dicFile, const QString& encoding,
                              const QStringList& words, QString& error)
{
    QFile file(dicFile);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    const QByteArray bytes = file.readAll();
    file.close();

    const QString qtName =
        SpellEncodingName(encoding.isEmpty() ? QStringLiteral("ISO8859-1") : encoding);
    QStringDecoder decoder(qtName.toLatin1().constData());
    QStringEncoder encoder(qtName.toLatin1().constData());
    if (!decoder.isValid() || !encoder.isValid()) {
        error = QStringLiteral("Die Kodierung \"%1\" wird nicht unterstützt.").arg(encoding);
        return false;
    }
    QString text = decoder.decode(bytes);
    QStringList lines = text.split(QLatin1Char('\n'));
    // Removes the "\r" of Windows line breaks, which would otherwise stay attached to the words.
    // The file is written back with "\n" alone.
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();

    // The count line, then the comments before the first word.
    QStringList head;
    qsizetype i = 0;
    if (!lines.isEmpty()) {
        // The first line is dropped only if it is a number, since a new count is written below. In
        // a file without a count, that line is kept as a comment or an entry.
        bool number = false;
        lines.first().trimmed().toLong(&number);
        if (number)
            i = 1;
    }
    while (i < lines.size() && IsCommentLine(lines.at(i)))
        head << lines.at(i++);
    QStringList entries;
    for (; i < lines.size(); ++i)
        if (!lines.at(i).trimmed().isEmpty())
            entries << lines.at(i);

    // Holds the bare words in lower case, so "Haus/S" in the file keeps "haus" from being added.
    // Each new word goes in as well, which drops repeats within `words`.
    QSet<QString> present;
    for (const QString& entry : entries)
        if (!IsCommentLine(entry))
            present.insert(DicWord(entry).toLower());
    for (const QString& word : words) {
        const QString w = word.trimmed();
        if (w.isEmpty() || present.contains(w.toLower()))
            continue;
        present.insert(w.toLower());
        entries << w;
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Sorts by the bare word, so flags do not affect the order. Being stable, the sort leaves
    // entries that compare equal, such as the same word with different flags, in the order they
    // had.
    std::stable_sort(entries.begin(), entries.end(), [&](const QString& a, const QString& b) {
        return collator.compare(DicWord(a), DicWord(b)) < 0;
    });
    // Comment lines found after the first word stay among the entries but are not counted: three
    // words and one such comment give 3.
    qsizetype count = 0;
    for (const QString& entry : entries)
        if (!IsCommentLine(entry))
            ++count;

    QStringList out;
    out << QString::number(count);
    out += head;
    out += entries;
    const QString joined = out.join(QLatin1Char('\n')) + QLatin1Char('\n');
    const QByteArray encoded = encoder.encode(joined);
    // One character the encoding cannot hold makes the whole call fail, and none of the words are
    // added.
    if (encoder.hasError()) {
        error = QStringLiteral("Ein Wort lässt sich in der Kodierung \"%1\" des Wörterbuchs "
                               "nicht schreiben.")
                    .arg(encoding);
        return false;
    }
    return SaveFileAtomically(dicFile, encoded, error);
}

// A file that does not exist yet counts as an empty list and returns true. `words` is cleared
// first, so it is empty after a failure as well.
bool ReadUserDictionary(const QString& fileName, QStringList& words, QString& error)
{
    words.clear();
    QFile file(fileName);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    const QString text = QString::fromUtf8(file.readAll());
    for (QString line : text.split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (!line.isEmpty())
            words << line;
    }
    return true;
}

// Writes one word per line in UTF-8, the form ReadUserDictionary reads: "a" and "b" become
// "a\nb\n". An empty list gives empty content.
bool WriteUserDictionary(const QString& fileName, const QStringList& words, QString& error)
{
    QByteArray data;
    for (const QString& w : words)
        data += w.toUtf8() + '\n';
    return SaveFileAtomically(fileName, data, error);
}
