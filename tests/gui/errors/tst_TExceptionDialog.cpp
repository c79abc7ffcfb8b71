// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/TJexApplication.h"
#include "gui/errors/TExceptionDialog.h"
#include "util/TScriptedPrompts.h"

#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <stdexcept>

namespace {
// Does not derive from std::exception, so the handler gets a null pointer for it and can report
// only the class name.
struct TEditorFault
{
};

// Adds nothing but a name of its own, to show that the report names the class actually thrown and
// not its base.
class TMyError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Returns an empty string for a file that cannot be opened as well as for an empty one.
QString ReadFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// Throws from an event handler of the running event loop.
template <typename TException> void ThrowFromTimer(TException exception)
{
    // The lambda keeps its own copy, since it runs after this function has returned. What is
    // thrown is TException as deduced from the argument, so the caller must pass the concrete
    // class; through a base reference the derived part would be cut off.
    QTimer::singleShot(0, qApp, [exception] { throw exception; });
}
} // namespace

// Follows an exception from an event handler through TJexApplication to the report dialog, the log
// file and the clipboard. Most tests queue an inspection with OnShow(), then raise an error by
// ThrowFromTimer() or, in ShowAndInspect(), by calling HandleException() directly. The dialog
// builds its details only after it appears, so an inspection waits for them before reading the
// report. The prompts, the exception handler and the log file are shared by all tests, and init()
// and cleanup() reset them.
class tst_TExceptionDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void notifyCatchesEventHandlerExceptions_data();
    void notifyCatchesEventHandlerExceptions();
    void reportShownAndLogged();
    void messageGetsFinalDot_data();
    void messageGetsFinalDot();
    void logNeedsTagAndWritableFile_data();
    void logNeedsTagAndWritableFile();
    void detailsToggle();
    void ctrlCCopiesReport();
    void secondExceptionGoesToPlainMessage();

private:
    // Answers the next report dialog: it is shown (without a modal loop), `inspect` sees it,
    // and it counts as closed with OK.
    void OnShow(const std::function<void(TExceptionDialog*)>& inspect)
    {
        // The answer runs later, when the dialog comes up, so whatever `inspect` captures by
        // reference must still be alive then.
        m_prompts.DialogAnswers << [inspect](QDialog& dialog) {
            dialog.show();
            inspect(static_cast<TExceptionDialog*>(&dialog));
            return int(QDialog::Accepted);
        };
    }
    // Runs ShowException for a std::runtime_error with `message`; `inspect` sees the dialog
    // once its details exist.
    void ShowAndInspect(const QString& message,
                        const std::function<void(TExceptionDialog*)>& inspect);

    // One folder serves the whole run, which is why init() has to remove the log of the previous
    // test.
    QTemporaryDir m_home;
    TScriptedPrompts m_prompts;
};

void tst_TExceptionDialog::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("JEXEDITOR_HOME", m_home.path().toLocal8Bit());
}

void tst_TExceptionDialog::init()
{
    m_prompts.Clear();
    SetUserPrompts(&m_prompts);
    // The tests count log entries or expect no log file at all, so nothing may be left from an
    // earlier test.
    QFile::remove(TSimpleExceptionLog::DefaultLogFileName());
}

void tst_TExceptionDialog::cleanup()
{
    SetUserPrompts(nullptr);
    // A test's handler holds references to its local variables, which are gone by now; an
    // exception in the next test must not reach it.
    TJexApplication::SetExceptionHandler(nullptr);
    // Answers that were not used hold references to the ended test's variables as well.
    m_prompts.DialogAnswers.clear();
    // While a dialog counts as showing, further errors go to a plain message, so a leftover state
    // would change the outcome of the next test.
    QVERIFY(!TExceptionDialog::IsShowing());
}

void tst_TExceptionDialog::ShowAndInspect(const QString& message,
                                          const std::function<void(TExceptionDialog*)>& inspect)
{
    bool shown = false;
    OnShow([&](TExceptionDialog* dialog) {
        // A failed check inside the lambda leaves only the lambda, and a lambda that never runs
        // checks nothing. This flag proves that the dialog came up.
        shown = true;
        QTRY_VERIFY(dialog->DetailsCreated());
        inspect(dialog);
    });
    const std::runtime_error error(message.toStdString());
    // Calls the handler directly, without an event loop in between, so the class name has to be
    // passed by hand.
    TExceptionDialog::HandleException(&error, QStringLiteral("std::runtime_error"));
    QVERIFY(shown);
}

