// SPDX-License-Identifier: GPL-3.0-or-later
// Tools run on a real main window with real processes: the capture window with a prompt and
// input, stopping a whole process group, hostile file names through every route that starts a
// program, the console route with a stand-in terminal, the output window and its jumps.
#include "core/keys/uActionNames.h"
#include "core/settings/TIniFile.h"
#include "core/tools/TJexToolData.h"
#include "editor/document/TSynEdit.h"
#include "gui/app/TfrmMain.h"
#include "gui/document/TFrmEditor.h"
#include "gui/tools/TJexProcess.h"
#include "gui/tools/TToolCommands.h"
#include "gui/tools/TToolRunner.h"
#include "gui/tools/TfrmCaptureOutput.h"
#include "gui/tools/TfrmOutputWindow.h"
#include "util/TScriptedPrompts.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace ActionName;

namespace {
using TCaptureAnswer = std::function<void(TfrmCaptureOutput&)>;

// Returns false if the file can't be opened, is written short or can't be made executable. It is
// closed before the permissions change, because Linux refuses to run a file that is still open for
// writing.
bool WriteFile(const QString& name, const QByteArray& text, bool executable = false)
{
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return false;
    file.close();
    return !executable || file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

// Gives an empty string when the file can't be opened. GroupMembers() relies on that for processes
// that end between the listing and the reading.
QString ReadAll(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The processes (not zombies) whose process group is `group`.
QStringList GroupMembers(qint64 group)
{
    QStringList members;
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& pid : pids) {
        const QString stat = ReadAll(QStringLiteral("/proc/%1/stat").arg(pid));
        // The program name stands in brackets and may itself hold blanks and brackets, so the
        // split starts behind the last ")". From "12 (sh) S 1 12 ..." it gets "S", "1", "12":
        // state, parent and group.
        const qsizetype close = stat.lastIndexOf(QLatin1Char(')'));
        if (close < 0)
            continue;
        const QStringList fields = stat.mid(close + 2).split(QLatin1Char(' '));
        // After the name: state, ppid, pgrp.
        if (fields.size() > 2 && fields[2].toLongLong() == group && fields[0] != QLatin1String("Z"))
            members << pid;
    }
    return members;
}

// Lists the files a run creates beside the document, whose names begin with "$", hidden ones
// included. The tests expect none of them after a run.
QStringList ScriptsIn(const QString& folder)
{
    return QDir(folder).entryList(
        {QStringLiteral("$??????"), QStringLiteral("$*.sh"), QStringLiteral("$*.status")},
        QDir::Files | QDir::Hidden);
}
} // namespace

// Each slot gets a fresh folder and main window from init(). Runner().RunTool() returns after a
// capture or console run is over, so a slot queues its answer first, starts the tool and then
// looks at files, messages and the output window.
class tst_TToolRunner : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void capture_promptInputAndStoredOutput();
    void capture_closeStopsTheWholeGroup();
    void capture_keepsTheLastLinesOfAFlood();
    void capture_dosCharsAndCancel();
    void hostileNames_data();
    void hostileNames();
    void console_waitsForTheStatusFile();
    void console_noTerminalAndMissingProgram();
    void executeTool_unsavedDocumentRunsNothing();
    void outputWindow_doAfterToolAndCommand();
    void outputWindow_doubleClick_data();
    void outputWindow_doubleClick();

private:
    TFrmEditor* OpenDocument(const QString& name, const QByteArray& text);
    TToolRunner& Runner() { return m_main->ToolCommands().Runner(); }
    TfrmOutputWindow& Output() { return Runner().OutputWindow(); }
    // Answers the next capture window: `answer` runs while the program runs; then the test
    // waits for its end and clicks "Schließen" unless the answer closed it.
    void AnswerCapture(const TCaptureAnswer& answer);

    std::unique_ptr<QTemporaryDir> m_dir;
    TScriptedPrompts m_prompts;
    std::unique_ptr<TScriptedPrompts::TInstall> m_install;
    std::unique_ptr<TfrmMain> m_main;
    QByteArray m_savedTerminal;
};

