// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/highlight/uLineWalker.h"
#include "core/languages/TSynCSSyn.h"
#include "highlight/uHighlighterInvariants.h"

#include <QtTest>

// Checks the C# highlighter on single lines and on short texts. Single-line rows start from state
// 0 and carry a flag that says whether something stays open at the end. Multi-line rows hand a
// list of lines to the line walker and compare the pieces of the last line, which must end in
// state 0. Together they cover how a comment or a string is left open, carried on and closed.
class TestSynCSSyn : public QObject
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

void TestSynCSSyn::description()
{
    TSynCSSyn h;
    QCOMPARE(h.LanguageName(), QString("C#"));
    QCOMPARE(h.ComponentName(), QString("SynCSSyn1"));
    QCOMPARE(h.DefaultFilter(), QString("C# Files (*.cs)|*.cs"));
    QStringList names;
    for (const TSynHighlighterAttribute& a : h.Attributes())
        names.append(a.Name);
    QCOMPARE(names, (QStringList{"Comment", "Identifier", "Reserved Word", "String", "Char",
                                 "Number", "Space", "Symbol", "Preprocessor", "Documentation"}));
    QCOMPARE(h.DefaultAttributes().Keyword, h.AttributeIndex("Reserved Word"));
    QCOMPARE(h.DefaultAttributes().String, h.AttributeIndex("String"));
    QCOMPARE(HighlighterInvariants::AttributesUsed(h, h.SampleSource().toUtf8()).size(),
             names.size());
}

void TestSynCSSyn::invariants()
{
    TSynCSSyn h;
    const QString fault = HighlighterInvariants::CheckAll(h);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestSynCSSyn::tokens_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("open"); // something is left open at the end

    // The contextual words are matched by spelling: await and nameof are reserved with no method
    // or call around them. String differs from the keyword in its capital S and stays an
    // identifier.
    QTest::newRow("keywords are case-sensitive, contextual ones too")
        << QByteArray("foreach await nameof String")
        << QStringList{"Reserved Word:foreach", "Space: ", "Reserved Word:await", "Space: ",
                       "Reserved Word:nameof",  "Space: ", "Identifier:String"}
        << false;
    QTest::newRow("numbers") << QByteArray("0x1F_FFu 1_000UL 1.5e-3m .5f 0b1010")
                             << QStringList{"Number:0x1F_FFu", "Space: ",        "Number:1_000UL",
                                            "Space: ",         "Number:1.5e-3m", "Space: ",
                                            "Number:.5f",      "Space: ",        "Number:0b1010"}
                             << false;
    QTest::newRow("string and char with escapes")
        << QByteArray("\"a\\\"b\"+'\\''")
        << QStringList{"String:\"a\\\"b\"", "Symbol:+", "Char:'\\''"} << false;
    // The backslash in @"C:\" does not escape the quote after it, so the string closes there and +
    // is a symbol. In @"a""b" the doubled quote stays inside, and the string ends at the last one.
    QTest::newRow("verbatim string: backslash is no escape, doubled quote")
        << QByteArray("@\"C:\\\" + @\"a\"\"b\" x")
        << QStringList{"String:@\"C:\\\"",   "Space: ", "Symbol:+",    "Space: ",
                       "String:@\"a\"\"b\"", "Space: ", "Identifier:x"}
        << false;
    // With $ alone a backslash still escapes a quote, so the first string closes at its last
    // quote. Both $@ and @$ make a string verbatim, and there the quote after the backslash closes
    // it.
    QTest::newRow("interpolated strings")
        << QByteArray("$\"{a}\\\"\" $@\"\\\" @$\"\\\"")
        << QStringList{"String:$\"{a}\\\"\"", "Space: ", "String:$@\"\\\"",
                       "Space: ", "String:@$\"\\\""}
        << false;
    QTest::newRow("raw string on one line")
        << QByteArray("\"\"\"a \"\" b\"\"\";")
        << QStringList{"String:\"\"\"a \"\" b\"\"\"", "Symbol:;"} << false;
    QTest::newRow("at sign before a name")
        << QByteArray("@class") << QStringList{"Symbol:@", "Reserved Word:class"} << false;
    QTest::newRow("comments") << QByteArray("a/*b*/c /// d /* e")
                              << QStringList{"Identifier:a", "Comment:/*b*/", "Identifier:c",
                                             "Space: ", "Documentation:/// d /* e"}
                              << false;
    QTest::newRow("unterminated string ends with the line")
        << QByteArray("\"abc") << QStringList{"String:\"abc"} << false;
    // The backslash is text and no quote follows, so the verbatim string stays open, unlike the
    // ordinary string in the row above, which ends with its line.
    QTest::newRow("verbatim string left open")
        << QByteArray("s = @\"a\\")
        << QStringList{"Identifier:s", "Space: ", "Symbol:=", "Space: ", "String:@\"a\\"} << true;
    QTest::newRow("directive with a comment")
        << QByteArray("  #if DEBUG // why") << QStringList{"Space:  ", "Preprocessor:#if",
                                                           "Space: ",  "Preprocessor:DEBUG",
                                                           "Space: ",  "Comment:// why"}
        << false;
    QTest::newRow("documentation comments, the empty comment is none")
        << QByteArray("/** d */ /**/ // c /// e")
        << QStringList{"Documentation:/** d */", "Space: ", "Comment:/**/",
                       "Space: ", "Comment:// c /// e"}
        << false;
    QTest::newRow("documentation line")
        << QByteArray("/// d") << QStringList{"Documentation:/// d"} << false;
    QTest::newRow("documentation comment left open")
        << QByteArray("/** d") << QStringList{"Documentation:/** d"} << true;
    QTest::newRow("numbers with separators after the prefix and decimal suffixes")
        << QByteArray("0x_FF_FF 1_000m 1.5M 0b_1010UL")
        << QStringList{"Number:0x_FF_FF", "Space: ", "Number:1_000m",   "Space: ",
                       "Number:1.5M",     "Space: ", "Number:0b_1010UL"}
        << false;
}

