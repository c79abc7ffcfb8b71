// SPDX-License-Identifier: GPL-3.0-or-later
// Real jexeditor processes with OneInstance=1: a second start hands its files to the first, in
// order, and ends; a start without files only raises the first.
#include "core/settings/TIniFile.h"
#include "gui/app/TJexInstance.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

class TestJexeditorProcesses : public QObject
{
    Q_OBJECT

private slots:
    void secondStartHandsOver();
};

void TestJexeditorProcesses::secondStartHandsOver()
{
    QTemporaryDir home;
    qputenv("JEXEDITOR_HOME", home.path().toUtf8());
    const QString ini = home.filePath(QStringLiteral("jexeditor.ini"));
    {
        QFile f(ini);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Main]\nOneInstance=1\n");
    }
    const QString a = home.filePath(QStringLiteral("a.txt"));
    const QString b = home.filePath(QStringLiteral("b c.txt"));
    for (const QString& name : {a, b}) {
        QFile f(name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("text\n");
    }

    QProcess first;
    first.setProcessChannelMode(QProcess::ForwardedChannels);
    first.start(QStringLiteral(JEX_EDITOR_EXE), {});
    QVERIFY(first.waitForStarted());
    // The first instance is ready once it takes a hand-over (an empty one only raises it).
    TJexInstance probe(TJexInstance::DefaultKey());
    QTRY_VERIFY_WITH_TIMEOUT(probe.SendToPrimary({}, 500), 20000);

    QProcess second;
    second.start(QStringLiteral(JEX_EDITOR_EXE), {a, b});
    QVERIFY(second.waitForFinished(20000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);

    QProcess third;
    third.start(QStringLiteral(JEX_EDITOR_EXE), {});
    QVERIFY(third.waitForFinished(20000));
    QCOMPARE(third.exitCode(), 0);
    QCOMPARE(first.state(), QProcess::Running);

    // A terminated editor closes like a closed main window and stores its file history: the
    // files arrived in order (most recent first) and the third start opened nothing.
    ::kill(static_cast<pid_t>(first.processId()), SIGTERM);
    QVERIFY(first.waitForFinished(20000));
    QCOMPARE(first.exitStatus(), QProcess::NormalExit);
    const TIniFile settings(ini);
    QCOMPARE(settings.ReadInteger(QStringLiteral("History"), QStringLiteral("Count"), -1), 2);
    QCOMPARE(settings.ReadString(QStringLiteral("History"), QStringLiteral("History0"), QString()),
             b);
    QCOMPARE(settings.ReadString(QStringLiteral("History"), QStringLiteral("History1"), QString()),
             a);
}

QTEST_GUILESS_MAIN(TestJexeditorProcesses)
#include "tst_jexeditorProcesses.moc"
