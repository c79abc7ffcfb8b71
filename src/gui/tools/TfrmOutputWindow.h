// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDockWidget>
#include <QStringList>

class ICommandHost;
class QListWidget;

// "Ausgabefenster": a dockable list of the lines of a tool's result file or captured output.
// A double-click on a line goes to the file and line it names (see ParseOutputLine), or to the
// line of the active document when it names no file.
class TfrmOutputWindow : public QDockWidget
{
    Q_OBJECT

public:
    TfrmOutputWindow(ICommandHost& host, QWidget* parent = nullptr);

    QListWidget* lbOutput = nullptr;

    // Replaces the list with the lines and shows the window.
    void SetOutputList(const QStringList& lines);
    QStringList OutputList() const;
    // Shows the result file: a header "Ausgegeben wird: <path> vom <date time>", a line of
    // "=" as long, then the file's lines; "Fehler beim Einlesen von <path>" when it cannot be
    // read. A file that does not exist changes nothing.
    void DoAfterTool(const QString& fileName);
    // Goes to the place the selected line names.
    void lbOutputDblClick();

private:
    ICommandHost& m_host;
};
