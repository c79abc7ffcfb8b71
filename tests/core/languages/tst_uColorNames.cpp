// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/uColorNames.h"

#include <QTest>

// Checks the table of colour names by spot samples: each row gives an index, the name expected
// there and its colour, and the test also looks the colour up in the other direction.
class tst_uColorNames : public QObject
{
    Q_OBJECT

private slots:
    void table_data();
    void table();
};

void tst_uColorNames::table_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("color");

    QTest::newRow("first") << 0 << "Schwarz" << 0;
    QTest::newRow("Lila") << 5 << "Lila" << 0x800080;
    // Colours hold red in the lowest byte and blue in the third, so Aqua, green plus blue, is
    // 0xFFFF00.
    QTest::newRow("Lime") << 10 << "Lime" << 0x00FF00;
    QTest::newRow("Aqua") << 14 << "Aqua" << 0xFFFF00;
    QTest::newRow("Money Green") << 18 << "Money Green" << 0xC0DCC0;
    QTest::newRow("Sky Blue") << 19 << "Sky Blue" << 0xF0CAA6;
    QTest::newRow("Cream") << 20 << "Cream" << 0xF0FBFF;
    QTest::newRow("Medium Gray") << 21 << "Medium Gray" << 0xA4A0A0;
    QTest::newRow("first system colour") << 22 << "ScrollBar" << SystemColor(COLOR_SCROLLBAR);
    QTest::newRow("Window") << 27 << "Window" << clWindow;
    QTest::newRow("Info Background") << 46 << "Info Background" << clInfoBk;
    // Up to here the index is the system colour number plus 22; from here it is plus 21, since 25
    // is left out: 26 + 21 = 47.
    QTest::newRow("Hot Light skips index 25") << 47 << "Hot Light" << SystemColor(26);
    QTest::newRow("last system colour") << 51 << "MenuBar" << SystemColor(COLOR_MENUBAR);
    QTest::newRow("None") << 52 << "None" << clNone;
    QTest::newRow("Default") << 53 << "Default" << clDefault;
}

void tst_uColorNames::table()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(int, color);
    // Comes first, as a failed comparison leaves the function before the table is indexed.
    QCOMPARE(ColorNames().size(), 54);
    QCOMPARE(ColorNames()[index].Name, name);
    QCOMPARE(ColorNames()[index].Color, color);
    // Compares the colour, not the index, so the check holds even if two names share one colour.
    QCOMPARE(ColorNames()[ColorNameIndex(color)].Color, color);
}

QTEST_GUILESS_MAIN(tst_uColorNames)
#include "tst_uColorNames.moc"
