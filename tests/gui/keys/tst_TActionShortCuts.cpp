// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/keys/TSynEditKeyStrokes.h"
#include "core/keys/uActionNames.h"
#include "core/keys/uEditorCommands.h"
#include "core/keys/uShortCuts.h"
#include "core/settings/TIniFile.h"
#include "editor/document/TSynEdit.h"
#include "gui/app/TfrmMain.h"
#include "gui/keys/TJexSynEditKeystrokeEditorForm.h"
#include "gui/keys/TKeystrokePage.h"
#include "util/TScriptedPrompts.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace ActionName;

namespace {
// Shortcuts are 16-bit numbers holding key and modifiers together, the form in which the keystroke
// list and the ini file keep them.
constexpr quint16 kCtrlC = MakeShortCut('C', scCtrl);
constexpr quint16 kCtrlQ = MakeShortCut('Q', scCtrl);

// Zero stands for "no shortcut" and becomes the empty sequence, so an expected 0 compares equal to
// an action without a key.
QKeySequence Seq(quint16 shortCut)
{
    return shortCut ? QKeySequence(ShortCutToKeyCombination(shortCut)) : QKeySequence();
}

// The menu item of `name` inside the menu `path`; null when it is not there.
QAction* MenuItem(TfrmMain& main, const QString& path, const QString& name)
{
    QMenu* menu = main.Menu(path);
    if (!menu)
        return nullptr;
    for (QAction* action : menu->actions())
        if (action->objectName() == name)
            return action;
    return nullptr;
}
} // namespace

// The tests change the keystroke list of the editor options, call
// SynchronizeKeystrokesWithActions() to carry the change over to the actions, and compare the
// shortcuts the actions then show. Where it matters who answers a key, Press() sends it to the
// editor, and the text, the triggered signal or the number of documents tells whether the action
// or the edit control took it.
class tst_TActionShortCuts : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startUp_takesStoredKeystrokes();
    void boundKey_showsInMenuAndAnswers();
    void deletedKeystroke_removesMenuShortcut();
    void standardKeys_followTheirCommands_data();
    void standardKeys_followTheirCommands();
    void editingAndBookmarkItems_takeFirstKeys();
    void clearAndBuild_keysReachEditorThenComeBack();

private:
    void StartMain();
    TSynEdit* StartWithDocument();
    void Press(QKeyCombination key);

    std::unique_ptr<QTemporaryDir> m_dir;
    TScriptedPrompts m_prompts;
    std::unique_ptr<TScriptedPrompts::TInstall> m_install;
    std::unique_ptr<TfrmMain> m_main;
};

// Does not create the window, unlike the usual fixture: startUp_takesStoredKeystrokes() has to
// write the ini file before a window reads it. Tests call StartMain() or StartWithDocument()
// themselves.
void tst_TActionShortCuts::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    qputenv("JEXEDITOR_HOME", m_dir->path().toUtf8());
    m_prompts = TScriptedPrompts();
    m_install = std::make_unique<TScriptedPrompts::TInstall>(m_prompts);
}

void tst_TActionShortCuts::StartMain()
{
    m_main = std::make_unique<TfrmMain>();
    // Connected before show() so that an emission during the call is not lost; wait() is needed
    // only when none has come yet.
    QSignalSpy shown(m_main.get(), &TfrmMain::FirstShown);
    m_main->show();
    if (shown.isEmpty())
        QVERIFY(shown.wait(5000));
}

void tst_TActionShortCuts::cleanup()
{
    // The window goes first, while prompts and directory still exist for it.
    m_main.reset();
    m_install.reset();
    m_dir.reset();
}

TSynEdit* tst_TActionShortCuts::StartWithDocument()
{
    if (!m_main)
        StartMain();
    if (!m_main->GetSynEditor())
        m_main->RunCommand(actFileNew);
    TSynEdit* editor = m_main->GetSynEditor();
    if (editor) {
        editor->SetText(QStringLiteral("eins\nzwei\ndrei"));
        editor->SetCaretXY({1, 2});
        // Qt matches a menu shortcut only in the active window, so without waiting here a key
        // press could miss its action.
        m_main->activateWindow();
        if (!QTest::qWaitForWindowActive(m_main.get()))
            return nullptr;
        editor->setFocus();
    }
    return editor;
}

