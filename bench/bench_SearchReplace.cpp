// SPDX-License-Identifier: GPL-3.0-or-later
// Search and replace through the edit control on generated C-like documents of 50 and 200 MB
// in which 100,000 lines hold the search word once. Each replace-all run is one undo step;
// that step is undone (untimed) before the next iteration. Peak memory is VmHWM.
#include "core/search/TSynEditRegexSearch.h"
#include "core/search/TSynEditSearch.h"
#include "editor/document/TSynEdit.h"
#include "editor/search/uSynEditSearchReplace.h"
#include "uProcMemory.h"

#include "core/util/uMallocTuning.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "uBenchSource.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {
using S = QsciScintillaBase;

constexpr int kMatches = 100000;

QByteArray MakeDocument(qsizetype size)
{
    return MakeBenchSource(size, "\n", "    total += targetSymbol(count, length);", kMatches);
}

// One edit control holding the document of the size asked for last, loaded from a file the
// way the program loads; released before the application object goes.
std::unique_ptr<TSynEdit> editor;
qsizetype loaded = -1;

TSynEdit& Editor(qsizetype size)
{
    static QTemporaryDir dir;
    if (!editor || loaded != size) {
        editor.reset(); // free the old document before building the new one
        const QString name = dir.filePath(QStringLiteral("big%1.c").arg(size));
        if (!QFile::exists(name)) {
            QFile file(name);
            if (!file.open(QIODevice::WriteOnly) || file.write(MakeDocument(size)) < size)
                qFatal("cannot write %s", qPrintable(name));
        }
        editor = std::make_unique<TSynEdit>();
        editor->resize(800, 600);
        editor->show();
        QString error;
        if (!editor->LoadFromFile(name, error))
            qFatal("cannot load %s: %s", qPrintable(name), qPrintable(error));
        // Loading may leave Scintilla's undo collection off; replace-all must be undoable.
        editor->SendScintilla(S::SCI_SETUNDOCOLLECTION, 1UL);
        QApplication::processEvents();
        loaded = size;
    }
    return *editor;
}

double PeakMegabytes()
{
    return ProcStatusMegabytes("VmHWM");
}

enum TEngineKind
{
    ekPlain,
    ekPlainIgnoreCase,
    ekRegexLiteral,
    ekRegexNoLiteral,
    ekRegexClasses
};

void ReplaceAll(benchmark::State& state, TEngineKind kind)
{
    const qsizetype size = state.range(0) * 1024 * 1024;
    TSynEdit& editor = Editor(size);
    TSynEditSearch plain;
    TSynEditRegexSearch regex;
    TSynEditSearchCustom& engine =
        kind == ekRegexLiteral || kind == ekRegexNoLiteral || kind == ekRegexClasses
            ? static_cast<TSynEditSearchCustom&>(regex)
            : plain;
    const QString search = kind == ekRegexLiteral     ? QStringLiteral("target(\\w+)")
                           : kind == ekRegexNoLiteral ? QStringLiteral("\\btarget\\w*")
                           : kind == ekRegexClasses   ? QStringLiteral("\\b[a-z]+[A-Z][a-z]+\\(")
                                                      : QStringLiteral("targetSymbol");
    const QString replace = kind == ekRegexLiteral   ? QStringLiteral("renamed$1")
                            : kind == ekRegexClasses ? QStringLiteral("renamedSymbol(")
                                                     : QStringLiteral("renamedSymbol");
    TSynSearchOptions options{ssoReplaceAll, ssoEntireScope};
    options.Set(ssoMatchCase, kind != ekPlainIgnoreCase);
    for (auto _ : state) {
        const int count = editor.SearchReplace(search, replace, options, engine).Count;
        state.PauseTiming();
        if (count != kMatches)
            state.SkipWithError("wrong number of replacements");
        editor.SendScintilla(S::SCI_UNDO);
        if (editor.SendScintilla(S::SCI_CANUNDO))
            state.SkipWithError("replace-all was more than one undo step");
        state.ResumeTiming();
    }
    state.counters["MB"] = static_cast<double>(state.range(0));
    state.counters["VmHWM_MB"] = PeakMegabytes();
}

// The first replace-all after loading: the gap of Scintilla's buffer sits at the end of the
// text, and the undo history is empty.
void ReplaceAllFirstAfterLoad(benchmark::State& state)
{
    const qsizetype size = state.range(0) * 1024 * 1024;
    TSynEditSearch engine;
    for (auto _ : state) {
        state.PauseTiming();
        editor.reset();
        loaded = -1;
        TSynEdit& fresh = Editor(size);
        state.ResumeTiming();
        const int count =
            fresh
                .SearchReplace(QStringLiteral("targetSymbol"), QStringLiteral("renamedSymbol"),
                               {ssoReplaceAll, ssoEntireScope, ssoMatchCase}, engine)
                .Count;
        if (count != kMatches)
            state.SkipWithError("wrong number of replacements");
    }
    state.counters["VmHWM_MB"] = PeakMegabytes();
}

