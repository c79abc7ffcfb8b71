// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/uTestFiles.h"
#include "editor/document/TSynEdit.h"
#include "gui/app/TJexApplication.h"
#include "gui/base/IEditorHost.h"
#include "gui/base/TJexCommand.h"
#include "gui/document/TFrmEditor.h"
#include "util/TScriptedPrompts.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

namespace {
// A host that records what the document window tells it.
class TFakeHost : public IEditorHost
{
public:
    // Fills Actions and Rules in step: the rule at index i belongs to the action at index i, and
    // DocumentStateChanged() relies on that.
    TFakeHost()
    {
        // A few commands with the main window's enabling rules.
        const std::pair<const char*, TCommandEnabling> rows[] = {
            {"actFileSave", TCommandEnabling::Savable},
            {"actEditRedo", TCommandEnabling::CanRedo},
            {"actEditIndent", TCommandEnabling::Selection},
            {"actEditCut", TCommandEnabling::Document}};
        for (const auto& [name, rule] : rows) {
            // The actions have no parent, so the host owns them and deletes them in its
            // destructor.
            auto* action = new QAction(QString::fromLatin1(name));
            action->setObjectName(QString::fromLatin1(name));
            Actions << action;
            Rules << rule;
        }
    }
    ~TFakeHost() override { qDeleteAll(Actions); }

    // The panel number indexes an array of five without a check, so it must lie between 0 and 4.
    // The tests read 0 for the caret, 1 for the modified or read-only state, 2 for the insert mode
    // and 4 for the file name.
    void SetStatusPanel(int panel, const QString& text) override { Panels[panel] = text; }
    QAction* FindAction(const QString& name) const override
    {
        // The comparison ignores case. A name outside the four rows of the constructor gives null,
        // so a caller has to cope with commands the host lacks.
        for (QAction* action : Actions)
            if (action->objectName().compare(name, Qt::CaseInsensitive) == 0)
                return action;
        return nullptr;
    }
    const TJexAppOptions& AppOptions() const override { return Options; }
    void SetActiveFileFormat() override { ++FormatShown; }
    void AddToFileHistory(const QString& fileName) override { History << fileName; }
    QString FileDialogFilter() const override { return QStringLiteral("Alle Dateien (*)"); }
    void ProcessUserCommand(TSynCommandEvent&) override {}
    void OpenDroppedFiles(const QStringList& fileNames) override { Dropped << fileNames; }
    bool IsActiveDocument(const TFrmEditor* editor) const override
    {
        // A document counts as active unless a test lists it in Inactive, so tests with a single
        // editor need no setup.
        return !Inactive.contains(editor);
    }
    void DocumentStateChanged(TFrmEditor* editor) override
    {
        // Evaluates the rules anew for the given editor, so an action's state reflects the last
        // document that reported a change.
        for (int i = 0; i < Actions.size(); ++i)
            Actions[i]->setEnabled(CommandEnabledFor(Rules[i], editor));
    }
    const TJexHighlighter* HighlighterFromFileExt(const QString&) const override { return nullptr; }
    const TJexHighlighter* HighlighterByComponent(const QString&) const override { return nullptr; }
    void SetActiveHighlighter(const TJexHighlighter*) override { ++HighlighterShown; }
    void ReportCommand(TJexCommandId command, const QVariant& data) override
    {
        // Records the bare command name, or "name=value" when valid data comes with it.
        Reported << QString(command) + (data.isValid() ? "=" + data.toString() : "");
    }

    QString Panels[5];
    QList<QAction*> Actions;
    QList<TCommandEnabling> Rules;
    // These pointers are only compared, never followed.
    QList<const TFrmEditor*> Inactive;
    QStringList Reported;
    int HighlighterShown = 0;
    TJexAppOptions Options;
    QStringList History;
    QStringList Dropped;
    int FormatShown = 0;
};

// Replaces the file's content and succeeds only if every byte was accepted. The file is closed on
// return, so the caller can load it at once.
bool WriteAll(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
} // namespace

// Drives a real document window against a fake host and scripted answers to its dialogs. init()
// gives each test and each data row a new folder, host and prompts. A test writes a file, lets the
// editor load, change, save or close it, then compares the editor's state, the host's records, the
// questions asked and the bytes on disk. Answers must be queued before the call that asks, because
// the question comes up inside that call.
class tst_TFrmEditor : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void loadFile_readsTextAndReportsName();
    void loadFile_unreadableWarnsAndKeepsWindow_data();
    void loadFile_unreadableWarnsAndKeepsWindow();
    void saveFile_writeErrorKeepsNameAndModified();
    void saveFile_encodingFallbackIsReported();
    void statusPanels();
    void closeQuery_data();
    void closeQuery();
    void updateAppActions_followsSelection();
    void statusPanels_onlyFromActiveDocument();
    void insertText_replacesSelectionAsOneStep();

private:
    // Only builds the path; the file exists once a test writes it.
    QString Path(const QString& name) const { return m_dir->filePath(name); }

