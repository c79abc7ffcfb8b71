// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/languages/TLanguageCommands.h"

#include "core/highlight/TJexHighlighter.h"
#include "core/keys/uActionNames.h"
#include "editor/document/TSynEdit.h"
#include "gui/app/ICommandHost.h"
#include "gui/document/TFrmEditor.h"
#include "gui/languages/TfrmSelectLanguage.h"
#include "gui/util/IUserPrompts.h"

#include <QAction>
#include <QMenu>

QList<TJexCommand> TLanguageCommands::Commands()
{
    TJexCommand none;
    none.Name = ActionName::actNoSyntaxHighlighting;
    none.Caption = QStringLiteral("&Kein Syntax-Highlighting");
    none.Menu = QStringLiteral("&Ansicht/Syntax-Highlighter");
    none.Enabling = TCommandEnabling::Document;
    none.Recording = TCommandRecording::None;
    none.Checkable = true;
    none.Execute = [this] { actNoSyntaxHighlightingExecute(); };
    return {none};
}

QList<TJexCommand> TLanguageCommands::ExtrasCommands()
{
    TJexCommand config;
    config.Name = ActionName::actConfigLanguageOptions;
    config.Caption = QStringLiteral("&Programmiersprachen-Einstellungen");
    config.Hint = QStringLiteral("Programmiersprachen-Einstellungen");
    config.Menu = QStringLiteral("E&xtras");
    config.Group = 100;
    config.Enabling = TCommandEnabling::Always;
    config.Recording = TCommandRecording::Action;
    config.Execute = [this] { actConfigLanguageOptionsExecute(); };
    return {config};
}

void TLanguageCommands::CreateMenuItems(QMenu* submenu)
{
    submenu->addSeparator();
    for (int n = 0; n < m_catalogue.size(); ++n) {
        auto* item = new QAction(m_catalogue[n].Name, submenu);
        item->setObjectName(QStringLiteral("miSynHighl%1").arg(n));
        item->setCheckable(true);
        QObject::connect(item, &QAction::triggered, submenu, [this, n] { SelectHighlighter(n); });
        submenu->addAction(item);
        m_items << item;
    }
}

void TLanguageCommands::SetActiveHighlighter(const TJexHighlighter* highlighter)
{
    int index = -1;
    for (int n = 0; highlighter && n < m_catalogue.size(); ++n) {
        const bool match = highlighter->ComponentName() == MultiHtmlComponentName()
                               ? m_catalogue[n].Highlighter == highlighter
                               : m_catalogue[n].Name.compare(highlighter->LanguageName(),
                                                             Qt::CaseInsensitive) == 0;
        if (match) {
            index = n;
            break;
        }
    }
    for (int n = 0; n < m_items.size(); ++n)
        m_items[n]->setChecked(n == index);
    if (QAction* none = m_host.FindAction(QString::fromLatin1(ActionName::actNoSyntaxHighlighting)))
        none->setChecked(index < 0);
}

void TLanguageCommands::SelectHighlighter(int index)
{
    TFrmEditor* editor = m_host.ActiveEditor();
    if (!editor || index < 0 || index >= m_catalogue.size())
        return;
    editor->SynEditor->SetHighlighter(m_catalogue[index].Highlighter);
    SetActiveHighlighter(m_catalogue[index].Highlighter);
}

void TLanguageCommands::actNoSyntaxHighlightingExecute()
{
    SetActiveHighlighter(nullptr);
    if (TFrmEditor* editor = m_host.ActiveEditor())
        editor->SynEditor->SetHighlighter(nullptr);
}

void TLanguageCommands::UpdateStates(const TFrmEditor* activeEditor)
{
    for (QAction* item : m_items)
        item->setEnabled(activeEditor != nullptr);
}

void TLanguageCommands::actConfigLanguageOptionsExecute()
{
    TLanguageDialogContext context;
    context.AppOptions = &m_host.AppOptions();
    context.EditorOptions = &m_host.EditorOptions();
    context.HighlighterChanged = [this] { m_host.SpreadHighlighterColors(); };
    {
        TfrmSelectLanguage dialog(m_catalogue, m_host.DefaultsFileName(), context,
                                  m_host.HostWindow());
        UserPrompts().ExecDialog(dialog);
        // However the dialog ended, the filters follow the map.
        dialog.FormClose();
    }
    // The active document takes its language's changed templates, key replacements and
    // spell-check data at once; the others when they are next activated.
    m_host.SetAutoFunctions();
}
