// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/highlight/uLineWalker.h"
#include "core/languages/TSynDfmSyn.h"
#include "highlight/uHighlighterInvariants.h"

#include <QtTest>

// Checks the form-file highlighter against fixed names, sample text and token lists. Each test
// builds its own TSynDfmSyn, so nothing passes from one test to the next. Qt Test calls
// tokens_data() to fill a table and then runs tokens() once per row. A row's lines are tokenized
// in order, the state of one line reaching the next, but only the last line's tokens and end state
// are compared. Expected tokens are written as attribute name, colon, text.
class TestSynDfmSyn : public QObject
{
    Q_OBJECT

private slots:
    void description();
    void invariants();
    void tokens_data();
    void tokens();
};

void TestSynDfmSyn::description()
{
    TSynDfmSyn h;
    QCOMPARE(h.LanguageName(), QString("Borland Forms"));
    QCOMPARE(h.ComponentName(), QString("SynDfmSyn1"));
    QCOMPARE(h.DefaultFilter(), QString("Delphi/C++ Builder Form Files (*.dfm)|*.dfm"));
    QStringList names;
    for (const TSynHighlighterAttribute& a : h.Attributes())
        names.append(a.Name);
    QCOMPARE(names,
             (QStringList{"Identifier", "Reserved Word", "String", "Number", "Space", "Symbol"}));
    // The list above has no comment attribute, so the default index for comments must be -1.
    // Symbol must be the index found by name.
    QCOMPARE(h.DefaultAttributes().Comment, -1);
    QCOMPARE(h.DefaultAttributes().Symbol, h.AttributeIndex("Symbol"));
    // The sample has to use as many attributes as are declared, so a new attribute also needs a
    // piece of sample text that shows it.
    QCOMPARE(HighlighterInvariants::AttributesUsed(h, h.SampleSource().toUtf8()).size(),
             names.size());
}

void TestSynDfmSyn::invariants()
{
    TSynDfmSyn h;
    const QString fault = HighlighterInvariants::CheckAll(
        h, {"{", "{ 0A\n\n0B", "{}}", "'a'#", "#", "#$", "$", "'''", "x = 'a'#13'"});
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestSynDfmSyn::tokens_data()
{
    // Lines of a text; the expected tokens of its last line and its end state.
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("open"); // inside a binary block at the end

    QTest::newRow("object header, keywords in any case")
        << QByteArrayList{"OBJECT Form1: TForm1"}
        << QStringList{"Reserved Word:OBJECT", "Space: ", "Identifier:Form1", "Symbol::", "Space: ",
                       "Identifier:TForm1"}
        << false;
    QTest::newRow("property path and boolean")
        << QByteArrayList{"Font.Bold = true"}
        << QStringList{"Identifier:Font", "Symbol:.", "Identifier:Bold",   "Space: ",
                       "Symbol:=",        "Space: ",  "Reserved Word:true"}
        << false;
    // Quoted parts and codes form one String token as long as nothing separates them; the space
    // after #$41 ends it. The doubled quote in 'it''s' does not close the string.
    QTest::newRow("character codes join the string")
        << QByteArrayList{"C = 'it''s'#13#10'x'#$41 + y"}
        << QStringList{"Identifier:C",
                       "Space: ",
                       "Symbol:=",
                       "Space: ",
                       "String:'it''s'#13#10'x'#$41",
                       "Space: ",
                       "Symbol:+",
                       "Space: ",
                       "Identifier:y"}
        << false;
    QTest::newRow("numbers") << QByteArrayList{"-12 $00FF 1.5E+02 0.75"}
                             << QStringList{"Symbol:-", "Number:12",      "Space: ", "Number:$00FF",
                                            "Space: ",  "Number:1.5E+02", "Space: ", "Number:0.75"}
                             << false;
    // The first two lines only lead up to the tested one: an open parenthesis must not keep item
    // and end from being keywords, nor count as an open block.
    QTest::newRow("lists") << QByteArrayList{"A = [akLeft]", "(", "<item end>"}
                           << QStringList{"Symbol:<", "Reserved Word:item",
                                          "Space: ", "Reserved Word:end", "Symbol:>"}
                           << false;
    QTest::newRow("binary block open")
        << QByteArrayList{"Data = {", "  0A1B 2C"}
        << QStringList{"Space:  ", "Number:0A1B", "Space: ", "Number:2C"} << true;
    // The brace closes the block on the second line, so end on the third is a keyword again and
    // the final state is 0.
    QTest::newRow("binary block closes")
        << QByteArrayList{"D = {", "0A1B}", "end"} << QStringList{"Reserved Word:end"} << false;
    QTest::newRow("no comments") << QByteArrayList{"// x"}
                                 << QStringList{"Symbol://", "Space: ", "Identifier:x"} << false;
}

void TestSynDfmSyn::tokens()
{
    QFETCH(QByteArrayList, lines);
    QFETCH(QStringList, expected);
    QFETCH(bool, open);
    TSynDfmSyn h;
    const auto results = TokenizeLines(h, lines);
    QCOMPARE(HighlighterInvariants::Pieces(h, lines.last(), results.last().Tokens), expected);
    QCOMPARE(results.last().EndState != 0, open);
}

QTEST_APPLESS_MAIN(TestSynDfmSyn)
#include "tst_TSynDfmSyn.moc"