void tst_TToolRunner::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The settings live in a subfolder, apart from the documents, which the slots put in the
    // temporary folder itself or in "docs".
    qputenv("JEXEDITOR_HOME", m_dir->filePath(QStringLiteral("home")).toUtf8());
    // Saved before the slots that set a terminal of their own can change it; cleanup() puts it
    // back.
    m_savedTerminal = qgetenv("TERMINAL");
    m_prompts = TScriptedPrompts();
    m_install = std::make_unique<TScriptedPrompts::TInstall>(m_prompts);
    m_main = std::make_unique<TfrmMain>();
    QSignalSpy shown(m_main.get(), &TfrmMain::FirstShown);
    m_main->show();
    if (shown.isEmpty())
        QVERIFY(shown.wait(5000));
}

void tst_TToolRunner::cleanup()
{
    m_main.reset();
    m_install.reset();
    m_dir.reset();
    // A null array means the variable was not set at all, which differs from being set to nothing.
    // The first case must remove it again, not leave an empty value behind.
    if (m_savedTerminal.isNull())
        qunsetenv("TERMINAL");
    else
        qputenv("TERMINAL", m_savedTerminal);
}

// Returns null if the file can't be written or the document doesn't open. The editor comes from
// ActiveEditor(), so a caller also knows that its document is the active one.
TFrmEditor* tst_TToolRunner::OpenDocument(const QString& name, const QByteArray& text)
{
    if (!WriteFile(name, text))
        return nullptr;
    return m_main->CreateMDIChild(name, false) ? m_main->ActiveEditor() : nullptr;
}

void tst_TToolRunner::AnswerCapture(const TCaptureAnswer& answer)
{
    m_prompts.DialogAnswers.enqueue([answer](QDialog& d) {
        // A different dialog gets a warning and a rejection, so the run can end and the test fails
        // on its own checks instead of hanging.
        auto* dialog = qobject_cast<TfrmCaptureOutput*>(&d);
        if (!dialog) {
            qWarning("expected the capture window, got %s", qPrintable(d.objectName()));
            return int(QDialog::Rejected);
        }
        // AnswerCapture({}) passes an empty function, which must not be called; the window is then
        // just closed after the program's end.
        if (answer)
            answer(*dialog);
        if (!dialog->Closing) {
            // Waits ten seconds at most and then clicks the button all the same. Closing also
            // stops a program that is still running, so a hanging tool can't block the test.
            if (!QTest::qWaitFor([dialog] { return dialog->ToolEnded; }, 10000))
                qWarning("the tool did not end");
            dialog->btnClose->click();
        }
        return dialog->result();
    });
}

