// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/tools/TToolCommands.h"

#include "core/keys/uActionNames.h"
#include "core/settings/TIniFile.h"
#include "gui/base/ICommandHost.h"
#include "gui/settings/THistoryMenu.h"
#include "gui/tools/TToolRunner.h"
#include "gui/tools/TfrmConfigTools.h"
#include "gui/util/IUserPrompts.h"

#include <QAction>
#include <QMenu>

// Keeps the configured tools' captions, offers them in a menu and runs the chosen one on the
// active document. A caption's position in m_toolsList is the link to its record: a click arrives
// as a caption, is turned into a position, and the runner reads the record for it. The
// configuration command therefore writes captions and records together, in the same order.
// UpdateStates has no effect until AttachMenu has made the menu.
TToolCommands::TToolCommands(ICommandHost& host)
    : m_host(host), m_runner(std::make_unique<TToolRunner>(host))
{
    m_toolsList.ConfigureAsToolsList();
    m_toolsList.HistoryList().OnAutoItemClick = [this](const QString& caption) {
        ToolsListAutoItemClick(caption);
    };
}

TToolCommands::~TToolCommands()
{
    // The handler captures this object. The menu was built on m_toolsList, so it is deleted while
    // the list still exists.
    m_toolsList.HistoryList().OnAutoItemClick = nullptr;
    delete m_menu;
}

QList<TJexCommand> TToolCommands::Commands()
{
    TJexCommand config;
    config.Id = ActionName::actConfigTools;
    config.Caption = QStringLiteral("Tools &konfigurieren");
    config.Hint = QStringLiteral("Tools konfigurieren");
    config.Menu = mnuExtrasTools;
    config.Execute = [this] { actConfigToolsExecute(); };
    return {config};
}

void TToolCommands::AttachMenu(QMenu* toolsMenu)
{
    delete m_menu;
    m_menu = new THistoryMenu(m_toolsList, toolsMenu);
}

void TToolCommands::UpdateStates(const TFrmEditor* activeEditor)
{
    if (!m_menu)
        return;
    for (QAction* entry : m_menu->EntryActions())
        entry->setEnabled(activeEditor != nullptr);
}

void TToolCommands::LoadToolsList(const TIniFile& ini)
{
    m_toolsList.HistoryList().LoadFromIni(ini, m_toolsList.IniSection());
}

void TToolCommands::SaveToolsList(TIniFile& ini)
{
    m_toolsList.HistoryList().SaveToIni(ini, m_toolsList.IniSection());
}

void TToolCommands::ToolsListAutoItemClick(const QString& caption)
{
    TFrmEditor* editor = m_host.ActiveEditor();
    if (!editor)
        return;
    const QStringList captions = m_toolsList.HistoryList().Entries();
    int position = -1;
    for (int i = 0; i < captions.size(); ++i) {
        // Case is ignored and the first match wins; a caption no longer in the list runs nothing.
        if (captions[i].compare(caption, Qt::CaseInsensitive) == 0) {
            position = i;
            break;
        }
    }
    if (position < 0)
        return;
    m_runner->ExecuteTool(captions[position], position, editor);
}

void TToolCommands::actConfigToolsExecute()
{
    const QString& settings = m_host.SettingsFile();
    TJexToolList tools;
    {
        // The reader lives only in this block and is not held while the dialog is open.
        const TIniFile ini(settings);
        tools = LoadToolList(ini, m_toolsList.HistoryList().Entries());
    }
    TfrmConfigTools dialog(m_host.HostWindow());
    // On cancel, neither the list nor the file has been touched.
    if (!RunDialog(dialog, tools))
        return;
    // The captions and their sections change together, in one pass over the file; the menu
    // follows the list.
    m_toolsList.RemoveAll();
    for (const TJexToolData& tool : tools)
        m_toolsList.AddString(tool.MenuEntry);
    TIniFile ini(settings);
    SaveToolList(ini, tools);
    SaveToolsList(ini);
    // If writing fails, the message appears but the list in memory keeps the new captions.
    if (!ini.UpdateFile())
        JexMessageDlg(QStringLiteral("Die Tools konnten nicht in \"%1\" gespeichert werden:\r\n%2")
                          .arg(settings, ini.ErrorString()),
                      mtError, mbOK);
    // The entries for the new list need their enabled state set again.
    UpdateStates(m_host.ActiveEditor());
}
