// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/print/TSynEditPrintSettings.h"
#include "core/settings/TIniFile.h"

#include <QTemporaryDir>
#include <QtTest>

// Tests print settings against an INI file: the start values, a full round trip, a file with a
// single key, and a file with unreadable values. Loading changes an existing settings object and
// returns a list of error texts, so the tests check both. They share one path in a temporary
// directory, which is cleared before each test function.
class TestSynEditPrintSettings : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before each test function. Without the removal, keys stored by
    // storedAndReadBack would still be there for the later tests, which count on a file holding
    // just their own keys.
    void init() { QFile::remove(Ini()); }
    void startValues();
    void storedAndReadBack();
    void missingKeysKeepTheCurrentValues();
    void badValuesAreReportedAndLoseNothing();

private:
    QTemporaryDir m_dir;
    QString Ini() const { return m_dir.filePath(QStringLiteral("jexeditor.ini")); }
};

void TestSynEditPrintSettings::startValues()
{
    TSynEditPrintSettings s;
    QCOMPARE(s.Copies, 1);
    QVERIFY(!s.LineNumbers && !s.LineNumbersInMargin && !s.Colors);
    QVERIFY(s.Highlight && s.Wrap);
    QCOMPARE(s.TabWidth, 8);
    QCOMPARE(s.Font.Name, QStringLiteral("MS Sans Serif"));
    QCOMPARE(s.Title, QStringLiteral("Jex Editor"));
    QCOMPARE(s.Color, clWhite);
    for (const THeaderFooter* part : {&s.Header, &s.Footer}) {
        QCOMPARE(part->DefaultFont, (TJexFontSettings{QStringLiteral("Arial"), 10, clBlack, 0}));
        QCOMPARE(part->FrameTypes, TFrameTypes{ftLine});
        QCOMPARE(part->LineColor, clBlack);
        QCOMPARE(part->ShadedColor, clSilver);
        QVERIFY(!part->MirrorPosition);
        QCOMPARE(part->Count(), 0);
    }
    // A new settings object has an empty header and footer, as checked above; the default items
    // come from this separate call.
    AddDefaultHeaderFooter(s);
    QStringList header;
    for (const THeaderFooterItem& item : s.Header.Items())
        header << HeaderFooterItemToText(item);
    QCOMPARE(header, (QStringList{"1;Right;Arial;10;0;0;Seite: $PAGENUM$ of $PAGECOUNT$",
                                  "2;Left;Arial;10;0;0;$TITLE$",
                                  "2;Right;Arial;6;0;0;Druckdatum: $DATE$. Uhrzeit: $TIME$"}));
    QCOMPARE(s.Footer.Count(), 1);
    QCOMPARE(HeaderFooterItemToText(s.Footer.Items().at(0)),
             QStringLiteral("1;Right;Arial;10;0;0;$PAGENUM$/$PAGECOUNT$"));
}

void TestSynEditPrintSettings::storedAndReadBack()
{
    TSynEditPrintSettings s;
    AddDefaultHeaderFooter(s);
    s.Header.FrameTypes = TFrameTypes{ftBox, ftShaded};
    s.Header.LineColor = clRed;
    s.Header.MirrorPosition = true;
    s.Footer.DefaultFont.Name = QStringLiteral("Courier New");
    s.Footer.Clear();
    s.Margins.SetUnitSystem(usInch);
    s.Margins.SetMillimetres(mfHFInternalMargin, 0.590551181102362);
    s.Margins.SetMillimetres(mfGutter, 7.25);
    s.Margins.MirrorMargins = true;
    s.LineNumbers = s.LineNumbersInMargin = s.Colors = true;
    s.Highlight = s.Wrap = false;
    {
        TIniFile ini(Ini());
        // A longer list stored before leaves no items behind.
        ini.WriteInteger(QStringLiteral("Main"), QStringLiteral("SynEditPrint_Footer_Items_Count"),
                         3);
        // Items are numbered from zero, so index 2 is the last one of a list of three.
        ini.WriteString(QStringLiteral("Main"), QStringLiteral("SynEditPrint_Footer_Items2"),
                        QStringLiteral("old"));
        SavePrintSettings(ini, s);
        QVERIFY(ini.UpdateFile());
    }
    const TIniFile ini(Ini());
    QVERIFY(!ini.ValueExists(QStringLiteral("Main"), QStringLiteral("SynEditPrint_Footer_Items2")));
    // The gutter was set to 7.25 mm while inches were selected. Finding the same number here shows
    // that the file holds millimetres whatever the unit, with a point as decimal separator.
    QCOMPARE(ini.ReadString(QStringLiteral("Main"), QStringLiteral("SynEditPrint_Margins_Gutter"),
                            QString()),
             QStringLiteral("7.25"));
    TSynEditPrintSettings read;
    // The target starts with default items, one of them in the footer, while the stored footer is
    // empty. Equality below thus requires loading to replace the lists: it must empty the footer
    // and must not append to the header.
    AddDefaultHeaderFooter(read);
    QCOMPARE(LoadPrintSettings(ini, read), QStringList());
    QVERIFY(read == s);
}

