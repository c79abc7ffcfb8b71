// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The outcome of preparing a search pattern: nothing when the engine took it, otherwise the
// engine's message and the character (UTF-16 unit) of the pattern where it stopped, or -1.
struct TSynSearchError
{
    QString Pattern;
    QString Message;
    qsizetype Offset = -1;

    // True when the engine rejected the pattern.
    bool Failed() const { return !Message.isEmpty(); }
};

// The message for a pattern the regular-expression engine rejected: the pattern, the engine's
// reason and the character (from 1) where it stopped.
QString RegexErrorMessage(const TSynSearchError& error);
