// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/errors/TExceptionReport.h"

#include <QTest>
#include <QTimeZone>

// Checks the text of an exception report, from its single parts up to the whole. The first tests
// cover the message line, the time stamp and the address; reportOrder then fills a
// TExceptionReportData block by block and compares the complete report line by line. The last test
// joins a label and a details text, as shown in a dialog, into one text. Expected line ends are
// CRLF throughout, whatever the input uses.
class tst_TExceptionReport : public QObject
{
    Q_OBJECT

private slots:
    void reportMessage_data();
    void reportMessage();
    void timeStamp_data();
    void timeStamp();
    void exceptionAddress_data();
    void exceptionAddress();
    void reportOrder_data();
    void reportOrder();
    void reportAsText_data();
    void reportAsText();
};

void tst_TExceptionReport::reportMessage_data()
{
    // Qt Test stores a plain string literal in a row as a QString, so these columns must have
    // exactly that type.
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("expected");

    QTest::newRow("dot added") << "Zugriff verweigert"
                               << "Zugriff verweigert.";
    QTest::newRow("existing dot kept single") << "x."
                                              << "x.";
    // Without text there is no sentence to end, so no lone dot may appear; the next row asks the
    // same for blanks and breaks.
    QTest::newRow("empty stays empty") << ""
                                       << "";
    QTest::newRow("blank stays empty") << " \r\n "
                                       << "";
    // The break at the end goes first and the dot is added after that; otherwise the dot would
    // land on a line of its own.
    QTest::newRow("dot before trailing break") << "Fehler.\n"
                                               << "Fehler.";
    QTest::newRow("dot after trailing blanks") << "Fehler  "
                                               << "Fehler.";
    // A dot is the one mark that counts as an ending, so "?" becomes "?.".
    QTest::newRow("other final marks get a dot") << "Datei fehlt?"
                                                 << "Datei fehlt?.";
    // LF, CR and CRLF each become one CRLF; the existing pair must not turn into two breaks.
    QTest::newRow("line breaks become CRLF") << "a\nb\rc\r\nd"
                                             << "a\r\nb\r\nc\r\nd.";
}

void tst_TExceptionReport::reportMessage()
{
    QFETCH(QString, message);
    QFETCH(QString, expected);
    QCOMPARE(ReportMessage(message), expected);
}

void tst_TExceptionReport::timeStamp_data()
{
    QTest::addColumn<QDateTime>("time");
    QTest::addColumn<QString>("expected");

    const QDate date(2024, 5, 3);
    const QTime time(14, 22, 5);
    // QTimeZone takes the offset in seconds: 7200 is two hours.
    QTest::newRow("east of UTC") << QDateTime(date, time, QTimeZone(7200))
                                 << "2024-05-03 14:22:05 +02:00";
    // Minus 19800 seconds is five and a half hours west. The sign covers hours and minutes
    // together, giving -05:30.
    QTest::newRow("west of UTC, half hours")
        << QDateTime(date, time, QTimeZone(-(5 * 3600 + 1800))) << "2024-05-03 14:22:05 -05:30";
    // UTC is written as +00:00 rather than Z, so stamps have the same length in each zone tested.
    QTest::newRow("UTC") << QDateTime(date, time, QTimeZone::utc()) << "2024-05-03 14:22:05 +00:00";
}

void tst_TExceptionReport::timeStamp()
{
    QFETCH(QDateTime, time);
    QFETCH(QString, expected);
    QCOMPARE(ReportTimeStamp(time), expected);
}

void tst_TExceptionReport::exceptionAddress_data()
{
    QTest::addColumn<quint64>("address");
    QTest::addColumn<QString>("expected");

    // Six digits are padded with zeros to eight.
    QTest::newRow("8 digits, upper case") << quint64(0x401a2b) << "00401A2B";
    QTest::newRow("null") << quint64(0) << "00000000";
    QTest::newRow("largest 32-bit") << quint64(0xffffffff) << "FFFFFFFF";
    // Where quintptr has 32 bits, the cast in the test would cut these values, so the rows exist
    // on 64-bit builds alone.
    if (sizeof(quintptr) == 8) {
        // Nine digits no longer fit in eight, and the width goes straight to sixteen.
        QTest::newRow("beyond 32 bits takes 16 digits")
            << quint64(0x100000000) << "0000000100000000";
        QTest::newRow("typical 64-bit code") << quint64(0x7f3a5c2d1a2b) << "00007F3A5C2D1A2B";
    }
}

void tst_TExceptionReport::exceptionAddress()
{
    QFETCH(quint64, address);
    QFETCH(QString, expected);

    TExceptionReportData data;
    data.ExceptionClass = QStringLiteral("EAccessViolation");
    data.ExceptionAddress = quintptr(address);
    QCOMPARE(ReportExceptionLines(data).at(1), "Exception address: " + expected);
}

