// SPDX-License-Identifier: GPL-3.0-or-later
// Printing in a real main window: the File menu's print commands, Qt's print dialog answered
// from a script with a PDF file, the PDF read back with poppler's pdfinfo, pdftotext and
// pdftoppm.
#include "core/keys/uActionNames.h"
#include "core/print/TSynEditPrintSettings.h"
#include "core/settings/TIniFile.h"
#include "editor/document/TSynEdit.h"
#include "gui/app/TfrmMain.h"
#include "gui/document/TFrmEditor.h"
#include "gui/print/TPageSetupDlg.h"
#include "gui/print/TPrintCommands.h"
#include "gui/print/TSynEditPrint.h"
#include "gui/print/TSynEditPrintPreview.h"
#include "gui/print/TfrmPrintPreviewDlg.h"
#include "util/TScriptedPrompts.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace ActionName;

namespace {

// A program's standard output; "<failed>" when it could not run or failed.
QString Run(const QString& program, const QStringList& arguments)
{
    // The program is looked up on the PATH and started without a shell, so the arguments need no
    // quoting.
    QProcess process;
    process.start(program, arguments);
    // waitForFinished also returns false when the program never started. The exit status comes
    // before the exit code because the code means nothing after a crash.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return QStringLiteral("<failed>");
    // Standard error is dropped. A tool that writes only files therefore gives an empty string on
    // success, which differs from "<failed>".
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Reads the number behind "Pages:" in pdfinfo's output, so "Pages:   3" gives 3. When the tool
// failed or the line is missing the result is -1, which can't equal an expected page count.
int PdfPages(const QString& pdf)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(Run("pdfinfo", {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The print dialog, confirmed with the PDF file as the printer and `range` to print.
std::function<int(QDialog&)> PrintTo(const QString& pdf,
                                     QPrinter::PrintRange range = QPrinter::AllPages, int from = 0,
                                     int to = 0)
{
    // Captured by value: the answer is queued and runs later, when the parameters of this
    // function, `pdf` being a reference, may be gone.
    return [=](QDialog& dialog) {
        auto* print = qobject_cast<QPrintDialog*>(&dialog);
        // Any other dialog counts as cancelled, so a command that opens the wrong one prints
        // nothing.
        if (!print)
            return int(QDialog::Rejected);
        print->printer()->setOutputFileName(pdf);
        print->printer()->setPrintRange(range);
        // Qt reads 0 and 0 as no page limits, which is what the defaults pass for a full print and
        // for a selection.
        print->printer()->setFromTo(from, to);
        return int(QDialog::Accepted);
    };
}

} // namespace

// Drives the print commands from end to end. Each test opens a main window on a private home
// directory, fills a document by measured page counts and queues the dialog answers before it runs
// a command, because the dialog is answered while RunCommand is still working. The outcome is then
// read from the PDF, from the window's print settings or from the recorded prompts.
class tst_TPrintCommands : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around each test function and, for the data-driven ones,
    // around each row, so no settings or queued answers carry over.
    void init();
    void cleanup();

    void commandsInTheFileMenu();
    void printedPdfMatchesThePreview_data();
    void printedPdfMatchesThePreview();
    void highlightColoursOnThePage_data();
    void highlightColoursOnThePage();
    void selectionAndPageRange();
    void cancelAndUnwritableFile();
    void pageSetupWritesBackOnOk();
    void printerSetupChangesThePaper();
    void settingsStoredWithTheWindow();

private:
    // Only builds a name inside the temporary directory; the file need not exist, which the tests
    // with an unwritable target rely on.
    QString Path(const QString& name) const { return m_dir->filePath(name); }
    std::unique_ptr<TfrmMain> Start();
    // A C++ document of `pages` pages and a half: "int fN() { return N; } // Zeile N".
    TFrmEditor* OpenCpp(TfrmMain& main, double pages, int* lines = nullptr);
    // A reference into the window's own print component: a change here is what the next preview or
    // print uses. It must not outlive `main`.
    TSynEditPrintSettings& Settings(TfrmMain& main)
    {
        return main.PrintCommands().SynEditPrint().Settings();
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    TScriptedPrompts m_prompts;
    // Declared after m_prompts, from which it is made, so that it is also destroyed before it.
    std::unique_ptr<TScriptedPrompts::TInstall> m_install;
};

void tst_TPrintCommands::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Must be set before a main window is built, since the window keeps its jexeditor.ini in this
    // directory.
    qputenv("JEXEDITOR_HOME", m_dir->path().toUtf8());
    TIniFile ini(Path(QStringLiteral("jexeditor.ini")));
    // The window then comes up without a document, the state in which commandsInTheFileMenu
    // expects print and preview to be disabled.
    ini.WriteBool(QStringLiteral("Editor"), QStringLiteral("StartWithEditor"), false);
    QVERIFY(ini.UpdateFile());
    // Drops answers and recorded prompts of the previous test. The object stays the same one, and
    // the new install below refers to it.
    m_prompts = TScriptedPrompts();
    m_install = std::make_unique<TScriptedPrompts::TInstall>(m_prompts);
}

void tst_TPrintCommands::cleanup()
{
    // The prompts go back first. Destroying the QTemporaryDir then deletes the directory with the
    // ini file and the PDFs; the windows, locals of the tests, are gone by now.
    m_install.reset();
    m_dir.reset();
}

std::unique_ptr<TfrmMain> tst_TPrintCommands::Start()
{
    auto main = std::make_unique<TfrmMain>();
    // The spy has to exist before show(), or a signal sent during that call would be missed.
    QSignalSpy shown(main.get(), &TfrmMain::FirstShown);
    main->show();
    // wait() looks for a further emission, so calling it after the signal has already come would
    // sit out the full five seconds.
    if (shown.isEmpty())
        shown.wait(5000);
    return main;
}

// Writes a one-line file so that there is something to open, measures how many rows fit on a page,
// then replaces the text in the editor. The file on disk keeps its single line. Returns null when
// the file or the editor could not be made; `lines` may be null.
TFrmEditor* tst_TPrintCommands::OpenCpp(TfrmMain& main, double pages, int* lines)
{
    const QString name = Path(QStringLiteral("demo.cpp"));
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly))
        return nullptr;
    file.write("// Zeile 1\n");
    file.close();
    TFrmEditor* editor = main.CreateMDIChild(name, false);
    if (!editor)
        return nullptr;
    // As many lines as the pages hold with the document's font.
    TSynEditPrint& print = main.PrintCommands().SynEditPrint();
    // RowsPerPage is read only after the editor is attached and the pages are computed, because it
    // depends on the font and the margins.
    print.SetSynEdit(*editor->SynEditor);
    print.UpdatePages();
    // Rounded down: with 61 rows to a page, 2.5 pages give 152 lines, which fill two pages and
    // part of a third.
    const int count = int(pages * print.RowsPerPage());
    QByteArray text;
    for (int i = 1; i <= count; ++i) {
        const QByteArray n = QByteArray::number(i);
        text += "int f" + n + "() { return " + n + "; } // Zeile " + n + "\n";
    }
    // Without this the last line break would open an empty line, and the document would have one
    // line more than `count`.
    text.chop(1);
    editor->SynEditor->SetTextUtf8(text);
    if (lines)
        *lines = count;
    return editor;
}

void tst_TPrintCommands::commandsInTheFileMenu()
{
    auto main = Start();
    // The expected look of one action. The texts are UTF-8 literals and go through fromUtf8 below
    // because of the umlauts.
    struct TRow
    {
        TJexCommandId Id;
        const char* Caption;
        const char* ToolTip;
        const char* StatusTip;
        QKeySequence Key;
    };
    // An empty key sequence is an expectation too: the two setups and the preview must have no
    // shortcut.
    const TRow rows[] = {
        {actFilePrinterSetup,
         "Drucker&einstellungen",
         "Druckereinstellungen",
         "Druckereinstellungen ändern",
         {}},
        {actFilePageSetup, "Sei&te einrichten", "Seite einrichten", "Seite einrichten", {}},
        {actFilePrintPreview, "Druck&vorschau", "Druckvorschau", "Druckvorschau betrachten", {}},
        {actFilePrint, "&Drucken", "Drucken", "Aktuelles Dokument drucken", QKeySequence("Ctrl+P")},
    };
    for (const TRow& row : rows) {
        QAction* action = main->FindAction(row.Id);
        // Stops here with the command's name when the action does not exist; the comparisons below
        // would dereference null.
        QVERIFY2(action, row.Id.Name);
        QCOMPARE(action->text(), QString::fromUtf8(row.Caption));
        QCOMPARE(action->toolTip(), QString::fromUtf8(row.ToolTip));
        QCOMPARE(action->statusTip(), QString::fromUtf8(row.StatusTip));
        QCOMPARE(action->shortcut(), row.Key);
    }
    QStringList file;
    for (QAction* action : main->Menu(mnuFile)->actions())
        file << (action->isSeparator() ? QStringLiteral("-") : action->text());
    // Compares the menu from this entry to its end, so both the order and the separators around
    // the print group count, while entries further up may change.
    QCOMPARE(file.mid(file.indexOf(QStringLiteral("Zeilenumbruch-Format"))),
             (QStringList{"Zeilenumbruch-Format", "-", "Drucker&einstellungen", "Sei&te einrichten",
                          "Druck&vorschau", "&Drucken", "-", "&Beenden"}));

    // Preview and print need a document; the setups do not.
    const auto enabled = [&](TJexCommandId id) { return main->FindAction(id)->isEnabled(); };
    QVERIFY(!enabled(actFilePrint) && !enabled(actFilePrintPreview));
    QVERIFY(enabled(actFilePageSetup) && enabled(actFilePrinterSetup));
    main->RunCommand(actFileNew);
    QVERIFY(enabled(actFilePrint) && enabled(actFilePrintPreview));
    main->RunCommand(actFileClose);
    // Polled with the event loop running, because closing a document may take effect only after
    // RunCommand has returned.
    QTRY_VERIFY(!enabled(actFilePrint) && !enabled(actFilePrintPreview));
}

void tst_TPrintCommands::printedPdfMatchesThePreview_data()
{
    QTest::addColumn<bool>("lineNumbers");
    QTest::newRow("plain") << false;
    QTest::newRow("line numbers") << true;
}

void tst_TPrintCommands::printedPdfMatchesThePreview()
{
    QFETCH(bool, lineNumbers);
    auto main = Start();
    int lines = 0;
    TFrmEditor* editor = OpenCpp(*main, 2.5, &lines);
    QVERIFY(editor);
    Settings(*main).LineNumbers = lineNumbers;

    // Filled from inside the preview's answer. Capturing it by reference works because RunCommand
    // returns only after the dialog has been answered.
    int previewPages = 0;
    m_prompts.DialogAnswers << [&](QDialog& dialog) {
        // The cast is to a reference, so another kind of dialog throws instead of passing
        // unnoticed.
        auto& preview = dynamic_cast<TfrmPrintPreviewDlg&>(dialog);
        previewPages = preview.SynEditPrintPreview->PageCount();
        return int(QDialog::Rejected);
    };
    // Created after the document was opened, so that it records the two print commands and nothing
    // before them.
    QSignalSpy executed(main.get(), &TfrmMain::CommandExecuted);
    QVERIFY(main->RunCommand(actFilePrintPreview));
    // Two and a half pages of text take three sheets, with or without line numbers.
    QCOMPARE(previewPages, 3);

    const QString pdf = Path(QStringLiteral("demo.pdf"));
    m_prompts.DialogAnswers << PrintTo(pdf);
    QVERIFY(main->RunCommand(actFilePrint));
    QCOMPARE(m_prompts.Asked().last().Text, QStringLiteral("PrintDialog"));
    QCOMPARE(PdfPages(pdf), previewPages);
    // Both commands are macro steps.
    QCOMPARE(executed.size(), 2);
    QCOMPARE(executed.at(0).at(0).toInt(), actFilePrintPreview.Number);
    QCOMPARE(executed.at(1).at(0).toInt(), actFilePrint.Number);

    // "-layout" keeps each printed row on one text line, with its line number in front; "-" sends
    // the text to standard output.
    const QString text = Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, "-"});
    // Keeps the PDF for a look by eye. The variable is a prefix: with "/tmp/p-" the second row is
    // saved as "/tmp/p-line numbers.pdf". An existing file is not overwritten.
    if (qEnvironmentVariableIsSet("JEX_KEEP_PDF"))
        QFile::copy(pdf, qEnvironmentVariable("JEX_KEEP_PDF") + QTest::currentDataTag() + ".pdf");
    // The header names the page and the document; the footer counts too.
    QVERIFY(text.contains(QStringLiteral("Seite: 2 of 3")));
    QVERIFY(text.contains(QStringLiteral("3/3")));
    // Once per page; the generated source lines do not contain the name.
    QCOMPARE(text.count(QStringLiteral("demo.cpp")), 3);
    // Every line, in order, each on a row of its own, numbered when asked.
    const QRegularExpression row(QStringLiteral("^\\s*(\\d+\\s+)?int f(\\d+)\\(\\) \\{ return "
                                                "(\\d+); \\} // Zeile (\\d+)$"),
                                 QRegularExpression::MultilineOption);
    // The number the next matching row must carry. A lost, doubled or swapped line fails at the
    // first row that is out of step, since both the function's number and the comment's must equal
    // it.
    int expected = 1;
    for (auto it = row.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QCOMPARE(m.captured(2).toInt(), expected);
        QCOMPARE(m.captured(4).toInt(), expected);
        // Group 1 is the optional printed line number. It stays empty without numbering, so a
        // number printed unasked fails as well.
        QCOMPARE(m.captured(1).trimmed(), lineNumbers ? QString::number(expected) : QString());
        ++expected;
    }
    // The loop leaves `expected` one past the last row. This also catches a text with no matching
    // row at all, for which the loop body never runs.
    QCOMPARE(expected - 1, lines);
}

