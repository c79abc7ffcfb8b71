// SPDX-License-Identifier: GPL-3.0-or-later
// Find and replace as the user meets them: the dialogs (answered by clicking their buttons),
// the prompted and unprompted runs in a document, the messages, find next and previous.
#include "core/keys/uActionNames.h"
#include "core/keys/uEditorCommands.h"
#include "core/search/TSearchDialogData.h"
#include "editor/document/TSynEdit.h"
#include "gui/app/TfrmMain.h"
#include "gui/document/TConfirmReplaceDialog.h"
#include "gui/document/TFrmEditor.h"
#include "gui/search/TSearchCommands.h"
#include "gui/search/TTextSearchDialog.h"
#include "util/TScriptedPrompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using namespace ActionName;

namespace {
using TFill = std::function<void(TTextSearchDialog&)>;

// The expected text when a search finds nothing (more). The search text is inserted as typed,
// without escaping.
QString NotFound(const QString& search)
{
    return QStringLiteral("Suchbegriff \"%1\" nicht gefunden!").arg(search);
}

// The expected report after a finished "Alles ersetzen" run. The wording is the same for all
// counts, 0 included.
QString Replaced(int count)
{
    return QStringLiteral("Der Suchvorgang innerhalb des Dokuments ist beendet.\r\n"
                          "Es wurden %1 Ersetzungen durchgeführt.")
        .arg(count);
}

// Lists the entries from the top of the drop-down down, which for the histories is newest first.
QStringList Items(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}
} // namespace

// A test queues its answers in the order in which the run will ask for them: first the find or
// replace dialog, then the confirmations, which share one queue with it, and separately the
// messages. RunCommand then works through them before it returns, so the text, the selection and
// the collected questions can be checked right after the call. What a confirmed dialog stores
// carries over to the next command of the same test, and several tests build on that.
class tst_TSearchReplace : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void menu_itemsKeysAndFindNextEnabling();
    void proposal_data();
    void proposal();
    void histories_caseAndLimits();
    void replaceDialog_promptBoxAndRegexSwitch();
    void findNext_fromCaretInBothDirections();
    void runs_data();
    void runs();
    void prompted_keepsScope_data();
    void prompted_keepsScope();
    void replaceAll_isOneUndoStep();
    void notFound_collapsesTheSelection_data();
    void notFound_collapsesTheSelection();
    void regex_groupsAndEscapes();
    void regex_invalidPattern();
    void readOnly_changesNothing();
    void confirmDialog_placement_data();
    void confirmDialog_placement();
    void commandReport_carriesTheSearch();

private:
    TSynEdit* StartWithDocument(const QString& text);
    // Answers the next find or replace dialog: `fill` sets its widgets, then `button` (an
    // object name) is clicked.
    void AnswerDialog(const TFill& fill, const char* button);
    // Answers the next confirmation by clicking `button`; its question goes to m_questions.
    void AnswerConfirm(const QString& button);
    QStringList MessageTexts() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    TScriptedPrompts m_prompts;
    // Built on m_prompts and declared after it, so it is destroyed first.
    std::unique_ptr<TScriptedPrompts::TInstall> m_install;
    std::unique_ptr<TfrmMain> m_main;
    // Questions of the confirmation dialog in the order asked, filled by AnswerConfirm() and
    // emptied for each test row.
    QStringList m_questions;
};

void tst_TSearchReplace::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Has to come before the window is created, so that it starts with a fresh directory instead
    // of what an earlier test left behind.
    qputenv("JEXEDITOR_HOME", m_dir->path().toUtf8());
    m_prompts = TScriptedPrompts();
    m_questions.clear();
    m_install = std::make_unique<TScriptedPrompts::TInstall>(m_prompts);
    m_main = std::make_unique<TfrmMain>();
    // Connected before show(), since the signal may arrive within that call; waiting afterwards
    // would then only time out.
    QSignalSpy shown(m_main.get(), &TfrmMain::FirstShown);
    m_main->show();
    if (shown.isEmpty())
        QVERIFY(shown.wait(5000));
}

void tst_TSearchReplace::cleanup()
{
    // The window is destroyed while its prompts and its directory are still there.
    m_main.reset();
    m_install.reset();
    m_dir.reset();
}

// Uses the open document if there is one and puts the caret at the start, so searches from the
// caret cover the whole text unless a test moves it. Returns null if no editor could be opened.
TSynEdit* tst_TSearchReplace::StartWithDocument(const QString& text)
{
    if (!m_main->GetSynEditor())
        m_main->RunCommand(actFileNew);
    TSynEdit* editor = m_main->GetSynEditor();
    if (editor) {
        editor->SetText(text);
        editor->SetCaretXY({1, 1});
    }
    return editor;
}

// Only queues the answer; it runs later, while the command has the dialog open. What `fill`
// captures by reference, and the characters `button` points to, must therefore live until the
// command has returned.
void tst_TSearchReplace::AnswerDialog(const TFill& fill, const char* button)
{
    m_prompts.DialogAnswers.enqueue([fill, button](QDialog& d) {
        // Accepts both dialogs, because the replace dialog derives from the find dialog. Some
        // other dialog is rejected with a warning, so the command ends and the test fails on its
        // own checks.
        auto* dialog = qobject_cast<TTextSearchDialog*>(&d);
        if (!dialog) {
            qWarning("expected a find or replace dialog, got %s", qPrintable(d.objectName()));
            return int(QDialog::Rejected);
        }
        // An empty `fill` leaves the dialog with the values it proposed itself.
        if (fill)
            fill(*dialog);
        // The name must belong to a push button of this dialog, as the result of findChild() is
        // used without a check.
        dialog->findChild<QPushButton*>(QString::fromLatin1(button))->click();
        return dialog->result();
    });
}

