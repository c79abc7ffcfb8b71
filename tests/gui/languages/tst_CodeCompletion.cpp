// SPDX-License-Identifier: GPL-3.0-or-later
// Code templates, the completion list and key replacement in a real main window, with the
// template and language options files of a temporary application folder.
#include "common/uTestFiles.h"
#include "core/keys/TJexKeyCommands.h"
#include "core/keys/uEditorCommands.h"
#include "core/languages/TJexAutoComplete.h"
#include "core/languages/uKeyReplaceList.h"
#include "core/settings/TIniFile.h"
#include "editor/document/TSynEdit.h"
#include "gui/app/TJexApplication.h"
#include "gui/app/TfrmMain.h"
#include "gui/document/TFrmEditor.h"
#include "gui/languages/TJexCompletionProposal.h"
#include "util/TScriptedPrompts.h"

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <memory>

namespace {
const char* const kCppTemplates = "[for | Zählschleife]\n"
                                  "for (;;) {\n"
                                  "    |\n"
                                  "}\n"
                                  "[fori | for mit Index]\n"
                                  "for (int i = 0; i < |; ++i)\n"
                                  "[forin | for über Bereich]\n"
                                  "for (auto& x : |)\n"
                                  "[while | ]\n"
                                  "while (|)\n";

const char* const kCppOptions = "[KeyReplace]\n"
                                "\xC3\xA4=&auml;\n"
                                "a=aa\n"
                                "#=##Complete\n"
                                "#10=x\n"
                                "#1=y\n"
                                "=\n"
                                "\xC3\xB6=&ouml;\n"
                                "r=##Regex:x\n"
                                "\n"
                                "[Spellcheck]\n"
                                "AutoReplaceOnlyInFile=0\n";

// A character typed on the keyboard.
void TypeKey(QWidget* widget, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QCoreApplication::sendEvent(widget, &press);
}
} // namespace

class tst_CodeCompletion : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void expandsTemplateAtColumn5();
    void choosesExactOrSinglePrefix();
    void languageWithoutTemplatesHasNone();
    void completionListTypeAheadAndChoose();
    void completionListKeysAndMouse();
    void completionListNeedsHighlighterAndTemplates();
    void keyReplacementImmediate();
    void keyReplacementOnlyInFile();
    void keyReplacementCompletes();
    void brokenOptionsFile();

private:
    QString Path(const QString& name) const { return m_dir->filePath(name); }
    void WriteFile(const QString& name, const QByteArray& bytes);
    std::unique_ptr<TfrmMain> Start();
    // Opens (creating it with `text`) a file of the folder in the window.
    TFrmEditor* Open(TfrmMain& main, const QString& name, const QByteArray& text = {});
    // Puts the caret at the end of the text.
    static void SetTextAtEnd(TSynEdit& syn, const QString& text);

    std::unique_ptr<QTemporaryDir> m_dir;
    TScriptedPrompts m_prompts;
    std::unique_ptr<TScriptedPrompts::TInstall> m_install;
};

void tst_CodeCompletion::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    qputenv("JEXEDITOR_HOME", m_dir->path().toUtf8());
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("templates")));
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("langoptions")));
    WriteFile(QStringLiteral("templates/cpp.txt"), kCppTemplates);
    WriteFile(QStringLiteral("langoptions/cpp.txt"), kCppOptions);
    {
        TIniFile ini(Path(QStringLiteral("jexeditor.ini")));
        ini.WriteString(QStringLiteral("Editor"), QStringLiteral("StartWithEditor"),
                        QStringLiteral("0"));
        QVERIFY(ini.UpdateFile());
    }
    m_prompts = TScriptedPrompts();
    m_install = std::make_unique<TScriptedPrompts::TInstall>(m_prompts);
}

void tst_CodeCompletion::cleanup()
{
    m_install.reset();
    m_dir.reset();
}

