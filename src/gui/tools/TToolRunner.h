// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tools/TJexToolData.h"
#include "gui/base/TJexCommand.h"

#include <QList>
#include <QPointer>
#include <QString>

class ICommandHost;
class QMainWindow;
class TFrmEditor;
class TfrmOutputWindow;

// Starts the configured tools on the active document: through the desktop, in a terminal while
// the editor waits, or in the capture window; shows result files and captured output in the
// output window.
//
// No file name or parameter ever becomes shell code: the parameters are split into arguments
// first and expanded afterwards (ToolArguments), and the script of a scripted run receives the
// program and its arguments as its own arguments ("$@"), never as text.
class TToolRunner
{
public:
    // How often a console run looks for the status file its script writes last.
    static constexpr int ConsolePollMs = 100;

    explicit TToolRunner(ICommandHost& host);
    virtual ~TToolRunner();

    // "Ausgabefenster anzeigen" in the "&Ansicht" menu.
    QList<TJexCommand> Commands();
    // Puts the output window into the main window's bottom dock area, hidden, and keeps the
    // command's check in step with it. Call after the commands were added.
    void AttachOutputWindow(QMainWindow* mainWindow);
    // The output window (made on first use when none was attached).
    TfrmOutputWindow& OutputWindow();
    // The settings file the tool records are read from (default: SettingsFileName()).
    void SetSettingsFile(const QString& fileName) { m_settingsFile = fileName; }

    // Runs the tool listed under `caption` at `position` of the tools list (the position names
    // its settings section, ToolData_<position>) on `editor`'s file.
    virtual void ExecuteTool(const QString& caption, int position, TFrmEditor* editor);
    // Runs the tool on the saved file `fileName`, without the document checks.
    void RunTool(const TJexToolData& tool, const QString& fileName);

private:
    void RunConsole(const QString& script, const QStringList& scriptArguments,
                    const QString& workingDirectory);
    QString WriteScript(const QString& folder, bool waitForKey);

    ICommandHost& m_host;
    QString m_settingsFile;
    QPointer<TfrmOutputWindow> m_outputWindow;
};
