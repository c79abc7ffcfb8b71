// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class TIniStrings;
class TJexHighlighter;

// What the language options dialog edits besides colours and extensions, as plain values, and
// how they go to and from the language's files: the language options file (sections
// "KeyReplace", "IgnoreWords", "Spellcheck"; other lines and sections stay) and the template
// file. Also the backup of a highlighter's colours that Cancel restores.

// One row of the key-replacement grid: the key text as shown and the replacement.
struct TKeyReplaceRow
{
    QString Key;
    QString Value;

    bool operator==(const TKeyReplaceRow&) const = default;
};

// One code template: the header "[Name | Description]" and the lines up to the next header.
struct TCodeTemplate
{
    QString Name;
    QString Description;
    QStringList Body;

    bool operator==(const TCodeTemplate&) const = default;
};

struct TLanguageOptionsData
{
    QList<TKeyReplaceRow> KeyReplace;
    QStringList IgnoreWords;
    bool SpecialAttribs = false;
    // Attribute storage names; stored as comma text.
    QStringList Attributes;
    bool ReverseAutoReplace = false;
    bool AutoReplaceOnlyInFile = false;

    bool operator==(const TLanguageOptionsData&) const = default;
};

// A key typed as "=" (blanks around it ignored) is stored as "#61", since "=" ends the key of
// the line; the grid shows a stored key as it stands, "#61" included.
QString KeyReplaceKeyToStore(const QString& shownKey);

// Reads the document (compacting the sections read). Each row's value comes from its own
// line, so "#1" after "#10" keeps its own replacement. Blank ignore words are dropped.
TLanguageOptionsData ReadLanguageOptions(TIniStrings& document);
// The words of section "IgnoreWords" as the spell checker skips them: each line up to any "=",
// blank lines dropped (compacts the section).
QStringList ReadIgnoreWords(TIniStrings& document);
// Reads only the four "Spellcheck" keys into `data` (the one place that reads them).
void ReadSpellcheckSection(const TIniStrings& document, TLanguageOptionsData& data);
// Rewrites "IgnoreWords" (appended as the last line when missing; the non-blank words right
// after the header), the four "Spellcheck" keys and the body of "KeyReplace" (one line per
// row, in order, duplicates and empty rows included).
void WriteLanguageOptions(const TLanguageOptionsData& data, TIniStrings& document);

// The templates of a template file's lines: a line starting with "[" is a header, the lines up
// to the next header its body, blank lines included; lines before the first header are not a
// template.
QList<TCodeTemplate> ParseTemplates(const QStringList& lines);
// The lines of a template file: each header written as "[name | description]", then the body.
QStringList TemplateLines(const QList<TCodeTemplate>& templates);
// The file's templates; none when it is missing or unreadable.
QList<TCodeTemplate> LoadTemplateFile(const QString& fileName);
// Writes the file, making missing folders; false with the system's error text.
bool SaveTemplateFile(const QString& fileName, const QList<TCodeTemplate>& templates,
                      QString& error);

// Section "Backup": one line per attribute (storage name = "background;foreground;style") and
// "Filter". The document is cleared first.
void BackupHighlighter(const TJexHighlighter& highlighter, TIniStrings& backup);
// Sets every attribute found in the backup, matched by its whole storage name, and the filter.
void RestoreHighlighter(const TIniStrings& backup, TJexHighlighter& highlighter);
