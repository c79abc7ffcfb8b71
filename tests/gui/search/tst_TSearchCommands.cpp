// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/keys/uActionNames.h"
#include "core/keys/uEditorCommands.h"
#include "editor/document/TSynEdit.h"
#include "gui/app/TfrmMain.h"
#include "gui/search/TfrmShowBookmarkList.h"
#include "util/TScriptedPrompts.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <memory>
#include <optional>

// Runs the go-to-line and bookmark commands in a real main window and checks the caret, the
// bookmarks and the messages they leave behind. Input boxes, messages and dialogs are answered
// from queues in m_prompts, so a test fills the queues first, then runs the command, then looks at
// the editor. Dialog answers are functions that work on the open dialog's widgets and return its
// result. init() and cleanup() give each test row its own window, settings directory and empty
// queues. The metatype lets a test column hold an optional answer, where no value means the input
// box was cancelled.
Q_DECLARE_METATYPE(std::optional<QString>)

using namespace ActionName;

namespace {
const QString kText = QStringLiteral("eins\nzwei\ndrei\nvier\nfünf");

// Returns the three columns of one row: number, "column | line" and the text of that line. The row
// must exist, because topLevelItem() gives null for an index out of range.
QStringList RowTexts(const TfrmShowBookmarkList& dialog, int row)
{
    QTreeWidgetItem* item = dialog.lvBookmarks->topLevelItem(row);
    return {item->text(0), item->text(1), item->text(2)};
}

// Which bookmarks are set, as "n@column:line".
QStringList Bookmarks(const TSynEdit& editor)
{
    QStringList result;
    // Going through the numbers in order makes the result independent of the order in which
    // bookmarks were set, so it can be compared as a list.
    for (int n = 0; n <= 9; ++n) {
        TBufferCoord pos;
        // An unset number returns false and is left out, so an empty list means that no bookmark
        // is set.
        if (editor.GetBookMark(n, pos))
            result << QStringLiteral("%1@%2:%3").arg(n).arg(pos.Char).arg(pos.Line);
    }
    return result;
}
} // namespace

class tst_TSearchCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void menu_itemsAndEnabling();
    void goToLine_data();
    void goToLine();
    void keys_reachTheCommands();
    void bookmarkItems_setToggleAndGo();
    void bookmarkList_rowsAndDeleteButton();
    void bookmarkList_okJumpsThenDeletes_data();
    void bookmarkList_okJumpsThenDeletes();
    void bookmarkList_otherExitsChangeNothing_data();
    void bookmarkList_otherExitsChangeNothing();

private:
    // A main window with one document holding kText, the caret on line 1.
    TSynEdit* StartWithDocument();

    std::unique_ptr<QTemporaryDir> m_dir;
    // Declared before m_install, which is built on it, so it is also destroyed after it.
    TScriptedPrompts m_prompts;
    std::unique_ptr<TScriptedPrompts::TInstall> m_install;
    std::unique_ptr<TfrmMain> m_main;
};

void tst_TSearchCommands::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Set before the window is created, so that the variable already names the empty directory
    // when the window starts up.
    qputenv("JEXEDITOR_HOME", m_dir->path().toUtf8());
    m_prompts = TScriptedPrompts();
    m_install = std::make_unique<TScriptedPrompts::TInstall>(m_prompts);
    m_main = std::make_unique<TfrmMain>();
    // The spy has to exist before show(), because the signal may come during that call. wait()
    // only notices later emissions and would then run into its timeout, hence the check for an
    // empty spy first.
    QSignalSpy shown(m_main.get(), &TfrmMain::FirstShown);
    m_main->show();
    if (shown.isEmpty())
        QVERIFY(shown.wait(5000));
}

void tst_TSearchCommands::cleanup()
{
    // Reverse order of init(): the window goes while the scripted prompts are still installed and
    // the directory still exists. Resetting a null pointer does nothing, so this also works after
    // an init() that stopped early.
    m_main.reset();
    m_install.reset();
    m_dir.reset();
}

TSynEdit* tst_TSearchCommands::StartWithDocument()
{
    if (!m_main->GetSynEditor())
        m_main->RunCommand(actFileNew);
    TSynEdit* editor = m_main->GetSynEditor();
    if (editor) {
        editor->SetText(kText);
        editor->SetCaretXY({1, 1});
    }
    return editor;
}