void tst_TPrintCommands::highlightColoursOnThePage_data()
{
    QTest::addColumn<bool>("colors");
    QTest::addColumn<bool>("highlight");
    QTest::addColumn<bool>("green");

    // Colour on paper needs both settings: either one switched off must give a page without it.
    QTest::newRow("colours") << true << true << true;
    QTest::newRow("styles only") << false << true << false;
    QTest::newRow("no highlighting") << true << false << false;
}

void tst_TPrintCommands::highlightColoursOnThePage()
{
    QFETCH(bool, colors);
    QFETCH(bool, highlight);
    QFETCH(bool, green);
    auto main = Start();
    QVERIFY(OpenCpp(*main, 0.5));
    Settings(*main).Colors = colors;
    Settings(*main).Highlight = highlight;
    const QString pdf = Path(QStringLiteral("colours.pdf"));
    m_prompts.DialogAnswers << PrintTo(pdf);
    QVERIFY(main->RunCommand(actFilePrint));
    const QString prefix = Path(QStringLiteral("page"));
    // pdftoppm writes its picture to a file and prints nothing, so the empty string stands for
    // success. For this one-page PDF the file is the prefix plus "-1.png".
    QCOMPARE(
        Run(QStringLiteral("pdftoppm"), {"-r", "100", "-png", "-f", "1", "-l", "1", pdf, prefix}),
        QString());
    const QImage page(prefix + QStringLiteral("-1.png"));
    QVERIFY(!page.isNull());
    // Comments are green (0, 128, 0), numbers red; the rest black on white.
    int greenPixels = 0;
    int redPixels = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            // The comparisons add 0 or 1. Full comment green (0, 128, 0) passes; black fails on
            // green, and a half-blended edge such as (128, 192, 128) fails on red, so smoothed
            // edges count for neither colour.
            greenPixels += c.green() > 90 && c.red() < 60 && c.blue() < 60;
            redPixels += c.red() > 180 && c.green() < 80 && c.blue() < 80;
        }
    }
    QCOMPARE(greenPixels > 500, green);
    // The `green` column serves for red too, as both colours come from the same highlighting.
    QCOMPARE(redPixels > 100, green);
    // Stricter than the two limits above: a page without colours may not have even one coloured
    // pixel.
    if (!green)
        QCOMPARE(greenPixels + redPixels, 0);
}

