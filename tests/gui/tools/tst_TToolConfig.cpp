// SPDX-License-Identifier: GPL-3.0-or-later
// The tool dialogs and "Tools konfigurieren" as the user meets them: the dialogs driven through
// their widgets, the settings file and the Tools menu afterwards.
#include "core/keys/uActionNames.h"
#include "core/settings/TIniFile.h"
#include "gui/app/TfrmMain.h"
#include "gui/settings/THistoryMenu.h"
#include "gui/tools/TToolCommands.h"
#include "gui/tools/TfrmConfigTools.h"
#include "gui/tools/TfrmEditTool.h"
#include "util/TScriptedPrompts.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace ActionName;

namespace {
// Builds a record from its caption alone, for example "Make" gives the program "/usr/bin/make".
// Two calls with the same arguments give equal records, which lets the tests state the expected
// data by calling it again.
TJexToolData Tool(const QString& caption, int options = 0)
{
    TJexToolData t;
    t.MenuEntry = caption;
    t.ProgramName = QStringLiteral("/usr/bin/") + caption.toLower();
    t.Parameters = QStringLiteral("\"%PDE%\"");
    // The number is a bit set of options. The command test passes 3 here and expects to read 3
    // back from the settings file.
    t.Options = TJexToolData::OptionsFromInt(options);
    return t;
}

// Reads the captions from the list widget and not from Data(), so it checks what the user sees.
QStringList Captions(const TfrmConfigTools& dialog)
{
    QStringList captions;
    for (int i = 0; i < dialog.lbTools->count(); ++i)
        captions << dialog.lbTools->item(i)->text();
    return captions;
}
} // namespace

// Most slots drive a dialog on its own, without a main window; the command test calls StartMain()
// itself. Answers are queued before the click or command that opens the next dialog, because that
// call doesn't return until the dialog is done.
class tst_TToolConfig : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void editTool_fieldsPlaceholdersAndOk();
    void configTools_addEditDeleteMove();
    void configTools_refusesBrokenLists();
    void command_storesAndShowsTheTools();

private:
    void StartMain();
    // Answers the next "Tool bearbeiten" by filling it with `tool` and pressing OK.
    void AnswerEditTool(const TJexToolData& tool);

    std::unique_ptr<QTemporaryDir> m_dir;
    TScriptedPrompts m_prompts;
    std::unique_ptr<TScriptedPrompts::TInstall> m_install;
    std::unique_ptr<TfrmMain> m_main;
};

void tst_TToolConfig::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    qputenv("JEXEDITOR_HOME", m_dir->path().toUtf8());
    m_prompts = TScriptedPrompts();
    m_install = std::make_unique<TScriptedPrompts::TInstall>(m_prompts);
}

void tst_TToolConfig::cleanup()
{
    // The window goes first, while the scripted prompts and the folder with its settings still
    // exist for anything it does on the way out.
    m_main.reset();
    m_install.reset();
    m_dir.reset();
}

// Started by the slot and not by init(), since it is needed by one test. That slot calls it a
// second time to check what a new start reads from the settings.
void tst_TToolConfig::StartMain()
{
    m_main = std::make_unique<TfrmMain>();
    m_main->Options().CloseQuery = false;
    QSignalSpy shown(m_main.get(), &TfrmMain::FirstShown);
    m_main->show();
    // A signal sent during show() is already in the spy, and waiting would then look for another
    // one. The failure of QVERIFY leaves this helper only, not the slot that called it.
    if (shown.isEmpty())
        QVERIFY(shown.wait(5000));
}

void tst_TToolConfig::AnswerEditTool(const TJexToolData& tool)
{
    m_prompts.DialogAnswers.enqueue([tool](QDialog& d) {
        // The cast isn't checked, so the next dialog to open has to be a TfrmEditTool. Queue this
        // answer right before the action that opens it.
        auto& dialog = static_cast<TfrmEditTool&>(d);
        dialog.SetData(tool);
        // Clicks the real button, so the result comes from the dialog's own OK handling and not
        // from the script.
        dialog.btnOK->click();
        return dialog.result();
    });
}

