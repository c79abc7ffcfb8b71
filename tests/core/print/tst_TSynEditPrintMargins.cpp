// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/print/TSynEditPrintMargins.h"

#include <QtTest>

// Checks that lengths set in millimetres read correctly in other units and come back unchanged.
// The start values are tested first; then each data row sends one length through a margins object,
// reading it in the row's unit, writing it back in that unit and returning to millimetres.
class TestSynEditPrintMargins : public QObject
{
    Q_OBJECT

private slots:
    void startValues();
    void units_data();
    void units();
};

void TestSynEditPrintMargins::startValues()
{
    const TSynEditPrintMargins m;
    QCOMPARE(m.UnitSystem(), usMM);
    // The order must match the numeric values of TMarginField, because the loop casts its index to
    // the enum. A field inserted in the middle shifts the expected values after it.
    const double mm[] = {25, 15, 18, 25, 0, 15, 17, 2, 2, 0.5};
    for (int f = 0; f < kMarginFieldCount; ++f)
        QCOMPARE(m.Value(TMarginField(f)), mm[f]);
    QVERIFY(!m.MirrorMargins);
}

void TestSynEditPrintMargins::units_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<double>("mm");
    QTest::addColumn<double>("shown");

    QTest::newRow("cm") << int(usCM) << 25.0 << 2.5;
    QTest::newRow("inch: 25.4 mm") << int(usInch) << 25.4 << 1.0;
    QTest::newRow("inch: 15 mm") << int(usInch) << 15.0 << 0.590551181102362;
    QTest::newRow("thousandths of inches") << int(muThousandthsOfInches) << 25.4 << 1000.0;
}

void TestSynEditPrintMargins::units()
{
    QFETCH(int, unit);
    QFETCH(double, mm);
    QFETCH(double, shown);
    TSynEditPrintMargins m;
    m.SetMillimetres(mfLeft, mm);
    m.SetUnitSystem(TUnitSystem(unit));
    QCOMPARE(m.Value(mfLeft), shown);
    // Writing in the unit keeps millimetres; back in mm the length is what it was.
    m.SetValue(mfRight, shown);
    QCOMPARE(m.Millimetres(mfRight), mm);
    m.SetUnitSystem(usMM);
    QCOMPARE(m.Value(mfLeft), mm);
}

QTEST_APPLESS_MAIN(TestSynEditPrintMargins)
#include "tst_TSynEditPrintMargins.moc"
