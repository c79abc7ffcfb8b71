// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/highlight/uLineWalker.h"
#include "core/languages/TSynJScriptSyn.h"
#include "highlight/uHighlighterInvariants.h"

#include <QtTest>

// Checks the JavaScript highlighter with two tables. The rows behind tokens are single lines that
// start in state 0, each with a flag for whether it leaves something open; those behind multiLine
// are short texts whose last line must close what an earlier one opened. Much of the first table
// is about the slash, which may divide, start a comment or start a regular expression, and about
// what ends each kind of literal.
class TestSynJScriptSyn : public QObject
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

void TestSynJScriptSyn::description()
{
    TSynJScriptSyn h;
    QCOMPARE(h.LanguageName(), QString("JavaScript"));
    QCOMPARE(h.ComponentName(), QString("SynJScriptSyn1"));
    QCOMPARE(h.DefaultFilter(), QString("Javascript files (*.js)|*.js"));
    QStringList names;
    for (const TSynHighlighterAttribute& a : h.Attributes())
        names.append(a.Name);
    // Regular expressions and template literals have no attribute of their own; the rows below
    // expect both as String. Documentation is kept apart from Comment and stands last.
    QCOMPARE(names, (QStringList{"Comment", "Identifier", "Reserved Word", "String", "Number",
                                 "Space", "Symbol", "Documentation"}));
    // Both roles are looked up by name, so they must keep pointing at the right attribute if the
    // list above is reordered.
    QCOMPARE(h.DefaultAttributes().Keyword, h.AttributeIndex("Reserved Word"));
    QCOMPARE(h.DefaultAttributes().String, h.AttributeIndex("String"));
    // Because Documentation counts as one of the eight attributes, the sample source must contain
    // a documentation comment as well as a plain one.
    QCOMPARE(HighlighterInvariants::AttributesUsed(h, h.SampleSource().toUtf8()).size(),
             names.size());
}

void TestSynJScriptSyn::invariants()
{
    TSynJScriptSyn h;
    const QString fault = HighlighterInvariants::CheckAll(h);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestSynJScriptSyn::tokens_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("open"); // something is left open at the end

    // The capital F makes Function an ordinary Identifier, since the lookup minds case.
    QTest::newRow("keywords are case-sensitive, contextual ones too")
        << QByteArray("let of yield Function")
        << QStringList{"Reserved Word:let",   "Space: ", "Reserved Word:of",   "Space: ",
                       "Reserved Word:yield", "Space: ", "Identifier:Function"}
        << false;
    // A '$' is a letter as far as names go: it can stand alone as a name, and _$a1 is not split at
    // it.
    QTest::newRow("accessor words are identifiers, names with dollar signs")
        << QByteArray("map.get $ _$a1")
        << QStringList{"Identifier:map", "Symbol:.", "Identifier:get", "Space: ",
                       "Identifier:$",   "Space: ",  "Identifier:_$a1"}
        << false;
    // Digit separators, the n suffix and the sign of the exponent all belong to the number. In .5
    // the dot starts the number, whereas in map.get above it is a Symbol.
    QTest::newRow("numbers") << QByteArray("0xFF_FF 1_000n 1.5e-3 .5 0b1010 0o17")
                             << QStringList{"Number:0xFF_FF", "Space: ", "Number:1_000n", "Space: ",
                                            "Number:1.5e-3",  "Space: ", "Number:.5",     "Space: ",
                                            "Number:0b1010",  "Space: ", "Number:0o17"}
                             << false;
    // The escaped quote in 'a\'b' does not close the string, so the '+' is the first character
    // outside it.
    QTest::newRow("both quotes are strings")
        << QByteArray("'a\\'b'+\"c\"") << QStringList{"String:'a\\'b'", "Symbol:+", "String:\"c\""}
        << false;
    // The ${b} part gets no tokens of its own, and the escaped backquote does not end the literal.
    // Only the last backquote does.
    QTest::newRow("template literal on one line")
        << QByteArray("`a ${b} \\` c`;") << QStringList{"String:`a ${b} \\` c`", "Symbol:;"}
        << false;
    QTest::newRow("comments") << QByteArray("a/*b*/c // d /* e")
                              << QStringList{"Identifier:a", "Comment:/*b*/", "Identifier:c",
                                             "Space: ", "Comment:// d /* e"}
                              << false;
    QTest::newRow("quoted string ends with the line")
        << QByteArray("'abc") << QStringList{"String:'abc"} << false;
    // This differs from the row above in its last character: the backslash makes the end state
    // non-zero, while 'abc without one ends with its line.
    QTest::newRow("backslash at the end continues a quoted string")
        << QByteArray("\"abc\\") << QStringList{"String:\"abc\\"} << true;
    // A backquote needs no backslash at the end of the line to stay open.
    QTest::newRow("template literal left open")
        << QByteArray("x = `a")
        << QStringList{"Identifier:x", "Space: ", "Symbol:=", "Space: ", "String:`a"} << true;
    QTest::newRow("documentation comments, the empty comment is none")
        << QByteArray("/** d */ /**/ // c /// e")
        << QStringList{"Documentation:/** d */", "Space: ", "Comment:/**/",
                       "Space: ", "Comment:// c /// e"}
        << false;
    QTest::newRow("documentation line")
        << QByteArray("/// d") << QStringList{"Documentation:/// d"} << false;
    QTest::newRow("documentation comment left open")
        << QByteArray("/** d") << QStringList{"Documentation:/** d"} << true;
    // After '=' a value is expected, so the slash opens a regular expression. Neither the slash in
    // [/] nor the escaped one closes it, and the flags gi belong to the same token. After ')' a
    // value has just ended, so that slash is a division.
    QTest::newRow("regular expression after an operator, division after an operand")
        << QByteArray("x = /a[/]\\//gi.test(s) / 2") << QStringList{"Identifier:x",
                                                                    "Space: ",
                                                                    "Symbol:=",
                                                                    "Space: ",
                                                                    "String:/a[/]\\//gi",
                                                                    "Symbol:.",
                                                                    "Identifier:test",
                                                                    "Symbol:(",
                                                                    "Identifier:s",
                                                                    "Symbol:)",
                                                                    "Space: ",
                                                                    "Symbol:/",
                                                                    "Space: ",
                                                                    "Number:2"}
        << false;
    // What counts is the token before the slash, with spaces skipped. The keyword return lets /b/
    // be a regular expression; after ')' the same shape falls apart into Symbol, Identifier,
    // Symbol.
    QTest::newRow("regular expression after a keyword, division after a bracket")
        << QByteArray("return /b/; (a) /c/ d")
        << QStringList{"Reserved Word:return",
                       "Space: ",
                       "String:/b/",
                       "Symbol:;",
                       "Space: ",
                       "Symbol:(",
                       "Identifier:a",
                       "Symbol:)",
                       "Space: ",
                       "Symbol:/",
                       "Identifier:c",
                       "Symbol:/",
                       "Space: ",
                       "Identifier:d"}
        << false;
}

