// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/uTestFiles.h"
#include "core/highlight/TJexHighlighter.h"
#include "core/keys/uActionNames.h"
#include "core/settings/TIniFile.h"
#include "editor/document/TSynEdit.h"
#include "editor/highlight/TSynEditStyler.h"
#include "gui/app/TJexApplication.h"
#include "gui/app/TWindowCommands.h"
#include "gui/app/TfrmMain.h"
#include "gui/app/TfrmSplashScreen.h"
#include "gui/document/TFrmEditor.h"
#include "util/TScriptedPrompts.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSignalSpy>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <stdexcept>

using namespace ActionName;

namespace {
// Creates the file or replaces its content, and succeeds only if all bytes were accepted. It is
// closed on return, so the window finds the complete text.
bool WriteAll(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The captions come in the order of Documents(), where a newly created document stands first.
QStringList Captions(const TfrmMain& main)
{
    QStringList result;
    for (TFrmEditor* editor : main.Documents())
        result << editor->Caption();
    return result;
}
} // namespace

// Each test drives a real main window whose settings live in a temporary folder of its own. init
// creates the folder, names it in JEXEDITOR_HOME and installs scripted answers for message boxes
// and file dialogs. A test then writes the settings it needs, calls Start, runs commands and looks
// at captions, status panels and files. m_prompts keeps the questions that were asked, m_errors
// the exceptions that reached the application's handler. The order matters: settings written after
// Start would come too late for the window's creation.
class tst_TfrmMain : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void menusAndCaptions();
    void newNumbering();
    void enablingFollowsDocuments();
    void closeAll_stopsAtCancel();
    void missingFileWarning_data();
    void missingFileWarning();
    void session_savedByExitRestoredAtStart();
    void session_notRestoredWithCommandLineFiles();
    void startWithEditor_data();
    void startWithEditor();
    void shortcut_actionBeatsKeystrokeTable();
    void shortcut_firstEnabledActionWins();
    void shortcut_keyPressSwallowedAfterTypingInADialog();
    void historyMenu_reopensAndClears();
    void brokenSettings_startWithDefaults();
    void commandException_reachesHandler();
    void hint_returnsToFileName();
    void fileFormat_unixSavesLf();
    void handOver_opensFilesWithoutQuotes();
    void close_writesSettings();
    void open_severalFilesInDialogOrder();
    void reload_replacesTextOrAsksForUnnamed();
    void reload_errorNamesTheCause();
    void commandRow_menuEnablingAndObservers();
    void relativeNames_becomeAbsoluteAtEntry();
    void statusBar_followsActiveDocument();
    void documentWindow_designSize_data();
    void documentWindow_designSize();
    void splash_stepsAsideForStartMessages();
    void highlighter_chosenByNameAndMenu_data();
    void highlighter_chosenByNameAndMenu();
    void highlighter_colorsStoredAndDefaultsWritten();
    void highlighter_colourChangeAndPythonEnter();
    void highlighter_extendedHtml_data();
    void highlighter_extendedHtml();

private:
    QString Path(const QString& name) const { return m_dir->filePath(name); }
    QString Settings() const { return Path(QStringLiteral("jexeditor.ini")); }
    // Writes key=value lines into the settings file before the window is created.
    void WriteSettings(const QList<std::tuple<QString, QString, QString>>& values);
    // Creates and shows the main window and waits for its first show to finish.
    std::unique_ptr<TfrmMain> Start(const QStringList& arguments = {});
    // Without this setting a start with no files opens "unbenannt 1", which would upset tests that
    // count documents from zero. It has to be called before Start.
    void NoStartDocument() { WriteSettings({{"Editor", "StartWithEditor", "0"}}); }

    std::unique_ptr<QTemporaryDir> m_dir;
    TScriptedPrompts m_prompts;
    // As long as this object exists, questions are answered from m_prompts; resetting it brings
    // the real boxes back, which the splash test uses.
    std::unique_ptr<TScriptedPrompts::TInstall> m_install;
    QStringList m_errors;
};

void tst_TfrmMain::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The variable has to be set before a main window exists, because the window derives the place
    // of its settings file from it.
    qputenv("JEXEDITOR_HOME", m_dir->path().toUtf8());
    // Emptied before it is installed, so that no unused answer and no recorded message of the
    // previous test is left.
    m_prompts = TScriptedPrompts();
    m_install = std::make_unique<TScriptedPrompts::TInstall>(m_prompts);
    m_errors.clear();
    TJexApplication::SetExceptionHandler([this](const std::exception* e, const QString&) {
        // An exception that arrives without a std::exception is noted as "?", so that it still
        // counts as an error.
        m_errors << (e ? QString::fromUtf8(e->what()) : QStringLiteral("?"));
    });
}

void tst_TfrmMain::cleanup()
{
    // The handler writes into this object, so it is taken out again before the fixture is
    // dismantled. The folder goes last, and its files with it.
    TJexApplication::SetExceptionHandler(nullptr);
    m_install.reset();
    m_dir.reset();
}

void tst_TfrmMain::WriteSettings(const QList<std::tuple<QString, QString, QString>>& values)
{
    TIniFile ini(Settings());
    for (const auto& [section, key, value] : values)
        ini.WriteString(section, key, value);
    // The values have to be on disk before the window reads them. A failed check here leaves only
    // this helper; the calling test is marked as failed but goes on.
    QVERIFY(ini.UpdateFile());
}

std::unique_ptr<TfrmMain> tst_TfrmMain::Start(const QStringList& arguments)
{
    auto main = std::make_unique<TfrmMain>();
    // The arguments must be in place before show(), as the first show opens the files.
    main->SetCommandLine(arguments);
    // The spy is created before show(), because FirstShown may already come during that call. Then
    // the wait is skipped, which would otherwise last its full five seconds for a second signal.
    QSignalSpy shown(main.get(), &TfrmMain::FirstShown);
    main->show();
    if (shown.isEmpty())
        shown.wait(5000);
    return main;
}