// Shares the dialog queue with AnswerDialog(), so the order of the calls must match the order in
// which the dialogs appear.
void tst_TSearchReplace::AnswerConfirm(const QString& button)
{
    m_prompts.DialogAnswers.enqueue([this, button](QDialog& d) {
        auto* dialog = qobject_cast<TConfirmReplaceDialog*>(&d);
        if (!dialog) {
            qWarning("expected the confirmation, got %s", qPrintable(d.objectName()));
            return int(QDialog::Rejected);
        }
        m_questions << dialog->lblConfirmation->text();
        dialog->findChild<QPushButton*>(button)->click();
        return dialog->result();
    });
}

// Collects the message texts in the order shown, so one comparison checks both their wording and
// their number.
QStringList tst_TSearchReplace::MessageTexts() const
{
    QStringList texts;
    for (const TScriptedPrompts::TAsked& asked : m_prompts.Messages())
        texts << asked.Text;
    return texts;
}

void tst_TSearchReplace::menu_itemsKeysAndFindNextEnabling()
{
    struct TItem
    {
        const char* Name;
        const char* Caption;
        QKeySequence Key;
    };
    const TItem items[] = {
        {"actFindText", "&Suchen", QKeySequence(Qt::CTRL | Qt::Key_F)},
        {"actReplaceText", "&Ersetzen", QKeySequence(Qt::CTRL | Qt::Key_R)},
        {"actFindNext", "&Vorwärts weitersuchen", QKeySequence(Qt::Key_F3)},
        {"actFindPrev", "&Rückwärts weitersuchen", QKeySequence(Qt::ALT | Qt::Key_F3)},
    };
    QMenu* menu = m_main->Menu(QStringLiteral("&Suchen"));
    for (const TItem& item : items) {
        QAction* action = m_main->FindAction(QString::fromLatin1(item.Name));
        QVERIFY2(action && menu->actions().contains(action), item.Name);
        QCOMPARE(action->text(), QString::fromUtf8(item.Caption));
        QCOMPARE(action->shortcut(), item.Key);
    }
    QAction* next = m_main->FindAction(QString(actFindNext));
    QAction* prev = m_main->FindAction(QString(actFindPrev));
    QVERIFY(StartWithDocument(QStringLiteral("eins zwei")));
    // Usable after a confirmed find, not after a cancelled one, never without a document.
    QVERIFY(m_main->FindAction(QString(actFindText))->isEnabled());
    // A document alone is not enough: nothing has been searched for yet.
    QVERIFY(!next->isEnabled() && !prev->isEnabled());
    AnswerDialog([](TTextSearchDialog& d) { d.cbSearchText->setEditText("zwei"); }, "btnOK");
    QVERIFY(m_main->RunCommand(actFindText));
    QVERIFY(next->isEnabled() && prev->isEnabled());
    AnswerDialog({}, "btnCancel");
    QVERIFY(m_main->RunCommand(actFindText));
    QVERIFY(!next->isEnabled() && !prev->isEnabled());
    // Confirms the proposed text, which is the "zwei" still selected by the first find.
    AnswerDialog({}, "btnOK");
    QVERIFY(m_main->RunCommand(actFindText));
    // "zwei" is the last word of the text and already found, so F3 has nothing ahead of it and
    // brings up the not-found message.
    m_prompts.MessageAnswers.enqueue(idOK);
    // The keys reach the commands through the window's shortcut dispatch.
    QVERIFY(m_main->DispatchShortcut(QKeyCombination(Qt::Key_F3)));
    m_main->RunCommand(actWindowCloseAll);
    QVERIFY(!next->isEnabled() && !prev->isEnabled());
    QVERIFY(!m_main->FindAction(QString(actFindText))->isEnabled());
    QVERIFY(!m_main->FindAction(QString(actReplaceText))->isEnabled());
}

void tst_TSearchReplace::proposal_data()
{
    QTest::addColumn<TBufferCoord>("from"); // selection start, or the caret
    QTest::addColumn<TBufferCoord>("to");   // selection end; {0,0}: none
    QTest::addColumn<QString>("proposed");

    // The last text searched with the find dialog is "vier".
    QTest::newRow("selection in one line") << TBufferCoord{3, 1} << TBufferCoord{8, 1} << "ns zw";
    QTest::newRow("selection over two lines: the word at the caret")
        << TBufferCoord{3, 1} << TBufferCoord{2, 2} << "drei";
    QTest::newRow("caret in a word") << TBufferCoord{7, 1} << TBufferCoord{0, 0} << "zwei";
    QTest::newRow("caret at a word's end") << TBufferCoord{10, 1} << TBufferCoord{0, 0} << "zwei";
    QTest::newRow("caret on blanks: the last text")
        << TBufferCoord{12, 1} << TBufferCoord{0, 0} << "vier";
}

