// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

class TJexHighlighter;

// The highlighter catalogue: display names with their highlighter, in menu order. It feeds the
// highlighter menu, the file dialogs' filters and the choice of a highlighter by extension.
struct TJexCatalogueEntry
{
    QString Name;
    TJexHighlighter* Highlighter = nullptr;
    bool operator==(const TJexCatalogueEntry&) const = default;
};
using TJexCatalogue = QList<TJexCatalogueEntry>;

// What the program's catalogue holds for one language before any setting changed it.
struct TJexCatalogueLanguage
{
    const char* LanguageName;
    const char* ComponentName;
    const char* DefaultFilter;
};
// The 48 languages of the catalogue, in catalogue order, with their built-in filters (the two
// emptied ones, Haskell and Unreal, empty).
const QList<TJexCatalogueLanguage>& CatalogueLanguages();
// The component name of the extended HTML highlighter; its catalogue entry is shown as
// MultiHtmlDisplayName().
QString MultiHtmlComponentName();
QString MultiHtmlDisplayName();

// Fills `list` from the highlighters a window owns, visited from the last to the first: a
// highlighter whose language name (ignoring case) is already listed is left out. Without
// `keep` the list is cleared first.
void GetHighlighters(const QList<TJexHighlighter*>& components, TJexCatalogue& list, bool keep);
// Sorts by display name, ignoring case and hyphens ("Cache Object Script" before "CA-Clipper").
void SortHighlighters(TJexCatalogue& list);
// GetHighlighters and SortHighlighters, then the extended HTML highlighter's entry renamed.
TJexCatalogue BuildCatalogue(const QList<TJexHighlighter*>& components);

// Every non-empty default filter in order, each ending in "|".
QString GetHighlightersFilter(const TJexCatalogue& list);
// The first highlighter in catalogue order whose filter lists the extension (".pas", any case;
// matched as extension + ";" in the lower-cased patterns after the first "|"); null for an
// empty extension or when none does.
TJexHighlighter* GetHighlighterFromFileExt(const TJexCatalogue& list, const QString& extension);
// The highlighter of the first entry whose language name is GetLangLong(shortName); null when
// none is.
TJexHighlighter* GetHighlighterForShortName(const QString& shortName, const TJexCatalogue& list);
// A file-dialog filter of description|patterns pairs ("C++ files (*.cpp,*.h)|*.cpp;*.h|...") in
// Qt's form ("C++ files (*.cpp *.h);;..."): the patterns of each pair replace the list in
// parentheses that ends its description.
QString QtFileDialogFilter(const QString& filter);
