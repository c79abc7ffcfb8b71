// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/highlight/TJexHighlighter.h"
#include "core/languages/uHighlighterConfig.h"
#include "core/settings/TIniFile.h"

#include <QTemporaryDir>
#include <QTest>

namespace {
// A small stand-alone highlighter with two attributes whose built-in colours and styles differ, so
// a value stored under the wrong attribute is noticed. Its component name, SynPasSyn1, doubles as
// the INI section.
class TTwoAttributes : public TJexHighlighter
{
public:
    TTwoAttributes()
        : TJexHighlighter(QStringLiteral("Object Pascal"), QStringLiteral("SynPasSyn1"),
                          QStringLiteral("Pascal Files (*.pas)|*.pas"))
    {
        // The order of the calls gives the indexes the tests rely on: Comment is 0, Reserved Word
        // is 1.
        AddAttribute(QStringLiteral("Comment"), clBlue, TSynHighlighterAttribute::fsItalic);
        AddAttribute(QStringLiteral("Reserved Word"), clNone, TSynHighlighterAttribute::fsBold);
    }
    TJexLineState TokenizeLine(const char*, int, TJexLineState state,
                               TJexTokenList& tokens) const override
    {
        tokens.clear();
        return state;
    }
};
} // namespace

// Tests reading and writing highlighter settings in an INI file: how one attribute value is
// parsed, then a whole round trip from first start over saving to loading again. Each test works
// in its own temporary folder.
class tst_uHighlighterConfig : public QObject
{
    Q_OBJECT

private slots:
    void attributeValues_data();
    void attributeValues();
    void filterAndFirstStart();
};

void tst_uHighlighterConfig::attributeValues_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("background");
    QTest::addColumn<int>("foreground");
    QTest::addColumn<int>("style");
    // These repeat what the constructor gives Comment; a row expects them wherever a field must
    // not be applied.
    const int keptBg = clNone;
    const int keptFg = clBlue;
    const int keptStyle = TSynHighlighterAttribute::fsItalic;
    QTest::newRow("255;0;1: red on black, bold") << "255;0;1" << 255 << 0 << 1;
    // A field that is no number keeps only its own value; the other two are still taken.
    QTest::newRow("x;0;1 keeps the background") << "x;0;1" << keptBg << 0 << 1;
    QTest::newRow("two fields: ignored") << "0;1" << keptBg << keptFg << keptStyle;
    QTest::newRow("four fields: ignored") << "1;2;3;4" << keptBg << keptFg << keptStyle;
    // Empty fields do not count, so this is a valid value of three fields and not one of four,
    // which would be ignored as a whole.
    QTest::newRow("1;;2;3: runs of ';' are one") << "1;;2;3" << 1 << 2 << 3;
    QTest::newRow("? is no value") << "?" << keptBg << keptFg << keptStyle;
    // Blanks around a number are allowed. The negative value is 0x80000005 read as a signed 32-bit
    // number, so the parser has to accept a minus sign.
    QTest::newRow("system colour, blanks")
        << " -2147483643 ; 536870911 ; 0 " << -2147483643 << 536870911 << 0;
}

void tst_uHighlighterConfig::attributeValues()
{
    QFETCH(QString, value);
    QFETCH(int, background);
    QFETCH(int, foreground);
    QFETCH(int, style);
    QTemporaryDir dir;
    // The folder is declared before the file object, so it is removed only after that object is
    // gone.
    TIniFile ini(dir.filePath(QStringLiteral("jexeditor.ini")));
    ini.WriteString(QStringLiteral("SynPasSyn1"), QStringLiteral("Comment"), value);
    TTwoAttributes h;
    LoadHighlighterConfig(ini, h);
    const TSynHighlighterAttribute& a = h.Attributes().at(0);
    QCOMPARE(a.Background, background);
    QCOMPARE(a.Foreground, foreground);
    QCOMPARE(a.Style, style);
    // The attribute without a key keeps its built-in values.
    QCOMPARE(h.Attributes().at(1), h.BuiltInAttributes().at(1));
}

void tst_uHighlighterConfig::filterAndFirstStart()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("jexeditor.ini"));
    TTwoAttributes h;
    // The catalogue points at h itself, so later changes to h are what gets saved.
    TJexCatalogue catalogue{{h.LanguageName(), &h}};
    {
        // First start: no section, everything stays built-in.
        const TIniFile ini(file);
        LoadAllHighlighterConfigs(ini, catalogue);
        QCOMPARE(h.Attributes(), h.BuiltInAttributes());
        QCOMPARE(h.DefaultFilter(), QStringLiteral("Pascal Files (*.pas)|*.pas"));
    }
    // At exit the section is written with every attribute and the filter.
    h.Attribute(1).Foreground = clRed;
    QString error;
    QVERIFY(SaveHighlighterConfigFile(file, catalogue, error));
    {
        const TIniFile ini(file);
        // The fields are background, foreground and style, the same order as in the parsing table,
        // with 2 for italic and 1 for bold.
        QCOMPARE(ini.ReadString(QStringLiteral("SynPasSyn1"), QStringLiteral("Comment"), {}),
                 QStringLiteral("%1;%2;2").arg(clNone).arg(clBlue));
        QCOMPARE(ini.ReadString(QStringLiteral("SynPasSyn1"), QStringLiteral("Reserved Word"), {}),
                 QStringLiteral("%1;%2;1").arg(clNone).arg(clRed));
        // Starts from the built-in values, so the red foreground can only come from the file.
        TTwoAttributes fresh;
        LoadHighlighterConfig(ini, fresh);
        QCOMPARE(fresh.Attributes(), h.Attributes());
    }
    {
        // An empty Filter empties the highlighter's filter.
        TIniFile ini(file);
        // An empty value is not the same as a missing key: at first start, without any key, the
        // filter was kept.
        ini.WriteString(QStringLiteral("SynPasSyn1"), QStringLiteral("Filter"), QString());
        LoadHighlighterConfig(ini, h);
        QCOMPARE(h.DefaultFilter(), QString());
    }
    // An unwritable file (below a file, not a folder) is an error with the system's text.
    QVERIFY(!SaveHighlighterConfigFile(file + QStringLiteral("/x.ini"), catalogue, error));
    QVERIFY(!error.isEmpty());
}

QTEST_GUILESS_MAIN(tst_uHighlighterConfig)
#include "tst_uHighlighterConfig.moc"
