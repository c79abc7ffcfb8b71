// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/highlight/uLineWalker.h"
#include "core/languages/TSynTclTkSyn.h"
#include "highlight/uHighlighterInvariants.h"

#include <QtTest>

// Tests the Tcl/Tk highlighter, above all the rule that a # opens a comment only where a command
// can start. tokens() checks rows of single lines from state 0, including whether a string is left
// open. multiLine() has no table and follows one string over a line break, because the comment
// rule also has to hold after a string that began on an earlier line.
class TestSynTclTkSyn : public QObject
{
    Q_OBJECT

private slots:
    void description();
    void invariants();
    void tokens_data();
    void tokens();
    void multiLine();
};

void TestSynTclTkSyn::description()
{
    TSynTclTkSyn h;
    QCOMPARE(h.LanguageName(), QString("Tcl/Tk"));
    QCOMPARE(h.ComponentName(), QString("SynTclTkSyn1"));
    QCOMPARE(h.DefaultFilter(), QString("Tcl/Tk files (*.tcl)|*.tcl"));
    QStringList names;
    for (const TSynHighlighterAttribute& a : h.Attributes())
        names.append(a.Name);
    QCOMPARE(names, (QStringList{"Comment", "Identifier", "Reserved Word", "String", "Number",
                                 "Space", "Symbol", "Variable"}));
    // Looking the index up by name keeps this check independent of the position in the list above.
    QCOMPARE(h.DefaultAttributes().Keyword, h.AttributeIndex("Reserved Word"));
    QCOMPARE(h.DefaultAttributes().String, h.AttributeIndex("String"));
    QCOMPARE(HighlighterInvariants::AttributesUsed(h, h.SampleSource().toUtf8()).size(),
             names.size());
}

void TestSynTclTkSyn::invariants()
{
    TSynTclTkSyn h;
    // The extra texts cover a $ without a name, an unclosed ${, hashes in the middle of a command,
    // and a string that runs over a line break.
    const QString fault =
        HighlighterInvariants::CheckAll(h, {"$", "${", "a##b # c ;# d", "puts #\"x\n\""});
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestSynTclTkSyn::tokens_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("open"); // something is left open at the end

    // Set differs from the command set only in its capital letter and so is an identifier.
    QTest::newRow("Tcl and Tk commands, case-sensitive")
        << QByteArray("lassign winfo Set")
        << QStringList{"Reserved Word:lassign", "Space: ", "Reserved Word:winfo",
                       "Space: ", "Identifier:Set"}
        << false;
    // Leading space does not use up the command position, so the # still opens a comment.
    QTest::newRow("comments where a command starts")
        << QByteArray("  # a") << QStringList{"Space:  ", "Comment:# a"} << false;
    // The semicolon ends the set command and makes the next position a command start again.
    QTest::newRow("comment after a semicolon")
        << QByteArray("set a 1 ;# b")
        << QStringList{"Reserved Word:set", "Space: ", "Identifier:a", "Space: ",
                       "Number:1",          "Space: ", "Symbol:;",     "Comment:# b"}
        << false;
    QTest::newRow("comment after a brace")
        << QByteArray("{# b") << QStringList{"Symbol:{", "Comment:# b"} << false;
    // After puts the line is in the arguments, so the # is a symbol. The two hashes between x and
    // y form one symbol token.
    QTest::newRow("a hash as an argument is no comment")
        << QByteArray("puts # x##y")
        << QStringList{"Reserved Word:puts", "Space: ",   "Symbol:#",    "Space: ",
                       "Identifier:x",       "Symbol:##", "Identifier:y"}
        << false;
    // A variable name may contain :: and, inside braces, even a space. The parentheses around $e
    // are separate symbols.
    QTest::newRow("variables") << QByteArray("$a $ns::b ${c d}($e)")
                               << QStringList{"Variable:$a", "Space: ",         "Variable:$ns::b",
                                              "Space: ",     "Variable:${c d}", "Symbol:(",
                                              "Variable:$e", "Symbol:)"}
                               << false;
    // Neither $a nor [b] is split out of the quoted text; the last $ has no name after it and is a
    // symbol.
    QTest::newRow("substitution stays in the string")
        << QByteArray("\"$a [b]\" $") << QStringList{"String:\"$a [b]\"", "Space: ", "Symbol:$"}
        << false;
    QTest::newRow("numbers") << QByteArray("0x1F 2.5e-3 0b11")
                             << QStringList{"Number:0x1F", "Space: ", "Number:2.5e-3",
                                            "Space: ", "Number:0b11"}
                             << false;
    QTest::newRow("string left open")
        << QByteArray("puts \"a") << QStringList{"Reserved Word:puts", "Space: ", "String:\"a"}
        << true;
}

void TestSynTclTkSyn::tokens()
{
    QFETCH(QByteArray, line);
    QFETCH(QStringList, expected);
    QFETCH(bool, open);
    TSynTclTkSyn h;
    TJexTokenList tokens;
    const TJexLineState end =
        h.TokenizeLine(line.constData(), static_cast<int>(line.size()), 0, tokens);
    QCOMPARE(HighlighterInvariants::Pieces(h, line, tokens), expected);
    QCOMPARE(end != 0, open);
}

void TestSynTclTkSyn::multiLine()
{
    // A string over lines; a '#' after it starts no command.
    TSynTclTkSyn h;
    // Line two starts inside the string. Once b" closes it, the command begun by puts is still
    // going on, so #c is a symbol and an identifier, and $d is still seen as a variable.
    const QByteArrayList lines{"puts \"a", "b\" #c $d"};
    const auto results = TokenizeLines(h, lines);
    QCOMPARE(HighlighterInvariants::Pieces(h, lines.last(), results.last().Tokens),
             (QStringList{"String:b\"", "Space: ", "Symbol:#", "Identifier:c",
                          "Space: ", "Variable:$d"}));
    // The closing quote has to clear the state, or the next line would start inside a string.
    QCOMPARE(results.last().EndState, 0u);
}

QTEST_APPLESS_MAIN(TestSynTclTkSyn)
#include "tst_TSynTclTkSyn.moc"
