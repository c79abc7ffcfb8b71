// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/base/TJexCommand.h"

#include <QList>

// Supplies the Help menu's command row and borrows the host, which must outlive this object.
class ICommandHost;

// The Help menu.
class THelpCommands
{
public:
    explicit THelpCommands(ICommandHost& host) : m_host(host) {}

    QList<TJexCommand> Commands();

private:
    ICommandHost& m_host;
};