void tst_TfrmMain::menusAndCaptions()
{
    NoStartDocument();
    auto main = Start();
    QCOMPARE(main->SettingsFile(), Settings());
    QVERIFY(main->windowTitle().startsWith(QStringLiteral("Jex Editor ")));
    QVERIFY(main->windowTitle().count(QLatin1Char('.')) == 3);

    struct TRow
    {
        const char* Name;
        const char* Caption;
        QKeySequence Key;
        const char* StatusTip;
    };
    const TRow rows[] = {
        {"actFileNew", "&Neu", QKeySequence(Qt::CTRL | Qt::Key_N), "Neue Datei erstellen"},
        {"actFileOpen", "Ö&ffnen", QKeySequence(Qt::CTRL | Qt::Key_O), "Eine Datei öffnen"},
        {"actFileSave", "&Speichern", QKeySequence(Qt::CTRL | Qt::Key_S),
         "Aktuelle Datei speichern"},
        {"actFileSaveAs",
         "Speichern &unter...",
         {},
         "Eine Datei unter einem anderen Namen speichern"},
        {"actFileDeleteHistory", "Hi&story löschen", {}, "Die Dateinamen in der History löschen"},
        {"actFileExit", "&Beenden", QKeySequence(Qt::ALT | Qt::Key_F4), "Das Programm beenden"},
        {"actWindowTileHorizontal", "&Vertikal anordnen", {}, "Horizontal anordnen"},
        {"actWindowCloseAll", "Alle Fenster &schließen", {}, "Alle Fenster schließen"},
        {"actHelpAbout", "&Info...", {}, ""},
    };
    for (const TRow& row : rows) {
        // Looking the name up in capitals shows that case does not matter: ACTFILENEW finds
        // actFileNew, and the object name keeps its own spelling.
        QAction* action = main->FindAction(QString::fromLatin1(row.Name).toUpper());
        QVERIFY2(action, row.Name);
        QCOMPARE(action->objectName(), QString::fromLatin1(row.Name));
        QCOMPARE(action->text(), QString::fromUtf8(row.Caption));
        QCOMPARE(action->shortcut(), row.Key);
        QCOMPARE(action->statusTip(), QString::fromUtf8(row.StatusTip));
    }
    // The tool tip is the caption without the "&" that marks the access key.
    QCOMPARE(main->FindAction(QStringLiteral("actFileNew"))->toolTip(), QStringLiteral("Neu"));
    QCOMPARE(main->Actions().first()->objectName(), QStringLiteral("actFileNew"));
    // The File menu in its order, "-" for a separator.
    QStringList file;
    for (QAction* action : main->Menu(QStringLiteral("&Datei"))->actions())
        file << (action->isSeparator() ? QStringLiteral("-") : action->text());
    QCOMPARE(file,
             (QStringList{"&Neu", "Ö&ffnen", "Erneut laden", "&Speichern", "Speichern &unter...",
                          "S&chließen", "-", "&History", "&Eigenschaften", "Datei exportieren",
                          "Zeilenumbruch-Format", "-", "Drucker&einstellungen", "Sei&te einrichten",
                          "Druck&vorschau", "&Drucken", "-", "&Beenden"}));
    // An unknown name gives a null pointer, not a new action.
    QVERIFY(!main->FindAction(QStringLiteral("actGibtEsNicht")));
}

void tst_TfrmMain::newNumbering()
{
    NoStartDocument();
    auto main = Start();
    main->RunCommand(actFileNew);
    main->RunCommand(actFileNew);
    main->RunCommand(actFileNew);
    QCOMPARE(Captions(*main).first(), QStringLiteral("unbenannt 3"));
    // Numbers follow the count of open windows, so they may repeat after a close.
    main->MdiArea()->subWindowList().first()->close();
    main->RunCommand(actFileNew);
    // Of the three windows the oldest was closed. Two were left, so the new one got the number 2 +
    // 1 = 3, which is already in use.
    QCOMPARE(main->Documents().size(), 3);
    QCOMPARE(Captions(*main).count(QStringLiteral("unbenannt 3")), 2);
}

void tst_TfrmMain::enablingFollowsDocuments()
{
    NoStartDocument();
    auto main = Start();
    // A sample from the File, Edit and Window commands that make sense only with a document:
    // disabled before the first one, enabled with it and disabled again after the last.
    const QStringList names{"actFileSave",  "actFileSaveAs", "actFileReload", "actFilePrintPreview",
                            "actFilePrint", "actEditCut",    "actEditUndo",   "actWindowCloseAll"};
    for (const QString& name : names)
        QVERIFY2(!main->FindAction(name)->isEnabled(), qPrintable(name));

    main->RunCommand(actFileNew);
    for (const QString& name : names)
        QVERIFY2(main->FindAction(name)->isEnabled(), qPrintable(name));
    QCOMPARE(main->GetSynEditor(), main->Documents().first()->SynEditor);

    main->RunCommand(actFileClose);
    // A closed document may leave the list only after the event loop has run, so the count is
    // polled.
    QTRY_COMPARE(main->Documents().size(), 0);
    for (const QString& name : names)
        QVERIFY2(!main->FindAction(name)->isEnabled(), qPrintable(name));
    QVERIFY(!main->GetSynEditor());
}

void tst_TfrmMain::closeAll_stopsAtCancel()
{
    WriteSettings({{"Editor", "StartWithEditor", "0"}, {"Main", "CloseQuery", "1"}});
    auto main = Start();
    for (int i = 0; i < 3; ++i) {
        main->RunCommand(actFileNew);
        // Setting a text marks the document as modified; an untouched one would be closed without
        // a question.
        main->GetSynEditor()->SetText(QStringLiteral("Text"));
    }
    // From the last in window order (the oldest) on: No closes "unbenannt 1", Cancel stops.
    m_prompts.MessageAnswers << idNo << idCancel;
    // The result is false because Cancel ended the run. Two questions for three modified documents
    // show that the last one was not asked about any more.
    QVERIFY(!main->WindowCommands().actWindowCloseAllExecute());
    QCOMPARE(m_prompts.Messages().size(), 2);
    QVERIFY(m_prompts.Messages()[0].Text.contains(QStringLiteral("unbenannt 1")));
    QVERIFY(m_prompts.Messages()[1].Text.contains(QStringLiteral("unbenannt 2")));
    QCOMPARE(Captions(*main),
             (QStringList{QStringLiteral("unbenannt 3"), QStringLiteral("unbenannt 2")}));
}

void tst_TfrmMain::missingFileWarning_data()
{
    QTest::addColumn<QString>("route");
    QTest::newRow("command line") << QStringLiteral("commandline");
    QTest::newRow("history") << QStringLiteral("history");
    QTest::newRow("drop") << QStringLiteral("drop");
}

void tst_TfrmMain::missingFileWarning()
{
    QFETCH(QString, route);
    NoStartDocument();
    const QString missing = Path(QStringLiteral("weg.txt"));
    const QString present = Path(QStringLiteral("da.txt"));
    QVERIFY(WriteAll(present, "da\n"));
    // A single answer is scripted, matching the one warning expected on each of the three routes.
    m_prompts.MessageAnswers << idOK;

    std::unique_ptr<TfrmMain> main;
    if (route == QLatin1String("commandline")) {
        main = Start({missing, present});
    } else {
        main = Start();
        if (route == QLatin1String("history")) {
            // AddString puts the name into the history without opening it. Clicking the first
            // entry then takes the path a user takes from the menu.
            main->JexFileHistory().AddString(missing);
            QVERIFY(main->JexFileHistory().HistoryList().AutoItemClick(
                main->JexFileHistory().HistoryList().Captions().first()));
        } else {
            main->OpenDroppedFiles({missing});
        }
    }
    QCOMPARE(m_prompts.Messages().size(), 1);
    QCOMPARE(m_prompts.Messages().first().Text,
             QStringLiteral("Die Datei \"%1\" ist nicht vorhanden!").arg(missing));
    QCOMPARE(m_prompts.Messages().first().DlgType, mtWarning);
    // Nothing opens for the missing name; the other arguments still do.
    QCOMPARE(Captions(*main), route == QLatin1String("commandline")
                                  ? QStringList{QStringLiteral("da.txt")}
                                  : QStringList{});
}