void tst_TSearchCommands::menu_itemsAndEnabling()
{
    QMenu* search = m_main->Menu(QStringLiteral("&Suchen"));
    QVERIFY(search);
    // Between the Edit and the View menu.
    const QList<QAction*> top = m_main->menuBar()->actions();
    QCOMPARE(top.at(2), search->menuAction());
    QCOMPARE(top.at(1)->text(), QStringLiteral("B&earbeiten"));
    QCOMPARE(top.at(3)->text(), QStringLiteral("&Ansicht"));

    // Menu is a path with "/" between the levels. A Command of 0 means that the action's data is
    // not compared.
    struct TItem
    {
        const char* Menu;
        const char* Name;
        const char* Caption;
        QKeySequence Key;
        int Command;
    };
    // Samples of the bookmark items: both ends of the set menu and one from the middle of the
    // go-to menu. The latter also shows that the command codes are consecutive, as number 7 is
    // ecGotoMarker0 + 7.
    const TItem items[] = {
        {"&Suchen", "actGotoLine", "Springe zu &Zeilennummer", QKeySequence(Qt::CTRL | Qt::Key_G),
         0},
        {"&Suchen", "actShowBookmarkList", "Liste aller Bookmarks anzeigen", {}, 0},
        {"&Suchen/&Bookmarks setzen", "miSetBookmark0", "Bookmark 0",
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_0), ecSetMarker0},
        {"&Suchen/&Bookmarks setzen", "miSetBookmark9", "Bookmark 9",
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_9), ecSetMarker9},
        {"&Suchen/Bookmarks &aufrufen", "miGotoBookmark7", "Bookmark 7",
         QKeySequence(Qt::CTRL | Qt::Key_7), ecGotoMarker0 + 7},
    };
    for (const TItem& item : items) {
        QMenu* menu = m_main->Menu(QString::fromUtf8(item.Menu));
        QVERIFY2(menu, item.Menu);
        QAction* action = m_main->FindAction(QString::fromLatin1(item.Name));
        QVERIFY2(action && menu->actions().contains(action), item.Name);
        QCOMPARE(action->text(), QString::fromUtf8(item.Caption));
        QCOMPARE(action->shortcut(), item.Key);
        if (item.Command)
            QCOMPARE(action->data().toInt(), item.Command);
    }
    QCOMPARE(m_main->Menu(QStringLiteral("&Suchen/&Bookmarks setzen"))->actions().size(), 10);
    QCOMPARE(m_main->Menu(QStringLiteral("&Suchen/Bookmarks &aufrufen"))->actions().size(), 10);

    // Enabled only while a document is open.
    m_main->RunCommand(actWindowCloseAll);
    QVERIFY(!m_main->GetSynEditor());
    for (const char* name :
         {"actGotoLine", "actShowBookmarkList", "miSetBookmark3", "miGotoBookmark3"})
        QVERIFY2(!m_main->FindAction(QString::fromLatin1(name))->isEnabled(), name);
    // A disabled command is refused, which RunCommand reports with false.
    QVERIFY(!m_main->RunCommand(actGotoLine));
    QVERIFY(StartWithDocument());
    for (const char* name :
         {"actGotoLine", "actShowBookmarkList", "miSetBookmark3", "miGotoBookmark3"})
        QVERIFY2(m_main->FindAction(QString::fromLatin1(name))->isEnabled(), name);
}

void tst_TSearchCommands::goToLine_data()
{
    QTest::addColumn<std::optional<QString>>("answer");
    QTest::addColumn<int>("line");     // the caret's line afterwards
    QTest::addColumn<bool>("warned");  // the input error was shown
    QTest::addColumn<int>("recorded"); // the line the edit control reported; 0: none

    QTest::newRow("valid") << std::optional<QString>("4") << 4 << false << 4;
    QTest::newRow("zero") << std::optional<QString>("0") << 1 << false << 0;
    QTest::newRow("beyond end") << std::optional<QString>("120") << 5 << false << 120;
    QTest::newRow("not a number") << std::optional<QString>("abc") << 3 << true << 0;
    QTest::newRow("empty") << std::optional<QString>("") << 3 << true << 0;
    QTest::newRow("cancelled") << std::optional<QString>() << 3 << false << 0;
}

