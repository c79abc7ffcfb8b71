// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynVBSyn.h"
#include "highlight/uHighlighterInvariants.h"

#include <QtTest>

// Checks the Visual Basic highlighter: its names, filter and attributes, the shared invariants,
// and the tokens of single lines. Each table row is tokenized from state 0 and has to end in state
// 0, since no construct of the language is carried into the next line. Much of the table turns on
// characters with two meanings, such as "#", "&" and the apostrophe, whose attribute depends on
// where they stand.
class TestSynVBSyn : public QObject
{
    Q_OBJECT

private slots:
    void description();
    void invariants();
    void tokens_data();
    void tokens();
};

void TestSynVBSyn::description()
{
    TSynVBSyn h;
    QCOMPARE(h.LanguageName(), QString("Visual Basic"));
    QCOMPARE(h.ComponentName(), QString("SynVBSyn1"));
    QCOMPARE(h.DefaultFilter(), QString("Visual Basic files (*.bas)|*.bas"));
    QStringList names;
    for (const TSynHighlighterAttribute& a : h.Attributes())
        names.append(a.Name);
    // The order counts too. Preprocessor comes last and serves the conditional compilation lines.
    QCOMPARE(names, (QStringList{"Comment", "Identifier", "Reserved Word", "String", "Number",
                                 "Space", "Symbol", "Preprocessor"}));
    QCOMPARE(h.DefaultAttributes().Keyword, h.AttributeIndex("Reserved Word"));
    QCOMPARE(h.DefaultAttributes().String, h.AttributeIndex("String"));
    // Each declared attribute has to occur in the sample text, so the sample must cover a "#" line
    // as well.
    QCOMPARE(HighlighterInvariants::AttributesUsed(h, h.SampleSource().toUtf8()).size(),
             names.size());
}

void TestSynVBSyn::invariants()
{
    TSynVBSyn h;
    // The result is a description of the fault, and an empty text means that all checks held;
    // QVERIFY2 prints it on failure.
    const QString fault = HighlighterInvariants::CheckAll(h);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestSynVBSyn::tokens_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QStringList>("expected");

    // The token keeps the spelling of the source, so DIM, as and Long are all found as reserved
    // words without being changed.
    QTest::newRow("keywords in any case")
        << QByteArray("DIM x as Long")
        << QStringList{"Reserved Word:DIM", "Space: ", "Identifier:x",      "Space: ",
                       "Reserved Word:as",  "Space: ", "Reserved Word:Long"};
    // In "c\" the quote after the backslash ends the string. Were the backslash an escape, the
    // string would run to the end of the line with its closing quote swallowed.
    QTest::newRow("doubled quotes stay in the string; backslash is no escape")
        << QByteArray("\"a\"\"b\" & \"c\\\"")
        << QStringList{"String:\"a\"\"b\"", "Space: ", "Symbol:&", "Space: ", "String:\"c\\\""};
    QTest::newRow("apostrophe comment, not inside a string")
        << QByteArray("s = \"it's\" ' note")
        << QStringList{"Identifier:s",    "Space: ", "Symbol:=",      "Space: ",
                       "String:\"it's\"", "Space: ", "Comment:' note"};
    // The first plus is the sign of the exponent and stays in the number; the second comes after a
    // complete number and is an operator.
    QTest::newRow("numbers") << QByteArray("1.5E+3+.5")
                             << QStringList{"Number:1.5E+3", "Symbol:+", "Number:.5"};
    // Blanks may stand before the "#". From there the words of the line are Preprocessor, even
    // Then, up to the apostrophe that starts a comment.
    QTest::newRow("conditional compilation line")
        << QByteArray("  #If Win32 Then ' why")
        << QStringList{"Space:  ", "Preprocessor:#If",  "Space: ", "Preprocessor:Win32",
                       "Space: ",  "Preprocessor:Then", "Space: ", "Comment:' why"};
    // Here "#" is not the first thing on the line, so it starts no directive and the 1 after it is
    // an ordinary number.
    QTest::newRow("file number later in the line is a symbol")
        << QByteArray("Close #1")
        << QStringList{"Reserved Word:Close", "Space: ", "Symbol:#", "Number:1"};
    // The trailing "&" and "#" belong to the numbers, so "1.5#" is one token. "^" is left out and
    // separates 2 from 3.
    QTest::newRow("hexadecimal, octal and type suffixes")
        << QByteArray("&HFF& &o17 12& 1.5# 2^3")
        << QStringList{
               "Number:&HFF&", "Space: ", "Number:&o17", "Space: ",  "Number:12&", "Space: ",
               "Number:1.5#",  "Space: ", "Number:2",    "Symbol:^", "Number:3"};
    // The comment takes the rest of the line including its apostrophe, and the colon before it
    // stays a symbol.
    QTest::newRow("Rem comments as a word only")
        << QByteArray("x = 1: REM it's done")
        << QStringList{"Identifier:x", "Space: ",  "Symbol:=", "Space: ",
                       "Number:1",     "Symbol::", "Space: ",  "Comment:REM it's done"};
    QTest::newRow("Rem starting a longer word is code")
        << QByteArray("Remark = 1")
        << QStringList{"Identifier:Remark", "Space: ", "Symbol:=", "Space: ", "Number:1"};
}

void TestSynVBSyn::tokens()
{
    QFETCH(QByteArray, line);
    QFETCH(QStringList, expected);
    TSynVBSyn h;
    TJexTokenList tokens;
    const TJexLineState end =
        h.TokenizeLine(line.constData(), static_cast<int>(line.size()), 0, tokens);
    QCOMPARE(HighlighterInvariants::Pieces(h, line, tokens), expected);
    // Nothing in the language goes on into the next line.
    QCOMPARE(end, 0u);
}

QTEST_APPLESS_MAIN(TestSynVBSyn)
#include "tst_TSynVBSyn.moc"