void tst_TfrmMain::session_savedByExitRestoredAtStart()
{
    const QString a = Path(QStringLiteral("a.txt"));
    const QString b = Path(QStringLiteral("b mit blank.txt"));
    const QString gone = Path(QStringLiteral("geloescht.txt"));
    for (const QString& name : {a, b, gone})
        QVERIFY(WriteAll(name, "x\n"));
    WriteSettings({{"Editor", "StartWithEditor", "0"}, {"Main", "RestoreSession", "1"}});
    {
        // "gone" still exists during this run, so it is opened and enters the session; it is
        // deleted only before the second start.
        auto main = Start({a, gone, b});
        main->RunCommand(actFileNew); // unnamed: stored empty, skipped on restore
        main->RunCommand(actFileExit);
        QVERIFY(!main->isVisible());
    }
    {
        const TIniFile ini(Settings());
        // Four entries: the three files and the unnamed document.
        QCOMPARE(ini.ReadInteger(QStringLiteral("Session"), QStringLiteral("Count"), -1), 4);
        // The default "?" tells a stored empty string from a missing key: with an empty default
        // both would look alike.
        QCOMPARE(
            ini.ReadString(QStringLiteral("Session"), QStringLiteral("0"), QStringLiteral("?")),
            QString()); // the active one first
        QCOMPARE(ini.ReadString(QStringLiteral("Session"), QStringLiteral("1"), {}), b);
    }
    QVERIFY(QFile::remove(gone));
    auto main = Start();
    QCOMPARE(m_prompts.Messages().size(), 0); // missing entries are skipped silently
    QStringList names;
    for (TFrmEditor* editor : main->Documents())
        names << editor->FileName();
    // Sorted because only the set of restored files matters here, not their window order.
    names.sort();
    QCOMPARE(names, (QStringList{a, b}));

    // Closing without Exit keeps the session of the last Exit.
    main->RunCommand(actFileClose);
    main->close();
    const TIniFile ini(Settings());
    // Two documents had been restored and one was closed. A session written by this plain close
    // would show a smaller number than 4.
    QCOMPARE(ini.ReadInteger(QStringLiteral("Session"), QStringLiteral("Count"), -1), 4);
}

void tst_TfrmMain::session_notRestoredWithCommandLineFiles()
{
    const QString a = Path(QStringLiteral("a.txt"));
    const QString c = Path(QStringLiteral("c.txt"));
    QVERIFY(WriteAll(a, "a\n"));
    QVERIFY(WriteAll(c, "c\n"));
    WriteSettings(
        {{"Main", "RestoreSession", "1"}, {"Session", "Count", "1"}, {"Session", "0", a}});
    // The stored session names a.txt, yet only c.txt may open: files given at the start take the
    // place of the session. No empty start document appears either, although that setting was left
    // at its default.
    auto main = Start({c});
    QCOMPARE(Captions(*main), QStringList{QStringLiteral("c.txt")});
}

void tst_TfrmMain::startWithEditor_data()
{
    QTest::addColumn<bool>("withFile");
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("no arguments: one empty document")
        << false << QStringList{QStringLiteral("unbenannt 1")};
    QTest::newRow("with a file: only the file") << true << QStringList{QStringLiteral("f.txt")};
}

void tst_TfrmMain::startWithEditor()
{
    QFETCH(bool, withFile);
    QFETCH(QStringList, captions);
    const QString f = Path(QStringLiteral("f.txt"));
    QVERIFY(WriteAll(f, "f\n"));
    // Nothing is written to the settings here, so the test also fixes the default: an empty
    // document appears, but only when no file is given.
    auto main = Start(withFile ? QStringList{f} : QStringList{});
    QCOMPARE(Captions(*main), captions);
}

void tst_TfrmMain::shortcut_actionBeatsKeystrokeTable()
{
    auto main = Start(); // with the start document
    main->activateWindow();
    // Shortcuts are delivered only to the active window, so the test waits until the window system
    // has made it active.
    QVERIFY(QTest::qWaitForWindowActive(main.get()));
    TSynEdit* syn = main->GetSynEditor();
    QVERIFY(syn);
    syn->setFocus();
    syn->SetText(QStringLiteral("eins"));
    // The default keystrokes bind Ctrl+N to inserting a line; the File command comes first.
    QTest::keyClick(syn, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(main->Documents().size(), 2);
    // `syn` is still the editor of the first document. Its unchanged text shows that the key ran
    // the File command and did not insert a line as well.
    QCOMPARE(syn->Text(), QStringLiteral("eins"));
}

// Two enabled actions share Ctrl+N here. Qt's own shortcut handling would call that ambiguous and
// run neither; the window is expected to take the first enabled one in its command order.
void tst_TfrmMain::shortcut_firstEnabledActionWins()
{
    NoStartDocument();
    auto main = Start();
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main.get()));
    int second = 0;
    auto* action = new QAction(QStringLiteral("Zweite"));
    action->setObjectName(QStringLiteral("actZweite"));
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    connect(action, &QAction::triggered, this, [&second] { ++second; });
    main->AddCommand(action);
    main->addAction(action);

    QTest::keyClick(main.get(), Qt::Key_N, Qt::ControlModifier);
    // One new document and no run of the second action: actFileNew stands earlier in the list and
    // wins.
    QCOMPARE(main->Documents().size(), 1);
    QCOMPARE(second, 0);

    // A disabled action is passed over and does not use up the key, so the same press now reaches
    // the second one.
    main->FindAction(actFileNew)->setEnabled(false);
    QTest::keyClick(main->GetSynEditor(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(second, 1);
    QCOMPARE(main->Documents().size(), 1);
}

// An action that opens a modal dialog gets the keys typed there before its own key press
// arrives: that key press must still be swallowed, not typed into the document (Ctrl+Shift+R
// asks for the macro's name, and its key press then stopped the recording it had started).
void tst_TfrmMain::shortcut_keyPressSwallowedAfterTypingInADialog()
{
    auto main = Start();
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main.get()));
    TSynEdit* editor = main->GetSynEditor();
    QVERIFY(editor);
    QLineEdit dialogField; // stands for the dialog's input field
    auto* action = new QAction(QStringLiteral("Fragt"));
    action->setObjectName(QStringLiteral("actFragt"));
    action->setShortcut(QKeySequence(Qt::Key_Q));
    // Typing from inside the action imitates a modal dialog: four other key presses are processed
    // while the handling of Q is still under way.
    connect(action, &QAction::triggered, this,
            [&dialogField] { QTest::keyClicks(&dialogField, QStringLiteral("demo")); });
    main->AddCommand(action);
    main->addAction(action);

    QTest::keyClick(editor, Qt::Key_Q);
    QCOMPARE(dialogField.text(), QStringLiteral("demo"));
    // The press of Q did not reach the edit control; the next key does.
    QTest::keyClick(editor, Qt::Key_X);
    // The text is exactly "x". A leading "q" would mean that the window had forgotten which key
    // press it was to swallow.
    QCOMPARE(editor->Text(), QStringLiteral("x"));
}