void tst_TExceptionReport::reportOrder_data()
{
    QTest::addColumn<bool>("inThread");
    QTest::addColumn<bool>("withStack");
    QTest::addColumn<bool>("withSystem");
    QTest::addColumn<bool>("withControls");

    // The flags switch the optional blocks on and off, to show that a missing block leaves neither
    // a heading nor a stray delimiter.
    QTest::newRow("main thread, every block") << false << true << true << true;
    QTest::newRow("thread, no stack") << true << false << true << true;
    QTest::newRow("no focused control") << false << true << true << false;
    QTest::newRow("exception lines only") << false << false << false << false;
}

void tst_TExceptionReport::reportOrder()
{
    QFETCH(bool, inThread);
    QFETCH(bool, withStack);
    QFETCH(bool, withSystem);
    QFETCH(bool, withControls);

    TExceptionReportData data;
    data.Message = QStringLiteral("Zugriff verweigert");
    data.ExceptionClass = QStringLiteral("std::runtime_error");
    data.ExceptionAddress = 0x401a2b;
    // The address stays set, so this shows that the thread line replaces it rather than following
    // it.
    if (inThread)
        data.ThreadDescription = QStringLiteral("ID 4711, Capture");
    if (withStack)
        data.StackList = TStackList{QDateTime(QDate(2024, 5, 3), QTime(9, 5, 7), QTimeZone(3600)),
                                    {QStringLiteral("[00401A2B] TFrmEditor::SaveFile() + 0x1A"),
                                     QStringLiteral("[00401000] main + 0x10")}};
    if (withSystem)
        data.SystemLines = QStringList{QStringLiteral("System   : Debian linux"),
                                       QStringLiteral("Processor: AMD, Ryzen, 3600 MHz MMX")};
    // From the focused control outwards to the main window. The middle one has no name and must
    // still appear, with empty quotes.
    if (withControls)
        data.FocusedControls = {{QStringLiteral("TSynEdit"), QStringLiteral("SynEditor")},
                                {QStringLiteral("TFrmEditor"), QString()},
                                {QStringLiteral("TfrmMain"), QStringLiteral("frmMain")}};

    const QString delimiter(100, QLatin1Char('-'));
    // The expected lines are built in the report's order: message, empty line, class, then address
    // or thread.
    QStringList expected{QStringLiteral("Zugriff verweigert."), QString(),
                         QStringLiteral("Exception class: std::runtime_error")};
    expected << (inThread ? QStringLiteral("Thread: ID 4711, Capture")
                          : QStringLiteral("Exception address: 00401A2B"));
    // This delimiter appears even when no block follows. Each later block ends with one of its
    // own.
    expected << delimiter;
    if (withStack)
        expected << QStringLiteral("Stack list, generated 2024-05-03 09:05:07 +01:00")
                 << QStringLiteral("[00401A2B] TFrmEditor::SaveFile() + 0x1A")
                 << QStringLiteral("[00401000] main + 0x10") << delimiter;
    if (withSystem)
        expected << QStringLiteral("System   : Debian linux")
                 << QStringLiteral("Processor: AMD, Ryzen, 3600 MHz MMX") << delimiter;
    if (withControls)
        expected << QStringLiteral("Active Controls hiearchy:")
                 << QStringLiteral("TSynEdit \"SynEditor\"") << QStringLiteral("TFrmEditor \"\"")
                 << QStringLiteral("TfrmMain \"frmMain\"") << delimiter;

    const QString report = BuildReportText(data);
    QVERIFY(report.endsWith(QStringLiteral("\r\n")));
    // Without removing the final CRLF, split would return one more, empty line at the end.
    QCOMPARE(report.chopped(2).split(QStringLiteral("\r\n")), expected);
    // The details pane holds everything after the message and the empty line.
    QCOMPARE(ReportDetailLines(data), expected.mid(2));
}

void tst_TExceptionReport::reportAsText_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("details");
    QTest::addColumn<QString>("expected");

    // The label gets the line end it lacks, then one empty line, then the details.
    QTest::newRow("label without line end") << "Fehler."
                                            << "Exception class: E\r\n"
                                            << "Fehler.\r\n\r\nException class: E\r\n";
    // The label's own CRLF counts as its line end, so there is still one empty line and not two.
    QTest::newRow("label ending in CRLF gets no second one") << "Fehler.\r\n"
                                                             << "D\r\n"
                                                             << "Fehler.\r\n\r\nD\r\n";
    // Text from a widget has LF breaks; those in label and details are both converted.
    QTest::newRow("widget text with LF") << "Zeile 1\nZeile 2\n"
                                         << "a\nb\n"
                                         << "Zeile 1\r\nZeile 2\r\n\r\na\r\nb\r\n";
    // The empty line after the label stays even when nothing follows it.
    QTest::newRow("empty details") << "Fehler."
                                   << ""
                                   << "Fehler.\r\n\r\n";
}

void tst_TExceptionReport::reportAsText()
{
    QFETCH(QString, label);
    QFETCH(QString, details);
    QFETCH(QString, expected);
    QCOMPARE(GetReportAsText(label, details), expected);
}

QTEST_GUILESS_MAIN(tst_TExceptionReport)
#include "tst_TExceptionReport.moc"