void TestSynEditPrintSettings::missingKeysKeepTheCurrentValues()
{
    {
        TIniFile ini(Ini());
        ini.WriteBool(QStringLiteral("Main"), QStringLiteral("SynEditPrint_Wrap"), false);
        QVERIFY(ini.UpdateFile());
    }
    TSynEditPrintSettings s;
    AddDefaultHeaderFooter(s);
    // The copy is taken before loading, so everything but Wrap has to stay as it was, including
    // the header and footer items, for which the file has no count.
    TSynEditPrintSettings expected = s;
    expected.Wrap = false;
    QCOMPARE(LoadPrintSettings(TIniFile(Ini()), s), QStringList());
    QVERIFY(s == expected);
}

void TestSynEditPrintSettings::badValuesAreReportedAndLoseNothing()
{
    {
        TIniFile ini(Ini());
        const QString main = QStringLiteral("Main");
        ini.WriteString(main, QStringLiteral("SynEditPrint_Margins_Left"), QStringLiteral("2,5"));
        ini.WriteString(main, QStringLiteral("SynEditPrint_Margins_Top"), QStringLiteral("30"));
        ini.WriteString(main, QStringLiteral("SynEditPrint_Margins_UnitSystem"),
                        QStringLiteral("Ellen"));
        ini.WriteString(main, QStringLiteral("SynEditPrint_Header_FrameTypes"),
                        QStringLiteral("ftLine,ftKreis"));
        ini.WriteInteger(main, QStringLiteral("SynEditPrint_Header_Items_Count"), 2);
        ini.WriteString(main, QStringLiteral("SynEditPrint_Header_Items0"),
                        QStringLiteral("1;Center;Arial;10;0;0;Mitte"));
        ini.WriteString(main, QStringLiteral("SynEditPrint_Header_Items1"),
                        QStringLiteral("Seite $PAGENUM$"));
        QVERIFY(ini.UpdateFile());
    }
    TSynEditPrintSettings s;
    const QStringList errors = LoadPrintSettings(TIniFile(Ini()), s);
    // The errors come in the order of loading, not of writing: header frame types, header item,
    // unit, left margin. The indexes below rely on that order, and on this check leaving the
    // function when the size is wrong.
    QCOMPARE(errors.size(), 4);
    QVERIFY(errors[0].contains(QStringLiteral("SynEditPrint_Header_FrameTypes")));
    QVERIFY(errors[1].contains(QStringLiteral("\"Seite $PAGENUM$\"")));
    QVERIFY(errors[2].contains(QStringLiteral("unbekannte Einheit \"Ellen\"")));
    QVERIFY(errors[3].contains(QStringLiteral("\"2,5\" ist keine Länge in Millimetern")));
    // The other values are read; the bad ones keep what was there.
    QCOMPARE(s.Margins.Millimetres(mfLeft), 25.0);
    QCOMPARE(s.Margins.Millimetres(mfTop), 30.0);
    QCOMPARE(s.Margins.UnitSystem(), usMM);
    QCOMPARE(s.Header.FrameTypes, TFrameTypes{ftLine});
    // The unreadable item is printed as it stands, on a line of its own.
    QCOMPARE(s.Header.Count(), 2);
    QCOMPARE(s.Header.Items().at(1).Text, QStringLiteral("Seite $PAGENUM$"));
    QCOMPARE(s.Header.Items().at(1).LineNumber, 2);
}

QTEST_GUILESS_MAIN(TestSynEditPrintSettings)
#include "tst_TSynEditPrintSettings.moc"
