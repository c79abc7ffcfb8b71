// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/keys/TJexKeyCommands.h"
#include "core/keys/TSynEditKeyStrokes.h"
#include "core/keys/uEditorCommands.h"
#include "core/keys/uShortCuts.h"
#include "gui/keys/THotKeyEdit.h"
#include "gui/keys/TJexSynEditKeystrokeEditorForm.h"
#include "util/TScriptedPrompts.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {
// Drives the keystroke editor dialog through its public widgets and setters, checking what it
// shows and returns. init gives each run a fresh form over the shared key table m_keys, plus two
// callbacks that supply the user command names. Text typed into the command box becomes a command
// number, and the two key values are looked up in m_keys to name the current binding. Error
// messages go to m_prompts, which answers them from a prepared queue and records them for the
// checks.
constexpr quint16 kCtrlC = MakeShortCut('C', scCtrl);
constexpr quint16 kCtrlK = MakeShortCut('K', scCtrl);
constexpr quint16 kCtrlQ = MakeShortCut('Q', scCtrl);
constexpr quint16 kAltF4 = MakeShortCut(VK_F4, scAlt);
} // namespace

class tst_TJexSynEditKeystrokeEditorForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void commandBox_completesWhileTyping_data();
    void commandBox_completesWhileTyping();
    void commandBox_exitKeepsOnlyItems();
    void command_readAndShown_data();
    void command_readAndShown();
    void oldCommand_namesTheBinding_data();
    void oldCommand_namesTheBinding();
    void keyFields_captureOneKeyAndClear();
    void ok_needsCommandAndFirstKey();

private:
    // Holds a pointer to m_keys. Members are destroyed in reverse order, so m_keys would go before
    // the form; cleanup therefore releases the form first.
    std::unique_ptr<TJexSynEditKeystrokeEditorForm> m_form;
    TSynEditKeyStrokes m_keys;
    TScriptedPrompts m_prompts;
    std::unique_ptr<TScriptedPrompts::TInstall> m_install;
};

void tst_TJexSynEditKeystrokeEditorForm::init()
{
    // One test object serves every function and data row, so answers and messages left by the
    // previous run are dropped here.
    m_prompts = TScriptedPrompts();
    m_install = std::make_unique<TScriptedPrompts::TInstall>(m_prompts);
    m_keys.ResetDefaults();
    // This extra binding is what the sequence rows of oldCommand_namesTheBinding look up.
    m_keys.Add(1522, kCtrlK, MakeShortCut('B', scCtrl)); // actFindNext on a sequence
    m_form = std::make_unique<TJexSynEditKeystrokeEditorForm>();
    m_form->OnGetUserCommands = [](TJexSynEditKeystrokeEditorForm::TUserCommands& commands) {
        TJexKeyCommands::Instance().GetCommands(commands);
        // An entry numbered 0, which must not reach the command box.
        commands << qMakePair(QStringLiteral("actNothing"), 0);
    };
    m_form->OnGetUserCommandName = [](int command) {
        return TJexKeyCommands::Instance().GetUserCommand(command);
    };
    m_form->SetKeystrokes(&m_keys);
    // Comes after the callbacks are set, because the box takes its user commands from
    // OnGetUserCommands.
    m_form->FillCommands();
}

void tst_TJexSynEditKeystrokeEditorForm::cleanup()
{
    // The form goes while the scripted prompts are still installed, and the installation ends
    // before init makes the next one.
    m_form.reset();
    m_install.reset();
}

void tst_TJexSynEditKeystrokeEditorForm::commandBox_completesWhileTyping_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("selected");
    // Five typed letters match "ecSelLeft": the box takes over the item's letter case and selects
    // the remaining four, "Left".
    QTest::newRow("small letters") << "ecsel"
                                   << "ecSelLeft"
                                   << "Left";
    QTest::newRow("user command") << "ACTFINDT"
                                  << "actFindText"
                                  << "ext";
    QTest::newRow("no item: typed as is") << "xy"
                                          << "xy"
                                          << "";
    // Every prefix up to "ecUp" has an item, but none begins with "ecUpz", so the typed text stays
    // and nothing is selected.
    QTest::newRow("stops completing") << "ecUpz"
                                      << "ecUpz"
                                      << "";
}