void tst_TToolRunner::capture_promptInputAndStoredOutput()
{
    const QString doc = m_dir->filePath(QStringLiteral("doc.txt"));
    QVERIFY(OpenDocument(doc, "x\n"));
    TJexToolData tool;
    tool.MenuEntry = QStringLiteral("Frage");
    tool.ProgramName = QStringLiteral("sh");
    // The single quotes keep the script together as one argument of -c. The prompt is printed
    // without a line break, which makes the capture window show an unfinished line.
    tool.Parameters = QStringLiteral(R"(-c 'printf "Name: "; read n; echo hi $n')");
    tool.Options = {CatchOutput, StoreOutput};
    QStringList seen;
    AnswerCapture([&](TfrmCaptureOutput& dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Ausgabe abfangen: Frage"));
        QVERIFY(dialog.btnSendEditText->isEnabled() && dialog.btnCancel->isEnabled());
        // The prompt has no line end: it shows after a short silence.
        QVERIFY(QTest::qWaitFor([&] { return dialog.ViewLines() == QStringList{"Name: "}; }, 5000));
        // The text goes to the program's standard input, where no shell expands it, so "$HOME" has
        // to come back unchanged.
        dialog.edCommand->setText(QStringLiteral("Bob $HOME"));
        dialog.btnSendEditText->click();
        QVERIFY(dialog.edCommand->text().isEmpty());
        QVERIFY(QTest::qWaitFor([&] { return dialog.ToolEnded; }, 5000));
        QVERIFY(!dialog.btnSendEditText->isEnabled() && !dialog.btnCancel->isEnabled());
        // Copied here because the dialog is out of reach after RunTool() returns.
        seen = dialog.ViewLines();
    });
    Runner().RunTool(tool, doc);
    QVERIFY(m_prompts.DialogAnswers.isEmpty());
    // The input is echoed behind the open prompt, so "Name: " and "Bob $HOME" form one line. The
    // last two lines come from the window itself and don't go to the output window below.
    QCOMPARE(seen, (QStringList{"Name: Bob $HOME", "hi Bob $HOME", TfrmCaptureOutput::EndRule(),
                                TfrmCaptureOutput::EndText()}));
    // StoreOutput: the captured lines go to the output window.
    QVERIFY(!Output().isHidden());
    QCOMPARE(Output().OutputList(), (QStringList{"Name: Bob $HOME", "hi Bob $HOME"}));
    QVERIFY(ScriptsIn(m_dir->path()).isEmpty());
}

void tst_TToolRunner::capture_closeStopsTheWholeGroup()
{
    const QString doc = m_dir->filePath(QStringLiteral("doc.txt"));
    QVERIFY(OpenDocument(doc, "x\n"));
    TJexToolData tool;
    tool.ProgramName = QStringLiteral("/bin/sh");
    tool.Parameters = QStringLiteral("-c 'sleep 100 & sleep 100; wait'");
    tool.Options = {CatchOutput};
    qint64 group = 0;
    QStringList membersWhileRunning;
    AnswerCapture([&](TfrmCaptureOutput& dialog) {
        // Remembered while the process object can still be reached; the check that nobody is left
        // in the group takes place after the run.
        group = dialog.Process().ProcessGroup();
        // The script's shell, the tool's shell and its two sleeps.
        QVERIFY(QTest::qWaitFor([&] { return GroupMembers(group).size() >= 4; }, 5000));
        membersWhileRunning = GroupMembers(group);
        dialog.btnClose->click();
        QVERIFY(dialog.Closing);
        // No waiting is needed here: by the time the click returns, the program's end has been
        // registered.
        QVERIFY(dialog.ToolEnded);
    });
    Runner().RunTool(tool, doc);
    // If the answer never ran, `group` would still be 0 and the empty member list below would
    // prove nothing.
    QVERIFY(group > 0);
    QVERIFY2(membersWhileRunning.size() >= 4, qPrintable(membersWhileRunning.join(' ')));
    QVERIFY(QTest::qWaitFor([&] { return GroupMembers(group).isEmpty(); }, 5000));
    QVERIFY(ScriptsIn(m_dir->path()).isEmpty());
}

void tst_TToolRunner::capture_keepsTheLastLinesOfAFlood()
{
    const QString doc = m_dir->filePath(QStringLiteral("doc.txt"));
    QVERIFY(OpenDocument(doc, "x\n"));
    TJexToolData tool;
    tool.ProgramName = QStringLiteral("seq");
    tool.Parameters = QString::number(TJexProcess::MaxLines + 20000);
    tool.Options = {CatchOutput};
    AnswerCapture([&](TfrmCaptureOutput& dialog) {
        QVERIFY(QTest::qWaitFor([&] { return dialog.ToolEnded; }, 20000));
        const TJexProcess& process = dialog.Process();
        QCOMPARE(process.DroppedLines(), qint64(20000));
        const QStringList kept = process.Lines();
        QCOMPARE(kept.size(), TJexProcess::MaxLines);
        QCOMPARE(kept.first(), QStringLiteral("20001"));
        QCOMPARE(kept.last(), QString::number(TJexProcess::MaxLines + 20000));
        const QStringList view = dialog.ViewLines();
        QVERIFY2(view.first().contains(QStringLiteral("ältere Ausgabe verworfen")),
                 qPrintable(view.first()));
        // The view is one notice, the last MaxViewLines lines and two closing lines. Leaving out
        // those three gives size - 3 entries starting at index 1.
        QCOMPARE(view.mid(1, view.size() - 3),
                 kept.mid(kept.size() - TfrmCaptureOutput::MaxViewLines));
        // The notice counts the lines missing from the view, not just those dropped by the
        // process: the total minus MaxViewLines.
        QVERIFY2(view.first().contains(QString::number(TJexProcess::MaxLines + 20000 -
                                                       TfrmCaptureOutput::MaxViewLines)),
                 qPrintable(view.first()));
    });
    Runner().RunTool(tool, doc);
}

