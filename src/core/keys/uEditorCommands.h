// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/keys/uEditorCommandTable.h"

#include <QList>
#include <QPair>
#include <QString>

// The edit control's command numbers, one constant per entry of JEX_EDITOR_COMMANDS. Settings
// and macro files store them, so the numbers never change. Numbers from ecUserFirst up are the
// program's own commands (TJexKeyCommands).

#define JEX_DECLARE_EDITOR_COMMAND(ident, number, changesText) constexpr int ident = number;
JEX_EDITOR_COMMANDS(JEX_DECLARE_EDITOR_COMMAND)
#undef JEX_DECLARE_EDITOR_COMMAND

// Numbers drawn at run time by components that add commands of their own (the macro recorder's
// record and playback commands); see TJexKeyCommands::NewPluginCommand.
constexpr int ecPluginFirst = 64000;

// The identifier of an edit-control command (the name macro files and key lists use), false
// when the number has none. 1001 is listed as "ecUserFirst"; the names of the program's user
// commands come from TJexKeyCommands, which callers ask first for numbers from ecUserFirst up.
bool EditorCommandToIdent(int command, QString& ident);
// The number of an identifier, compared ignoring case; false (command untouched) when unknown.
bool IdentToEditorCommand(const QString& ident, int& command);
// The identifier table in its fixed order, for lists that offer every edit-control command.
QList<QPair<QString, int>> EditorCommandIdents();
// True for the commands that change the text (see JEX_EDITOR_COMMANDS); false for the others,
// for unknown numbers and for the program's own commands.
bool EditorCommandChangesText(int command);