void tst_TPrintCommands::selectionAndPageRange()
{
    auto main = Start();
    int lines = 0;
    TFrmEditor* editor = OpenCpp(*main, 2.5, &lines);
    QVERIFY(editor);
    // From the middle of line 3 to the middle of line 5.
    editor->SynEditor->SetBlock(TBufferCoord{6, 3}, TBufferCoord{8, 5});
    const QString selection = Path(QStringLiteral("selection.pdf"));
    m_prompts.DialogAnswers << [&](QDialog& dialog) {
        auto& print = dynamic_cast<QPrintDialog&>(dialog);
        // The dialog offers the selection while there is one.
        if (!print.testOption(QAbstractPrintDialog::PrintSelection))
            return int(QDialog::Rejected);
        // PrintTo only builds the answer; the second pair of brackets applies it to this dialog at
        // once.
        return PrintTo(selection, QPrinter::Selection)(dialog);
    };
    QVERIFY(main->RunCommand(actFilePrint));
    QCOMPARE(PdfPages(selection), 1);
    QString text = Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), selection, "-"});
    QStringList rows;
    // Two conditions because the cut rows each hold only half: the first has "Zeile" but no "int
    // f", the last "int f" but no "Zeile". Header and footer have neither and drop out.
    for (const QString& row : text.split(QLatin1Char('\n')))
        if (row.contains(QStringLiteral("Zeile")) || row.contains(QStringLiteral("int f")))
            rows << row.trimmed();
    QCOMPARE(rows, (QStringList{"3() { return 3; } // Zeile 3", "int f4() { return 4; } // Zeile 4",
                                "int f5("}));

    // Pages 2 to 3 of the whole document.
    editor->SynEditor->SetCaretXY(TBufferCoord{1, 1});
    const QString range = Path(QStringLiteral("range.pdf"));
    m_prompts.DialogAnswers << PrintTo(range, QPrinter::PageRange, 2, 3);
    QVERIFY(main->RunCommand(actFilePrint));
    QCOMPARE(PdfPages(range), 2);
    text = Run(QStringLiteral("pdftotext"), {range, "-"});
    // A partial print keeps the numbering of the whole document: its first sheet is still page 2
    // of 3.
    QVERIFY(text.contains(QStringLiteral("Seite: 2 of 3")));
    QVERIFY(!text.contains(QStringLiteral("Seite: 1 of 3")));
}

