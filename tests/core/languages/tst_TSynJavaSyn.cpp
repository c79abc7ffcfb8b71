// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/highlight/uLineWalker.h"
#include "core/languages/TSynJavaSyn.h"
#include "highlight/uHighlighterInvariants.h"

#include <QtTest>

// Pins down the Java highlighter by its published description, the shared invariant checks and the
// exact tokens of sample lines. Every test builds its own highlighter, so nothing carries over
// between them. Single lines are scanned from state 0 by tokens(), while multiLine() runs several
// lines in order so that the end state of one feeds the next. Both compare pieces written as
// "attribute:text". Qt Test runs a slot once for each row of its _data partner, so the column
// names and types there must match the QFETCH lines.
class TestSynJavaSyn : public QObject
{
    Q_OBJECT

private slots:
    void description();
    void invariants();
    void tokens_data();
    void tokens();
    void multiLine_data();
    void multiLine();
};

void TestSynJavaSyn::description()
{
    TSynJavaSyn h;
    QCOMPARE(h.LanguageName(), QString("Java"));
    QCOMPARE(h.ComponentName(), QString("SynJavaSyn1"));
    QCOMPARE(h.DefaultFilter(), QString("Java files (*.java)|*.java"));
    QStringList names;
    for (const TSynHighlighterAttribute& a : h.Attributes())
        names.append(a.Name);
    // Lists compare element by element, so a reordered attribute fails here just as a renamed or
    // missing one does.
    QCOMPARE(names, (QStringList{"Comment", "Identifier", "Reserved Word", "String", "Char",
                                 "Number", "Space", "Symbol", "Documentation"}));
    // The defaults are checked against indices looked up by name, so these two lines hold wherever
    // the attributes stand in the list.
    QCOMPARE(h.DefaultAttributes().Keyword, h.AttributeIndex("Reserved Word"));
    QCOMPARE(h.DefaultAttributes().String, h.AttributeIndex("String"));
    // The sample source must bring out as many attributes as are declared, nine here. A new
    // attribute therefore needs a matching bit of sample text.
    QCOMPARE(HighlighterInvariants::AttributesUsed(h, h.SampleSource().toUtf8()).size(),
             names.size());
}

void TestSynJavaSyn::invariants()
{
    TSynJavaSyn h;
    // An empty string means that no fault was found; otherwise the text is shown as the failure
    // message.
    const QString fault = HighlighterInvariants::CheckAll(h);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestSynJavaSyn::tokens_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("open"); // something is left open at the end

    // "record" and "var" are reserved wherever they stand, but "Class" with a capital is a plain
    // identifier. A dollar sign may begin an identifier.
    QTest::newRow("keywords are case-sensitive, contextual ones too")
        << QByteArray("record var Class $x_1")
        << QStringList{"Reserved Word:record", "Space: ", "Reserved Word:var", "Space: ",
                       "Identifier:Class",     "Space: ", "Identifier:$x_1"}
        << false;
    // Underscores, suffixes and signed exponents stay inside one token: 1.5e-3f must not fall
    // apart at the minus sign.
    QTest::newRow("numbers") << QByteArray("0x1F_FF 1_000L 1.5e-3f .5d 0b1010 0x1p3")
                             << QStringList{"Number:0x1F_FF", "Space: ", "Number:1_000L", "Space: ",
                                            "Number:1.5e-3f", "Space: ", "Number:.5d",    "Space: ",
                                            "Number:0b1010",  "Space: ", "Number:0x1p3"}
                             << false;
    // Without the C++ escaping the line is "a\"b"+'\''. A quote after a backslash does not close
    // its literal, so the plus sign is the first character outside the string.
    QTest::newRow("string and char with escapes")
        << QByteArray("\"a\\\"b\"+'\\''")
        << QStringList{"String:\"a\\\"b\"", "Symbol:+", "Char:'\\''"} << false;
    // Only two quotes stand here, so the string closes at once and the end state stays 0; three
    // would open a text block.
    QTest::newRow("empty string is no text block")
        << QByteArray("\"\"+x") << QStringList{"String:\"\"", "Symbol:+", "Identifier:x"} << false;
    QTest::newRow("comments") << QByteArray("a/**b*/c // d /* e")
                              << QStringList{"Identifier:a", "Documentation:/**b*/", "Identifier:c",
                                             "Space: ", "Comment:// d /* e"}
                              << false;
    QTest::newRow("unterminated string ends with the line")
        << QByteArray("\"abc") << QStringList{"String:\"abc"} << false;
    // Unlike the unterminated string above, a block comment runs on, so the end state must differ
    // from 0.
    QTest::newRow("block comment left open")
        << QByteArray("x /* y") << QStringList{"Identifier:x", "Space: ", "Comment:/* y"} << true;
    QTest::newRow("text block left open")
        << QByteArray("s = \"\"\"")
        << QStringList{"Identifier:s", "Space: ", "Symbol:=", "Space: ", "String:\"\"\""} << true;
    QTest::newRow("annotation") << QByteArray("@Override")
                                << QStringList{"Symbol:@", "Identifier:Override"} << false;
    QTest::newRow("documentation comments, the empty comment is none")
        << QByteArray("/** d */ /**/ // c /// e")
        << QStringList{"Documentation:/** d */", "Space: ", "Comment:/**/",
                       "Space: ", "Comment:// c /// e"}
        << false;
    QTest::newRow("documentation line")
        << QByteArray("/// d") << QStringList{"Documentation:/// d"} << false;
    QTest::newRow("documentation comment left open")
        << QByteArray("/** d") << QStringList{"Documentation:/** d"} << true;
}

void TestSynJavaSyn::tokens()
{
    QFETCH(QByteArray, line);
    QFETCH(QStringList, expected);
    QFETCH(bool, open);
    TSynJavaSyn h;
    TJexTokenList tokens;
    // State 0 stands for a line with nothing open before it; the returned state is what the
    // following line would have to start from.
    const TJexLineState end =
        h.TokenizeLine(line.constData(), static_cast<int>(line.size()), 0, tokens);
    QCOMPARE(HighlighterInvariants::Pieces(h, line, tokens), expected);
    // Only zero or non-zero is compared, so the rows do not depend on how the highlighter encodes
    // its states.
    QCOMPARE(end != 0, open);
}

void TestSynJavaSyn::multiLine_data()
{
    // Lines of a text; the expected tokens of its last line.
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<QStringList>("expected");

    // The empty middle line has no text of its own but must still hand the open comment on to the
    // third line.
    QTest::newRow("block comment closes") << QByteArrayList{"a /* b", "", "c */ d"}
                                          << QStringList{"Comment:c */", "Space: ", "Identifier:d"};
    // In the second line the backslash takes the first of the three quotes, and the two left over
    // do not close the block. So // c is still string text, and the block ends only at the third
    // line's quotes.
    QTest::newRow("text block with quotes and an escaped triple quote")
        << QByteArrayList{"\"\"\"", "a \"b\" \\\"\"\" // c", "\"\"\";"}
        << QStringList{"String:\"\"\"", "Symbol:;"};
}

void TestSynJavaSyn::multiLine()
{
    QFETCH(QByteArrayList, lines);
    QFETCH(QStringList, expected);
    TSynJavaSyn h;
    const auto results = TokenizeLines(h, lines);
    // The earlier lines serve only to build up the state in which the last one is scanned.
    QCOMPARE(HighlighterInvariants::Pieces(h, lines.last(), results.last().Tokens), expected);
    QCOMPARE(results.last().EndState, 0u);
}

QTEST_APPLESS_MAIN(TestSynJavaSyn)
#include "tst_TSynJavaSyn.moc"