void tst_CodeCompletion::WriteFile(const QString& name, const QByteArray& bytes)
{
    QFile f(Path(name));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

std::unique_ptr<TfrmMain> tst_CodeCompletion::Start()
{
    auto main = std::make_unique<TfrmMain>();
    QSignalSpy shown(main.get(), &TfrmMain::FirstShown);
    main->show();
    if (shown.isEmpty())
        shown.wait(5000);
    return main;
}

TFrmEditor* tst_CodeCompletion::Open(TfrmMain& main, const QString& name, const QByteArray& text)
{
    if (!QFile::exists(Path(name)))
        WriteFile(name, text);
    return main.CreateMDIChild(Path(name), false);
}

void tst_CodeCompletion::SetTextAtEnd(TSynEdit& syn, const QString& text)
{
    syn.SetText(text);
    const int line = syn.LineCount();
    syn.SetCaretXY(TBufferCoord{static_cast<int>(syn.LineText(line).size()) + 1, line});
}

void tst_CodeCompletion::expandsTemplateAtColumn5()
{
    auto main = Start();
    TFrmEditor* doc = Open(*main, QStringLiteral("a.cpp"));
    QVERIFY(doc);
    TSynEdit& syn = *doc->SynEditor;
    QCOMPARE(main->AutoComplete()->Templates().size(), 4);

    SetTextAtEnd(syn, QStringLiteral("x;\n    for"));
    syn.ExecuteCommand(ecAutoCompletion);
    QCOMPARE(syn.Text(), QStringLiteral("x;\n    for (;;) {\n        \n    }"));
    QCOMPARE(syn.CaretXY(), (TBufferCoord{9, 3}));
    // One undo step takes it back.
    syn.ExecuteCommand(ecUndo);
    QCOMPARE(syn.Text(), QStringLiteral("x;\n    for"));

    // The key bound to the command does the same; after a word delimiter there is no word.
    SetTextAtEnd(syn, QStringLiteral("(while"));
    QTest::keyClick(&syn, Qt::Key_J, Qt::ControlModifier);
    QCOMPARE(syn.Text(), QStringLiteral("(while ()"));
    QCOMPARE(syn.CaretXY(), (TBufferCoord{9, 1}));

    // Read-only, beyond the line's end, no word: nothing.
    SetTextAtEnd(syn, QStringLiteral("for"));
    syn.SetReadOnly(true);
    syn.ExecuteCommand(ecAutoCompletion);
    QCOMPARE(syn.Text(), QStringLiteral("for"));
    syn.SetReadOnly(false);
    SetTextAtEnd(syn, QStringLiteral("for "));
    syn.ExecuteCommand(ecAutoCompletion);
    QCOMPARE(syn.Text(), QStringLiteral("for "));
}

void tst_CodeCompletion::choosesExactOrSinglePrefix()
{
    auto main = Start();
    TSynEdit& syn = *Open(*main, QStringLiteral("a.cpp"))->SynEditor;
    const struct
    {
        const char* Typed;
        const char* Result;
    } rows[] = {
        {"fo", "fo"},                           // for, fori and forin begin with it
        {"fori", "for (int i = 0; i < ; ++i)"}, // the exact name wins
        {"FORIN", "for (auto& x : )"},          // letter case ignored
        {"wh", "while ()"},                     // the only name beginning with it
        {"x.w", "x.while ()"},                  // the word starts after the dot
    };
    for (const auto& row : rows) {
        SetTextAtEnd(syn, QString::fromUtf8(row.Typed));
        syn.ExecuteCommand(ecAutoCompletion);
        QCOMPARE(syn.Text(), QString::fromUtf8(row.Result));
    }
}

void tst_CodeCompletion::languageWithoutTemplatesHasNone()
{
    auto main = Start();
    TFrmEditor* cpp = Open(*main, QStringLiteral("a.cpp"));
    QCOMPARE(main->CompletionProposal().ItemCount(), 4);
    TFrmEditor* pas = Open(*main, QStringLiteral("b.pas"));
    QVERIFY(pas->SynEditor->Highlighter());
    // Pascal has no template file: the C++ templates must not be offered there.
    QVERIFY(main->AutoComplete()->IsEmpty());
    QCOMPARE(main->CompletionProposal().ItemCount(), 0);
    SetTextAtEnd(*pas->SynEditor, QStringLiteral("for"));
    pas->SynEditor->ExecuteCommand(ecAutoCompletion);
    QCOMPARE(pas->SynEditor->Text(), QStringLiteral("for"));
    pas->SynEditor->ExecuteCommand(ecCompletionProposal);
    QVERIFY(!main->CompletionProposal().IsOpen());
    // Nor their key replacements.
    TypeKey(pas->SynEditor, QStringLiteral("ä"));
    QCOMPARE(pas->SynEditor->Text(), QStringLiteral("forä"));

    // Back in the C++ document, its templates are there again.
    main->MdiArea()->setActiveSubWindow(main->MdiArea()->subWindowList().first());
    QCOMPARE(main->ActiveEditor(), cpp);
    QCOMPARE(main->AutoComplete()->Templates().size(), 4);
    QCOMPARE(main->CompletionProposal().ItemCount(), 4);
}

void tst_CodeCompletion::completionListTypeAheadAndChoose()
{
    auto main = Start();
    TSynEdit& syn = *Open(*main, QStringLiteral("a.cpp"))->SynEditor;
    TJexCompletionProposal& list = main->CompletionProposal();
    QCOMPARE(list.ColumnWidthText(), QStringLiteral("forin"));

    // Ctrl+Space opens the list.
    SetTextAtEnd(syn, QStringLiteral("  x = "));
    QTest::keyClick(&syn, Qt::Key_Space, Qt::ControlModifier);
    QVERIFY(list.IsOpen());
    QCOMPARE(list.Editor(), &syn);
    QCOMPARE(list.ShownItems(), QStringList({"for", "fori", "forin", "while"}));
    QTreeWidgetItem* first = list.List()->topLevelItem(1);
    QCOMPARE(first->text(0), QStringLiteral("fori"));
    QCOMPARE(first->text(1), QStringLiteral("for mit Index"));
    QVERIFY(first->font(1).bold());

    // Typing goes into the editor and narrows the list; Backspace widens it again.
    QTest::keyClicks(list.List(), QStringLiteral("fo"));
    QCOMPARE(syn.Text(), QStringLiteral("  x = fo"));
    QCOMPARE(list.ShownItems(), QStringList({"for", "fori", "forin"}));
    QCOMPARE(list.SelectedItem(), QStringLiteral("for"));
    QTest::keyClicks(list.List(), QStringLiteral("RI"));
    QCOMPARE(list.ShownItems(), QStringList({"fori", "forin"}));
    QTest::keyClick(list.List(), Qt::Key_Backspace);
    QCOMPARE(list.CurrentString(), QStringLiteral("foR"));
    QCOMPARE(syn.Text(), QStringLiteral("  x = foR"));
    QCOMPARE(list.ShownItems(), QStringList({"for", "fori", "forin"}));
    QTest::keyClick(list.List(), Qt::Key_Down);
    QTest::keyClick(list.List(), Qt::Key_Down);
    QCOMPARE(list.SelectedItem(), QStringLiteral("forin"));
    QTest::keyClick(list.List(), Qt::Key_Return);
    QVERIFY(!list.IsOpen());
    // The name replaced the word, then the template was expanded.
    QCOMPARE(syn.Text(), QStringLiteral("  x = for (auto& x : )"));
    QCOMPARE(syn.CaretXY(), (TBufferCoord{22, 1}));

    // Opened with a word before the caret, the list starts from it; typing a letter that no
    // name continues with closes it and keeps the letter.
    SetTextAtEnd(syn, QStringLiteral("wh"));
    syn.ExecuteCommand(ecCompletionProposal);
    QCOMPARE(list.ShownItems(), QStringList{"while"});
    QTest::keyClick(list.List(), Qt::Key_Z);
    QVERIFY(!list.IsOpen());
    QCOMPARE(syn.Text(), QStringLiteral("whz"));
    // A word no name begins with opens nothing.
    syn.ExecuteCommand(ecCompletionProposal);
    QVERIFY(!list.IsOpen());
}

void tst_CodeCompletion::completionListKeysAndMouse()
{
    auto main = Start();
    TSynEdit& syn = *Open(*main, QStringLiteral("a.cpp"))->SynEditor;
    TJexCompletionProposal& list = main->CompletionProposal();

    // Esc closes and changes nothing; so does Backspace with nothing typed, which deletes.
    SetTextAtEnd(syn, QStringLiteral("a "));
    syn.ExecuteCommand(ecCompletionProposal);
    QTest::keyClick(list.List(), Qt::Key_Escape);
    QVERIFY(!list.IsOpen());
    QCOMPARE(syn.Text(), QStringLiteral("a "));
    syn.ExecuteCommand(ecCompletionProposal);
    QTest::keyClick(list.List(), Qt::Key_Backspace);
    QVERIFY(!list.IsOpen());
    QCOMPARE(syn.Text(), QStringLiteral("a"));

    // A word delimiter typed into the list closes it and is typed.
    SetTextAtEnd(syn, QStringLiteral("f"));
    syn.ExecuteCommand(ecCompletionProposal);
    QTest::keyClick(list.List(), Qt::Key_ParenLeft, Qt::NoModifier);
    QVERIFY(!list.IsOpen());
    QCOMPARE(syn.Text(), QStringLiteral("f("));

    // Tab chooses, End moves to the last item.
    SetTextAtEnd(syn, QString());
    syn.ExecuteCommand(ecCompletionProposal);
    QTest::keyClick(list.List(), Qt::Key_End);
    QTest::keyClick(list.List(), Qt::Key_Tab);
    QCOMPARE(syn.Text(), QStringLiteral("while ()"));

    // A double click chooses the item clicked.
    SetTextAtEnd(syn, QString());
    syn.ExecuteCommand(ecCompletionProposal);
    QTreeWidgetItem* fori = list.List()->topLevelItem(1);
    const QRect rect = list.List()->visualItemRect(fori);
    // A double click starts with a click.
    QTest::mouseClick(list.List()->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    QVERIFY(list.IsOpen());
    QCOMPARE(list.SelectedItem(), QStringLiteral("fori"));
    QTest::mouseDClick(list.List()->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    QVERIFY(!list.IsOpen());
    QCOMPARE(syn.Text(), QStringLiteral("for (int i = 0; i < ; ++i)"));
}

void tst_CodeCompletion::completionListNeedsHighlighterAndTemplates()
{
    auto main = Start();
    Open(*main, QStringLiteral("a.cpp"));
    TFrmEditor* plain = Open(*main, QStringLiteral("b.txt"));
    QVERIFY(!plain->SynEditor->Highlighter());
    QVERIFY(main->AutoComplete()->IsEmpty());
    SetTextAtEnd(*plain->SynEditor, QStringLiteral("fo"));
    QTest::keyClick(plain->SynEditor, Qt::Key_Space, Qt::ControlModifier);
    plain->SynEditor->ExecuteCommand(ecCompletionProposal);
    QVERIFY(!main->CompletionProposal().IsOpen());
    QCOMPARE(plain->SynEditor->Text(), QStringLiteral("fo"));
}

void tst_CodeCompletion::keyReplacementImmediate()
{
    auto main = Start();
    TFrmEditor* doc = Open(*main, QStringLiteral("a.cpp"));
    TSynEdit& syn = *doc->SynEditor;
    QVERIFY(!doc->ReplaceOnlyInFile());
    QList<int> commands;
    connect(&syn, &TSynEdit::CommandProcessed, this,
            [&commands](const TSynCommandEvent& e) { commands << e.Command; });
    TypeKey(&syn, QStringLiteral("ä"));
    QCOMPARE(syn.Text(), QStringLiteral("&auml;"));
    // Six typed characters, each one an ecChar.
    QCOMPARE(commands, QList<int>(6, ecChar));

    const struct
    {
        const char* Typed;
        const char* Result;
    } rows[] = {
        {"a", "aa"},            // the value holds the key: typed once, not again
        {"\n", "x"},            // #10
        {"\x01", "x"},          // #1 reads the value of #10, the first key starting with "#1"
        {"r", "r"},             // ##Regex: does nothing
        {"\xC3\xB6", "&ouml;"}, // the entry after the empty key line still counts
        {"=", "="},
    };
    for (const auto& row : rows) {
        SetTextAtEnd(syn, QString());
        syn.TypeText(QString::fromUtf8(row.Typed));
        QCOMPARE(syn.Text(), QString::fromUtf8(row.Result));
    }
}

void tst_CodeCompletion::keyReplacementOnlyInFile()
{
    WriteFile(QStringLiteral("langoptions/html.txt"), "[KeyReplace]\n"
                                                      "\xC3\xA4=&auml;\n"
                                                      "#61=&#61;\n"
                                                      "[Spellcheck]\n"
                                                      "ReverseAutoReplace=1\n"
                                                      "AutoReplaceOnlyInFile=1\n");
    auto main = Start();
    TFrmEditor* doc = Open(*main, QStringLiteral("a.html"), "<p>K&auml;se\n&#61; \xC3\xA4</p>\n");
    QVERIFY(doc->ReplaceOnlyInFile());
    QVERIFY(doc->ReverseAutoReplace());
    TSynEdit& syn = *doc->SynEditor;
    // Entities written by hand show as their characters too; the document is not modified and
    // the reversal is not an undo step.
    QCOMPARE(syn.Text(), QStringLiteral("<p>Käse\n= ä</p>"));
    QVERIFY(!syn.Modified());
    QVERIFY(!syn.CanUndo());
    QCOMPARE(syn.FileFormat(), sffUnix);

    syn.SetCaretXY(TBufferCoord{1, 2});
    TypeKey(&syn, QStringLiteral("ä"));
    QCOMPARE(syn.LineText(2), QStringLiteral("ä= ä</p>"));
    QVERIFY(doc->SaveFile(doc->FileName()));
    // The file holds the replacements, with CR LF; the document stays as it is.
    QCOMPARE(ReadAll(doc->FileName()), QByteArray("<p>K&auml;se\r\n&auml;&#61; &auml;</p>\r\n"));
    QCOMPARE(syn.Text(), QStringLiteral("<p>Käse\nä= ä</p>"));
    QCOMPARE(syn.FileFormat(), sffUnix);
    QVERIFY(!syn.Modified());

    // Reopened, it shows the characters again.
    const QString name = doc->FileName();
    main->MdiArea()->closeAllSubWindows();
    TFrmEditor* again = main->CreateMDIChild(name, false);
    QCOMPARE(again->SynEditor->Text(), QStringLiteral("<p>Käse\nä= ä</p>"));
}

void tst_CodeCompletion::keyReplacementCompletes()
{
    auto main = Start();
    TSynEdit& syn = *Open(*main, QStringLiteral("a.cpp"))->SynEditor;
    // The completion key after "for" expands the template "for" and is used up.
    SetTextAtEnd(syn, QStringLiteral("  for"));
    TypeKey(&syn, QStringLiteral("#"));
    QCOMPARE(syn.Text(), QStringLiteral("  for (;;) {\n      \n  }"));
    QCOMPARE(syn.CaretXY(), (TBufferCoord{7, 2}));
    // Where the word names no template, the key is typed.
    SetTextAtEnd(syn, QStringLiteral("fo"));
    TypeKey(&syn, QStringLiteral("#"));
    QCOMPARE(syn.Text(), QStringLiteral("fo#"));
}

void tst_CodeCompletion::brokenOptionsFile()
{
    QByteArray binary("[KeyReplace]\n\xC3\xA4=&auml;\n");
    binary.append('\0');
    binary.append("\x01\x02[KeyReplace]");
    WriteFile(QStringLiteral("langoptions/cpp.txt"), binary);
    m_prompts.MessageAnswers << idOK;
    auto main = Start();
    TFrmEditor* doc = Open(*main, QStringLiteral("a.cpp"));
    QVERIFY(doc);
    QCOMPARE(main->KeyReplacements()->Count(), 0);
    QCOMPARE(m_prompts.Messages().size(), 1);
    QVERIFY(m_prompts.Messages().first().Text.contains(QStringLiteral("binäre")));
    // Told once, not on every activation.
    main->SetAutoFunctions();
    QCOMPARE(m_prompts.Messages().size(), 1);
    TypeKey(doc->SynEditor, QStringLiteral("ä"));
    QCOMPARE(doc->SynEditor->Text(), QStringLiteral("ä"));
}

QTEST_MAIN(tst_CodeCompletion)
#include "tst_CodeCompletion.moc"
