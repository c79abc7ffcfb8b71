// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/highlight/uLineWalker.h"
#include "core/languages/TSynPasSyn.h"
#include "highlight/uHighlighterInvariants.h"

#include <QtTest>

// Checks the Object Pascal highlighter: its descriptive data, the general invariants, and the
// exact tokens of single lines and short texts. Each _data slot builds the table for the test of
// the same name, which turns the tokens into "attribute:text" strings and compares them with the
// row. In these cases only the brace and parenthesis comments carry a nonzero state into the next
// line; a string always ends with its line.
class TestSynPasSyn : public QObject
{
    Q_OBJECT

private slots:
    void description();
    void invariants();
    void tokens_data();
    void tokens();
    void multiLine_data();
    void multiLine();
};

void TestSynPasSyn::description()
{
    TSynPasSyn h;
    QCOMPARE(h.LanguageName(), QString("Object Pascal"));
    QCOMPARE(h.ComponentName(), QString("SynPasSyn1"));
    QCOMPARE(h.DefaultFilter(),
             QString("Pascal Files (*.pas,*.dpr,*.dpk,*.inc)|*.pas;*.dpr;*.dpk;*.inc"));
    QStringList names;
    for (const TSynHighlighterAttribute& a : h.Attributes())
        names.append(a.Name);
    QCOMPARE(names, (QStringList{"Comment", "Identifier", "Reserved Word", "String", "Number",
                                 "Space", "Symbol"}));
    QCOMPARE(h.DefaultAttributes().Keyword, h.AttributeIndex("Reserved Word"));
    QCOMPARE(h.DefaultAttributes().String, h.AttributeIndex("String"));
    // Comparing the two counts ties the sample source to the attribute list: each attribute must
    // turn up somewhere in the sample.
    QCOMPARE(HighlighterInvariants::AttributesUsed(h, h.SampleSource().toUtf8()).size(),
             names.size());
}

void TestSynPasSyn::invariants()
{
    TSynPasSyn h;
    const QString fault = HighlighterInvariants::CheckAll(h);
    // An empty text means that the checks passed; otherwise it is printed as the failure message.
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestSynPasSyn::tokens_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("open"); // something is left open at the end

    // Directives such as Override count as reserved words whatever their case, while Self stays an
    // identifier.
    QTest::newRow("keywords and directives in any case")
        << QByteArray("BEGIN Override Self")
        << QStringList{"Reserved Word:BEGIN", "Space: ", "Reserved Word:Override",
                       "Space: ", "Identifier:Self"}
        << false;
    // A quote followed at once by another is part of the string, so 'it''s' is one piece. The
    // backslash before the last quote is an ordinary character, and that quote closes the string.
    QTest::newRow("doubled quote stays in the string; backslash is no escape")
        << QByteArray("'it''s' + 'a\\'")
        << QStringList{"String:'it''s'", "Space: ", "Symbol:+", "Space: ", "String:'a\\'"} << false;
    QTest::newRow("unterminated string ends with the line")
        << QByteArray("'abc") << QStringList{"String:'abc"} << false;
    // The minus directly after e belongs to the exponent, but the plus after the digit 3 ends the
    // number: 1.5e-3, +, 42.
    QTest::newRow("numbers") << QByteArray("X:=1.5e-3+42;")
                             << QStringList{"Identifier:X", "Symbol::=", "Number:1.5e-3",
                                            "Symbol:+",     "Number:42", "Symbol:;"}
                             << false;
    // {b} and (*c*) touch and share an attribute, so they form one piece. The brace behind //
    // opens nothing, which is why the line ends in state 0.
    QTest::newRow("three comment forms")
        << QByteArray("a{b}(*c*)d // e { f")
        << QStringList{"Identifier:a", "Comment:{b}(*c*)", "Identifier:d",
                       "Space: ", "Comment:// e { f"}
        << false;
    QTest::newRow("comment forms do not close each other")
        << QByteArray("{ *) } (* } *)")
        << QStringList{"Comment:{ *) }", "Space: ", "Comment:(* } *)"} << false;
    QTest::newRow("compiler directive shows as a comment")
        << QByteArray("{$IFDEF DEBUG}") << QStringList{"Comment:{$IFDEF DEBUG}"} << false;
    QTest::newRow("brace comment left open")
        << QByteArray("x { y") << QStringList{"Identifier:x", "Space: ", "Comment:{ y"} << true;
    QTest::newRow("parenthesis comment left open")
        << QByteArray("(* y") << QStringList{"Comment:(* y"} << true;
    // In 1..9 the dot after 1 is followed by another dot, so it is no decimal point and the number
    // ends there; 1.5 keeps its dot. Character codes join with each other and with quoted parts
    // into one string piece. A $ or # without digits falls back to a symbol.
    QTest::newRow("hexadecimal, character codes, ranges")
        << QByteArray("$FF #13#$0A 1..9 1.5 'a'#9'b' $ #")
        << QStringList{"Number:$FF",      "Space: ",  "String:#13#$0A", "Space: ",    "Number:1",
                       "Symbol:..",       "Number:9", "Space: ",        "Number:1.5", "Space: ",
                       "String:'a'#9'b'", "Space: ",  "Symbol:$",       "Space: ",    "Symbol:#"}
        << false;
}

void TestSynPasSyn::tokens()
{
    QFETCH(QByteArray, line);
    QFETCH(QStringList, expected);
    QFETCH(bool, open);
    TSynPasSyn h;
    TJexTokenList tokens;
    const TJexLineState end =
        h.TokenizeLine(line.constData(), static_cast<int>(line.size()), 0, tokens);
    QCOMPARE(HighlighterInvariants::Pieces(h, line, tokens), expected);
    QCOMPARE(end != 0, open);
}

void TestSynPasSyn::multiLine_data()
{
    // Lines of a text; the expected tokens of its last line.
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<QStringList>("expected");

    // The state must record which comment form is open: *) on the second line has no effect on a
    // brace comment, and only the } on the third closes it.
    QTest::newRow("brace comment closes only at a brace")
        << QByteArrayList{"{ a", "*) b", "} end"}
        << QStringList{"Comment:}", "Space: ", "Reserved Word:end"};
    QTest::newRow("parenthesis comment closes only at its closer")
        << QByteArrayList{"(* a", "} b", "*)x"} << QStringList{"Comment:*)", "Identifier:x"};
    // The open quote on the first line must leave state 0 behind, so b is read as code.
    QTest::newRow("string does not span lines")
        << QByteArrayList{"s := 'a", "b"} << QStringList{"Identifier:b"};
}

void TestSynPasSyn::multiLine()
{
    QFETCH(QByteArrayList, lines);
    QFETCH(QStringList, expected);
    TSynPasSyn h;
    const auto results = TokenizeLines(h, lines);
    QCOMPARE(HighlighterInvariants::Pieces(h, lines.last(), results.last().Tokens), expected);
    // There is no "open" column here, so each text in the table has to end with nothing open.
    QCOMPARE(results.last().EndState, 0u);
}

QTEST_APPLESS_MAIN(TestSynPasSyn)
#include "tst_TSynPasSyn.moc"
