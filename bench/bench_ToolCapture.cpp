// SPDX-License-Identifier: GPL-3.0-or-later
// Captures a flood of output through the capture window (offscreen): the time to the end of
// the run, the peak memory of the process and the longest stretch in which the event loop did
// not run (measured by a 5 ms timer). Argument: megabytes of output (default 100).
#include "gui/tools/TJexProcess.h"
#include "gui/tools/TfrmCaptureOutput.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const qint64 megabytes = argc > 1 ? QByteArray(argv[1]).toLongLong() : 100;

    TfrmCaptureOutput dialog;
    dialog.ToolData.MenuEntry = QStringLiteral("flood");
    dialog.show();

    qint64 longestStall = 0;
    qint64 ticks = 0;
    QElapsedTimer sinceTick;
    QTimer probe;
    probe.setInterval(5);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        longestStall = std::max(longestStall, sinceTick.restart());
        ++ticks;
    });

    QElapsedTimer total;
    total.start();
    sinceTick.start();
    probe.start();
    dialog.StartRun(QStringLiteral("/bin/sh"),
                    {QStringLiteral("-c"),
                     QStringLiteral("yes 0123456789abcdef | head -c %1").arg(megabytes * 1000000)},
                    QString());
    // A plain event loop, as the modal window runs one (QTest::qWaitFor would sleep between
    // its turns).
    QEventLoop loop;
    QObject::connect(&dialog.Process(), &TJexProcess::Terminated, &loop, &QEventLoop::quit,
                     Qt::QueuedConnection);
    if (!dialog.ToolEnded)
        loop.exec();
    const qint64 elapsed = total.elapsed();
    probe.stop();

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("output: %lld MB in %lld lines (%lld kept, %lld dropped)\n", megabytes,
                dialog.Process().TotalLines(), qint64(dialog.Process().Lines().size()),
                dialog.Process().DroppedLines());
    std::printf("time to the end of the run: %.2f s (%.1f MB/s)\n", elapsed / 1000.0,
                megabytes * 1000.0 / std::max<qint64>(1, elapsed));
    std::printf("view lines: %d\n", dialog.memCommands->blockCount());
    std::printf("longest event-loop stall: %lld ms (%lld probe ticks)\n", longestStall, ticks);
    std::printf("peak RSS: %.1f MB\n", usage.ru_maxrss / 1024.0);
    return 0;
}