void tst_TPrintCommands::cancelAndUnwritableFile()
{
    auto main = Start();
    QVERIFY(OpenCpp(*main, 0.5));
    const QString pdf = Path(QStringLiteral("nie.pdf"));
    m_prompts.DialogAnswers << [&](QDialog& dialog) {
        // The file name is set although the dialog is cancelled, so a print that went ahead anyway
        // would leave this file behind.
        dynamic_cast<QPrintDialog&>(dialog).printer()->setOutputFileName(pdf);
        return int(QDialog::Rejected);
    };
    // A cancelled dialog still counts as a command that ran.
    QVERIFY(main->RunCommand(actFilePrint));
    QVERIFY(!QFile::exists(pdf));

    // The directory "fehlt" is never created, so the printer cannot open its output.
    const QString missing = Path(QStringLiteral("fehlt/demo.pdf"));
    m_prompts.DialogAnswers << PrintTo(missing);
    m_prompts.MessageAnswers << idOK;
    // Qt Test fails when this exact warning does not appear, which shows that the painter really
    // was refused.
    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    QVERIFY(main->RunCommand(actFilePrint));
    // One message for both prints: the cancelled one must have raised none.
    QCOMPARE(m_prompts.Messages().size(), 1);
    QCOMPARE(m_prompts.Messages().at(0).DlgType, mtError);
    QCOMPARE(m_prompts.Messages().at(0).Text,
             QStringLiteral("Der Druck auf \"%1\" konnte nicht begonnen werden.").arg(missing));
}