// The key goes through Qt's shortcut handling first: an enabled action with this shortcut takes
// it, and only otherwise does the edit control see it. The editor is looked up for each press, so
// after a new document was opened the key goes to that one.
void tst_TActionShortCuts::Press(QKeyCombination key)
{
    QTest::keyClick(m_main->GetSynEditor(), key.key(), key.keyboardModifiers());
}

void tst_TActionShortCuts::startUp_takesStoredKeystrokes()
{
    // Without stored keystrokes the program's defaults apply: Ctrl+N is New's alone.
    StartMain();
    QCOMPARE(m_main->FindAction(actEditInsertLine)->shortcut(), Seq(MakeShortCut('I', scCtrl)));
    QCOMPARE(m_main->FindAction(actFindText)->shortcut(), Seq(MakeShortCut('F', scCtrl)));
    // The first window is gone before the entries are written; the second one reads them when it
    // starts.
    m_main.reset();

    {
        TIniFile ini(m_dir->path() + QStringLiteral("/jexeditor.ini"));
        // Each entry is command, shortcut and a closing 0, separated by semicolons, under its
        // index as key. Count has to match the entries 0 and 1. Command 1520 is the one
        // actFindText belongs to.
        ini.WriteInteger(QStringLiteral("Editor_Keystrokes"), QStringLiteral("Count"), 2);
        ini.WriteString(QStringLiteral("Editor_Keystrokes"), QStringLiteral("0"),
                        QStringLiteral("1520;%1;0").arg(kCtrlQ));
        ini.WriteString(QStringLiteral("Editor_Keystrokes"), QStringLiteral("1"),
                        QStringLiteral("%1;%2;0").arg(ecSelectAll).arg(MakeShortCut('A', scAlt)));
        ini.UpdateFile();
    }
    StartMain();
    // Two and not more: a stored list replaces the defaults instead of being added to them.
    QCOMPARE(m_main->EditorOptions().Keystrokes.Count(), 2);
    QCOMPARE(m_main->FindAction(actFindText)->shortcut(), Seq(kCtrlQ));
    QCOMPARE(m_main->FindAction(actEditSelectAll)->shortcut(), Seq(MakeShortCut('A', scAlt)));
    // No keystroke for the standard keys: the clipboard actions keep their own.
    QCOMPARE(m_main->FindAction(actEditCopy)->shortcut(), Seq(kCtrlC));
    // Actions of commands without keystroke keep the keys of their rows.
    QCOMPARE(m_main->FindAction(actFileNew)->shortcut(), Seq(MakeShortCut('N', scCtrl)));
}

void tst_TActionShortCuts::boundKey_showsInMenuAndAnswers()
{
    TSynEdit* editor = StartWithDocument();
    QVERIFY(editor);
    TKeystrokePage page(m_main->EditorOptions().Keystrokes);
    // Runs in place of the dialog that page.Add() opens. The static_cast is valid only because
    // that dialog is the keystroke form, so no other dialog may come before it.
    m_prompts.DialogAnswers << [](QDialog& d) {
        auto& form = static_cast<TJexSynEditKeystrokeEditorForm&>(d);
        form.SetCommand(1520);
        form.SetKeystroke(kCtrlQ);
        return int(QDialog::Accepted);
    };
    page.Add();
    // The page edits the window's own list, but the actions learn of it only through this call.
    m_main->SynchronizeKeystrokesWithActions(&page.RemovedCommands().List());

    QAction* item = MenuItem(*m_main, QStringLiteral("&Suchen"), actFindText);
    QVERIFY(item);
    QCOMPARE(item->shortcut(), Seq(kCtrlQ));
    QSignalSpy triggered(item, &QAction::triggered);
    // Ctrl+Q runs the search, which opens a dialog; rejecting it lets the key press return. The
    // unchanged text shows that the edit control did not act on the key as well.
    m_prompts.DialogAnswers << [](QDialog&) { return int(QDialog::Rejected); };
    Press(QKeyCombination(Qt::ControlModifier, Qt::Key_Q));
    QCOMPARE(triggered.size(), 1);
    QCOMPARE(editor->Text(), QStringLiteral("eins\nzwei\ndrei"));
}

