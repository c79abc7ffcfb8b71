// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/highlight/uLineWalker.h"
#include "core/languages/TSynSQLSyn.h"
#include "highlight/uHighlighterInvariants.h"

#include <QtTest>

// Tests the SQL highlighter: its description, the shared invariants, tokens within one line, and
// state carried across lines. tokens() starts each row at state 0 and checks whether a string or
// block comment is left open. multiLine() passes a whole text through TokenizeLines and checks the
// pieces of the last line, where the rows have closed everything again. Expected pieces pair an
// attribute name with the exact source text, so a wrong boundary fails as surely as a wrong
// attribute.
class TestSynSQLSyn : public QObject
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

void TestSynSQLSyn::description()
{
    TSynSQLSyn h;
    QCOMPARE(h.LanguageName(), QString("SQL"));
    QCOMPARE(h.ComponentName(), QString("SynSQLSyn1"));
    QCOMPARE(h.DefaultFilter(), QString("SQL files (*.sql)|*.sql"));
    QStringList names;
    for (const TSynHighlighterAttribute& a : h.Attributes())
        names.append(a.Name);
    QCOMPARE(names, (QStringList{"Comment", "Identifier", "Reserved Word", "String", "Number",
                                 "Space", "Symbol", "Variable"}));
    // The default attributes are indices into the attribute list, so they are compared with
    // indices looked up by name.
    QCOMPARE(h.DefaultAttributes().Keyword, h.AttributeIndex("Reserved Word"));
    QCOMPARE(h.DefaultAttributes().String, h.AttributeIndex("String"));
    QCOMPARE(HighlighterInvariants::AttributesUsed(h, h.SampleSource().toUtf8()).size(),
             names.size());
}

void TestSynSQLSyn::invariants()
{
    TSynSQLSyn h;
    const QString fault = HighlighterInvariants::CheckAll(h);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestSynSQLSyn::tokens_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("open"); // something is left open at the end

    // Letter case does not matter for SELECT and varchar, and type names share the keyword
    // attribute. Top is expected as a plain identifier.
    QTest::newRow("keywords and types in any case")
        << QByteArray("SELECT Top varchar(10)")
        << QStringList{"Reserved Word:SELECT",  "Space: ",  "Identifier:Top", "Space: ",
                       "Reserved Word:varchar", "Symbol:(", "Number:10",      "Symbol:)"}
        << false;
    // One @ gives an identifier, while @@ gives a variable if the name is a known global. The #
    // and the $ are accepted as parts of names, but the dot splits #t from c$1.
    QTest::newRow("variables, globals and temporary tables")
        << QByteArray("@x=@@RowCount+#t.c$1")
        << QStringList{"Identifier:@x", "Symbol:=", "Variable:@@RowCount", "Symbol:+",
                       "Identifier:#t", "Symbol:.", "Identifier:c$1"}
        << false;
    QTest::newRow("an unknown global is a plain name")
        << QByteArray("@@nosuch") << QStringList{"Identifier:@@nosuch"} << false;
    // In the second string the final three quotes are one doubled pair, which stays inside, and
    // then the closing quote.
    QTest::newRow("doubled quotes stay in the string")
        << QByteArray("'it''s' \"say \"\"hi\"\"\"")
        << QStringList{"String:'it''s'", "Space: ", "String:\"say \"\"hi\"\"\""} << false;
    // The line is 'a\' x, and the quote after the backslash closes the string, which leaves x as
    // an identifier.
    QTest::newRow("backslash is no escape")
        << QByteArray("'a\\' x") << QStringList{"String:'a\\'", "Space: ", "Identifier:x"} << false;
    // A bracketed name without its closing bracket runs to the line's end but leaves no state
    // behind.
    QTest::newRow("bracketed names hold spaces and keywords")
        << QByteArray("[order by]+[x")
        << QStringList{"Identifier:[order by]", "Symbol:+", "Identifier:[x"} << false;
    QTest::newRow("numbers") << QByteArray("42 1.5e-3 .5 0x1F")
                             << QStringList{"Number:42", "Space: ", "Number:1.5e-3", "Space: ",
                                            "Number:.5", "Space: ", "Number:0x1F"}
                             << false;
    QTest::newRow("comments") << QByteArray("a/*b*/-c -- d /* e")
                              << QStringList{"Identifier:a", "Comment:/*b*/", "Symbol:-",
                                             "Identifier:c", "Space: ",       "Comment:-- d /* e"}
                              << false;
    QTest::newRow("string left open")
        << QByteArray("x = 'abc")
        << QStringList{"Identifier:x", "Space: ", "Symbol:=", "Space: ", "String:'abc"} << true;
    QTest::newRow("block comment left open")
        << QByteArray("/* a") << QStringList{"Comment:/* a"} << true;
}

void TestSynSQLSyn::tokens()
{
    QFETCH(QByteArray, line);
    QFETCH(QStringList, expected);
    QFETCH(bool, open);
    TSynSQLSyn h;
    TJexTokenList tokens;
    const TJexLineState end =
        h.TokenizeLine(line.constData(), static_cast<int>(line.size()), 0, tokens);
    QCOMPARE(HighlighterInvariants::Pieces(h, line, tokens), expected);
    QCOMPARE(end != 0, open);
}

void TestSynSQLSyn::multiLine_data()
{
    // Lines of a text; the expected tokens of its last line.
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<QStringList>("expected");

    // The empty middle line has no tokens, yet it has to hand the open string on to the third
    // line.
    QTest::newRow("string spans lines") << QByteArrayList{"print 'one", "", "two' go"}
                                        << QStringList{"String:two'", "Space: ", "Identifier:go"};
    // Line two starts inside the string, so its first two quotes are a doubled pair and not an end
    // followed by a new start. The quote after b closes it.
    QTest::newRow("doubled quote at a line's start")
        << QByteArrayList{"'a", "''b' c"} << QStringList{"String:''b'", "Space: ", "Identifier:c"};
    QTest::newRow("block comment closes")
        << QByteArrayList{"/* a", "b */ end"}
        << QStringList{"Comment:b */", "Space: ", "Reserved Word:end"};
    // Follows from the unclosed bracket rule: line one ends in state 0 and b is read afresh.
    QTest::newRow("bracketed name ends with its line")
        << QByteArrayList{"[a", "b"} << QStringList{"Identifier:b"};
}

void TestSynSQLSyn::multiLine()
{
    QFETCH(QByteArrayList, lines);
    QFETCH(QStringList, expected);
    TSynSQLSyn h;
    const auto results = TokenizeLines(h, lines);
    QCOMPARE(HighlighterInvariants::Pieces(h, lines.last(), results.last().Tokens), expected);
    // The table has no column for an open end, since its rows are all meant to finish in state 0.
    QCOMPARE(results.last().EndState, 0u);
}

QTEST_APPLESS_MAIN(TestSynSQLSyn)
#include "tst_TSynSQLSyn.moc"