void tst_TPrintCommands::pageSetupWritesBackOnOk()
{
    auto main = Start();
    QSignalSpy executed(main.get(), &TfrmMain::CommandExecuted);
    // Makes the same change in the dialog and differs only in how it is closed, so the two runs
    // show that the button alone decides whether the settings are taken.
    const auto setLineNumbers = [](int result) {
        return [result](QDialog& dialog) {
            auto& setup = dynamic_cast<TPageSetupDlg&>(dialog);
            setup.cbLineNumbers->setChecked(true);
            return result;
        };
    };
    m_prompts.DialogAnswers << setLineNumbers(QDialog::Rejected);
    QVERIFY(main->RunCommand(actFilePageSetup));
    QVERIFY(!Settings(*main).LineNumbers);
    m_prompts.DialogAnswers << setLineNumbers(QDialog::Accepted);
    QVERIFY(main->RunCommand(actFilePageSetup));
    QVERIFY(Settings(*main).LineNumbers);
    QCOMPARE(m_prompts.Asked().last().Caption, QStringLiteral("Seite einrichten"));
    // The cancelled setup is recorded as well. In each record argument 0 is the command's number
    // and argument 1 its name.
    QCOMPARE(executed.size(), 2);
    QCOMPARE(executed.at(1).at(1).toString(), QStringLiteral("actFilePageSetup"));

    // The preview's own setup command runs the main window's, recorded like it.
    QVERIFY(OpenCpp(*main, 2.5));
    m_prompts.DialogAnswers << [&](QDialog& dialog) {
        auto& preview = dynamic_cast<TfrmPrintPreviewDlg&>(dialog);
        // Queued from within the preview's answer, for the setup dialog that the trigger below
        // opens on top of the preview.
        m_prompts.DialogAnswers << [](QDialog& setup) {
            dynamic_cast<TPageSetupDlg&>(setup).MarginFields[mfTop]->setText(QStringLiteral("150"));
            return int(QDialog::Accepted);
        };
        preview.PageSetupCmd->trigger();
        // A top margin of 150 mm leaves far fewer rows on a sheet, so the text that took three
        // pages must now take more. The count is read while the preview is still open.
        return preview.SynEditPrintPreview->PageCount() > 3 ? int(QDialog::Accepted)
                                                            : int(QDialog::Rejected);
    };
    executed.clear();
    QVERIFY(main->RunCommand(actFilePrintPreview));
    QCOMPARE(m_prompts.Errors(), QStringList());
    QCOMPARE(Settings(*main).Margins.Millimetres(mfTop), 150.0);
    QCOMPARE(executed.size(), 2);
    // The setup comes first although the preview was started earlier: a command is recorded when
    // it ends, and the setup ended inside the preview.
    QCOMPARE(executed.at(0).at(1).toString(), QStringLiteral("actFilePageSetup"));
}

