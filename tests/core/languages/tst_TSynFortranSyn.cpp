// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynFortranSyn.h"
#include "highlight/uHighlighterInvariants.h"

#include <QtTest>

// Checks the highlighter for column-based Fortran source, where the meaning of a character depends
// on its column and a string can go on in a continuation line. Each row of tokens_data() may
// therefore name a line to run first; tokens() feeds the state it returns into the tested line and
// compares that line's tokens. A separate test covers comment and empty lines, which must pass an
// open string's state through untouched.
class TestSynFortranSyn : public QObject
{
    Q_OBJECT

private slots:
    void description();
    void invariants();
    void commentLinesKeepTheState();
    void tokens_data();
    void tokens();
};

void TestSynFortranSyn::description()
{
    TSynFortranSyn h;
    QCOMPARE(h.LanguageName(), QString("Fortran"));
    QCOMPARE(h.ComponentName(), QString("SynFortranSyn1"));
    QCOMPARE(h.DefaultFilter(), QString("Fortran Files (*.for)|*.for"));
    QStringList names;
    for (const TSynHighlighterAttribute& a : h.Attributes())
        names.append(a.Name);
    QCOMPARE(names, (QStringList{"Comment", "Identifier", "Reserved Word", "String", "Number",
                                 "Space", "Symbol", "Label", "Constant"}));
    QCOMPARE(HighlighterInvariants::AttributesUsed(h, h.SampleSource().toUtf8()).size(),
             names.size());
}

