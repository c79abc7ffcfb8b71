// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/keys/uActionNames.h"
#include "core/macros/TSynMacro.h"
#include "editor/document/TSynEdit.h"
#include "gui/app/TfrmMain.h"
#include "gui/document/TFrmEditor.h"
#include "gui/macros/TJexSynMacroRecorder.h"
#include "gui/macros/TMacroCommands.h"
#include "gui/macros/TfrmEditMacro.h"
#include "gui/search/TTextSearchDialog.h"
#include "util/TScriptedPrompts.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace ActionName;

namespace {
// Drives the macro recorder through a real main window: keys and commands are recorded, compared
// in their text form, played back, and saved to and loaded from files. init() gives each test a
// temporary folder and a fresh script of prompt answers, then opens the window through
// StartMain(). An answer has to be queued before the key or command that opens its prompt, because
// the prompt is answered while that call is still running. Tests then look at the editor text, the
// recorder state and EventLines(). cleanup() checks the script for errors and takes everything
// down, window first.
const QKeyCombination kRecordKey(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_R);
// This key has two roles: it plays the macro while the recorder is stopped, and pauses or resumes
// while it is recording.
const QKeyCombination kPlayKey(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_P);

void Press(QWidget* widget, QKeyCombination key)
{
    QTest::keyClick(widget, key.key(), key.keyboardModifiers());
}

// The event lines of the macro text, without their indentation.
QStringList EventLines(const QString& macroText)
{
    QStringList lines;
    // The header, begin and end lines start in the first column, so two leading spaces pick out
    // the events. "macro erstes\r\nbegin\r\n  ecChar a\r\nend\r\n" gives the single entry "ecChar
    // a". Text with bare \n line ends would not be split.
    for (const QString& line : macroText.split(QStringLiteral("\r\n")))
        if (line.startsWith(QLatin1String("  ")))
            lines << line.mid(2);
    return lines;
}

// Writes the bytes unchanged, with no line-end translation. The folder must exist already. A
// failed QVERIFY marks the test as failed but returns only from this helper, so the caller goes
// on.
void WriteFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}
} // namespace

class tst_TMacroRecorder : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void recordKeyTwice_acrossAnOpenedFile_andReplayGoesOnThere();
    void nameCancelled_stopsSilently();
    void actions_followTheState();
    void find_recordedOnce_andNothingFoundEndsPlayback();
    void repeat_playsNTimes();
    void files_saveLoadNameAndEditor();
    void user_recordsSavesRestartsLoadsAndPlays();
    void earlierMacroFile_readsAndPlaysTheSame();

private:
    // Also called in the middle of a test to imitate a program restart; the temporary folder and
    // the prompt script stay as they are.
    void StartMain();
    // A new document, focused, in an active main window.
    TSynEdit* NewDocument();
    // The recorder belongs to the current main window, so a reference kept across m_main.reset()
    // would dangle. Call this again instead.
    TJexSynMacroRecorder& Recorder() { return m_main->MacroRecorder(); }
    void AnswerFind(const QString& text);

    // Destruction runs in reverse order of declaration: the window first, then the installed
    // prompts, then their script and the folder last. cleanup() resets in the same order; keep
    // both in step.
    std::unique_ptr<QTemporaryDir> m_dir;
    TScriptedPrompts m_prompts;
    std::unique_ptr<TScriptedPrompts::TInstall> m_install;
    std::unique_ptr<TfrmMain> m_main;
};

void tst_TMacroRecorder::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Set before StartMain(), so that the window is built with the variable already pointing at
    // the temporary folder.
    qputenv("JEXEDITOR_HOME", m_dir->path().toUtf8());
    // Drops the answers and the recorded prompts of the previous test, so counts such as
    // Messages().size() start at zero.
    m_prompts = TScriptedPrompts();
    m_install = std::make_unique<TScriptedPrompts::TInstall>(m_prompts);
    StartMain();
}

