// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/errors/uFatalSignalHandlers.h"

#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstdlib>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Never written. Being volatile, it has to be read in each call, so the compiler cannot conclude
// that the recursion has no way out.
volatile int g_depth = 0;

// Deep enough to overflow any stack; the array keeps the frames from being folded.
int Recurse(int n)
{
    volatile char frame[512];
    frame[0] = char(n);
    if (g_depth < 0)
        return frame[0];
    // The addition after the call keeps this from being a tail call, which could become a loop
    // that uses no stack.
    return Recurse(n + 1) + frame[0];
}

// The numbers are those of the "how" column; 3 has no case of its own and raises SIGFPE through
// default.
void Crash(int how)
{
    switch (how) {
    case 0: {
        volatile int* null = nullptr;
        *null = 1;
        break;
    }
    case 1:
        std::abort();
    case 2:
        Recurse(0);
        break;
    default:
        ::raise(SIGFPE);
        break;
    }
}
} // namespace

// Each row crashes in a forked child, while the parent reads the wait status and then the log the
// child's handler wrote.
class tst_uFatalSignalHandlers : public QObject
{
    Q_OBJECT

private slots:
    void crashIsLoggedAndEndsTheProcess_data();
    void crashIsLoggedAndEndsTheProcess();
};

void tst_uFatalSignalHandlers::crashIsLoggedAndEndsTheProcess_data()
{
    QTest::addColumn<int>("how");
    QTest::addColumn<int>("signal");
    QTest::addColumn<QString>("entry");
    QTest::newRow("null pointer write") << 0 << SIGSEGV << "Fatal signal 11 (SIGSEGV).";
    QTest::newRow("abort") << 1 << SIGABRT << "Fatal signal 6 (SIGABRT).";
    QTest::newRow("stack overflow, on the alternate stack")
        << 2 << SIGSEGV << "Fatal signal 11 (SIGSEGV).";
    QTest::newRow("raised SIGFPE") << 3 << SIGFPE << "Fatal signal 8 (SIGFPE).";
}

void tst_uFatalSignalHandlers::crashIsLoggedAndEndsTheProcess()
{
    QFETCH(int, how);
    QFETCH(int, signal);
    QFETCH(QString, entry);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString logName = dir.filePath(QStringLiteral("jexeditor_Err.log"));
    {
        QFile old(logName);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // Stands in the log beforehand, so that the parent can tell appending from overwriting.
        old.write("earlier entry\r\n");
    }

    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    // The child leaves through _exit or a signal, never by returning into the test runner. Codes 3
    // and 4 are normal exits, so WIFSIGNALED fails and the raw status is printed, 768 for code 3.
    if (child == 0) {
        const struct rlimit noCore = {0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        if (!InstallFatalSignalHandlers(logName))
            _exit(3);
        Crash(how);
        _exit(4);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY2(WIFSIGNALED(status), qPrintable(QString::number(status)));
    QCOMPARE(WTERMSIG(status), signal);

    QFile log(logName);
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    // A blank line separates the old entry from the new one.
    QVERIFY2(text.startsWith(QStringLiteral("earlier entry\r\n\r\n")), qPrintable(text));
    QVERIFY2(text.contains(entry + QStringLiteral("\r\n")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Stack list, generated ")));
}

QTEST_GUILESS_MAIN(tst_uFatalSignalHandlers)
#include "tst_uFatalSignalHandlers.moc"
