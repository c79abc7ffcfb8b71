// SPDX-License-Identifier: GPL-3.0-or-later
// Find and replace the way the user runs them: through the main window's commands, with the
// dialogs answered by a script (the replace dialog's "Alles ersetzen", the closing message), on
// a 200 MB document with 100,000 occurrences. The time is the whole command: dialog, run,
// message. Each run must be one undo step; it is undone (untimed) before the next.
#include "core/keys/uActionNames.h"
#include "editor/document/TSynEdit.h"
#include "gui/app/TfrmMain.h"
#include "gui/search/TTextSearchDialog.h"

#include "uBenchSource.h"
#include "util/TScriptedPrompts.h"

#include "core/util/uMallocTuning.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {
using S = QsciScintillaBase;

// Both benchmarks share one main window: the first call to Document builds it, loads the generated
// file and keeps everything in setup, and later calls return the current editor of that window.
// ReplaceAllThroughDialog queues the answers, runs the replace command, checks the message and
// undoes the change, so the next pass starts from the same text. main has to release setup while
// the QApplication still exists.
constexpr int kMatches = 100000;

// Members are destroyed in reverse order: the window goes first, then the installed prompts, the
// script they refer to, and last the directory with the document.
struct TSetup
{
    QTemporaryDir Home;
    TScriptedPrompts Prompts;
    std::unique_ptr<TScriptedPrompts::TInstall> Install;
    std::unique_ptr<TfrmMain> Main;
};
std::unique_ptr<TSetup> setup;

// The size counts only for the call that builds the window; both registrations pass 200, so plain
// and regex run on the same text.
TSynEdit& Document(qsizetype megabytes)
{
    if (!setup) {
        setup = std::make_unique<TSetup>();
        qputenv("JEXEDITOR_HOME", setup->Home.path().toUtf8());
        setup->Prompts.FailOnUnanswered = false;
        setup->Install = std::make_unique<TScriptedPrompts::TInstall>(setup->Prompts);
        setup->Main = std::make_unique<TfrmMain>();
        setup->Main->Options().CloseQuery = false;
        setup->Main->show();
        QApplication::processEvents();
        const QString name = setup->Home.filePath(QStringLiteral("big.txt"));
        QFile file(name);
        // The line passed in holds targetSymbol, which both the plain word and target(\w+) match.
        const QByteArray text = MakeBenchSource(
            megabytes * 1024 * 1024, "\n", "    total += targetSymbol(count, length);", kMatches);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            qFatal("cannot write %s", qPrintable(name));
        // Closing flushes the buffered bytes, so the window opens the complete file.
        file.close();
        if (!setup->Main->CreateMDIChild(name, false))
            qFatal("cannot open %s", qPrintable(name));
        QApplication::processEvents();
    }
    return *setup->Main->GetSynEditor();
}

void ReplaceAllThroughDialog(benchmark::State& state, bool regex)
{
    TSynEdit& editor = Document(state.range(0));
    TScriptedPrompts& prompts = setup->Prompts;
    for (auto _ : state) {
        state.PauseTiming();
        editor.SetCaretXY({1, 1});
        prompts.Clear();
        // The answer runs later, inside RunCommand, so regex is captured by value. The cast
        // requires that the dialog opened next is the replace dialog.
        prompts.DialogAnswers.enqueue([regex](QDialog& d) {
            auto& dialog = static_cast<TTextReplaceDialog&>(d);
            dialog.cbSearchText->setEditText(regex ? QStringLiteral("target(\\w+)")
                                                   : QStringLiteral("targetSymbol"));
            // With the regex, targetSymbol puts Symbol into group 1 and renamed$1 gives
            // renamedSymbol, the same result as the plain run.
            dialog.cbReplaceText->setEditText(regex ? QStringLiteral("renamed$1")
                                                    : QStringLiteral("renamedSymbol"));
            dialog.cbRegularExpression->setChecked(regex);
            dialog.cbSearchFromCursor->setChecked(false);
            dialog.cbSearchCaseSensitive->setChecked(true);
            dialog.btnReplaceAll->click();
            return dialog.result();
        });
        prompts.MessageAnswers.enqueue(idOK);
        state.ResumeTiming();
        setup->Main->RunCommand(QString(ActionName::actReplaceText));
        state.PauseTiming();
        // Exactly one message containing 100000 is expected; a second message or another count
        // marks the run as failed.
        const QList<TScriptedPrompts::TAsked> messages = prompts.Messages();
        if (messages.size() != 1 || !messages[0].Text.contains(QString::number(kMatches)))
            state.SkipWithError("the run did not report 100000 replacements");
        // One undo must empty the history. If something can still be undone, the replacement was
        // split into several steps.
        editor.SendScintilla(S::SCI_UNDO);
        if (editor.SendScintilla(S::SCI_CANUNDO))
            state.SkipWithError("replace-all was more than one undo step");
        state.ResumeTiming();
    }
}
} // namespace

BENCHMARK_CAPTURE(ReplaceAllThroughDialog, plain, false)
    ->Arg(200)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReplaceAllThroughDialog, regex, true)
    ->Arg(200)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // As the program does: large blocks on huge pages.
    EnableHugePageMalloc(argv);
    // Qt picks its platform plugin while QApplication is constructed, so this has to be set first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    // Widgets must not outlive the QApplication, and setup is a global that would otherwise be
    // destroyed only after main returns.
    setup.reset();
    benchmark::Shutdown();
    return 0;
}
