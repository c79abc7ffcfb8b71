// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/settings/TJexHistoryList.h"
#include "gui/base/TJexCommand.h"

#include <QList>
#include <QString>

#include <memory>

class ICommandHost;
class QMenu;
class TFrmEditor;
class THistoryMenu;
class TIniFile;
class TToolRunner;

// The Extras menu's tools: "Tools &konfigurieren" and one entry per configured tool at the end
// of "E&xtras/Tools". The tools list holds only the captions (section "Tools" of the settings
// file); the records are in the sections ToolData_<position> and are read at each use.
class TToolCommands
{
public:
    explicit TToolCommands(ICommandHost& host);
    ~TToolCommands();

    QList<TJexCommand> Commands();

    // Shows the tools at the end of the menu (after the items it holds now).
    void AttachMenu(QMenu* toolsMenu);
    // The tool entries are usable while a document is open.
    void UpdateStates(const TFrmEditor* activeEditor);
    TJexHistoryList& ToolsList() { return m_toolsList; }
    THistoryMenu* ToolsMenu() const { return m_menu; }
    TToolRunner& Runner() { return *m_runner; }

    // Section "Tools" of the settings file.
    void LoadToolsList(const TIniFile& ini);
    void SaveToolsList(TIniFile& ini);

    // A tool entry was chosen: runs it on the active document.
    void ToolsListAutoItemClick(const QString& caption);
    void actConfigToolsExecute();

private:
    ICommandHost& m_host;
    TJexHistoryList m_toolsList;
    THistoryMenu* m_menu = nullptr;
    std::unique_ptr<TToolRunner> m_runner;
};