void tst_TActionShortCuts::deletedKeystroke_removesMenuShortcut()
{
    TSynEdit* editor = StartWithDocument();
    QVERIFY(editor);
    TSynEditKeyStrokes& keys = m_main->EditorOptions().Keystrokes;
    // The default entry is deleted before the new one is added, so that command 1520 has a single
    // keystroke and the deletion below leaves it with none.
    keys.Delete(keys.FindCommand(1520)); // Ctrl+F of the defaults
    keys.Add(1520, kCtrlQ);
    keys.Add(1524, MakeShortCut('J', scAlt)); // actGotoLine
    m_main->SynchronizeKeystrokesWithActions();
    QCOMPARE(m_main->FindAction(actFindText)->shortcut(), Seq(kCtrlQ));

    TKeystrokePage page(keys);
    // The page remembers the command it deleted, and synchronizing clears the shortcut of the
    // actions in that list. Without the list an action such as Find keeps its key when its command
    // has no keystroke left.
    page.Delete(keys.FindCommand(1520));
    m_main->SynchronizeKeystrokesWithActions(&page.RemovedCommands().List());
    QVERIFY(m_main->FindAction(actFindText)->shortcut().isEmpty());
    QSignalSpy triggered(m_main->FindAction(actFindText), &QAction::triggered);
    Press(QKeyCombination(Qt::ControlModifier, Qt::Key_Q));
    QCOMPARE(triggered.size(), 0);

    // Deleting all remembers nothing: the menu keys stay as they were.
    page.DeleteAll();
    m_main->SynchronizeKeystrokesWithActions(&page.RemovedCommands().List());
    QCOMPARE(m_main->FindAction(actGotoLine)->shortcut(), Seq(MakeShortCut('J', scAlt)));
    QCOMPARE(m_main->FindAction(actFileNew)->shortcut(), Seq(MakeShortCut('N', scCtrl)));
}

void tst_TActionShortCuts::standardKeys_followTheirCommands_data()
{
    // Ctrl+C gets a new command; ecCopy's other keystroke Ctrl+Ins is kept or deleted.
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("keepCtrlIns");
    QTest::addColumn<int>("copyKey");
    // For ecCopy the first of its keystrokes counts: Ctrl+C while it is still bound to it, then
    // Ctrl+Ins, and 0 when neither is left.
    QTest::newRow("still ecCopy") << int(ecCopy) << true << int(kCtrlC);
    QTest::newRow("other command: next key")
        << int(ecDeleteLine) << true << int(MakeShortCut(VK_INSERT, scCtrl));
    QTest::newRow("other command: no key") << int(ecDeleteLine) << false << 0;
}

void tst_TActionShortCuts::standardKeys_followTheirCommands()
{
    QFETCH(int, command);
    QFETCH(bool, keepCtrlIns);
    QFETCH(int, copyKey);
    TSynEdit* editor = StartWithDocument();
    QVERIFY(editor);
    TSynEditKeyStrokes& keys = m_main->EditorOptions().Keystrokes;
    // Gives the existing Ctrl+C entry another command in place, so no second entry for the same
    // key arises.
    keys.SetCommand(keys.FindShortcut(kCtrlC), quint16(command));
    if (!keepCtrlIns)
        keys.Delete(keys.FindShortcut(MakeShortCut(VK_INSERT, scCtrl)));
    m_main->SynchronizeKeystrokesWithActions();
    QCOMPARE(m_main->FindAction(actEditCopy)->shortcut(), Seq(quint16(copyKey)));
    QCOMPARE(m_main->FindAction(actEditPaste)->shortcut(), Seq(MakeShortCut('V', scCtrl)));

    // Ctrl+C now reaches the edit control and runs its command there.
    Press(QKeyCombination(Qt::ControlModifier, Qt::Key_C));
    QCOMPARE(editor->Text(), command == ecDeleteLine ? QStringLiteral("eins\ndrei")
                                                     : QStringLiteral("eins\nzwei\ndrei"));
}

