// SPDX-License-Identifier: GPL-3.0-or-later
// The block commands' text functions on big texts (sorting a million lines, deleting empty
// lines and removing line breaks in 200 MB), and one whole-document command through the main
// window and its edit control. Run one benchmark per process (--benchmark_filter) under
// /usr/bin/time -v to see its peak memory.
#include "core/keys/uActionNames.h"
#include "core/text/uJexTextTools.h"
#include "editor/document/TSynEdit.h"
#include "gui/app/TfrmMain.h"
#include "uBenchSource.h"
#include "util/TScriptedPrompts.h"

#include "core/util/uMallocTuning.h"

#include <QApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A million lines of random words, in no order.
QString MillionLines()
{
    QRandomGenerator random(42);
    QString text;
    text.reserve(40 * 1000000);
    for (int i = 0; i < 1000000; ++i) {
        const int words = 1 + random.bounded(5);
        for (int w = 0; w < words; ++w) {
            const int length = 2 + random.bounded(8);
            for (int c = 0; c < length; ++c) {
                const int letter = random.bounded(26);
                text += QChar(random.bounded(4) ? u'a' + letter : u'A' + letter);
            }
            text += QLatin1Char(' ');
        }
        text += QLatin1Char('\n');
    }
    return text;
}

QString BigText()
{
    return QString::fromUtf8(MakeBenchSource(200LL * 1024 * 1024));
}

void SortMillionLines(benchmark::State& state)
{
    const QString text = MillionLines();
    for (auto _ : state)
        benchmark::DoNotOptimize(SortTextLines(text, false, QStringLiteral("\n")));
}

void DeleteEmptyLines200MB(benchmark::State& state)
{
    const QString text = BigText();
    for (auto _ : state)
        benchmark::DoNotOptimize(DeleteEmptyTextLines(text, QStringLiteral("\n")));
}

void RemoveLineBreaks200MB(benchmark::State& state)
{
    const QString text = BigText();
    for (auto _ : state)
        benchmark::DoNotOptimize(RemoveTextLineBreaks(text, QStringLiteral("\n")));
}

// The whole command as the user runs it on a 200 MB document: selection out, transformed,
// back in as one undo step.
void CommandThroughMainWindow(benchmark::State& state, TJexCommandId command)
{
    QTemporaryDir home;
    qputenv("JEXEDITOR_HOME", home.path().toUtf8());
    TScriptedPrompts prompts;
    prompts.FailOnUnanswered = false;
    TScriptedPrompts::TInstall install(prompts);
    TfrmMain main;
    main.Options().CloseQuery = false;
    main.show();
    QApplication::processEvents();
    const QString name = home.filePath(QStringLiteral("big.txt"));
    QFile file(name);
    const QByteArray bytes = MakeBenchSource(200LL * 1024 * 1024);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(name));
    file.close();
    if (!main.CreateMDIChild(name, false))
        qFatal("cannot open %s", qPrintable(name));
    QApplication::processEvents();
    TSynEdit& editor = *main.GetSynEditor();
    for (auto _ : state) {
        state.PauseTiming();
        editor.SetText(QString());
        editor.SetTextUtf8(bytes);
        main.RunCommand(QString(ActionName::actEditSelectAll));
        // Removing the line breaks of 200 MB asks first.
        prompts.MessageAnswers.enqueue(idYes);
        state.ResumeTiming();
        main.RunCommand(command);
    }
}

} // namespace

BENCHMARK(SortMillionLines)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(DeleteEmptyLines200MB)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(RemoveLineBreaks200MB)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CommandThroughMainWindow, sort, ActionName::actEditSortAZ)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CommandThroughMainWindow, deleteEmptyLines, ActionName::actEditDeleteEmptyLines)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CommandThroughMainWindow, removeLineBreaks, ActionName::actEditRemoveLineBreaks)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // As the program does: large blocks on huge pages.
    EnableHugePageMalloc(argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
