// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynCacheSyn.h"
#include "highlight/uHighlighterInvariants.h"

#include <QtTest>

// Checks the Cache Object Script highlighter, where the meaning of a word depends on its place: in
// column 1 it can be a label, after a blank a command, and after a command or an operator a name.
// Each row gives a line, whether it leaves something open, and the expected pieces; the line is
// tokenized from state 0. The other tests cover names, attributes and the shared invariants.
class TestSynCacheSyn : public QObject
{
    Q_OBJECT

private slots:
    void description();
    void invariants();
    void tokens_data();
    void tokens();
};

void TestSynCacheSyn::description()
{
    TSynCacheSyn h;
    QCOMPARE(h.LanguageName(), QString("Cache Object Script"));
    QCOMPARE(h.ComponentName(), QString("SynCacheSyn1"));
    QCOMPARE(h.DefaultFilter(), QString("Cache files (*.mac,*.inc,*.int)|*.mac;*.inc;*.int"));
    QStringList names;
    for (const TSynHighlighterAttribute& a : h.Attributes())
        names.append(a.Name);
    QCOMPARE(names,
             (QStringList{"Comment", "Identifier", "Reserved Word", "String", "Number", "Space",
                          "Symbol", "Preprocessor", "Function", "Macro", "Global", "Label"}));
    QCOMPARE(HighlighterInvariants::AttributesUsed(h, h.SampleSource().toUtf8()).size(),
             names.size());
}

void TestSynCacheSyn::invariants()
{
    TSynCacheSyn h;
    const QString fault = HighlighterInvariants::CheckAll(h);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// One line from the start state; `open`: something (a comment, a string) goes on into the
// next line.
void TestSynCacheSyn::tokens_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("open");
    QTest::addColumn<QStringList>("expected");

    // No blank stands before Main, so it is a label. The command rows below begin with a blank so
    // that their first word is not taken for one.
    QTest::newRow("label in column 1") << QByteArray("Main(name) ; c") << false
                                       << QStringList{"Label:Main", "Symbol:(", "Identifier:name",
                                                      "Symbol:)",   "Space: ",  "Comment:; c"};
    QTest::newRow("numeric label")
        << QByteArray("10 q") << false << QStringList{"Label:10", "Space: ", "Reserved Word:q"};
    // Position decides what a single letter is: s and q stand where a command may begin, while x
    // and y are names. $P is one piece with its dollar sign.
    QTest::newRow("abbreviated commands and a function")
        << QByteArray(" s x=$P(y,\",\",2) q") << false
        << QStringList{"Space: ",  "Reserved Word:s", "Space: ",        "Identifier:x",
                       "Symbol:=", "Function:$P",     "Symbol:(",       "Identifier:y",
                       "Symbol:,", "String:\",\"",    "Symbol:,",       "Number:2",
                       "Symbol:)", "Space: ",         "Reserved Word:q"};
    // i follows for, so it is the loop variable, although a lone i could abbreviate a command; the
    // d after the next blank is a command again. $$$ marks a macro, and the colon before it is a
    // symbol.
    QTest::newRow("loop variable is no command; macro")
        << QByteArray(" for i=1:1:$$$Max d") << false
        << QStringList{"Space: ",  "Reserved Word:for", "Space: ",  "Identifier:i",
                       "Symbol:=", "Number:1",          "Symbol::", "Number:1",
                       "Symbol::", "Macro:$$$Max",      "Space: ",  "Reserved Word:d"};
    // The colon ties a condition to q, so n after it is a name. The blank after n>5 ends the
    // condition, and the 1 is the argument.
    QTest::newRow("postcondition and dot level")
        << QByteArray(" . q:n>5 1")
        << false << QStringList{"Space: ",  "Symbol:.",     "Space: ",  "Reserved Word:q",
                                "Symbol::", "Identifier:n", "Symbol:>", "Number:5",
                                "Space: ",  "Number:1"};
    // A dot can belong to the name of a global, so ^Jex.a is one piece. In $$Fn^Rtn the caret
    // starts a new piece: the function name ends before it, and ^Rtn gets the Global attribute.
    QTest::newRow("globals and extrinsic function")
        << QByteArray(" set ^Jex.a(1)=$$Fn^Rtn(x)") << false
        << QStringList{"Space: ",     "Reserved Word:set", "Space: ",      "Global:^Jex.a",
                       "Symbol:(",    "Number:1",          "Symbol:)=",    "Function:$$Fn",
                       "Global:^Rtn", "Symbol:(",          "Identifier:x", "Symbol:)"};
    QTest::newRow("underscore concatenates")
        << QByteArray(" w a_b") << false
        << QStringList{
               "Space: ", "Reserved Word:w", "Space: ", "Identifier:a", "Symbol:_", "Identifier:b"};
    QTest::newRow("preprocessor line")
        << QByteArray("#define Max 10 ; c") << false
        << QStringList{"Preprocessor:#define", "Space: ", "Preprocessor:Max", "Space: ",
                       "Preprocessor:10",      "Space: ", "Comment:; c"};
    // #; starts a comment, while # before a word, as in the row above, starts a preprocessor line.
    QTest::newRow("hash-semicolon comment")
        << QByteArray("#; comment") << false << QStringList{"Comment:#; comment"};
    QTest::newRow("doubled quote and // comment")
        << QByteArray(" w \"a\"\"b\" // c") << false << QStringList{"Space: ", "Reserved Word:w",
                                                                    "Space: ", "String:\"a\"\"b\"",
                                                                    "Space: ", "Comment:// c"};
    QTest::newRow("comment text is not a macro")
        << QByteArray(" ; $$$X ^G") << false << QStringList{"Space: ", "Comment:; $$$X ^G"};
    QTest::newRow("open block comment")
        << QByteArray(" /* open") << true << QStringList{"Space: ", "Comment:/* open"};
}

void TestSynCacheSyn::tokens()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, open);
    QFETCH(QStringList, expected);
    TSynCacheSyn h;
    TJexTokenList tokens;
    const TJexLineState end =
        h.TokenizeLine(line.constData(), static_cast<int>(line.size()), 0, tokens);
    QCOMPARE(HighlighterInvariants::Pieces(h, line, tokens), expected);
    QCOMPARE(end != 0, open);
}

QTEST_APPLESS_MAIN(TestSynCacheSyn)
#include "tst_TSynCacheSyn.moc"
