// SPDX-License-Identifier: GPL-3.0-or-later
// The Edit menu's text commands on a real document in the main window: the menu, the enabling
// by selection, each block command as one undo step, the line commands and inserting a file.
#include "core/keys/uActionNames.h"
#include "core/text/uJexTextTools.h"
#include "editor/document/TSynEdit.h"
#include "gui/app/TEditCommands.h"
#include "gui/app/TfrmMain.h"
#include "util/TScriptedPrompts.h"

#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace ActionName;

// Drives the main window by action name through RunCommand and reads the outcome back from the
// editor's text. QtTest calls init before each test function and each data row and cleanup after
// it, so every run gets its own window, home folder and prompt script. StartWithDocument then
// supplies the text with the caret at its start. Tests that expect a dialog queue the answer in
// m_prompts before they run the command, and look at the recorded prompts afterwards. Several also
// spy on CommandExecuted, whose argument 1 is the command name and, for an inserted file, argument
// 2 its path.
class tst_TEditCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void menu_orderAndCaptions();
    void enabling_followsSelection();
    void blockCommands_data();
    void blockCommands();
    void lineCommands();
    void removeLineBreaks_asksBeforeAHugeLine();
    void insertFile_data();
    void insertFile();
    void insertFile_failureWarnsAndKeepsText();

private:
    TSynEdit* StartWithDocument(const QString& text);
    QString WriteFile(const QString& name, const QByteArray& bytes);

    // Members are destroyed in reverse order, so the window goes before the prompts and the folder
    // even without cleanup. Keep m_main last.
    std::unique_ptr<QTemporaryDir> m_dir;
    TScriptedPrompts m_prompts;
    std::unique_ptr<TScriptedPrompts::TInstall> m_install;
    std::unique_ptr<TfrmMain> m_main;
};

void tst_TEditCommands::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Set before TfrmMain is constructed, so the new window already finds the temporary folder in
    // the environment.
    qputenv("JEXEDITOR_HOME", m_dir->path().toUtf8());
    // QtTest uses one object for all test functions; the assignment drops answers and messages
    // left over from the previous one.
    m_prompts = TScriptedPrompts();
    m_install = std::make_unique<TScriptedPrompts::TInstall>(m_prompts);
    m_main = std::make_unique<TfrmMain>();
    // Connected before show(), so a signal emitted inside that call is counted too.
    QSignalSpy shown(m_main.get(), &TfrmMain::FirstShown);
    m_main->show();
    // wait() only sees a new emission. If the signal had already come, waiting would run the full
    // five seconds and fail.
    if (shown.isEmpty())
        QVERIFY(shown.wait(5000));
}

// Takes things down in the opposite order to init: the window closes while its prompts are still
// installed and its folder still exists. Destroying the QTemporaryDir deletes the folder.
void tst_TEditCommands::cleanup()
{
    m_main.reset();
    m_install.reset();
    m_dir.reset();
}

// Reuses the document the window already has and makes a new one only if there is none. Returns
// null if there is still no editor, so callers check the result first.
TSynEdit* tst_TEditCommands::StartWithDocument(const QString& text)
{
    if (!m_main->GetSynEditor())
        m_main->RunCommand(actFileNew);
    TSynEdit* editor = m_main->GetSynEditor();
    if (editor) {
        editor->SetText(text);
        // Positions are column first, then line, both counted from 1.
        editor->SetCaretXY({1, 1});
    }
    return editor;
}