void tst_TSearchReplace::proposal()
{
    QFETCH(TBufferCoord, from);
    QFETCH(TBufferCoord, to);
    QFETCH(QString, proposed);

    TSynEdit* editor = StartWithDocument(QStringLiteral("eins zwei   \ndrei vier"));
    QVERIFY(editor);
    // Sets the remembered text directly, so no search has to run first and move the caret.
    m_main->SearchCommands().FindSearchText = QStringLiteral("vier");
    // A line of 0 marks an end that is not given; the row then only places the caret.
    if (to.Line)
        editor->SetBlock(from, to);
    else
        editor->SetCaretXY(from);
    QString shown;
    // Cancelled, since only the proposal matters here: no search runs and no message has to be
    // answered.
    AnswerDialog([&](TTextSearchDialog& d) { shown = d.cbSearchText->currentText(); }, "btnCancel");
    QVERIFY(m_main->RunCommand(actFindText));
    QCOMPARE(shown, proposed);
}

void tst_TSearchReplace::histories_caseAndLimits()
{
    // Only blanks, so the document has no word to propose and none of the searches below finds a
    // match.
    QVERIFY(StartWithDocument(QStringLiteral("   ")));
    // A reference to the window's own settings: it shows what each command stores without fetching
    // them again.
    TJexSearchSettings& stored = m_main->SearchSettings();
    stored.SearchHistory = QStringList{"alpha", "Beta", "gamma", "delta"};
    stored.ReplaceHistory = QStringList{"eins"};

    // Another spelling of an entry: one entry, as just searched, at the top. The find dialog
    // keeps ten entries whatever the option says.
    m_main->Options().SearchHistoryCount = 3;
    AnswerDialog([](TTextSearchDialog& d) { d.cbSearchText->setEditText("BETA"); }, "btnOK");
    m_prompts.MessageAnswers.enqueue(idOK); // not found
    QVERIFY(m_main->RunCommand(actFindText));
    // "BETA" took the place of "Beta" and moved up. Four entries remain although the option says
    // 3.
    QCOMPARE(stored.SearchHistory, (QStringList{"BETA", "alpha", "gamma", "delta"}));

    // The replace dialog hands back at most SearchHistoryCount entries of each history;
    // "Alles ersetzen" puts the search text on top, but not the replacement.
    QStringList shownSearch;
    AnswerDialog(
        [&](TTextSearchDialog& d) {
            auto& r = static_cast<TTextReplaceDialog&>(d);
            shownSearch = Items(r.cbSearchText);
            r.cbSearchText->setEditText("neu");
            r.cbReplaceText->setEditText("zwei");
        },
        "btnReplaceAll");
    m_prompts.MessageAnswers.enqueue(idOK); // not found
    QVERIFY(m_main->RunCommand(actReplaceText));
    QCOMPARE(shownSearch.size(), 4); // no limit on the way in
    // "neu" on top of the four entries makes five; the limit of 3 then drops "gamma" and "delta".
    QCOMPARE(stored.SearchHistory, (QStringList{"neu", "BETA", "alpha"}));
    // The "zwei" typed as replacement was used for this run but not stored.
    QCOMPARE(stored.ReplaceHistory, QStringList{"eins"});

    // OK puts the replacement on top too; a cancelled dialog stores nothing.
    AnswerDialog(
        [](TTextSearchDialog& d) {
            static_cast<TTextReplaceDialog&>(d).cbReplaceText->setEditText("drei");
        },
        "btnOK");
    m_prompts.MessageAnswers.enqueue(idOK);
    QVERIFY(m_main->RunCommand(actReplaceText));
    QCOMPARE(stored.ReplaceHistory, (QStringList{"drei", "eins"}));
    AnswerDialog([](TTextSearchDialog& d) { d.cbSearchText->setEditText("weg"); }, "btnCancel");
    QVERIFY(m_main->RunCommand(actReplaceText));
    // "weg" was typed into the cancelled dialog and appears neither in the history nor as the
    // remembered search text.
    QCOMPARE(stored.SearchHistory.first(), QStringLiteral("neu"));
    QCOMPARE(m_main->SearchCommands().ReplaceSearchText, QStringLiteral("neu"));
}

// Three commands in a row: the first stores the options, the second shows them and is cancelled,
// the third uses the stored regex option for find next.
void tst_TSearchReplace::replaceDialog_promptBoxAndRegexSwitch()
{
    TSynEdit* editor = StartWithDocument(QStringLiteral("a1 b2 c3"));
    QVERIFY(editor);
    // A confirmed replace with the prompt box and the regex box ticked...
    AnswerDialog(
        [](TTextSearchDialog& d) {
            auto& r = static_cast<TTextReplaceDialog&>(d);
            r.cbSearchText->setEditText("x");
            r.cbPromptReplace->setChecked(true);
            r.cbRegularExpression->setChecked(true);
        },
        "btnOK");
    m_prompts.MessageAnswers.enqueue(idOK); // not found
    QVERIFY(m_main->RunCommand(actReplaceText));
    QVERIFY(m_main->SearchSettings().ReplaceOptions.Contains(ssoPrompt));
    QVERIFY(m_main->SearchSettings().ReplaceOptions.Contains(ssoReplace));
    // ...opens with both ticked; a cancelled one with the box unticked changes nothing.
    bool prompt = false;
    bool regex = false;
    AnswerDialog(
        [&](TTextSearchDialog& d) {
            auto& r = static_cast<TTextReplaceDialog&>(d);
            prompt = r.cbPromptReplace->isChecked();
            regex = r.cbRegularExpression->isChecked();
            // Unticked after its state was read; the cancel has to throw this change away.
            r.cbPromptReplace->setChecked(false);
        },
        "btnCancel");
    QVERIFY(m_main->RunCommand(actReplaceText));
    QVERIFY(prompt && regex);
    QVERIFY(m_main->SearchSettings().ReplaceOptions.Contains(ssoPrompt));

    // The regex box of the replace dialog also governs find next.
    m_main->SearchCommands().FindSearchText = QStringLiteral("[bc]\\d");
    // Switched on by hand, because only the replace dialog was used so far and find next is
    // otherwise enabled by a confirmed find.
    m_main->SearchCommands().FindNextEnabled = true;
    editor->SetCaretXY({1, 1});
    QVERIFY(m_main->RunCommand(actFindNext));
    // The text has no literal "[bc]\d", so a plain search would find nothing. As a pattern it
    // first matches "b2", before "c3".
    QCOMPARE(editor->SelText(), QStringLiteral("b2"));
}