void tst_TJexSynEditKeystrokeEditorForm::commandBox_completesWhileTyping()
{
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(QString, selected);
    QLineEdit* edit = m_form->cmbCommand->lineEdit();
    // Keys arrive one at a time, so completion runs after each, and the next key overwrites the
    // selected tail.
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), text);
    QCOMPARE(edit->selectedText(), selected);
}

void tst_TJexSynEditKeystrokeEditorForm::commandBox_exitKeepsOnlyItems()
{
    // The items hold every identifier, then the user commands without those numbered 0.
    QCOMPARE(m_form->cmbCommand->itemText(0), QStringLiteral("ecNone"));
    QCOMPARE(m_form->cmbCommand->findText(QStringLiteral("actNothing")), -1);
    // findText gives -1 for a missing text, so this also fails if actFindText is not in the box at
    // all.
    QVERIFY(m_form->cmbCommand->findText(QStringLiteral("actFindText")) >
            m_form->cmbCommand->findText(QStringLiteral("ecUserFirst")));

    m_form->cmbCommand->setEditText(QStringLiteral("ECCOPY"));
    // Called directly, so the check does not depend on moving the focus. Text that matches an item
    // in another letter case becomes that item, number included; text matching none is cleared.
    m_form->CommandBoxExit();
    QCOMPARE(m_form->cmbCommand->currentText(), QStringLiteral("ecCopy"));
    QCOMPARE(m_form->cmbCommand->currentData().toInt(), ecCopy);
    m_form->cmbCommand->setEditText(QStringLiteral("ecCopyNot"));
    m_form->CommandBoxExit();
    QCOMPARE(m_form->cmbCommand->currentText(), QString());
}

void tst_TJexSynEditKeystrokeEditorForm::command_readAndShown_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("command");
    QTest::newRow("item, any case") << "ACTfindTEXT" << 1520;
    QTest::newRow("identifier") << "eccopy" << int(ecCopy);
    QTest::newRow("number") << "1234" << 1234;
    // Text that is neither an item nor a number reads as 0, the same number as ecNone.
    QTest::newRow("nothing") << "Kopieren" << 0;
}

void tst_TJexSynEditKeystrokeEditorForm::command_readAndShown()
{
    QFETCH(QString, text);
    QFETCH(int, command);
    m_form->cmbCommand->setEditText(text);
    // Read straight from the edited text, without CommandBoxExit having run first.
    QCOMPARE(int(m_form->Command()), command);

    struct TShown
    {
        int Command;
        const char* Name;
    };
    // The opposite direction, from number to text. 1999 has no name of its own and shows as the
    // general "User Command".
    const TShown shown[] = {
        {0, "ecNone"}, {ecSelLeft, "ecSelLeft"}, {1520, "actFindText"}, {1999, "User Command"}};
    for (const TShown& s : shown) {
        m_form->SetCommand(quint16(s.Command));
        QCOMPARE(m_form->cmbCommand->currentText(), QString::fromLatin1(s.Name));
    }
}

void tst_TJexSynEditKeystrokeEditorForm::oldCommand_namesTheBinding_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("key2");
    QTest::addColumn<QString>("text");
    QTest::newRow("bound key") << int(kCtrlC) << 0 << "ecCopy";
    QTest::newRow("free key") << int(kCtrlQ) << 0 << "ecNone";
    // Alt+F4 has no entry in m_keys, yet it is reported as taken because it closes the window.
    QTest::newRow("Alt+F4 free") << int(kAltF4) << 0 << "Close Application";
    QTest::newRow("bound sequence")
        << int(kCtrlK) << int(MakeShortCut('B', scCtrl)) << "actFindNext";
    // Ctrl+K alone clashes with the bound Ctrl+K, Ctrl+B, since it begins that sequence. Ctrl+K,
    // Ctrl+Q in the next row differs in its second key and is free.
    QTest::newRow("first key of a sequence") << int(kCtrlK) << 0 << "actFindNext";
    QTest::newRow("free sequence") << int(kCtrlK) << int(kCtrlQ) << "ecNone";
}

