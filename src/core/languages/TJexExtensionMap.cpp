// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TJexExtensionMap.h"

#include "core/highlight/TJexHighlighter.h"
#include "core/languages/uLangList.h"

// Keeps the link between file patterns and languages by turning highlighter filters into
// pattern=value lines and back. BuildExtensionList sends each filter's patterns through
// UpdateExtensionsForHighlighter to Assign, which writes them to m_lines. The lookups read those
// lines back through ForEachLine. UpdateFilters closes the circle: it is const for the map but
// changes the highlighters of the catalogue, which keep their old filters after an edit of the map
// until it is called.
QString TJexExtensionMap::ShortNameOf(const TJexCatalogueEntry& entry)
{
    if (!entry.Highlighter || entry.Highlighter->ComponentName() == MultiHtmlComponentName())
        return QString();
    return GetLangShort(entry.Name);
}

QString TJexExtensionMap::ShortNameOf(const TJexHighlighter& highlighter)
{
    if (highlighter.ComponentName() == MultiHtmlComponentName())
        return QString();
    return GetLangShort(highlighter.LanguageName());
}

// "DSP files (*.dsp,*.inc)|*.DSP;*.INC" gives "*.DSP" and "*.INC"; the list in parentheses is only
// for display and is not read. A filter without a bar gives an empty list.
QStringList TJexExtensionMap::FilterPatterns(const QString& filter)
{
    QStringList result;
    const qsizetype bar = filter.indexOf(QLatin1Char('|'));
    if (bar < 0)
        return result;
    for (const QString& part : filter.mid(bar + 1).split(QLatin1Char(';'))) {
        const QString pattern = part.trimmed();
        if (!pattern.isEmpty())
            result << pattern;
    }
    return result;
}

// Reads the built-in table and not the highlighter's current filter, so the result stays the same
// after UpdateFilters has replaced that filter.
QStringList TJexExtensionMap::DefaultPatterns(const TJexHighlighter& highlighter)
{
    for (const TJexCatalogueLanguage& language : CatalogueLanguages())
        if (highlighter.ComponentName() == QLatin1String(language.ComponentName))
            return FilterPatterns(QString::fromLatin1(language.DefaultFilter));
    return {};
}

template <typename F> void TJexExtensionMap::ForEachLine(F&& f) const
{
    const QString header = QLatin1Char('[') + Section() + QLatin1Char(']');
    qsizetype n = 0;
    // Without the header n ends at the line count, the next loop starts beyond it and f is not
    // called.
    while (n < m_lines.size() && m_lines[n].compare(header, Qt::CaseInsensitive) != 0)
        ++n;
    // The map is only written through WriteString, which keeps the section's body together.
    for (++n; n < m_lines.size(); ++n) {
        const QString& line = m_lines[n];
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('[')))
            break;
        // The first "=" splits the line, so a value may contain further ones but a key may not.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        f(line.left(eq), line.mid(eq + 1));
    }
}

void TJexExtensionMap::BuildExtensionList(const TJexCatalogue& catalogue)
{
    m_lines.clear();
    for (const TJexCatalogueEntry& entry : catalogue) {
        const QString& filter = entry.Highlighter->DefaultFilter();
        const qsizetype bar = filter.indexOf(QLatin1Char('|'));
        if (bar < 0)
            continue;
        // An entry without a short name, such as the extended HTML highlighter, passes "" here and
        // is turned away by the callee.
        UpdateExtensionsForHighlighter(ShortNameOf(entry), filter.mid(bar + 1), catalogue);
    }
}

void TJexExtensionMap::UpdateExtensionsForHighlighter(const QString& shortName,
                                                      const QString& patterns,
                                                      const TJexCatalogue& catalogue)
{
    if (shortName.isEmpty() || !GetHighlighterForShortName(shortName, catalogue))
        return;
    for (const QString& part : patterns.split(QLatin1Char(';'))) {
        const QString pattern = part.trimmed();
        if (!pattern.isEmpty())
            Assign(pattern, shortName);
    }
}

QString TJexExtensionMap::FindExtensionsForHighlighter(const QString& shortName) const
{
    QStringList result;
    if (shortName.isEmpty())
        return QString();
    // The whole value is compared, end mark included, so "nil" and unconfirmed lines, which lack
    // the mark, do not match.
    const QString value = shortName + EndMark();
    ForEachLine([&](const QString& key, const QString& v) {
        if (v == value)
            result << key;
    });
    return result.join(QLatin1Char(';'));
}

void TJexExtensionMap::UpdateFilters(const TJexCatalogue& catalogue) const
{
    for (const TJexCatalogueEntry& entry : catalogue) {
        const QString shortName = ShortNameOf(entry);
        if (shortName.trimmed().isEmpty())
            continue;
        const QString filter = entry.Highlighter->DefaultFilter();
        const qsizetype paren = filter.indexOf(QLatin1Char('('));
        // The text before "(" keeps its trailing blank, as in "DSP files ", which is why the
        // fallback ends with a blank too.
        const QString description =
            paren >= 0 ? filter.left(paren) : entry.Name + QStringLiteral(" files ");
        const QString patterns = FindExtensionsForHighlighter(shortName);
        // An empty filter also loses the description: when the language gets patterns again, the
        // next call builds it from the entry's name.
        entry.Highlighter->SetDefaultFilter(patterns.isEmpty()
                                                ? QString()
                                                : description + QLatin1Char('(') + patterns +
                                                      QStringLiteral(")|") + patterns);
    }
}

QStringList TJexExtensionMap::AllPatterns() const
{
    QStringList result;
    ForEachLine([&](const QString& key, const QString&) { result << key; });
    return result;
}

QString TJexExtensionMap::Value(const QString& pattern) const
{
    QString result;
    bool found = false;
    ForEachLine([&](const QString& key, const QString& value) {
        // ForEachLine cannot be stopped early, so the flag keeps the first match. The value is
        // returned raw, with its end mark if it has one.
        if (!found && key.trimmed().compare(pattern.trimmed(), Qt::CaseInsensitive) == 0) {
            result = value;
            found = true;
        }
    });
    return result;
}

void TJexExtensionMap::Assign(const QString& pattern, const QString& shortName)
{
    // Writing the pattern again replaces its value, so the former owner loses it without a
    // separate removal.
    m_lines.WriteString(Section(), pattern, shortName + EndMark());
}

void TJexExtensionMap::SetNil(const QString& pattern)
{
    // The line stays in the map, so AllPatterns still lists the pattern.
    m_lines.WriteString(Section(), pattern, NilValue());
}

void TJexExtensionMap::AddUnconfirmed(const QString& pattern, const QString& shortName)
{
    m_lines.WriteString(Section(), pattern, shortName);
}
