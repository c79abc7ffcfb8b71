// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QtGlobal>

class TSynEditKeyStrokes;

// Opens the code completion list; the one built-in user command that is no main-window action.
constexpr int ecCompletionProposal = 1400;

// The names of the program's own commands (numbers from ecUserFirst up, plus the numbers drawn
// for plug-in commands). Names are the vocabulary of macro files and key lists, and a command's
// name is the name of the main-window action that carries it out. Names compare ignoring case;
// the first entry wins when a number or name occurs twice.
//
// The program uses one table, Instance(), from start to end; tests construct their own.
class TJexKeyCommands
{
public:
    // A table with the program's built-in entries.
    TJexKeyCommands();

    static TJexKeyCommands& Instance();

    void AddEntry(int command, const QString& name);
    // The position of the first entry with the number, or -1.
    int FindCommand(int command) const;
    // The number of the first entry with the name (ignoring case), or -1.
    int FindCommandForName(const QString& name) const;
    // The name of the first entry with the number, or "".
    QString FindCommandName(int command) const;
    QString GetUserCommand(int command) const { return FindCommandName(command); }
    // Appends every entry, in table order.
    void GetCommands(QList<QPair<QString, int>>& commands) const;
    int Count() const { return int(m_entries.size()); }

    // The name a key list shows for a command: for ecUserFirst and up the table's name, or
    // "User Command" when it has none; below, the edit control's identifier, or the number.
    QString GetKeystrokeInfo(int command) const;

    // Draws the next free plug-in command number, ecPluginFirst (64000) first. The macro
    // recorder draws its record and playback commands here and adds them with AddEntry.
    int NewPluginCommand();

    // Adds the program's default bindings to a collection that holds the edit control's
    // defaults: ecInsertLine moves to Ctrl+I, then completion, file, go-to-line and search
    // commands get their keys. A key that is already bound ends the step where it stands; the
    // bindings made before stay. Returns false when the step ended early.
    static bool AddApplicationDefaults(TSynEditKeyStrokes& keyStrokes);
    // Appends one keystroke (command, virtual key with shift bits scShift/scCtrl/scAlt).
    // Throws ESynKeyError when the key is already bound.
    static void AddSynEntry(TSynEditKeyStrokes& keyStrokes, int command, quint8 virtualKey,
                            quint16 shiftState);

private:
    QList<QPair<QString, int>> m_entries;
    int m_nextPluginCommand;
};