void tst_TfrmMain::historyMenu_reopensAndClears()
{
    NoStartDocument();
    // The "&" in the name tests the menu text, where a single one would mark an access key: the
    // file shows as "&1 .../a&&b.txt".
    const QString a = Path(QStringLiteral("a&b.txt"));
    QVERIFY(WriteAll(a, "a\n"));
    auto main = Start({a});
    QAction* entry = nullptr;
    for (QAction* action : main->HistoryMenu()->actions())
        if (action->text() == QStringLiteral("&1 %1").arg(QString(a).replace("&", "&&")))
            entry = action;
    QVERIFY2(entry, "history entry missing");
    entry->trigger();
    // The file is already open, and the history still opens it in a second window.
    QCOMPARE(main->Documents().size(), 2);
    QCOMPARE(main->Documents().first()->FileName(), a);

    main->FindAction(actFileDeleteHistory)->trigger();
    QCOMPARE(main->JexFileHistory().HistoryList().Count(), 0);
    for (QAction* action : main->HistoryMenu()->actions())
        QVERIFY(!action->text().contains(QStringLiteral("a&&b")));
}

void tst_TfrmMain::brokenSettings_startWithDefaults()
{
    const QString a = Path(QStringLiteral("a.txt"));
    QVERIFY(WriteAll(a, "a\n"));
    // Each line is a case of its own: TabWidth is no number, Options holds one unknown name, the
    // history announces 50000 entries but has one, and RightEdge and CloseQuery are valid and must
    // survive next to the others.
    WriteSettings({{"Editor", "StartWithEditor", "0"},
                   {"Editor", "TabWidth", "acht"},
                   {"Editor", "RightEdge", "7"},
                   {"Editor", "Options", "[eoAutoIndent,eoUnsinn]"},
                   {"Main", "CloseQuery", "1"},
                   {"History", "Count", "50000"},
                   {"History", "History0", a}});
    const TSynEditorOptionsContainer defaults;
    auto main = Start();
    // Only the unknown option is reported. The unreadable number silently becomes the default, and
    // the oversized count simply yields the entry that is there.
    QCOMPARE(m_errors.size(), 1);
    QVERIFY2(m_errors.first().contains(QStringLiteral("eoUnsinn")), qPrintable(m_errors.first()));
    // The creation went on: caption, options of the other keys, history storage.
    QVERIFY(main->windowTitle().startsWith(QStringLiteral("Jex Editor ")));
    QCOMPARE(main->EditorOptions().TabWidth, defaults.TabWidth);
    QCOMPARE(main->EditorOptions().RightEdge, 7);
    QVERIFY(main->Options().CloseQuery);
    QCOMPARE(main->JexFileHistory().IniFileName(), Settings());
    QCOMPARE(main->JexFileHistory().HistoryList().Entries(), QStringList{a});
}

void tst_TfrmMain::commandException_reachesHandler()
{
    NoStartDocument();
    auto main = Start();
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main.get()));
    auto* action = new QAction(QStringLiteral("Fehler"));
    action->setObjectName(QStringLiteral("actTestThrow"));
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F12));
    connect(action, &QAction::triggered, this, [] { throw std::runtime_error("Absichtlich"); });
    // The action is only handed to AddCommand and not added to the window as a widget action, so
    // its key has to be found through the command list.
    main->AddCommand(action);
    QTest::keyClick(main.get(), Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
    // The exception is caught and passed to the handler before it can travel on through Qt's event
    // loop, which is not made for exceptions.
    QCOMPARE(m_errors, QStringList{QStringLiteral("Absichtlich")});
    // The program goes on.
    main->RunCommand(actFileNew);
    QCOMPARE(main->Documents().size(), 1);
}

void tst_TfrmMain::hint_returnsToFileName()
{
    NoStartDocument();
    const QString a = Path(QStringLiteral("a.txt"));
    QVERIFY(WriteAll(a, "a\n"));
    auto main = Start({a});
    // Panel 4 shows the file name until a hint takes its place for a while.
    QCOMPARE(main->StatusPanel(4), a);
    // Qt sends this event when the pointer rests on a menu item; sending it by hand spares the
    // test the mouse movement.
    QStatusTipEvent tip(QStringLiteral("Neue Datei erstellen"));
    QCoreApplication::sendEvent(main.get(), &tip);
    QCOMPARE(main->StatusPanel(4), QStringLiteral("Neue Datei erstellen"));
    QVERIFY(main->HintTimer()->isActive());
    QCOMPARE(main->HintTimer()->interval(), TfrmMain::HintHidePause + 1000);
    // The empty tip Qt sends when the pointer leaves changes nothing.
    QStatusTipEvent leave{QString()};
    QCoreApplication::sendEvent(main.get(), &leave);
    QCOMPARE(main->StatusPanel(4), QStringLiteral("Neue Datei erstellen"));
    // Fires the timer at once instead of waiting out its interval; the file name must then come
    // back.
    QMetaObject::invokeMethod(main->HintTimer(), "timeout", Qt::DirectConnection);
    QCOMPARE(main->StatusPanel(4), a);
}

void tst_TfrmMain::fileFormat_unixSavesLf()
{
    NoStartDocument();
    const QString a = Path(QStringLiteral("dos.txt"));
    const QString u = Path(QStringLiteral("unix.txt"));
    QVERIFY(WriteAll(a, "eins\r\nzwei\r\n"));
    QVERIFY(WriteAll(u, "drei\n"));
    auto main = Start({a});
    // The CR LF line ends were recognised on loading, so the DOS item is checked without any
    // choice by the user.
    QVERIFY(main->FindAction(actFileFormatDOS)->isChecked());
    main->FindAction(actFileFormatUNIX)->trigger();
    // Marks the document as modified, so that the save has something to write whatever the change
    // of format did to that state.
    main->GetSynEditor()->SetModified(true);
    main->RunCommand(actFileSave);
    QCOMPARE(ReadAll(a), QByteArray("eins\nzwei\n"));

    main->OpenCmdLineFile(u);
    QVERIFY(main->FindAction(actFileFormatUNIX)->isChecked());
    main->FindAction(actFileFormatMAC)->trigger();
    QCOMPARE(ReadAll(u), QByteArray("drei\n")); // the text changes only when saved
    // The first window holds dos.txt, which was switched to UNIX. MAC was chosen for the other
    // document only, so the check mark has to change with the active window.
    main->MdiArea()->setActiveSubWindow(main->MdiArea()->subWindowList().first());
    QVERIFY(main->FindAction(actFileFormatUNIX)->isChecked());
}