// "ab" stands at columns 1, 4, 7 and 10. Searching backwards from column 7 finds the one at 4 and
// leaves the caret at its start, which is where the steps below begin.
void tst_TSearchReplace::findNext_fromCaretInBothDirections()
{
    TSynEdit* editor = StartWithDocument(QStringLiteral("ab ab ab ab"));
    QVERIFY(editor);
    editor->SetCaretXY({7, 1});
    AnswerDialog(
        [](TTextSearchDialog& d) {
            d.cbSearchText->setEditText("ab");
            d.rbBackward->setChecked(true);
            d.cbSearchFromCursor->setChecked(true);
        },
        "btnOK");
    QVERIFY(m_main->RunCommand(actFindText));
    QCOMPARE(editor->BlockBegin(), (TBufferCoord{4, 1}));
    QCOMPARE(editor->CaretXY(), (TBufferCoord{4, 1}));
    // F3 searches forwards and Alt+F3 backwards, from the caret, whatever the dialog said
    // (so the first F3 finds the occurrence the caret stands before).
    for (const auto& [backwards, at] :
         {std::pair{false, 4}, {false, 7}, {false, 10}, {true, 10}, {true, 7}}) {
        QVERIFY(m_main->RunCommand(backwards ? actFindPrev : actFindNext));
        QCOMPARE(editor->BlockBegin(), (TBufferCoord{at, 1}));
        QCOMPARE(editor->CaretXY(), (TBufferCoord{backwards ? at : at + 2, 1}));
    }
    // F3 and Alt+F3 choose their direction for one search only; the stored option stays as the
    // dialog set it.
    QVERIFY(m_main->SearchSettings().SearchOptions.Contains(ssoBackwards));
    // Find next never replaces and never takes the replace dialog's text.
    m_main->SearchCommands().ReplaceSearchText = QStringLiteral("zz");
    QVERIFY(m_main->RunCommand(actFindNext));
    // The last step back left the caret at 7, in front of that match, so a forward search finds
    // the same one again.
    QCOMPARE(editor->BlockBegin(), (TBufferCoord{7, 1}));
    QCOMPARE(editor->Text(), QStringLiteral("ab ab ab ab"));
    QVERIFY(m_prompts.Messages().isEmpty());
}

// The search text is "foo" throughout. With "btnOK" each match is asked about even if `prompt` is
// false, and the run ends at a "no". With "btnReplaceAll" questions come only if `prompt` is true,
// a "no" just moves on to the next match, and a run that is not cancelled ends with the count.
void tst_TSearchReplace::runs_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("replace");
    QTest::addColumn<QString>("button"); // the replace dialog's button
    QTest::addColumn<bool>("prompt");    // "Mit Bestätigung"
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QStringList>("messages");

    // Two matches in the first line and three in the second, so an unprompted run counts 5 and
    // must cross the line break.
    const QString five = QStringLiteral("foo foo\nfoo foo foo");
    QTest::newRow("three yes, then not found")
        << "x foo foo foo"
        << "bar"
        << "btnOK" << false << QStringList{"btnReplace", "btnReplace", "btnReplace"}
        << "x bar bar bar" << QStringList{NotFound("foo")};
    QTest::newRow("no ends the run silently")
        << "x foo foo foo"
        << "bar"
        << "btnOK" << false << QStringList{"btnSkip"} << "x foo foo foo" << QStringList{};
    QTest::newRow("yes, then cancel") << "x foo foo foo"
                                      << "bar"
                                      << "btnOK" << true << QStringList{"btnReplace", "btnCancel"}
                                      << "x bar foo foo" << QStringList{};
    QTest::newRow("yes to all") << "x foo foo foo"
                                << "bar"
                                << "btnOK" << false << QStringList{"btnReplaceAll"}
                                << "x bar bar bar" << QStringList{};
    QTest::newRow("nothing there")
        << "x"
        << "bar"
        << "btnOK" << false << QStringList{} << "x" << QStringList{NotFound("foo")};
    QTest::newRow("all, unprompted") << five << "bar"
                                     << "btnReplaceAll" << false << QStringList{}
                                     << "bar bar\nbar bar bar" << QStringList{Replaced(5)};
    QTest::newRow("all, prompted: three of five")
        << five << "bar"
        << "btnReplaceAll" << true
        << QStringList{"btnSkip", "btnSkip", "btnReplace", "btnReplace", "btnReplace"}
        << "foo foo\nbar bar bar" << QStringList{Replaced(3)};
    // Skipping the first and then choosing all replaces the second to the fifth match: 5 - 1 = 4.
    QTest::newRow("all, prompted, yes to all at the second")
        << five << "bar"
        << "btnReplaceAll" << true << QStringList{"btnSkip", "btnReplaceAll"}
        << "foo bar\nbar bar bar" << QStringList{Replaced(4)};
    // What was replaced before the cancel stays, but no count is reported.
    QTest::newRow("all, prompted, cancelled")
        << five << "bar"
        << "btnReplaceAll" << true << QStringList{"btnReplace", "btnCancel"}
        << "bar foo\nfoo foo foo" << QStringList{};
    // Replacing "foo" by "foo" changes nothing, so no question is asked although the prompt box is
    // ticked, and no match is counted.
    QTest::newRow("by itself, prompted: no question")
        << five << "foo"
        << "btnOK" << true << QStringList{} << five << QStringList{};
    QTest::newRow("by itself, all prompted: 0")
        << five << "foo"
        << "btnReplaceAll" << true << QStringList{} << five << QStringList{Replaced(0)};
}

