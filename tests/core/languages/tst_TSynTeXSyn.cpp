// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/highlight/uLineWalker.h"
#include "core/languages/TSynTeXSyn.h"
#include "highlight/uHighlighterInvariants.h"

#include <QtTest>

// Tests the TeX highlighter, whose only state carried between lines in these rows is math mode.
// Rows in tokens_data() are lists of lines even when there is just one, so tokens() runs them all
// through TokenizeLines and checks the pieces and end state of the last line. The remaining slots
// cover the description, the shared invariants, and which attributes count as brackets.
class TestSynTeXSyn : public QObject
{
    Q_OBJECT

private slots:
    void description();
    void invariants();
    void bracketTokens();
    void tokens_data();
    void tokens();
};

void TestSynTeXSyn::description()
{
    TSynTeXSyn h;
    QCOMPARE(h.LanguageName(), QString("TeX"));
    QCOMPARE(h.ComponentName(), QString("SynTeXSyn1"));
    QCOMPARE(h.DefaultFilter(), QString("TeX Files (*.tex)|*.tex"));
    QStringList names;
    for (const TSynHighlighterAttribute& a : h.Attributes())
        names.append(a.Name);
    QCOMPARE(names, (QStringList{"Comment", "Text", "Reserved Word", "Math", "Brace", "Bracket",
                                 "Space"}));
    // TeX has its own attribute names, so the general roles are mapped: Text stands in for
    // identifiers and Brace for symbols.
    QCOMPARE(h.DefaultAttributes().Keyword, h.AttributeIndex("Reserved Word"));
    QCOMPARE(h.DefaultAttributes().Identifier, h.AttributeIndex("Text"));
    QCOMPARE(h.DefaultAttributes().Symbol, h.AttributeIndex("Brace"));
    QCOMPARE(HighlighterInvariants::AttributesUsed(h, h.SampleSource().toUtf8()).size(),
             names.size());
}

void TestSynTeXSyn::invariants()
{
    TSynTeXSyn h;
    // Besides unclosed math and braces, the texts include a lone backslash, a dollar sign hidden
    // in a comment within math, and a backslash before a two-byte UTF-8 character.
    const QString fault = HighlighterInvariants::CheckAll(
        h, {"\\", "a\\\nb", "$", "$$", "$$x$", "$a\n%$\nb$", "{ never closed", "\\\xc3\xa4x"});
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestSynTeXSyn::bracketTokens()
{
    TSynTeXSyn h;
    QVERIFY(h.IsBracketToken(h.AttributeIndex("Brace")));
    QVERIFY(h.IsBracketToken(h.AttributeIndex("Bracket")));
    QVERIFY(!h.IsBracketToken(h.AttributeIndex("Text")));
    // An index of -1 names no attribute and has to give false.
    QVERIFY(!h.IsBracketToken(-1));
    QVERIFY(!h.IsStringOrCommentToken(h.AttributeIndex("Math")));
}

void TestSynTeXSyn::tokens_data()
{
    // Lines of a text; the expected tokens of its last line and its end state.
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("open"); // inside math at the end

    // The command name stops at the first character that is not a letter, here the square bracket.
    QTest::newRow("commands, braces, brackets") << QByteArrayList{"\\item[a]{b c}"}
                                                << QStringList{"Reserved Word:\\item",
                                                               "Bracket:[",
                                                               "Text:a",
                                                               "Bracket:]",
                                                               "Brace:{",
                                                               "Text:b",
                                                               "Space: ",
                                                               "Text:c",
                                                               "Brace:}"}
                                                << false;
    QTest::newRow("one-character commands; \\ at the line's end")
        << QByteArrayList{"a\\\\\\{\\$\\%\\"}
        << QStringList{"Text:a", "Reserved Word:\\\\\\{\\$\\%\\"} << false;
    // The $ inside the comment must not open math, so the end state is 0.
    QTest::newRow("comment") << QByteArrayList{"x % {$ y"}
                             << QStringList{"Text:x", "Space: ", "Comment:% {$ y"} << false;
    // Braces keep their own attribute inside math and split it into pieces, but do not end it. A
    // command such as \pi counts as math here, not as a reserved word.
    QTest::newRow("inline math") << QByteArrayList{"$a_{1}\\pi$ t"}
                                 << QStringList{"Math:$a_",   "Brace:{", "Math:1", "Brace:}",
                                                "Math:\\pi$", "Space: ", "Text:t"}
                                 << false;
    QTest::newRow("inline math over lines")
        << QByteArrayList{"t $a", "b$ c"} << QStringList{"Math:b$", "Space: ", "Text:c"} << false;
    // Line one opens display math, so the state has to tell it from inline math: the single $ in
    // line two is only math text. Spaces keep the Space attribute.
    QTest::newRow("display math stays open past a single $")
        << QByteArrayList{"$$", "x $ y"}
        << QStringList{"Math:x", "Space: ", "Math:$", "Space: ", "Math:y"} << true;
    QTest::newRow("display math closes")
        << QByteArrayList{"$$a", "b$$c"} << QStringList{"Math:b$$", "Text:c"} << false;
    QTest::newRow("\\[ ... \\] over lines")
        << QByteArrayList{"a \\[x", "y\\] b"} << QStringList{"Math:y\\]", "Space: ", "Text:b"}
        << false;
    // Each opener needs its own closer. After \( both \] and $ are ordinary math text, so the line
    // ends with math still open.
    QTest::newRow("\\( opens math; \\] or $ do not close it")
        << QByteArrayList{"\\(x\\]$"} << QStringList{"Math:\\(x\\]$"} << true;
    // The backslash takes the $ as its command character, which leaves 5 as text outside math.
    QTest::newRow("an escaped $ opens no math")
        << QByteArrayList{"\\$5"} << QStringList{"Reserved Word:\\$", "Text:5"} << false;
}

void TestSynTeXSyn::tokens()
{
    QFETCH(QByteArrayList, lines);
    QFETCH(QStringList, expected);
    QFETCH(bool, open);
    TSynTeXSyn h;
    const auto results = TokenizeLines(h, lines);
    QCOMPARE(HighlighterInvariants::Pieces(h, lines.last(), results.last().Tokens), expected);
    // A nonzero state on the last line means that math is still open there.
    QCOMPARE(results.last().EndState != 0, open);
}

QTEST_APPLESS_MAIN(TestSynTeXSyn)
#include "tst_TSynTeXSyn.moc"