void tst_TToolRunner::capture_dosCharsAndCancel()
{
    const QString doc = m_dir->filePath(QStringLiteral("doc.txt"));
    QVERIFY(OpenDocument(doc, "x\n"));
    TJexToolData tool;
    tool.ProgramName = QStringLiteral("/bin/sh");
    // CP850: 0x84 ä, 0x94 ö, 0xE1 ß; then a program that would run for long.
    tool.Parameters = QStringLiteral(R"(-c "printf '\\204\\224\\341\\r\\n'; exec sleep 100")");
    // The backslashes in the parameters are doubled because one is used up inside the double
    // quotes. The printf of the shell then sees \204, \224 and \341, which are the octal forms of
    // the three bytes named above.
    tool.Options = {CatchOutput, ChangeDosChars, StoreOutput};
    AnswerCapture([&](TfrmCaptureOutput& dialog) {
        QVERIFY(QTest::qWaitFor([&] { return !dialog.ViewLines().isEmpty(); }, 5000));
        // The program ends its line with a carriage return and a line feed; neither may show up in
        // the captured text.
        QCOMPARE(dialog.ViewLines(), QStringList{QStringLiteral("äöß")});
        // "Abbrechen" stops the program; the window stays open with its output.
        dialog.btnCancel->click();
        QVERIFY(QTest::qWaitFor([&] { return dialog.ToolEnded; }, 5000));
        QVERIFY(!dialog.Closing);
        QCOMPARE(dialog.ViewLines().first(), QStringLiteral("äöß"));
    });
    Runner().RunTool(tool, doc);
    // Output captured before the cancel is still stored; StoreOutput doesn't depend on the program
    // ending by itself.
    QCOMPARE(Output().OutputList(), QStringList{QStringLiteral("äöß")});
}

// The names with a "touch" would create a file called "pwned", or one beginning so, if a shell ran
// them as code. The others would be split, lose characters or be taken for an option.
void tst_TToolRunner::hostileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("blanks") << "a  b.txt";
    QTest::newRow("quotes") << "it's \"q\".txt";
    QTest::newRow("dollar") << "$HOME $(touch pwned).txt";
    QTest::newRow("semicolon") << "x; touch pwned.txt";
    QTest::newRow("backticks") << "`touch pwned`.txt";
    QTest::newRow("leading dash") << "-n";
    QTest::newRow("line break") << "line\nbreak; touch pwned.txt";
}

