// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynCACSyn.h"
#include "highlight/uHighlighterInvariants.h"

#include <QtTest>

// Checks how CA-Clipper source is split into highlighted pieces, above all where one character has
// several meanings: a star opens a comment line or multiplies, a bracket opens a string or a
// subscript. A row may name an earlier line; the test tokenizes that first and hands its end state
// to the line under test. The tested line must end in state 0, so a row has to close whatever the
// earlier line left open.
class TestSynCACSyn : public QObject
{
    Q_OBJECT

private slots:
    void description();
    void invariants();
    void tokens_data();
    void tokens();
};

void TestSynCACSyn::description()
{
    TSynCACSyn h;
    QCOMPARE(h.LanguageName(), QString("CA-Clipper"));
    QCOMPARE(h.ComponentName(), QString("SynCACSyn1"));
    QCOMPARE(h.DefaultFilter(), QString("CA-Clipper files (*.prg, *.ch, *.inc)|*.prg;*.ch;*.inc"));
    QStringList names;
    for (const TSynHighlighterAttribute& a : h.Attributes())
        names.append(a.Name);
    QCOMPARE(names, (QStringList{"Comment", "Identifier", "Reserved Word", "String", "Number",
                                 "Space", "Symbol", "Preprocessor", "Function", "Constant"}));
    QCOMPARE(HighlighterInvariants::AttributesUsed(h, h.SampleSource().toUtf8()).size(),
             names.size());
}

void TestSynCACSyn::invariants()
{
    TSynCACSyn h;
    // The first text puts a star line inside a block comment, and comment openers inside bracket
    // strings and a star line. The second has a subscript after a subscript, a surplus closing
    // bracket and dotted words that touch, as in .T..AND..F.
    const QString fault = HighlighterInvariants::CheckAll(
        h, {"/* open\n* not a star line\n*/ x := [a /* b]\n[ /* ]\n* c /* d\ny\n",
            "#command FOO <x> => Bar( <x> ) // c\nx := a[1][2] + [s]] + .T..AND..F.\n"});
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestSynCACSyn::tokens_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("star line; its block comment opener opens nothing")
        << QByteArray() << QByteArray("  * note /* x")
        << QStringList{"Space:  ", "Comment:* note /* x"};
    QTest::newRow("a star line inside a block comment is part of it")
        << QByteArray("/* open") << QByteArray("* still */ x")
        << QStringList{"Comment:* still */", "Space: ", "Identifier:x"};
    QTest::newRow("inline comments")
        << QByteArray() << QByteArray("x := 2 * y // twice && not this")
        << QStringList{"Identifier:x",
                       "Space: ",
                       "Symbol::=",
                       "Space: ",
                       "Number:2",
                       "Space: ",
                       "Symbol:*",
                       "Space: ",
                       "Identifier:y",
                       "Space: ",
                       "Comment:// twice && not this"};
    QTest::newRow("bracket strings and subscripts")
        << QByteArray() << QByteArray("a[i] := { [x/*y], b[1] }")
        << QStringList{"Identifier:a", "Symbol:[", "Identifier:i", "Symbol:]", "Space: ",
                       "Symbol::=",    "Space: ",  "Symbol:{",     "Space: ",  "String:[x/*y]",
                       "Symbol:,",     "Space: ",  "Identifier:b", "Symbol:[", "Number:1",
                       "Symbol:]",     "Space: ",  "Symbol:}"};
    // Neighbouring symbols come out as one piece, so () is one, while the parentheses around NIL,
    // parted by blanks, are two.
    QTest::newRow("abbreviated statements, functions, NIL")
        << QByteArray() << QByteArray("func Main() ; RETU Len( NIL )")
        << QStringList{
               "Reserved Word:func", "Space: ", "Identifier:Main",    "Symbol:()", "Space: ",
               "Symbol:;",           "Space: ", "Reserved Word:RETU", "Space: ",   "Function:Len",
               "Symbol:(",           "Space: ", "Constant:NIL",       "Space: ",   "Symbol:)"};
    QTest::newRow("logical constants and dotted operators")
        << QByteArray() << QByteArray("l := .t. .and. !.F.")
        << QStringList{"Identifier:l", "Space: ",     "Symbol::=",           "Space: ",
                       "Constant:.t.", "Space: ",     "Reserved Word:.and.", "Space: ",
                       "Symbol:!",     "Constant:.F."};
    QTest::newRow("preprocessor line with a trailing comment")
        << QByteArray() << QByteArray("#define K_ESC 27 // escape")
        << QStringList{"Preprocessor:#define", "Space: ", "Preprocessor:K_ESC", "Space: ",
                       "Preprocessor:27",      "Space: ", "Comment:// escape"};
    QTest::newRow("unterminated string ends with its line")
        << QByteArray() << QByteArray("? \"open")
        << QStringList{"Symbol:?", "Space: ", "String:\"open"};
}

void TestSynCACSyn::tokens()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, line);
    QFETCH(QStringList, expected);
    TSynCACSyn h;
    TJexTokenList tokens;
    TJexLineState state = 0;
    if (!before.isEmpty())
        state = h.TokenizeLine(before.constData(), static_cast<int>(before.size()), 0, tokens);
    // The same token list serves both calls, and the expected pieces cover the second line only,
    // so the comparison relies on this call replacing what the first one left.
    const TJexLineState end =
        h.TokenizeLine(line.constData(), static_cast<int>(line.size()), state, tokens);
    QCOMPARE(HighlighterInvariants::Pieces(h, line, tokens), expected);
    QCOMPARE(end, 0u);
}

QTEST_APPLESS_MAIN(TestSynCACSyn)
#include "tst_TSynCACSyn.moc"
