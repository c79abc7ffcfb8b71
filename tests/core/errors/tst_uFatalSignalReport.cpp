// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/uTestFiles.h"
#include "core/errors/uFatalSignalReport.h"

#include "core/errors/TSimpleExceptionLog.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// O_APPEND puts each write at the current end of the file, so entries follow one another. The
// result is -1 on failure, which the callers check, and they also close the descriptor.
int OpenAppend(const QString& fileName)
{
    return ::open(QFile::encodeName(fileName).constData(), O_WRONLY | O_APPEND | O_CREAT, 0600);
}

// A signal handler receives just the signal number, so the descriptor reaches it through this
// global. It must be set before fork() for the child to inherit it.
int g_childLogFd = -1;

void ChildHandler(int signal)
{
    WriteFatalSignalReport(g_childLogFd, signal);
    // _exit() may be called in a signal handler, while exit() may not: it would run exit handlers
    // and flush buffers copied from the parent. Status 3 tells the parent that the report call
    // returned.
    _exit(3);
}

// Checks one entry from its first "=" line on and returns the number of lines it took.
int CheckEntry(const QStringList& lines, int first, const QString& signalText,
               const QString& className)
{
    const QString border(100, QLatin1Char('='));
    const QString delimiter(100, QLatin1Char('-'));
    int result = -1;
    // QVERIFY and QCOMPARE leave the enclosing function with a plain return, which does not
    // compile in a function returning int. The lambda takes that return, and result stays -1 after
    // a failed check, so the caller's own comparison fails too.
    [&] {
        // The smallest entry has ten lines: eight fixed ones at offsets 0 to 7, one stack frame
        // and the closing delimiter at offset 9.
        QVERIFY(lines.size() > first + 9);
        QCOMPARE(lines.at(first), border);
        const QString stamp = lines.at(first + 1);
        QCOMPARE(stamp.size(), 100);
        QVERIFY2(stamp.startsWith("= ") && stamp.endsWith(" ="), qPrintable(stamp));
        // After "= " the date and time take 19 characters at positions 2 to 20, and the zone takes
        // the 7 from 21 on. Together they are the 26 characters that the stack list heading must
        // repeat.
        QVERIFY2(stamp.mid(21, 7) == " +00:00", qPrintable(stamp));
        const QDateTime time =
            QDateTime::fromString(stamp.mid(2, 19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        const QDateTime now = QDateTime::currentDateTimeUtc();
        // The parsed value carries local time, so its date and time are read again as UTC before
        // the comparison. The margin of 60 seconds allows for a slow run.
        QVERIFY2(qAbs(QDateTime(time.date(), time.time(), Qt::UTC).secsTo(now)) < 60,
                 qPrintable(stamp));
        QCOMPARE(lines.at(first + 2), border);
        QCOMPARE(lines.at(first + 3), signalText);
        QCOMPARE(lines.at(first + 4), QString());
        QCOMPARE(lines.at(first + 5), "Exception class: " + className);
        QCOMPARE(lines.at(first + 6), delimiter);
        QCOMPARE(lines.at(first + 7), "Stack list, generated " + stamp.mid(2, 26));

        // Mangled names and module base names hold no blank, no path and no bracket.
        static const QRegularExpression frameForm(QStringLiteral(
            "^\\[[0-9A-F]{8}([0-9A-F]{8})?\\]( [^/\\s\\[\\]]+( \\+ 0x[0-9A-F]+)?)?$"));
        int line = first + 8;
        // The number of frames varies, so the loop runs to the next delimiter. It also stops at
        // the end of the list, which is why the delimiter's presence is checked afterwards.
        for (; line < lines.size() && lines.at(line) != delimiter; ++line)
            QVERIFY2(frameForm.match(lines.at(line)).hasMatch(), qPrintable(lines.at(line)));
        QVERIFY2(line > first + 8, "no stack frame");
        QVERIFY(line < lines.size());
        // The delimiter counts as part of the entry: with three frames it stands at offset 11 and
        // the result is 12.
        result = line + 1 - first;
    }();
    return result;
}

QStringList CrlfLines(const QByteArray& bytes)
{
    QString text = QString::fromUtf8(bytes);
    // On bad line ends a single marker line is returned instead of the text, so the caller's
    // checks fail and the cause can be seen in the result.
    if (!text.endsWith(QStringLiteral("\r\n")) ||
        text.contains(QRegularExpression(QStringLiteral("[^\r]\n|\r[^\n]"))))
        return {QStringLiteral("<line ends are not all CRLF>")};
    // Without this, split() would add an empty last line and the comparisons with lines.size()
    // would be off by one.
    text.chop(2);
    return text.split(QStringLiteral("\r\n"));
}

} // namespace

// Each test writes a report to a descriptor of a different kind and reads it back through
// CrlfLines() and CheckEntry(). Comparing CheckEntry()'s count with the number of lines also shows
// that nothing was written before or after the entry. Most tests just pass a signal number;
// fromARealSignalHandler() raises one, in a child process.
class tst_uFatalSignalReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void entriesInAFile();
    void followsAnEntryOfTheLog();
    void toAPipe();
    void fromARealSignalHandler();
    void badDescriptorKeepsErrno();

private:
    QTemporaryDir m_dir;
};

