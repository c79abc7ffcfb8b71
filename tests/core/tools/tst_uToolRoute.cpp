// SPDX-License-Identifier: GPL-3.0-or-later
// The choice of how a tool starts, its script run by a real /bin/sh with hostile arguments,
// the terminal lookup and the places named by output lines.
#include "core/tools/uOutputLine.h"
#include "core/tools/uToolRoute.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Covers everything between a tool's settings and what its run leaves behind. One table feeds
// option bits, a file to run first and an output file to ChooseToolRoute. The script tests write
// ToolScriptText to a temporary folder, start it with the list from ToolScriptArguments and judge
// it by the files it leaves and its exit code. The terminal test works on the process environment,
// and the last table sends single lines to ParseOutputLine. The metatype declaration lets
// TToolRoute be a column of the route table.
Q_DECLARE_METATYPE(TToolRoute)

namespace {
// Returns false when the file cannot be opened or fewer bytes than given were taken, so callers
// wrap it in QVERIFY.
bool WriteExecutable(const QString& name, const QByteArray& text)
{
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return false;
    // Closing writes out what QFile still buffers before the mode is changed and the file is used.
    file.close();
    // The execute bit is added to the present permissions, so the owner can still read and rewrite
    // the file.
    return file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

QString ReadAll(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll())
                                          : QStringLiteral("<none>");
}
} // namespace

// QtTest runs the private slots as tests; a slot ending in _data only builds the rows for the slot
// of the same name.
class tst_uToolRoute : public QObject
{
    Q_OBJECT

private slots:
    void route_data();
    void route();
    void script_passesArgumentsIntact();
    void script_startBeforePauseAndStatus();
    void terminal_lookup();
    void outputLine_data();
    void outputLine();
};

// Each row sets as little as possible, so that the one setting which decides the route stands out.
void tst_uToolRoute::route_data()
{
    QTest::addColumn<int>("options");
    QTest::addColumn<QString>("startBefore");
    QTest::addColumn<QString>("outputFile");
    QTest::addColumn<bool>("executable");
    QTest::addColumn<TToolRoute>("route");

    // An option's enum value is its bit number in the int that OptionsFromInt unpacks, so options
    // are combined with a bitwise or.
    const int gotoDir = 1 << GotoActiveDir;
    const int catchOut = 1 << CatchOutput;
    QTest::newRow("plain program") << 0 << ""
                                   << "" << true << TToolRoute::Detached;
    QTest::newRow("plain document") << 0 << ""
                                    << "" << false << TToolRoute::Desktop;
    // GotoActiveDir is the one option here that leaves the route as it would be without options.
    QTest::newRow("only GotoActiveDir") << gotoDir << ""
                                        << "" << true << TToolRoute::Detached;
    // Two blanks count as no StartBefore at all; otherwise this row would give Console like the
    // next one.
    QTest::newRow("blank StartBefore") << gotoDir << "  "
                                       << "" << false << TToolRoute::Desktop;
    QTest::newRow("StartBefore") << 0 << "/x/prep.sh"
                                 << "" << true << TToolRoute::Console;
    // An output file is reason enough for Console, as GotoActiveDir alone would give Detached.
    QTest::newRow("result file") << gotoDir << ""
                                 << "/tmp/out.txt" << true << TToolRoute::Console;
    QTest::newRow("GotoActiveDir + WaitForKey") << (gotoDir | 1 << WaitForKey) << ""
                                                << "" << true << TToolRoute::Console;
    QTest::newRow("StoreOutput alone is console") << (1 << StoreOutput) << ""
                                                  << "" << true << TToolRoute::Console;
    // The file is not executable, yet the option takes it to Console and not to Desktop.
    QTest::newRow("AutoSave alone") << (1 << AutoSaveBeforeStart) << ""
                                    << "" << false << TToolRoute::Console;
    QTest::newRow("CatchOutput") << catchOut << ""
                                 << "" << true << TToolRoute::Capture;
    // CatchOutput goes before an output file: the same row without it would be Console.
    QTest::newRow("CatchOutput + result") << (catchOut | gotoDir) << ""
                                          << "r.txt" << true << TToolRoute::Capture;
}

