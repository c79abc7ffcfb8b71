// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynCobolSyn.h"
#include "highlight/uHighlighterInvariants.h"

#include <QtTest>

// Checks the COBOL highlighter, where the column decides what text means: columns 1 to 6 are the
// sequence area, column 7 is the indicator, and text from column 73 on is ignored and shown as a
// comment. A row may give an earlier line, tokenized first so that its end state reaches the line
// under test; this covers literals carried on by continuation lines. The pieces are compared, but
// not the state in which the tested line ends.
class TestSynCobolSyn : public QObject
{
    Q_OBJECT

private slots:
    void description();
    void invariants();
    void tokens_data();
    void tokens();
};

void TestSynCobolSyn::description()
{
    TSynCobolSyn h;
    QCOMPARE(h.LanguageName(), QString("COBOL"));
    QCOMPARE(h.ComponentName(), QString("SynCobolSyn1"));
    QCOMPARE(h.DefaultFilter(), QString("COBOL Files (*.cbl, *.cob)|*.cbl;*.cob"));
    QStringList names;
    for (const TSynHighlighterAttribute& a : h.Attributes())
        names.append(a.Name);
    QCOMPARE(names,
             (QStringList{"Comment", "Identifier", "Reserved Word", "String", "Number", "Space",
                          "Symbol", "Sequence", "Label", "Level Number", "Picture", "Constant"}));
    QCOMPARE(HighlighterInvariants::AttributesUsed(h, h.SampleSource().toUtf8()).size(),
             names.size());
}

