// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynProgressSyn.h"
#include "highlight/uHighlighterInvariants.h"

#include <QtTest>

// Checks the Progress highlighter: descriptive data, general invariants, and the exact tokens of
// single lines that start from state 0. There are no multi-line texts; for comments and strings
// that run on, the tests only check that the line ends in a nonzero state. The rows concentrate on
// points where this language is unusual: nested comments, hyphens inside words, the tilde as
// escape character, and dates written with slashes.
class TestSynProgressSyn : public QObject
{
    Q_OBJECT

private slots:
    void description();
    void invariants();
    void tokens_data();
    void tokens();
};

void TestSynProgressSyn::description()
{
    TSynProgressSyn h;
    QCOMPARE(h.LanguageName(), QString("Progress"));
    QCOMPARE(h.ComponentName(), QString("SynProgressSyn1"));
    QCOMPARE(h.DefaultFilter(), QString("Progress Files (*.w,*.p,*.i)|*.w;*.p;*.i"));
    QStringList names;
    for (const TSynHighlighterAttribute& a : h.Attributes())
        names.append(a.Name);
    QCOMPARE(names, (QStringList{"Comment", "Identifier", "Reserved Word", "String", "Number",
                                 "Space", "Symbol", "Preprocessor", "Data Type"}));
    QCOMPARE(HighlighterInvariants::AttributesUsed(h, h.SampleSource().toUtf8()).size(),
             names.size());
}

void TestSynProgressSyn::invariants()
{
    TSynProgressSyn h;
    const QString fault = HighlighterInvariants::CheckAll(h);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// One line from the start state; `open`: something (a comment, a string) goes on into the
// next line.
void TestSynProgressSyn::tokens_data()
{
    // Each row streams its values in this column order, with the flag before the token list. Names
    // and types must match the QFETCH calls in tokens().
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("open");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("nested comment")
        << QByteArray("/* a /* b */ c */ d") << false
        << QStringList{"Comment:/* a /* b */ c */", "Space: ", "Identifier:d"};
    // With one closer fewer, the depth is still 1 at the end and c remains comment text.
    QTest::newRow("open nested comment")
        << QByteArray("/* a /* b */ c") << true << QStringList{"Comment:/* a /* b */ c"};
    // A hyphen is part of the word, so NO-LOCK is one keyword and cust-num one identifier.
    QTest::newRow("hyphenated keywords and the period")
        << QByteArray("FIND FIRST cust-num NO-LOCK.") << false
        << QStringList{"Reserved Word:FIND",  "Space: ", "Reserved Word:FIRST",   "Space: ",
                       "Identifier:cust-num", "Space: ", "Reserved Word:NO-LOCK", "Symbol:."};
    // Digits joined by two slashes form one number token, and the period behind them is left over
    // as a symbol.
    QTest::newRow("date") << QByteArray("d = 12/31/2024.") << false
                          << QStringList{"Identifier:d", "Space: ",           "Symbol:=",
                                         "Space: ",      "Number:12/31/2024", "Symbol:."};
    // Spaces around the slash keep it a symbol. In 2.5. the first dot has a digit behind it and
    // stays in the number, while the last one does not.
    QTest::newRow("division is no date")
        << QByteArray("x = 5 / 2.5.") << false
        << QStringList{"Identifier:x", "Space: ",  "Symbol:=", "Space: ",    "Number:5",
                       "Space: ",      "Symbol:/", "Space: ",  "Number:2.5", "Symbol:."};
    // The tilde takes the quote after it into the string, so "a~"b" closes at its third quote.
    QTest::newRow("tilde escapes")
        << QByteArray("MESSAGE \"a~\"b\" 'c~'d'.") << false
        << QStringList{"Reserved Word:MESSAGE", "Space: ", "String:\"a~\"b\"", "Space: ",
                       "String:'c~'d'",         "Symbol:."};
    QTest::newRow("string spans lines")
        << QByteArray("x = \"open") << true
        << QStringList{"Identifier:x", "Space: ", "Symbol:=", "Space: ", "String:\"open"};
    // After &IF the condition is preprocessor text too: DEFINED(x) stays one piece, parentheses
    // included.
    QTest::newRow("preprocessor line")
        << QByteArray("&IF DEFINED(x) &THEN") << false
        << QStringList{"Preprocessor:&IF", "Space: ", "Preprocessor:DEFINED(x)",
                       "Space: ", "Preprocessor:&THEN"};
    // The reference runs to its closing brace, spaces and argument included; after that, normal
    // code and comments resume.
    QTest::newRow("include reference")
        << QByteArray("{inc.i &a=1} x // c") << false
        << QStringList{"Preprocessor:{inc.i &a=1}", "Space: ", "Identifier:x",
                       "Space: ", "Comment:// c"};
    QTest::newRow("data type") << QByteArray("AS INTEGER NO-UNDO") << false
                               << QStringList{"Reserved Word:AS", "Space: ", "Data Type:INTEGER",
                                              "Space: ", "Reserved Word:NO-UNDO"};
}

void TestSynProgressSyn::tokens()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, open);
    QFETCH(QStringList, expected);
    TSynProgressSyn h;
    TJexTokenList tokens;
    const TJexLineState end =
        h.TokenizeLine(line.constData(), static_cast<int>(line.size()), 0, tokens);
    QCOMPARE(HighlighterInvariants::Pieces(h, line, tokens), expected);
    QCOMPARE(end != 0, open);
}

QTEST_APPLESS_MAIN(TestSynProgressSyn)
#include "tst_TSynProgressSyn.moc"