void tst_TSearchReplace::runs()
{
    QFETCH(QString, text);
    QFETCH(QString, replace);
    QFETCH(QString, button);
    QFETCH(bool, prompt);
    QFETCH(QStringList, answers);
    QFETCH(QString, result);
    QFETCH(QStringList, messages);

    TSynEdit* editor = StartWithDocument(text);
    QVERIFY(editor);
    // Kept in a variable because the queued answer holds only the pointer, which must stay valid
    // until RunCommand has used it.
    const QByteArray buttonName = button.toLatin1();
    AnswerDialog(
        [&](TTextSearchDialog& d) {
            auto& r = static_cast<TTextReplaceDialog&>(d);
            r.cbSearchText->setEditText("foo");
            r.cbReplaceText->setEditText(replace);
            r.cbPromptReplace->setChecked(prompt);
            r.cbSearchFromCursor->setChecked(true);
        },
        buttonName.constData());
    // Queued after the dialog's own answer, since both kinds are taken from the same queue.
    for (const QString& answer : answers)
        AnswerConfirm(answer);
    for (int i = 0; i < messages.size(); ++i)
        m_prompts.MessageAnswers.enqueue(idOK);
    QVERIFY(m_main->RunCommand(actReplaceText));

    QCOMPARE(editor->Text(), result);
    QCOMPARE(MessageTexts(), messages);
    QVERIFY(m_prompts.DialogAnswers.isEmpty()); // every answer was asked for
    // Together with the empty queue this shows that exactly the expected number of questions was
    // asked, neither fewer nor more.
    QCOMPARE(m_questions.size(), answers.size());
    for (const QString& question : m_questions)
        QCOMPARE(question, QStringLiteral("Dieses Auftreten von \"foo\" ersetzen ?"));
    // Only the not-found message beeps; the replacement report and a silent end do not.
    QCOMPARE(m_prompts.BeepCount(), messages.contains(NotFound("foo")) ? 1 : 0);
    // The answer given last stays for the document.
    const TFrmEditor* document = m_main->ActiveEditor();
    // Rows without a question are skipped, as no answer was given that could be remembered. The 0
    // at the end of the chain stands for the rows whose last answer was "btnCancel".
    if (!answers.isEmpty())
        QCOMPARE(document->LastReplaceAction,
                 TConfirmReplaceDialog::ReplaceActionFor(
                     answers.last() == "btnReplace"      ? TConfirmReplaceDialog::ResultReplace
                     : answers.last() == "btnSkip"       ? TConfirmReplaceDialog::ResultSkip
                     : answers.last() == "btnReplaceAll" ? TConfirmReplaceDialog::ResultReplaceAll
                                                         : 0));
}

// Each row ends with the not-found message once its "yes" answers are used up. A scope that is too
// wide would ask a further question, and one that is too narrow would ask too few.
void tst_TSearchReplace::prompted_keepsScope_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("search");
    QTest::addColumn<TBufferCoord>("from"); // selection start or caret
    QTest::addColumn<TBufferCoord>("to");   // selection end; {0,0}: none
    QTest::addColumn<bool>("inSelection");
    QTest::addColumn<bool>("fromCursor");
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<QString>("replace");
    QTest::addColumn<int>("yes"); // "&Ja" answers, then "not found"
    QTest::addColumn<QString>("result");

    // The replacement holds the search text: a run that started again at the top would ask
    // at the new text.
    QTest::newRow("entire scope goes on after the replacement")
        << "a-a-a"
        << "a" << TBufferCoord{5, 1} << TBufferCoord{0, 0} << false << false << false << "aa" << 3
        << "aa-aa-aa";
    QTest::newRow("the selection stays the scope")
        << "ab ab\nab ab"
        << "ab" << TBufferCoord{1, 1} << TBufferCoord{6, 1} << true << true << false << "xyz" << 2
        << "xyz xyz\nab ab";
    QTest::newRow("the selection, backwards")
        << "ab ab ab\nab"
        << "ab" << TBufferCoord{4, 1} << TBufferCoord{9, 1} << true << true << true << "abab" << 2
        << "ab abab abab\nab";
    QTest::newRow("from the caret") << "ab ab ab"
                                    << "ab" << TBufferCoord{3, 1} << TBufferCoord{0, 0} << false
                                    << true << false << "b" << 2 << "ab b b";
}