// The QFile closes on return, so the bytes are on disk before a command reads them. The path comes
// back even if opening failed.
QString tst_TEditCommands::WriteFile(const QString& name, const QByteArray& bytes)
{
    const QString path = m_dir->filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

void tst_TEditCommands::menu_orderAndCaptions()
{
    QMenu* edit = m_main->Menu(QStringLiteral("B&earbeiten"));
    QVERIFY(edit);
    QStringList top;
    // Separators become "-", submenus appear by caption and plain actions by object name, so one
    // string comparison covers both order and kind.
    for (QAction* a : edit->actions())
        top << (a->isSeparator() ? QStringLiteral("-") : a->menu() ? a->text() : a->objectName());
    QCOMPARE(top.join(QLatin1Char('|')),
             QString::fromUtf8(
                 "actEditUndo|actEditRedo|-|actEditCut|actEditCopy|Kopieren als|actEditPaste|"
                 "actEditDelete|actEditSelectAll|-|actSpellCheck|&Text einfügen|&Zeile|Block"));
    const auto names = [this](const char* path) {
        QStringList list;
        for (QAction* a : m_main->Menu(QString::fromUtf8(path))->actions())
            list << a->objectName();
        return list;
    };
    QCOMPARE(names("B&earbeiten/&Text einfügen"),
             (QStringList{"actEditInsertDate", "actEditInsertTime", "actEditInsertFile"}));
    QCOMPARE(names("B&earbeiten/&Zeile"),
             (QStringList{"actEditDeleteLine", "actEditInsertLine", "actEditSelectToLineStart",
                          "actEditSelectToLineEnd"}));
    QCOMPARE(names("B&earbeiten/Block"),
             (QStringList{"actEditIndent", "actEditUnindent", "actEditDeleteEmptyLines",
                          "actEditMakeLowercase", "actEditMakeUppercase", "actEditCapitalize",
                          "actEditSortAZ", "actEditSortZA", "actEditRemoveLineBreaks",
                          "actEditWrapLongLines", "actEditReformatBlock"}));
    QCOMPARE(m_main->FindAction(actEditCapitalize)->statusTip(),
             QString::fromUtf8("Schreibt jedes Wort im markierten Bereich groß"));
    QCOMPARE(m_main->FindAction(actEditSelectToLineEnd)->text(),
             QString::fromUtf8("Bis zum Zeilen&ende markieren"));
    // This action must exist but appear in no menu; findChildren searches recursively, so submenus
    // are covered as well.
    QAction* codeTemplate = m_main->FindAction(actEditInsertCodeTemplate);
    QVERIFY(codeTemplate);
    for (QMenu* menu : m_main->findChildren<QMenu*>())
        QVERIFY2(!menu->actions().contains(codeTemplate), qPrintable(menu->title()));
}

void tst_TEditCommands::enabling_followsSelection()
{
    // Capitalize is left out on purpose: without a selection it still runs, as checked below, and
    // leaves this text unchanged.
    const QStringList bySelection = {actEditIndent, actEditSortAZ, actEditDeleteEmptyLines,
                                     actEditReformatBlock};
    // Without a document nothing is enabled.
    if (m_main->GetSynEditor()) {
        m_main->RunCommand(actFileClose);
        // Keeps the event loop running until the editor is gone, as the close need not be finished
        // when RunCommand returns.
        QTRY_VERIFY(!m_main->GetSynEditor());
    }
    // RunCommand returns false for a command that is not enabled.
    QVERIFY(!m_main->RunCommand(actEditInsertDate));
    QVERIFY(!m_main->RunCommand(actEditCapitalize));

    TSynEdit* editor = StartWithDocument(QStringLiteral("b\na"));
    QVERIFY(editor);
    for (const QString& name : bySelection)
        QVERIFY2(!m_main->RunCommand(name), qPrintable(name));
    QVERIFY(m_main->RunCommand(actEditCapitalize));
    QCOMPARE(editor->Text(), QStringLiteral("b\na"));

    editor->SetBlock({1, 1}, {2, 2});
    // Emits by hand the signal that opening the menu would send, before the action's enabled state
    // is read.
    m_main->Menu(QStringLiteral("B&earbeiten/Block"))->aboutToShow();
    QVERIFY(m_main->FindAction(actEditSortZA)->isEnabled());
    QVERIFY(m_main->RunCommand(actEditSortAZ));
    QCOMPARE(editor->Text(), QStringLiteral("a\nb\n"));
}

void tst_TEditCommands::blockCommands_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lastLine"); // the selection runs from the start to the end of it
    QTest::addColumn<QString>("result");
    // The selection ends after "c", before its line break. Sorting yields "A\nb\nc\n" and the
    // untouched "\nrest" follows, hence the blank line.
    QTest::newRow("sort A-Z ends with a break")
        << QString(actEditSortAZ) << "b\nA\nc\nrest" << 3 << "A\nb\nc\n\nrest";
    QTest::newRow("sort Z-A") << QString(actEditSortZA) << "b\nA\nc" << 3 << "c\nb\nA\n";
    // Lines holding only spaces or tabs count as empty. The fourth line's own break lies outside
    // the selection, so two breaks end the result.
    QTest::newRow("delete empty lines") << QString(actEditDeleteEmptyLines) << "a\n  \n\t\nb\n"
                                        << 4 << "a\nb\n\n";
    QTest::newRow("remove line breaks")
        << QString(actEditRemoveLineBreaks) << "one\ntwo\nthree" << 3 << "one two three";
    // The rest of each word is lowered, and a hyphen starts a new word.
    QTest::newRow("capitalize") << QString(actEditCapitalize) << "hello wORLD-foo" << 1
                                << "Hello World-Foo";
    QTest::newRow("lowercase") << QString(actEditMakeLowercase) << QString::fromUtf8("ÄbC") << 1
                               << QString::fromUtf8("äbc");
    QTest::newRow("uppercase") << QString(actEditMakeUppercase) << "abc" << 1 << "ABC";
    // Twenty times five characters less the trailing space makes 99, which is over the edge of 80.
    const QString longLine = QStringLiteral("word ").repeated(20).trimmed();
    // The expected text comes from JexWrapText itself, so this row checks the width and line break
    // the command uses, not the wrapping rules.
    QTest::newRow("wrap at the right edge")
        << QString(actEditWrapLongLines) << longLine << 1
        << JexWrapText(longLine, QStringLiteral("\n"), JexWrapBreakChars(), 80);
    QTest::newRow("reformat joins and rewraps")
        << QString(actEditReformatBlock) << "aa\nbb" << 2 << "aa bb";
}

