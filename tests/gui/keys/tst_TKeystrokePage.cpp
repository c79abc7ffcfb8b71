// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/keys/TJexKeyCommands.h"
#include "core/keys/TSynEditKeyStrokes.h"
#include "core/keys/uEditorCommands.h"
#include "core/keys/uShortCuts.h"
#include "gui/keys/TJexSynEditKeystrokeEditorForm.h"
#include "gui/keys/TKeystrokePage.h"
#include "util/TScriptedPrompts.h"

#include <QComboBox>
#include <QTest>

#include <memory>

namespace {
// Tests the page that lists key bindings and adds, edits, deletes and resets them. The page works
// directly on m_keys, so each test compares both the table and the displayed rows after an action.
// Dialogs the page opens are answered in order by functions queued in m_prompts, which play the
// user inside the keystroke editor; messages and beeps are recorded there as well.
constexpr quint16 kCtrlC = MakeShortCut('C', scCtrl);
constexpr quint16 kCtrlQ = MakeShortCut('Q', scCtrl);

// A dialog answer that checks the caption and what the editor shows, then sets command and
// keys and confirms.
std::function<int(QDialog&)> Answer(const QString& caption, const QString& shownCommand,
                                    quint16 command, quint16 key, quint16 key2 = 0)
{
    // Captures by copy, because the function runs later, when the page opens its dialog and the
    // arguments of Answer are gone.
    return [=](QDialog& d) {
        // The cast is unchecked, so these answers may only be queued for actions that open the
        // keystroke editor.
        auto& form = static_cast<TJexSynEditKeystrokeEditorForm&>(d);
        // An unexpected caption or command cancels the dialog. The test then fails at a later
        // comparison, as the expected change is missing.
        if (form.windowTitle() != caption || form.cmbCommand->currentText() != shownCommand)
            return int(QDialog::Rejected);
        form.SetCommand(command);
        form.SetKeystroke(key);
        form.SetKeystroke2(key2);
        // Accepts without clicking btnOK, so the editor's own checks on command and keys are not
        // part of these tests.
        return int(QDialog::Accepted);
    };
}
} // namespace

class tst_TKeystrokePage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void rows_showCommandAndKeys_data();
    void rows_showCommandAndKeys();
    void add_appendsOrDropsSilently();
    void edit_changesOrReportsTakenKeys();
    void delete_remembersCommands();
    void deleteAllAndReset();

private:
    // Declared before m_page, which refers to it, so the table outlives the page.
    TSynEditKeyStrokes m_keys;
    std::unique_ptr<TKeystrokePage> m_page;
    TScriptedPrompts m_prompts;
    std::unique_ptr<TScriptedPrompts::TInstall> m_install;
};

void tst_TKeystrokePage::init()
{
    m_prompts = TScriptedPrompts();
    m_install = std::make_unique<TScriptedPrompts::TInstall>(m_prompts);
    // Restores the default bindings before the page is built, so changes made by one test do not
    // reach the next.
    m_keys.ResetDefaults();
    m_page = std::make_unique<TKeystrokePage>(m_keys);
}

void tst_TKeystrokePage::cleanup()
{
    m_page.reset();
    m_install.reset();
}

void tst_TKeystrokePage::rows_showCommandAndKeys_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("key2");
    QTest::addColumn<QStringList>("row");
    QTest::newRow("no key") << int(ecCopy) << 0 << 0 << QStringList{"ecCopy", "<none>"};
    QTest::newRow("one key") << 1520 << int(kCtrlQ) << 0
                             << QStringList{"actFindText", ShortCutToText(kCtrlQ)};
    // Two keys are joined by a single space, and 1999, which has no name of its own, shows as
    // "User Command".
    QTest::newRow("two keys") << 1999 << int(MakeShortCut('K', scCtrl)) << int(kCtrlQ)
                              << QStringList{"User Command",
                                             ShortCutToText(MakeShortCut('K', scCtrl)) + " " +
                                                 ShortCutToText(kCtrlQ)};
}

void tst_TKeystrokePage::rows_showCommandAndKeys()
{
    QFETCH(int, command);
    QFETCH(int, key);
    QFETCH(int, key2);
    QFETCH(QStringList, row);
    m_keys.Add(quint16(command), quint16(key), quint16(key2));
    // The binding was added to m_keys without the page, so the list has to be refilled before its
    // rows are read.
    m_page->Fill();
    QCOMPARE(m_page->RowCount(), m_keys.Count());
    QCOMPARE(m_page->Row(0), (QStringList{"ecUp", ShortCutToText(MakeShortCut(VK_UP, 0))}));
    // Add appends, so the new binding is the last row and the defaults keep their places from row
    // 0.
    QCOMPARE(m_page->Row(m_page->RowCount() - 1), row);
}