void tst_TJexSynEditKeystrokeEditorForm::oldCommand_namesTheBinding()
{
    // With no key entered yet, the label must already read as free.
    QCOMPARE(m_form->lblOldCommand->text(), QStringLiteral("ecNone"));
    QFETCH(int, key);
    QFETCH(int, key2);
    QFETCH(QString, text);
    m_form->SetKeystroke(quint16(key));
    m_form->SetKeystroke2(quint16(key2));
    // The label is read after both setters, so it has to reflect the pair and not just the first
    // key.
    QCOMPARE(m_form->lblOldCommand->text(), text);
    const QColor colour = m_form->lblOldCommand->palette().color(QPalette::WindowText);
    // Green means free and red means taken; "Close Application" counts as taken although no editor
    // command holds the key.
    QCOMPARE(colour, text == QLatin1String("ecNone") ? QColor(Qt::green) : QColor(Qt::red));
}

void tst_TJexSynEditKeystrokeEditorForm::keyFields_captureOneKeyAndClear()
{
    QTest::keyClick(m_form->hkKeystroke, Qt::Key_F4, Qt::AltModifier);
    QCOMPARE(m_form->Keystroke(), kAltF4);
    QCOMPARE(m_form->lblOldCommand->text(), QStringLiteral("Close Application"));
    // A modifier alone changes nothing; the next key replaces the value.
    QTest::keyClick(m_form->hkKeystroke, Qt::Key_Control, Qt::ControlModifier);
    QCOMPARE(m_form->Keystroke(), kAltF4);
    // The second field captures on its own and leaves the first one's Alt+F4 in place.
    QTest::keyClick(m_form->hkKeystroke2, Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(m_form->Keystroke2(), kCtrlQ);
    QCOMPARE(m_form->hkKeystroke2->text(), ShortCutToText(kCtrlQ));

    // One click empties both fields and also refreshes the label, which returns to "ecNone".
    m_form->btnClearKeys->click();
    QCOMPARE(m_form->Keystroke(), quint16(0));
    QCOMPARE(m_form->Keystroke2(), quint16(0));
    QCOMPARE(m_form->hkKeystroke->text(), QString());
    QCOMPARE(m_form->lblOldCommand->text(), QStringLiteral("ecNone"));
}

void tst_TJexSynEditKeystrokeEditorForm::ok_needsCommandAndFirstKey()
{
    // One answer for each of the two refused attempts below; the third attempt raises no message.
    m_prompts.MessageAnswers << idOK << idOK;
    m_form->SetKeystroke(kCtrlQ);
    // "Kopieren" reads as command 0, so OK is refused for the missing command even though a key is
    // set.
    m_form->cmbCommand->setEditText(QStringLiteral("Kopieren"));
    m_form->btnOK->click();
    m_form->SetCommand(1520);
    m_form->SetKeystroke(0);
    // A second key without a first does not count as an assignment, so this attempt is refused
    // too.
    m_form->SetKeystroke2(kCtrlQ);
    m_form->btnOK->click();
    // Rejected is also the result of a dialog that has not been finished, so this shows that
    // neither click accepted it.
    QCOMPARE(m_form->result(), int(QDialog::Rejected));

    const QList<TScriptedPrompts::TAsked> messages = m_prompts.Messages();
    QCOMPARE(messages.size(), 2);
    QCOMPARE(messages.at(0).Text, QStringLiteral("Sie müssen zunächst ein Kommando auswählen."));
    QCOMPARE(messages.at(1).Text,
             QStringLiteral("Dem Kommando \"actFindText\" muß mindestens eine Taste zugeordnet "
                            "werden."));
    for (const auto& m : messages)
        QCOMPARE(m.DlgType, mtError);

    // Only the first key was missing. Command 1520 and the second key are still set from the
    // attempt before, so OK now accepts.
    m_form->SetKeystroke(kCtrlQ);
    m_form->btnOK->click();
    QCOMPARE(m_form->result(), int(QDialog::Accepted));
    QCOMPARE(m_form->Command(), quint16(1520));
}

// QTEST_MAIN creates the application object that the widgets need. The .moc file is included at
// the end because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_TJexSynEditKeystrokeEditorForm)
#include "tst_TJexSynEditKeystrokeEditorForm.moc"
