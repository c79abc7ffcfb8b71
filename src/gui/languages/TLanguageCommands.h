// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/languages/uHighlighterProcs.h"
#include "gui/app/TJexCommand.h"

#include <QList>

class ICommandHost;
class QAction;
class QMenu;
class TFrmEditor;
class TJexHighlighter;

// The "Syntax-Highlighter" submenu of the View menu: "&Kein Syntax-Highlighting" and one item
// per catalogue entry ("miSynHighl" + its position), checked for the active document's
// highlighter.
class TLanguageCommands
{
public:
    TLanguageCommands(ICommandHost& host, const TJexCatalogue& catalogue)
        : m_host(host), m_catalogue(catalogue)
    {}

    QList<TJexCommand> Commands();
    // "&Programmiersprachen-Einstellungen" in the Extras menu (added after its submenus).
    QList<TJexCommand> ExtrasCommands();
    // Appends a separator and the catalogue's items to the submenu (after the command above).
    void CreateMenuItems(QMenu* submenu);
    const QList<QAction*>& MenuItems() const { return m_items; }

    // Checks the item of `highlighter` (the entry of the extended HTML highlighter by its
    // instance, any other by its language name), or "no highlighting" for null.
    void SetActiveHighlighter(const TJexHighlighter* highlighter);
    // The item at catalogue position `index` was chosen: the active document takes its
    // highlighter.
    void SelectHighlighter(int index);
    void actNoSyntaxHighlightingExecute();
    // The select-language dialog, then the active document's per-language data anew.
    void actConfigLanguageOptionsExecute();
    // The items are usable while a document is open.
    void UpdateStates(const TFrmEditor* activeEditor);

private:
    ICommandHost& m_host;
    const TJexCatalogue& m_catalogue;
    QList<QAction*> m_items;
};
