// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/tools/TToolRunner.h"

#include "core/keys/uActionNames.h"
#include "core/settings/TIniFile.h"
#include "core/settings/uJexSettings.h"
#include "core/shell/uJexShell.h"
#include "core/tools/uToolRoute.h"
#include "editor/document/TSynEdit.h"
#include "gui/base/ICommandHost.h"
#include "gui/document/TFrmEditor.h"
#include "gui/tools/TfrmCaptureOutput.h"
#include "gui/tools/TfrmConsoleActive.h"
#include "gui/tools/TfrmOutputWindow.h"
#include "gui/util/IUserPrompts.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

namespace {
// The program as a path: a name with "/" relative to the working folder (or as given), a bare
// name looked up on PATH; the name as given when neither finds a file.
QString ResolveProgram(const QString& program, const QString& workingDirectory)
{
    // With the working folder "/work", "bin/lint" becomes "/work/bin/lint". With no working
    // folder, a relative name is resolved against the editor's current folder.
    if (program.contains(QLatin1Char('/'))) {
        if (QFileInfo(program).isRelative() && !workingDirectory.isEmpty())
            return QDir(workingDirectory).absoluteFilePath(program);
        return QFileInfo(program).absoluteFilePath();
    }
    const QString found = QStandardPaths::findExecutable(program);
    if (!found.isEmpty())
        return found;
    // Comes after PATH, so a file in the working folder never hides a program of the same name
    // found there.
    if (!workingDirectory.isEmpty() && QFileInfo(QDir(workingDirectory).filePath(program)).exists())
        return QDir(workingDirectory).absoluteFilePath(program);
    return program;
}

bool IsExecutableFile(const QString& path)
{
    // Folders carry the execute permission too, hence the isFile test.
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

void ShowError(const QString& text)
{
    JexMessageDlg(text, mtError, mbOK);
}
} // namespace

TToolRunner::TToolRunner(ICommandHost& host) : m_host(host) {}

// The visibility handler captures this runner, so the connection has to be cut before the runner
// is gone.
TToolRunner::~TToolRunner()
{
    // The window outlives the runner while the main window is taken down.
    if (m_outputWindow)
        QObject::disconnect(m_outputWindow, &QDockWidget::visibilityChanged, nullptr, nullptr);
}

QList<TJexCommand> TToolRunner::Commands()
{
    TJexCommand show;
    show.Id = ActionName::actShowOutputWindow;
    show.Caption = QStringLiteral("Ausgabefenster anzeigen");
    show.Hint = QStringLiteral("Ausgabefenster anzeigen");
    show.Menu = mnuView;
    show.Group = 90;
    show.Checkable = true;
    show.Execute = [this] {
        QAction* action = m_host.FindAction(ActionName::actShowOutputWindow);
        // The window follows the action's check mark. Without an action it toggles: a hidden
        // window is shown, a shown one hidden.
        OutputWindow().setVisible(action ? action->isChecked() : OutputWindow().isHidden());
    };
    return {show};
}

void TToolRunner::AttachOutputWindow(QMainWindow* mainWindow)
{
    delete m_outputWindow;
    m_outputWindow = new TfrmOutputWindow(m_host, mainWindow);
    mainWindow->addDockWidget(Qt::BottomDockWidgetArea, m_outputWindow);
    m_outputWindow->hide();
    TfrmOutputWindow* window = m_outputWindow;
    // The signal's argument is not used, because it is also false when the dock is merely covered
    // by another tab; isHidden() tells whether the window was really closed. With the window as
    // context, the connection ends with it.
    QObject::connect(window, &QDockWidget::visibilityChanged, window, [this, window] {
        if (QAction* action = m_host.FindAction(ActionName::actShowOutputWindow))
            action->setChecked(!window->isHidden());
    });
}

TfrmOutputWindow& TToolRunner::OutputWindow()
{
    // Made at first use if AttachOutputWindow has not run. Only a QMainWindow can take it as a
    // dock; any other host just becomes its parent.
    if (!m_outputWindow) {
        if (auto* main = qobject_cast<QMainWindow*>(m_host.HostWindow()))
            AttachOutputWindow(main);
        else
            m_outputWindow = new TfrmOutputWindow(m_host, m_host.HostWindow());
    }
    return *m_outputWindow;
}

void TToolRunner::ExecuteTool(const QString& caption, int position, TFrmEditor* editor)
{
    if (!editor || caption.isEmpty() || position < 0)
        return;
    if (m_host.IsDocumentUnsaved(QStringLiteral("Deshalb kann das Tool nicht ausgeführt werden")))
        return;
    // A document saved in answer to the question runs under its new name.
    if (editor->FileName().isEmpty())
        return;
    TJexToolData tool;
    // A path in m_settingsFile takes precedence over the general settings file.
    const TIniFile ini(m_settingsFile.isEmpty() ? SettingsFileName() : m_settingsFile);
    tool.LoadFromIni(&ini, TJexToolData::SectionName(position));
    // Saved before the run, so that a tool reading the file from disk sees the text as edited.
    if (tool.Options.Contains(AutoSaveBeforeStart) && editor->SynEditor->Modified())
        editor->SaveDocument();
    RunTool(tool, editor->FileName());
}

// Works out paths and arguments, then follows one of the routes. Desktop and Detached finish
// inside the switch and need no script; Console and Capture go on below it and run the program
// through a shell script.
void TToolRunner::RunTool(const TJexToolData& tool, const QString& fileName)
{
    const QString outputFile = DoFileReplacements(tool.OutputAfterTool, fileName).trimmed();
    const QStringList arguments = ToolArguments(tool.Parameters, fileName);
    const QString documentFolder = QFileInfo(fileName).absolutePath();
    // The program runs in the document's folder; the editor's own current folder stays.
    const QString workingDirectory =
        tool.Options.Contains(GotoActiveDir) ? documentFolder : QString();
    const QString programName = tool.ProgramName.trimmed();
    const QString program = ResolveProgram(programName, workingDirectory);
    const bool executable = IsExecutableFile(program);

    switch (ChooseToolRoute(tool, outputFile, executable)) {
    case TToolRoute::Desktop: {
        // A name with "://" is opened as a URL as it stands. Anything else must exist, but need
        // not be executable: a document opens in its own application.
        if (programName.contains(QStringLiteral("://"))) {
            QDesktopServices::openUrl(QUrl(programName));
        } else if (!QFileInfo::exists(program)) {
            ShowError(QStringLiteral("Das Programm \"%1\" wurde nicht gefunden.").arg(programName));
        } else {
            QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(program).absoluteFilePath()));
        }
        return;
    }
    case TToolRoute::Detached:
        // Nothing waits for the program here, so the output file is not picked up on this route.
        if (!QProcess::startDetached(program, arguments, workingDirectory))
            ShowError(QStringLiteral("Das Programm \"%1\" konnte nicht gestartet werden.")
                          .arg(programName));
        return;
    case TToolRoute::Console:
    case TToolRoute::Capture:
        break;
    }

    // Checked only now, because the Desktop route also accepts files that are not executable.
    if (!executable) {
        ShowError(QStringLiteral("Das Programm \"%1\" wurde nicht gefunden oder ist nicht "
                                 "ausführbar.")
                      .arg(programName));
        return;
    }
    // WriteScript has already shown its error when it returns an empty name.
    const QString script = WriteScript(documentFolder, tool.Options.Contains(WaitForKey));
    if (script.isEmpty())
        return;

    if (!tool.Options.Contains(CatchOutput)) {
        // For the script "/work/a.sh" this is "/work/a.sh.status". It is passed as the first
        // script argument, where RunConsole looks for the file to wait for.
        const QString statusFile = script + QStringLiteral(".status");
        RunConsole(script, ToolScriptArguments(statusFile, tool.StartBefore, program, arguments),
                   workingDirectory);
        // RunConsole returns only when the status file exists, the user has stopped waiting or the
        // start failed, so both files can go now.
        QFile::remove(script);
        QFile::remove(statusFile);
        if (!outputFile.isEmpty())
            OutputWindow().DoAfterTool(outputFile);
        return;
    }

    // The settings and callbacks are set before StartRun, so that they are in place from the start
    // of the run. Unlike on the console route, the script is not removed here; its path goes to
    // the dialog.
    TfrmCaptureOutput dialog(m_host.HostWindow());
    dialog.ToolData = tool;
    dialog.OutputFileName = outputFile;
    dialog.ScriptFileName = script;
    dialog.OnAfterTool = [this, outputFile] { OutputWindow().DoAfterTool(outputFile); };
    dialog.OnStoreOutput = [this](const QStringList& lines) {
        OutputWindow().SetOutputList(lines);
    };
    dialog.StartRun(QStringLiteral("/bin/sh"),
                    QStringList{script} +
                        ToolScriptArguments(QString(), tool.StartBefore, program, arguments),
                    workingDirectory);
    UserPrompts().ExecDialog(dialog);
}

