// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/uLanguageOptionsData.h"

#include "core/highlight/TJexHighlighter.h"
#include "core/languages/TIniStrings.h"
#include "core/languages/uHighlighterConfig.h"

#include <QFileInfo>

namespace {
// Carries language options, code templates and highlighter settings between plain values and lines
// of text. The option functions edit a TIniStrings document: they locate a section's header line,
// then read or insert lines relative to its index, so an index must be fetched again after lines
// elsewhere may have moved. Templates bypass the section look-ups and are parsed line by line,
// because their bodies are free text. A backup is a small document of its own, written from a
// highlighter's attributes and later applied to it by name.
const QString kKeyReplace = QStringLiteral("KeyReplace");
const QString kIgnoreWords = QStringLiteral("IgnoreWords");
const QString kSpellcheck = QStringLiteral("Spellcheck");
const QString kBackup = QStringLiteral("Backup");
const QString kFilter = QStringLiteral("Filter");

// Codes up to 32 count as blank, which covers tabs and control characters; a no-break space (160)
// does not. An empty line is blank.
bool IsBlankLine(const QString& line)
{
    for (QChar c : line)
        if (c.unicode() > 32)
            return false;
    return true;
}

// Only the first visible character decides, so an indented "  [Filter]" ends a section as well.
// ParseTemplates is stricter and wants the bracket in the first column.
bool StartsHeader(const QString& line)
{
    for (QChar c : line) {
        if (c.unicode() > 32)
            return c == QLatin1Char('[');
    }
    return false;
}

// Reading and writing both start from this list, so the separator and quote character cannot drift
// apart between them.
TJexStringList CommaList()
{
    TJexStringList list;
    list.SetDelimiter(QLatin1Char(','));
    list.SetQuoteChar(QLatin1Char('"'));
    return list;
}

// The header's index after compacting its section, or -1; a missing header is appended as
// the last line when `append` is set, after an empty line when `gap` is set too.
qsizetype SectionHeader(TIniStrings& document, const QString& section, bool append, bool gap)
{
    const qsizetype header = document.FindSectionStart(section);
    if (header >= 0 || !append)
        return header;
    if (gap)
        document.append(QString());
    document.append(QLatin1Char('[') + section + QLatin1Char(']'));
    // The new header is the last line, so its section has no body yet and callers can insert
    // directly behind this index.
    return document.size() - 1;
}
} // namespace

QString KeyReplaceKeyToStore(const QString& shownKey)
{
    // Only the comparison trims: " = " becomes "#61", but any other key is returned with its
    // blanks.
    return shownKey.trimmed() == QLatin1String("=") ? QStringLiteral("#61") : shownKey;
}

TLanguageOptionsData ReadLanguageOptions(TIniStrings& document)
{
    TLanguageOptionsData data;
    // Reading passes false for `append`, so a document without the section does not gain one.
    const qsizetype header = SectionHeader(document, kKeyReplace, false, false);
    if (header >= 0) {
        for (qsizetype i = header + 1; i < document.size() && !StartsHeader(document[i]); ++i) {
            const QString& line = document[i];
            if (IsBlankLine(line))
                continue;
            // The first "=" splits the line: "a=b=c" gives the key "a" and the value "b=c". A line
            // without one becomes a key with an empty value, and "=x" stays as a row with an empty
            // key.
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            if (eq < 0)
                data.KeyReplace.append({line, QString()});
            else
                data.KeyReplace.append({line.left(eq), line.mid(eq + 1)});
        }
    }

    QStringList words;
    document.ReadWholeSection(kIgnoreWords, words);
    for (const QString& word : std::as_const(words))
        if (!IsBlankLine(word))
            data.IgnoreWords.append(word);

    ReadSpellcheckSection(document, data);
    return data;
}

QStringList ReadIgnoreWords(TIniStrings& document)
{
    QStringList lines;
    document.ReadWholeSection(kIgnoreWords, lines);
    QStringList words;
    for (const QString& line : std::as_const(lines)) {
        // "foo=bar" gives "foo", and "=bar" gives nothing and is dropped. ReadLanguageOptions
        // keeps the whole line instead, so that writing the options back preserves the part after
        // the "=".
        const QString word = line.section(QLatin1Char('='), 0, 0);
        if (!IsBlankLine(word))
            words.append(word);
    }
    return words;
}

void ReadSpellcheckSection(const TIniStrings& document, TLanguageOptionsData& data)
{
    data.SpecialAttribs = document.ReadBool(kSpellcheck, QStringLiteral("SpecialAttribs"), false);
    TJexStringList attributes = CommaList();
    attributes.SetDelimitedText(
        document.ReadString(kSpellcheck, QStringLiteral("Attributes"), QString()));
    data.Attributes = attributes;
    data.ReverseAutoReplace =
        document.ReadBool(kSpellcheck, QStringLiteral("ReverseAutoReplace"), false);
    data.AutoReplaceOnlyInFile =
        document.ReadBool(kSpellcheck, QStringLiteral("AutoReplaceOnlyInFile"), false);
}

