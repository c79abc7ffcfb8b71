// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynBatSyn.h"
#include "highlight/uHighlighterInvariants.h"

#include <QtTest>

// Checks the batch-file highlighter one line at a time. Each data row pairs a line with the pieces
// expected from it, written as attribute name, colon and the text covered; the test function
// tokenizes the line from state 0 and compares. Two further tests look at names and attributes and
// run the shared invariant checks. Each test builds its own highlighter, so nothing passes from
// one row to the next.
class TestSynBatSyn : public QObject
{
    Q_OBJECT

private slots:
    void description();
    void invariants();
    void tokens_data();
    void tokens();
};

void TestSynBatSyn::description()
{
    TSynBatSyn h;
    QCOMPARE(h.LanguageName(), QString("MS-DOS Batch"));
    QCOMPARE(h.ComponentName(), QString("SynBatSyn1"));
    QCOMPARE(h.DefaultFilter(), QString("MS-DOS Batch Files (*.bat)|*.bat"));
    QStringList names;
    for (const TSynHighlighterAttribute& a : h.Attributes())
        names.append(a.Name);
    QCOMPARE(names, (QStringList{"Comment", "Identifier", "Reserved Word", "String", "Number",
                                 "Space", "Symbol", "Variable"}));
    QCOMPARE(h.DefaultAttributes().Keyword, h.AttributeIndex("Reserved Word"));
    QCOMPARE(h.DefaultAttributes().String, h.AttributeIndex("String"));
    // The count of attributes met in the sample must equal the count declared, so an attribute
    // added to the language needs text in the sample that uses it.
    QCOMPARE(HighlighterInvariants::AttributesUsed(h, h.SampleSource().toUtf8()).size(),
             names.size());
}

void TestSynBatSyn::invariants()
{
    TSynBatSyn h;
    const QString fault = HighlighterInvariants::CheckAll(h);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestSynBatSyn::tokens_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("commands and condition words in any case")
        << QByteArray("@ECHO Off & If Not ErrorLevel 1 GoTo end")
        << QStringList{"Symbol:@", "Reserved Word:ECHO", "Space: ", "Reserved Word:Off",
                       "Space: ",  "Symbol:&",           "Space: ", "Reserved Word:If",
                       "Space: ",  "Reserved Word:Not",  "Space: ", "Reserved Word:ErrorLevel",
                       "Space: ",  "Number:1",           "Space: ", "Reserved Word:GoTo",
                       "Space: ",  "Identifier:end"};
    QTest::newRow("variables") << QByteArray("set P=%PATH%;%~dp0")
                               << QStringList{
                                      "Reserved Word:set", "Space: ",  "Identifier:P",  "Symbol:=",
                                      "Variable:%PATH%",   "Symbol:;", "Variable:%~dp0"};
    QTest::newRow("quoted argument ends with its line; percent inside stays in it")
        << QByteArray("cd \"%TEMP% x")
        << QStringList{"Reserved Word:cd", "Space: ", "String:\"%TEMP% x"};
    // The first colon ends the attribute name, so the second piece is comment text that begins
    // with two colons. The blanks before it stay a Space piece.
    QTest::newRow("comment line") << QByteArray("  :: echo \"x")
                                  << QStringList{"Space:  ", "Comment::: echo \"x"};
    QTest::newRow("double colon later in the line is no comment")
        << QByteArray("a::b") << QStringList{"Identifier:a", "Symbol:::", "Identifier:b"};
    QTest::newRow("label") << QByteArray(":done") << QStringList{"Symbol::", "Identifier:done"};
    // REM starts a comment because nothing but blanks and @ stand before it: @ stays a symbol, and
    // from REM on the quotes and percent signs are plain comment text. In the next row echo comes
    // first, and rem is a reserved word.
    QTest::newRow("rem comment, also after @")
        << QByteArray("  @REM \"x\" %y%")
        << QStringList{"Space:  ", "Symbol:@", "Comment:REM \"x\" %y%"};
    QTest::newRow("rem later in the line is an argument")
        << QByteArray("echo rem")
        << QStringList{"Reserved Word:echo", "Space: ", "Reserved Word:rem"};
}

void TestSynBatSyn::tokens()
{
    QFETCH(QByteArray, line);
    QFETCH(QStringList, expected);
    TSynBatSyn h;
    TJexTokenList tokens;
    const TJexLineState end =
        h.TokenizeLine(line.constData(), static_cast<int>(line.size()), 0, tokens);
    QCOMPARE(HighlighterInvariants::Pieces(h, line, tokens), expected);
    // Nothing in the language goes on into the next line.
    QCOMPARE(end, 0u);
}

QTEST_APPLESS_MAIN(TestSynBatSyn)
#include "tst_TSynBatSyn.moc"