void tst_TEditCommands::blockCommands()
{
    QFETCH(QString, command);
    QFETCH(QString, text);
    QFETCH(int, lastLine);
    QFETCH(QString, result);
    TSynEdit* editor = StartWithDocument(text);
    QVERIFY(editor);
    // A DOS document holds LF in the control all the same: no CR may come in.
    editor->SetFileFormat(sffDos);
    editor->SetBlock({1, 1}, {editor->LineText(lastLine).size() + 1, lastLine});
    // Created after the setup, so only the command under test is counted.
    QSignalSpy reported(m_main.get(), &TfrmMain::CommandExecuted);
    QVERIFY(m_main->RunCommand(command));
    QCOMPARE(editor->Text(), result);
    QCOMPARE(reported.size(), 1);
    QCOMPARE(reported.first().at(1).toString(), command);
    // One undo step brings the text back.
    QVERIFY(m_main->RunCommand(actEditUndo));
    QCOMPARE(editor->Text(), text);
}

// Joining megabytes into one line makes the edit control slow to show it: the user is asked.
void tst_TEditCommands::removeLineBreaks_asksBeforeAHugeLine()
{
    const QString line = QStringLiteral("0123456789abcdef0123456789abcdef0123456789abcdef\n");
    // The division rounds down, so one more line always takes the text past the limit: with
    // 49-byte lines, a limit of 100 would give 3 lines, 147 bytes.
    const QString text =
        line.repeated(static_cast<int>(TEditCommands::LongLineQuestionBytes / line.size()) + 1);
    TSynEdit* editor = StartWithDocument(text);
    QVERIFY(editor);
    m_main->RunCommand(QString(actEditSelectAll));
    // Answers are used in order: the first run is declined and must leave the lines alone, the
    // second is accepted.
    m_prompts.MessageAnswers << idNo << idYes;
    QVERIFY(m_main->RunCommand(QString(actEditRemoveLineBreaks)));
    // The text ends with a line break, so the control counts one more, empty line.
    QCOMPARE(editor->LineCount(), text.count(QLatin1Char('\n')) + 1);
    QCOMPARE(m_prompts.Messages().size(), 1);
    QCOMPARE(m_prompts.Messages().first().DlgType, mtConfirmation);
    QVERIFY(m_main->RunCommand(QString(actEditRemoveLineBreaks)));
    QCOMPARE(editor->LineCount(), 1);
}

