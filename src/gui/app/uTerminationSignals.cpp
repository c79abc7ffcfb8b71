// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/uTerminationSignals.h"

#include <QSocketNotifier>
#include <QWidget>

#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace {
// Read end, then write end. -1 means not set up yet.
int g_pipe[2] = {-1, -1};

void OnTerminationSignal(int)
{
    // write() may change errno, which the interrupted code may be about to read.
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_pipe[1], &byte, 1);
    errno = saved;
}
} // namespace

void CloseOnTerminationSignals(QWidget& window)
{
    // Once the pipe exists a further call does nothing, so the first window stays the one that
    // closes.
    if (g_pipe[0] >= 0 || ::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto* notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, &window);
    QObject::connect(notifier, &QSocketNotifier::activated, &window, [&window] {
        char buffer[16];
        // Empties the pipe, so several quick signals lead to one close. O_NONBLOCK makes the last
        // read fail instead of waiting.
        while (::read(g_pipe[0], buffer, sizeof buffer) > 0) {
        }
        window.close();
    });
    // The handlers come last: by now the pipe and its reader are ready.
    struct sigaction action = {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int sig : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(sig, &action, nullptr);
}
