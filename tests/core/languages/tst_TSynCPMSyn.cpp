// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynCPMSyn.h"
#include "highlight/uHighlighterInvariants.h"

#include <QtTest>

// Checks the highlighter for COAS Product Manager reports: its names and attributes, the shared
// invariants, and single lines split into pieces. Each line is tokenized from state 0, so the rows
// do not follow an open comment into a second line; they check that the end state is non-zero when
// something stays open. A row therefore holds the line, that flag and the pieces, in the order in
// which the columns are added.
class TestSynCPMSyn : public QObject
{
    Q_OBJECT

private slots:
    void description();
    void invariants();
    void tokens_data();
    void tokens();
};

void TestSynCPMSyn::description()
{
    TSynCPMSyn h;
    QCOMPARE(h.LanguageName(), QString("COAS Product Manager Report"));
    QCOMPARE(h.ComponentName(), QString("SynCPMSyn1"));
    QCOMPARE(h.DefaultFilter(),
             QString("CPM Reports (*.rdf,*.rif,*.rmf,*.rxf)|*.rdf;*.rif;*.rmf;*.rxf"));
    QStringList names;
    for (const TSynHighlighterAttribute& a : h.Attributes())
        names.append(a.Name);
    QCOMPARE(names, (QStringList{"Comment", "Identifier", "Reserved Word", "String", "Number",
                                 "Space", "Symbol", "Section"}));
    // The sample has to use as many attributes as the list above names, so dropping the last use
    // of one from the sample fails here.
    QCOMPARE(HighlighterInvariants::AttributesUsed(h, h.SampleSource().toUtf8()).size(),
             names.size());
}

void TestSynCPMSyn::invariants()
{
    TSynCPMSyn h;
    const QString fault = HighlighterInvariants::CheckAll(h);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// One line from the start state; `open`: something (a comment, a string) goes on into the
// next line.
void TestSynCPMSyn::tokens_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("open");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("open brace comment")
        << QByteArray("{ open") << true << QStringList{"Comment:{ open"};
    QTest::newRow("section word") << QByteArray("REPORT Sales // c") << false
                                  << QStringList{"Section:REPORT", "Space: ", "Identifier:Sales",
                                                 "Space: ", "Comment:// c"};
    // Two quotes in a row stand for one inside the string, so 'it''s' is a single piece of seven
    // characters.
    QTest::newRow("doubled quote")
        << QByteArray("PRINT 'it''s' AT 10") << false
        << QStringList{"Reserved Word:PRINT", "Space: ", "String:'it''s'", "Space: ",
                       "Reserved Word:AT",    "Space: ", "Number:10"};
    // The brace comment closes on its own line, so x after it is an identifier and the end state
    // is 0. In the first row nothing closes the brace, and the flag is true.
    QTest::newRow("comment inside a line") << QByteArray("total sum(amount) { c } x") << false
                                           << QStringList{"Reserved Word:total",
                                                          "Space: ",
                                                          "Reserved Word:sum",
                                                          "Symbol:(",
                                                          "Identifier:amount",
                                                          "Symbol:)",
                                                          "Space: ",
                                                          "Comment:{ c }",
                                                          "Space: ",
                                                          "Identifier:x"};
}

void TestSynCPMSyn::tokens()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, open);
    QFETCH(QStringList, expected);
    TSynCPMSyn h;
    TJexTokenList tokens;
    const TJexLineState end =
        h.TokenizeLine(line.constData(), static_cast<int>(line.size()), 0, tokens);
    QCOMPARE(HighlighterInvariants::Pieces(h, line, tokens), expected);
    // The value of the state does not matter here, just whether it is zero.
    QCOMPARE(end != 0, open);
}

QTEST_APPLESS_MAIN(TestSynCPMSyn)
#include "tst_TSynCPMSyn.moc"
