// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynSMLSyn.h"
#include "highlight/uHighlighterInvariants.h"

#include <QtTest>

// Tests the Standard ML highlighter, with most weight on nested comments, the tilde as a sign, and
// strings that may or may not go on into the next line. tokens_data() supplies a line, a start
// state, the expected pieces and whether the line leaves something open, and tokens() checks one
// such row with a fresh highlighter. The rows all start from state 0; continuation over several
// lines is exercised by the texts given to the invariant check.
class TestSynSMLSyn : public QObject
{
    Q_OBJECT

private slots:
    void description();
    void invariants();
    void tokens_data();
    void tokens();
};

void TestSynSMLSyn::description()
{
    TSynSMLSyn h;
    QCOMPARE(h.LanguageName(), QString("Standard ML"));
    QCOMPARE(h.ComponentName(), QString("SynSMLSyn1"));
    QCOMPARE(h.DefaultFilter(), QString("Standard ML Files (*.sml)|*.sml"));
    QStringList names;
    for (const TSynHighlighterAttribute& a : h.Attributes())
        names.append(a.Name);
    QCOMPARE(names, (QStringList{"Comment", "Identifier", "Reserved Word", "String", "Char",
                                 "Number", "Space", "Symbol", "Type Variable"}));
    QCOMPARE(HighlighterInvariants::AttributesUsed(h, h.SampleSource().toUtf8()).size(),
             names.size());
}

void TestSynSMLSyn::invariants()
{
    TSynSMLSyn h;
    // These texts mix string gaps and nested comments over line breaks with tildes and number
    // prefixes that lack the digits they need.
    const QString fault = HighlighterInvariants::CheckAll(
        h, {"val s = \"a\\\n   \\b\\\n\n\" ~", "(* a (* b *)\n c *) ~1 x~~2 1E~", "~ ~1.5E~3~4",
            "#\"\\\"\" #\"", "1e~ 0wx ~"});
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestSynSMLSyn::tokens_data()
{
    QTest::addColumn<QByteArray>("line");
    // QFETCH needs the exact column type, hence the 0u in the rows.
    QTest::addColumn<uint>("startState");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("open");

    // Two openings and one closing leave a depth of one, so the comment goes on.
    QTest::newRow("nested comment stays open")
        << QByteArray("(* a (* b *) c") << 0u << QStringList{"Comment:(* a (* b *) c"} << true;
    QTest::newRow("nested comment closes")
        << QByteArray("(* a (* b *) *) val") << 0u
        << QStringList{"Comment:(* a (* b *) *)", "Space: ", "Reserved Word:val"} << false;
    // A tilde right before a digit belongs to the number, both in front and in the exponent.
    QTest::newRow("signed numbers and word constants")
        << QByteArray("~1 (~2.5E~3) 0wx1F 0xA") << 0u
        << QStringList{"Number:~1", "Space: ",      "Symbol:(", "Number:~2.5E~3", "Symbol:)",
                       "Space: ",   "Number:0wx1F", "Space: ",  "Number:0xA"}
        << false;
    // The scanner takes !~ as one symbolic name, so no tilde is left to sign the 1.
    QTest::newRow("tilde in a symbolic name is no sign")
        << QByteArray("x !~1 - ~") << 0u
        << QStringList{"Identifier:x", "Space: ",  "Symbol:!~", "Number:1",
                       "Space: ",      "Symbol:-", "Space: ",   "Symbol:~"}
        << false;
    // Primes in front make a type variable; a prime after a letter is part of the identifier.
    QTest::newRow("type variables and primes")
        << QByteArray("'a ''eq x'") << 0u
        << QStringList{"Type Variable:'a", "Space: ", "Type Variable:''eq",
                       "Space: ", "Identifier:x'"}
        << false;
    // Only a # directly followed by a quote opens a character; before lbl it is a symbol.
    QTest::newRow("characters and strings")
        << QByteArray("#\"c\" #\"\\\"\" \"a\\\"b\" #lbl") << 0u
        << QStringList{"Char:#\"c\"",       "Space: ", "Char:#\"\\\"\"", "Space: ",
                       "String:\"a\\\"b\"", "Space: ", "Symbol:#",       "Identifier:lbl"}
        << false;
    QTest::newRow("string gap goes on in the next line")
        << QByteArray("\"first \\") << 0u << QStringList{"String:\"first \\"} << true;
    // Without a trailing backslash the string stops at the line's end, and the (* inside it opens
    // no comment.
    QTest::newRow("unterminated string ends with its line")
        << QByteArray("\"abc (* d") << 0u << QStringList{"String:\"abc (* d"} << false;
}

void TestSynSMLSyn::tokens()
{
    QFETCH(QByteArray, line);
    QFETCH(uint, startState);
    QFETCH(QStringList, expected);
    QFETCH(bool, open);
    TSynSMLSyn h;
    TJexTokenList tokens;
    const TJexLineState end =
        h.TokenizeLine(line.constData(), static_cast<int>(line.size()), startState, tokens);
    QCOMPARE(HighlighterInvariants::Pieces(h, line, tokens), expected);
    QCOMPARE(end != 0, open);
}

QTEST_APPLESS_MAIN(TestSynSMLSyn)
#include "tst_TSynSMLSyn.moc"