void tst_TMacroRecorder::StartMain()
{
    m_main = std::make_unique<TfrmMain>();
    // Only the path is set here; the folder does not exist until a macro is saved.
    m_main->Options().MacroDir = m_dir->filePath(QStringLiteral("macros"));
    // The spy is attached before show() because the signal may already come during that call. In
    // that case wait() would sit there for a second emission until its five seconds run out, so it
    // is skipped.
    QSignalSpy shown(m_main.get(), &TfrmMain::FirstShown);
    m_main->show();
    if (shown.isEmpty())
        QVERIFY(shown.wait(5000));
    m_main->activateWindow();
    // The tests give editors the focus, which needs an active window.
    QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
}

void tst_TMacroRecorder::cleanup()
{
    // A problem noted by the script fails the test even if all its own comparisons passed.
    QCOMPARE(m_prompts.Errors(), QStringList());
    // The window goes while the scripted prompts are still installed, so anything it asks on its
    // way down does not reach a real dialog.
    m_main.reset();
    m_install.reset();
    m_dir.reset();
}

// Works through the actFileNew command, so during a recording it would add an event. The result
// can be null; callers check it themselves, because QVERIFY expands to a plain return, which a
// function with a result cannot use.
TSynEdit* tst_TMacroRecorder::NewDocument()
{
    m_main->RunCommand(actFileNew);
    TSynEdit* editor = m_main->GetSynEditor();
    if (editor)
        editor->setFocus();
    return editor;
}

void tst_TMacroRecorder::AnswerFind(const QString& text)
{
    // The lambda runs later, when the dialog opens, so it holds its own copy of the text. For any
    // other dialog it answers Rejected. Otherwise it clicks the real OK button, so that the
    // dialog's own handling decides the result that is passed on.
    m_prompts.DialogAnswers.enqueue([text](QDialog& d) {
        auto* dialog = qobject_cast<TTextSearchDialog*>(&d);
        if (!dialog)
            return int(QDialog::Rejected);
        dialog->cbSearchText->setEditText(text);
        dialog->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        return dialog->result();
    });
}

void tst_TMacroRecorder::recordKeyTwice_acrossAnOpenedFile_andReplayGoesOnThere()
{
    const QString file = m_dir->filePath(QStringLiteral("opened.txt"));
    WriteFile(file, "rest");
    TSynEdit* first = NewDocument();
    QVERIFY(first);

    m_prompts.InputAnswers.enqueue(QStringLiteral("quer"));
    Press(first, kRecordKey);
    QCOMPARE(Recorder().State(), TSynMacroState::Recording);
    QCOMPARE(m_main->StatusPanel(3), QStringLiteral("REC"));
    QCOMPARE(m_prompts.Asked().at(0).Caption, QStringLiteral("Makro aufzeichnen"));
    // The name prompt comes up with "unnamed" filled in.
    QCOMPARE(m_prompts.Asked().at(0).Value, QStringLiteral("unnamed"));
    QTest::keyClicks(first, QStringLiteral("ab"));
    m_prompts.OpenFileAnswers.enqueue({file});
    QVERIFY(m_main->RunCommand(actFileOpen));
    TSynEdit* opened = m_main->GetSynEditor();
    QVERIFY(opened && opened != first);
    opened->setFocus();
    // Moving to another editor does not end the recording; the same macro goes on collecting keys
    // there.
    QCOMPARE(Recorder().State(), TSynMacroState::Recording);
    QTest::keyClicks(opened, QStringLiteral("c"));
    Press(opened, kRecordKey);
    QCOMPARE(Recorder().State(), TSynMacroState::Stopped);
    QCOMPARE(m_main->StatusPanel(3), QStringLiteral("   "));
    QCOMPARE(Recorder().MacroName(), QStringLiteral("quer"));
    // The open command is recorded with the path that the file prompt returned, as one event
    // between the typed characters.
    QCOMPARE(EventLines(Recorder().GetAsString()),
             (QStringList{"ecChar a", "ecChar b", "actFileOpen '" + file + "'", "ecChar c"}));
    QCOMPARE(first->Text(), QStringLiteral("ab"));
    QCOMPARE(opened->Text(), QStringLiteral("crest"));

    // Played in a fresh document: a and b land there, the file opens again (the window that
    // holds it comes to the front) and c lands in it.
    m_prompts.MessageAnswers.enqueue(idNo); // do not save "opened.txt"
    QVERIFY(m_main->RunCommand(actFileClose));
    TSynEdit* fresh = NewDocument();
    QVERIFY(fresh);
    QVERIFY(m_main->RunCommand(actPlaybackMacro));
    QCOMPARE(Recorder().State(), TSynMacroState::Stopped);
    QCOMPARE(fresh->Text(), QStringLiteral("ab"));
    TSynEdit* reopened = m_main->GetSynEditor();
    QVERIFY(reopened && reopened != fresh);
    // Closing without saving dropped the first c, so the file still held "rest" and one c gives
    // "crest" again. Had it been saved, the result would be "ccrest".
    QCOMPARE(reopened->Text(), QStringLiteral("crest"));
}

