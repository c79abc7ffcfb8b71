// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tools/uOutputLine.h"

#include <QRegularExpression>

namespace {
int ToLine(const QString& digits)
{
    bool ok = false;
    const int value = digits.toInt(&ok);
    return ok ? value : 0;
}

bool IsNumber(const QString& text)
{
    bool ok = false;
    text.trimmed().toLongLong(&ok);
    return ok;
}
} // namespace

TOutputLocation ParseOutputLine(const QString& line)
{
    // Each pattern captures the file in group 1 and the line in group 2; the match that
    // starts first in the line wins.
    static const QRegularExpression patterns[] = {
        // Python: File "x.py", line 12
        QRegularExpression(QStringLiteral(R"re(File "([^"]+)", line (\d+))re")),
        // Perl: at x.pl line 12.
        QRegularExpression(QStringLiteral(R"re(\bat (\S+) line (\d+))re")),
        // gcc, clang, grep -n: file:line: or file:line:col: (a file name holds no ":" here,
        // and the name may not start with a blank)
        QRegularExpression(QStringLiteral(R"re((?:^|(?<=\s))([^\s:(][^:]*?):(\d+)(?=:|\s|$))re")),
        // bracketed: main.pas(120)
        QRegularExpression(QStringLiteral(R"re((?:^|(?<=\s))([^\s(][^(]*?)\((\d+)(?:,\d+)?\))re")),
    };
    TOutputLocation best;
    qsizetype bestStart = -1;
    for (const QRegularExpression& pattern : patterns) {
        const QRegularExpressionMatch m = pattern.match(line);
        // A time such as "12:30:05" is no file.
        if (!m.hasMatch() || IsNumber(m.captured(1)))
            continue;
        if (bestStart < 0 || m.capturedStart(0) < bestStart) {
            bestStart = m.capturedStart(0);
            best.FileName = m.captured(1).trimmed();
            best.Line = ToLine(m.captured(2));
        }
    }
    if (bestStart >= 0)
        return best;
    static const QRegularExpression digits(QStringLiteral(R"(\d+)"));
    const QRegularExpressionMatch m = digits.match(line);
    if (m.hasMatch())
        best.Line = ToLine(m.captured(0));
    return best;
}