    std::unique_ptr<QTemporaryDir> m_dir;
    TScriptedPrompts m_prompts;
    std::unique_ptr<TScriptedPrompts::TInstall> m_install;
    std::unique_ptr<TFakeHost> m_host;
};

void tst_TFrmEditor::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Set again for each test because the folder is new each time, and before the test creates its
    // editor.
    qputenv("JEXEDITOR_HOME", m_dir->path().toUtf8());
    // Assigning a new object drops the answers and recorded questions of the previous test.
    m_prompts = TScriptedPrompts();
    m_install = std::make_unique<TScriptedPrompts::TInstall>(m_prompts);
    m_host = std::make_unique<TFakeHost>();
}

void tst_TFrmEditor::cleanup()
{
    // The installation was built on m_prompts and goes first; the host follows once the test's
    // local editor, which holds a pointer to it, has ended.
    m_install.reset();
    m_host.reset();
    m_dir.reset();
}

void tst_TFrmEditor::loadFile_readsTextAndReportsName()
{
    const QString name = Path(QStringLiteral("liste.txt"));
    // The bare \n line ends are what the sffUnix check below depends on.
    QVERIFY(WriteAll(name, "eins\ntwo\n"));
    TFrmEditor editor(m_host.get());
    QVERIFY(editor.LoadFile(name));
    QCOMPARE(editor.SynEditor->LineText(2), QStringLiteral("two"));
    QCOMPARE(editor.FileName(), name);
    QCOMPARE(editor.Caption(), QStringLiteral("liste.txt"));
    QCOMPARE(m_host->Panels[4], name);
    QVERIFY(!editor.SynEditor->Modified());
    QCOMPARE(editor.SynEditor->FileFormat(), sffUnix);
    QVERIFY(m_host->FormatShown > 0);
    // A load that succeeds must not ask or tell the user anything.
    QVERIFY(m_prompts.Asked().isEmpty());
}

void tst_TFrmEditor::loadFile_unreadableWarnsAndKeepsWindow_data()
{
    // Two ways to fail: the first name is never created, while the test makes the second one as a
    // folder, which exists but cannot be read as a file.
    QTest::addColumn<QString>("name");
    QTest::newRow("missing file") << QStringLiteral("fehlt.txt");
    QTest::newRow("a folder") << QStringLiteral("ordner");
}

void tst_TFrmEditor::loadFile_unreadableWarnsAndKeepsWindow()
{
    QFETCH(QString, name);
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("ordner")));
    const QString fileName = Path(name);
    m_prompts.MessageAnswers << idOK;
    TFrmEditor editor(m_host.get());
    // Gives the window some text, so that a failed load that cleared or replaced it would be
    // noticed.
    editor.SynEditor->SetText(QStringLiteral("vorher"));
    QVERIFY(!editor.LoadFile(fileName));

    QCOMPARE(m_prompts.Messages().size(), 1);
    const TScriptedPrompts::TAsked asked = m_prompts.Messages().first();
    QCOMPARE(asked.DlgType, mtWarning);
    QCOMPARE(asked.Buttons, int(mbOK));
    QCOMPARE(asked.Caption, QStringLiteral("Jex Editor - Warnung"));
    QVERIFY2(
        asked.Text.startsWith(QStringLiteral("Fehler beim Öffnen der Datei %1:\r\n").arg(fileName)),
        qPrintable(asked.Text));
    QVERIFY(asked.Text.size() > fileName.size() + 30); // the system's reason follows
    // The window stays, with the name already set and its text untouched.
    QCOMPARE(editor.FileName(), fileName);
    QCOMPARE(editor.SynEditor->Text(), QStringLiteral("vorher"));
    // A cursor override set during the load must also be undone on the failure path.
    QVERIFY(QApplication::overrideCursor() == nullptr);
}