void tst_TEditCommands::lineCommands()
{
    TSynEdit* editor = StartWithDocument(QStringLiteral("one\ntwo\nthree"));
    QVERIFY(editor);
    editor->SetCaretXY({3, 2});
    QVERIFY(m_main->RunCommand(actEditSelectToLineEnd));
    QCOMPARE(editor->SelText(), QStringLiteral("o"));
    // The caret is set again because the previous command left a selection.
    editor->SetCaretXY({3, 2});
    QVERIFY(m_main->RunCommand(actEditSelectToLineStart));
    QCOMPARE(editor->SelText(), QStringLiteral("tw"));
    editor->SetCaretXY({2, 2});
    QVERIFY(m_main->RunCommand(actEditDeleteLine));
    QCOMPARE(editor->Text(), QStringLiteral("one\nthree"));
    editor->SetCaretXY({4, 1});
    QVERIFY(m_main->RunCommand(actEditInsertLine));
    QCOMPARE(editor->Text(), QStringLiteral("one\n\nthree"));
    editor->SetBlock({1, 1}, {4, 1});
    QVERIFY(m_main->RunCommand(actEditIndent));
    // Checks only that something was put in front, so the test holds for tabs and spaces of any
    // width.
    QVERIFY(editor->LineText(1).endsWith(QStringLiteral("one")));
    QVERIFY(editor->LineText(1).size() > 3);
    // Works on whatever selection the indent left; none is set in between.
    QVERIFY(m_main->RunCommand(actEditUnindent));
    QCOMPARE(editor->LineText(1), QStringLiteral("one"));
}

void tst_TEditCommands::insertFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("result");
    // Inserted between "x" and "y", the breaks become LF and the last one is dropped: "x", "a\nb",
    // "y".
    QTest::newRow("CR only lines") << QByteArray("a\rb\r") << "xa\nby";
    QTest::newRow("CR LF lines") << QByteArray("a\r\nb\r\n") << "xa\nby";
    QTest::newRow("empty file inserts nothing") << QByteArray() << "xy";
}

void tst_TEditCommands::insertFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, result);
    TSynEdit* editor = StartWithDocument(QStringLiteral("xy"));
    QVERIFY(editor);
    editor->SetCaretXY({2, 1});
    const QString path = WriteFile(QStringLiteral("part.txt"), bytes);
    m_prompts.OpenFileAnswers.enqueue({path});
    QSignalSpy reported(m_main.get(), &TfrmMain::CommandExecuted);
    QVERIFY(m_main->RunCommand(actEditInsertFile));
    QCOMPARE(editor->Text(), result);
    QCOMPARE(m_prompts.Asked().last().Caption, QString::fromUtf8("Einzufügende Datei auswählen"));
    QCOMPARE(reported.size(), 1);
    QCOMPARE(reported.first().at(1).toString(), QString(actEditInsertFile));
    QCOMPARE(reported.first().at(2).toString(), path);
    // An empty file inserts nothing, so there is no insertion to undo.
    if (!bytes.isEmpty()) {
        QVERIFY(m_main->RunCommand(actEditUndo));
        QCOMPARE(editor->Text(), QStringLiteral("xy"));
    }
}

void tst_TEditCommands::insertFile_failureWarnsAndKeepsText()
{
    TSynEdit* editor = StartWithDocument(QStringLiteral("xy"));
    QVERIFY(editor);
    // This file is never written, so loading it must fail.
    const QString path = m_dir->filePath(QStringLiteral("missing.txt"));
    m_prompts.OpenFileAnswers.enqueue({path});
    m_prompts.MessageAnswers.enqueue(idOK);
    QSignalSpy reported(m_main.get(), &TfrmMain::CommandExecuted);
    // True means that the command ran, not that the file was inserted.
    QVERIFY(m_main->RunCommand(actEditInsertFile));
    QCOMPARE(editor->Text(), QStringLiteral("xy"));
    QCOMPARE(m_prompts.Messages().size(), 1);
    QCOMPARE(m_prompts.Messages().first().DlgType, mtWarning);
    // Only the fixed start is compared; the reason for the failure follows after the break.
    QVERIFY(m_prompts.Messages().first().Text.startsWith(
        QStringLiteral("Fehler beim Laden der Datei \"%1\":\r\n").arg(path)));
    // Reported all the same, so that a replayed macro meets the same warning.
    QCOMPARE(reported.size(), 1);

    // Cancelled: nothing happens and nothing is reported.
    m_prompts.OpenFileAnswers.enqueue({});
    // The empty answer stands for a cancelled dialog. The count stays at 1 from the failed
    // insertion above.
    QVERIFY(m_main->RunCommand(actEditInsertFile));
    QCOMPARE(reported.size(), 1);
}

// The moc include after this must stay, because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(tst_TEditCommands)
#include "tst_TEditCommands.moc"