void tst_uToolRoute::route()
{
    QFETCH(int, options);
    QFETCH(QString, startBefore);
    QFETCH(QString, outputFile);
    QFETCH(bool, executable);
    QFETCH(TToolRoute, route);
    TJexToolData tool;
    tool.Options = TJexToolData::OptionsFromInt(options);
    tool.StartBefore = startBefore;
    QCOMPARE(ChooseToolRoute(tool, outputFile, executable), route);
}

// The tool started by the script is itself a shell that prints its arguments, each followed by a
// bar, into the file args. Any extra splitting or expansion on the way changes that file.
void tst_uToolRoute::script_passesArgumentsIntact()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString script = dir.filePath(QStringLiteral("run.sh"));
    QVERIFY(WriteExecutable(script, ToolScriptText(false).toUtf8()));
    const QString out = dir.filePath(QStringLiteral("args"));
    // Each entry breaks in its own way when quoting is lost: "a b" becomes two arguments, $HOME
    // and the command substitutions are expanded, and the empty string disappears.
    const QStringList hostile{QStringLiteral("a b"),         QStringLiteral("it's \"q\""),
                              QStringLiteral("$HOME"),       QStringLiteral("x; touch pwned"),
                              QStringLiteral("`id`"),        QStringLiteral("-n"),
                              QStringLiteral("line\nbreak"), QString(),
                              QStringLiteral("$(id)")};
    QProcess sh;
    // The relative names args and pwned must land in the temporary folder, where the checks look
    // for them.
    sh.setWorkingDirectory(dir.path());
    // Both leading empty strings switch off the status file and the file run before. The word "sh"
    // after the -c text becomes $0, so "$@" holds exactly the hostile list.
    sh.start(QStringLiteral("/bin/sh"),
             QStringList{script} +
                 ToolScriptArguments(QString(), QString(), QStringLiteral("/bin/sh"),
                                     QStringList{QStringLiteral("-c"),
                                                 QStringLiteral("printf '%s|' \"$@\" > args"),
                                                 QStringLiteral("sh")} +
                                         hostile));
    QVERIFY(sh.waitForFinished(10000));
    QCOMPARE(sh.exitCode(), 0);
    // printf repeats its format for each argument, so there is a bar after the last one too, which
    // join does not add.
    QCOMPARE(ReadAll(out), hostile.join(QLatin1Char('|')) + QLatin1Char('|'));
    // This file would exist if "x; touch pwned" had been run as a command.
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("pwned"))));
}

// Follows one run in order: file before, tool, prompt, Enter, status file, exit code.
// ToolScriptText(true) gives the script that pauses.
void tst_uToolRoute::script_startBeforePauseAndStatus()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString script = dir.filePath(QStringLiteral("run.sh"));
    QVERIFY(WriteExecutable(script, ToolScriptText(true).toUtf8()));
    // The file run before: once not executable (run with /bin/sh), once executable, both
    // with a hostile name.
    const QString before = dir.filePath(QStringLiteral("pre $x; 'p'.sh"));
    QVERIFY(WriteExecutable(before, "echo before >> log\n"));
    // Blank and quotes in the status name put the script's redirection to the same test as its
    // arguments.
    const QString status = dir.filePath(QStringLiteral("st \"1\""));
    for (bool executable : {false, true}) {
        // The permissions are set as a whole, so the first pass loses the execute bit that
        // WriteExecutable gave.
        QFile(before).setPermissions(executable ? QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                      QFileDevice::ExeOwner
                                                : QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // The log is only appended to; left in place, the second pass would read before, tool,
        // before, tool.
        QFile::remove(dir.filePath(QStringLiteral("log")));
        QFile::remove(status);
        QProcess sh;
        sh.setWorkingDirectory(dir.path());
        sh.setProcessChannelMode(QProcess::MergedChannels);
        // The blank in front of the path has to be dropped on the way, since with it the name
        // would no longer be absolute.
        sh.start(QStringLiteral("/bin/sh"),
                 QStringList{script} +
                     ToolScriptArguments(
                         status, QStringLiteral(" ") + before, QStringLiteral("/bin/sh"),
                         {QStringLiteral("-c"), QStringLiteral("echo tool >> log; exit 3")}));
        QVERIFY(sh.waitForStarted());
        // The pause waits for Enter; the status comes only after it.
        QVERIFY(QTest::qWaitFor(
            [&] {
                // Gives QProcess up to 50 ms to fetch output; peek leaves the bytes in the buffer,
                // so a prompt arriving in pieces is still found.
                sh.waitForReadyRead(50);
                return sh.peek(100).contains("Weiter mit der Eingabetaste...");
            },
            5000));
        QVERIFY(!QFile::exists(status));
        sh.write("\n");
        QVERIFY(sh.waitForFinished(5000));
        // The tool's own 3 must survive the pause and the writing of the status.
        QCOMPARE(sh.exitCode(), 3);
        QCOMPARE(ReadAll(dir.filePath(QStringLiteral("log"))), QStringLiteral("before\ntool\n"));
        QCOMPARE(ReadAll(status), QStringLiteral("3\n"));
    }
}