void tst_TFrmEditor::saveFile_writeErrorKeepsNameAndModified()
{
    const QString name = Path(QStringLiteral("alt.txt"));
    QVERIFY(WriteAll(name, "alt\n"));
    TFrmEditor editor(m_host.get());
    QVERIFY(editor.LoadFile(name));
    editor.SynEditor->SetText(QStringLiteral("neu"));
    QVERIFY(editor.SynEditor->Modified());

    // The folder "gibt-es-nicht" is never created, so the target cannot be opened for writing.
    const QString target = Path(QStringLiteral("gibt-es-nicht/neu.txt"));
    m_prompts.MessageAnswers << idOK;
    QVERIFY(!editor.SaveFile(target));

    QCOMPARE(m_prompts.Messages().size(), 1);
    const TScriptedPrompts::TAsked asked = m_prompts.Messages().first();
    QCOMPARE(asked.DlgType, mtError);
    QVERIFY2(
        asked.Text.startsWith(QStringLiteral("Fehler beim Speichern von \"%1\":\r\n").arg(target)),
        qPrintable(asked.Text));
    // The new name may be taken over only after the write has succeeded. Otherwise the window
    // would claim a file that does not exist and the unsaved text would look saved.
    QCOMPARE(editor.FileName(), name);
    QCOMPARE(editor.Caption(), QStringLiteral("alt.txt"));
    QVERIFY(editor.SynEditor->Modified());
    // Neither the earlier load nor the failed save may have added a history entry; the good save
    // below adds the only one.
    QVERIFY(m_host->History.isEmpty());
    QCOMPARE(ReadAll(name), QByteArray("alt\n"));

    // A good save then takes the new name and clears the modified state.
    QVERIFY(editor.SaveFile(name));
    QVERIFY(!editor.SynEditor->Modified());
    // The text "neu" has no line end of its own. Saving ends the last line with the \n style of
    // the loaded file.
    QCOMPARE(ReadAll(name), QByteArray("neu\n"));
    QCOMPARE(m_host->History, QStringList{name});
}

void tst_TFrmEditor::saveFile_encodingFallbackIsReported()
{
    // "Gr\xfc\xdfe" is Windows-1252, not UTF-8: the document keeps that encoding.
    const QString name = Path(QStringLiteral("ansi.txt"));
    // The literal is split because a hex escape takes every hex digit that follows: written in one
    // piece, the "e" would be read as part of \xdf.
    QVERIFY(WriteAll(name, "Gr\xfc\xdf"
                           "e\r\n"));
    TFrmEditor editor(m_host.get());
    QVERIFY(editor.LoadFile(name));
    // The bytes fc and df arrive as "ü" and "ß", which shows that they were not decoded as UTF-8.
    QCOMPARE(editor.SynEditor->LineText(1), QStringLiteral("Grüße"));

    // Windows-1252 has no code for the two Japanese characters, so the kept encoding can no longer
    // hold the text. The save still succeeds, but it switches to UTF-8 and tells the user.
    editor.SynEditor->SetText(QStringLiteral("Grüße 日本"));
    m_prompts.MessageAnswers << idOK;
    QVERIFY(editor.SaveFile(name));
    QCOMPARE(m_prompts.Messages().size(), 1);
    QCOMPARE(m_prompts.Messages().first().DlgType, mtInformation);
    QVERIFY(m_prompts.Messages().first().Text.contains(QStringLiteral("UTF-8")));
    // Only the encoding changes: the \r\n of the loaded file stays.
    QCOMPARE(QString::fromUtf8(ReadAll(name)), QStringLiteral("Grüße 日本\r\n"));
}

void tst_TFrmEditor::statusPanels()
{
    const QString name = Path(QStringLiteral("status.txt"));
    QVERIFY(WriteAll(name, "abc\ndef\n"));
    TFrmEditor editor(m_host.get());
    editor.show();
    QVERIFY(editor.LoadFile(name));
    TSynEdit* syn = editor.SynEditor;

    // Positions are given as column, then line, while the panel shows the line first. {3, 2}
    // becomes "     2:  3", with the line padded to six places and the column to three.
    syn->SetCaretXY({3, 2});
    // The comparison is retried while events run, so the panel may be updated after SetCaretXY()
    // has returned.
    QTRY_COMPARE(m_host->Panels[0], QStringLiteral("     2:  3"));
    QCOMPARE(m_host->Panels[2], QStringLiteral("Einfügen"));
    QCOMPARE(m_host->Panels[1], QString());
    QVERIFY(!m_host->FindAction(QStringLiteral("actFileSave"))->isEnabled());

    // Typing modifies; undo makes redo possible.
    QTest::keyClicks(syn, QStringLiteral("xy"));
    QTRY_COMPARE(m_host->Panels[1], QStringLiteral("Geändert"));
    // Two typed characters move the caret from column 3 to column 5.
    QCOMPARE(m_host->Panels[0], QStringLiteral("     2:  5"));
    QVERIFY(m_host->FindAction(QStringLiteral("actFileSave"))->isEnabled());
    syn->ExecuteCommand(601); // ecUndo
    // The redo action follows the CanRedo rule, so it can become enabled only after the undo has
    // left something to redo.
    QTRY_VERIFY(m_host->FindAction(QStringLiteral("actEditRedo"))->isEnabled());

    syn->SetInsertMode(false);
    QTRY_COMPARE(m_host->Panels[2], QStringLiteral("Überschreiben"));

    // Read-only shows while the text is unmodified; the modified state, reported later, wins.
    syn->SetModified(false);
    QTRY_COMPARE(m_host->Panels[1], QString());
    syn->SetReadOnly(true);
    QTRY_COMPARE(m_host->Panels[1], QStringLiteral("Nur Lesen"));
}