void WriteLanguageOptions(const TLanguageOptionsData& data, TIniStrings& document)
{
    // The index is taken before the section is emptied and used afterwards, which relies on
    // EraseSection leaving the header line in place.
    qsizetype header = SectionHeader(document, kIgnoreWords, true, false);
    document.EraseSection(kIgnoreWords);
    for (const QString& word : data.IgnoreWords)
        if (!IsBlankLine(word))
            document.insert(++header, word);

    document.WriteBool(kSpellcheck, QStringLiteral("SpecialAttribs"), data.SpecialAttribs);
    TJexStringList attributes = CommaList();
    attributes.Assign(data.Attributes);
    document.WriteString(kSpellcheck, QStringLiteral("Attributes"), attributes.GetDelimitedText());
    document.WriteBool(kSpellcheck, QStringLiteral("ReverseAutoReplace"), data.ReverseAutoReplace);
    document.WriteBool(kSpellcheck, QStringLiteral("AutoReplaceOnlyInFile"),
                       data.AutoReplaceOnlyInFile);

    // Lines go in directly rather than through WriteString, which would fold rows with the
    // same key (and all empty rows) into one line.
    header = SectionHeader(document, kKeyReplace, true, true);
    document.EraseSection(kKeyReplace);
    for (const TKeyReplaceRow& row : data.KeyReplace)
        document.insert(++header, KeyReplaceKeyToStore(row.Key) + QLatin1Char('=') + row.Value);
}

QList<TCodeTemplate> ParseTemplates(const QStringList& lines)
{
    QList<TCodeTemplate> templates;
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1Char('['))) {
            // "[for | loop]" gives the name "for" and the description "loop". The closing bracket
            // is optional, and a header without a bar keeps its name untrimmed.
            QString name = line.mid(1);
            if (name.endsWith(QLatin1Char(']')))
                name.chop(1);
            TCodeTemplate item;
            const qsizetype bar = name.indexOf(QLatin1Char('|'));
            if (bar >= 0) {
                item.Name = name.left(bar).trimmed();
                item.Description = name.mid(bar + 1).trimmed();
            } else {
                item.Name = name;
            }
            templates.append(item);
        } else if (!templates.isEmpty()) {
            templates.last().Body.append(line);
        }
    }
    return templates;
}

QStringList TemplateLines(const QList<TCodeTemplate>& templates)
{
    QStringList lines;
    for (const TCodeTemplate& item : templates) {
        // The bar is written even for an empty description: "[x | ]" is parsed back to the name
        // "x" and an empty description.
        lines.append(QLatin1Char('[') + item.Name + QStringLiteral(" | ") + item.Description +
                     QLatin1Char(']'));
        lines.append(item.Body);
    }
    return lines;
}

QList<TCodeTemplate> LoadTemplateFile(const QString& fileName)
{
    TIniStrings document;
    QString error;
    // The existence test comes before the load. The load's error text is dropped, so callers
    // cannot tell a failed read from a file without templates.
    if (fileName.isEmpty() || !QFileInfo::exists(fileName) ||
        !document.LoadFromFile(fileName, error))
        return {};
    return ParseTemplates(document);
}

bool SaveTemplateFile(const QString& fileName, const QList<TCodeTemplate>& templates,
                      QString& error)
{
    TIniStrings document;
    document.append(TemplateLines(templates));
    // The document started empty, so the file is written from these templates alone; lines that
    // stood before its first header are not kept.
    return document.SaveToFile(fileName, error);
}

void BackupHighlighter(const TJexHighlighter& highlighter, TIniStrings& backup)
{
    backup.clear();
    backup.append(QLatin1Char('[') + kBackup + QLatin1Char(']'));
    for (const TSynHighlighterAttribute& attribute : highlighter.Attributes())
        backup.append(attribute.Name + QLatin1Char('=') + AttributeValueText(attribute));
    backup.append(kFilter + QLatin1Char('=') + highlighter.DefaultFilter());
}

void RestoreHighlighter(const TIniStrings& backup, TJexHighlighter& highlighter)
{
    // The header line must match exactly. Without it the highlighter is left untouched.
    const qsizetype header = backup.indexOf(QLatin1Char('[') + kBackup + QLatin1Char(']'), 0);
    if (header < 0)
        return;
    // Whole names: a prefix look-up would give "String" the line of "String Escape".
    for (qsizetype i = header + 1; i < backup.size() && !StartsHeader(backup[i]); ++i) {
        const qsizetype eq = backup[i].indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        const QString key = backup[i].left(eq);
        // Everything after the first "=" is kept, so a filter text may contain that character
        // itself.
        const QString value = backup[i].mid(eq + 1);
        if (key == kFilter) {
            highlighter.SetDefaultFilter(value);
            continue;
        }
        const int index = highlighter.AttributeIndex(key);
        // Names the highlighter does not know are passed over, and attributes absent from the
        // backup keep their current values.
        if (index >= 0)
            ReadAttributeValue(value, highlighter.Attribute(index));
    }
}