void tst_TfrmMain::handOver_opensFilesWithoutQuotes()
{
    NoStartDocument();
    const QString a = Path(QStringLiteral("mit blank.txt"));
    QVERIFY(WriteAll(a, "a\n"));
    auto main = Start();
    // Another start hands over its arguments as they were typed, quotes included. "-x" names no
    // file and is skipped without a message, whereas a missing file on the window's own command
    // line brings a warning.
    main->ReceiveArguments({QLatin1Char('"') + a + QLatin1Char('"'), QStringLiteral("-x")},
                           QString(), m_dir->path());
    QCOMPARE(Captions(*main), QStringList{QStringLiteral("mit blank.txt")});
    QCOMPARE(m_prompts.Messages().size(), 0);
}

void tst_TfrmMain::close_writesSettings()
{
    WriteSettings({{"Editor", "StartWithEditor", "0"}, {"Editor", "TabWidth", "5"}});
    const QString a = Path(QStringLiteral("a.txt"));
    QVERIFY(WriteAll(a, "a\n"));
    {
        auto main = Start({a});
        main->Options().CloseQuery = true;
        main->GetSynEditor()->SetText(QStringLiteral("geändert"));
        // Cancel has to stop the close and leave the window usable. The answer added next then
        // serves the second attempt.
        m_prompts.MessageAnswers << idCancel;
        QVERIFY(!main->close());
        QVERIFY(main->isVisible());
        m_prompts.MessageAnswers << idNo;
        QVERIFY(main->close());
    }
    const TIniFile ini(Settings());
    QCOMPARE(ini.ReadString(QStringLiteral("History"), QStringLiteral("History0"), {}), a);
    QCOMPARE(ini.ReadInteger(QStringLiteral("Editor"), QStringLiteral("TabWidth"), 0), 5);
    QVERIFY(ini.ReadBool(QStringLiteral("Main"), QStringLiteral("CloseQuery"), false));
    // Neither key was in the file before: closing writes the options that hold defaults too, not
    // only those that were read.
    QVERIFY(ini.ValueExists(QStringLiteral("Main"), QStringLiteral("TemplateDir")));
    QVERIFY(ini.ValueExists(QStringLiteral("Main"), QStringLiteral("WindowWidth")));
    // "No" throws the edit away, so the file keeps its old text.
    QCOMPARE(ReadAll(a), QByteArray("a\n"));
}

void tst_TfrmMain::open_severalFilesInDialogOrder()
{
    NoStartDocument();
    QStringList files;
    // The names are deliberately unsorted; with sorted ones, sorting by the window would go
    // unnoticed.
    for (const char* name : {"c.txt", "a.txt", "b.txt"}) {
        files << Path(QString::fromLatin1(name));
        QVERIFY(WriteAll(files.last(), "x\n"));
    }
    auto main = Start();
    m_prompts.OpenFileAnswers << files;
    main->RunCommand(actFileOpen);
    // All files, text files, then the highlighters' filters in catalogue order.
    const QString filter = m_prompts.Asked().first().Value;
    QVERIFY2(filter.startsWith(QStringLiteral(
                 "Alle Dateien (*);;Textdateien (*.txt);;68HC11 Assembler files (*.HC11 *.ASM "
                 "*.ASC);;")),
             qPrintable(filter));
    QVERIFY(filter.contains(QStringLiteral(";;C++ files (*.cpp *.h *.hpp);;")));
    QStringList created;
    for (QMdiSubWindow* window : main->MdiArea()->subWindowList(QMdiArea::CreationOrder))
        created << window->windowTitle();
    QCOMPARE(created, (QStringList{"c.txt", "a.txt", "b.txt"}));
    // Newest first in the history.
    QCOMPARE(main->JexFileHistory().HistoryList().Entries(),
             (QStringList{files[2], files[1], files[0]}));
}

void tst_TfrmMain::reload_replacesTextOrAsksForUnnamed()
{
    NoStartDocument();
    const QString a = Path(QStringLiteral("a.txt"));
    QVERIFY(WriteAll(a, "alt\n"));
    auto main = Start({a});
    // This edit is never saved. Reloading replaces it without a question, as the empty message
    // list shows.
    main->GetSynEditor()->SetText(QStringLiteral("geändert"));
    QVERIFY(WriteAll(a, "von Platte\n"));
    main->RunCommand(actFileReload);
    // Lines are counted from 1.
    QCOMPARE(main->GetSynEditor()->LineText(1), QStringLiteral("von Platte"));
    QCOMPARE(m_prompts.Messages().size(), 0);

    main->RunCommand(actFileNew);
    // A document without a name has no file to read again, so the command offers to save it
    // instead. "No" ends it there.
    m_prompts.MessageAnswers << idNo;
    main->RunCommand(actFileReload);
    QCOMPARE(m_prompts.Messages().size(), 1);
    QCOMPARE(m_prompts.Messages().first().Text,
             QStringLiteral("Das aktuelle Dokument wurde noch nicht abgespeichert. \r\n"
                            "Deshalb kann das Dokument nicht erneut geladen werden\r\n"
                            "Wollen Sie das Dokument jetzt speichern?"));
    QCOMPARE(m_prompts.Messages().first().DlgType, mtInformation);
}

void tst_TfrmMain::reload_errorNamesTheCause()
{
    NoStartDocument();
    const QString a = Path(QStringLiteral("a.txt"));
    QVERIFY(WriteAll(a, "alt\n"));
    auto main = Start({a});
    // A folder now stands where the file was: unreadable also for root.
    QVERIFY(QFile::remove(a));
    QVERIFY(QDir().mkpath(a));
    m_prompts.MessageAnswers << idOK;
    // The command counts as run although the reload failed: RunCommand tells whether the handler
    // ran, not whether it succeeded.
    QVERIFY(main->RunCommand(actFileReload));
    QCOMPARE(m_prompts.Messages().size(), 1);
    QCOMPARE(m_prompts.Messages().first().DlgType, mtError);
    const QStringList lines = m_prompts.Messages().first().Text.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.first(),
             QStringLiteral("Die Datei \"%1\" konnte nicht erneut geöffnet werden.").arg(a));
    // The message has two lines, a fixed sentence and the cause. The wording of the cause depends
    // on the system, so it only has to be there.
    QVERIFY2(lines.size() == 2 && !lines.last().isEmpty(), qPrintable(lines.join('|')));
    // A failed reload must not empty the editor; the text from before is still in place.
    QCOMPARE(main->GetSynEditor()->LineText(1), QStringLiteral("alt"));
}

