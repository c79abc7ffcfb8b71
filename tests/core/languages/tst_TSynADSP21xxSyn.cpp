// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/highlight/uLineWalker.h"
#include "core/languages/TSynADSP21xxSyn.h"
#include "highlight/uHighlighterInvariants.h"

#include <QtTest>

// Checks the ADSP21xx highlighter's fixed description, the general invariants and the tokens it
// produces. Expected tokens are written as "attribute:text", the form
// HighlighterInvariants::Pieces() returns, so a row fixes both where a token ends and how it is
// classed. The rows of tokens() start and end in state 0, while braceCommentOverLines() covers the
// state handed from one line to the next.
class TestSynADSP21xxSyn : public QObject
{
    Q_OBJECT

private slots:
    void description();
    void invariants();
    void tokens_data();
    void tokens();
    void braceCommentOverLines();
};

void TestSynADSP21xxSyn::description()
{
    TSynADSP21xxSyn h;
    QCOMPARE(h.LanguageName(), QString("ADSP21xx"));
    QCOMPARE(h.ComponentName(), QString("SynADSP21xxSyn1"));
    QCOMPARE(h.DefaultFilter(), QString("DSP files (*.dsp,*.inc)|*.DSP;*.INC"));
    QStringList names;
    for (const TSynHighlighterAttribute& a : h.Attributes())
        names.append(a.Name);
    // The comparison includes the order, so inserting or moving an attribute means changing this
    // list too.
    QCOMPARE(names, (QStringList{"Comment", "Identifier", "Reserved Word", "Register", "Condition",
                                 "Directive", "Preprocessor", "Label", "String", "Number", "Space",
                                 "Symbol"}));
    QCOMPARE(h.DefaultAttributes().Keyword, h.AttributeIndex("Reserved Word"));
    QCOMPARE(h.DefaultAttributes().String, h.AttributeIndex("String"));
    // The sample source has to show all attributes at least once: the number of attributes used in
    // it must equal the number defined. A new attribute therefore needs a place in SampleSource()
    // as well.
    QCOMPARE(HighlighterInvariants::AttributesUsed(h, h.SampleSource().toUtf8()).size(),
             names.size());
}