void TestSynCobolSyn::invariants()
{
    TSynCobolSyn h;
    // The first text leaves a literal open and then brings a continuation, a comment line, a bare
    // sequence number and a continuation with the other quote character. The second has lines with
    // little or nothing after the indicator column.
    const QString fault = HighlighterInvariants::CheckAll(
        h, {"000100 01 A PIC X VALUE \"OPEN\n000200-    \"GOES ON\n000300*   \"KEPT\n"
            "000400\n000500-    'SHUT'.\n000600 \"NOT CONTINUED\n000700 MOVE\n",
            "      -\n      D\n      -    \"\n123456 A-B.\t\t\t*> x \"y"});
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestSynCobolSyn::tokens_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QStringList>("expected");

    const QByteArray openLiteral = "000100     MOVE \"OPEN";
    QTest::newRow("comment line; sequence area is its own")
        << QByteArray() << QByteArray("000100* MOVE \"X\" TO Y")
        << QStringList{"Sequence:000100", "Comment:* MOVE \"X\" TO Y"};
    QTest::newRow("page eject line")
        << QByteArray() << QByteArray("      /") << QStringList{"Sequence:      ", "Comment:/"};
    // The padding brings the line to 71 characters, so C is column 72 and the period after it
    // column 73. C is therefore still an identifier and the rest is a comment piece. The text
    // before the padding has 32 characters, which leaves 71 - 32 = 39 blanks.
    QTest::newRow("text from column 73 on is ignored")
        << QByteArray()
        << QByteArray("000200     MOVE \"A LITERAL\" TO B").leftJustified(71, ' ') + "C.IGNORED \"X"
        << QStringList{"Sequence:000200",      "Space:     ",
                       "Reserved Word:MOVE",   "Space: ",
                       "String:\"A LITERAL\"", "Space: ",
                       "Reserved Word:TO",     "Space: ",
                       "Identifier:B",         "Space:" + QString(39, ' '),
                       "Identifier:C",         "Comment:.IGNORED \"X"};
    // The quote after the hyphen resumes the open literal instead of closing it. If it closed it,
    // GOES ON would be read as words and the next quote would open a new literal.
    QTest::newRow("a literal goes on after the quote of a continuation line")
        << openLiteral << QByteArray("000200-    \"GOES ON\". MOVE")
        << QStringList{"Sequence:000200", "Symbol:-", "Space:    ",        "String:\"GOES ON\"",
                       "Symbol:.",        "Space: ",  "Reserved Word:MOVE"};
    QTest::newRow("an open literal ends where no continuation follows")
        << openLiteral << QByteArray("000200     MOVE X")
        << QStringList{"Sequence:000200", "Space:     ", "Reserved Word:MOVE",
                       "Space: ", "Identifier:X"};
    QTest::newRow("continuation line without a literal to go on")
        << QByteArray("000100     MOVE A") << QByteArray("      -    \"NEW\"")
        << QStringList{"Sequence:      ", "Symbol:-", "Space:    ", "String:\"NEW\""};
    // 05 starts in column 8 and is a level number. The IS after PIC does not stand in for the
    // picture string: the word after it is still taken as one, so S9(5)V99 is a single piece.
    QTest::newRow("level number, picture string, figurative constant")
        << QByteArray() << QByteArray("       05  WS-A PIC IS S9(5)V99 VALUE ZEROS.")
        << QStringList{"Sequence:      ",     "Space: ", "Level Number:05",   "Space:  ",
                       "Identifier:WS-A",     "Space: ", "Reserved Word:PIC", "Space: ",
                       "Reserved Word:IS",    "Space: ", "Picture:S9(5)V99",  "Space: ",
                       "Reserved Word:VALUE", "Space: ", "Constant:ZEROS",    "Symbol:."};
    QTest::newRow("the period after a number ends the sentence")
        << QByteArray() << QByteArray("           MOVE 0. ADD 1.5 TO B.")
        << QStringList{"Sequence:      ", "Space:     ",       "Reserved Word:MOVE",
                       "Space: ",         "Number:0",          "Symbol:.",
                       "Space: ",         "Reserved Word:ADD", "Space: ",
                       "Number:1.5",      "Space: ",           "Reserved Word:TO",
                       "Space: ",         "Identifier:B",      "Symbol:."};
    // Seven blanks put the name in column 8, in area A, where it is a label. The text of the next
    // row starts after eleven, in column 12 and so in area B, and there the same name is an
    // identifier.
    QTest::newRow("paragraph name in area A starts with digits")
        << QByteArray() << QByteArray("       100-MAIN.")
        << QStringList{"Sequence:      ", "Space: ", "Label:100-MAIN", "Symbol:."};
    QTest::newRow("the same name in area B is a reference")
        << QByteArray() << QByteArray("           PERFORM 100-MAIN 2 TIMES.")
        << QStringList{"Sequence:      ",
                       "Space:     ",
                       "Reserved Word:PERFORM",
                       "Space: ",
                       "Identifier:100-MAIN",
                       "Space: ",
                       "Number:2",
                       "Space: ",
                       "Reserved Word:TIMES",
                       "Symbol:."};
    QTest::newRow("debugging line, hexadecimal literal, inline comment")
        << QByteArray() << QByteArray("      D    DISPLAY X\"0D\" *> why")
        << QStringList{"Sequence:      ", "Symbol:D",       "Space:    ", "Reserved Word:DISPLAY",
                       "Space: ",         "String:X\"0D\"", "Space: ",    "Comment:*> why"};
    QTest::newRow("sequence number alone")
        << QByteArray() << QByteArray("0001") << QStringList{"Sequence:0001"};
}

void TestSynCobolSyn::tokens()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, line);
    QFETCH(QStringList, expected);
    TSynCobolSyn h;
    TJexTokenList tokens;
    TJexLineState state = 0;
    if (!before.isEmpty()) {
        state = h.TokenizeLine(before.constData(), static_cast<int>(before.size()), 0, tokens);
        // A row whose earlier line holds a quote must really start with an open literal. Without
        // this check a lost state could go unnoticed, since a continuation line read from state 0
        // also gives a String piece for its quoted text, as the row with NEW shows.
        QVERIFY(state != 0 || !before.contains('"'));
    }
    h.TokenizeLine(line.constData(), static_cast<int>(line.size()), state, tokens);
    QCOMPARE(HighlighterInvariants::Pieces(h, line, tokens), expected);
}

QTEST_APPLESS_MAIN(TestSynCobolSyn)
#include "tst_TSynCobolSyn.moc"