void tst_TfrmMain::commandRow_menuEnablingAndObservers()
{
    // A new command is one row and one handler: the window makes the action, puts it into
    // its menu after a separator, enables it by its rule and tells the observers.
    NoStartDocument();
    auto main = Start();
    int runs = 0;
    // Names no other row has; without a number, as for a command the table does not list.
    const TJexCommandId rowId("actTestRow");
    const TJexCommandId badId("actTestBadRow");
    TJexCommand row;
    row.Id = rowId;
    row.Caption = QStringLiteral("&Einrücken");
    row.Hint = QStringLiteral("Einrücken|Den Block einrücken");
    row.Shortcut = QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I);
    row.Menu = mnuEditBlock;
    // A group of its own makes the window put a separator before the entry, which is checked below
    // as the last but one item of the menu.
    row.Group = 7;
    row.Enabling = TCommandEnabling::Selection;
    row.Execute = [&runs] { ++runs; };
    main->AddCommands({row});
    QSignalSpy observed(main.get(), &TfrmMain::CommandExecuted);

    QAction* action = main->FindAction(rowId);
    QVERIFY(action);
    QCOMPARE(main->Actions().last(), action);
    QMenu* block = main->Menu(QStringLiteral("B&earbeiten/Block"));
    QVERIFY(block);
    QVERIFY(block->actions().contains(action));
    const QList<QAction*> edit = main->Menu(QStringLiteral("B&earbeiten"))->actions();
    // The sub-menu is the last item of the Edit menu, and its own menu action serves as the entry
    // there.
    QCOMPARE(edit.last(), block->menuAction());
    QCOMPARE(block->actions().last(), action);
    QVERIFY(block->actions().at(block->actions().size() - 2)->isSeparator());

    // A command that is disabled does not run, and RunCommand says so with false.
    QVERIFY(!main->RunCommand(rowId)); // no document
    QVERIFY(!block->menuAction()->isEnabled());
    main->RunCommand(actFileNew);
    main->GetSynEditor()->SetText(QStringLiteral("eins zwei"));
    QVERIFY(!main->RunCommand(rowId)); // nothing selected
    // Positions are column and row, and the end column is not included: 1 to 5 in row 1 selects
    // the four letters of "eins".
    main->GetSynEditor()->SetBlock({1, 1}, {5, 1});
    // The enabling follows the selection with a delay, so the test gives the event loop time to
    // catch up.
    QTRY_VERIFY(action->isEnabled());
    QVERIFY(block->menuAction()->isEnabled());
    // Creating the document was reported as well; without clearing, the count below would not be
    // 1.
    observed.clear();
    // The lookup by name ignores case, while the report carries the name as the row spells it.
    QVERIFY(main->RunCommand(QStringLiteral("ACTTESTROW")));
    QCOMPARE(runs, 1);
    QCOMPARE(observed.size(), 1);
    QCOMPARE(observed.first().at(0).toInt(), -1); // no number in the command table
    QCOMPARE(observed.first().at(1).toString(), QStringLiteral("actTestRow"));

    // A command the table numbers is reported with its number; editor commands are not
    // reported by the window.
    observed.clear();
    main->RunCommand(actWindowCascade);
    main->RunCommand(actEditSelectAll);
    // Two commands ran and one was reported: selecting all belongs to the editor and not to the
    // window.
    QCOMPARE(observed.size(), 1);
    QCOMPARE(observed.first().at(0).toInt(), 1540);

    // A handler that throws is reported and the program goes on.
    TJexCommand bad;
    bad.Id = badId;
    // This row has no caption, menu or shortcut; an id and a handler are enough to run a command
    // by name.
    bad.Execute = [] { throw std::runtime_error("Kaputt"); };
    main->AddCommands({bad});
    // The result is true because the handler was started; its exception goes to m_errors and does
    // not reach this caller.
    QVERIFY(main->RunCommand(badId));
    QCOMPARE(m_errors, QStringList{QStringLiteral("Kaputt")});
}

void tst_TfrmMain::relativeNames_becomeAbsoluteAtEntry()
{
    // Started in "tree" with "sub/a.txt": opening moves the current folder into "sub", and the
    // save must still reach tree/sub/a.txt, not tree/sub/sub/a.txt.
    NoStartDocument();
    const QString tree = Path(QStringLiteral("tree"));
    QVERIFY(QDir().mkpath(tree + QStringLiteral("/sub/sub")));
    const QString a = tree + QStringLiteral("/sub/a.txt");
    const QString b = tree + QStringLiteral("/sub/b.txt");
    const QString trap = tree + QStringLiteral("/sub/sub/a.txt");
    QVERIFY(WriteAll(a, "alpha\n"));
    QVERIFY(WriteAll(b, "beta\n"));
    QVERIFY(WriteAll(trap, "nicht anfassen\n"));
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(tree));
    // The second name takes a detour and must come out as the plain path sub/b.txt, since the
    // comparison below is of text, not of files.
    auto main = Start({QStringLiteral("sub/a.txt"), QStringLiteral("./sub/../sub/b.txt")});
    // The current folder belongs to the whole process, so it is put back before anything else is
    // checked.
    QDir::setCurrent(before);

    QStringList names;
    for (TFrmEditor* editor : main->Documents())
        names << editor->FileName();
    names.sort();
    QCOMPARE(names, (QStringList{a, b}));
    // If b.txt were made absolute only after a.txt had moved the current folder, it would be
    // looked for in tree/sub/sub, and a warning would appear here.
    QCOMPARE(m_prompts.Messages().size(), 0);

    main->MdiArea()->setActiveSubWindow(main->MdiArea()->subWindowList().first());
    QCOMPARE(main->ActiveEditor()->FileName(), a);
    main->GetSynEditor()->SetText(QStringLiteral("alpha!"));
    // In this folder the name "sub/a.txt" leads to the trap file. A save that still used the
    // relative name would overwrite it and leave the right file as it was.
    QVERIFY(QDir::setCurrent(tree + QStringLiteral("/sub")));
    QVERIFY(main->RunCommand(actFileSave));
    QDir::setCurrent(before);
    QVERIFY(ReadAll(a).startsWith("alpha!"));
    QCOMPARE(ReadAll(trap), QByteArray("nicht anfassen\n"));
    QVERIFY(main->JexFileHistory().HistoryList().Entries().contains(a));
    for (const QString& entry : main->JexFileHistory().HistoryList().Entries())
        QVERIFY2(QDir::isAbsolutePath(entry), qPrintable(entry));
}

void tst_TfrmMain::statusBar_followsActiveDocument()
{
    NoStartDocument();
    const QString a = Path(QStringLiteral("a.txt"));
    QVERIFY(WriteAll(a, "eins\nzwei\ndrei\n"));
    auto main = Start({a});
    QMdiSubWindow* first = main->MdiArea()->currentSubWindow();
    main->GetSynEditor()->SetCaretXY({2, 3});
    // The new text has a single line, so the caret set to row 3 cannot stay there. That is why the
    // check further down reads the position from the editor.
    main->GetSynEditor()->SetText(QStringLiteral("x"));
    QTRY_COMPARE(main->StatusPanel(1), QStringLiteral("Geändert"));

    // A new document shows its caret at once, and not the other one's state.
    main->RunCommand(actFileNew);
    // The panel is "%6d:%3d" of row and column, so row 1 and column 1 give five blanks, 1, a
    // colon, two blanks and 1.
    QCOMPARE(main->StatusPanel(0), QStringLiteral("     1:  1"));
    QCOMPARE(main->StatusPanel(1), QString());
    QCOMPARE(main->StatusPanel(2), QStringLiteral("Einfügen"));

    main->MdiArea()->setActiveSubWindow(first);
    QCOMPARE(main->StatusPanel(1), QStringLiteral("Geändert"));
    QCOMPARE(main->StatusPanel(4), a);
    QCOMPARE(main->StatusPanel(0), QString::asprintf("%6d:%3d", main->GetSynEditor()->CaretY(),
                                                     main->GetSynEditor()->CaretX()));

    // With no document the caret and modified panels are empty.
    main->Options().CloseQuery = false;
    QVERIFY(main->WindowCommands().actWindowCloseAllExecute());
    QTRY_COMPARE(main->Documents().size(), 0);
    QCOMPARE(main->StatusPanel(0), QString());
    QCOMPARE(main->StatusPanel(1), QString());
    QCOMPARE(main->StatusPanel(4), QString());
}