// The worst case of a find: no occurrence, the whole document scanned backwards.
void FindBackwardsNothing(benchmark::State& state, bool regex)
{
    TSynEdit& editor = Editor(state.range(0) * 1024 * 1024);
    TSynEditSearch plainEngine;
    TSynEditRegexSearch regexEngine;
    TSynEditSearchCustom& engine =
        regex ? static_cast<TSynEditSearchCustom&>(regexEngine) : plainEngine;
    const QString search = regex ? QStringLiteral("\\bmissing\\w*") : QStringLiteral("missing");
    for (auto _ : state) {
        const int count = editor
                              .SearchReplace(search, QString(),
                                             {ssoBackwards, ssoEntireScope, ssoMatchCase}, engine)
                              .Count;
        if (count != 0)
            state.SkipWithError("found what is not there");
    }
    state.counters["VmHWM_MB"] = PeakMegabytes();
}
// A find-next that crosses the whole document for a pattern without any literal part.
void FindForwardNothing(benchmark::State& state, const char* pattern)
{
    TSynEdit& editor = Editor(state.range(0) * 1024 * 1024);
    TSynEditRegexSearch engine;
    const QString search = QString::fromLatin1(pattern);
    for (auto _ : state) {
        editor.SendScintilla(S::SCI_GOTOPOS, 0UL);
        const int count = editor.SearchReplace(search, QString(), {ssoMatchCase}, engine).Count;
        if (count != 0)
            state.SkipWithError("found what is not there");
    }
    state.counters["VmHWM_MB"] = PeakMegabytes();
}
// A find that crosses the whole document and finds nothing, as find next does: the longest
// stretch without a progress report (the window shows progress at each), the time to the
// first report, and how many there were.
void FindProgressGaps(benchmark::State& state, const char* pattern, bool regex)
{
    TSynEdit& editor = Editor(state.range(0) * 1024 * 1024);
    TSynEditSearch plainEngine;
    TSynEditRegexSearch regexEngine;
    TSynEditSearchCustom& engine =
        regex ? static_cast<TSynEditSearchCustom&>(regexEngine) : plainEngine;
    const QString search = QString::fromLatin1(pattern);
    double maxGap = 0;
    double first = -1;
    int reports = 0;
    for (auto _ : state) {
        editor.SendScintilla(S::SCI_GOTOPOS, 0UL);
        QElapsedTimer clock;
        clock.start();
        qint64 last = 0;
        const auto progress = [&](long, long) {
            const qint64 now = clock.nsecsElapsed();
            if (first < 0)
                first = now / 1e6;
            maxGap = std::max(maxGap, (now - last) / 1e6);
            last = now;
            ++reports;
        };
        const int count =
            editor.SearchReplace(search, QString(), {ssoMatchCase}, engine, {}, progress).Count;
        maxGap = std::max(maxGap, (clock.nsecsElapsed() - last) / 1e6);
        if (count != 0)
            state.SkipWithError("found what is not there");
    }
    state.counters["max_gap_ms"] = maxGap;
    state.counters["first_ms"] = first;
    state.counters["reports"] = reports;
}
// Replace-all of an occurrence on nearly every other line by itself: counted, nothing changes.
// The cost of visiting many lines one by one.
void ReplaceAllDense(benchmark::State& state)
{
    TSynEdit& editor = Editor(state.range(0) * 1024 * 1024);
    TSynEditRegexSearch engine;
    int count = 0;
    for (auto _ : state)
        count = editor
                    .SearchReplace(QStringLiteral("[;{]$"), QStringLiteral("$0"),
                                   {ssoReplaceAll, ssoEntireScope, ssoMatchCase}, engine)
                    .Count;
    state.counters["found"] = count;
}
} // namespace

BENCHMARK_CAPTURE(ReplaceAll, plain, ekPlain)
    ->Arg(50)
    ->Arg(200)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReplaceAll, plain_ignore_case, ekPlainIgnoreCase)
    ->Arg(200)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReplaceAll, regex_literal_prefix, ekRegexLiteral)
    ->Arg(200)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReplaceAll, regex_no_literal, ekRegexNoLiteral)
    ->Arg(200)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReplaceAll, regex_classes_only, ekRegexClasses)
    ->Arg(200)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ReplaceAllDense)->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ReplaceAllFirstAfterLoad)
    ->Arg(50)
    ->Arg(200)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FindBackwardsNothing, plain, false)
    ->Arg(200)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FindBackwardsNothing, regex_no_literal, true)
    ->Arg(200)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FindForwardNothing, regex_number, "[0-9]+\\.[0-9]+e[0-9]+")
    ->Arg(200)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FindForwardNothing, regex_word_digit, "\\b[A-Z][a-z]+[0-9]\\b")
    ->Arg(200)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(FindProgressGaps, plain, "missingSymbol", false)
    ->Arg(200)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FindProgressGaps, regex_no_literal, "\\b[A-Z][a-z]+[0-9]\\b", true)
    ->Arg(200)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
// Look-behind: neither a literal nor the block filter helps; every line is matched alone.
BENCHMARK_CAPTURE(FindProgressGaps, regex_lookbehind, "(?<![A-Za-z])[A-Z]{3}[0-9]{4}", true)
    ->Arg(200)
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
    editor.reset();
    benchmark::Shutdown();
    return 0;
}