void tst_TSearchReplace::prompted_keepsScope()
{
    QFETCH(QString, text);
    QFETCH(QString, search);
    QFETCH(TBufferCoord, from);
    QFETCH(TBufferCoord, to);
    QFETCH(bool, inSelection);
    QFETCH(bool, fromCursor);
    QFETCH(bool, backwards);
    QFETCH(QString, replace);
    QFETCH(int, yes);
    QFETCH(QString, result);

    TSynEdit* editor = StartWithDocument(text);
    QVERIFY(editor);
    if (to.Line)
        editor->SetBlock(from, to);
    else
        editor->SetCaretXY(from);
    AnswerDialog(
        [&](TTextSearchDialog& d) {
            auto& r = static_cast<TTextReplaceDialog&>(d);
            r.cbSearchText->setEditText(search);
            r.cbReplaceText->setEditText(replace);
            // In the selection rows both this box and "from cursor" are ticked; the result shows
            // that the selection then sets the limits.
            r.cbSearchSelectedOnly->setChecked(inSelection);
            r.cbSearchFromCursor->setChecked(fromCursor);
            (backwards ? r.rbBackward : r.rbForward)->setChecked(true);
            r.cbSearchCaseSensitive->setChecked(true);
        },
        "btnOK");
    for (int i = 0; i < yes; ++i)
        AnswerConfirm(QStringLiteral("btnReplace"));
    // For the not-found message that ends the run after the last "yes".
    m_prompts.MessageAnswers.enqueue(idOK);
    QVERIFY(m_main->RunCommand(actReplaceText));
    QCOMPARE(editor->Text(), result);
    QCOMPARE(MessageTexts(), QStringList{NotFound(search)});
    QCOMPARE(m_questions.size(), yes);
}

// First undoes one "replace all" with five matches, then a run of single replacements on the
// restored text, and compares how much a single undo takes back.
void tst_TSearchReplace::replaceAll_isOneUndoStep()
{
    const QString text = QStringLiteral("foo foo\nfoo foo foo");
    TSynEdit* editor = StartWithDocument(text);
    QVERIFY(editor);
    editor->SetModified(false);
    AnswerDialog(
        [](TTextSearchDialog& d) {
            auto& r = static_cast<TTextReplaceDialog&>(d);
            r.cbSearchText->setEditText("foo");
            r.cbReplaceText->setEditText("x");
        },
        "btnReplaceAll");
    m_prompts.MessageAnswers.enqueue(idOK);
    QVERIFY(m_main->RunCommand(actReplaceText));
    QCOMPARE(editor->Text(), QStringLiteral("x x\nx x x"));
    // One undo has to bring back all five matches in both lines.
    editor->ExecuteCommand(ecUndo);
    QCOMPARE(editor->Text(), text);

    // Three single replacements are three steps.
    editor->SetCaretXY({1, 1});
    // Nothing is filled in: the dialog still offers "foo" and the replacement "x" from the run
    // before.
    AnswerDialog({}, "btnOK");
    for (int i = 0; i < 3; ++i)
        AnswerConfirm(QStringLiteral("btnReplace"));
    AnswerConfirm(QStringLiteral("btnCancel"));
    QVERIFY(m_main->RunCommand(actReplaceText));
    QCOMPARE(editor->Text(), QStringLiteral("x x\nx foo foo"));
    editor->ExecuteCommand(ecUndo);
    QCOMPARE(editor->Text(), QStringLiteral("x x\nfoo foo foo"));
}

void tst_TSearchReplace::notFound_collapsesTheSelection_data()
{
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<TBufferCoord>("caret");
    QTest::newRow("forwards: at the end") << false << TBufferCoord{8, 2};
    QTest::newRow("backwards: at the start") << true << TBufferCoord{3, 2};
}

void tst_TSearchReplace::notFound_collapsesTheSelection()
{
    QFETCH(bool, backwards);
    QFETCH(TBufferCoord, caret);

    TSynEdit* editor = StartWithDocument(QStringLiteral("eins\nzwei drei\nvier"));
    QVERIFY(editor);
    editor->SetBlock({3, 2}, {8, 2});
    AnswerDialog(
        [&](TTextSearchDialog& d) {
            d.cbSearchText->setEditText("fünf");
            (backwards ? d.rbBackward : d.rbForward)->setChecked(true);
            // With this box ticked the search starts at the selection instead of covering the
            // whole document.
            d.cbSearchFromCursor->setChecked(true);
        },
        "btnOK");
    m_prompts.MessageAnswers.enqueue(idOK);
    QVERIFY(m_main->RunCommand(actFindText));
    QCOMPARE(MessageTexts(), QStringList{NotFound("fünf")});
    QCOMPARE(m_prompts.Messages().first().Caption, QStringLiteral("Jex Editor - Information"));
    QCOMPARE(m_prompts.BeepCount(), 1);
    // The selection is gone, so the caret position below is the only trace it leaves.
    QVERIFY(!editor->SelAvail());
    QCOMPARE(editor->CaretXY(), caret);
}

