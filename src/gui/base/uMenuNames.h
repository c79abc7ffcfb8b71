// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The main window's menus: one row each, id, parent menu and caption. Command rows name their
// menu by id; the captions (with their "&" accelerators) stand here and nowhere else. The top
// menus are in menu-bar order; a submenu is made when the first command row names it.
#define JEX_MENU_NAMES(X)                                                                          \
    X(mnuFile, mnuNone, "&Datei")                                                                  \
    X(mnuFileHistory, mnuFile, "&History")                                                         \
    X(mnuFileFormat, mnuFile, "Zeilenumbruch-Format")                                              \
    X(mnuEdit, mnuNone, "B&earbeiten")                                                             \
    X(mnuEditCopyAs, mnuEdit, "Kopieren als")                                                      \
    X(mnuEditInsert, mnuEdit, "&Text einfügen")                                                    \
    X(mnuEditLine, mnuEdit, "&Zeile")                                                              \
    X(mnuEditBlock, mnuEdit, "Block")                                                              \
    X(mnuSearch, mnuNone, "&Suchen")                                                               \
    X(mnuSearchSetBookmark, mnuSearch, "&Bookmarks setzen")                                        \
    X(mnuSearchGotoBookmark, mnuSearch, "Bookmarks &aufrufen")                                     \
    X(mnuView, mnuNone, "&Ansicht")                                                                \
    X(mnuViewHighlighter, mnuView, "Syntax-Highlighter")                                           \
    X(mnuExtras, mnuNone, "E&xtras")                                                               \
    X(mnuExtrasTools, mnuExtras, "Tools")                                                          \
    X(mnuExtrasMacros, mnuExtras, "&Makros")                                                       \
    X(mnuWindow, mnuNone, "&Fenster")                                                              \
    X(mnuHelp, mnuNone, "&Hilfe")

enum TJexMenuId : int
{
    mnuNone = -1,
#define JEX_DECLARE_MENU_ID(id, parent, caption) id,
    JEX_MENU_NAMES(JEX_DECLARE_MENU_ID)
#undef JEX_DECLARE_MENU_ID
        mnuCount
};

// The menu's id as a name ("mnuFileHistory"), its parent (mnuNone for a top menu) and caption.
QString MenuObjectName(TJexMenuId menu);
TJexMenuId MenuParent(TJexMenuId menu);
QString MenuCaption(TJexMenuId menu);
// The captions from the top menu down, joined by "/" ("&Datei/&History").
QString MenuPath(TJexMenuId menu);
// The menu of such a path, or mnuNone.
TJexMenuId MenuOfPath(const QString& path);
