// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/TfrmAbout.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

// Opens the about window, compares its texts and icon, and closes it with the OK button, once
// shown directly and once through the blocking ShowAbout. The version text depends on the
// application version, which is state of the whole process; the tests that compare it therefore
// set that value themselves, and VersionText clears it again at its end. With an empty application
// version the built version is expected.
class tst_TfrmAbout : public QObject
{
    Q_OBJECT

private slots:
    void ShowsProductVersionNoticeAndComponents();
    void VersionText_data();
    void VersionText();
    void ShowAboutReturnsOnOk();
};

void tst_TfrmAbout::ShowsProductVersionNoticeAndComponents()
{
    QCoreApplication::setApplicationVersion(QString());
    TfrmAbout about;
    QCOMPARE(about.windowTitle(), QStringLiteral("Info"));
    QCOMPARE(about.ProductName->text(), QStringLiteral("Jex Editor"));
    // The pattern is tied to the end of the label only, so any words may stand before the four
    // numbers.
    QVERIFY(QRegularExpression(QStringLiteral("\\b\\d+\\.\\d+\\.\\d+\\.\\d+$"))
                .match(about.Version->text())
                .hasMatch());
    QVERIFY(about.Copyright->text().contains(QStringLiteral("GPL-3.0-or-later")));
    for (const char* component : {"Qt", "QScintilla", "Hunspell"})
        QVERIFY2(about.Comments->text().contains(QLatin1String(component)), component);
    QVERIFY(!about.ProgramIcon->pixmap().isNull());

    about.show();
    QTest::mouseClick(about.OKButton, Qt::LeftButton);
    QCOMPARE(about.result(), int(QDialog::Accepted));
    QVERIFY(!about.isVisible());
}

void tst_TfrmAbout::VersionText_data()
{
    QTest::addColumn<QString>("applicationVersion");
    QTest::addColumn<QString>("expected");
    QTest::newRow("four numbers kept") << "1.5.1.0"
                                       << "1.5.1.0";
    QTest::newRow("three numbers padded") << "1.5.1"
                                          << "1.5.1.0";
    QTest::newRow("one number padded") << "2"
                                       << "2.0.0.0";
    // "built" is no literal result: the test replaces it with the text it gets for an empty
    // application version, as that number changes with the build.
    QTest::newRow("not a version: built version") << "beta"
                                                  << "built";
    QTest::newRow("five numbers: built version") << "1.2.3.4.5"
                                                 << "built";
    QTest::newRow("none: built version") << ""
                                         << "built";
}

void tst_TfrmAbout::VersionText()
{
    QFETCH(QString, applicationVersion);
    QFETCH(QString, expected);
    static const QRegularExpression fourNumbers(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\.\\d+$"));
    QCoreApplication::setApplicationVersion(QString());
    const QString built = TfrmAbout::VersionText();
    QVERIFY2(fourNumbers.match(built).hasMatch(), qPrintable(built));
    if (expected == QLatin1String("built"))
        expected = built;
    QCoreApplication::setApplicationVersion(applicationVersion);
    QCOMPARE(TfrmAbout::VersionText(), expected);
    QCoreApplication::setApplicationVersion(QString());
}

void tst_TfrmAbout::ShowAboutReturnsOnOk()
{
    bool seen = false;
    // ShowAbout does not return while the dialog is open, so the click is queued beforehand and
    // runs inside the dialog's event loop. If no about window is active then, `seen` stays false
    // and the test fails.
    QTimer::singleShot(0, [&seen]() {
        auto* about = qobject_cast<TfrmAbout*>(QApplication::activeModalWidget());
        if (!about)
            return;
        seen = true;
        about->OKButton->click();
    });
    TfrmAbout::ShowAbout(nullptr);
    QVERIFY(seen);
}

QTEST_MAIN(tst_TfrmAbout)
#include "tst_TfrmAbout.moc"
