// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class TJexExtensionMap;
class TJexHighlighter;

// The page "Dateierweiterungen" of the language options dialog: the patterns of the extension
// map that belong to one language and those that belong to none or to another, moved between
// the two lists, new patterns, the reset to the language's built-in patterns, and the
// registration of the assigned extensions with the desktop. The map belongs to the
// select-language dialog, which outlives this page.
class TLanguageExtensionsPage : public QWidget
{
    Q_OBJECT

public:
    TLanguageExtensionsPage(TJexExtensionMap& map, QWidget* parent = nullptr);
    ~TLanguageExtensionsPage() override;

    // Fills both lists for the highlighter's language.
    void SetHighlighter(const TJexHighlighter& highlighter);
    // The dialog was confirmed: removed patterns belong to no language any more, the assigned
    // ones to this language.
    void Apply();

private:
    TJexExtensionMap& m_map;
    const TJexHighlighter* m_highlighter = nullptr;
};