QString TToolRunner::WriteScript(const QString& folder, bool waitForKey)
{
    // The document's folder is tried first, then a second call without a folder, for instance when
    // the document's folder is read-only.
    QString name = CreateTempFileName(folder);
    if (name.isEmpty())
        name = CreateTempFileName(QString());
    if (name.isEmpty()) {
        ShowError(QStringLiteral("Es konnte keine temporäre Datei angelegt werden."));
        return QString();
    }
    // Only the name is wanted: whatever exists under it is removed and the script gets the name
    // with ".sh" added, so "/work/a" leads to "/work/a.sh".
    QFile::remove(name);
    name += QStringLiteral(".sh");
    QFile file(name);
    // QFile buffers its writes, so a full disk may show only at flush(). A script written in part
    // is removed again below.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(ToolScriptText(waitForKey).toUtf8()) < 0 || !file.flush()) {
        ShowError(QStringLiteral("Die Datei \"%1\" konnte nicht geschrieben werden:\r\n%2")
                      .arg(name, file.errorString()));
        file.close();
        QFile::remove(name);
        return QString();
    }
    return name;
}

// Starts the script in a terminal and blocks the caller until it has ended or the user stops
// waiting, while a local event loop keeps the windows responsive.
void TToolRunner::RunConsole(const QString& script, const QStringList& scriptArguments,
                             const QString& workingDirectory)
{
    const QString terminal = FindTerminal();
    if (terminal.isEmpty()) {
        ShowError(QStringLiteral("Es wurde kein Terminal gefunden.\r\nBitte die "
                                 "Umgebungsvariable TERMINAL setzen oder x-terminal-emulator "
                                 "bzw. xterm installieren."));
        return;
    }
    const QString statusFile = scriptArguments.value(0);
    // The command line becomes: terminal, -e, /bin/sh, script, status file, then the other script
    // arguments. They stay separate list entries, so blanks in paths need no quoting here.
    QStringList arguments{QStringLiteral("-e"), QStringLiteral("/bin/sh"), script};
    arguments << scriptArguments;
    if (!QProcess::startDetached(terminal, arguments, workingDirectory)) {
        ShowError(
            QStringLiteral("Das Terminal \"%1\" konnte nicht gestartet werden.").arg(terminal));
        return;
    }

    QWidget* main = m_host.HostWindow();
    // Kept to be restored at the end, since the title changes while the console is active.
    const QString title = main ? main->windowTitle() : QString();
    if (main)
        main->setWindowTitle(QStringLiteral("Jex Editor - Konsole"));
    TfrmConsoleActive wait(main);
    QEventLoop loop;
    QObject::connect(&wait, &TfrmConsoleActive::Closed, &loop, &QEventLoop::quit);
    QTimer poll;
    // The terminal was started detached, so no finished signal comes from it; the appearance of
    // the status file is the sign. The wait window's Closed signal ends the same loop.
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (QFileInfo::exists(statusFile))
            loop.quit();
    });
    poll.start(ConsolePollMs);
    wait.show();
    // A quick program may be done already, and then there is nothing to wait for.
    if (!QFileInfo::exists(statusFile))
        loop.exec();
    poll.stop();
    wait.hide();
    if (main)
        main->setWindowTitle(title);
}
