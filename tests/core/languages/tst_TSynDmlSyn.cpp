// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynDmlSyn.h"
#include "highlight/uHighlighterInvariants.h"

#include <QtTest>

// Checks the Gembase highlighter: its names and attribute list, the general invariants, and the
// exact tokens of single lines. tokens_data() fills a table that Qt Test feeds row by row to
// tokens(), where a new highlighter tokenizes the line from state 0. The token list is turned into
// strings of attribute name, colon and text before it is compared, so a wrong split fails just as
// a wrong attribute does.
class TestSynDmlSyn : public QObject
{
    Q_OBJECT

private slots:
    void description();
    void invariants();
    void tokens_data();
    void tokens();
};

void TestSynDmlSyn::description()
{
    TSynDmlSyn h;
    QCOMPARE(h.LanguageName(), QString("Gembase"));
    QCOMPARE(h.ComponentName(), QString("SynDmlSyn1"));
    QCOMPARE(h.DefaultFilter(), QString("GEMBASE files (*.dml,*.gem)|*.DML;*.GEM"));
    QStringList names;
    for (const TSynHighlighterAttribute& a : h.Attributes())
        names.append(a.Name);
    QCOMPARE(names, (QStringList{"Comment", "Identifier", "Reserved Word", "String", "Number",
                                 "Space", "Symbol", "Variable", "Function"}));
    // Comparing the counts ties the sample text to the attribute list: an attribute that the
    // sample does not use would make the first number smaller.
    QCOMPARE(HighlighterInvariants::AttributesUsed(h, h.SampleSource().toUtf8()).size(),
             names.size());
}

void TestSynDmlSyn::invariants()
{
    TSynDmlSyn h;
    const QString fault = HighlighterInvariants::CheckAll(h);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// One line from the start state; `open`: something (a comment, a string) goes on into the
// next line.
void TestSynDmlSyn::tokens_data()
{
    QTest::addColumn<QByteArray>("line");
    // False in each row below, so each of these lines must end in state 0, even the one with an
    // unclosed string.
    QTest::addColumn<bool>("open");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("variables and comment")
        << QByteArray("LET #TOTAL = #TOTAL + 1.5 ! note") << false
        << QStringList{
               "Reserved Word:LET", "Space: ",         "Variable:#TOTAL", "Space: ",  "Symbol:=",
               "Space: ",           "Variable:#TOTAL", "Space: ",         "Symbol:+", "Space: ",
               "Number:1.5",        "Space: ",         "Comment:! note"};
    QTest::newRow("end word") << QByteArray("END_WHILE") << false
                              << QStringList{"Reserved Word:END_WHILE"};
    // The apostrophe inside double quotes does not open a string of its own, and the exclamation
    // mark outside the quotes starts the comment.
    QTest::newRow("both quotes") << QByteArray("MESSAGE \"it's\", 'a' ! x") << false
                                 << QStringList{"Reserved Word:MESSAGE",
                                                "Space: ",
                                                "String:\"it's\"",
                                                "Symbol:,",
                                                "Space: ",
                                                "String:'a'",
                                                "Space: ",
                                                "Comment:! x"};
    QTest::newRow("function with a variable")
        << QByteArray("x = ROUND(#a, 2)") << false
        << QStringList{
               "Identifier:x", "Space: ",  "Symbol:=", "Space: ",  "Function:ROUND", "Symbol:(",
               "Variable:#a",  "Symbol:,", "Space: ",  "Number:2", "Symbol:)"};
    // A hash makes a variable only together with the name right after it. Before a space it is a
    // Symbol, and the word that follows is a plain Identifier.
    QTest::newRow("a lone hash") << QByteArray("# alone") << false
                                 << QStringList{"Symbol:#", "Space: ", "Identifier:alone"};
    // The unclosed string takes the rest of the line, and the hash inside quotes stays part of the
    // String token.
    QTest::newRow("no variable in a string")
        << QByteArray("\"#x\" \"open") << false
        << QStringList{"String:\"#x\"", "Space: ", "String:\"open"};
}

void TestSynDmlSyn::tokens()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, open);
    QFETCH(QStringList, expected);
    TSynDmlSyn h;
    TJexTokenList tokens;
    const TJexLineState end =
        h.TokenizeLine(line.constData(), static_cast<int>(line.size()), 0, tokens);
    QCOMPARE(HighlighterInvariants::Pieces(h, line, tokens), expected);
    QCOMPARE(end != 0, open);
}

QTEST_APPLESS_MAIN(TestSynDmlSyn)
#include "tst_TSynDmlSyn.moc"
