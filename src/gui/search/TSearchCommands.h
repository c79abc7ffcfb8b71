// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/app/TJexCommand.h"

#include <QList>

class ICommandHost;

// The Search menu: going to a line number, setting and reaching the ten bookmarks, and the
// list of all bookmarks of the active document.
class TSearchCommands
{
public:
    explicit TSearchCommands(ICommandHost& host) : m_host(host) {}

    QList<TJexCommand> Commands();

    // The menu the commands live in.
    static QString MenuName() { return QStringLiteral("&Suchen"); }

private:
    void actGoToLineExecute();
    // Runs the bookmark command the clicked item carries on the active edit control.
    void BookmarkItemClick(int command);
    void actShowBookmarkListExecute();

    ICommandHost& m_host;
};