void tst_TMacroRecorder::nameCancelled_stopsSilently()
{
    TSynEdit* editor = NewDocument();
    QVERIFY(editor);
    // An empty optional stands for a cancelled prompt, as opposed to an empty name.
    m_prompts.InputAnswers.enqueue(std::nullopt);
    Press(editor, kRecordKey);
    QCOMPARE(Recorder().State(), TSynMacroState::Stopped);
    QCOMPARE(m_main->StatusPanel(3), QStringLiteral("   "));
    QCOMPARE(m_prompts.Messages().size(), 0);
    QVERIFY(m_main->FindAction(QString(actRecordMacro))->isEnabled());
    QVERIFY(!m_main->FindAction(QString(actStopMacro))->isEnabled());
    // The key typed nothing.
    QCOMPARE(editor->Text(), QString());
}

void tst_TMacroRecorder::actions_followTheState()
{
    TSynEdit* editor = NewDocument();
    QVERIFY(editor);
    // Gives one digit each for stop, pause, playback and record, then a space and the status
    // panel. "1100 REC" means that stop and pause are enabled while recording.
    const auto enabled = [this] {
        QString s;
        for (const TJexCommandId& name :
             {actStopMacro, actPauseMacro, actPlaybackMacro, actRecordMacro})
            s += m_main->FindAction(name)->isEnabled() ? '1' : '0';
        return s + ' ' + m_main->StatusPanel(3);
    };
    // Nothing follows the separating space: the panel is still empty before the first recording.
    // After a stop it holds three blanks, which is why the later string ends in four spaces.
    QCOMPARE(enabled(), QStringLiteral("0011 "));
    m_prompts.InputAnswers.enqueue(QStringLiteral("m"));
    QVERIFY(m_main->RunCommand(actRecordMacro));
    QCOMPARE(enabled(), QStringLiteral("1100 REC"));
    QTest::keyClicks(editor, QStringLiteral("x"));
    // The playback key pauses and resumes in the edit control; typing while paused is lost.
    Press(editor, kPlayKey);
    // While paused, stop and record are enabled; pause and playback are not.
    QCOMPARE(enabled(), QStringLiteral("1001 PAUSE"));
    QTest::keyClicks(editor, QStringLiteral("y"));
    Press(editor, kPlayKey);
    QCOMPARE(enabled(), QStringLiteral("1100 REC"));
    QTest::keyClicks(editor, QStringLiteral("z"));
    QVERIFY(m_main->RunCommand(actStopMacro));
    QCOMPARE(enabled(), QStringLiteral("0011    "));
    QCOMPARE(EventLines(Recorder().GetAsString()), (QStringList{"ecChar x", "ecChar z"}));
    // Recording with no document open keeps only main-window commands.
    while (m_main->GetSynEditor()) {
        m_prompts.MessageAnswers.enqueue(idNo);
        QVERIFY(m_main->RunCommand(actFileClose));
        // A document without changes closes without asking and leaves the queued answer behind.
        // Clearing it keeps it from answering some later message.
        m_prompts.MessageAnswers.clear();
    }
    m_prompts.InputAnswers.enqueue(QStringLiteral("m"));
    QVERIFY(m_main->RunCommand(actRecordMacro));
    QVERIFY(m_main->RunCommand(actFileNew));
    QVERIFY(m_main->RunCommand(actStopMacro));
    QCOMPARE(EventLines(Recorder().GetAsString()), QStringList{"actFileNew"});
}

