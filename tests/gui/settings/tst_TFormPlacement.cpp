// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/settings/TFormPlacement.h"

#include "core/settings/TIniFile.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

namespace {

// Checks how a window's state and normal rectangle travel through an ini file: written by Save,
// read back by Restore, and tolerated when damaged. Two tests start from a real Save; the others
// put raw keys in the file with WriteKeys, which also allows values no window would produce. Each
// window to be restored first gets kStart, so finding kStart again means Restore left the
// rectangle alone. The tests share one file name in a temporary directory, so init must clear it
// before each run.
const QRect kStart(10, 20, 200, 150);

using TKeys = QList<QPair<QString, QString>>;

void WriteKeys(TIniFile& ini, const TKeys& keys)
{
    for (const auto& [key, value] : keys)
        ini.WriteString(QStringLiteral("Main"), key, value);
}

// Builds the keys of a complete record in format version 1. WindowHeight has to stay last, because
// the "height missing" row drops the final pair to leave it out. State 0 is a normal window and 2
// a maximised one.
TKeys NormalAt(int left, int top, int width, int height, int state = 0)
{
    return {{"PlacementVersion", "1"},
            {"WindowState", QString::number(state)},
            {"WindowLeft", QString::number(left)},
            {"WindowTop", QString::number(top)},
            {"WindowWidth", QString::number(width)},
            {"WindowHeight", QString::number(height)}};
}

// Replaces the value of a key that is already in the list and returns the changed copy. An unknown
// or misspelt key is not added, so the list would come back unaltered. The by-value parameter
// keeps the caller's list intact, which lets one good record serve many rows.
TKeys With(TKeys keys, const QString& key, const QString& value)
{
    for (auto& entry : keys)
        if (entry.first == key)
            entry.second = value;
    return keys;
}

} // namespace

class tst_TFormPlacement : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void SavesAndRestoresNormalPlacement();
    void MaximisedKeepsItsNormalRectangle();
    void OptionsChooseWhatIsRestored();
    void BrokenValuesKeepThePlacement_data();
    void BrokenValuesKeepThePlacement();
    void RectangleOffEveryScreenIsBroughtBack_data();
    void RectangleOffEveryScreenIsBroughtBack();

private:
    QString IniName() const { return m_dir.filePath(QStringLiteral("jexeditor.ini")); }
    // Lives as long as the test object and deletes the directory with its contents when destroyed.
    QTemporaryDir m_dir;
};

void tst_TFormPlacement::init()
{
    // Qt Test calls init before each test function and each data row, so keys from one row can't
    // leak into the next. A missing file merely makes remove return false.
    QFile::remove(IniName());
}

void tst_TFormPlacement::SavesAndRestoresNormalPlacement()
{
    QWidget saved;
    saved.setGeometry(120, 90, 400, 300);
    {
        // The block ends the writing TIniFile before another is opened under the same name, so the
        // checks below read through a fresh object.
        TIniFile ini(IniName());
        TFormPlacement::Save(saved, ini);
    }
    TIniFile ini(IniName());
    // The default of -1 differs from every expected value here, so a missing key fails the
    // comparison instead of passing unnoticed.
    QCOMPARE(ini.ReadInteger("Main", "WindowState", -1), 0);
    QCOMPARE(ini.ReadInteger("Main", "WindowLeft", -1), 120);
    QCOMPARE(ini.ReadInteger("Main", "WindowHeight", -1), 300);
    QCOMPARE(ini.ReadInteger("Main", "PlacementVersion", -1), TFormPlacement::Version);

    QWidget restored;
    restored.setGeometry(kStart);
    TFormPlacement::Restore(restored, ini, {fpState, fpPosition});
    QCOMPARE(restored.geometry(), QRect(120, 90, 400, 300));
    QCOMPARE(restored.windowState(), Qt::WindowNoState);
}

void tst_TFormPlacement::MaximisedKeepsItsNormalRectangle()
{
    QWidget saved;
    saved.setGeometry(100, 80, 300, 200);
    saved.showMaximized();
    // Maximising is carried out by the window system and may finish later, so Save is called only
    // once the window is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&saved));
    TIniFile ini(IniName());
    TFormPlacement::Save(saved, ini);
    QCOMPARE(ini.ReadInteger("Main", "WindowState", -1), 2);
    // 100 and 300 come from the rectangle set before maximising, not from the screen-filling one
    // the window has now.
    QCOMPARE(ini.ReadInteger("Main", "WindowLeft", -1), 100);
    QCOMPARE(ini.ReadInteger("Main", "WindowWidth", -1), 300);

    QWidget restored;
    restored.setGeometry(kStart);
    TFormPlacement::Restore(restored, ini, {fpState, fpPosition});
    QVERIFY(restored.windowState() & Qt::WindowMaximized);
    restored.show();
    QVERIFY(QTest::qWaitForWindowExposed(&restored));
    restored.showNormal();
    // Leaving the maximised state can also take effect late, so the comparison is retried while
    // events are processed until it matches or times out.
    QTRY_COMPARE(restored.geometry(), QRect(100, 80, 300, 200));
}

