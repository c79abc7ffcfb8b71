// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/base/TJexCommand.h"

#include <QHash>
#include <QKeySequence>
#include <QList>

class QAction;
class TSynEditKeyStrokes;

// The keys of the main window's actions, kept in step with the keystroke list, so that a menu
// shows and answers the key that the list gives its command. What key an action follows is
// its command row's business (TJexCommand::Id's number, EditorCommand and Keys); this class
// only applies it.
//
// It reads the window's action list, their rows, the actions by command number and the
// keystroke list through references; all four must outlive it.
class TActionShortCuts
{
public:
    TActionShortCuts(const QList<QAction*>& actions, const QHash<QAction*, TJexCommand>& rows,
                     const QHash<int, QAction*>& actionsByNumber,
                     const TSynEditKeyStrokes& keystrokes)
        : m_actions(actions), m_rows(rows), m_actionsByNumber(actionsByNumber),
          m_keystrokes(keystrokes)
    {}

    // The full synchronisation: the actions of `removedCommands` (may be null) lose their
    // keys, then Build, then every row whose keys follow an editor command or are fixed gets
    // them.
    void Synchronize(const QList<int>* removedCommands);
    // Gives the keys back that Clear took, then each action of a user command the first key of
    // that command's keystroke (the last keystroke of a command wins).
    void Build();
    // Takes the keys of every action but those of `kept` (a second Clear keeps the first
    // memory), so that keys reach the edit control while a macro is recorded or played.
    void Clear(const QList<TJexCommandId>& kept);

private:
    QAction* ActionOfCommand(int command) const { return m_actionsByNumber.value(command); }

    const QList<QAction*>& m_actions;
    const QHash<QAction*, TJexCommand>& m_rows;
    const QHash<int, QAction*>& m_actionsByNumber;
    const TSynEditKeyStrokes& m_keystrokes;
    // The shortcuts Clear took away; Build gives them back.
    QHash<QAction*, QList<QKeySequence>> m_cleared;
};
