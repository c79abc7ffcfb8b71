// SPDX-License-Identifier: GPL-3.0-or-later
// Export and "Kopieren als" in a real main window: the file dialog answered from a script, the
// files read back, the clipboard (offscreen) looked at, macros recorded and played.
#include "core/keys/uActionNames.h"
#include "core/settings/TIniFile.h"
#include "editor/document/TSynEdit.h"
#include "gui/app/TfrmMain.h"
#include "gui/document/TFrmEditor.h"
#include "gui/macros/TJexSynMacroRecorder.h"
#include "util/TScriptedPrompts.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <memory>

using namespace ActionName;

namespace {

const QByteArray kSource = "int eins = 1; /* open\n"
                           "zwei */ int drei;\n"
                           "vier();\n"
                           "// fünf\n"
                           "sechs;\n";
// The document's text: loading leaves the final line break out.
const QByteArray kText = kSource.chopped(1);

// A file that cannot be opened gives the same empty array as an empty one. The callers compare
// with non-empty text, so both cases fail there.
QByteArray ReadFile(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The event lines of a macro text, without their indentation.
QStringList EventLines(const QString& macroText)
{
    // Lines without the two leading spaces are dropped, and exactly two characters are cut off: "
    // actFileExport 'x'" becomes "actFileExport 'x'".
    QStringList lines;
    for (const QString& line : macroText.split(QStringLiteral("\r\n")))
        if (line.startsWith(QLatin1String("  ")))
            lines << line.mid(2);
    return lines;
}

} // namespace

// Each test gets its own directory and main window from init(). It queues the answers to the
// coming prompts in m_prompts, runs commands by name and then looks at the written file, the
// clipboard or the recorded macro. Answers have to be queued before the command that asks for
// them, because RunCommand returns only after the prompt was dealt with.
class tst_TExportCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void menusAndEnabling();
    void fileFormatFollowsTheExtensionExactly_data();
    void fileFormatFollowsTheExtensionExactly();
    void unsavedDocumentIsTitledUntitled();
    void copyAs_selectedLinesInTheirForm_data();
    void copyAs_selectedLinesInTheirForm();
    void copyAsRtf_afterAnRtfFileExport_isStillRichText();
    void macro_recordsTheExportWithItsFile_andReplayWritesItAgain();
    void fileThatCannotBeWritten_isReportedAndNotRecorded();

private:
    QString Path(const QString& name) const { return m_dir->filePath(name); }
    // The main window with the C++ document "quelle.cpp" open and active.
    TFrmEditor* StartWithSource();

    // The order of these members matters: destroyed in reverse, the window goes first and the
    // directory last, just as in cleanup().
    std::unique_ptr<QTemporaryDir> m_dir;
    TScriptedPrompts m_prompts;
    std::unique_ptr<TScriptedPrompts::TInstall> m_install;
    std::unique_ptr<TfrmMain> m_main;
};

void tst_TExportCommands::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The variable and the ini file have to be in place before the window is constructed. With
    // StartWithEditor at 0 the window opens without a document, which menusAndEnabling() relies
    // on.
    qputenv("JEXEDITOR_HOME", m_dir->path().toUtf8());
    TIniFile ini(Path(QStringLiteral("jexeditor.ini")));
    ini.WriteString(QStringLiteral("Editor"), QStringLiteral("StartWithEditor"),
                    QStringLiteral("0"));
    QVERIFY(ini.UpdateFile());
    // Qt Test runs all test functions on one object, so answers and records of the previous test
    // would otherwise still be here.
    m_prompts = TScriptedPrompts();
    m_install = std::make_unique<TScriptedPrompts::TInstall>(m_prompts);
    m_main = std::make_unique<TfrmMain>();
    m_main->Options().MacroDir = Path(QStringLiteral("macros"));
    // The spy is connected before show(), since the signal may come during that call. wait() only
    // counts new emissions and would run into its timeout then, hence the check for an empty spy
    // first.
    QSignalSpy shown(m_main.get(), &TfrmMain::FirstShown);
    m_main->show();
    if (shown.isEmpty())
        QVERIFY(shown.wait(5000));
}

