// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Logs a fatal signal (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT) to the error log, on an
// alternate stack so that a stack overflow is logged too, then lets the signal end the process
// as it would have without us. The log is opened now (appending), since the handler may not
// allocate. Call once at start; false when the log or the alternate stack could not be set up
// (the handlers are then installed where possible, without logging if the log is missing).
bool InstallFatalSignalHandlers(const QString& logFileName);
// The same with the default log file name.
bool InstallFatalSignalHandlers();
