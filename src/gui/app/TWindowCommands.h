// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/base/TJexCommand.h"

#include <QList>

class ICommandHost;

// The Window menu's arrangement commands and Close All.
class TWindowCommands
{
public:
    explicit TWindowCommands(ICommandHost& host) : m_host(host) {}

    QList<TJexCommand> Commands();

    // False when a document refused to close.
    bool actWindowCloseAllExecute();
    // Horizontal: windows one below the other, each as wide as the area.
    void TileWindows(bool horizontal);

private:
    ICommandHost& m_host;
};
