// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QString>

// The error log: a UTF-8 text file with CRLF line ends that reports are appended to. Each
// report starts with a stamp (WriteStamp) and follows with its text (Write):
//
//   (empty line, unless the file was empty)
//   ==========...   (width "=")
//   = 2024-05-03 14:22:05 +02:00        =
//   ==========...
//   the report, each line without trailing blanks
//
// The log never throws and never reports: a file that cannot be opened or written is simply
// not logged to, since the log serves a program that is already in trouble.
class TSimpleExceptionLog
{
public:
    explicit TSimpleExceptionLog(const QString& fileName = DefaultLogFileName());
    ~TSimpleExceptionLog(); // closes the log
    TSimpleExceptionLog(const TSimpleExceptionLog&) = delete;
    TSimpleExceptionLog& operator=(const TSimpleExceptionLog&) = delete;

    // The application folder and "jexeditor_Err.log".
    static QString DefaultLogFileName();

    const QString& FileName() const { return m_fileName; }

    // Opens the file for appending, creating it when missing; true when it is open (also when
    // it already was). Remembers whether the file was empty.
    bool OpenLog();
    void CloseLog();
    bool IsOpen() const { return m_file.isOpen(); }
    // The open file's descriptor (-1 when closed), for a fatal-signal handler that must write
    // without Qt.
    int Handle() const { return m_file.handle(); }

    // Begins an entry: the separating empty line (unless nothing was written to the file yet),
    // then the three stamp lines. A width of 0 means 100; the width is at least 20. A date
    // longer than the field widens the middle line rather than losing its end.
    void WriteStamp(int width = 0);
    // Each line of the text, right-trimmed, prefixed by `indent` blanks (empty lines stay
    // empty) and ended by CRLF. A final line break does not add an empty line. Nothing when
    // the log is not open.
    void Write(const QString& text, int indent = 0);

    // One whole entry: opens the log, writes the stamp (100) and the report, and closes the
    // log again. False when the log could not be opened or written.
    bool WriteReport(const QString& report);

private:
    void WriteRaw(const QByteArray& bytes);

    QString m_fileName;
    QFile m_file;
    bool m_logWasEmpty = false;
    bool m_writeFailed = false;
};