void tst_TKeystrokePage::add_appendsOrDropsSilently()
{
    // The old count is also the index at which the appended binding must appear.
    const int count = m_keys.Count();
    m_prompts.DialogAnswers << Answer("Tastendruck hinzufügen", "ecNone", 1520, kCtrlQ)
                            << Answer("Tastendruck hinzufügen", "ecNone", 1521, kCtrlC);
    m_page->Add();
    QCOMPARE(m_keys.Count(), count + 1);
    QCOMPARE(m_keys.Items(count), (TSynEditKeyStroke{1520, kCtrlQ, 0}));
    QCOMPARE(m_page->Row(count).at(0), QStringLiteral("actFindText"));

    m_page->Add(); // Ctrl+C is ecCopy's
    QCOMPARE(m_keys.Count(), count + 1);
    QCOMPARE(m_page->RowCount(), count + 1);
    // A taken key makes Add drop the entry without a word, whereas Edit reports it.
    QVERIFY(m_prompts.Messages().isEmpty());
    QVERIFY(m_prompts.Errors().isEmpty());
}

void tst_TKeystrokePage::edit_changesOrReportsTakenKeys()
{
    const int copy = m_keys.FindShortcut(kCtrlC);
    // The first answer keeps Ctrl+C, which must not count as taken by the very entry being edited.
    // The second expects "ecDeleteLine", the command stored by the first.
    m_prompts.DialogAnswers << Answer("Tastendruck bearbeiten", "ecCopy", ecDeleteLine, kCtrlC)
                            << Answer("Tastendruck bearbeiten", "ecDeleteLine", ecCut,
                                      MakeShortCut('V', scCtrl));
    // Exactly one answer, for the error raised by the second edit.
    m_prompts.MessageAnswers << idOK;
    m_page->Edit(copy);
    QCOMPARE(m_keys.Items(copy), (TSynEditKeyStroke{ecDeleteLine, kCtrlC, 0}));
    QCOMPARE(m_page->Row(copy).at(0), QStringLiteral("ecDeleteLine"));
    QVERIFY(m_prompts.Messages().isEmpty());

    // Ctrl+V is ecPaste's: the command changes, the keys stay.
    m_page->Edit(copy);
    QCOMPARE(m_keys.Items(copy), (TSynEditKeyStroke{ecCut, kCtrlC, 0}));
    QCOMPARE(m_page->Row(copy), (QStringList{"ecCut", ShortCutToText(kCtrlC)}));
    QCOMPARE(m_prompts.Messages().size(), 1);
    QCOMPARE(m_prompts.Messages().at(0).DlgType, mtError);
    QCOMPARE(m_prompts.Messages().at(0).Text,
             QStringLiteral("The keystroke \"%1\" is already assigned to another editor "
                            "command.\r\nThe shortcut for this item has not been changed.")
                 .arg(ShortCutToText(MakeShortCut('V', scCtrl))));

    // -1 stands for no row: the page only beeps, and no dialog answer is left in the queue for it.
    m_page->Edit(-1);
    QCOMPARE(m_prompts.BeepCount(), 1);
}

void tst_TKeystrokePage::delete_remembersCommands()
{
    const int count = m_keys.Count();
    m_page->Delete(m_keys.FindShortcut(kCtrlC));
    // Ctrl+C's row lies after row 0, so deleting it first leaves ecUp at index 0.
    m_page->Delete(0);
    m_page->Delete(-1);
    QCOMPARE(m_prompts.BeepCount(), 1);
    QCOMPARE(m_keys.Count(), count - 2);
    QCOMPARE(m_page->RowCount(), count - 2);
    QCOMPARE(m_keys.FindShortcut(kCtrlC), -1);
    // Commands are remembered in the order of deletion, not of the table, and the refused -1 adds
    // nothing.
    QCOMPARE(m_page->RemovedCommands().List(), (QList<int>{ecCopy, ecUp}));
    QCOMPARE(m_page->Row(0).at(0), QStringLiteral("ecSelUp"));
}

void tst_TKeystrokePage::deleteAllAndReset()
{
    m_page->DeleteAll();
    QCOMPARE(m_keys.Count(), 0);
    QCOMPARE(m_page->RowCount(), 0);
    // Unlike Delete, DeleteAll leaves no commands in the removed list.
    QCOMPARE(m_page->RemovedCommands().Count(), 0);

    m_page->Reset();
    // Builds the expected table in two steps, editor defaults and then application defaults. init
    // used only the first, so the comparison shows that Reset applies both.
    TSynEditKeyStrokes expected;
    expected.ResetDefaults();
    TJexKeyCommands::AddApplicationDefaults(expected);
    QCOMPARE(m_keys, expected);
    QCOMPARE(m_page->RowCount(), expected.Count());
    // The last row is compared through RowTexts, so the check holds whichever binding ends the
    // defaults.
    QCOMPARE(m_page->Row(expected.Count() - 1),
             TKeystrokePage::RowTexts(expected.Items(expected.Count() - 1)));
}

QTEST_MAIN(tst_TKeystrokePage)
#include "tst_TKeystrokePage.moc"