void tst_TExportCommands::cleanup()
{
    // Checked after each test, so a prompt error fails a test whose own comparisons all passed.
    QCOMPARE(m_prompts.Errors(), QStringList());
    // The window is destroyed while the scripted prompts are still installed, and the directory
    // goes last because the window's settings and documents lie in it.
    m_main.reset();
    m_install.reset();
    m_dir.reset();
}

// Gives null when the file cannot be written completely, so callers check the result before they
// use the document.
TFrmEditor* tst_TExportCommands::StartWithSource()
{
    QFile file(Path(QStringLiteral("quelle.cpp")));
    if (!file.open(QIODevice::WriteOnly) || file.write(kSource) != kSource.size())
        return nullptr;
    // Closing flushes the buffered bytes; the window opens the file by name and would otherwise
    // find it incomplete.
    file.close();
    return m_main->CreateMDIChild(file.fileName(), false);
}

void tst_TExportCommands::menusAndEnabling()
{
    QAction* exportAction = m_main->FindAction(actFileExport);
    QVERIFY(exportAction);
    QCOMPARE(exportAction->text(), QStringLiteral("Datei exportieren"));
    QCOMPARE(exportAction->toolTip(), QStringLiteral("Datei exportieren"));
    QCOMPARE(exportAction->statusTip(), QStringLiteral("Das aktuelle Dokument exportieren"));
    QMenu* copyAs = m_main->Menu(QStringLiteral("B&earbeiten/Kopieren als"));
    QVERIFY(copyAs);
    QStringList items;
    // Name and text are joined into one string per item, so a single comparison covers names,
    // captions, their order and the absence of further items.
    for (QAction* a : copyAs->actions())
        items << a->objectName() + QLatin1Char('=') + a->text();
    QCOMPARE(items, (QStringList{"actCopyASRTF=&RTF-Text", "actCopyAsHTML=&HTML-Dokument",
                                 "actCopyASLaTeX=&LaTeX-Dokument"}));

    // Without a document nothing can be exported or copied.
    m_main->UpdateCommandStates();
    QVERIFY(!exportAction->isEnabled());
    QVERIFY(!copyAs->menuAction()->isEnabled());
    // RunCommand also refuses by itself: it returns false for a command that is not available, not
    // only the menu item is greyed.
    QVERIFY(!m_main->RunCommand(actCopyAsHTML));
    QVERIFY(StartWithSource());
    m_main->UpdateCommandStates();
    QVERIFY(exportAction->isEnabled());
    QVERIFY(copyAs->menuAction()->isEnabled());
}

// "answer" is the name given in the dialog, "written" the file expected on disk and "start" its
// first bytes. The extension is compared with case: ".tex" selects LaTeX, while ".TEX" falls
// through to HTML like any name that is neither ".tex" nor ".rtf". The given spelling stays in the
// file name.
void tst_TExportCommands::fileFormatFollowsTheExtensionExactly_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("start");

    const QByteArray html = "<!DOCTYPE html>";
    QTest::newRow("brief.tex: LaTeX")
        << "brief.tex"
        << "brief.tex" << QByteArray("\\documentclass[10pt]{article}");
    QTest::newRow("brief.TEX: HTML") << "brief.TEX"
                                     << "brief.TEX" << html;
    QTest::newRow("brief.rtf: RTF") << "brief.rtf"
                                    << "brief.rtf" << QByteArray("{\\rtf1");
    QTest::newRow("brief.RTF: HTML") << "brief.RTF"
                                     << "brief.RTF" << html;
    QTest::newRow("brief.htm: HTML") << "brief.htm"
                                     << "brief.htm" << html;
    QTest::newRow("no extension: .html added") << "brief"
                                               << "brief.html" << html;
}