void tst_TExceptionDialog::notifyCatchesEventHandlerExceptions_data()
{
    // `which` selects the throw in the test's switch. The message stays empty for the two types
    // without what().
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("message");
    QTest::newRow("std::runtime_error") << 0 << "std::runtime_error"
                                        << "Zugriff verweigert";
    QTest::newRow("derived class") << 1 << "(anonymous namespace)::TMyError"
                                   << "eigener Fehler";
    QTest::newRow("no std::exception") << 2 << "(anonymous namespace)::TEditorFault"
                                       << "";
    QTest::newRow("int") << 3 << "int"
                         << "";
}

void tst_TExceptionDialog::notifyCatchesEventHandlerExceptions()
{
    QFETCH(int, which);
    QFETCH(QString, className);
    QFETCH(QString, message);

    int calls = 0;
    QString gotClass;
    QString gotMessage;
    // Takes the place of the report dialog, so only the catching and the naming of the class are
    // tested here.
    TJexApplication::SetExceptionHandler([&](const std::exception* e, const QString& name) {
        ++calls;
        gotClass = name;
        // The pointer is null for a TEditorFault or an int, so what() must not be called without
        // this test.
        gotMessage = e ? QString::fromUtf8(e->what()) : QString();
    });
    switch (which) {
    case 0:
        ThrowFromTimer(std::runtime_error("Zugriff verweigert"));
        break;
    case 1:
        ThrowFromTimer(TMyError("eigener Fehler"));
        break;
    case 2:
        ThrowFromTimer(TEditorFault{});
        break;
    default:
        ThrowFromTimer(42);
        break;
    }
    QTRY_COMPARE(calls, 1);
    QCOMPARE(gotClass, className);
    QCOMPARE(gotMessage, message);
    // The event loop goes on.
    bool later = false;
    QTimer::singleShot(0, qApp, [&] { later = true; });
    QTRY_VERIFY(later);
}

void tst_TExceptionDialog::reportShownAndLogged()
{
    // The report lists the focused control and its parents, so the test needs a focused field
    // inside a window, both with known object names.
    auto* window = new QWidget;
    window->setObjectName(QStringLiteral("frmMain"));
    auto* edit = new QLineEdit(window);
    edit->setObjectName(QStringLiteral("edSearch"));
    window->show();
    QApplication::setActiveWindow(window);
    edit->setFocus();
    // The focus may arrive only after some events. The exception must wait for it, or the list of
    // controls would not start with the field.
    QTRY_COMPARE(QApplication::focusWidget(), edit);

    QString caption;
    QString label;
    QString report;
    // The texts are copied out here because the dialog is only at hand during this call.
    OnShow([&](TExceptionDialog* dialog) {
        QTRY_VERIFY(dialog->DetailsCreated());
        caption = dialog->windowTitle();
        label = dialog->TextLabel->toPlainText();
        report = dialog->GetReportAsText();
    });
    // Takes the whole path: timer, event loop, the catch in the application, then the dialog.
    ThrowFromTimer(std::runtime_error("Zugriff verweigert"));
    QTRY_VERIFY(!report.isEmpty());
    delete window;

    QCOMPARE(caption, QStringLiteral("Jex Editor - Anwendungsfehler"));
    QCOMPARE(label, QStringLiteral("Zugriff verweigert."));

    // The report's blocks in order, each closed by a delimiter.
    const QStringList lines = report.split(QStringLiteral("\r\n"));
    const QString delimiter(100, QLatin1Char('-'));
    QCOMPARE(lines.value(0), QStringLiteral("Zugriff verweigert."));
    QCOMPARE(lines.value(1), QString());
    QCOMPARE(lines.value(2), QStringLiteral("Exception class: std::runtime_error"));
    QVERIFY(lines.value(3).startsWith(QStringLiteral("Exception address: ")));
    QCOMPARE(lines.value(4), delimiter);
    QVERIFY(lines.value(5).startsWith(QStringLiteral("Stack list, generated ")));
    // The stack list varies in length, so the system block is searched for and the later lines are
    // counted from it.
    const qsizetype system = lines.indexOf(QRegularExpression(QStringLiteral("System   : .*")));
    QVERIFY(system > 6);
    QCOMPARE(lines.value(system - 1), delimiter);
    QVERIFY(lines.value(system + 1).startsWith(QStringLiteral("Processor: ")));
    QVERIFY(lines.value(system + 2).startsWith(QStringLiteral("Display  : ")));
    QCOMPARE(lines.value(system + 3), delimiter);
    QCOMPARE(lines.value(system + 4), QStringLiteral("Active Controls hiearchy:"));
    // The focused control comes first, then its parents outwards.
    QCOMPARE(lines.value(system + 5), QStringLiteral("QLineEdit \"edSearch\""));
    QCOMPARE(lines.value(system + 6), QStringLiteral("QWidget \"frmMain\""));
    QCOMPARE(lines.value(system + 7), delimiter);

    // The log holds one entry: the stamp, then the report.
    const QString log = ReadFile(TSimpleExceptionLog::DefaultLogFileName());
    QVERIFY(log.startsWith(QString(100, QLatin1Char('=')) + QStringLiteral("\r\n")));
    QVERIFY2(log.contains(QStringLiteral("Zugriff verweigert.\r\n\r\nException class: "
                                         "std::runtime_error\r\n")),
             qPrintable(log));
    // The same error must not be logged a second time when the details are built or the dialog
    // closes.
    QCOMPARE(log.count(QStringLiteral("Exception class:")), 1);
    // The error sound when the dialog appeared.
    QCOMPARE(m_prompts.BeepCount(), 1);
}

