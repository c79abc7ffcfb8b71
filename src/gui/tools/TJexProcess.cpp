// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/tools/TJexProcess.h"

#include "core/util/uJexTools.h"

#include <QEventLoop>

#include <signal.h>
#include <unistd.h>

namespace {
// A line that grows beyond this without a line end is reported as complete, so that memory
// stays bounded for a program that writes without line ends.
constexpr qsizetype kMaxLineBytes = 64 * 1024;
} // namespace

// Both timers fire once per start. Each flush that leaves an unfinished line restarts
// m_partialTimer, so it fires only after a pause in the output; m_killTimer is started by Stop.
TJexProcess::TJexProcess(QObject* parent) : QObject(parent)
{
    m_partialTimer.setSingleShot(true);
    m_partialTimer.setInterval(PartialDelayMs);
    connect(&m_partialTimer, &QTimer::timeout, this, &TJexProcess::ShowPartial);
    m_killTimer.setSingleShot(true);
    m_killTimer.setInterval(StopGraceMs);
    connect(&m_killTimer, &QTimer::timeout, this, [this] { KillGroup(SIGKILL); });
}

TJexProcess::~TJexProcess()
{
    if (m_process) {
        // Disconnected first, so that waiting below cannot call Finished on an object being
        // destroyed.
        m_process->disconnect(this);
        if (m_running) {
            KillGroup(SIGKILL);
            m_process->waitForFinished(StopGraceMs);
        }
    }
}

bool TJexProcess::Start(const QString& program, const QStringList& arguments,
                        const QString& workingDirectory)
{
    // A run still going is killed and cut off from this object, so that none of its signals reach
    // the new run's lines and state.
    if (m_process) {
        m_process->disconnect(this);
        if (m_running)
            KillGroup(SIGKILL);
        m_process->waitForFinished(StopGraceMs);
        m_process->deleteLater();
    }
    m_pending.clear();
    m_partial.clear();
    m_partialShown = false;
    m_lines.clear();
    m_bytes = 0;
    m_dropped = 0;
    m_exitCode = -1;
    m_errorText.clear();
    m_group = 0;
    m_killTimer.stop();
    m_partialTimer.stop();

    m_process = new QProcess(this);
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    // A session of its own: the program and everything it starts form one process group
    // that Stop can end, and none of them reads the editor's terminal.
    m_process->setChildProcessModifier([] { ::setsid(); });
    if (!workingDirectory.isEmpty())
        m_process->setWorkingDirectory(workingDirectory);
    connect(m_process, &QProcess::readyReadStandardOutput, this, &TJexProcess::ReadOutput);
    connect(m_process, &QProcess::finished, this, &TJexProcess::Finished);
    m_process->start(program, arguments);
    if (!m_process->waitForStarted(10000)) {
        m_errorText = m_process->errorString();
        m_process->disconnect(this);
        return false;
    }
    // After setsid the child leads its own group, so its process ID is the group's ID as well.
    m_group = m_process->processId();
    m_running = true;
    return true;
}

void TJexProcess::SendLine(const QString& text)
{
    if (!m_running)
        return;
    m_process->write(text.toUtf8() + '\n');
    // The echo completes the line shown so far, as in a terminal.
    m_pending += m_process->readAllStandardOutput();
    // Output already there is reported first, so that m_partial holds the current prompt. With
    // "Name: " in it and the text "Max", the line kept is "Name: Max".
    Flush();
    m_partialTimer.stop();
    const QString line = Decode(m_partial) + text;
    m_partial.clear();
    Keep(line);
    const bool replaces = m_partialShown;
    m_partialShown = false;
    emit NewLines({line}, replaces);
}

void TJexProcess::Stop()
{
    if (!m_running || m_group <= 0)
        return;
    KillGroup(SIGTERM);
    m_killTimer.start();
}

void TJexProcess::StopAndWait()
{
    if (!m_running)
        return;
    QEventLoop loop;
    // Terminated ends the loop; the timer is the upper limit. At 3000 ms it leaves time for the
    // SIGKILL that Stop sends after 1000 ms.
    connect(this, &TJexProcess::Terminated, &loop, &QEventLoop::quit);
    QTimer::singleShot(3 * StopGraceMs, &loop, &QEventLoop::quit);
    Stop();
    if (m_running)
        loop.exec();
}

QStringList TJexProcess::Lines() const
{
    QStringList result;
    result.reserve(qsizetype(m_lines.size()));
    for (const QString& line : m_lines)
        result << line;
    return result;
}

