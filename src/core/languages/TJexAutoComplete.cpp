// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TJexAutoComplete.h"

#include "core/languages/TIniStrings.h"

namespace {
// Reads code templates from a list of lines, finds one by the word typed before the caret and
// prepares its body for insertion. SetLines accepts two layouts and rebuilds m_templates from
// scratch; FindTemplate searches that list. WordStart, IsWordDelimiter and Expand work only on
// their arguments, so they do not depend on loaded templates.
bool IsBlank(QChar c)
{
    return c.unicode() <= 32;
}

QString JoinBody(QStringList lines)
{
    // Blank lines before the next header separate templates; they are not code.
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    return lines.join(QLatin1Char('\n'));
}

// Expects a line that starts with "[", which SetLines checks. "[for | For loop]" gives the name
// "for" and the description "For loop"; the name ends at the first blank.
TJexCodeTemplate ParseHeader(const QString& line)
{
    TJexCodeTemplate t;
    qsizetype i = 1;
    const qsizetype n = line.size();
    while (i < n && !IsBlank(line[i]))
        ++i;
    t.Name = line.mid(1, i - 1);
    while (i < n && line[i] == QLatin1Char(' '))
        ++i;
    if (i < n && line[i] == QLatin1Char('|'))
        ++i;
    while (i < n && line[i] == QLatin1Char(' '))
        ++i;
    QString description = line.mid(i);
    if (description.endsWith(QLatin1Char(']')))
        description.chop(1);
    // A name written without a blank before "]" ("[for]") has no description.
    if (t.Name.endsWith(QLatin1Char(']')) && i >= n)
        t.Name.chop(1);
    t.Description = description;
    return t;
}
} // namespace

void TJexAutoComplete::SetLines(const QStringList& lines)
{
    m_templates.clear();
    if (lines.isEmpty())
        return;
    QStringList body;
    // Gives the collected lines to the template added last, so it must run before the next one is
    // appended.
    const auto finish = [&] {
        if (!m_templates.isEmpty())
            m_templates.last().Body = JoinBody(body);
        body.clear();
    };
    // The first line decides the layout for the whole list: "[name | description]" headers with
    // plain body lines, or bare names followed by body lines marked with "=".
    if (lines.first().startsWith(QLatin1Char('['))) {
        for (const QString& line : lines) {
            if (line.startsWith(QLatin1Char('['))) {
                finish();
                m_templates.append(ParseHeader(line));
            } else {
                body.append(line);
            }
        }
    } else {
        for (const QString& line : lines) {
            // A lone "=" stands for an empty code line, while truly empty lines are skipped in
            // this layout.
            if (line.startsWith(QLatin1Char('='))) {
                if (!m_templates.isEmpty())
                    body.append(line.mid(1));
            } else if (!line.isEmpty()) {
                finish();
                m_templates.append(TJexCodeTemplate{line, QString(), QString()});
            }
        }
    }
    // The last template has no header after it to close its body.
    finish();
}

bool TJexAutoComplete::LoadFromFile(const QString& fileName, QString& error)
{
    TIniStrings lines;
    if (!lines.LoadFromFile(fileName, error)) {
        // A failed load leaves no templates, not the earlier ones.
        m_templates.clear();
        return false;
    }
    SetLines(lines);
    return true;
}

qsizetype TJexAutoComplete::FindTemplate(const QString& word) const
{
    if (word.isEmpty())
        return -1;
    qsizetype prefixed = -1;
    int prefixCount = 0;
    for (qsizetype i = 0; i < m_templates.size(); ++i) {
        const QString& name = m_templates[i].Name;
        // An exact name wins even after prefix matches: with "form" before "for", the word "for"
        // finds "for", while "fo" matches both and gives -1.
        if (name.compare(word, Qt::CaseInsensitive) == 0)
            return i;
        if (name.startsWith(word, Qt::CaseInsensitive)) {
            prefixed = i;
            ++prefixCount;
        }
    }
    return prefixCount == 1 ? prefixed : -1;
}

bool TJexAutoComplete::IsWordDelimiter(QChar c)
{
    static const QString delimiters = QStringLiteral("()[]{}.");
    return IsBlank(c) || delimiters.contains(c);
}

qsizetype TJexAutoComplete::WordStart(const QString& line, qsizetype caret)
{
    // For "x = for" with the caret at 7 the result is 4. A caret right behind a delimiter is
    // returned as it is, meaning an empty word.
    qsizetype start = qBound<qsizetype>(0, caret, line.size());
    while (start > 0 && !IsWordDelimiter(line[start - 1]))
        --start;
    return start;
}

TJexTemplateExpansion TJexAutoComplete::Expand(const QString& body, qsizetype indent)
{
    const QString padding(qMax<qsizetype>(indent, 0), QLatin1Char(' '));
    QString text = body;
    // The first line is not padded, only those after a break. This comes before the search for "|"
    // so that the offset counts the padding: "if\n|" with indent 2 gives 5.
    text.replace(QLatin1Char('\n'), QLatin1Char('\n') + padding);
    TJexTemplateExpansion result;
    const qsizetype mark = text.indexOf(QLatin1Char('|'));
    if (mark >= 0) {
        // Only the first "|" marks the caret; later ones stay in the text.
        text.remove(mark, 1);
        result.CaretOffset = mark;
    } else {
        result.CaretOffset = text.size();
    }
    result.Text = text;
    return result;
}