void TestSynCSSyn::tokens()
{
    QFETCH(QByteArray, line);
    QFETCH(QStringList, expected);
    QFETCH(bool, open);
    TSynCSSyn h;
    TJexTokenList tokens;
    const TJexLineState end =
        h.TokenizeLine(line.constData(), static_cast<int>(line.size()), 0, tokens);
    QCOMPARE(HighlighterInvariants::Pieces(h, line, tokens), expected);
    QCOMPARE(end != 0, open);
}

void TestSynCSSyn::multiLine_data()
{
    // Lines of a text; the expected tokens of its last line.
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<QStringList>("expected");

    // The empty line in the middle must keep the comment open, or c would come out as code.
    QTest::newRow("block comment closes") << QByteArrayList{"a /* b", "", "c */ d"}
                                          << QStringList{"Comment:c */", "Space: ", "Identifier:d"};
    QTest::newRow("verbatim string over lines")
        << QByteArrayList{"@\"a", "// b \\", "c\" int"}
        << QStringList{"String:c\"", "Space: ", "Reserved Word:int"};
    // On the middle line neither one quote nor two close the string, and the backslash at the end
    // escapes nothing. The three quotes on the last line close it.
    QTest::newRow("raw string closes only at three quotes")
        << QByteArrayList{"$\"\"\"", "a \"b\" \"\" \\", "\"\"\";"}
        << QStringList{"String:\"\"\"", "Symbol:;"};
    QTest::newRow("directive ends with its line")
        << QByteArrayList{"#region A", "int"} << QStringList{"Reserved Word:int"};
    QTest::newRow("verbatim string's doubled quote goes on over lines")
        << QByteArrayList{"s = @\"a\"\"b", "c\" x"}
        << QStringList{"String:c\"", "Space: ", "Identifier:x"};
    // The first line ends in a doubled quote, which is text, so the string is still open and the
    // lone quote on the next line closes it.
    QTest::newRow("interpolated verbatim string's doubled quote")
        << QByteArrayList{"s = $@\"{a}\"\"", "\" x"}
        << QStringList{"String:\"", "Space: ", "Identifier:x"};
}

void TestSynCSSyn::multiLine()
{
    QFETCH(QByteArrayList, lines);
    QFETCH(QStringList, expected);
    TSynCSSyn h;
    const auto results = TokenizeLines(h, lines);
    // The last element is taken from both lists, so a row needs at least one line; last() must not
    // be called on an empty list.
    QCOMPARE(HighlighterInvariants::Pieces(h, lines.last(), results.last().Tokens), expected);
    QCOMPARE(results.last().EndState, 0u);
}

QTEST_APPLESS_MAIN(TestSynCSSyn)
#include "tst_TSynCSSyn.moc"