void tst_TExceptionDialog::messageGetsFinalDot_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("dot added") << "Zugriff verweigert"
                               << "Zugriff verweigert.";
    QTest::newRow("no second dot") << "Datei fehlt."
                                   << "Datei fehlt.";
    // The text field gives its lines back with \n, while the report uses \r\n. The dot goes only
    // to the end of the last line.
    QTest::newRow("two lines") << "Zeile 1\r\nZeile 2"
                               << "Zeile 1\nZeile 2.";
}

void tst_TExceptionDialog::messageGetsFinalDot()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    ShowAndInspect(message, [&](TExceptionDialog* dialog) {
        QCOMPARE(dialog->TextLabel->toPlainText(), shown);
        // The report starts with the message including its dot, and an empty line sets it off from
        // the rest.
        QVERIFY(dialog->GetReportAsText().startsWith(
            QString(shown).replace(QStringLiteral("\n"), QStringLiteral("\r\n")) +
            QStringLiteral("\r\n\r\n")));
    });
}

void tst_TExceptionDialog::logNeedsTagAndWritableFile_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<bool>("logIsFolder");
    // The tag is a set of bits. Zero lacks TagWriteLog, so no log may be written although the file
    // could be.
    QTest::newRow("tag without log bit") << 0 << false;
    QTest::newRow("log cannot be opened") << int(TExceptionDialog::TagWriteLog) << true;
}

void tst_TExceptionDialog::logNeedsTagAndWritableFile()
{
    QFETCH(int, tag);
    QFETCH(bool, logIsFolder);
    const QString logName = TSimpleExceptionLog::DefaultLogFileName();
    if (logIsFolder)
        QVERIFY(QDir().mkpath(logName));

    bool finished = false;
    OnShow([&](TExceptionDialog* dialog) {
        // The details are built after the dialog appeared, so the tag still counts.
        QVERIFY(!dialog->DetailsCreated());
        dialog->SetTag(tag);
        QTRY_VERIFY(dialog->DetailsCreated());
        // A log that cannot be written must not spoil the dialog: OK stays usable and the details
        // are complete.
        QVERIFY(dialog->OkBtn->isEnabled());
        QVERIFY(dialog->DetailsMemo->toPlainText().contains(QStringLiteral("System   : ")));
        finished = true;
    });
    ThrowFromTimer(std::runtime_error("ohne Log"));
    QTRY_VERIFY(finished);
    // Holds for both rows: either nothing was created, or the path is still the folder.
    QCOMPARE(QFileInfo(logName).isFile(), false);
    if (logIsFolder)
        QVERIFY(QDir(logName).removeRecursively());
}