void tst_TfrmMain::documentWindow_designSize_data()
{
    QTest::addColumn<bool>("autoMax");
    QTest::newRow("default") << false;
    QTest::newRow("AutoMaxEditor") << true;
}

void tst_TfrmMain::documentWindow_designSize()
{
    QFETCH(bool, autoMax);
    WriteSettings({{"Editor", "StartWithEditor", "1"},
                   {"Editor", "AutoMaxEditor", autoMax ? "1" : "0"},
                   {"Main", "WindowWidth", "1000"},
                   {"Main", "WindowHeight", "800"}});
    auto main = Start();
    // A fixed size leaves room for two document windows of the design size, one offset from the
    // other.
    main->resize(1000, 800);
    QMdiSubWindow* window = main->MdiArea()->currentSubWindow();
    QVERIFY(window);
    if (autoMax) {
        QVERIFY(window->isMaximized());
    } else {
        QVERIFY(!window->isMaximized());
        QCOMPARE(window->size(), TfrmMain::DocumentWindowSize);
        // The next one cascades below the active one's title bar, inside the area.
        main->RunCommand(actFileNew);
        QMdiSubWindow* next = main->MdiArea()->currentSubWindow();
        QVERIFY(next != window);
        QCOMPARE(next->size(), TfrmMain::DocumentWindowSize);
        QVERIFY(next->x() > window->x() && next->y() > window->y());
        // Window positions are relative to the viewport of the area, so its rectangle is the one
        // to compare with.
        QVERIFY(main->MdiArea()->viewport()->rect().contains(next->geometry()));
    }
}

void tst_TfrmMain::splash_stepsAsideForStartMessages()
{
    // A start message (here: a missing file on the command line) must not open under the
    // splash window, which stays on top; the splash steps aside before the box shows.
    NoStartDocument();
    // Scripted answers open no box, and then there would be nothing for the splash window to
    // cover.
    m_install.reset(); // the real message boxes
    TfrmSplashScreen splash;
    QVERIFY(splash.isVisible());
    // Starts as true, so that a run in which no box was seen cannot pass by accident.
    bool splashVisibleAtMessage = true;
    bool sawMessage = false;
    QTimer poll;
    // The message box blocks Start in an event loop of its own. Only something that runs inside
    // this loop, such as this timer, can look at the splash at that moment and then close the box.
    connect(&poll, &QTimer::timeout, this, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            sawMessage = true;
            splashVisibleAtMessage = splash.isVisible();
            box->close();
        }
    });
    poll.start(20);
    auto main = Start({Path(QStringLiteral("fehlt.txt"))});
    QTRY_VERIFY(sawMessage);
    QVERIFY(!splashVisibleAtMessage);
    QVERIFY(splash.SteppedAside());
    // A later step of the start must not bring the splash back once it has stepped aside.
    splash.ShowNextStep(100);
    QVERIFY(!splash.isVisible());
}

void tst_TfrmMain::highlighter_chosenByNameAndMenu_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("multiHtml");
    QTest::addColumn<QString>("checked"); // the checked item of the highlighter menu
    QTest::newRow("main.h") << "main.h" << true << "C++";
    // The C++ filter lists *.cpp, *.h and *.hpp only, so a .c file gets no highlighter until the
    // filter is changed, as another test does.
    QTest::newRow("main.c: none") << "main.c" << true << "&Kein Syntax-Highlighting";
    QTest::newRow("REPORT.INC") << "REPORT.INC" << true << "ADSP21xx";
    QTest::newRow("setup.ini") << "setup.ini" << true << "AutoIt Script";
    QTest::newRow("index.html, extended") << "index.html" << true << "Erweiterter HTML-Highlighter";
    QTest::newRow("index.html, plain") << "index.html" << false << "HTML";
    QTest::newRow("notes.txt keeps none") << "notes.txt" << true << "&Kein Syntax-Highlighting";
    // Set against the row before, this shows that case counts when a highlighter is chosen by file
    // name: the same name in capitals finds another result.
    QTest::newRow("NOTES.TXT") << "NOTES.TXT" << true << "Galaxy";
}

void tst_TfrmMain::highlighter_chosenByNameAndMenu()
{
    QFETCH(QString, file);
    QFETCH(bool, multiHtml);
    QFETCH(QString, checked);
    WriteSettings(
        {{"Editor", "StartWithEditor", "0"}, {"Editor", "UseHTMLMultiSyn", multiHtml ? "1" : "0"}});
    const QString name = Path(file);
    QVERIFY(WriteAll(name, "text\n"));
    auto main = Start({name});
    QMenu* menu = main->Menu(QStringLiteral("&Ansicht/Syntax-Highlighter"));
    QVERIFY(menu);
    // All checked items are collected instead of asking for the expected one, so that a second
    // check mark left behind would be noticed too.
    QStringList checkedItems;
    for (QAction* item : menu->actions())
        if (item->isChecked())
            checkedItems << item->text();
    QCOMPARE(checkedItems, QStringList{checked});
    QVERIFY(menu->menuAction()->isEnabled());

    // The menu gives the document another highlighter; "no highlighting" takes it away.
    QAction* python = menu->findChild<QAction*>(QStringLiteral("miSynHighl35"));
    QVERIFY(python);
    QCOMPARE(python->text(), QStringLiteral("Python"));
    python->trigger();
    QCOMPARE(main->GetSynEditor()->Highlighter()->LanguageName(), QStringLiteral("Python"));
    QCOMPARE(main->ActiveEditor()->GetHighlighterLanguage(), QStringLiteral("Python"));
    QVERIFY(python->isChecked());
    QVERIFY(main->RunCommand(actNoSyntaxHighlighting));
    // "No highlighting" is a null pointer in the editor, not a highlighter that does nothing.
    QVERIFY(!main->GetSynEditor()->Highlighter());
    QVERIFY(!python->isChecked());
    QVERIFY(main->FindAction(actNoSyntaxHighlighting)->isChecked());

    // Without a document the menu is not usable.
    main->RunCommand(actFileClose);
    QTRY_COMPARE(main->Documents().size(), 0);
    QVERIFY(!menu->menuAction()->isEnabled());
}