void tst_TFrmEditor::closeQuery_data()
{
    // Each row gives the option, whether the document has a file, the scripted answers for the
    // question and for the save dialog, whether close() succeeds, and the file's bytes afterwards.
    // An empty fileAfter stands for no file at all.
    QTest::addColumn<bool>("closeQueryOption");
    QTest::addColumn<bool>("named");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QStringList>("saveAnswers");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QByteArray>("fileAfter");

    const QByteArray old("alt\n");
    const QByteArray changed("alt\nneu\n");
    // The text has been changed here too; with the option off the change is dropped without a
    // question.
    QTest::newRow("option off: closes without asking")
        << false << true << QList<int>{} << QStringList{} << true << old;
    QTest::newRow("yes saves and closes")
        << true << true << QList<int>{idYes} << QStringList{} << true << changed;
    QTest::newRow("no closes, file unchanged")
        << true << true << QList<int>{idNo} << QStringList{} << true << old;
    QTest::newRow("cancel keeps the window")
        << true << true << QList<int>{idCancel} << QStringList{} << false << old;
    // "<target>" is a placeholder. The data is built before init() creates the folder for the row,
    // so the real path is filled in by the test itself.
    QTest::newRow("yes on unnamed saves through save as")
        << true << false << QList<int>{idYes} << QStringList{QStringLiteral("<target>")} << true
        << QByteArray("alt\r\nneu\r\n"); // a new document is DOS
    // An empty file name plays the cancelled save dialog. The window must then stay open, since
    // closing it would lose the text the user wanted to save.
    QTest::newRow("yes on unnamed, save as cancelled: stays open")
        << true << false << QList<int>{idYes} << QStringList{QString()} << false << QByteArray();
}

void tst_TFrmEditor::closeQuery()
{
    QFETCH(bool, closeQueryOption);
    QFETCH(bool, named);
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, saveAnswers);
    QFETCH(bool, closes);
    QFETCH(QByteArray, fileAfter);

    m_host->Options.CloseQuery = closeQueryOption;
    const QString name = Path(QStringLiteral("frage.txt"));
    TFrmEditor editor(m_host.get());
    if (named) {
        QVERIFY(WriteAll(name, "alt\n"));
        QVERIFY(editor.LoadFile(name));
        // Setting the text marks the document as modified, which makes the question due. The text
        // lacks a final line end, so a save turns "alt\nneu" into "alt\nneu\n".
        editor.SynEditor->SetText(QStringLiteral("alt\nneu"));
    } else {
        // Without a file the window title is the only name there is, and the question has to quote
        // it.
        editor.setWindowTitle(QStringLiteral("unbenannt 1"));
        editor.SynEditor->SetText(QStringLiteral("alt\nneu"));
    }
    for (int answer : answers)
        m_prompts.MessageAnswers << answer;
    for (const QString& save : saveAnswers)
        m_prompts.SaveFileAnswers << (save == QLatin1String("<target>") ? name : save);
    editor.show();

    // close() returns false when the window refuses to close, as it does after a cancelled
    // question or a cancelled save dialog.
    QCOMPARE(editor.close(), closes);
    // There must be as many questions as scripted answers: none with the option off, and no second
    // one in the other rows.
    QCOMPARE(m_prompts.Messages().size(), answers.size());
    if (!answers.isEmpty()) {
        const TScriptedPrompts::TAsked asked = m_prompts.Messages().first();
        QCOMPARE(asked.Text,
                 QStringLiteral("Möchten Sie die Änderungen in %1 speichern ?")
                     .arg(named ? QStringLiteral("frage.txt") : QStringLiteral("unbenannt 1")));
        QCOMPARE(asked.Caption, QStringLiteral("Jex Editor - Bestätigung"));
        QCOMPARE(asked.Buttons, int(mbYes | mbNo | mbCancel));
    }
    // A missing file counts as empty bytes, which the row with the cancelled save dialog expects.
    QCOMPARE(QFile::exists(name) ? ReadAll(name) : QByteArray(), fileAfter);
}

