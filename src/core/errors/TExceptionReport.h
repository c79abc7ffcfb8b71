// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/errors/uStackList.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The text of the report on an unexpected error: what the error dialog shows, what Ctrl+C
// copies and what the error log receives. Everything here is a pure function of the data, so
// the dialog only gathers the data (the focused widget, the screen) and calls these.
//
// Report layout, lines ended by CRLF:
//   the message
//   (empty line)
//   Exception class: ...
//   Thread: ...                       (an error in another thread)
//   Exception address: ...            (otherwise)
//   ---------- (100 "-")
//   Stack list, generated ...         (when a stack list exists)
//   one line per frame
//   ----------
//   System   : ... / Processor: ... / Display  : ...
//   ----------
//   Active Controls hiearchy:         (when a control had the focus)
//   ClassName "objectName"            (the focused control first, up to the top window)
//   ----------

// One control of the focus chain.
struct TReportControl
{
    QString ClassName;
    QString Name;
};

struct TExceptionReportData
{
    QString Message;
    QString ExceptionClass;
    // Describes the thread the error happened in; empty for the main thread, whose reports
    // show ExceptionAddress instead.
    QString ThreadDescription;
    quintptr ExceptionAddress = 0;
    std::optional<TStackList> StackList;
    QStringList SystemLines;               // SystemInfoLines(); no system block when empty
    QList<TReportControl> FocusedControls; // focused control first; empty when none had focus
};

constexpr int ReportMaxColumns = 100;
constexpr QChar ReportNewBlockDelimiterChar = QLatin1Char('-');

// The message as the report shows it: line breaks as CRLF, trailing blanks and line breaks
// dropped, and a final "." added when it lacks one. A blank message stays empty: a lone dot
// would tell nothing, and the exception class follows anyway.
QString ReportMessage(const QString& message);

// The time stamps of the log and the stack list: "yyyy-MM-dd HH:mm:ss +hh:mm" (local time
// with its offset from UTC), the same in every locale so that tools can read the log.
QString ReportTimeStamp(const QDateTime& time);

// A line of ReportMaxColumns delimiter characters.
QString ReportBlockDelimiter();

// The report's blocks as lines (without line ends). The optional blocks are empty lists when
// their data is absent.
QStringList
ReportExceptionLines(const TExceptionReportData& data); // class, thread/address, delimiter
QStringList ReportStackLines(const TExceptionReportData& data);
QStringList ReportSystemLines(const TExceptionReportData& data);
QStringList ReportControlLines(const TExceptionReportData& data);
// Everything below the message, in report order: what the details pane holds.
QStringList ReportDetailLines(const TExceptionReportData& data);

// Lines joined, each ended by CRLF.
QString JoinReportLines(const QStringList& lines);

// The report from the dialog's two texts: the label's text ensured to end with CRLF, an empty
// line, then the details. Line breaks of both come out as CRLF, whatever the widgets use.
QString GetReportAsText(const QString& label, const QString& details);

// The whole report for the data.
QString BuildReportText(const TExceptionReportData& data);