void tst_uToolRoute::terminal_lookup()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString fake = dir.filePath(QStringLiteral("term"));
    QVERIFY(WriteExecutable(fake, "#!/bin/sh\n"));
    // qgetenv gives a null array for an unset variable, which the restoring code below needs to
    // tell unset from empty.
    const QByteArray saved = qgetenv("TERMINAL");
    const QByteArray savedPath = qgetenv("PATH");
    qputenv("TERMINAL", fake.toUtf8());
    QCOMPARE(FindTerminal(), fake);
    // A bare name is looked up on PATH.
    qputenv("TERMINAL", "term");
    // PATH now holds the temporary folder alone, so no terminal installed on the machine can be
    // found instead.
    qputenv("PATH", dir.path().toUtf8());
    QCOMPARE(FindTerminal(), fake);
    // Nothing found anywhere.
    qputenv("TERMINAL", "no-such-terminal");
    QVERIFY(QFile::remove(fake));
    QCOMPARE(FindTerminal(), QString());
    qputenv("PATH", savedPath);
    if (saved.isNull())
        qunsetenv("TERMINAL");
    else
        qputenv("TERMINAL", saved);
}

// The number is -1 without digits and 0 when the digits do not fit; without a file name it is the
// first run of digits.
void tst_uToolRoute::outputLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("number");

    QTest::newRow("gcc") << "src/a b.cpp:12:5: error: 'x' was not declared"
                         << "src/a b.cpp" << 12;
    QTest::newRow("gcc no column") << "main.c:7: warning: x"
                                   << "main.c" << 7;
    QTest::newRow("grep -n") << "notes.txt:42:see 3:4 here"
                             << "notes.txt" << 42;
    QTest::newRow("python") << "  File \"/w/x 1.py\", line 12, in <module>"
                            << "/w/x 1.py" << 12;
    QTest::newRow("perl") << "Died at /w/run.pl line 8."
                          << "/w/run.pl" << 8;
    QTest::newRow("bracketed") << "main.pas(120): Fehler"
                               << "main.pas" << 120;
    // Neither the colon of the drive nor the 2 in src2 may be taken for the place; the column
    // after the comma is dropped.
    QTest::newRow("bracketed with column") << "C:\\src2\\main.pas(12,4) Fehler"
                                           << "C:\\src2\\main.pas" << 12;
    QTest::newRow("first place wins") << "a.c:3: note: see b.c:9:"
                                      << "a.c" << 3;
    // "12:" looks like a name with a line number, but digits alone are no file name, so just the
    // 12 is kept.
    QTest::newRow("time is no file") << "12:30:05 Fehler in Zeile 7"
                                     << "" << 12;
    QTest::newRow("digits only") << "Fehler 17 in Zeile 3"
                                 << "" << 17;
    QTest::newRow("too large") << "Zeile 99999999999"
                               << "" << 0;
    QTest::newRow("no digits") << "alles gut"
                               << "" << -1;
    QTest::newRow("empty") << ""
                           << "" << -1;
}

void tst_uToolRoute::outputLine()
{
    QFETCH(QString, line);
    QFETCH(QString, file);
    QFETCH(int, number);
    const TOutputLocation place = ParseOutputLine(line);
    QCOMPARE(place.FileName, file);
    QCOMPARE(place.Line, number);
}

QTEST_GUILESS_MAIN(tst_uToolRoute)
#include "tst_uToolRoute.moc"
