// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/languages/TIniStrings.h"
#include "core/languages/uHighlighterProcs.h"

#include <QString>
#include <QStringList>

class TJexHighlighter;

// Which language each file-extension pattern ("*.pas", "*.INC") belongs to: at most one.
//
// It is an INI document in memory with the one section "Ext" and a line pattern=value per
// pattern. The value is a language's short name followed by the end mark (so that "vb" never
// matches "vbs"), "nil" for a pattern taken away from its language, or a short name without
// the end mark for a pattern entered but not yet confirmed (it belongs to nobody). Patterns
// compare without case; a pattern keeps the position of its first write and takes the
// spelling and value of its last one.
//
// The map is built from the catalogue highlighters' filters, edited by the language options
// dialog and turned back into filters (UpdateFilters). It is never stored.
class TJexExtensionMap
{
public:
    static QChar EndMark() { return QChar(1); }
    static QString Section() { return QStringLiteral("Ext"); }
    static QString NilValue() { return QStringLiteral("nil"); }

    // The short name of a catalogue entry's language; "" for none (the extended HTML
    // highlighter has none).
    static QString ShortNameOf(const TJexCatalogueEntry& entry);
    static QString ShortNameOf(const TJexHighlighter& highlighter);
    // The ";"-separated patterns after the first "|" of a filter, trimmed, without empty ones.
    static QStringList FilterPatterns(const QString& filter);
    // The patterns of the built-in filter of the highlighter's component ("" when the
    // catalogue has no such component).
    static QStringList DefaultPatterns(const TJexHighlighter& highlighter);

    void Clear() { m_lines.clear(); }
    // Clears the map, then enters the patterns of every catalogue entry's filter for its
    // language, in catalogue order: a pattern several languages list ends up with the last.
    void BuildExtensionList(const TJexCatalogue& catalogue);
    // Enters every pattern of the ";"-separated list for the language, when the catalogue has
    // a highlighter for that short name.
    void UpdateExtensionsForHighlighter(const QString& shortName, const QString& patterns,
                                        const TJexCatalogue& catalogue);
    // The language's patterns in map order, joined by ";"; "" when it has none.
    QString FindExtensionsForHighlighter(const QString& shortName) const;
    // Rewrites the filter of every catalogue language with a short name from the map:
    // description + "(" + patterns + ")|" + patterns, or empty without patterns. The
    // description is the old filter's text before its first "(", else the language name and
    // " files ".
    void UpdateFilters(const TJexCatalogue& catalogue) const;

    // Every pattern of the map, in map order.
    QStringList AllPatterns() const;
    // The value of the pattern's line ("" when the map has none).
    QString Value(const QString& pattern) const;
    // The pattern belongs to the language from now on.
    void Assign(const QString& pattern, const QString& shortName);
    // The pattern belongs to no language.
    void SetNil(const QString& pattern);
    // Enters the pattern with the short name but without the end mark: it belongs to no
    // language until Assign confirms it.
    void AddUnconfirmed(const QString& pattern, const QString& shortName);

    const TIniStrings& Lines() const { return m_lines; }

private:
    // The key and value of every body line of the section.
    template <typename F> void ForEachLine(F&& f) const;

    TIniStrings m_lines;
};
