// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/errors/TExceptionReport.h"

namespace {

// Turns the data of an unexpected error into the report text, keeping no state between calls.
// BuildReportText joins the message from ReportMessage with the blocks collected by
// ReportDetailLines. The blocks are plain lines; JoinReportLines adds their CRLF, and
// GetReportAsText normalises both parts once more, so it also accepts text with other line breaks.
// Each block brings its own closing delimiter, and an optional block without data is an empty
// list, so blocks can be concatenated without checks.
const QString crlf = QStringLiteral("\r\n");

QString NormaliseLineBreaks(QString text)
{
    // The pairs must shrink to LF before lone CRs are replaced, or "a\r\nb" would end up with two
    // breaks. Going through LF also leaves text that already has CRLF unchanged.
    text.replace(crlf, QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), crlf);
    return text;
}

QString TrimRight(const QString& text)
{
    int end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

} // namespace

QString ReportMessage(const QString& message)
{
    QString text = TrimRight(message);
    if (text.isEmpty())
        return {};
    // Trimming comes first so that this tests the last visible character: "Failed. \n" stays
    // "Failed.", while "Failed!" becomes "Failed!.".
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    return NormaliseLineBreaks(text);
}

QString ReportTimeStamp(const QDateTime& time)
{
    const int offset = time.offsetFromUtc();
    // The sign is printed separately, as a negative offset would make both the quotient and the
    // remainder negative: -12600 seconds give 210 minutes and thus "-03:30".
    const int minutes = qAbs(offset) / 60;
    return time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss ")) +
           (offset < 0 ? QLatin1Char('-') : QLatin1Char('+')) +
           QStringLiteral("%1:%2")
               .arg(minutes / 60, 2, 10, QLatin1Char('0'))
               .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString ReportBlockDelimiter()
{
    return QString(ReportMaxColumns, ReportNewBlockDelimiterChar);
}

QStringList ReportExceptionLines(const TExceptionReportData& data)
{
    QStringList lines;
    lines << QStringLiteral("Exception class: ") + data.ExceptionClass;
    if (!data.ThreadDescription.isEmpty())
        lines << QStringLiteral("Thread: ") + data.ThreadDescription;
    else
        lines << QStringLiteral("Exception address: ") + FormatCodeAddress(data.ExceptionAddress);
    lines << ReportBlockDelimiter();
    return lines;
}

QStringList ReportStackLines(const TExceptionReportData& data)
{
    // Only an absent list drops the block; a list without lines still gets its heading and
    // delimiter.
    if (!data.StackList)
        return {};
    QStringList lines;
    lines << QStringLiteral("Stack list, generated ") + ReportTimeStamp(data.StackList->TimeStamp);
    lines << data.StackList->Lines;
    lines << ReportBlockDelimiter();
    return lines;
}

QStringList ReportSystemLines(const TExceptionReportData& data)
{
    if (data.SystemLines.isEmpty())
        return {};
    return data.SystemLines + QStringList{ReportBlockDelimiter()};
}

QStringList ReportControlLines(const TExceptionReportData& data)
{
    if (data.FocusedControls.isEmpty())
        return {};
    QStringList lines;
    lines << QStringLiteral("Active Controls hiearchy:");
    for (const TReportControl& control : data.FocusedControls)
        lines << QStringLiteral("%1 \"%2\"").arg(control.ClassName, control.Name);
    lines << ReportBlockDelimiter();
    return lines;
}

QStringList ReportDetailLines(const TExceptionReportData& data)
{
    return ReportExceptionLines(data) + ReportStackLines(data) + ReportSystemLines(data) +
           ReportControlLines(data);
}

QString JoinReportLines(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + crlf;
    return text;
}

QString GetReportAsText(const QString& label, const QString& details)
{
    QString text = NormaliseLineBreaks(label);
    // An empty label also gets its CRLF, so such a report starts with two empty lines.
    if (!text.endsWith(crlf))
        text += crlf;
    return text + crlf + NormaliseLineBreaks(details);
}

QString BuildReportText(const TExceptionReportData& data)
{
    return GetReportAsText(ReportMessage(data.Message), JoinReportLines(ReportDetailLines(data)));
}
