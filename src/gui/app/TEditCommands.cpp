// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/TEditCommands.h"

#include "core/keys/uActionNames.h"
#include "core/keys/uEditorCommands.h"
#include "editor/document/TSynEdit.h"
#include "gui/app/ICommandHost.h"

using namespace ActionName;

QList<TJexCommand> TEditCommands::Commands()
{
    const auto row = [this](const char* name, const char* caption, QKeySequence key,
                            const char* hint, int group, TCommandEnabling enabling, int command) {
        TJexCommand c;
        c.Name = name;
        c.Caption = QString::fromUtf8(caption);
        c.Hint = QString::fromUtf8(hint);
        c.Shortcut = key;
        c.Menu = QStringLiteral("B&earbeiten");
        c.Group = group;
        c.Enabling = enabling;
        c.Recording = TCommandRecording::None;
        c.Execute = [this, command] { EditCommand(command); };
        return c;
    };
    using E = TCommandEnabling;
    return {
        row(actEditUndo, "&Rückgängig", Qt::ALT | Qt::Key_Backspace,
            "Rückgängig|Den letzen Befehl rückgängig machen", 0, E::Document, ecUndo),
        row(actEditRedo, "&Widerherstellen", QKeySequence(), "Widerherstellen|Widerherstellen", 0,
            E::CanRedo, ecRedo),
        row(actEditCut, "&Ausschneiden", Qt::CTRL | Qt::Key_X,
            "Ausschneiden|Die Markierung ausschneiden", 1, E::Document, ecCut),
        row(actEditCopy, "&Kopieren", Qt::CTRL | Qt::Key_C, "Kopieren|Die Markierung kopieren", 1,
            E::Document, ecCopy),
        row(actEditPaste, "&Einfügen", Qt::CTRL | Qt::Key_V,
            "Einfügen|Den Inhalt der Zwischenablage einfügen", 1, E::Document, ecPaste),
        row(actEditDelete, "&Löschen", QKeySequence(), "Löschen|Die Markierung löschen", 1,
            E::Document, ecDeleteChar),
        row(actEditSelectAll, "Alles &markieren", Qt::CTRL | Qt::Key_A,
            "Alles markieren|Den ganzen Text markieren", 2, E::Document, ecSelectAll),
    };
}

void TEditCommands::EditCommand(int command)
{
    if (TSynEdit* editor = m_host.GetSynEditor())
        editor->ExecuteCommand(command);
}