void tst_TfrmMain::highlighter_colorsStoredAndDefaultsWritten()
{
    NoStartDocument();
    {
        auto main = Start();
        // defaults.ini holds the built-in state, written at the start.
        const TIniFile defaults(main->DefaultsFileName());
        QCOMPARE(defaults.ReadString(QStringLiteral("SynCppSyn1"), QStringLiteral("Filter"), {}),
                 QStringLiteral("C++ files (*.cpp,*.h,*.hpp)|*.cpp;*.h;*.hpp"));
        // The "?" would come back if the key were missing, so this proves that an empty filter is
        // written out as well.
        QCOMPARE(defaults.ReadString(QStringLiteral("SynHaskellSyn1"), QStringLiteral("Filter"),
                                     QStringLiteral("?")),
                 QString());
        // A colour and filter changed in a run are written at exit ...
        TJexHighlighter* cpp = main->Catalogue()[7].Highlighter;
        QCOMPARE(cpp->LanguageName(), QStringLiteral("C++"));
        cpp->Attribute(0).Foreground = clRed;
        cpp->SetDefaultFilter(QStringLiteral("C files (*.c)|*.c"));
        // The changes exist only in this window's highlighter until the close writes them. The
        // window below builds its catalogue anew and can know them only from the settings.
        QVERIFY(main->close());
    }
    // ... and come back at the next start; the extension now selects C++.
    const QString c = Path(QStringLiteral("main.c"));
    QVERIFY(WriteAll(c, "int main;\n"));
    auto main = Start({c});
    QCOMPARE(main->Catalogue()[7].Highlighter->Attributes().at(0).Foreground, clRed);
    QCOMPARE(main->GetSynEditor()->Highlighter()->LanguageName(), QStringLiteral("C++"));
    const TIniFile defaults(main->DefaultsFileName());
    // The defaults still show the built-in filter: what the user changed is kept apart from them
    // and must not leak into this file.
    QCOMPARE(defaults.ReadString(QStringLiteral("SynCppSyn1"), QStringLiteral("Filter"), {}),
             QStringLiteral("C++ files (*.cpp,*.h,*.hpp)|*.cpp;*.h;*.hpp"));
}

void tst_TfrmMain::highlighter_colourChangeAndPythonEnter()
{
    // The highlighters are shared: a colour change shows in every document that uses one.
    const QString a = Path(QStringLiteral("a.cpp"));
    const QString b = Path(QStringLiteral("b.cpp"));
    const QString py = Path(QStringLiteral("c.py"));
    QVERIFY(WriteAll(a, "// a\n") && WriteAll(b, "// b\n") && WriteAll(py, "if x:\n"));
    auto main = Start({a, b});
    QCOMPARE(main->Documents().size(), 2);
    TJexHighlighter* cpp = main->Catalogue()[7].Highlighter;
    // The number of the attribute that colours comments; it serves both to change the colour and
    // to find the matching style in the editor.
    const int comment = cpp->DefaultAttributes().Comment;
    cpp->Attribute(comment).Foreground = clYellow;
    // Changing the attribute alone does not recolour the open editors; this call passes the
    // colours on to them.
    main->SpreadHighlighterColors();
    for (TFrmEditor* editor : main->Documents())
        QCOMPARE(editor->SynEditor->SendScintilla(
                     QsciScintillaBase::SCI_STYLEGETFORE,
                     static_cast<unsigned long>(TSynEditStyler::StyleOf(comment))),
                 long(clYellow));

    // Enter after a line ending in ':' indents by four in a Python document only.
    main->OpenCmdLineFile(py);
    QTRY_COMPARE(main->Documents().size(), 3);
    TSynEdit* editor = main->GetSynEditor();
    QCOMPARE(editor->Highlighter()->LanguageName(), QStringLiteral("Python"));
    // "if x:" has five characters, so column 6 is the place right after the colon.
    editor->SetCaretXY({6, 1});
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(editor->LineText(2), QStringLiteral("    "));
    QVERIFY(main->RunCommand(actNoSyntaxHighlighting));
    editor->SetCaretXY({6, 1});
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(editor->LineText(2), QString());
}

void tst_TfrmMain::highlighter_extendedHtml_data()
{
    QTest::addColumn<QString>("useMulti");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("component");
    QTest::addColumn<QString>("language"); // of "Dim" inside <script>

    QTest::newRow("VBScript") << "1"
                              << "MS VB-Script"
                              << "SynMultiSynHTML"
                              << "MS VBScript";
    // The name of the script language is compared with its case: "ms vb-script" is not recognised
    // and JavaScript takes over.
    QTest::newRow("other case: JavaScript") << "1"
                                            << "ms vb-script"
                                            << "SynMultiSynHTML"
                                            << "JavaScript";
    QTest::newRow("plain HTML") << "0"
                                << "MS VB-Script"
                                << "SynHTMLSyn1"
                                << "HTML";
}

void tst_TfrmMain::highlighter_extendedHtml()
{
    // The script language of the settings is the extended HTML highlighter's from the start;
    // the plain and the extended highlighter swap as the option says.
    QFETCH(QString, useMulti);
    QFETCH(QString, script);
    QFETCH(QString, component);
    QFETCH(QString, language);
    WriteSettings(
        {{"Editor", "UseHTMLMultiSyn", useMulti}, {"Editor", "MultiSynScriptLanguage", script}});
    const QString page = Path(QStringLiteral("index.html"));
    QVERIFY(WriteAll(page, "<p>\n<script>\nDim x\n</script>\n"));
    auto main = Start({page});
    TFrmEditor* document = main->ActiveEditor();
    TSynEdit* editor = document->SynEditor;
    QCOMPARE(editor->Highlighter()->ComponentName(), component);
    QString token;
    const TSynHighlighterAttribute* attribute = nullptr;
    QVERIFY(editor->GetHighlighterAttriAtRowCol({1, 3}, token, attribute));
    QVERIFY2(token.startsWith(QLatin1String("Dim")), qPrintable(token)); // plain HTML: all text
    bool found = false;
    for (const TJexCatalogueEntry& entry : main->Catalogue()) {
        const auto& attributes = entry.Highlighter->Attributes();
        // indexOf compares by value, and two highlighters may well have equal attributes.
        // Comparing the addresses as well proves that the attribute belongs to the highlighter of
        // the expected language.
        if (entry.Highlighter->LanguageName() == language)
            found = attributes.indexOf(*attribute) >= 0 &&
                    &attributes[attributes.indexOf(*attribute)] == attribute;
    }
    QVERIFY2(found, qPrintable(attribute->Name));

    // The other HTML highlighter in the document: swapped back as the option says.
    const TJexHighlighter* other = main->HighlighterByComponent(
        component == QLatin1String("SynHTMLSyn1") ? QStringLiteral("SynMultiSynHTML")
                                                  : QStringLiteral("SynHTMLSyn1"));
    editor->SetHighlighter(other);
    document->SelectHTMLHighlighter();
    QCOMPARE(editor->Highlighter()->ComponentName(), component);
}

int main(int argc, char** argv)
{
    // The tests need TJexApplication and not the plain QApplication that QTEST_MAIN would create,
    // because init sets the exception handler there and a failing command is reported through it.
    TJexApplication app(argc, argv);
    tst_TfrmMain test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_TfrmMain.moc"
