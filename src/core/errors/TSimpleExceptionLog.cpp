// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/errors/TSimpleExceptionLog.h"

#include "core/errors/TExceptionReport.h"
#include "core/util/uJexTools.h"

#include <QDateTime>
#include <QRegularExpression>

// Appends stamped reports to a log file that is opened on demand, not on construction. WriteReport
// runs the whole sequence of opening, stamp, text and closing. WriteStamp and Write each build
// their output in memory and hand it to WriteRaw, which does the writing, records failures in
// m_writeFailed and clears m_logWasEmpty. Whoever calls these two directly must call OpenLog
// first, since they do nothing on a closed file.
TSimpleExceptionLog::TSimpleExceptionLog(const QString& fileName)
    : m_fileName(fileName), m_file(fileName)
{}

TSimpleExceptionLog::~TSimpleExceptionLog()
{
    CloseLog();
}

QString TSimpleExceptionLog::DefaultLogFileName()
{
    return MakePath(GetApplicationPath()) + QStringLiteral("jexeditor_Err.log");
}

bool TSimpleExceptionLog::OpenLog()
{
    if (m_file.isOpen())
        return true;
    // Append mode lets several writers (another instance, the fatal-signal path) add to the
    // file without overwriting each other's entries.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    m_logWasEmpty = m_file.size() == 0;
    m_writeFailed = false;
    return true;
}

void TSimpleExceptionLog::CloseLog()
{
    if (m_file.isOpen())
        m_file.close();
}

void TSimpleExceptionLog::WriteRaw(const QByteArray& bytes)
{
    if (!m_file.isOpen())
        return;
    // A short write counts as a failure just like an error result of -1.
    if (m_file.write(bytes) != bytes.size())
        m_writeFailed = true;
    m_logWasEmpty = false;
    // Flush at once: the program may not live long enough to close the file.
    if (!m_file.flush())
        m_writeFailed = true;
}

void TSimpleExceptionLog::WriteStamp(int width)
{
    if (!m_file.isOpen())
        return;
    if (width == 0)
        width = 100;
    width = qMax(width, 20);
    const QString border(width, QLatin1Char('='));
    const QString stamp = ReportTimeStamp(QDateTime::currentDateTime());

    QString text;
    if (!m_logWasEmpty)
        text += QStringLiteral("\r\n");
    text += border + QStringLiteral("\r\n");
    text += QStringLiteral("= ") + stamp.leftJustified(width - 4) + QStringLiteral(" =\r\n");
    text += border + QStringLiteral("\r\n");
    WriteRaw(text.toUtf8());
}

void TSimpleExceptionLog::Write(const QString& text, int indent)
{
    if (!m_file.isOpen() || text.isEmpty())
        return;
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(lineBreak);
    // Splitting "a\r\n" gives "a" and "". Only one such piece is removed, so "a\r\n\r\n" keeps its
    // empty line.
    if (lines.last().isEmpty())
        lines.removeLast();

    const QString prefix(qMax(indent, 0), QLatin1Char(' '));
    QString out;
    for (const QString& line : lines) {
        int end = line.size();
        while (end > 0 && line.at(end - 1).isSpace())
            --end;
        // No indent on an empty line: it would be a trailing blank again.
        if (end > 0) {
            out += prefix;
            out += QStringView(line).left(end);
        }
        out += QStringLiteral("\r\n");
    }
    WriteRaw(out.toUtf8());
}

bool TSimpleExceptionLog::WriteReport(const QString& report)
{
    // A log the caller had already opened stays open afterwards.
    const bool wasOpen = m_file.isOpen();
    if (!OpenLog())
        return false;
    // OpenLog returns early on an open file without resetting the flag, so a failure of an earlier
    // entry would otherwise be counted against this one.
    m_writeFailed = false;
    WriteStamp(100);
    Write(report, 0);
    const bool ok = !m_writeFailed;
    if (!wasOpen)
        CloseLog();
    return ok;
}