void tst_TMacroRecorder::find_recordedOnce_andNothingFoundEndsPlayback()
{
    TSynEdit* editor = NewDocument();
    QVERIFY(editor);
    editor->SetText(QStringLiteral("alpha beta"));
    // {1, 1} is the start of the text; the search runs from the caret.
    editor->SetCaretXY({1, 1});
    m_prompts.InputAnswers.enqueue(QStringLiteral("m"));
    QVERIFY(m_main->RunCommand(actRecordMacro));
    AnswerFind(QStringLiteral("beta"));
    QVERIFY(m_main->RunCommand(actFindText));
    QTest::keyClicks(editor, QStringLiteral("X"));
    QVERIFY(m_main->RunCommand(actStopMacro));
    const QStringList lines = EventLines(Recorder().GetAsString());
    // The search goes through both a command and its dialog, yet must leave a single event. With
    // the typed X that makes two lines in all.
    QCOMPARE(lines.filter(QStringLiteral("actFindText")).size(), 1);
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines.first().endsWith(QLatin1String(";beta;")));
    // The match stays selected after the search, so the typed X replaces "beta".
    QCOMPARE(editor->Text(), QStringLiteral("alpha X"));

    // Played again there is no "beta": the not-found message ends the playback before X.
    editor->SetCaretXY({1, 1});
    m_prompts.MessageAnswers.enqueue(idOK);
    // The command reports success even though the failed search cuts the playback short.
    QVERIFY(m_main->RunCommand(actPlaybackMacro));
    QCOMPARE(m_prompts.Messages().size(), 1);
    // The caret was put at the start, so an X typed in spite of the failed search would show up as
    // "Xalpha X".
    QCOMPARE(editor->Text(), QStringLiteral("alpha X"));
    QCOMPARE(Recorder().State(), TSynMacroState::Stopped);
    // Another text: the find succeeds and X is typed over it.
    editor->SetText(QStringLiteral("beta beta"));
    editor->SetCaretXY({1, 1});
    QVERIFY(m_main->RunCommand(actPlaybackMacro));
    QCOMPARE(editor->Text(), QStringLiteral("X beta"));
}

void tst_TMacroRecorder::repeat_playsNTimes()
{
    TSynEdit* editor = NewDocument();
    QVERIFY(editor);
    // ReadString() takes bare event lines without header, begin or end. The doubled quote inside
    // the quoted string stands for one quote character.
    Recorder().ReadString(QStringLiteral("  ecChar q\r\n  ecString 'it''s'\r\n"));
    m_prompts.InputAnswers.enqueue(QStringLiteral("3"));
    QVERIFY(m_main->RunCommand(actRepeatMacro));
    // One round types q and then it's, giving "qit's"; three rounds put that in a row three times.
    QCOMPARE(editor->Text(), QStringLiteral("qit'sqit'sqit's"));
    // A search that finds nothing ends all rounds.
    editor->SetText(QStringLiteral("aXaX"));
    editor->SetCaretXY({1, 1});
    Recorder().ReadString(QStringLiteral("  actFindText ;false;0;X;\r\n  ecChar -\r\n"));
    m_prompts.InputAnswers.enqueue(QStringLiteral("5"));
    m_prompts.MessageAnswers.enqueue(idOK);
    QVERIFY(m_main->RunCommand(actRepeatMacro));
    // Round one turns "aXaX" into "a-aX" and round two into "a-a-". Round three finds no X and
    // ends everything, so of five rounds only one shows the message.
    QCOMPARE(editor->Text(), QStringLiteral("a-a-"));
    QCOMPARE(m_prompts.Messages().size(), 1);
}

