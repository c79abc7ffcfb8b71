// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynVBScriptSyn.h"
#include "highlight/uHighlighterInvariants.h"

#include <QtTest>

// Checks the VBScript highlighter: its names, filter and attributes, the shared invariants, and
// the tokens of single lines. Each row of the table is one line tokenized from state 0. There is
// no column for an open end, because the test demands end state 0 for every row, even for a string
// without its closing quote.
class TestSynVBScriptSyn : public QObject
{
    Q_OBJECT

private slots:
    void description();
    void invariants();
    void tokens_data();
    void tokens();
};

void TestSynVBScriptSyn::description()
{
    TSynVBScriptSyn h;
    QCOMPARE(h.LanguageName(), QString("MS VBScript"));
    QCOMPARE(h.ComponentName(), QString("SynVBScriptSyn1"));
    QCOMPARE(h.DefaultFilter(), QString("VBScript files (*.vbs)|*.vbs"));
    QStringList names;
    for (const TSynHighlighterAttribute& a : h.Attributes())
        names.append(a.Name);
    // There is no Preprocessor attribute in this list, which fits the row below where "#" is a
    // plain symbol.
    QCOMPARE(names, (QStringList{"Comment", "Identifier", "Reserved Word", "String", "Number",
                                 "Space", "Symbol"}));
    QCOMPARE(h.DefaultAttributes().Keyword, h.AttributeIndex("Reserved Word"));
    QCOMPARE(h.DefaultAttributes().String, h.AttributeIndex("String"));
    // Fails when an attribute never occurs in the sample text, so the sample has to grow with the
    // list.
    QCOMPARE(HighlighterInvariants::AttributesUsed(h, h.SampleSource().toUtf8()).size(),
             names.size());
}

void TestSynVBScriptSyn::invariants()
{
    TSynVBScriptSyn h;
    const QString fault = HighlighterInvariants::CheckAll(h);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestSynVBScriptSyn::tokens_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QStringList>("expected");

    // The language's words are reserved in any case, while WScript, an object of the script host,
    // stays an identifier.
    QTest::newRow("keywords in any case, object names are not")
        << QByteArray("ExecuteGlobal CLASS WScript")
        << QStringList{"Reserved Word:ExecuteGlobal", "Space: ", "Reserved Word:CLASS",
                       "Space: ", "Identifier:WScript"};
    // A doubled quote stands for one quote inside the string, so the string runs on to the quote
    // before "&". That "&" is followed by x, which starts no hexadecimal or octal number, so it is
    // a symbol.
    QTest::newRow("doubled quotes stay in the string")
        << QByteArray("\"a\"\"b\"&x")
        << QStringList{"String:\"a\"\"b\"", "Symbol:&", "Identifier:x"};
    QTest::newRow("unterminated string ends with the line")
        << QByteArray("\"abc") << QStringList{"String:\"abc"};
    // The first apostrophe lies between quotes and is string text; the second is outside and
    // starts the comment.
    QTest::newRow("apostrophe comment, not inside a string")
        << QByteArray("x = \"'\" ' y")
        << QStringList{"Identifier:x", "Space: ", "Symbol:=",   "Space: ",
                       "String:\"'\"", "Space: ", "Comment:' y"};
    QTest::newRow("no directives") << QByteArray("#x") << QStringList{"Symbol:#", "Identifier:x"};
    // The exponent belongs to the number, and a number may start with its decimal point.
    QTest::newRow("numbers") << QByteArray("2.5e3*.5")
                             << QStringList{"Number:2.5e3", "Symbol:*", "Number:.5"};
    // "&" plays two parts: it opens "&HFF" and "&o17", and it closes "&HFF&" and "12&" as a type
    // suffix. "^" is no suffix here but an operator, so 2^3 gives three tokens.
    QTest::newRow("hexadecimal, octal and type suffixes")
        << QByteArray("&HFF& &o17 12& 1.5# 2^3")
        << QStringList{
               "Number:&HFF&", "Space: ", "Number:&o17", "Space: ",  "Number:12&", "Space: ",
               "Number:1.5#",  "Space: ", "Number:2",    "Symbol:^", "Number:3"};
    // Rem is recognised after a colon and in any case. The apostrophe in "it's" lies inside the
    // comment and changes nothing.
    QTest::newRow("Rem comments as a word only")
        << QByteArray("x = 1: REM it's done")
        << QStringList{"Identifier:x", "Space: ",  "Symbol:=", "Space: ",
                       "Number:1",     "Symbol::", "Space: ",  "Comment:REM it's done"};
    // Rem only counts as a whole word; otherwise the line would become a comment from its first
    // letter.
    QTest::newRow("Rem starting a longer word is code")
        << QByteArray("Remark = 1")
        << QStringList{"Identifier:Remark", "Space: ", "Symbol:=", "Space: ", "Number:1"};
}

void TestSynVBScriptSyn::tokens()
{
    QFETCH(QByteArray, line);
    QFETCH(QStringList, expected);
    TSynVBScriptSyn h;
    TJexTokenList tokens;
    const TJexLineState end =
        h.TokenizeLine(line.constData(), static_cast<int>(line.size()), 0, tokens);
    QCOMPARE(HighlighterInvariants::Pieces(h, line, tokens), expected);
    // Nothing in the language goes on into the next line.
    QCOMPARE(end, 0u);
}

QTEST_APPLESS_MAIN(TestSynVBScriptSyn)
#include "tst_TSynVBScriptSyn.moc"