void tst_TToolConfig::editTool_fieldsPlaceholdersAndOk()
{
    TfrmEditTool dialog;
    TJexToolData tool = Tool(QStringLiteral("Make"), 1 | 4 | 32);
    tool.StartBefore = QStringLiteral("/opt/env.sh");
    tool.OutputAfterTool = QStringLiteral("%PD%.log");
    dialog.SetData(tool);
    // The data must survive the way through the widgets and back, including the options 1 + 4 + 32
    // = 37, of which one ticks a box that is disabled at this point.
    QCOMPARE(dialog.Data(), tool);
    // The stored-output box follows the capture box but keeps its tick.
    QVERIFY(!dialog.cbStoreOutput->isEnabled() && dialog.cbStoreOutput->isChecked());
    dialog.cbCatchOutput->setChecked(true);
    QVERIFY(dialog.cbStoreOutput->isEnabled());

    // A double-click, and Enter while the list has the focus, append the placeholder; the
    // dialog stays open. Enter in the caption closes it.
    dialog.show();
    // Setting the focus and sending keys need a window that is really on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.edParameter->setText(QStringLiteral("-o "));
    dialog.lbParameters->setCurrentRow(1);
    // Sends the list's signal instead of a mouse event. Row 1 holds "%PD%", which is appended to
    // "-o "; row 4 below adds "%D%" behind it.
    emit dialog.lbParameters->itemDoubleClicked(dialog.lbParameters->currentItem());
    QCOMPARE(dialog.edParameter->text(), QStringLiteral("-o %PD%"));
    dialog.lbParameters->setFocus();
    dialog.lbParameters->setCurrentRow(4);
    // Return normally presses the default button of a QDialog. The list has to take the key for
    // itself, otherwise the dialog would close here.
    QTest::keyClick(dialog.lbParameters, Qt::Key_Return);
    QCOMPARE(dialog.edParameter->text(), QStringLiteral("-o %PD%%D%"));
    QVERIFY(dialog.isVisible());
    dialog.edMenu->setFocus();
    QTest::keyClick(dialog.edMenu, Qt::Key_Return);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void tst_TToolConfig::configTools_addEditDeleteMove()
{
    TfrmConfigTools dialog;
    dialog.SetData({Tool("A"), Tool("B"), Tool("C")});
    // New data arrives without a selection, so there is nothing to edit or delete. The edit
    // handler is then called directly, because click() does nothing on a disabled button and would
    // not reach its own guard.
    QVERIFY(!dialog.btnDelete->isEnabled() && !dialog.btnEdit->isEnabled());
    // Without a selection, edit does nothing.
    dialog.btnEditClick();
    QVERIFY(m_prompts.Asked().isEmpty());

    AnswerEditTool(Tool("D", 2));
    dialog.btnAdd->click();
    QCOMPARE(Captions(dialog), (QStringList{"A", "B", "C", "D"}));
    QVERIFY(dialog.btnDelete->isEnabled());

    // Edit: the record takes every field of the dialog; cancel changes nothing.
    dialog.lbTools->setCurrentRow(1);
    AnswerEditTool(Tool("Bee", 8));
    dialog.btnEdit->click();
    // Changes the caption and then reports a rejected dialog. The record must still equal the one
    // from the edit before, so the caller may copy the fields back only after OK.
    m_prompts.DialogAnswers.enqueue([](QDialog& d) {
        static_cast<TfrmEditTool&>(d).edMenu->setText(QStringLiteral("lost"));
        return int(QDialog::Rejected);
    });
    dialog.btnEdit->click();
    QCOMPARE(dialog.Data()[1], Tool("Bee", 8));

    // Moving at the edges changes nothing; the moved entry stays selected.
    dialog.lbTools->setCurrentRow(0);
    // Up on the first row does nothing. Down then turns A, Bee, C, D into Bee, A, C, D and takes
    // the selection along to row 1.
    dialog.btnUp->click();
    dialog.btnDown->click();
    QCOMPARE(Captions(dialog), (QStringList{"Bee", "A", "C", "D"}));
    QCOMPARE(dialog.lbTools->currentRow(), 1);
    dialog.lbTools->setCurrentRow(3);
    dialog.btnDown->click();
    QCOMPARE(dialog.lbTools->currentRow(), 3);

    // Only "Ja" deletes.
    dialog.lbTools->setCurrentRow(2);
    // The answers are used in this order by three clicks: No and Cancel leave four entries, and
    // Yes removes "C", which stays selected throughout.
    m_prompts.MessageAnswers << idNo << idCancel << idYes;
    dialog.btnDelete->click();
    dialog.btnDelete->click();
    QCOMPARE(dialog.lbTools->count(), 4);
    dialog.btnDelete->click();
    QCOMPARE(Captions(dialog), (QStringList{"Bee", "A", "D"}));
    const QList<TScriptedPrompts::TAsked> messages = m_prompts.Messages();
    QCOMPARE(messages.last().Text, QStringLiteral("Tool \"C\" wirklich löschen?"));
    QCOMPARE(messages.last().DlgType, mtConfirmation);
}

void tst_TToolConfig::configTools_refusesBrokenLists()
{
    const struct
    {
        const char* Name;
        TJexToolList Tools;
    } cases[] = {
        {"empty caption", {Tool("A"), Tool("")}},
        {"repeated caption", {Tool("make"), Tool("Make")}},
    };
    for (const auto& c : cases) {
        TfrmConfigTools dialog;
        dialog.SetData(c.Tools);
        // -1 is neither Accepted (1) nor Rejected (0), so the check below notices if the dialog
        // was closed in either way.
        dialog.setResult(-1);
        m_prompts.MessageAnswers.enqueue(idOK);
        dialog.btnOK->click();
        QVERIFY2(dialog.result() == -1, c.Name);
        QCOMPARE(m_prompts.Messages().size(), 1);
        // The message list grows from case to case unless it is emptied, and the count of 1 would
        // fail in the second round.
        m_prompts.Clear();
    }
    // A sixteenth tool is refused before the tool dialog opens.
    TJexToolList fifteen;
    // Fills the list exactly to the limit with T0 to T14. No dialog answer is queued for the click
    // on Add, since the refusal must come before the tool dialog. A full list is still valid, as
    // OK shows at the end.
    for (int i = 0; i < TJexToolData::MaxTools; ++i)
        fifteen.push_back(Tool(QStringLiteral("T%1").arg(i)));
    TfrmConfigTools dialog;
    dialog.SetData(fifteen);
    m_prompts.MessageAnswers.enqueue(idOK);
    dialog.btnAdd->click();
    QCOMPARE(dialog.lbTools->count(), 15);
    QVERIFY(m_prompts.Messages().first().Text.contains(QStringLiteral("höchstens 15")));
    dialog.btnOK->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void tst_TToolConfig::command_storesAndShowsTheTools()
{
    StartMain();
    // Runs the command with a scripted dialog: the answer replaces the dialog's whole list, then
    // presses OK or Cancel. The inner lambda copies its arguments, and the result of RunCommand()
    // is handed back to be verified.
    const auto configure = [this](const TJexToolList& tools, bool ok) {
        m_prompts.DialogAnswers.enqueue([tools, ok](QDialog& d) {
            auto& dialog = static_cast<TfrmConfigTools&>(d);
            dialog.SetData(tools);
            (ok ? dialog.btnOK : dialog.btnCancel)->click();
            return dialog.result();
        });
        return m_main->RunCommand(QString(actConfigTools));
    };
    const auto entries = [this] {
        QStringList texts;
        for (QAction* a : m_main->ToolCommands().ToolsMenu()->EntryActions())
            texts << a->text();
        return texts;
    };
    QVERIFY(configure({Tool("Make", 3), Tool("Lint"), Tool("View")}, true));
    QCOMPARE(entries(), (QStringList{"Make", "Lint", "View"}));
    QMenu* menu = m_main->Menu(mnuExtrasTools);
    QCOMPARE(menu->actions().first(), m_main->FindAction(QString(actConfigTools)));
    {
        const TIniFile ini(m_main->SettingsFile());
        // The default of -1 keeps a missing key apart from a stored 0. Records go to numbered
        // sections from ToolData_0, captions to keys counted from 0, so History2 is the third one.
        QCOMPARE(ini.ReadInteger(QStringLiteral("ToolData_0"), QStringLiteral("Options"), -1), 3);
        QCOMPARE(ini.ReadString(QStringLiteral("Tools"), QStringLiteral("History2"), QString()),
                 QStringLiteral("View"));
    }
    // The dialog opens with the stored records; cancelling changes nothing.
    TJexToolList shown;
    m_prompts.DialogAnswers.enqueue([&shown](QDialog& d) {
        auto& dialog = static_cast<TfrmConfigTools&>(d);
        // Takes the records before the list is emptied, so `shown` holds what the command loaded
        // and not what the script did to it.
        shown = dialog.Data();
        dialog.SetData({});
        dialog.btnCancel->click();
        return dialog.result();
    });
    QVERIFY(m_main->RunCommand(QString(actConfigTools)));
    QCOMPARE(shown, (TJexToolList{Tool("Make", 3), Tool("Lint"), Tool("View")}));
    QCOMPARE(entries().size(), 3);

    // Shrinking to one tool leaves no stale section behind.
    QVERIFY(configure({Tool("Lint")}, true));
    QCOMPARE(entries(), QStringList{"Lint"});
    {
        const TIniFile ini(m_main->SettingsFile());
        QVERIFY(!ini.SectionExists(QStringLiteral("ToolData_1")));
        QVERIFY(!ini.SectionExists(QStringLiteral("ToolData_2")));
    }
    // The entries are usable only while a document is open.
    m_main->RunCommand(QString(actWindowCloseAll));
    QVERIFY(!m_main->ToolCommands().ToolsMenu()->EntryActions().first()->isEnabled());
    m_main->RunCommand(QString(actFileNew));
    QVERIFY(m_main->ToolCommands().ToolsMenu()->EntryActions().first()->isEnabled());

    // A new start shows the stored tools.
    m_main->close();
    // Without this reset, the assignment in StartMain() would construct the new window while the
    // old one still exists, and both would work on the same settings.
    m_main.reset();
    StartMain();
    QCOMPARE(entries(), QStringList{"Lint"});
}

QTEST_MAIN(tst_TToolConfig)
#include "tst_TToolConfig.moc"