void tst_TExceptionDialog::detailsToggle()
{
    ShowAndInspect(QStringLiteral("x"), [](TExceptionDialog* dialog) {
        QVERIFY(!dialog->DetailsVisible());
        QCOMPARE(dialog->DetailsBtn->text(), QStringLiteral("&Details >>"));
        QVERIFY(!dialog->DetailsMemo->isVisible());
        const int collapsed = dialog->height();
        // Equal minimum and maximum mean that the collapsed dialog cannot be resized in height.
        QCOMPARE(dialog->minimumHeight(), collapsed);
        QCOMPARE(dialog->maximumHeight(), collapsed);
        QVERIFY(dialog->OkBtn->isDefault());
        QVERIFY(dialog->DetailsBtn->isEnabled());

        QTest::mouseClick(dialog->DetailsBtn, Qt::LeftButton);
        QVERIFY(dialog->DetailsVisible());
        QCOMPARE(dialog->DetailsBtn->text(), QStringLiteral("<< &Details"));
        QVERIFY(dialog->DetailsMemo->isVisible());
        QVERIFY(dialog->DetailsMemo->isEnabled());
        // Expanding raises the minimum by 100 and lifts the fixed maximum, so the user can pull
        // the dialog larger but not hide the details that way.
        QCOMPARE(dialog->minimumHeight(), collapsed + 100);
        QVERIFY(dialog->maximumHeight() > collapsed + 100);
        QVERIFY(dialog->height() >= collapsed + 100);

        // The expanded height chosen by the user comes back after collapsing.
        dialog->resize(dialog->width(), collapsed + 250);
        QTest::mouseClick(dialog->DetailsBtn, Qt::LeftButton);
        QCOMPARE(dialog->DetailsBtn->text(), QStringLiteral("&Details >>"));
        QCOMPARE(dialog->height(), collapsed);
        QVERIFY(!dialog->DetailsMemo->isEnabled());
        // Uses the setter instead of a click, so the remembered height has to work for this way as
        // well.
        dialog->SetDetailsVisible(true);
        QCOMPARE(dialog->height(), collapsed + 250);
    });
}

void tst_TExceptionDialog::ctrlCCopiesReport()
{
    ShowAndInspect(QStringLiteral("Kopierbar"), [this](TExceptionDialog* dialog) {
        // Empties the clipboard first, so an old text cannot satisfy the comparison.
        QGuiApplication::clipboard()->clear();
        dialog->SetDetailsVisible(true);
        // Also where the text field would copy its own selection.
        dialog->DetailsMemo->selectAll();
        QTest::keyClick(dialog->DetailsMemo, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), dialog->GetReportAsText());
        QCOMPARE(m_prompts.BeepCount(), 2); // showing, then copying
        QGuiApplication::clipboard()->clear();
        // The shortcut must work from any focused control, here from a button that has no copy
        // function of its own.
        QTest::keyClick(dialog->OkBtn, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("Kopierbar.")));
    });
}

void tst_TExceptionDialog::secondExceptionGoesToPlainMessage()
{
    m_prompts.MessageAnswers << idOK;
    int dialogs = 0;
    OnShow([&](TExceptionDialog* dialog) {
        ++dialogs;
        QTRY_VERIFY(dialog->DetailsCreated());
        // Thrown while the first dialog is still open; the wait in the next line runs the events
        // that deliver it. The second error must end up as a plain message instead of a second
        // dialog.
        ThrowFromTimer(std::logic_error("Zweiter Fehler"));
        QTRY_COMPARE(m_prompts.Messages().size(), 1);
    });
    ThrowFromTimer(std::runtime_error("Erster Fehler"));
    QTRY_COMPARE(dialogs, 1);
    // Only when the first dialog has ended may the next error get a dialog, so the test waits for
    // that before it throws again.
    QTRY_VERIFY(!TExceptionDialog::IsShowing());

    QCOMPARE(dialogs, 1);
    // value() gives an empty entry if there was no message, so the comparisons fail in the normal
    // way and the test does not break off.
    const TScriptedPrompts::TAsked asked = m_prompts.Messages().value(0);
    QCOMPARE(asked.DlgType, mtError);
    // The plain message gets the final dot just like the dialog.
    QCOMPARE(asked.Text, QStringLiteral("Zweiter Fehler."));
    QCOMPARE(asked.Buttons, int(mbOK));

    // Once the dialog is closed, the next error gets a dialog again.
    OnShow([&](TExceptionDialog*) { ++dialogs; });
    ThrowFromTimer(std::runtime_error("Dritter Fehler"));
    QTRY_COMPARE(dialogs, 2);
}

int main(int argc, char** argv)
{
    // The tests need this class: it catches exceptions from event handlers and passes them to the
    // handler, and the event loop goes on afterwards.
    TJexApplication app(argc, argv);
    tst_TExceptionDialog test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_TExceptionDialog.moc"
