// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/base/TJexCommand.h"

#include <QList>

class ICommandHost;

// The File menu: new, open, reload, save, save as, close, history, properties, line-break
// format and exit.
class TFileCommands
{
public:
    explicit TFileCommands(ICommandHost& host) : m_host(host) {}

    // The rows, in menu order.
    QList<TJexCommand> Commands();

    void actFileNewExecute();
    void actFileOpenExecute();
    void actFileReloadExecute();
    void actFileSaveExecute();
    void actFileSaveAsExecute();
    void actFileCloseExecute();
    void actFileDeleteHistoryExecute();
    void actFilePropertiesExecute();
    // `format`: 0 DOS, 1 UNIX, 2 MAC.
    void actFileFormatExecute(int format);
    void actFileExitExecute();
    // A played macro step with the file name that was opened or saved.
    void ReplayFileOpen(const QVariant& fileName);
    void ReplayFileSaveAs(const QVariant& fileName);

private:
    ICommandHost& m_host;
};
