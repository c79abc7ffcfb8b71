// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QTimer>

#include <deque>

// A program whose output is captured line by line: stdout and stderr merged, started in a
// session of its own so that Stop ends every process it started. Output is read as it comes
// but reported in batches (at most one per turn of the event loop), so that a program that
// floods its output never freezes the window; a line without line end (a prompt) is reported
// after a short silence and again when it completes. The complete lines are kept, at most
// MaxLines of them and MaxBytes in all; older ones are dropped and counted.
class TJexProcess : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxLines = 100000;
    static constexpr qsizetype MaxBytes = 16 * 1024 * 1024;
    // How long a line without line end waits before it is shown.
    static constexpr int PartialDelayMs = 100;
    // How long Stop waits after SIGTERM before it sends SIGKILL.
    static constexpr int StopGraceMs = 1000;

    explicit TJexProcess(QObject* parent = nullptr);
    ~TJexProcess() override;

    // Decode the output as CP850 instead of UTF-8.
    void SetDosChars(bool on) { m_dosChars = on; }
    // Starts the program; false (and ErrorText set) when it cannot start. Clears the lines.
    bool Start(const QString& program, const QStringList& arguments,
               const QString& workingDirectory = QString());
    bool IsRunning() const { return m_running; }
    // Writes the text and a line end to the program's input; the text also goes into the
    // output, completing a prompt shown before it.
    void SendLine(const QString& text);
    // Ends the whole process group: SIGTERM, then SIGKILL after StopGraceMs.
    void Stop();
    // Stop, then waits (processing events) until the program has ended.
    void StopAndWait();

    QString ErrorText() const { return m_errorText; }
    int ExitCode() const { return m_exitCode; }
    // The complete lines kept, oldest first, and how many older ones were dropped.
    QStringList Lines() const;
    qint64 DroppedLines() const { return m_dropped; }
    // Every complete line received, the dropped ones included.
    qint64 TotalLines() const { return m_dropped + qint64(m_lines.size()); }
    // The last `count` lines kept (fewer when fewer are kept).
    QStringList LastLines(qint64 count) const;
    qint64 ProcessGroup() const { return m_group; }

signals:
    // Complete lines; `replacesPartial` when the first of them completes the partial line
    // reported last.
    void NewLines(const QStringList& lines, bool replacesPartial);
    // The beginning of a line not yet ended, shown in place of the previous partial line.
    void PartialLine(const QString& text, bool replacesPartial);
    // The program has ended and all its output was reported.
    void Terminated();

private:
    void ReadOutput();
    void Flush();
    void ShowPartial();
    void Finished();
    QString Decode(const QByteArray& bytes) const;
    void Keep(const QString& line);
    void KillGroup(int signal);

    QProcess* m_process = nullptr;
    QByteArray m_pending; // bytes read and not yet reported
    QByteArray m_partial; // the bytes of the unfinished last line
    bool m_partialShown = false;
    bool m_flushQueued = false;
    bool m_running = false;
    bool m_dosChars = false;
    qint64 m_group = 0;
    int m_exitCode = -1;
    QString m_errorText;
    std::deque<QString> m_lines;
    qsizetype m_bytes = 0;
    qint64 m_dropped = 0;
    QTimer m_partialTimer;
    QTimer m_killTimer;
};