void tst_TActionShortCuts::editingAndBookmarkItems_takeFirstKeys()
{
    StartMain();
    TSynEditKeyStrokes& keys = m_main->EditorOptions().Keystrokes;
    // Deleted and added again, Alt+A is the only key of ecSelectAll. ecBlockIndent below keeps its
    // earlier entry, and so its action goes on showing Ctrl+Shift+I, the first one.
    keys.Delete(keys.FindCommand(ecSelectAll));
    keys.Add(ecSelectAll, MakeShortCut('A', scAlt));
    keys.Add(ecBlockIndent, MakeShortCut('I', scAlt)); // after Ctrl+Shift+I
    const int marker3 = keys.FindCommand(ecSetMarker3);
    // Replaces both shortcuts of the entry; the 0 means that there is no second one.
    keys.SetShortCuts(marker3, MakeShortCut(VK_F7, scCtrl), 0);
    keys.Delete(keys.FindCommand(ecGotoMarker4));
    // No list of removed commands is passed, yet the item of bookmark 4 loses its key: bookmark
    // items simply follow the keystrokes, unlike an action such as Find.
    m_main->SynchronizeKeystrokesWithActions();

    QCOMPARE(m_main->FindAction(actEditSelectAll)->shortcut(), Seq(MakeShortCut('A', scAlt)));
    QCOMPARE(m_main->FindAction(actEditIndent)->shortcut(),
             Seq(MakeShortCut('I', scCtrl | scShift)));
    QCOMPARE(m_main->FindAction(actEditSelectToLineEnd)->shortcut(),
             Seq(MakeShortCut(VK_END, scShift)));
    QAction* set3 = MenuItem(*m_main, QStringLiteral("&Suchen/&Bookmarks setzen"),
                             QStringLiteral("miSetBookmark3"));
    QAction* goto4 = MenuItem(*m_main, QStringLiteral("&Suchen/Bookmarks &aufrufen"),
                              QStringLiteral("miGotoBookmark4"));
    QAction* goto5 = MenuItem(*m_main, QStringLiteral("&Suchen/Bookmarks &aufrufen"),
                              QStringLiteral("miGotoBookmark5"));
    QVERIFY(set3 && goto4 && goto5);
    QCOMPARE(set3->shortcut(), Seq(MakeShortCut(VK_F7, scCtrl)));
    // The item carries its editor command as data, so the number has to stay that of the same
    // bookmark after synchronizing.
    QCOMPARE(set3->data().toInt(), ecSetMarker3);
    QVERIFY(goto4->shortcut().isEmpty());
    QCOMPARE(goto5->shortcut(), Seq(MakeShortCut('5', scCtrl)));
}

void tst_TActionShortCuts::clearAndBuild_keysReachEditorThenComeBack()
{
    TSynEdit* editor = StartWithDocument();
    QVERIFY(editor);
    // The default entry of command 1520 is not deleted here. The action shows the key added later,
    // Ctrl+Q, whereas editing items such as Indent show their first one.
    m_main->EditorOptions().Keystrokes.Add(1520, kCtrlQ);
    m_main->SynchronizeKeystrokesWithActions();
    // Counted beforehand, so the checks below hold however many documents are open at this point.
    const int documents = m_main->Documents().size();

    m_main->ClearActionShortCuts();
    m_main->ClearActionShortCuts(); // playback while recording: the first memory counts
    QVERIFY(m_main->FindAction(actFileNew)->shortcut().isEmpty());
    QVERIFY(m_main->FindAction(actFindText)->shortcut().isEmpty());
    // The keys reach the edit control: Ctrl+I is its ecInsertLine, and Ctrl+N its user
    // command 1500, which the window carries out as the action (so that a recording sees it).
    QVERIFY(m_main->FindAction(actEditInsertLine)->shortcut().isEmpty());
    Press(QKeyCombination(Qt::ControlModifier, Qt::Key_I));
    QCOMPARE(editor->Text(), QStringLiteral("eins\n\nzwei\ndrei"));
    Press(QKeyCombination(Qt::ControlModifier, Qt::Key_N));
    QCOMPARE(m_main->Documents().size(), documents + 1);

    m_main->BuildActionShortCuts();
    QCOMPARE(m_main->FindAction(actFileNew)->shortcut(), Seq(MakeShortCut('N', scCtrl)));
    // The remembered key comes back, Ctrl+Q, and not the default Ctrl+F.
    QCOMPARE(m_main->FindAction(actFindText)->shortcut(), Seq(kCtrlQ));
    QCOMPARE(m_main->FindAction(actEditCopy)->shortcut(), Seq(kCtrlC));
    QCOMPARE(m_main->FindAction(actEditSelectAll)->shortcut(), Seq(MakeShortCut('A', scCtrl)));
    QCOMPARE(m_main->FindAction(actEditInsertLine)->shortcut(), Seq(MakeShortCut('I', scCtrl)));
    Press(QKeyCombination(Qt::ControlModifier, Qt::Key_N));
    // One more than before, not two: with the shortcut back, Ctrl+N is taken by the action and
    // does not reach the edit control's command 1500 too.
    QCOMPARE(m_main->Documents().size(), documents + 2);
}

QTEST_MAIN(tst_TActionShortCuts)
#include "tst_TActionShortCuts.moc"
