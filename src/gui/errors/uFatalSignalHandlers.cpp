// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/errors/uFatalSignalHandlers.h"

#include "core/errors/TSimpleExceptionLog.h"
#include "core/errors/uFatalSignalReport.h"

#include <QFile>

#include <csignal>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

namespace {
constexpr int FatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr std::size_t AltStackSize = 64 * 1024;

// The handler reads this, hence the volatile sig_atomic_t; -1 means that no log is open and
// nothing is written.
volatile sig_atomic_t g_logFd = -1;

void FatalSignalHandler(int signal)
{
    if (g_logFd >= 0)
        WriteFatalSignalReport(g_logFd, signal);
    // Blocked while we run, the re-raised signal takes its default action on return.
    struct sigaction action = {};
    // Without the default action, the raised signal would enter this handler again instead of
    // ending the process.
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
    ::raise(signal);
}
} // namespace

bool InstallFatalSignalHandlers(const QString& logFileName)
{
    // Done before the handlers are installed below, so that the first signal they catch finds the
    // report prepared.
    PrepareFatalSignalReport();
    bool ok = true;

    // A second call keeps the log already open and ignores the new name; after a failed open it
    // tries again.
    if (g_logFd < 0) {
        const QByteArray path = QFile::encodeName(logFileName);
        g_logFd = ::open(path.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        ok = g_logFd >= 0;
    }

    // Stays for the lifetime of the process, as the handlers do.
    static void* altStack = nullptr;
    if (!altStack) {
        altStack = std::malloc(AltStackSize);
        stack_t stack = {};
        stack.ss_sp = altStack;
        stack.ss_size = AltStackSize;
        if (!altStack || ::sigaltstack(&stack, nullptr) != 0)
            ok = false;
    }

    struct sigaction action = {};
    action.sa_handler = FatalSignalHandler;
    sigemptyset(&action.sa_mask);
    // Without this flag the handler would run on the stack that has just overflowed.
    action.sa_flags = SA_ONSTACK;
    // A signal that cannot be hooked makes the result false, but the remaining ones are still
    // tried.
    for (int signal : FatalSignals)
        if (::sigaction(signal, &action, nullptr) != 0)
            ok = false;
    return ok;
}

bool InstallFatalSignalHandlers()
{
    return InstallFatalSignalHandlers(TSimpleExceptionLog::DefaultLogFileName());
}
