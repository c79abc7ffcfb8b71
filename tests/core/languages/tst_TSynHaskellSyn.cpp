// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynHaskellSyn.h"
#include "highlight/uHighlighterInvariants.h"

#include <QtTest>

class TestSynHaskellSyn : public QObject
{
    Q_OBJECT

private slots:
    void description();
    void invariants();
    void tokens_data();
    void tokens();
};

void TestSynHaskellSyn::description()
{
    TSynHaskellSyn h;
    QCOMPARE(h.LanguageName(), QString("Haskell"));
    QCOMPARE(h.ComponentName(), QString("SynHaskellSyn1"));
    QCOMPARE(h.DefaultFilter(), QString());
    QStringList names;
    for (const TSynHighlighterAttribute& a : h.Attributes())
        names.append(a.Name);
    QCOMPARE(names, (QStringList{"Comment", "Identifier", "Reserved Word", "String", "Char",
                                 "Number", "Space", "Symbol", "Preprocessor", "Constructor"}));
    QCOMPARE(HighlighterInvariants::AttributesUsed(h, h.SampleSource().toUtf8()).size(),
             names.size());
}

void TestSynHaskellSyn::invariants()
{
    TSynHaskellSyn h;
    // In the first sample "{-" stands behind "--"; if it opened a block, y = 2 on the next line
    // would turn into a comment. The fourth holds a string interrupted by a backslash, a line
    // break and a second backslash.
    const QString fault = HighlighterInvariants::CheckAll(
        h, {"x = 1 -- {- not a comment opener\ny = 2", "a --> b -- c {-\nz",
            "{- a {- b -} -- c\n d -} e", "s = \"a\\\n  \\b\" -- gap", "--\n---\n-- |"});
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestSynHaskellSyn::tokens_data()
{
    QTest::addColumn<QByteArray>("line");
    // The values in the rows need their u suffix: Qt Test checks each value against its column's
    // type, and a plain 0 would be an int.
    QTest::addColumn<uint>("startState");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("open");

    QTest::newRow("line comment after code")
        << QByteArray("f x = x -- twice {- no") << 0u
        << QStringList{"Identifier:f", "Space: ",  "Identifier:x",
                       "Space: ",      "Symbol:=", "Space: ",
                       "Identifier:x", "Space: ",  "Comment:-- twice {- no"}
        << false;
    // A run of dashes is a comment only if no other operator character touches it. So "-->" and
    // "|--" are symbols, while "---" after a space is a comment.
    QTest::newRow("dashes inside operators are no comment")
        << QByteArray("a --> b |-- c ---") << 0u
        << QStringList{"Identifier:a", "Space: ", "Symbol:-->", "Space: ",
                       "Identifier:b", "Space: ", "Symbol:|--", "Space: ",
                       "Identifier:c", "Space: ", "Comment:---"}
        << false;
    // A bracket is not an operator character, so unlike '|' in the row above it does not stop the
    // dashes from starting a comment.
    QTest::newRow("comment right after a bracket")
        << QByteArray("(x)--y") << 0u
        << QStringList{"Symbol:(", "Identifier:x", "Symbol:)", "Comment:--y"} << false;
    // Two blocks are opened and one is closed, so the depth goes 1, 2, 1 and the line ends with a
    // non-zero state.
    QTest::newRow("nested block comment stays open")
        << QByteArray("{- a {- b -} c") << 0u << QStringList{"Comment:{- a {- b -} c"} << true;
    // Both comments have the same attribute and touch, so they form one entry. The zero end state
    // shows that the block was closed before the dashes.
    QTest::newRow("block comment then line comment")
        << QByteArray("{- a -}-- b") << 0u << QStringList{"Comment:{- a -}-- b"} << false;
    QTest::newRow("pragma") << QByteArray("{-# INLINE f #-} f") << 0u
                            << QStringList{"Preprocessor:{-# INLINE f #-}",
                                           "Space: ", "Identifier:f"}
                            << false;
    // A prime after a letter continues the name, but where a new token starts it opens a
    // character. The escaped quotes in the last two literals must not close them.
    QTest::newRow("primes and characters")
        << QByteArray("foldl' x' 'a' '\\'' \"s\\\"\"") << 0u
        << QStringList{"Identifier:foldl'", "Space: ",  "Identifier:x'",
                       "Space: ",           "Char:'a'", "Space: ",
                       "Char:'\\''",        "Space: ",  "String:\"s\\\"\""}
        << false;
    // A capital first letter makes a Constructor. A qualified name has no token of its own: M.N
    // gives Constructor, Symbol, Constructor.
    QTest::newRow("keywords, constructors and qualified names")
        << QByteArray("data T = Just_ | M.N where") << 0u
        << QStringList{"Reserved Word:data", "Space: ", "Constructor:T",      "Space: ",
                       "Symbol:=",           "Space: ", "Constructor:Just_",  "Space: ",
                       "Symbol:|",           "Space: ", "Constructor:M",      "Symbol:.",
                       "Constructor:N",      "Space: ", "Reserved Word:where"}
        << false;
    // The sign of an exponent belongs to the number, so 1.5e-3 is one token and not a subtraction.
    QTest::newRow("numbers") << QByteArray("0xFF 0o17 1.5e-3 42") << 0u
                             << QStringList{"Number:0xFF",   "Space: ", "Number:0o17", "Space: ",
                                            "Number:1.5e-3", "Space: ", "Number:42"}
                             << false;
    // The dashes are inside the string, so they start no comment even though the quote is never
    // closed.
    QTest::newRow("unterminated string ends with its line")
        << QByteArray("\"abc -- d") << 0u << QStringList{"String:\"abc -- d"} << false;
}

void TestSynHaskellSyn::tokens()
{
    QFETCH(QByteArray, line);
    QFETCH(uint, startState);
    QFETCH(QStringList, expected);
    QFETCH(bool, open);
    TSynHaskellSyn h;
    TJexTokenList tokens;
    // The call fills tokens and returns the state that a following line would have to start with.
    const TJexLineState end =
        h.TokenizeLine(line.constData(), static_cast<int>(line.size()), startState, tokens);
    QCOMPARE(HighlighterInvariants::Pieces(h, line, tokens), expected);
    QCOMPARE(end != 0, open);
}

QTEST_APPLESS_MAIN(TestSynHaskellSyn)
#include "tst_TSynHaskellSyn.moc"