void tst_TSearchCommands::goToLine()
{
    QFETCH(std::optional<QString>, answer);
    QFETCH(int, line);
    QFETCH(bool, warned);
    QFETCH(int, recorded);

    TSynEdit* editor = StartWithDocument();
    QVERIFY(editor);
    editor->SetCaretXY({3, 3});
    QList<TBufferCoord> gotos;
    connect(editor, &TSynEdit::CommandProcessed, this, [&](const TSynCommandEvent& event) {
        if (event.Command == ecGotoXY)
            gotos << event.Data.value<TBufferCoord>();
    });
    m_prompts.InputAnswers.enqueue(answer);
    if (warned)
        m_prompts.MessageAnswers.enqueue(idOK);
    QVERIFY(m_main->RunCommand(actGotoLine));

    const TScriptedPrompts::TAsked input = m_prompts.Asked().first();
    QCOMPARE(input.Caption, QStringLiteral("Zu Zeilennummer springen"));
    QCOMPARE(input.Text, QStringLiteral("Bitte gewünschte Zeilennummer angeben"));
    QCOMPARE(input.Value, QStringLiteral("1"));
    QCOMPARE(m_prompts.Messages().size(), warned ? 1 : 0);
    if (warned) {
        QCOMPARE(m_prompts.Messages().first().Text,
                 QStringLiteral("Fehler bei der Eingabe der Zeilennummer!"));
        QCOMPARE(m_prompts.Messages().first().DlgType, mtWarning);
    }
    // `answer` tests for a value, not for text: "" counts as an answer here, and only `warned`
    // makes that row one without a jump.
    const bool moved = answer && !warned;
    QCOMPARE(editor->CaretXY(), (moved ? TBufferCoord{1, line} : TBufferCoord{3, 3}));
    // With a recorded line the command's coordinate is compared. Otherwise only the number of
    // commands counts: "0" still sends one, while "abc" and a cancelled box send none.
    if (recorded)
        QCOMPARE(gotos, (QList<TBufferCoord>{TBufferCoord{1, recorded}}));
    else
        QCOMPARE(gotos.size(), moved ? 1 : 0);
}