void tst_TExportCommands::fileFormatFollowsTheExtensionExactly()
{
    QFETCH(QString, answer);
    QFETCH(QString, written);
    QFETCH(QByteArray, start);
    TFrmEditor* document = StartWithSource();
    QVERIFY(document);
    m_prompts.SaveFileAnswers << Path(answer);
    QVERIFY(m_main->RunCommand(actFileExport));

    // Only the last prompt is of interest, which is the file dialog of the export just run.
    const TScriptedPrompts::TAsked asked = m_prompts.Asked().last();
    QCOMPARE(asked.Kind, TScriptedPrompts::TPromptKind::SaveFile);
    QCOMPARE(asked.Caption, QStringLiteral("Datei exportieren"));
    // The name is offered without folder and extension.
    QCOMPARE(asked.Text, QStringLiteral("quelle"));
    QCOMPARE(asked.Value, QStringLiteral("Richtext-Dateien (*.rtf);;LaTeX-Dateien (*.tex);;"
                                         "HTML-Dateien (*.html *.htm)"));

    // Read under the expected name, not the answered one: for "brief" that is "brief.html", and a
    // file saved without the extension would give an empty array here.
    const QByteArray output = ReadFile(Path(written));
    QVERIFY2(output.startsWith(start), output.left(200).constData());
    // The whole document, titled with its full file name.
    QVERIFY(output.contains("sechs"));
    // Only the HTML rows look at the title; the other formats are checked by their start and the
    // last source line.
    if (start == "<!DOCTYPE html>")
        QVERIFY(output.contains("<title>" + document->FileName().toUtf8() + "</title>"));
}

void tst_TExportCommands::unsavedDocumentIsTitledUntitled()
{
    QVERIFY(m_main->RunCommand(actFileNew));
    m_main->GetSynEditor()->SetText(QStringLiteral("neu"));
    m_prompts.SaveFileAnswers << Path(QStringLiteral("neu.html"));
    QVERIFY(m_main->RunCommand(actFileExport));
    // A document never saved has no file name to offer, so the dialog starts with an empty one.
    QCOMPARE(m_prompts.Asked().last().Text, QString());
    const QByteArray output = ReadFile(Path(QStringLiteral("neu.html")));
    QVERIFY(output.contains("<title>Untitled</title>"));
    // The text is a single line without a break, so nothing may stand between it and the closing
    // tag.
    QVERIFY(output.contains("<pre>\nneu</pre>"));
}

void tst_TExportCommands::copyAs_selectedLinesInTheirForm_data()
{
    // The lists are in alphabetical order because the test sorts the offered formats before
    // comparing. As whole lists are compared, an additional format fails the row too.
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("formats");

    QTest::newRow("HTML as its source in plain text")
        << QString(actCopyAsHTML) << QStringList{"text/plain"};
    QTest::newRow("LaTeX as its source in plain text")
        << QString(actCopyASLaTeX) << QStringList{"text/plain"};
    QTest::newRow("RTF as rich text, with HTML and plain text beside it")
        << QString(actCopyASRTF)
        << QStringList{"application/rtf", "text/html", "text/plain", "text/rtf"};
}

void tst_TExportCommands::copyAs_selectedLinesInTheirForm()
{
    QFETCH(QString, command);
    QFETCH(QStringList, formats);
    TFrmEditor* document = StartWithSource();
    QVERIFY(document);
    // Lines 2 to 4 ("zwei */ int drei;", "vier();", "// fünf"), to the start of line 5. Line 2
    // starts inside the comment opened in line 1.
    document->SynEditor->SetBlock({1, 2}, {1, 5});
    QVERIFY(m_main->RunCommand(command));

    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    QVERIFY(mime);
    QStringList offered = mime->formats();
    offered.sort();
    QCOMPARE(offered, formats);
    const QString selected = QStringLiteral("zwei */ int drei;\nvier();\n// fünf\n");
    const QByteArray source = mime->text().toUtf8();
    if (command == QString(actCopyAsHTML)) {
        QVERIFY(source.startsWith("<!DOCTYPE html>"));
        // Parsing the HTML back into plain text shows that markup and escaping leave the selected
        // characters unchanged.
        QTextDocument html;
        html.setHtml(mime->text());
        // The reader shows no line after the final break.
        QCOMPARE(html.toPlainText() + QLatin1Char('\n'), selected);
        // The comment's colour, taken from the state line 2 starts in.
        QVERIFY(source.contains("<span class=\"a0\">zwei */</span>"));
    } else if (command == QString(actCopyASLaTeX)) {
        QVERIFY(source.startsWith("\\documentclass[10pt]{article}"));
        QVERIFY(source.contains("\\mbox{}\\textcolor{a0}{\\textit{zwei~*/}}"));
        QVERIFY(!source.contains("eins"));
        QVERIFY(!source.contains("sechs"));
    } else {
        QVERIFY(mime->data(QStringLiteral("text/rtf")).startsWith("{\\rtf1"));
        // The same bytes are offered under both names, so a program that knows only one of them
        // gets the same content.
        QCOMPARE(mime->data(QStringLiteral("application/rtf")),
                 mime->data(QStringLiteral("text/rtf")));
        QVERIFY(mime->data(QStringLiteral("text/rtf")).contains("\\i zwei */}"));
        QVERIFY(!mime->data(QStringLiteral("text/rtf")).contains("eins"));
        QVERIFY(mime->html().contains(QStringLiteral("<span class=\"a0\">zwei */</span>")));
        QCOMPARE(mime->text(), selected);
    }
}

