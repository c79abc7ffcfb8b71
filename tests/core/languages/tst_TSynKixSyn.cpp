// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynKixSyn.h"
#include "highlight/uHighlighterInvariants.h"

#include <QtTest>

// Checks the KiXtart highlighter: its names and attributes, the shared invariants, and the tokens
// of single lines given as "attribute:text". A row that leaves a block comment open makes tokens()
// scan a second, fixed line from the returned state, which shows that the comment is resumed and
// then closed. Each test works on a fresh highlighter.
class TestSynKixSyn : public QObject
{
    Q_OBJECT

private slots:
    void description();
    void invariants();
    void tokens_data();
    void tokens();
};

void TestSynKixSyn::description()
{
    TSynKixSyn h;
    QCOMPARE(h.LanguageName(), QString("KiXtart"));
    QCOMPARE(h.ComponentName(), QString("SynKixSyn1"));
    QCOMPARE(h.DefaultFilter(), QString("Kix Scripts (*.kix)|*.kix"));
    QStringList names;
    for (const TSynHighlighterAttribute& a : h.Attributes())
        names.append(a.Name);
    // The order counts as well as the names, because the lists are compared element by element.
    QCOMPARE(names, (QStringList{"Comment", "Identifier", "Reserved Word", "String", "Number",
                                 "Space", "Symbol", "Function", "Variable", "Macro", "Label"}));
    // The sample source has to use as many attributes as are declared, eleven here.
    QCOMPARE(HighlighterInvariants::AttributesUsed(h, h.SampleSource().toUtf8()).size(),
             names.size());
}

void TestSynKixSyn::invariants()
{
    TSynKixSyn h;
    const QString fault = HighlighterInvariants::CheckAll(h);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestSynKixSyn::tokens_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<uint>("startState");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("openAtEnd");

    // Blanks before the colon do not stop it from starting a label. The sigil claims the whole
    // word, so $if is a variable although IF alone is reserved.
    QTest::newRow("label at the line's start, keyword after a sigil is a variable")
        << QByteArray("  :Loop $if=@USERID") << 0u << QStringList{"Space:  ", "Label::Loop",
                                                                  "Space: ",  "Variable:$if",
                                                                  "Symbol:=", "Macro:@USERID"}
        << false;
    // The same colon after another token is a symbol, and the b behind it an ordinary identifier.
    QTest::newRow("a colon inside a line is no label")
        << QByteArray("$a :b") << 0u
        << QStringList{"Variable:$a", "Space: ", "Symbol::", "Identifier:b"} << false;
    // IF and ENDIF in capitals and InStr in mixed case must all be recognised in their own groups.
    QTest::newRow("commands and functions without regard to case")
        << QByteArray("IF InStr($s, 'x') ENDIF") << 0u
        << QStringList{"Reserved Word:IF",   "Space: ", "Function:InStr", "Symbol:(", "Variable:$s",
                       "Symbol:,",           "Space: ", "String:'x'",     "Symbol:)", "Space: ",
                       "Reserved Word:ENDIF"}
        << false;
    // A backslash is an ordinary character here: the line "a\" 'b gives a first string that ends
    // right after the backslash. The second has no closing quote, takes the rest of the line and
    // leaves nothing open.
    QTest::newRow("strings without escapes, unterminated to the line's end")
        << QByteArray("\"a\\\" 'b") << 0u << QStringList{"String:\"a\\\"", "Space: ", "String:'b"}
        << false;
    // The ampersand belongs to the hexadecimal number and is not split off as a symbol.
    QTest::newRow("hexadecimal and floating-point numbers, comment")
        << QByteArray("&FF 1.5 ; c") << 0u
        << QStringList{"Number:&FF", "Space: ", "Number:1.5", "Space: ", "Comment:; c"} << false;
    QTest::newRow("block comment opens")
        << QByteArray("$x /* a") << 0u << QStringList{"Variable:$x", "Space: ", "Comment:/* a"}
        << true;
}

void TestSynKixSyn::tokens()
{
    QFETCH(QByteArray, line);
    QFETCH(uint, startState);
    QFETCH(QStringList, expected);
    QFETCH(bool, openAtEnd);
    TSynKixSyn h;
    TJexTokenList tokens;
    TJexLineState end =
        h.TokenizeLine(line.constData(), static_cast<int>(line.size()), startState, tokens);
    QCOMPARE(HighlighterInvariants::Pieces(h, line, tokens), expected);
    QCOMPARE(end != 0, openAtEnd);
    // Runs only for rows that leave the comment open, since the expected pieces of the second line
    // start inside one.
    if (openAtEnd) {
        const QByteArray next("b */ $y");
        // The first line's end state goes in as the start state. The token list is used again
        // without clearing, so the call must replace its contents; leftover tokens would show up
        // in the comparison.
        end = h.TokenizeLine(next.constData(), static_cast<int>(next.size()), end, tokens);
        QCOMPARE(HighlighterInvariants::Pieces(h, next, tokens),
                 (QStringList{"Comment:b */", "Space: ", "Variable:$y"}));
        // Once the comment is closed, the state has to be back at 0.
        QCOMPARE(end, 0u);
    }
}

QTEST_APPLESS_MAIN(TestSynKixSyn)
#include "tst_TSynKixSyn.moc"
