// SPDX-License-Identifier: GPL-3.0-or-later
#include "TShownEditor.h"
#include "core/keys/uEditorCommands.h"
#include "core/languages/TSynCppSyn.h"
#include "core/spell/TSpellChecker.h"
#include "editor/spell/TSynEditSpellText.h"
#include "uMarkedText.h"

#include <Qsci/qsciscintillabase.h>

#include <QtTest>

namespace {
using Sci = QsciScintillaBase;

// The German test dictionary knows: Diese Funktion(en) zählt Wörter Straße und die Datei Haus.
struct TChecker
{
    TSpellChecker Checker;
    bool Loaded = false;
    TChecker()
    {
        Checker.Settings().DictionaryPath = QStringLiteral(JEX_TEST_DATA_DIR "/spell");
        QString error;
        Loaded = Checker.LoadDictionary(QStringLiteral("de_TEST"), error);
    }
};
} // namespace

class tst_TSynEditSpellText : public QObject
{
    Q_OBJECT

private slots:
    void walkSelectsAndReplaces();
    void walkFollowsTheHighlighterFarDown();
};

void tst_TSynEditSpellText::walkSelectsAndReplaces()
{
    TChecker c;
    QVERIFY(c.Loaded);
    const QString original = QStringLiteral("Diese Dise\nzält Wörter");
    auto editor = ShownEditor(original.toUtf8());
    QVERIFY(editor);
    TSynEditSpellText text(*editor);
    QStringList shown;
    TSpellCheckEvents events;
    events.CheckWord = [&](const QString& word, const QStringList&, TSpellAction& action,
                           QString& replacement) {
        shown << Marked(*editor);
        action = word == QStringLiteral("Dise") ? TSpellAction::Replace : TSpellAction::Skip;
        replacement = QStringLiteral("Diese");
    };
    QVERIFY(RunSpellCheck(c.Checker, text, events));
    // Each word selected while it is asked about, the caret at its end.
    QCOMPARE(shown, (QStringList{"Diese {Dise|\nzält Wörter", "Diese Diese\n{zält| Wörter"}));
    QCOMPARE(editor->Text(), QStringLiteral("Diese Diese\nzält Wörter"));
    editor->ExecuteCommand(ecUndo);
    QCOMPARE(editor->Text(), original);

    // From the caret on: the words before it are not asked.
    c.Checker.Settings().Options.Include(sscoStartFromCursor);
    editor->SetCaretXY({3, 2});
    shown.clear();
    QVERIFY(RunSpellCheck(c.Checker, text, events));
    QCOMPARE(shown, QStringList{});
    editor->SetCaretXY({1, 2});
    QVERIFY(RunSpellCheck(c.Checker, text, events));
    QCOMPARE(shown, QStringList{"Diese Dise\n{zält| Wörter"});
}

void tst_TSynEditSpellText::walkFollowsTheHighlighterFarDown()
{
    // The comment opened in the first line ends in the last; only its words count, and the
    // last line's state comes from styling everything before it.
    TChecker c;
    c.Checker.SetCheckAttributes({QStringLiteral("Comment")});
    TSynCppSyn cpp;
    constexpr int lines = 3000;
    QByteArray source = "int Xyzzy; /* Datei\n";
    for (int i = 2; i < lines; ++i)
        source += "Haus Datei\n";
    source += "Qwert */ int Dise;";
    auto editor = ShownEditor(source);
    QVERIFY(editor);
    editor->SetHighlighter(&cpp);
    TSynEditSpellText text(*editor);
    QStringList asked;
    TSpellCheckEvents events;
    events.CheckWord = [&](const QString& word, const QStringList&, TSpellAction& action,
                           QString&) {
        asked << word;
        action = TSpellAction::Skip;
        QCOMPARE(editor->SelText(), word);
        // Shown: the line is on screen.
        const long first = editor->SendScintilla(Sci::SCI_GETFIRSTVISIBLELINE);
        const long page = editor->SendScintilla(Sci::SCI_LINESONSCREEN);
        QVERIFY(lines - 1 >= first && lines - 1 < first + page);
    };
    QVERIFY(RunSpellCheck(c.Checker, text, events));
    QCOMPARE(asked, QStringList{"Qwert"});
}

QTEST_MAIN(tst_TSynEditSpellText)
#include "tst_TSynEditSpellText.moc"
