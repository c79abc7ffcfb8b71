// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynM3Syn.h"
#include "highlight/uHighlighterInvariants.h"

#include <QtTest>

// Checks the Modula-3 highlighter through its description, the shared invariants and the tokens of
// single lines. The rows in tokens_data() dwell on comments that nest, words that depend on case,
// and numbers whose end is hard to find. For each row, tokens() compares the pieces and whether
// the returned state is non-zero, meaning that something stays open.
class TestSynM3Syn : public QObject
{
    Q_OBJECT

private slots:
    void description();
    void invariants();
    void tokens_data();
    void tokens();
};

void TestSynM3Syn::description()
{
    TSynM3Syn h;
    QCOMPARE(h.LanguageName(), QString("Modula 3"));
    QCOMPARE(h.ComponentName(), QString("SynM3Syn1"));
    QCOMPARE(h.DefaultFilter(), QString("Modula-3 files (*.m3)|*.m3"));
    QStringList names;
    for (const TSynHighlighterAttribute& a : h.Attributes())
        names.append(a.Name);
    // Compared in order, so moving an attribute within the highlighter's list fails this test.
    QCOMPARE(names, (QStringList{"Comment", "Identifier", "Reserved Word", "Standard Identifier",
                                 "String", "Char", "Number", "Space", "Symbol", "Preprocessor"}));
    QCOMPARE(HighlighterInvariants::AttributesUsed(h, h.SampleSource().toUtf8()).size(),
             names.size());
}

void TestSynM3Syn::invariants()
{
    TSynM3Syn h;
    const QString fault = HighlighterInvariants::CheckAll(
        h, {"(* a (* b *)\n c *) x", "<* open\n *> y", "1.0D- 1.0D-3 1.0X+ 16_FF- 1D-2",
            "'\\'' \"a\\\"", "1.0D"});
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestSynM3Syn::tokens_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<uint>("startState");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("open");

    // Two openings meet only one closing, so one level is left and the end state is not 0.
    QTest::newRow("nested comment stays open")
        << QByteArray("(* a (* b *) c") << 0u << QStringList{"Comment:(* a (* b *) c"} << true;
    // The second *) closes the outer level, and END directly behind it is scanned as code again.
    QTest::newRow("nested comment closes")
        << QByteArray("(* a (* b *) *)END") << 0u
        << QStringList{"Comment:(* a (* b *) *)", "Reserved Word:END"} << false;
    QTest::newRow("pragma") << QByteArray("<*EXTERNAL*> PROCEDURE") << 0u
                            << QStringList{"Preprocessor:<*EXTERNAL*>",
                                           "Space: ", "Reserved Word:PROCEDURE"}
                            << false;
    // Case decides for both groups: begin and Nil fall back to identifiers.
    QTest::newRow("reserved words only in upper case")
        << QByteArray("BEGIN begin NIL Nil") << 0u
        << QStringList{"Reserved Word:BEGIN",     "Space: ", "Identifier:begin", "Space: ",
                       "Standard Identifier:NIL", "Space: ", "Identifier:Nil"}
        << false;
    // In 1..9 the first dot belongs to the range symbol, so the number stops after 1. A signed
    // exponent is taken only after a fraction: 2.5X-3 is one number, whereas 7D-1 gives 7D, a
    // minus sign and 1.
    QTest::newRow("based numbers, reals and ranges")
        << QByteArray("16_FF 2_1010 1.0D0 2.5X-3 1.0E+3 1..9 7D-1") << 0u
        << QStringList{"Number:16_FF",  "Space: ", "Number:2_1010", "Space: ",
                       "Number:1.0D0",  "Space: ", "Number:2.5X-3", "Space: ",
                       "Number:1.0E+3", "Space: ", "Number:1",      "Symbol:..",
                       "Number:9",      "Space: ", "Number:7D",     "Symbol:-",
                       "Number:1"}
        << false;
    // A backslash keeps the next quote from closing, in texts and in characters alike, so '\'' is
    // one token of four characters.
    QTest::newRow("texts and characters")
        << QByteArray("\"a\\\"b\" '\\'' 'x'") << 0u
        << QStringList{"String:\"a\\\"b\"", "Space: ", "Char:'\\''", "Space: ", "Char:'x'"}
        << false;
    // The (* lies inside the text and must not open a comment, which would make the end state
    // non-zero.
    QTest::newRow("unterminated text ends with its line")
        << QByteArray("\"abc (* d") << 0u << QStringList{"String:\"abc (* d"} << false;
}

void TestSynM3Syn::tokens()
{
    QFETCH(QByteArray, line);
    QFETCH(uint, startState);
    QFETCH(QStringList, expected);
    QFETCH(bool, open);
    TSynM3Syn h;
    TJexTokenList tokens;
    const TJexLineState end =
        h.TokenizeLine(line.constData(), static_cast<int>(line.size()), startState, tokens);
    QCOMPARE(HighlighterInvariants::Pieces(h, line, tokens), expected);
    // Any non-zero state counts as open; the nesting depth itself is not compared.
    QCOMPARE(end != 0, open);
}

QTEST_APPLESS_MAIN(TestSynM3Syn)
#include "tst_TSynM3Syn.moc"