void tst_TFrmEditor::updateAppActions_followsSelection()
{
    TFrmEditor editor(m_host.get());
    QAction* indent = m_host->FindAction(QStringLiteral("actEditIndent"));
    editor.SynEditor->SetText(QStringLiteral("eins\nzwei\n"));
    // Only places the caret, so there is no selection and the Selection rule must turn the command
    // off.
    editor.SynEditor->SetCaretXY({1, 1});
    editor.UpdateAppActions();
    QVERIFY(!indent->isEnabled());
    editor.SynEditor->SetBlock({1, 1}, {3, 2});
    editor.UpdateAppActions();
    QVERIFY(indent->isEnabled());
    // The context menu carries the commands the host has.
    QVERIFY(editor.pumEditor->actions().contains(m_host->FindAction(QStringLiteral("actEditCut"))));
    QVERIFY(editor.pumEditor->actions().contains(indent));
}

void tst_TFrmEditor::statusPanels_onlyFromActiveDocument()
{
    // A document loaded or edited in the background must not overwrite the active one's
    // panels; on activation it shows all of its state at once.
    TFrmEditor editor(m_host.get());
    editor.show();
    // Must come before the edits below, because the window asks the host whether it is the active
    // document.
    m_host->Inactive << &editor;
    // Fills the panels with a foreign text, so any write from the background document shows, even
    // an empty one.
    for (QString& panel : m_host->Panels)
        panel = QStringLiteral("fremd");
    editor.SynEditor->SetText(QStringLiteral("eins\nzwei"));
    editor.SynEditor->SetCaretXY({2, 2});
    const QString name = Path(QStringLiteral("hinten.txt"));
    // Only sets the name. No such file is created, and none is needed for the panel.
    editor.SetFileName(name);
    // Lets pending events run, so a delayed panel update would show up before the checks.
    QTest::qWait(10);
    QCOMPARE(m_host->Panels[0], QStringLiteral("fremd"));
    QCOMPARE(m_host->Panels[1], QStringLiteral("fremd"));
    QCOMPARE(m_host->Panels[4], QStringLiteral("fremd"));

    m_host->Inactive.clear();
    // The checks that follow do not wait, so Activate() must have written the panels by the time
    // it returns.
    editor.Activate();
    QCOMPARE(m_host->Panels[0], QStringLiteral("     2:  2"));
    QCOMPARE(m_host->Panels[1], QStringLiteral("Geändert"));
    QCOMPARE(m_host->Panels[2], QStringLiteral("Einfügen"));
    QCOMPARE(m_host->Panels[4], name);

    // Closing reports the Close command to the host's observers.
    editor.SynEditor->SetModified(false);
    QVERIFY(editor.close());
    // The whole list is compared, so closing may report nothing else. The bare name without "="
    // means that no data came with the command.
    QCOMPARE(m_host->Reported, QStringList{QStringLiteral("actFileClose")});
}

void tst_TFrmEditor::insertText_replacesSelectionAsOneStep()
{
    TFrmEditor editor(m_host.get());
    editor.SynEditor->SetText(QStringLiteral("ein Wort hier"));
    editor.SynEditor->SetModified(false);
    // The end column is not part of the block: in "ein Wort hier" the columns 5 to 8 hold "Wort",
    // and 9 is the space after it.
    editor.SynEditor->SetBlock({5, 1}, {9, 1});
    editor.InsertTextIntoSynEditor(QStringLiteral("Datum"));
    QCOMPARE(editor.SynEditor->Text(), QStringLiteral("ein Datum hier"));
    // A single undo has to bring the word back. If removing and inserting were separate steps, the
    // first undo would leave "ein  hier".
    editor.SynEditor->ExecuteCommand(601); // ecUndo
    QCOMPARE(editor.SynEditor->Text(), QStringLiteral("ein Wort hier"));
}

int main(int argc, char** argv)
{
    // The application object must exist before the first widget, and it outlives the test object
    // declared after it.
    TJexApplication app(argc, argv);
    tst_TFrmEditor test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_TFrmEditor.moc"