// The file export comes first on purpose: if it left its own output settings behind, the copy that
// follows would no longer offer rich text.
void tst_TExportCommands::copyAsRtf_afterAnRtfFileExport_isStillRichText()
{
    QVERIFY(StartWithSource());
    m_prompts.SaveFileAnswers << Path(QStringLiteral("brief.rtf"));
    QVERIFY(m_main->RunCommand(actFileExport));
    QVERIFY(ReadFile(Path(QStringLiteral("brief.rtf"))).startsWith("{\\rtf1"));

    QVERIFY(m_main->RunCommand(actCopyASRTF));
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    QVERIFY(mime->hasFormat(QStringLiteral("text/rtf")));
    QVERIFY(mime->data(QStringLiteral("text/rtf")).startsWith("{\\rtf1"));
    // Nothing selected: the whole document.
    QCOMPARE(mime->text().toUtf8(), kText);
}

void tst_TExportCommands::macro_recordsTheExportWithItsFile_andReplayWritesItAgain()
{
    QVERIFY(StartWithSource());
    const QString file = Path(QStringLiteral("makro.tex"));
    m_prompts.InputAnswers << QStringLiteral("m");
    QVERIFY(m_main->RunCommand(actRecordMacro));
    m_prompts.SaveFileAnswers << file;
    QVERIFY(m_main->RunCommand(actFileExport));
    QVERIFY(m_main->RunCommand(actCopyAsHTML));
    QVERIFY(m_main->RunCommand(actStopMacro));
    // Copying is not recorded.
    QCOMPARE(EventLines(m_main->MacroRecorder().GetAsString()),
             QStringList{"actFileExport '" + file + "'"});

    // Played, the step writes the file again without asking.
    QVERIFY(QFile::remove(file));
    // Drops the prompts recorded so far, so that the empty list below speaks for the playback
    // alone.
    m_prompts.Clear();
    QVERIFY(m_main->RunCommand(actPlaybackMacro));
    QVERIFY(m_prompts.Asked().isEmpty());
    QVERIFY(ReadFile(file).startsWith("\\documentclass"));
}

void tst_TExportCommands::fileThatCannotBeWritten_isReportedAndNotRecorded()
{
    TFrmEditor* document = StartWithSource();
    QVERIFY(document);
    // The folder "fehlt" is never created, and opening a file for writing does not create folders,
    // so the export has to fail.
    const QString file = Path(QStringLiteral("fehlt/brief.html"));
    QSignalSpy executed(m_main.get(), &TfrmMain::CommandExecuted);
    m_prompts.SaveFileAnswers << file;
    m_prompts.MessageAnswers << idOK;
    // True although nothing was written: the result says that the command ran, not that the export
    // succeeded. The failure shows only in the message.
    QVERIFY(m_main->RunCommand(actFileExport));
    QCOMPARE(m_prompts.Messages().size(), 1);
    const TScriptedPrompts::TAsked message = m_prompts.Messages().first();
    QCOMPARE(message.DlgType, mtError);
    QVERIFY(
        message.Text.startsWith(QStringLiteral("Fehler beim Speichern von \"%1\":\r\n").arg(file)));
    QVERIFY(message.Text.size() > file.size() + 30); // the system's reason follows
    QVERIFY(!QFile::exists(file));
    QCOMPARE(document->SynEditor->TextUtf8(), kText);
    // Other commands may have been signalled meanwhile, so each call is checked for the export's
    // name instead of expecting an empty spy.
    for (const QList<QVariant>& call : executed)
        QVERIFY(call.at(1).toString() != QString(actFileExport));
}

QTEST_MAIN(tst_TExportCommands)
#include "tst_TExportCommands.moc"