void tst_TSearchCommands::keys_reachTheCommands()
{
    TSynEdit* editor = StartWithDocument();
    QVERIFY(editor);
    m_main->activateWindow();
    // Shortcuts are matched against the active window, so the key clicks would not reach the menu
    // actions before activation and focus are in place.
    QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
    editor->setFocus();
    editor->SetCaretXY({2, 4});
    QTest::keyClick(editor, Qt::Key_0, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Bookmarks(*editor), QStringList{"0@2:4"});
    // Moved away first, so that the return to {2, 4} can only come from Ctrl+0.
    editor->SetCaretXY({1, 1});
    QTest::keyClick(editor, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(editor->CaretXY(), (TBufferCoord{2, 4}));

    m_prompts.InputAnswers.enqueue(QStringLiteral("2"));
    QTest::keyClick(editor, Qt::Key_G, Qt::ControlModifier);
    QCOMPARE(m_prompts.Asked().size(), 1);
    QCOMPARE(editor->CaretXY(), (TBufferCoord{1, 2}));
}

void tst_TSearchCommands::bookmarkItems_setToggleAndGo()
{
    TSynEdit* editor = StartWithDocument();
    QVERIFY(editor);
    editor->SetCaretXY({3, 2});
    QVERIFY(m_main->RunCommand(QStringLiteral("miSetBookmark3")));
    QCOMPARE(Bookmarks(*editor), QStringList{"3@3:2"});

    // From elsewhere the go-to item brings the caret back.
    editor->SetCaretXY({1, 5});
    QVERIFY(m_main->RunCommand(QStringLiteral("miGotoBookmark3")));
    QCOMPARE(editor->CaretXY(), (TBufferCoord{3, 2}));

    // Set again on its own line: removed.
    QVERIFY(m_main->RunCommand(QStringLiteral("miSetBookmark3")));
    QVERIFY(Bookmarks(*editor).isEmpty());

    // An unset bookmark leaves the caret alone.
    editor->SetCaretXY({2, 4});
    QVERIFY(m_main->RunCommand(QStringLiteral("miGotoBookmark3")));
    QCOMPARE(editor->CaretXY(), (TBufferCoord{2, 4}));
}

void tst_TSearchCommands::bookmarkList_rowsAndDeleteButton()
{
    TSynEdit* editor = StartWithDocument();
    QVERIFY(editor);
    editor->SetBookMark(1, {5, 3});
    editor->SetBookMark(9, {2, 5});
    m_prompts.DialogAnswers.enqueue([](QDialog& d) {
        auto& dialog = static_cast<TfrmShowBookmarkList&>(d);
        // QCOMPARE and QVERIFY leave the function with a plain return on failure, which does not
        // compile in a lambda that returns int. The inner lambda returns nothing and is called at
        // once.
        [&] {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Liste aller Bookmarks anzeigen"));
            QCOMPARE(dialog.lvBookmarks->topLevelItemCount(), 10);
            QCOMPARE(RowTexts(dialog, 0), (QStringList{"0", " ---- ", ""}));
            QCOMPARE(RowTexts(dialog, 1), (QStringList{"1", "5 | 3", "drei"}));
            QCOMPARE(RowTexts(dialog, 9), (QStringList{"9", "2 | 5", "fünf"}));
            QVERIFY(dialog.btnOK->isDefault());
            QVERIFY(!dialog.btnDelete->isEnabled());
            dialog.lvBookmarks->topLevelItem(9)->setSelected(true);
            QVERIFY(dialog.btnDelete->isEnabled());
            dialog.btnDelete->click();
            // A row emptied by deleting shows two blanks in the text column, unlike a row that was
            // unset from the start, which shows an empty text.
            QCOMPARE(RowTexts(dialog, 9), (QStringList{"9", " ---- ", "  "}));
            QCOMPARE(RowTexts(dialog, 1), (QStringList{"1", "5 | 3", "drei"}));
            dialog.btnDeleteAll->click();
            QCOMPARE(RowTexts(dialog, 1), (QStringList{"1", " ---- ", "  "}));
            dialog.lvBookmarks->clearSelection();
            QVERIFY(!dialog.btnDelete->isEnabled());
        }();
        return int(QDialog::Rejected);
    });
    QVERIFY(m_main->RunCommand(actShowBookmarkList));
    // Proves that the dialog opened and the checks inside the lambda ran.
    QCOMPARE(m_prompts.Asked().size(), 1);
}

void tst_TSearchCommands::bookmarkList_okJumpsThenDeletes_data()
{
    QTest::addColumn<bool>("doubleClick");
    QTest::newRow("OK button") << false;
    QTest::newRow("double-click") << true;
}

void tst_TSearchCommands::bookmarkList_okJumpsThenDeletes()
{
    QFETCH(bool, doubleClick);
    TSynEdit* editor = StartWithDocument();
    QVERIFY(editor);
    editor->SetBookMark(2, {4, 3});
    editor->SetBookMark(5, {1, 4});
    m_prompts.DialogAnswers.enqueue([doubleClick](QDialog& d) {
        auto& dialog = static_cast<TfrmShowBookmarkList&>(d);
        QTreeWidgetItem* row = dialog.lvBookmarks->topLevelItem(2);
        row->setSelected(true);
        // Deleting only changes the row for now; the editor's bookmark is removed when the dialog
        // is accepted. The row stays selected and is therefore still the jump target.
        dialog.btnDelete->click();
        if (doubleClick)
            emit dialog.lvBookmarks->itemDoubleClicked(row, 0);
        else
            dialog.btnOK->click();
        return dialog.result();
    });
    QVERIFY(m_main->RunCommand(actShowBookmarkList));
    // The jump went to the deleted bookmark before it was cleared; the other one stays.
    QCOMPARE(editor->CaretXY(), (TBufferCoord{4, 3}));
    QCOMPARE(Bookmarks(*editor), QStringList{"5@1:4"});
}

void tst_TSearchCommands::bookmarkList_otherExitsChangeNothing_data()
{
    QTest::addColumn<QString>("exit");
    QTest::newRow("Abbrechen") << "cancel";
    QTest::newRow("Esc") << "escape";
    QTest::newRow("close box") << "close";
}

void tst_TSearchCommands::bookmarkList_otherExitsChangeNothing()
{
    QFETCH(QString, exit);
    TSynEdit* editor = StartWithDocument();
    QVERIFY(editor);
    editor->SetBookMark(2, {4, 3});
    editor->SetBookMark(5, {1, 4});
    const QStringList before = Bookmarks(*editor);
    m_prompts.DialogAnswers.enqueue([exit](QDialog& d) {
        auto& dialog = static_cast<TfrmShowBookmarkList&>(d);
        dialog.lvBookmarks->topLevelItem(5)->setSelected(true);
        dialog.btnDeleteAll->click();
        // Preset to the opposite of the expected result, so an exit that leaves the result
        // untouched would count as accepted and fail the comparisons below.
        dialog.setResult(QDialog::Accepted);
        if (exit == QLatin1String("cancel"))
            dialog.btnCancel->click();
        else if (exit == QLatin1String("escape"))
            QTest::keyClick(dialog.lvBookmarks, Qt::Key_Escape);
        else
            dialog.reject();
        return dialog.result();
    });
    QVERIFY(m_main->RunCommand(actShowBookmarkList));
    QCOMPARE(m_prompts.Asked().size(), 1);
    // Row 5 was selected and all rows were deleted in the dialog, yet the bookmarks stay and the
    // caret does not jump to {1, 4}.
    QCOMPARE(Bookmarks(*editor), before);
    QCOMPARE(editor->CaretXY(), (TBufferCoord{1, 1}));
}

// Supplies main() with an application object. The moc output is included because the Q_OBJECT
// class is defined in this source file.
QTEST_MAIN(tst_TSearchCommands)
#include "tst_TSearchCommands.moc"