void tst_TSearchReplace::regex_groupsAndEscapes()
{
    TSynEdit* editor = StartWithDocument(QStringLiteral("key-value\nleft-right"));
    QVERIFY(editor);
    // Runs one regex "replace all" over the whole document. It takes copies of both texts for the
    // queued answer and queues the closing message as well.
    const auto replaceAll = [&](const QString& search, const QString& replace) {
        AnswerDialog(
            [=](TTextSearchDialog& d) {
                auto& r = static_cast<TTextReplaceDialog&>(d);
                r.cbSearchText->setEditText(search);
                r.cbReplaceText->setEditText(replace);
                r.cbRegularExpression->setChecked(true);
                // The first call may leave the caret somewhere else, and the second has to cover
                // the text from the top again.
                r.cbSearchFromCursor->setChecked(false);
            },
            "btnReplaceAll");
        m_prompts.MessageAnswers.enqueue(idOK);
        return m_main->RunCommand(actReplaceText);
    };
    // The groups are swapped: "key-value" gives $1 = "key" and $2 = "value", hence "value=key".
    QVERIFY(replaceAll(QStringLiteral("(\\w+)-(\\w+)"), QStringLiteral("$2=$1")));
    QCOMPARE(editor->Text(), QStringLiteral("value=key\nright=left"));
    // A backslash makes the dollar sign literal, and braces mark a group number. In "value=key"
    // the match is "=key" with group 1 = "key", which becomes " $1 key".
    QVERIFY(replaceAll(QStringLiteral("=(\\w+)"), QStringLiteral(" \\$1 ${1}")));
    QCOMPARE(editor->Text(), QStringLiteral("value $1 key\nright $1 left"));
    QCOMPARE(MessageTexts(), (QStringList{Replaced(2), Replaced(2)}));
}

void tst_TSearchReplace::regex_invalidPattern()
{
    TSynEdit* editor = StartWithDocument(QStringLiteral("a(b a(b"));
    QVERIFY(editor);
    // OK with a broken pattern: the error, and the dialog stays with the text to mend.
    QString afterError;
    int cursor = -1;
    bool openAfterError = false;
    // Written out instead of using AnswerDialog(), because this dialog gets two clicks on OK: one
    // that must fail and one with the mended pattern.
    m_prompts.DialogAnswers.enqueue([&](QDialog& d) {
        auto& dialog = static_cast<TTextSearchDialog&>(d);
        dialog.cbSearchText->setEditText("a(b");
        dialog.cbRegularExpression->setChecked(true);
        // A value that neither accepting nor rejecting sets. If it is still there after the click,
        // the dialog did not close.
        dialog.setResult(-1);
        dialog.btnOK->click();
        openAfterError = dialog.result() == -1;
        afterError = dialog.cbSearchText->currentText();
        cursor = dialog.cbSearchText->lineEdit()->cursorPosition();
        dialog.cbSearchText->setEditText("a\\(b");
        dialog.btnOK->click();
        return dialog.result();
    });
    m_prompts.MessageAnswers.enqueue(idOK);
    QVERIFY(m_main->RunCommand(actFindText));
    QVERIFY(openAfterError);
    QCOMPARE(afterError, QStringLiteral("a(b"));
    // The cursor stands behind the last of the three characters, ready for typing. The message
    // below speaks of character 4, one past the end, where the closing bracket was expected.
    QCOMPARE(cursor, 3);
    const QList<TScriptedPrompts::TAsked> messages = m_prompts.Messages();
    // The error is the only message; the second click found its match and needed none.
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].DlgType, mtError);
    QVERIFY2(messages[0].Text.startsWith(
                 QStringLiteral("Der reguläre Ausdruck \"a(b\" ist ungültig:\r\n")),
             qPrintable(messages[0].Text));
    QVERIFY2(messages[0].Text.endsWith(QStringLiteral("(bei Zeichen 4).")),
             qPrintable(messages[0].Text));
    QCOMPARE(editor->SelText(), QStringLiteral("a(b"));
    // The broken pattern did not get into the history, only the one that was accepted.
    QCOMPARE(m_main->SearchSettings().SearchHistory, QStringList{"a\\(b"});

    // A broken pattern reaching the document another way (find next with a text found
    // plainly) gives the same message and changes nothing.
    m_main->SearchCommands().FindSearchText = QStringLiteral("(");
    editor->SetCaretXY({1, 1});
    // Drops the messages recorded so far, so the counts below belong to find next alone.
    m_prompts.Clear();
    m_prompts.MessageAnswers.enqueue(idOK);
    QVERIFY(m_main->RunCommand(actFindNext));
    QCOMPARE(m_prompts.Messages().size(), 1);
    QVERIFY(m_prompts.Messages()[0].Text.contains(QStringLiteral("\"(\" ist ungültig")));
    QCOMPARE(editor->CaretXY(), (TBufferCoord{1, 1}));
    // A broken pattern is not treated as "not found", which would have beeped.
    QCOMPARE(m_prompts.BeepCount(), 0);
}

// The two matches in a read-only document are not counted as replaced, so the run reports 0
// instead of "not found". Searching still works there, and "bar" is not found because it was never
// written.
void tst_TSearchReplace::readOnly_changesNothing()
{
    TSynEdit* editor = StartWithDocument(QStringLiteral("foo foo"));
    QVERIFY(editor);
    editor->SetReadOnly(true);
    AnswerDialog(
        [](TTextSearchDialog& d) {
            auto& r = static_cast<TTextReplaceDialog&>(d);
            r.cbSearchText->setEditText("foo");
            r.cbReplaceText->setEditText("bar");
        },
        "btnReplaceAll");
    m_prompts.MessageAnswers.enqueue(idOK);
    QVERIFY(m_main->RunCommand(actReplaceText));
    QCOMPARE(editor->Text(), QStringLiteral("foo foo"));
    QCOMPARE(MessageTexts(), QStringList{Replaced(0)});

    m_prompts.Clear();
    AnswerDialog([](TTextSearchDialog& d) { d.cbSearchText->setEditText("bar"); }, "btnOK");
    m_prompts.MessageAnswers.enqueue(idOK);
    QVERIFY(m_main->RunCommand(actFindText));
    QCOMPARE(MessageTexts(), QStringList{NotFound("bar")});
}

