// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/highlight/uLineWalker.h"
#include "core/languages/TSynAWKSyn.h"
#include "highlight/uHighlighterInvariants.h"

#include <QtTest>

// Checks the AWK highlighter: its description, the general invariants, the tokens of single lines
// and a string that runs over two lines. Expected tokens have the form "attribute:text", so both
// the extent and the class of a token are compared. Single lines start in state 0, and multiLine()
// lets TokenizeLines() carry the state along.
class TestSynAWKSyn : public QObject
{
    Q_OBJECT

private slots:
    void description();
    void invariants();
    void tokens_data();
    void tokens();
    void multiLine();
};

void TestSynAWKSyn::description()
{
    TSynAWKSyn h;
    QCOMPARE(h.LanguageName(), QString("AWK"));
    QCOMPARE(h.ComponentName(), QString("SynAWKSyn1"));
    QCOMPARE(h.DefaultFilter(), QString("AWK Script (*.awk)|*.awk"));
    QStringList names;
    for (const TSynHighlighterAttribute& a : h.Attributes())
        names.append(a.Name);
    QCOMPARE(names, (QStringList{"Comment", "Identifier", "Reserved Word", "String", "Number",
                                 "Space", "Symbol", "Variable"}));
    QCOMPARE(h.DefaultAttributes().Keyword, h.AttributeIndex("Reserved Word"));
    QCOMPARE(h.DefaultAttributes().String, h.AttributeIndex("String"));
    // Holds only while the sample source uses all the attributes listed above.
    QCOMPARE(HighlighterInvariants::AttributesUsed(h, h.SampleSource().toUtf8()).size(),
             names.size());
}

void TestSynAWKSyn::invariants()
{
    TSynAWKSyn h;
    // The extra inputs put the dollar sign where a field reference is incomplete or unusual:
    // alone, doubled, at the end of a word and before a string.
    const QString fault = HighlighterInvariants::CheckAll(h, {"$", "$$1", "a$", "$\"x\""});
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestSynAWKSyn::tokens_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("open"); // something is left open at the end

    // "begin" in small letters is an ordinary identifier, because AWK keywords match only in their
    // exact case.
    QTest::newRow("patterns, statements and functions; case-sensitive")
        << QByteArray("BEGINFILE getline gsub begin")
        << QStringList{"Reserved Word:BEGINFILE", "Space: ", "Reserved Word:getline", "Space: ",
                       "Reserved Word:gsub",      "Space: ", "Identifier:begin"}
        << false;
    // The dollar sign joins the number or name after it into one Variable token, whether that name
    // is built in ($NF) or not ($i). Without the dollar only built-in names such as NR are
    // variables.
    QTest::newRow("built-in variables and fields")
        << QByteArray("NR==1{$2=$NF;x=$i+1}")
        << QStringList{"Variable:NR", "Symbol:==",    "Number:1", "Symbol:{",     "Variable:$2",
                       "Symbol:=",    "Variable:$NF", "Symbol:;", "Identifier:x", "Symbol:=",
                       "Variable:$i", "Symbol:+",     "Number:1", "Symbol:}"}
        << false;
    // Before a parenthesis the dollar has no name to join, so it merges with the parenthesis into
    // the symbol "$(".
    QTest::newRow("lone dollar and $(expr) stay symbols")
        << QByteArray("$(n) $")
        << QStringList{"Symbol:$(", "Identifier:n", "Symbol:)", "Space: ", "Symbol:$"} << false;
    // Without the C++ escapes the line reads print "a\"#b" # c. The escaped quote does not end the
    // string, so the first "#" is text and only the second starts a comment.
    QTest::newRow("strings and comments")
        << QByteArray("print \"a\\\"#b\" # c")
        << QStringList{"Reserved Word:print", "Space: ", "String:\"a\\\"#b\"",
                       "Space: ", "Comment:# c"}
        << false;
    QTest::newRow("an unterminated string ends with its line")
        << QByteArray("\"abc") << QStringList{"String:\"abc"} << false;
    QTest::newRow("numbers") << QByteArray("1e3 .5 0x1F")
                             << QStringList{"Number:1e3", "Space: ", "Number:.5",
                                            "Space: ", "Number:0x1F"}
                             << false;
}

void TestSynAWKSyn::tokens()
{
    QFETCH(QByteArray, line);
    QFETCH(QStringList, expected);
    QFETCH(bool, open);
    TSynAWKSyn h;
    TJexTokenList tokens;
    const TJexLineState end =
        h.TokenizeLine(line.constData(), static_cast<int>(line.size()), 0, tokens);
    QCOMPARE(HighlighterInvariants::Pieces(h, line, tokens), expected);
    // Compared as yes or no, so the rows do not depend on how the state is encoded. All rows here
    // expect a closed line.
    QCOMPARE(end != 0, open);
}

void TestSynAWKSyn::multiLine()
{
    // A string continued by a backslash at the line's end.
    TSynAWKSyn h;
    // The first line really ends in a single backslash. If its state were lost, the second line
    // would begin with an identifier b and a newly opened string instead of the string's tail.
    const QByteArrayList lines{"s = \"a\\", "b\" $1"};
    const auto results = TokenizeLines(h, lines);
    QVERIFY(results.first().EndState != 0);
    QCOMPARE(HighlighterInvariants::Pieces(h, lines.last(), results.last().Tokens),
             (QStringList{"String:b\"", "Space: ", "Variable:$1"}));
    // The closing quote must also reset the state, or the lines after it would be read as string
    // text.
    QCOMPARE(results.last().EndState, 0u);
}

QTEST_APPLESS_MAIN(TestSynAWKSyn)
#include "tst_TSynAWKSyn.moc"
