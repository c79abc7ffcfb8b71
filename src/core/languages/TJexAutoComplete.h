// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One code template: its name, a description for the completion list and the code.
struct TJexCodeTemplate
{
    QString Name;
    QString Description;
    // The code, lines joined with "\n"; the first "|" marks where the caret goes.
    QString Body;
};

// The text that replaces a template's name, and where the caret goes in it.
struct TJexTemplateExpansion
{
    QString Text;
    qsizetype CaretOffset = 0;
};

// The code templates of one language and the rules of expanding them: which word before the
// caret is meant, which template it names and what text replaces it.
//
// A template file has one of two layouts. When its first line starts with "[", it is a list of
// sections: a header "[name | description]" and the body lines up to the next line starting
// with "[". The name ends at the first blank or control character. Otherwise every non-empty
// line not starting with "=" begins a template of that name (no description), and each line
// starting with "=" adds the rest of the line to the body.
class TJexAutoComplete
{
public:
    void Clear() { m_templates.clear(); }
    // Replaces the templates with those of the lines.
    void SetLines(const QStringList& lines);
    // Replaces the templates with those of the file. On a read error there are no templates
    // and `error` holds the system's text.
    bool LoadFromFile(const QString& fileName, QString& error);

    const QList<TJexCodeTemplate>& Templates() const { return m_templates; }
    bool IsEmpty() const { return m_templates.isEmpty(); }

    // The index of the template the word names: the one whose name equals it ignoring case,
    // else the only one whose name starts with it; -1 when none or several do.
    qsizetype FindTemplate(const QString& word) const;

    // Where the word before `caret` (an index into `line`) starts: after the nearest blank,
    // control character or one of "()[]{}.".
    static qsizetype WordStart(const QString& line, qsizetype caret);
    static bool IsWordDelimiter(QChar c);
    // The body as inserted at a word starting `indent` characters into its line: every line
    // after the first indented by that many blanks, the first "|" taken out and marking the
    // caret (without one, the caret goes behind the text).
    static TJexTemplateExpansion Expand(const QString& body, qsizetype indent);

private:
    QList<TJexCodeTemplate> m_templates;
};