void tst_TPrintCommands::printerSetupChangesThePaper()
{
    auto main = Start();
    QVERIFY(OpenCpp(*main, 2.5));
    // Qt's page setup warns on the PDF printer (there is no other here), then works.
    main->PrintCommands().SynEditPrint().Printer().setOutputFormat(QPrinter::PdfFormat);
    QTest::ignoreMessage(QtWarningMsg, "QPageSetupDialog: Cannot be used on non-native printers");
    m_prompts.DialogAnswers << [](QDialog& dialog) {
        // Turns the page on the printer the dialog works on; the preview opened next must already
        // use it.
        dynamic_cast<QPageSetupDialog&>(dialog).printer()->setPageOrientation(
            QPageLayout::Landscape);
        return int(QDialog::Accepted);
    };
    QVERIFY(main->RunCommand(actFilePrinterSetup));
    int pages = 0;
    m_prompts.DialogAnswers << [&](QDialog& dialog) {
        pages = dynamic_cast<TfrmPrintPreviewDlg&>(dialog).SynEditPrintPreview->PageCount();
        return int(QDialog::Rejected);
    };
    QVERIFY(main->RunCommand(actFilePrintPreview));
    const QSizeF paper = main->PrintCommands().SynEditPrint().PaperSize();
    QVERIFY(paper.width() > paper.height());
    // A landscape sheet holds fewer rows. On A4, leaving margins aside, 2.5 upright pages become
    // about 2.5 * 297 / 210 = 3.5, hence a fourth page.
    QVERIFY(pages > 3);
}