void tst_TToolRunner::hostileNames()
{
    QFETCH(QString, name);
    const QString folder = m_dir->filePath(QStringLiteral("docs"));
    QVERIFY(QDir().mkpath(folder));
    const QString doc = QDir(folder).filePath(name);
    QVERIFY(OpenDocument(doc, "x\n"));
    const QString out = m_dir->filePath(QStringLiteral("args"));
    // The tool writes its arguments, one per line, and the folder it runs in.
    const QString recorder = m_dir->filePath(QStringLiteral("rec"));
    // The script writes to a temporary name and renames it at the end. The test waits for the
    // final name to exist, so it can't read a half-written list.
    QVERIFY(WriteFile(recorder,
                      QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$PWD\" \"$@\" > '%1.tmp'\n"
                                     "mv '%1.tmp' '%1'\n")
                          .arg(out)
                          .toUtf8(),
                      true));
    // A stand-in terminal that hands the command over and returns at once, like terminals
    // with a server do.
    const QString terminal = m_dir->filePath(QStringLiteral("term"));
    // The script drops a leading "-e" and starts the rest in the background with its input and
    // output cut off. That makes it return before the command has ended.
    QVERIFY(WriteFile(terminal,
                      "#!/bin/sh\n[ \"$1\" = -e ] && shift\n\"$@\" </dev/null >/dev/null 2>&1 &\n",
                      true));
    qputenv("TERMINAL", terminal.toUtf8());

    // For "a  b.txt" the lines are the folder, the full path, "--name=a  b.txt", "a  b" and "%P".
    // The last stays as it is because single quotes in the parameters prevent the replacement. The
    // whole text is compared, so a name with a line break simply takes two lines.
    const QString expected = QStringList{folder, doc, QStringLiteral("--name=") + name,
                                         QFileInfo(doc).completeBaseName(), QStringLiteral("%P")}
                                 .join(QLatin1Char('\n')) +
                             QLatin1Char('\n');
    struct TRoute
    {
        const char* Name;
        TJexToolOptions Options;
    };
    for (const TRoute& route :
         {TRoute{"detached", {GotoActiveDir}}, TRoute{"console", {GotoActiveDir, WaitForKey}},
          TRoute{"capture", {GotoActiveDir, CatchOutput}}}) {
        // A file left by the previous route would satisfy the wait below at once, before the new
        // run had written anything.
        QFile::remove(out);
        TJexToolData tool;
        tool.MenuEntry = QStringLiteral("rec");
        tool.ProgramName = recorder;
        tool.Parameters = QStringLiteral("%PDE% --name=%DE% \"%D%\" '%P'");
        tool.Options = route.Options;
        if (route.Options.Contains(CatchOutput))
            AnswerCapture({});
        if (route.Options.Contains(WaitForKey))
            tool.Options.Exclude(WaitForKey); // the stand-in terminal has no keyboard
        // WaitForKey has just been removed, so StartBefore is what now sets this run apart from
        // the detached one.
        if (QByteArray(route.Name) == "console")
            tool.StartBefore = QStringLiteral("/bin/true");
        Runner().RunTool(tool, doc);
        // The detached route doesn't wait for its program, so the result may appear after
        // RunTool() has returned.
        QVERIFY2(QTest::qWaitFor([&] { return QFile::exists(out); }, 5000), route.Name);
        QCOMPARE(ReadAll(out), expected);
        QVERIFY2(m_prompts.Errors().isEmpty(), route.Name);
        QVERIFY2(ScriptsIn(folder).isEmpty(), qPrintable(ScriptsIn(folder).join(' ')));
    }
    // A name that ran as a command could leave its file in the document's folder or in the folder
    // of the test program, so both are looked at.
    QVERIFY(!QFile::exists(QDir(folder).filePath(QStringLiteral("pwned"))));
    QVERIFY(!QFile::exists(QStringLiteral("pwned")));
    QVERIFY(m_prompts.Messages().isEmpty());
}