QStringList TJexProcess::LastLines(qint64 count) const
{
    const qint64 size = qint64(m_lines.size());
    // With 10 lines kept, a count of 3 starts at index 7 and a count of 20 at index 0. The count
    // must not be negative.
    const qint64 first = std::max<qint64>(0, size - count);
    QStringList result;
    result.reserve(size - first);
    for (auto it = m_lines.begin() + first; it != m_lines.end(); ++it)
        result << *it;
    return result;
}

void TJexProcess::ReadOutput()
{
    m_pending += m_process->readAllStandardOutput();
    // One queued Flush is enough for several reads: they only add to m_pending until the event
    // loop gets to it.
    if (!m_flushQueued) {
        m_flushQueued = true;
        QMetaObject::invokeMethod(this, &TJexProcess::Flush, Qt::QueuedConnection);
    }
}

void TJexProcess::Flush()
{
    m_flushQueued = false;
    if (m_pending.isEmpty())
        return;
    QStringList lines;
    qsizetype start = 0;
    // Only whole lines are decoded, so a character split between two reads stays intact. "ab\ncd"
    // gives the line "ab" and leaves "cd" in m_partial; a following "e\n" completes "cde".
    for (;;) {
        const qsizetype end = m_pending.indexOf('\n', start);
        if (end < 0)
            break;
        m_partial += QByteArrayView(m_pending).sliced(start, end - start);
        lines << Decode(m_partial);
        m_partial.clear();
        start = end + 1;
    }
    m_partial += QByteArrayView(m_pending).sliced(start);
    m_pending.clear();
    // 150000 bytes without a line end give two lines of 65536 bytes and leave 18928 in m_partial.
    while (m_partial.size() > kMaxLineBytes) {
        lines << Decode(m_partial.left(kMaxLineBytes));
        m_partial.remove(0, kMaxLineBytes);
    }
    if (!lines.isEmpty()) {
        for (const QString& line : std::as_const(lines))
            Keep(line);
        // The first new line starts with the bytes already shown as a partial line, so receivers
        // must replace that one. The flag is cleared because what is left in m_partial belongs to
        // a line not shown yet.
        const bool replaces = m_partialShown;
        m_partialShown = false;
        emit NewLines(lines, replaces);
    }
    if (m_partial.isEmpty())
        m_partialTimer.stop();
    else
        m_partialTimer.start();
}

void TJexProcess::ShowPartial()
{
    if (m_partial.isEmpty())
        return;
    // A line that keeps growing is shown again in full, each time in place of its last showing.
    const bool replaces = m_partialShown;
    m_partialShown = true;
    emit PartialLine(Decode(m_partial), replaces);
}

void TJexProcess::Finished()
{
    // The order matters: the remaining output is reported first, then a last line without line
    // end, and Terminated only after the exit code and m_running are set. A crash or a signal
    // gives the exit code -1.
    m_pending += m_process->readAllStandardOutput();
    Flush();
    m_partialTimer.stop();
    if (!m_partial.isEmpty()) {
        const QString line = Decode(m_partial);
        m_partial.clear();
        Keep(line);
        const bool replaces = m_partialShown;
        m_partialShown = false;
        emit NewLines({line}, replaces);
    }
    m_exitCode = m_process->exitStatus() == QProcess::NormalExit ? m_process->exitCode() : -1;
    m_running = false;
    emit Terminated();
}

QString TJexProcess::Decode(const QByteArray& bytes) const
{
    QByteArray text = bytes;
    // Takes the CR off a CR LF line end; the LF was removed by the split.
    if (text.endsWith('\r'))
        text.chop(1);
    return m_dosChars ? OemToStr(text) : QString::fromUtf8(text);
}

void TJexProcess::Keep(const QString& line)
{
    m_lines.push_back(line);
    m_bytes += line.size() * 2;
    // A line counts two bytes per UTF-16 unit, so 16 MiB hold 8388608 units. The newest line stays
    // even if it alone exceeds the limit.
    while (m_lines.size() > 1 && (qsizetype(m_lines.size()) > MaxLines || m_bytes > MaxBytes)) {
        m_bytes -= m_lines.front().size() * 2;
        m_lines.pop_front();
        ++m_dropped;
    }
}

void TJexProcess::KillGroup(int signal)
{
    // A negative ID addresses the whole group. Without the check, a group of 0 would send the
    // signal to the editor's own group.
    if (m_group > 0)
        ::kill(pid_t(-m_group), signal);
}
