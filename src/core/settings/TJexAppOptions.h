// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/settings/TFormPlacementOptions.h"
#include "core/settings/uJexColors.h"

#include <QString>

// Editor-related application options.
struct TJexEditorOptions
{
    bool AutoMaxEditor = false;
    bool StartWithEditor = true;
    bool AutoAssignHighlighter = true;
    bool AssignHighlighterAfterSave = true;
    bool BracketMatching = true;
    TColor BMForeground = clRed;
    TColor BMBackground = clYellow;
    bool UseHTMLMultiSyn = true;
    QString MultiSynScriptLanguage = QStringLiteral("Javascript");
    int FileFormat = 0; // line-break format of new documents: 0 DOS, 1 UNIX, 2 MAC
    TColor ActiveLineColor = clSilver;
    QString RegexModifierStr = QStringLiteral("gi-smxr");

    bool operator==(const TJexEditorOptions&) const = default;
};

// The application options the main window holds and the options dialog edits. Folder values
// may hold "%APP%", resolved by ReplaceAppPath.
struct TJexAppOptions
{
    bool RecentDocs = false;
    bool RestoreSession = false;
    bool CloseQuery = false;
    TFormPlacementOptions StorageOptions{fpState, fpPosition};
    bool DocumentListSaved = false;
    bool EntryInSendTo = false;
    bool OneInstance = false;
    int HistoryCount = 10;
    TJexEditorOptions EditorOptions;
    QString DosPromptLink; // empty: the default shell
    QString TemplateDir = QStringLiteral("%APP%/templates");
    QString LangOptionsDir = QStringLiteral("%APP%/langoptions");
    QString MacroDir = QStringLiteral("%APP%/macros");
    int SearchHistoryCount = 10;
    QString UserDictionary = QStringLiteral("%APP%/Benutzer.DIC");
    QString DictionaryName;
    QString CheckAttributes = QStringLiteral("Comment,Text,String,Documentation");

    bool operator==(const TJexAppOptions&) const = default;
};