// The vertical distance to the line is 4 pixels on either side. Line top 150 ends at 166, so the
// dialog goes to 170. With top 284 the line ends exactly at 300 and still counts as upper part.
// With 285 it ends at 301 and the dialog moves above: 285 - 100 - 4 = 181.
void tst_TSearchReplace::confirmDialog_placement_data()
{
    QTest::addColumn<QRect>("editor");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("lineTop");
    QTest::addColumn<QPoint>("position");

    // A dialog of 330 by 100; lines are 16 pixels high. The lowest third starts at 100 + 200.
    QTest::newRow("upper part: below the line, at x")
        << QRect(50, 100, 600, 300) << 120 << 150 << QPoint(120, 170);
    QTest::newRow("line bottom on the border: still below")
        << QRect(50, 100, 600, 300) << 120 << 284 << QPoint(120, 304);
    QTest::newRow("lowest third: above the line")
        << QRect(50, 100, 600, 300) << 120 << 285 << QPoint(120, 181);
    // The right edge is 50 + 600 = 650, so the dialog may start at 650 - 330 = 320 at most.
    QTest::newRow("near the right edge: kept inside")
        << QRect(50, 100, 600, 300) << 500 << 150 << QPoint(320, 170);
    // Centring gives 50 + (201 - 330) / 2. The division rounds towards zero, -129 / 2 = -64, so x
    // is -14 and the dialog sticks out on both sides.
    QTest::newRow("narrow window: centred")
        << QRect(50, 100, 201, 300) << 120 << 150 << QPoint(-14, 170);
    QTest::newRow("as wide as the dialog: centred")
        << QRect(50, 100, 330, 300) << 120 << 150 << QPoint(50, 170);
}

void tst_TSearchReplace::confirmDialog_placement()
{
    QFETCH(QRect, editor);
    QFETCH(int, x);
    QFETCH(int, lineTop);
    QFETCH(QPoint, position);
    // Computed from plain numbers with a fixed size, so these expectations do not depend on fonts
    // or style.
    QCOMPARE(TConfirmReplaceDialog::Placement(editor, x, lineTop, lineTop + 16, QSize(330, 100)),
             position);

    // The real dialog moves there, with the question set.
    TConfirmReplaceDialog dialog;
    dialog.PrepareShow(editor, x, lineTop, lineTop + 16, QStringLiteral("ä\"b"));
    // Uses the dialog's actual size, which may differ a little from the 330 by 100 of the table;
    // the last check only asks for a minimum.
    QCOMPARE(dialog.pos(),
             TConfirmReplaceDialog::Placement(editor, x, lineTop, lineTop + 16, dialog.size()));
    QCOMPARE(dialog.lblConfirmation->text(),
             QStringLiteral("Dieses Auftreten von \"ä\"b\" ersetzen ?"));
    QVERIFY(dialog.width() >= 328 && dialog.height() >= 98);
}

// Runs replace, find and find next in this order and checks that each command is reported once,
// with the search that was really run.
void tst_TSearchReplace::commandReport_carriesTheSearch()
{
    QVERIFY(StartWithDocument(QStringLiteral("foo")));
    // Created after the document is open, so that a command needed for opening it is not among the
    // reports.
    QSignalSpy reported(m_main.get(), &TfrmMain::CommandExecuted);
    AnswerDialog(
        [](TTextSearchDialog& d) {
            auto& r = static_cast<TTextReplaceDialog&>(d);
            r.cbSearchText->setEditText("o");
            r.cbReplaceText->setEditText("0");
            r.cbRegularExpression->setChecked(true);
        },
        "btnReplaceAll");
    m_prompts.MessageAnswers.enqueue(idOK);
    QVERIFY(m_main->RunCommand(actReplaceText));
    AnswerDialog([](TTextSearchDialog& d) { d.cbSearchText->setEditText("f"); }, "btnOK");
    QVERIFY(m_main->RunCommand(actFindText));
    // Needed for find next only: "foo" has a single "f", which the find before it has already
    // found.
    m_prompts.MessageAnswers.enqueue(idOK);
    QVERIFY(m_main->RunCommand(actFindNext));

    // One report for each command, although the replace changed two characters.
    QCOMPARE(reported.size(), 3);
    // The first argument is the command's number and the third carries the search data. Find,
    // replace and find next have different numbers.
    QCOMPARE(reported[0][0].toInt(), 1521);
    const TSearchEventData replace = reported[0][2].value<TSearchEventData>();
    QCOMPARE(replace.SearchText, QStringLiteral("o"));
    QCOMPARE(replace.ReplaceText, QStringLiteral("0"));
    QVERIFY(replace.UseRegex);
    // The button decides about ssoReplaceAll; ssoPrompt comes from the prompt box, which was left
    // unticked.
    QVERIFY(replace.Options.Contains(ssoReplaceAll) && !replace.Options.Contains(ssoPrompt));
    QCOMPARE(reported[1][0].toInt(), 1520);
    QCOMPARE(reported[1][2].value<TSearchEventData>().SearchText, QStringLiteral("f"));
    QCOMPARE(reported[2][0].toInt(), 1522);
}

// Makes this a test program of its own, with its own main(). The moc output has to follow the
// class, which exists only in this source file.
QTEST_MAIN(tst_TSearchReplace)
#include "tst_TSearchReplace.moc"
