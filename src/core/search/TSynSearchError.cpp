// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/search/TSynSearchError.h"

// Builds a German message from a failed result; the single two-argument arg() call keeps a "%2"
// inside the pattern as it is.
QString RegexErrorMessage(const TSynSearchError& error)
{
    QString message = QStringLiteral("Der reguläre Ausdruck \"%1\" ist ungültig:\r\n%2")
                          .arg(error.Pattern, error.Message);
    if (error.Offset >= 0)
        message += QStringLiteral(" (bei Zeichen %1)").arg(error.Offset + 1);
    message += QLatin1Char('.');
    return message;
}