void tst_TPrintCommands::settingsStoredWithTheWindow()
{
    {
        // The block ends the first window's life before the file is read and a second window is
        // opened.
        auto main = Start();
        TSynEditPrintSettings& s = Settings(*main);
        s.Wrap = false;
        s.Margins.SetUnitSystem(usCM);
        s.Margins.SetMillimetres(mfLeft, 12.5);
        // Added to the one item the footer starts with, which is why two are expected after the
        // restart.
        s.Footer.Add(QStringLiteral("Ende"), s.Footer.DefaultFont, taLeftJustify, 2);
        main->close();
    }
    const TIniFile ini(Path(QStringLiteral("jexeditor.ini")));
    QCOMPARE(ini.ReadString(QStringLiteral("Main"), QStringLiteral("SynEditPrint_Wrap"), {}),
             QStringLiteral("0"));
    {
        auto main = Start();
        const TSynEditPrintSettings& s = Settings(*main);
        QVERIFY(!s.Wrap);
        QCOMPARE(s.Margins.UnitSystem(), usCM);
        QCOMPARE(s.Margins.Millimetres(mfLeft), 12.5);
        QCOMPARE(s.Footer.Count(), 2);
        // The header was not touched and must come back with its own three items.
        QCOMPARE(s.Header.Count(), 3);
        QVERIFY(m_prompts.Asked().isEmpty());
    }
    // A stored item that cannot be read: a warning at the start, and it is printed as text.
    {
        TIniFile broken(Path(QStringLiteral("jexeditor.ini")));
        // Items are numbered from 0 in the file, so this overwrites the "Ende" item, read again
        // below at index 1.
        broken.WriteString(QStringLiteral("Main"), QStringLiteral("SynEditPrint_Footer_Items1"),
                           QStringLiteral("Ende ohne Form"));
        QVERIFY(broken.UpdateFile());
    }
    // Has to be queued before Start(), because the warning comes up while the window is starting.
    m_prompts.MessageAnswers << idOK;
    auto main = Start();
    QCOMPARE(m_prompts.Messages().size(), 1);
    QCOMPARE(m_prompts.Messages().at(0).DlgType, mtWarning);
    QVERIFY(m_prompts.Messages().at(0).Text.contains(QStringLiteral("\"Ende ohne Form\"")));
    QCOMPARE(Settings(*main).Footer.Items().at(1).Text, QStringLiteral("Ende ohne Form"));
}

// Supplies main() with a QApplication, which the widgets need. The .moc file is included because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_TPrintCommands)
#include "tst_TPrintCommands.moc"