void TestSynFortranSyn::invariants()
{
    TSynFortranSyn h;
    // These texts sit on the borders of the layout: an open string followed by a comment line, an
    // empty line and a continuation, tabs around a digit, and lines that stop just at or before
    // the continuation column.
    const QString fault = HighlighterInvariants::CheckAll(
        h, {"      X = 'OPEN\nC     comment\n\n     1STILL'\n      Y = \"NEVER\n      Z\n",
            "\t\n\t1\n1\t\n12345\n123456\n     \n      .\n      1.EQ.\n      .TRUE..AND."});
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestSynFortranSyn::commentLinesKeepTheState()
{
    TSynFortranSyn h;
    TJexTokenList tokens;
    // There is no closing quote, so the returned state must be non-zero. The loop relies on this:
    // with state 0 it could not tell a kept state from a reset one.
    const QByteArray open = "      X = 'OPEN";
    const TJexLineState state =
        h.TokenizeLine(open.constData(), static_cast<int>(open.size()), 0, tokens);
    QVERIFY(state != 0);
    // Each line starts from the same open-string state and must hand it back unchanged, so that a
    // later continuation line can still go on with the string. The quote in the star line must not
    // close it.
    for (const QByteArray line : {"C comment", "c", "* 'x", "! x", ""}) {
        QCOMPARE(h.TokenizeLine(line.constData(), static_cast<int>(line.size()), state, tokens),
                 state);
        // An empty line has no text to compare, so only its state is checked.
        if (!line.isEmpty())
            QCOMPARE(HighlighterInvariants::Pieces(h, line, tokens),
                     QStringList{"Comment:" + QString::fromLatin1(line)});
    }
}

void TestSynFortranSyn::tokens_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QStringList>("expected");

    const QByteArray openString = "      X = 'OPEN";
    QTest::newRow("statement label")
        << QByteArray() << QByteArray("  100 CONTINUE")
        << QStringList{"Space:  ", "Label:100", "Space: ", "Reserved Word:CONTINUE"};
    // Five blanks put the 1 in column 6, which marks a continuation. The mark itself is a Symbol,
    // and the string goes on right after it.
    QTest::newRow("a string goes on in a continuation line")
        << openString << QByteArray("     1LINE' // Y")
        << QStringList{"Space:     ", "Symbol:1", "String:LINE'", "Space: ",
                       "Symbol://",   "Space: ",  "Identifier:Y"};
    QTest::newRow("an open string ends where no continuation follows")
        << openString << QByteArray("      Y = 1")
        << QStringList{
               "Space:      ", "Identifier:Y", "Space: ", "Symbol:=", "Space: ", "Number:1"};
    // The 0 stands in the same column as the 1 above but begins a new statement, so the open
    // string is dropped and the digit becomes a Label.
    QTest::newRow("zero in column 6 is no continuation")
        << openString << QByteArray("     0Y")
        << QStringList{"Space:     ", "Label:0", "Identifier:Y"};
    // The code is 17 characters long. Padding it to 71 adds the 54 blanks expected below and puts
    // X in column 72, the last one read as code. The rest is one Comment token, so the quote
    // before Q opens no string.
    QTest::newRow("text after column 72 is ignored")
        << QByteArray() << QByteArray("      CALL F('A')").leftJustified(71, ' ') + "X! SEQ 'Q"
        << QStringList{
               "Space:      ", "Reserved Word:CALL", "Space: ",  "Identifier:F",
               "Symbol:(",     "String:'A'",         "Symbol:)", "Space:" + QString(54, ' '),
               "Identifier:X", "Comment:! SEQ 'Q"};
    QTest::newRow("dot operators and logical constants, also after numbers")
        << QByteArray() << QByteArray("      IF (I.EQ.1 .AND. .NOT.L) B = .true.")
        << QStringList{"Space:      ",
                       "Reserved Word:IF",
                       "Space: ",
                       "Symbol:(",
                       "Identifier:I",
                       "Reserved Word:.EQ.",
                       "Number:1",
                       "Space: ",
                       "Reserved Word:.AND.",
                       "Space: ",
                       "Reserved Word:.NOT.",
                       "Identifier:L",
                       "Symbol:)",
                       "Space: ",
                       "Identifier:B",
                       "Space: ",
                       "Symbol:=",
                       "Space: ",
                       "Constant:.true."};
    // The dot after 1 belongs to .GE., so the number stops before it. In the next row 1.E5 keeps
    // its dot, because an exponent follows.
    QTest::newRow("a number runs into a dot operator")
        << QByteArray()
        << QByteArray("      L=1.GE.X") << QStringList{"Space:      ",       "Identifier:L",
                                                       "Symbol:=",           "Number:1",
                                                       "Reserved Word:.GE.", "Identifier:X"};
    QTest::newRow("double precision numbers; inline comment; doubled quote")
        << QByteArray() << QByteArray("      D = 1.0D0 + 1.E5 ! 'x' it''s")
        << QStringList{"Space:      ", "Identifier:D", "Space: ", "Symbol:=",
                       "Space: ",      "Number:1.0D0", "Space: ", "Symbol:+",
                       "Space: ",      "Number:1.E5",  "Space: ", "Comment:! 'x' it''s"};
    // The tab stands in for the blank columns: the digit right after it is the continuation mark,
    // though it is only the second character of the line.
    QTest::newRow("tab form: code after the tab, a digit continues")
        << openString << QByteArray("\t1ON'") << QStringList{"Space:\t", "Symbol:1", "String:ON'"};
    QTest::newRow("tab form after a label")
        << QByteArray() << QByteArray("10\tGOTO 10")
        << QStringList{"Label:10", "Space:\t", "Reserved Word:GOTO", "Space: ", "Number:10"};
    QTest::newRow("keywords without regard to case; doubled quote inside a string")
        << QByteArray() << QByteArray("      print *, 'it''s'")
        << QStringList{"Space:      ", "Reserved Word:print", "Space: ", "Symbol:*,",
                       "Space: ",      "String:'it''s'"};
}

void TestSynFortranSyn::tokens()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, line);
    QFETCH(QStringList, expected);
    TSynFortranSyn h;
    TJexTokenList tokens;
    TJexLineState state = 0;
    if (!before.isEmpty())
        state = h.TokenizeLine(before.constData(), static_cast<int>(before.size()), 0, tokens);
    // The token list is reused, and the comparison expects this line's tokens alone, so the call
    // must replace what the earlier line left there.
    h.TokenizeLine(line.constData(), static_cast<int>(line.size()), state, tokens);
    QCOMPARE(HighlighterInvariants::Pieces(h, line, tokens), expected);
}

QTEST_APPLESS_MAIN(TestSynFortranSyn)
#include "tst_TSynFortranSyn.moc"