void TestSynADSP21xxSyn::invariants()
{
    TSynADSP21xxSyn h;
    // CheckAll() returns a description of the first problem or an empty string. The extra inputs
    // are cut-off or minimal pieces, such as a number prefix without digits ("H#") and a comment
    // that spans a line break before a label-like word.
    const QString fault =
        HighlighterInvariants::CheckAll(h, {"H#", "h#1", "#", "{", "}", "x:", "{ a\n b } c:", "!"});
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestSynADSP21xxSyn::tokens_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QStringList>("expected");

    // Neighbouring symbols can form one token, as ");" does here. Only the first colon of an
    // expected string separates attribute and text.
    QTest::newRow("algebraic data move with registers")
        << QByteArray("AX0 = DM(I0,M1);")
        << QStringList{"Register:AX0", "Space: ",     "Symbol:=", "Space: ",     "Reserved Word:DM",
                       "Symbol:(",     "Register:I0", "Symbol:,", "Register:M1", "Symbol:);"};
    QTest::newRow("multiply with its option")
        << QByteArray("mr=mr+mx0*my0(ss);")
        << QStringList{"Register:mr",      "Symbol:=", "Register:mr",  "Symbol:+",
                       "Register:mx0",     "Symbol:*", "Register:my0", "Symbol:(",
                       "Reserved Word:ss", "Symbol:);"};
    QTest::newRow("condition codes")
        << QByteArray("IF NOT CE JUMP top;")
        << QStringList{"Reserved Word:IF", "Space: ", "Reserved Word:NOT",  "Space: ",
                       "Condition:CE",     "Space: ", "Reserved Word:JUMP", "Space: ",
                       "Identifier:top",   "Symbol:;"};
    // Leading blanks do not stop a word from being a label, and the colon belongs to the label
    // token.
    QTest::newRow("label and directive")
        << QByteArray("  top: .VAR/DM buf[10];")
        << QStringList{"Space:  ", "Label:top:",       "Space: ",  "Directive:.VAR",
                       "Symbol:/", "Reserved Word:DM", "Space: ",  "Identifier:buf",
                       "Symbol:[", "Number:10",        "Symbol:];"};
    // The base prefix counts in either case, and the trailing "r" belongs to the fraction.
    QTest::newRow("H# and B# numbers, 0x, fraction")
        << QByteArray("AX0=H#7FfF,b#0101,0x1F,0.5r")
        << QStringList{"Register:AX0", "Symbol:=",      "Number:H#7FfF",
                       "Symbol:,",     "Number:b#0101", "Symbol:,",
                       "Number:0x1F",  "Symbol:,",      "Number:0.5r"};
    QTest::newRow("a name ending in h before # is no number")
        << QByteArray("path#1") << QStringList{"Identifier:path", "Symbol:#", "Number:1"};
    QTest::newRow("bang comment") << QByteArray("NOP; ! a { not a block")
                                  << QStringList{"Reserved Word:NOP", "Symbol:;",
                                                 "Space: ", "Comment:! a { not a block"};
    // After "#define" even the name and the number take the Preprocessor attribute; blanks and the
    // brace comment keep their own.
    QTest::newRow("preprocessor line")
        << QByteArray("#define N 0x10 { size }")
        << QStringList{"Preprocessor:#define", "Space: ", "Preprocessor:N",  "Space: ",
                       "Preprocessor:0x10",    "Space: ", "Comment:{ size }"};
    // "s:" is not the first word of the line, so it splits into an identifier and a symbol. The
    // open quote takes the rest, including the semicolon, yet the line ends in state 0.
    QTest::newRow("unterminated string ends with its line")
        << QByteArray(".INIT s: 'abc;")
        << QStringList{"Directive:.INIT", "Space: ", "Identifier:s",
                       "Symbol::",        "Space: ", "String:'abc;"};
}

void TestSynADSP21xxSyn::tokens()
{
    QFETCH(QByteArray, line);
    QFETCH(QStringList, expected);
    TSynADSP21xxSyn h;
    TJexTokenList tokens;
    // The 0 passed in is the state at the start of a text. The returned state is what the next
    // line would start with.
    const TJexLineState end =
        h.TokenizeLine(line.constData(), static_cast<int>(line.size()), 0, tokens);
    QCOMPARE(HighlighterInvariants::Pieces(h, line, tokens), expected);
    QCOMPARE(end, 0u);
}

void TestSynADSP21xxSyn::braceCommentOverLines()
{
    // A brace comment runs over lines; after it a label still counts as the line's start
    // only where the line starts outside the comment.
    TSynADSP21xxSyn h;
    // Line by line: the first leaves the comment open, the second starts inside it, so "y:" is no
    // label, and the third starts in state 0, so "z:" is one.
    const QList<QByteArray> lines{"AR = 1; { one", "x: two }  y: AR = 2;", "z: NOP;"};
    const QList<TJexLineTokens> r = TokenizeLines(h, lines);
    // Only "not 0" is asked for; the actual value is the highlighter's own affair.
    QVERIFY(r[0].EndState != 0);
    QCOMPARE(HighlighterInvariants::Pieces(h, lines[1], r[1].Tokens),
             (QStringList{"Comment:x: two }", "Space:  ", "Identifier:y",
                          "Symbol::", "Space: ", "Register:AR",
                          "Space: ", "Symbol:=", "Space: ", "Number:2", "Symbol:;"}));
    QCOMPARE(r[1].EndState, 0u);
    QCOMPARE(HighlighterInvariants::Pieces(h, lines[2], r[2].Tokens).first(), QString("Label:z:"));
}

QTEST_APPLESS_MAIN(TestSynADSP21xxSyn)
#include "tst_TSynADSP21xxSyn.moc"
