// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/highlight/uLineWalker.h"
#include "core/languages/TSynGWScriptSyn.h"
#include "highlight/uHighlighterInvariants.h"

#include <QtTest>

// Checks the highlighter for GW-TEL scripts, a language with C-like strings, comments and labels.
// Single lines come from the table in tokens_data(); tokens() runs each from state 0 and also
// demands state 0 at the end, so a row must not leave a comment open. Comments that span lines are
// covered by blockCommentOverLines(), which lets TokenizeLines() carry the state from one line to
// the next and looks at each line's result.
class TestSynGWScriptSyn : public QObject
{
    Q_OBJECT

private slots:
    void description();
    void invariants();
    void tokens_data();
    void tokens();
    void blockCommentOverLines();
};

void TestSynGWScriptSyn::description()
{
    TSynGWScriptSyn h;
    QCOMPARE(h.LanguageName(), QString("GW-TEL"));
    QCOMPARE(h.ComponentName(), QString("SynGWScriptSyn1"));
    QCOMPARE(h.DefaultFilter(), QString("GW-TEL Script Files (*.gws)|*.gws"));
    QStringList names;
    for (const TSynHighlighterAttribute& a : h.Attributes())
        names.append(a.Name);
    QCOMPARE(names, (QStringList{"Comment", "Identifier", "Reserved Word", "Function", "Label",
                                 "String", "Number", "Space", "Symbol"}));
    QCOMPARE(h.DefaultAttributes().Keyword, h.AttributeIndex("Reserved Word"));
    QCOMPARE(h.DefaultAttributes().String, h.AttributeIndex("String"));
    QCOMPARE(HighlighterInvariants::AttributesUsed(h, h.SampleSource().toUtf8()).size(),
             names.size());
}

void TestSynGWScriptSyn::invariants()
{
    TSynGWScriptSyn h;
    // Each text breaks off or turns at a delicate place: a label with nothing after it, a comment
    // opener without text, a string that stops on a backslash, and a comment opened right after a
    // label.
    const QString fault = HighlighterInvariants::CheckAll(h, {"a:", "/*", "\"\\", "x: /* y"});
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestSynGWScriptSyn::tokens_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QStringList>("expected");

    // Only the lower-case waitfor is a Function; WaitFor is an ordinary Identifier. The closing
    // parenthesis and the semicolon merge into one Symbol token.
    QTest::newRow("declaration, session command, case-sensitive")
        << QByteArray("int n = WaitFor; waitfor(\"OK\", 5);")
        << QStringList{
               "Reserved Word:int", "Space: ",          "Identifier:n",       "Space: ",
               "Symbol:=",          "Space: ",          "Identifier:WaitFor", "Symbol:;",
               "Space: ",           "Function:waitfor", "Symbol:(",           "String:\"OK\"",
               "Symbol:,",          "Space: ",          "Number:5",           "Symbol:);"};
    // The colon belongs to the Label token, while the same name after goto is only an Identifier.
    QTest::newRow("label for goto, indented")
        << QByteArray("  again: goto again;")
        << QStringList{"Space:  ", "Label:again:",     "Space: ", "Reserved Word:goto",
                       "Space: ",  "Identifier:again", "Symbol:;"};
    // The reserved word wins over the label rule, so the colon is left as a Symbol of its own.
    QTest::newRow("case and default are no labels")
        << QByteArray("default: break;")
        << QStringList{"Reserved Word:default", "Symbol::", "Space: ", "Reserved Word:break",
                       "Symbol:;"};
    // Once C++ has resolved its own escapes, the script text is "a\"b\r". The backslash keeps the
    // inner quote from closing the string, and \r is two characters here, not a line break.
    QTest::newRow("escapes, comment after code")
        << QByteArray("send(\"a\\\"b\\r\"); // go")
        << QStringList{"Function:send", "Symbol:(", "String:\"a\\\"b\\r\"",
                       "Symbol:);",     "Space: ",  "Comment:// go"};
    QTest::newRow("unterminated string ends with its line")
        << QByteArray("print(\"abc // x")
        << QStringList{"Function:print", "Symbol:(", "String:\"abc // x"};
    QTest::newRow("numbers") << QByteArray("delay(0x1F, 2.5, 'c')")
                             << QStringList{"Function:delay", "Symbol:(", "Number:0x1F",
                                            "Symbol:,",       "Space: ",  "Number:2.5",
                                            "Symbol:,",       "Space: ",  "String:'c'",
                                            "Symbol:)"};
}

void TestSynGWScriptSyn::tokens()
{
    QFETCH(QByteArray, line);
    QFETCH(QStringList, expected);
    TSynGWScriptSyn h;
    TJexTokenList tokens;
    const TJexLineState end =
        h.TokenizeLine(line.constData(), static_cast<int>(line.size()), 0, tokens);
    QCOMPARE(HighlighterInvariants::Pieces(h, line, tokens), expected);
    // An unclosed string must not reach into the next line either, so state 0 holds for that row
    // as well.
    QCOMPARE(end, 0u);
}

void TestSynGWScriptSyn::blockCommentOverLines()
{
    TSynGWScriptSyn h;
    const QList<QByteArray> lines{"/* start", "x: still */ y: send();"};
    const QList<TJexLineTokens> r = TokenizeLines(h, lines);
    // If the first line ended in state 0, the second would be read as code and its x: as a label.
    QVERIFY(r[0].EndState != 0);
    // Inside the comment the line's first word is no label, nor is one after it.
    QCOMPARE(HighlighterInvariants::Pieces(h, lines[1], r[1].Tokens),
             (QStringList{"Comment:x: still */", "Space: ", "Identifier:y",
                          "Symbol::", "Space: ", "Function:send", "Symbol:();"}));
    QCOMPARE(r[1].EndState, 0u);
}

QTEST_APPLESS_MAIN(TestSynGWScriptSyn)
#include "tst_TSynGWScriptSyn.moc"