void TestSynJScriptSyn::tokens()
{
    QFETCH(QByteArray, line);
    QFETCH(QStringList, expected);
    QFETCH(bool, open);
    TSynJScriptSyn h;
    TJexTokenList tokens;
    const TJexLineState end =
        h.TokenizeLine(line.constData(), static_cast<int>(line.size()), 0, tokens);
    QCOMPARE(HighlighterInvariants::Pieces(h, line, tokens), expected);
    // A non-zero state only says that something is open; which construct it is gets tested by the
    // rows of multiLine.
    QCOMPARE(end != 0, open);
}

void TestSynJScriptSyn::multiLine_data()
{
    // Lines of a text; the expected tokens of its last line.
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<QStringList>("expected");

    // The empty line has no characters to scan but must still pass the state on. If it reset the
    // state, c would be an Identifier instead of the end of the comment.
    QTest::newRow("block comment closes") << QByteArrayList{"a /* b", "", "c */ d"}
                                          << QStringList{"Comment:c */", "Space: ", "Identifier:d"};
    // The middle line holds a comment opener and both other quotes, none of which may take effect
    // inside the template. The Reserved Word after the closing backquote shows that normal
    // scanning resumes there.
    QTest::newRow("template literal over lines")
        << QByteArrayList{"`a", "// b ' \"", "c` if"}
        << QStringList{"String:c`", "Space: ", "Reserved Word:if"};
    // Without the continuation b would be an Identifier, and the quote after it would open a new
    // string reaching over if.
    QTest::newRow("string continued by backslash")
        << QByteArrayList{"s = 'a\\", "b' if"}
        << QStringList{"String:b'", "Space: ", "Reserved Word:if"};
}

void TestSynJScriptSyn::multiLine()
{
    QFETCH(QByteArrayList, lines);
    QFETCH(QStringList, expected);
    TSynJScriptSyn h;
    const auto results = TokenizeLines(h, lines);
    // Only the last line is compared, so a wrong token in an earlier line goes unnoticed here
    // unless it also spoils the state handed on. The list of lines must not be empty, as last()
    // needs an element.
    QCOMPARE(HighlighterInvariants::Pieces(h, lines.last(), results.last().Tokens), expected);
    // There is no column for an open end in this table: each text has to finish with everything
    // closed, and a text that does not fails here.
    QCOMPARE(results.last().EndState, 0u);
}

QTEST_APPLESS_MAIN(TestSynJScriptSyn)
#include "tst_TSynJScriptSyn.moc"
