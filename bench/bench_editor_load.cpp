// SPDX-License-Identifier: GPL-3.0-or-later
// Load, paint, type and save a big generated source file in a real edit control.
//
//   bench_editor_load SIZE_MB [FOLDER] [--cpp]
//
// With --cpp the text is styled by the C++ highlighter (set before loading, as the program
// does), and bottom_s tells how long the jump to the end takes until the end is highlighted
// (everything before it is tokenized then, in slices between event-loop turns); stall_ms is the
// longest the event loop waited meanwhile (the window's responsiveness).
// Prints one line of key=value pairs: load_s (file to text in the control), shown_s (until the
// window is exposed and painted once), type_ms_median and type_ms_max (one ecChar at the end of
// the file, 200 keys, each followed by the repaint it causes), off_s (with --cpp: switching the
// highlighter off, all styled, until repainted plain), save_s, peak_rss_mb (VmHWM) and
// the ratio of peak RSS to the file size. One process per size, so that the peak is this size's.
#include "core/keys/uEditorCommands.h"
#include "core/languages/TSynCppSyn.h"
#include "core/util/uMallocTuning.h"
#include "editor/document/TSynEdit.h"
#include "uProcMemory.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
double PeakRssMb()
{
    return ProcStatusMegabytes("VmHWM");
}

QString Generate(const QString& folder, qint64 bytes)
{
    const QString name = folder + QStringLiteral("/bench_%1.c").arg(bytes >> 20);
    if (QFileInfo(name).size() == bytes)
        return name;
    QFile f(name);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    QByteArray chunk;
    qint64 written = 0;
    for (qint64 i = 0; written < bytes; ++i) {
        chunk += QByteArrayLiteral("static int value_") + QByteArray::number(i) + " = compute(0x" +
                 QByteArray::number(i, 16) + ", \"text \xC3\xA4 " + QByteArray::number(i % 977) +
                 "\"); /* comment */\n";
        if (chunk.size() > (1 << 20) || written + chunk.size() >= bytes) {
            const qint64 n = std::min<qint64>(chunk.size(), bytes - written);
            f.write(chunk.constData(), n);
            written += n;
            chunk.clear();
        }
    }
    return name;
}
} // namespace

int main(int argc, char** argv)
{
    // Measured the way the program starts.
    EnableHugePageMalloc(argv);
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s SIZE_MB [FOLDER]\n", argv[0]);
        return 2;
    }
    const qint64 bytes = QByteArray(argv[1]).toLongLong() << 20;
    bool highlight = false;
    QString folderArgument;
    for (int i = 2; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--cpp")
            highlight = true;
        else
            folderArgument = QString::fromLocal8Bit(argv[i]);
    }
    QTemporaryDir temp;
    const QString folder = folderArgument.isEmpty() ? temp.path() : folderArgument;
    QDir().mkpath(folder);
    const QString file = Generate(folder, bytes);
    if (file.isEmpty())
        return 1;

    TSynEdit editor;
    editor.resize(1000, 700);
    TSynCppSyn cpp;
    if (highlight)
        editor.SetHighlighter(&cpp);
    QElapsedTimer timer;
    timer.start();
    QString error;
    if (!editor.LoadFromFile(file, error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    const double loadS = timer.nsecsElapsed() / 1e9;
    editor.show();
    QTest::qWaitForWindowExposed(&editor);
    editor.viewport()->repaint();
    const double shownS = timer.nsecsElapsed() / 1e9;

    timer.restart();
    editor.ExecuteCommand(ecEditorBottom);
    editor.viewport()->repaint();
    double stallMs = timer.nsecsElapsed() / 1e6;
    while (editor.HighlightingPending()) {
        QElapsedTimer turn;
        turn.start();
        QCoreApplication::processEvents();
        stallMs = std::max(stallMs, turn.nsecsElapsed() / 1e6);
    }
    editor.viewport()->repaint();
    const double bottomS = timer.nsecsElapsed() / 1e9;
    std::vector<double> typing;
    for (int i = 0; i < 200; ++i) {
        QElapsedTimer key;
        key.start();
        editor.ExecuteCommand(ecChar, QLatin1Char('a' + i % 26));
        editor.viewport()->repaint();
        typing.push_back(key.nsecsElapsed() / 1e6);
    }
    std::sort(typing.begin(), typing.end());

    // Switching the highlighter off once everything is styled: every style byte goes.
    timer.restart();
    if (highlight) {
        editor.SetHighlighter(nullptr);
        editor.viewport()->repaint();
    }
    const double offS = timer.nsecsElapsed() / 1e9;

    timer.restart();
    const QString saved = folder + QStringLiteral("/saved.c");
    if (!editor.SaveToFile(saved, error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    const double saveS = timer.nsecsElapsed() / 1e9;
    QFile::remove(saved);

    const double peak = PeakRssMb();
    std::printf("size_mb=%lld highlight=%s load_s=%.3f shown_s=%.3f bottom_s=%.3f stall_ms=%.0f "
                "type_ms_median=%.3f type_ms_max=%.3f off_s=%.3f save_s=%.3f peak_rss_mb=%.0f "
                "rss_ratio=%.2f\n",
                static_cast<long long>(bytes >> 20), highlight ? "cpp" : "none", loadS, shownS,
                bottomS, stallMs, typing[typing.size() / 2], typing.back(), offS, saveS, peak,
                peak / (bytes / 1048576.0));
    return 0;
}