void tst_TMacroRecorder::files_saveLoadNameAndEditor()
{
    const QString folder = m_dir->filePath(QStringLiteral("macros"));
    Recorder().ReadString(QStringLiteral("  ecChar a\r\n"));
    Recorder().SetMacroName(QStringLiteral("erstes"));
    // Saving creates the macro folder.
    QVERIFY(m_main->RunCommand(actSaveMacro));
    // The folder exists from here on, which the WriteFile() below depends on.
    QFile saved(folder + QStringLiteral("/erstes.macro"));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // Read in binary mode, so the comparison covers the CRLF line ends, including the one after
    // the last line.
    QCOMPARE(saved.readAll(), QByteArray("macro erstes\r\nbegin\r\n  ecChar a\r\nend\r\n"));

    // test.macro names the macro "test", whatever its first line says.
    WriteFile(folder + QStringLiteral("/test.macro"),
              "macro anders\r\nbegin\r\n  ecDeleteLine 2\r\nend\r\n");
    m_prompts.OpenFileAnswers.enqueue({folder + QStringLiteral("/test.macro")});
    QVERIFY(m_main->RunCommand(actLoadMacro));
    QCOMPARE(Recorder().MacroName(), QStringLiteral("test"));
    QCOMPARE(EventLines(Recorder().GetAsString()), QStringList{"ecDeleteLine 2"});
    QCOMPARE(m_prompts.Asked().last().Caption, QStringLiteral("Jex Editor - Makro laden"));

    // Cancelling the editor after a load inside it restores the macro before.
    m_prompts.DialogAnswers.enqueue([this, folder](QDialog& d) {
        auto& dialog = dynamic_cast<TfrmEditMacro&>(d);
        // QVERIFY cannot be used in a lambda that returns a value. A wrong state is answered with
        // Accepted instead, the opposite of the cancel that this step is meant to show.
        if (dialog.edMacroFileName->text() != QLatin1String("test"))
            return int(QDialog::Accepted);
        m_prompts.OpenFileAnswers.enqueue({folder + QStringLiteral("/erstes.macro")});
        dialog.btnLoadMacro->click();
        if (dialog.edMacroFileName->text() != QLatin1String("erstes") ||
            !dialog.memActiveMacro->toPlainText().contains(QLatin1String("ecChar a")))
            return int(QDialog::Accepted);
        return int(QDialog::Rejected);
    });
    QVERIFY(m_main->RunCommand(actEditMacro));
    // "erstes" was loaded inside the dialog in the meantime, so name and events both had to be put
    // back.
    QCOMPARE(Recorder().MacroName(), QStringLiteral("test"));
    QCOMPARE(EventLines(Recorder().GetAsString()), QStringList{"ecDeleteLine 2"});

    // A broken text is refused; "Makro speichern" saves the edited text under the edited name;
    // OK takes it.
    m_prompts.DialogAnswers.enqueue([this](QDialog& d) {
        auto& dialog = dynamic_cast<TfrmEditMacro&>(d);
        dialog.memActiveMacro->setPlainText(QStringLiteral("  ecNoSuchThing\n"));
        m_prompts.MessageAnswers.enqueue(idOK);
        dialog.btnOK->click();
        // An accepted broken text ends the lambda early, before the name is changed to "neu", and
        // the name check further down then fails.
        if (dialog.result() == QDialog::Accepted)
            return int(QDialog::Accepted);
        dialog.edMacroFileName->setText(QStringLiteral("neu"));
        dialog.memActiveMacro->setPlainText(QStringLiteral("  ecChar z\n  ecDown 3\n"));
        // Saving leaves the dialog open, so OK is still needed to hand the text to the recorder.
        dialog.btnSaveMacro->click();
        dialog.btnOK->click();
        return dialog.result();
    });
    QVERIFY(m_main->RunCommand(actEditMacro));
    // Counts the whole test: neither the saving and loading before nor the second OK brought up a
    // message.
    QCOMPARE(m_prompts.Messages().size(), 1);
    QVERIFY(m_prompts.Messages().first().Text.contains(QLatin1String("ecNoSuchThing")));
    QCOMPARE(Recorder().MacroName(), QStringLiteral("neu"));
    QFile edited(folder + QStringLiteral("/neu.macro"));
    QVERIFY(edited.open(QIODevice::ReadOnly));
    // The dialog text was set with bare \n; the file has CRLF and the header built from the edited
    // name.
    QCOMPARE(edited.readAll(),
             QByteArray("macro neu\r\nbegin\r\n  ecChar z\r\n  ecDown 3\r\nend\r\n"));
}