void tst_TToolRunner::console_waitsForTheStatusFile()
{
    const QString doc = m_dir->filePath(QStringLiteral("doc.txt"));
    QVERIFY(OpenDocument(doc, "x\n"));
    // The stand-in terminal returns at once; the tool runs on for a while.
    const QString terminal = m_dir->filePath(QStringLiteral("term"));
    QVERIFY(WriteFile(terminal,
                      "#!/bin/sh\n[ \"$1\" = -e ] && shift\n\"$@\" </dev/null >/dev/null 2>&1 &\n",
                      true));
    qputenv("TERMINAL", terminal.toUtf8());
    const QString result = m_dir->filePath(QStringLiteral("doc.out"));
    TJexToolData tool;
    tool.ProgramName = QStringLiteral("/bin/sh");
    // The "sh" after the script becomes $0 and the result file becomes $1. The 0.6 seconds make
    // sure the terminal has returned well before the result exists.
    tool.Parameters = QStringLiteral("-c 'sleep 0.6; echo fertig > \"$1\"' sh %PD%.out");
    // The blanks around the name have to be trimmed, and "%PD%.out" then gives the same path as
    // `result`.
    tool.OutputAfterTool = QStringLiteral(" %PD%.out ");
    const QString title = m_main->windowTitle();
    QStringList titles;
    bool waitShown = false;
    QTimer sample;
    // The timer can fire during RunTool() only if that call keeps an event loop running. At 50 ms
    // it takes about a dozen samples while the tool sleeps. The waiting window is looked up each
    // time, since it need not exist before or after.
    connect(&sample, &QTimer::timeout, this, [&] {
        titles << m_main->windowTitle();
        if (QWidget* wait = m_main->findChild<QWidget*>(QStringLiteral("frmConsoleActive")))
            waitShown = waitShown || wait->isVisible();
    });
    sample.start(50);
    Runner().RunTool(tool, doc);
    sample.stop();
    // The editor waited for the tool, kept its event loop running meanwhile, showed that it
    // waits, and then showed the result file.
    QCOMPARE(ReadAll(result), QStringLiteral("fertig\n"));
    QVERIFY(titles.contains(QStringLiteral("Jex Editor - Konsole")));
    QVERIFY(waitShown);
    // The title shown while waiting is temporary and must be gone once RunTool() returns.
    QCOMPARE(m_main->windowTitle(), title);
    // The first two lines are the heading and its underline, which DoAfterTool() puts before the
    // contents.
    QCOMPARE(Output().OutputList().mid(2), QStringList{QStringLiteral("fertig")});
    QVERIFY(ScriptsIn(m_dir->path()).isEmpty());
}

void tst_TToolRunner::console_noTerminalAndMissingProgram()
{
    const QString doc = m_dir->filePath(QStringLiteral("doc.txt"));
    QVERIFY(OpenDocument(doc, "x\n"));
    TJexToolData tool;
    tool.ProgramName = QStringLiteral("/bin/true");
    tool.Options = {WaitForKey};
    const QByteArray path = qgetenv("PATH");
    // With PATH pointing at the test folder and TERMINAL naming nothing that exists, no terminal
    // can be found.
    qputenv("PATH", m_dir->path().toUtf8());
    qputenv("TERMINAL", "no-such-terminal");
    m_prompts.MessageAnswers.enqueue(idOK);
    Runner().RunTool(tool, doc);
    // Restored before the first check, because a failing one leaves the slot and the later slots
    // need the real search path.
    qputenv("PATH", path);
    QCOMPARE(m_prompts.Messages().size(), 1);
    QVERIFY2(
        m_prompts.Messages()[0].Text.startsWith(QStringLiteral("Es wurde kein Terminal gefunden")),
        qPrintable(m_prompts.Messages()[0].Text));
    QVERIFY(ScriptsIn(m_dir->path()).isEmpty());

    // A program that is not there, or not executable, starts nothing on any route.
    const QString plain = m_dir->filePath(QStringLiteral("plain.txt"));
    QVERIFY(WriteFile(plain, "no program\n"));
    for (const QString& program : {m_dir->filePath(QStringLiteral("missing")), plain}) {
        // Both routes must refuse with the same message. No dialog answer is queued, as no capture
        // window may open for a program that can't run.
        for (const TJexToolOptions options :
             {TJexToolOptions{CatchOutput}, TJexToolOptions{WaitForKey}}) {
            m_prompts.Clear();
            m_prompts.MessageAnswers.enqueue(idOK);
            tool.ProgramName = program;
            tool.Options = options;
            Runner().RunTool(tool, doc);
            QCOMPARE(m_prompts.Messages().size(), 1);
            QCOMPARE(m_prompts.Messages()[0].Text,
                     QStringLiteral("Das Programm \"%1\" wurde nicht gefunden oder ist nicht "
                                    "ausführbar.")
                         .arg(program));
        }
    }
    QVERIFY(ScriptsIn(m_dir->path()).isEmpty());
}

