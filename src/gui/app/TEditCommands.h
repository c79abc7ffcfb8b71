// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/app/TJexCommand.h"

#include <QList>

class ICommandHost;

// The Edit menu's clipboard and undo commands: each runs one editor command on the active
// document's edit control, which reports it to its own observers.
class TEditCommands
{
public:
    explicit TEditCommands(ICommandHost& host) : m_host(host) {}

    QList<TJexCommand> Commands();

private:
    void EditCommand(int command);

    ICommandHost& m_host;
};