void tst_TMacroRecorder::user_recordsSavesRestartsLoadsAndPlays()
{
    TSynEdit* editor = NewDocument();
    QVERIFY(editor);
    m_prompts.InputAnswers.enqueue(QStringLiteral("gross"));
    Press(editor, kRecordKey);
    QTest::keyClicks(editor, QStringLiteral("hello world"));
    // Puts the caret back at the start, from where the search then finds "world".
    QTest::keyClick(editor, Qt::Key_Home);
    AnswerFind(QStringLiteral("world"));
    QTest::keyClick(editor, Qt::Key_F, Qt::ControlModifier);
    // Acts on the selection that the search left behind, so "hello" stays in lower case.
    QVERIFY(m_main->RunCommand(actEditMakeUppercase));
    Press(editor, kRecordKey);
    QCOMPARE(editor->Text(), QStringLiteral("hello WORLD"));
    QVERIFY(m_main->RunCommand(actSaveMacro));
    const QString file = m_dir->filePath(QStringLiteral("macros/gross.macro"));
    QVERIFY(QFile::exists(file));

    // Restart: a new main window, the macro loaded from its file and played by its key.
    m_main.reset();
    // The old window is already gone at this point. Relying on the assignment in StartMain() alone
    // would build the new one while the old one still lived.
    StartMain();
    // A new window starts with an empty recorder, so what is played below can come only from the
    // file.
    QCOMPARE(Recorder().EventCount(), 0);
    m_prompts.OpenFileAnswers.enqueue({file});
    QVERIFY(m_main->RunCommand(actLoadMacro));
    TSynEdit* again = NewDocument();
    QVERIFY(again);
    Press(again, kPlayKey);
    QCOMPARE(again->Text(), QStringLiteral("hello WORLD"));
    QCOMPARE(Recorder().State(), TSynMacroState::Stopped);
}

void tst_TMacroRecorder::earlierMacroFile_readsAndPlaysTheSame()
{
    // A macro file recorded by an earlier version of the program: typed keys, menu commands,
    // a find, a line-break format and a file opened by a name relative to the current folder.
    const QString file = QStringLiteral(JEX_TEST_DATA_DIR "/macros/menu-search-open.macro");
    // JEX_TEST_DATA_DIR is joined with a neighbouring string literal, so the build must define it
    // with its quotes.
    QFile stored(file);
    QVERIFY(stored.open(QIODevice::ReadOnly));
    const QString storedText = QString::fromUtf8(stored.readAll());
    // The relative file name in the macro is resolved against this folder, where the next line
    // puts the file.
    QDir::setCurrent(m_dir->path());
    WriteFile(m_dir->filePath(QStringLiteral("opened.txt")), "zeta\nalpha\n");

    m_prompts.OpenFileAnswers.enqueue({file});
    QVERIFY(m_main->RunCommand(actLoadMacro));
    // Loading and writing out again must give back the same events in the same order. The header
    // is left out because the macro's name comes from the file name.
    QCOMPARE(EventLines(Recorder().GetAsString()), EventLines(storedText));
    TSynEdit* editor = NewDocument();
    QVERIFY(editor);
    Press(editor, kPlayKey);
    QCOMPARE(Recorder().State(), TSynMacroState::Stopped);

    // Line ends are levelled for the text comparison; the editor's line-break format is checked
    // separately.
    const auto lines = [](const TSynEdit* e) {
        return e->Text().replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    };
    QCOMPARE(lines(editor), QStringLiteral("ONE -\nTHREE"));
    QCOMPARE(editor->FileFormat(), sffUnix);
    // After playback the front document is the file opened by the macro, not the editor that
    // received the key.
    TSynEdit* opened = m_main->GetSynEditor();
    QVERIFY(opened && opened != editor);
    QCOMPARE(lines(opened), QStringLiteral("alpha\nzeta\nomega"));
}

QTEST_MAIN(tst_TMacroRecorder)
#include "tst_TMacroRecorder.moc"