void tst_TFormPlacement::OptionsChooseWhatIsRestored()
{
    TIniFile ini(IniName());
    // The stored record differs from kStart in its rectangle and from a fresh window in its state,
    // so the effect of each option shows up separately.
    WriteKeys(ini, NormalAt(150, 110, 320, 240, 2));

    QWidget stateOnly;
    stateOnly.setGeometry(kStart);
    TFormPlacement::Restore(stateOnly, ini, {fpState});
    QVERIFY(stateOnly.windowState() & Qt::WindowMaximized);
    // normalGeometry is the rectangle the window returns to when no longer maximised; without
    // fpPosition it must still be kStart.
    QCOMPARE(stateOnly.normalGeometry(), kStart);

    QWidget positionOnly;
    positionOnly.setGeometry(kStart);
    TFormPlacement::Restore(positionOnly, ini, {fpPosition});
    QCOMPARE(positionOnly.windowState(), Qt::WindowNoState);
    QCOMPARE(positionOnly.geometry(), QRect(150, 110, 320, 240));

    QWidget nothing;
    nothing.setGeometry(kStart);
    TFormPlacement::Restore(nothing, ini, {});
    QCOMPARE(nothing.windowState(), Qt::WindowNoState);
    QCOMPARE(nothing.geometry(), kStart);
}

// State and rectangle are judged separately. One bad rectangle value discards all four, so the
// window stays at kStart yet still becomes maximised; a bad state gives a normal window at the
// stored rectangle. An unsupported version discards both.
void tst_TFormPlacement::BrokenValuesKeepThePlacement_data()
{
    QTest::addColumn<TKeys>("keys");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("state");

    const TKeys good = NormalAt(150, 110, 320, 240, 2);
    const QRect stored(150, 110, 320, 240);
    QTest::newRow("nothing stored") << TKeys{} << kStart << int(Qt::WindowNoState);
    // The other three numbers are valid, but the expected kStart shows that they are not applied
    // on their own.
    QTest::newRow("left not a number")
        << With(good, "WindowLeft", "abc") << kStart << int(Qt::WindowMaximized);
    QTest::newRow("width zero") << With(good, "WindowWidth", "0") << kStart
                                << int(Qt::WindowMaximized);
    QTest::newRow("height negative")
        << With(good, "WindowHeight", "-5") << kStart << int(Qt::WindowMaximized);
    QTest::newRow("width absurd") << With(good, "WindowWidth", "999999999") << kStart
                                  << int(Qt::WindowMaximized);
    // Leaves out the last pair, which NormalAt makes WindowHeight.
    QTest::newRow("height missing")
        << TKeys(good.begin(), good.end() - 1) << kStart << int(Qt::WindowMaximized);
    QTest::newRow("unknown state")
        << With(good, "WindowState", "7") << stored << int(Qt::WindowNoState);
    QTest::newRow("state not a number")
        << With(good, "WindowState", "max") << stored << int(Qt::WindowNoState);
    QTest::newRow("newer format ignored")
        << With(good, "PlacementVersion", "2") << kStart << int(Qt::WindowNoState);
}

void tst_TFormPlacement::BrokenValuesKeepThePlacement()
{
    QFETCH(TKeys, keys);
    QFETCH(QRect, geometry);
    QFETCH(int, state);
    TIniFile ini(IniName());
    WriteKeys(ini, keys);
    QWidget window;
    window.setGeometry(kStart);
    TFormPlacement::Restore(window, ini, {fpState, fpPosition});
    QCOMPARE(int(window.windowState()), state);
    // For a window that is not maximised this equals its geometry, so one check serves rows with
    // either state.
    QCOMPARE(window.normalGeometry(), geometry);
}

void tst_TFormPlacement::RectangleOffEveryScreenIsBroughtBack_data()
{
    QTest::addColumn<QRect>("stored");
    QTest::addColumn<bool>("keptAsStored");
    // The rows are derived from the actual screen, so they don't depend on one resolution. The
    // available area leaves out space reserved by the desktop, such as a task bar.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // QRect::right() is left + width - 1. With an area from x = 0 and 1920 wide it is 1919, so the
    // "grip left" row starts at 1859 and shows 61 columns, which is enough to be kept. The
    // "sliver" row starts at 1914 and shows 6, which is not.
    QTest::newRow("inside") << QRect(area.topLeft() + QPoint(20, 20), QSize(200, 100)) << true;
    QTest::newRow("mostly off the right edge, grip left")
        << QRect(area.right() - 60, area.top() + 10, 400, 300) << true;
    QTest::newRow("far right and below")
        << QRect(area.right() + 3000, area.bottom() + 2000, 400, 300) << false;
    QTest::newRow("far left and above") << QRect(-5000, -4000, 400, 300) << false;
    QTest::newRow("only a sliver visible")
        << QRect(area.right() - 5, area.top() + 10, 400, 300) << false;
    // Both dimensions exceed the screen, so moving the window is not enough; it must shrink as
    // well.
    QTest::newRow("far away and larger than the screen")
        << QRect(area.right() + 100, 0, area.width() * 3, area.height() * 3) << false;
}

void tst_TFormPlacement::RectangleOffEveryScreenIsBroughtBack()
{
    QFETCH(QRect, stored);
    QFETCH(bool, keptAsStored);
    TIniFile ini(IniName());
    // The state is left at 0 and only fpPosition is restored, so maximising can't affect the
    // geometry under test.
    WriteKeys(ini, NormalAt(stored.left(), stored.top(), stored.width(), stored.height()));
    QWidget window;
    window.setGeometry(kStart);
    TFormPlacement::Restore(window, ini, {fpPosition});
    if (keptAsStored) {
        QCOMPARE(window.geometry(), stored);
        return;
    }
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(area.contains(window.geometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                              .arg(window.x())
                                                              .arg(window.y())
                                                              .arg(window.width())
                                                              .arg(window.height())));
    // boundedTo takes the smaller value per dimension: on an 800x600 area, 400x300 keeps its size
    // while 2400x1800 becomes 800x600.
    QCOMPARE(window.size(), stored.size().boundedTo(area.size()));
}

// Creates the application object before any test or data function runs; the widgets and
// primaryScreen() depend on it.
QTEST_MAIN(tst_TFormPlacement)
#include "tst_TFormPlacement.moc"