void tst_uFatalSignalReport::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Qt Test calls initTestCase() before the other tests, so the preparation happens in normal
    // context, and the forked child inherits its effect.
    PrepareFatalSignalReport();
}

void tst_uFatalSignalReport::entriesInAFile()
{
    const QString fileName = m_dir.filePath(QStringLiteral("file.log"));
    const int fd = OpenAppend(fileName);
    QVERIFY(fd >= 0);
    WriteFatalSignalReport(fd, SIGSEGV);
    // A number without a known name must appear as the bare number in both the message and the
    // exception class.
    WriteFatalSignalReport(fd, 77);
    ::close(fd);

    const QStringList lines = CrlfLines(ReadAll(fileName));
    const int used = CheckEntry(lines, 0, "Fatal signal 11 (SIGSEGV).", "SIGSEGV");
    QVERIFY(used > 0);
    // An entry added to a file that already has content is set off by one empty line, so the
    // second one starts at used + 1.
    QCOMPARE(lines.at(used), QString());
    const int second = CheckEntry(lines, used + 1, "Fatal signal 77.", "signal 77");
    QCOMPARE(used + 1 + second, lines.size());
}

void tst_uFatalSignalReport::followsAnEntryOfTheLog()
{
    const QString fileName = m_dir.filePath(QStringLiteral("mixed.log"));
    {
        TSimpleExceptionLog log(fileName);
        QVERIFY(log.WriteReport(QStringLiteral("Zugriff verweigert.")));
        QVERIFY(log.OpenLog());
        WriteFatalSignalReport(log.Handle(), SIGABRT);
    }
    const QStringList lines = CrlfLines(ReadAll(fileName));
    QCOMPARE(lines.mid(3, 2), QStringList({"Zugriff verweigert.", ""}));
    QVERIFY(CheckEntry(lines, 5, "Fatal signal 6 (SIGABRT).", "SIGABRT") > 0);
}

void tst_uFatalSignalReport::toAPipe()
{
    int fds[2];
    QVERIFY(::pipe(fds) == 0);
    // Nobody reads yet, so the whole entry must fit into the pipe's buffer or this call would
    // block.
    WriteFatalSignalReport(fds[1], SIGBUS);
    ::close(fds[1]);
    // The write end has to be closed by now, otherwise readAll() would wait for more data instead
    // of reaching the end. AutoCloseHandle passes the read end to the QFile.
    QFile reader;
    QVERIFY(reader.open(fds[0], QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
    const QStringList lines = CrlfLines(reader.readAll());
    // A pipe has no size: the entry starts at once.
    QCOMPARE(CheckEntry(lines, 0, "Fatal signal 7 (SIGBUS).", "SIGBUS"), lines.size());
}

void tst_uFatalSignalReport::fromARealSignalHandler()
{
    const QString fileName = m_dir.filePath(QStringLiteral("child.log"));
    g_childLogFd = OpenAppend(fileName);
    QVERIFY(g_childLogFd >= 0);
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        struct sigaction action = {};
        action.sa_handler = ChildHandler;
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGSEGV, &action, nullptr);
        ::raise(SIGSEGV);
        // Reached if raise() returns. It gives the parent a status other than 3 and keeps the
        // child from going on with the remaining tests as a second test process.
        _exit(4);
    }
    ::close(g_childLogFd);
    int status = 0;
    // Waiting comes before reading, so the file is complete. A child killed by a signal, rather
    // than ended by _exit(), fails the WIFEXITED check.
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 3);

    const QStringList lines = CrlfLines(ReadAll(fileName));
    QCOMPARE(CheckEntry(lines, 0, "Fatal signal 11 (SIGSEGV).", "SIGSEGV"), lines.size());
}

void tst_uFatalSignalReport::badDescriptorKeepsErrno()
{
    // EDOM is not an error that writing to a bad descriptor produces, so any change of errno
    // inside the call shows up.
    errno = EDOM;
    WriteFatalSignalReport(-1, SIGSEGV);
    QCOMPARE(errno, EDOM);
}

QTEST_GUILESS_MAIN(tst_uFatalSignalReport)
#include "tst_uFatalSignalReport.moc"