void tst_TToolRunner::executeTool_unsavedDocumentRunsNothing()
{
    // A tool in the settings, reached through the menu entry.
    const QString out = m_dir->filePath(QStringLiteral("ran"));
    {
        // The block ends before the tool is used, so the settings object is gone and the file is
        // complete when the menu entry reads it.
        TIniFile ini(m_main->SettingsFile());
        TJexToolData tool;
        tool.MenuEntry = QStringLiteral("Merken");
        tool.ProgramName = QStringLiteral("/bin/sh");
        // The shell gets the document's path as $1 and the output file as $2. `printf %s` adds no
        // line break, so the file can be compared with the path exactly.
        tool.Parameters = QStringLiteral("-c 'printf %s \"$1\" > \"$2\"' sh %PDE% ") + out;
        tool.Options = {CatchOutput, AutoSaveBeforeStart};
        tool.SaveToIni(&ini, TJexToolData::SectionName(0));
        QVERIFY(ini.UpdateFile());
    }
    m_main->ToolCommands().ToolsList().HistoryList().AddString(QStringLiteral("Merken"));
    QVERIFY(m_main->RunCommand(actFileNew));
    m_prompts.MessageAnswers.enqueue(idNo);
    // The caption is found in spite of the different case. A new document has no file to hand to
    // the tool, and after No nothing may start, so no capture answer is queued.
    m_main->ToolCommands().ToolsListAutoItemClick(QStringLiteral("merken"));
    QCOMPARE(m_prompts.Messages().size(), 1);
    QVERIFY(m_prompts.Messages()[0].Text.contains(
        QStringLiteral("Deshalb kann das Tool nicht ausgeführt werden")));
    QVERIFY(!QFile::exists(out));

    // A saved, modified document is saved first (AutoSaveBeforeStart) and runs.
    const QString doc = m_dir->filePath(QStringLiteral("doc.txt"));
    TFrmEditor* editor = OpenDocument(doc, "old\n");
    QVERIFY(editor);
    editor->SynEditor->SetText(QStringLiteral("new\n"));
    QVERIFY(editor->SynEditor->Modified());
    m_prompts.Clear();
    AnswerCapture({});
    m_main->ToolCommands().ToolsListAutoItemClick(QStringLiteral("Merken"));
    // The file holding the path proves that the tool ran, and the document on disk, checked next,
    // proves that it was saved.
    QCOMPARE(ReadAll(out), doc);
    QVERIFY(!editor->SynEditor->Modified());
    QVERIFY(ReadAll(doc).startsWith(QStringLiteral("new\n")));
    QVERIFY(m_prompts.Messages().isEmpty());
}

void tst_TToolRunner::outputWindow_doAfterToolAndCommand()
{
    TfrmOutputWindow& output = Output();
    QCOMPARE(output.objectName(), QStringLiteral("frmOutputWindow"));
    QCOMPARE(m_main->dockWidgetArea(&output), Qt::BottomDockWidgetArea);
    QVERIFY(output.isHidden());
    QAction* show = m_main->FindAction(QString(actShowOutputWindow));
    QVERIFY(show && show->isCheckable() && !show->isChecked());

    const QString result = m_dir->filePath(QStringLiteral("result.txt"));
    output.DoAfterTool(result); // missing: nothing happens
    QVERIFY(output.isHidden());
    // The two lines end differently, yet both must arrive without a carriage return.
    QVERIFY(WriteFile(result, "eins\r\nzwei\n"));
    output.DoAfterTool(result);
    const QStringList lines = output.OutputList();
    QCOMPARE(lines.size(), 4);
    QVERIFY2(lines[0].startsWith(QStringLiteral("Ausgegeben wird: ") + result + " vom "),
             qPrintable(lines[0]));
    // The underline is as long as the heading, whatever the path and the date add to it.
    QCOMPARE(lines[1], QString(lines[0].size(), QLatin1Char('=')));
    QCOMPARE(lines.mid(2), (QStringList{"eins", "zwei"}));
    QVERIFY(!output.isHidden());
    QVERIFY(show->isChecked());

    // A folder exists but can't be opened for reading. The error line replaces the earlier
    // contents instead of being added to them.
    output.DoAfterTool(m_dir->path()); // exists but cannot be read as a file
    QCOMPARE(output.OutputList(),
             QStringList{QStringLiteral("Fehler beim Einlesen von ") + m_dir->path()});

    show->trigger();
    QVERIFY(output.isHidden());
    QVERIFY(!show->isChecked());
    show->trigger();
    QVERIFY(!output.isHidden());
    // Closing the window by itself must clear the tick of the menu action too, not just a switch
    // through the action.
    output.close();
    QVERIFY(!show->isChecked());
}

