// SPDX-License-Identifier: GPL-3.0-or-later
// Printing through the print component (offscreen), C++ text highlighted:
//
//   bench_Print preview [MB]    the preview of a generated document (default 10 MB) until its
//                               first page is painted with the page count known
//   bench_Print print [PAGES [LAST]]   a document of PAGES pages (default 1000) printed to a
//                               PDF file, all of it or pages 1 to LAST
//   bench_Print longline [MB]   a document of one line of MB megabytes (default 1), wrapped,
//                               printed to a PDF file
//
// Prints one line of key=value pairs: for preview layout_s (the first pass over the whole
// text: tokens, wrapping, page starts), shown_s (until the first page is on screen) and pages;
// for print print_s, pages, pdf_mb; both peak_rss_mb (VmHWM). One process per run, so that the
// peak is this run's: compare `print 1000 100` with `print 1000` to see whether memory grows
// with the pages printed (the same document, so the text's own memory is the same).
#include "core/languages/TSynCppSyn.h"
#include "editor/document/TSynEdit.h"
#include "gui/print/TSynEditPrint.h"
#include "gui/print/TSynEditPrintPreview.h"
#include "gui/print/TfrmPrintPreviewDlg.h"
#include "uBenchSource.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {
double PeakRssMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
}

int Preview(TSynEdit& edit, qint64 megabytes)
{
    edit.SetTextUtf8(MakeBenchSource(megabytes * 1000000));
    TSynEditPrint print;
    TfrmPrintPreviewDlg dialog;
    dialog.SetSynEditPrint(&print);

    QElapsedTimer timer;
    timer.start();
    print.SetSynEdit(edit);
    dialog.FormShow();
    const double layout = timer.elapsed() / 1000.0;
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog))
        return 1;
    dialog.SynEditPrintPreview->viewport()->repaint();
    const double shown = timer.elapsed() / 1000.0;
    std::printf("text_mb=%lld layout_s=%.3f shown_s=%.3f pages=%d peak_rss_mb=%.1f\n", megabytes,
                layout, shown, dialog.SynEditPrintPreview->PageCount(), PeakRssMb());
    return 0;
}

int Print(TSynEdit& edit, int pages, int last, bool oneLine)
{
    TSynEditPrint print;
    print.SetSynEdit(edit);
    print.UpdatePages();
    QByteArray text;
    const int lines = oneLine ? pages * 1000000 / 50 : pages * print.RowsPerPage();
    for (int i = 0; i < lines; ++i) {
        const QByteArray n = QByteArray::number(i % 1000);
        text +=
            "int value_" + n + " = compute(" + n + ", \"text\"); /* c */" + (oneLine ? " " : "\n");
    }
    text.chop(1);
    edit.SetTextUtf8(text);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("bench.pdf"));
    print.Printer().setOutputFileName(pdf);

    QElapsedTimer timer;
    timer.start();
    print.SetSynEdit(edit);
    QString error;
    if (!print.Print(0, last, error)) {
        std::printf("%s\n", qPrintable(error));
        return 1;
    }
    std::printf("print_s=%.3f pages=%d printed=%d pdf_mb=%.1f peak_rss_mb=%.1f\n",
                timer.elapsed() / 1000.0, print.PageCount(), last > 0 ? last : print.PageCount(),
                QFileInfo(pdf).size() / 1e6, PeakRssMb());
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray("preview");
    const qint64 amount = argc > 2 ? QByteArray(argv[2]).toLongLong() : 0;
    const int last = argc > 3 ? QByteArray(argv[3]).toInt() : 0;
    const TSynCppSyn cpp;
    TSynEdit edit;
    edit.SetHighlighter(&cpp);
    if (mode == "preview")
        return Preview(edit, amount > 0 ? amount : 10);
    if (mode == "print")
        return Print(edit, amount > 0 ? int(amount) : 1000, last, false);
    if (mode == "longline")
        return Print(edit, amount > 0 ? int(amount) : 1, 0, true);
    std::printf("usage: bench_Print preview [MB] | print [PAGES [LAST]] | longline [MB]\n");
    return 2;
}
