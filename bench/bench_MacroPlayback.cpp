// SPDX-License-Identifier: GPL-3.0-or-later
// Macros through the main window (offscreen): playing a macro of 100,000 recorded characters
// into a 50 MB document, and the cost of recording one typed key.
#include "core/keys/uActionNames.h"
#include "core/keys/uEditorCommands.h"
#include "core/macros/TSynMacro.h"
#include "editor/document/TSynEdit.h"
#include "gui/app/TfrmMain.h"
#include "gui/macros/TJexSynMacroRecorder.h"
#include "uBenchSource.h"
#include "util/TScriptedPrompts.h"

#include "core/util/uMallocTuning.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kMacroChars = 100000;

// A main window with the 50 MB document open, the caret in its middle.
struct TBenchWindow
{
    QTemporaryDir Home;
    TScriptedPrompts Prompts;
    std::unique_ptr<TScriptedPrompts::TInstall> Install;
    std::unique_ptr<TfrmMain> Main;
    QByteArray Bytes;

    TBenchWindow()
    {
        qputenv("JEXEDITOR_HOME", Home.path().toUtf8());
        Prompts.FailOnUnanswered = false;
        Install = std::make_unique<TScriptedPrompts::TInstall>(Prompts);
        Main = std::make_unique<TfrmMain>();
        Main->Options().CloseQuery = false;
        Main->show();
        QApplication::processEvents();
        const QString name = Home.filePath(QStringLiteral("big.txt"));
        QFile file(name);
        Bytes = MakeBenchSource(50LL * 1024 * 1024);
        if (!file.open(QIODevice::WriteOnly) || file.write(Bytes) != Bytes.size())
            qFatal("cannot write %s", qPrintable(name));
        file.close();
        if (!Main->CreateMDIChild(name, false))
            qFatal("cannot open %s", qPrintable(name));
        QApplication::processEvents();
    }
    TSynEdit& Editor() { return *Main->GetSynEditor(); }
};

void PlayHundredThousandChars(benchmark::State& state)
{
    TBenchWindow window;
    TJexSynMacroRecorder& recorder = window.Main->MacroRecorder();
    // Typed text: lines of 79 letters and a line break (one long line would time the edit
    // control's layout of that line after every key, not the playback).
    for (int i = 0; i < kMacroChars; ++i) {
        if (i % 80 == 79) {
            recorder.Macro().AddEvent(std::make_unique<TSynBasicEvent>(ecLineBreak));
            continue;
        }
        auto event = std::make_unique<TSynCharEvent>();
        event->SetKey(QLatin1Char(char('a' + i % 26)));
        recorder.Macro().AddEvent(std::move(event));
    }
    TSynEdit& editor = window.Editor();
    for (auto _ : state) {
        state.PauseTiming();
        editor.SetTextUtf8(window.Bytes);
        editor.SetCaretXY({1, 500000});
        QApplication::processEvents();
        state.ResumeTiming();
        recorder.PlaybackMacro(&editor);
        // What the playback left for the event loop (one status report, one repaint).
        QApplication::processEvents();
    }
    if (editor.TextUtf8().size() < window.Bytes.size() + kMacroChars)
        state.SkipWithError("the macro did not type all its characters");
}

void RecordOneKey(benchmark::State& state)
{
    TBenchWindow window;
    TJexSynMacroRecorder& recorder = window.Main->MacroRecorder();
    TSynEdit& editor = window.Editor();
    editor.SetCaretXY({1, 500000});
    window.Prompts.InputAnswers.enqueue(QStringLiteral("bench"));
    recorder.RecordMacro(&editor);
    int typed = 0;
    for (auto _ : state) {
        editor.ExecuteCommand(ecChar, QLatin1Char('x'));
        ++typed;
    }
    state.counters["events"] = recorder.EventCount();
    if (recorder.EventCount() != typed)
        state.SkipWithError("not every key was recorded");
    recorder.Stop();
}

// The same keys without recording: the difference is the recorder's share.
void TypeOneKeyUnrecorded(benchmark::State& state)
{
    TBenchWindow window;
    TSynEdit& editor = window.Editor();
    editor.SetCaretXY({1, 500000});
    for (auto _ : state)
        editor.ExecuteCommand(ecChar, QLatin1Char('x'));
}

} // namespace

BENCHMARK(PlayHundredThousandChars)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(RecordOneKey)->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(TypeOneKeyUnrecorded)->Iterations(2000)->Unit(benchmark::kMicrosecond);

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
