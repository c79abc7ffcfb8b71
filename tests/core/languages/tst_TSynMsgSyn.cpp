// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynMsgSyn.h"
#include "highlight/uHighlighterInvariants.h"

#include <QtTest>

// Checks the highlighter for SynGen Msg files by its description, the shared invariants and the
// tokens of single lines. Several rows show that a mark's meaning depends on its place, since
// separators count as sections only at the start of a line. Each test creates its own highlighter,
// and tokens() starts every row from state 0.
class TestSynMsgSyn : public QObject
{
    Q_OBJECT

private slots:
    void description();
    void invariants();
    void tokens_data();
    void tokens();
};

void TestSynMsgSyn::description()
{
    TSynMsgSyn h;
    QCOMPARE(h.LanguageName(), QString("SynGen Msg"));
    QCOMPARE(h.ComponentName(), QString("SynMsgSyn1"));
    QCOMPARE(h.DefaultFilter(), QString("Msg Files (*.msg)|*.msg"));
    QStringList names;
    for (const TSynHighlighterAttribute& a : h.Attributes())
        names.append(a.Name);
    // Section stands last; the order is part of what is compared.
    QCOMPARE(names, (QStringList{"Comment", "Identifier", "Reserved Word", "String", "Number",
                                 "Space", "Symbol", "Section"}));
    // Fails when the sample source shows fewer attributes than the eight declared ones.
    QCOMPARE(HighlighterInvariants::AttributesUsed(h, h.SampleSource().toUtf8()).size(),
             names.size());
}

void TestSynMsgSyn::invariants()
{
    TSynMsgSyn h;
    // No extra texts are handed over here, unlike in tests that add awkward cases of their own.
    const QString fault = HighlighterInvariants::CheckAll(h);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// One line from the start state; `open`: something (a comment, a string) goes on into the
// next line.
void TestSynMsgSyn::tokens_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("open");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("block end") << QByteArray("|><|") << false << QStringList{"Section:|><|"};
    // Leading blanks are allowed and form their own token. The section token then takes in the
    // rest of the line, so x is not an identifier.
    QTest::newRow("part separator")
        << QByteArray("  %% x") << false << QStringList{"Space:  ", "Section:%% x"};
    // After another token the same characters are one ordinary symbol, and scanning goes on
    // normally behind them.
    QTest::newRow("separator inside a line")
        << QByteArray("a |><| b") << false
        << QStringList{"Identifier:a", "Space: ", "Symbol:|><|", "Space: ", "Identifier:b"};
    // Four quotes make one string: the outer pair encloses a doubled quote that stands for a
    // single one. Were the doubling missed, the line would give two empty strings instead. The two
    // dots and the two colons each form a single symbol.
    QTest::newRow("character ranges") << QByteArray("IdentStart 'a'..'z', '''':: x") << false
                                      << QStringList{"Reserved Word:IdentStart",
                                                     "Space: ",
                                                     "String:'a'",
                                                     "Symbol:..",
                                                     "String:'z'",
                                                     "Symbol:,",
                                                     "Space: ",
                                                     "String:''''",
                                                     "Symbol:::",
                                                     "Space: ",
                                                     "Identifier:x"};
    // The brace opens a comment that takes the rest of the line, the second brace included, and
    // stays open.
    QTest::newRow("open comment") << QByteArray("KEYS { all { words") << true
                                  << QStringList{"Reserved Word:KEYS",
                                                 "Space: ", "Comment:{ all { words"};
}

void TestSynMsgSyn::tokens()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, open);
    QFETCH(QStringList, expected);
    TSynMsgSyn h;
    TJexTokenList tokens;
    const TJexLineState end =
        h.TokenizeLine(line.constData(), static_cast<int>(line.size()), 0, tokens);
    QCOMPARE(HighlighterInvariants::Pieces(h, line, tokens), expected);
    // The returned state is compared only for being zero or not.
    QCOMPARE(end != 0, open);
}

QTEST_APPLESS_MAIN(TestSynMsgSyn)
#include "tst_TSynMsgSyn.moc"