void tst_TToolRunner::outputWindow_doubleClick_data()
{
    QTest::addColumn<QString>("line");
    // The column holds a bare file name, compared with the name of the active document.
    QTest::addColumn<QString>(
        "file"); // the document that is active afterwards ("" = the 200-line one)
    QTest::addColumn<int>("caretLine");

    // No "main.pas" exists, so the number is applied to the document that is already active.
    QTest::newRow("bracketed, no such file") << "main.pas(120): Fehler"
                                             << "" << 120;
    QTest::newRow("first digits") << "Fehler 17 bei x"
                                  << "" << 17;
    QTest::newRow("the last line") << "Zeile 200"
                                   << "" << 200;
    QTest::newRow("beyond the end") << "Zeile 201"
                                    << "" << 5;
    QTest::newRow("zero") << "Zeile 0"
                          << "" << 1;
    QTest::newRow("gcc, other file") << "other.c:3:1: error: x"
                                     << "other.c" << 3;
    QTest::newRow("grep, this file") << "big.txt:42:text"
                                     << "" << 42;
    QTest::newRow("python, other file") << "  File \"other.c\", line 4, in f"
                                        << "other.c" << 4;
    QTest::newRow("perl, other file") << "died at other.c line 2."
                                      << "other.c" << 2;
    QTest::newRow("no digits") << "alles gut"
                               << "" << 5;
}

void tst_TToolRunner::outputWindow_doubleClick()
{
    QFETCH(QString, line);
    QFETCH(QString, file);
    QFETCH(int, caretLine);
    QByteArray text;
    for (int i = 1; i <= 200; ++i)
        text += "Zeile " + QByteArray::number(i) + '\n';
    const QString big = m_dir->filePath(QStringLiteral("big.txt"));
    QVERIFY(WriteFile(m_dir->filePath(QStringLiteral("other.c")), "a\nb\nc\nd\ne\n"));
    TFrmEditor* editor = OpenDocument(big, text.chopped(1));
    QVERIFY(editor);
    editor->SynEditor->SetCaretXY({3, 5});
    TfrmOutputWindow& output = Output();
    // The heading shifts the tested line to row 1, which makes sure the handler uses the selected
    // row and not the first one.
    output.SetOutputList({QStringLiteral("Kopf"), line});
    output.lbOutput->setCurrentRow(1);
    output.lbOutputDblClick();
    TFrmEditor* active = m_main->ActiveEditor();
    QVERIFY(active);
    QCOMPARE(QFileInfo(active->FileName()).fileName(), file.isEmpty() ? "big.txt" : file);
    QCOMPARE(active->SynEditor->CaretY(), caretLine);
    if (active == editor && caretLine == 5)
        QCOMPARE(active->SynEditor->CaretXY().Char, 3); // unchanged
    else
        QCOMPARE(active->SynEditor->CaretXY().Char, 1);
}

QTEST_MAIN(tst_TToolRunner)
#include "tst_TToolRunner.moc"
