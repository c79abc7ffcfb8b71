// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/TfrmSplashScreen.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QtTest>

namespace {

// Counts the paint events a widget receives.
class TPaintCounter : public QObject
{
public:
    int Count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++Count;
        // Returning false passes the event on, so the watched widget still paints while it is
        // counted.
        return false;
    }
};

} // namespace

// Checks the splash window through its public widgets and calls, with a fresh window in each test.
// The layout and text tests read the state left by the constructor, the data-driven one feeds
// positions to ShowNextStep(), and the last counts paints with the event filter above.
class tst_TfrmSplashScreen : public QObject
{
    Q_OBJECT

private slots:
    void ShowsItselfFramelessOnTopAndCentred();
    void ShowsTitleAndLoadingText();
    void ShowNextStep_data();
    void ShowNextStep();
    void StepsPaintWithoutAnEventLoop();
};

void tst_TfrmSplashScreen::ShowsItselfFramelessOnTopAndCentred()
{
    TfrmSplashScreen splash;
    // There is no show() call before this, so the constructor itself must make the window visible.
    QVERIFY(splash.isVisible());
    QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(splash.windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(splash.size(), QSize(355, 130));
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // The length is |dx| + |dy|, so an even width or height may round its centre by a pixel on
    // each axis.
    QVERIFY((splash.geometry().center() - screenCentre).manhattanLength() <= 2);
}

void tst_TfrmSplashScreen::ShowsTitleAndLoadingText()
{
    TfrmSplashScreen splash;
    QCOMPARE(splash.lblLogo->text(), QStringLiteral("Jex Editor"));
    QVERIFY(splash.lblLogo->font().bold());
    QCOMPARE(splash.lblLogo->font().pixelSize(), 21);
    QCOMPARE(splash.lblLogo->font().family(), QStringLiteral("Arial"));
    QVERIFY(splash.lblLogo->wordWrap());
    QVERIFY(splash.lblLogo->alignment() & Qt::AlignHCenter);
    QCOMPARE(splash.lblInfo->text(), QStringLiteral("Bitte warten. Programm wird geladen."));
    QCOMPARE(splash.ProgressBar->minimum(), 0);
    QCOMPARE(splash.ProgressBar->maximum(), 100);

    splash.SetInfoText(QStringLiteral("Wörterbuch wird initialisiert."));
    QCOMPARE(splash.lblInfo->text(), QStringLiteral("Wörterbuch wird initialisiert."));
}

void tst_TfrmSplashScreen::ShowNextStep_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("shown");
    QTest::newRow("first step") << 10 << 10;
    QTest::newRow("last step") << 100 << 100;
    // QProgressBar ignores a setValue() outside its range, so 150 must be limited to 100 before it
    // gets there; otherwise the bar would keep its old value.
    QTest::newRow("beyond the end is clamped") << 150 << 100;
    QTest::newRow("negative is clamped") << -5 << 0;
}

void tst_TfrmSplashScreen::ShowNextStep()
{
    QFETCH(int, position);
    QFETCH(int, shown);
    TfrmSplashScreen splash;
    splash.ShowNextStep(position);
    QCOMPARE(splash.ProgressBar->value(), shown);
}

void tst_TfrmSplashScreen::StepsPaintWithoutAnEventLoop()
{
    // The start runs without an event loop: a step that only scheduled a paint would never
    // be seen.
    TfrmSplashScreen splash;
    // Waiting here runs events, so the first paints are over before counting begins.
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    TPaintCounter counter;
    splash.installEventFilter(&counter);
    // No events are processed between this call and the check, so a counted paint must have
    // happened inside the call.
    splash.ShowNextStep(40);
    QVERIFY(counter.Count > 0);
    // Starts again from zero, so the paint of the step cannot satisfy the check for the text.
    counter.Count = 0;
    splash.SetInfoText(QStringLiteral("x"));
    QVERIFY(counter.Count > 0);
}

QTEST_MAIN(tst_TfrmSplashScreen)
#include "tst_TfrmSplashScreen.moc"
