// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynBaanSyn.h"
#include "highlight/uHighlighterInvariants.h"

#include <QtTest>

// Checks the Baan 4GL highlighter's description, the general invariants and the tokens of single
// lines. A row holds the line, whether something stays open at its end and the expected
// "attribute:text" pieces, and tokens() compares these after one TokenizeLine() call from state 0.
// Much of the data concerns labels, which depend on a word's position in the line, its dots and
// whether it is a keyword.
class TestSynBaanSyn : public QObject
{
    Q_OBJECT

private slots:
    void description();
    void invariants();
    void tokens_data();
    void tokens();
};

void TestSynBaanSyn::description()
{
    TSynBaanSyn h;
    QCOMPARE(h.LanguageName(), QString("Baan 4GL"));
    QCOMPARE(h.ComponentName(), QString("SynBaanSyn1"));
    QCOMPARE(h.DefaultFilter(), QString("Baan 4GL files (*.cln)|*.cln"));
    QStringList names;
    for (const TSynHighlighterAttribute& a : h.Attributes())
        names.append(a.Name);
    QCOMPARE(names, (QStringList{"Comment", "Identifier", "Reserved Word", "String", "Number",
                                 "Space", "Symbol", "Preprocessor", "Label"}));
    // Equal counts mean that the sample source shows all the attributes defined, the label and the
    // preprocessor line among them.
    QCOMPARE(HighlighterInvariants::AttributesUsed(h, h.SampleSource().toUtf8()).size(),
             names.size());
}

void TestSynBaanSyn::invariants()
{
    TSynBaanSyn h;
    const QString fault = HighlighterInvariants::CheckAll(h);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// One line from the start state; `open`: something (a comment, a string) goes on into the
// next line.
void TestSynBaanSyn::tokens_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("open");
    QTest::addColumn<QStringList>("expected");

    // Dots are part of a word, so the label is one token up to and including its colon.
    QTest::newRow("section label")
        << QByteArray("before.program:") << false << QStringList{"Label:before.program:"};
    // The indentation here is a tab character; it becomes a Space token and does not stop the
    // label.
    QTest::newRow("event label inside a section")
        << QByteArray("	before.field:") << false << QStringList{"Space:	", "Label:before.field:"};
    QTest::newRow("indented label with dots and a comment")
        << QByteArray("    field.tdsls040.orno: | c") << false
        << QStringList{"Space:    ", "Label:field.tdsls040.orno:", "Space: ", "Comment:| c"};
    // Keywords are tested before labels count: "default" stays a reserved word, and its colon
    // becomes a symbol of its own.
    QTest::newRow("a keyword before a colon is no label")
        << QByteArray("default:") << false << QStringList{"Reserved Word:default", "Symbol::"};
    // Only the first word of a line can be a label, so "a:" gives an identifier and a symbol.
    QTest::newRow("not the line's first word")
        << QByteArray("x = a:") << false
        << QStringList{
               "Identifier:x", "Space: ", "Symbol:=", "Space: ", "Identifier:a", "Symbol::"};
    // Without the C++ escapes the argument reads "a ""b"" c". Each doubled quote stays inside the
    // string, so the token ends only at the last quote.
    QTest::newRow("doubled quote and comment")
        << QByteArray("message(\"a \"\"b\"\" c\") |x") << false
        << QStringList{"Identifier:message", "Symbol:(", "String:\"a \"\"b\"\" c\"",
                       "Symbol:)",           "Space: ",  "Comment:|x"};
    // The rest of the directive line, the number too, is Preprocessor; the bar still starts a
    // comment.
    QTest::newRow("directive with comment")
        << QByteArray("#define MAX.LINES 10 | limit") << false
        << QStringList{"Preprocessor:#define", "Space: ", "Preprocessor:MAX.LINES", "Space: ",
                       "Preprocessor:10",      "Space: ", "Comment:| limit"};
    // The dot must not split the word: "on.case" is one keyword, not two words with a symbol
    // between them.
    QTest::newRow("dotted keyword")
        << QByteArray("on.case i") << false
        << QStringList{"Reserved Word:on.case", "Space: ", "Identifier:i"};
    QTest::newRow("unterminated string ends with its line")
        << QByteArray("x = \"abc") << false
        << QStringList{"Identifier:x", "Space: ", "Symbol:=", "Space: ", "String:\"abc"};
}

void TestSynBaanSyn::tokens()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, open);
    QFETCH(QStringList, expected);
    TSynBaanSyn h;
    TJexTokenList tokens;
    const TJexLineState end =
        h.TokenizeLine(line.constData(), static_cast<int>(line.size()), 0, tokens);
    QCOMPARE(HighlighterInvariants::Pieces(h, line, tokens), expected);
    // Only whether something stays open is compared, not the value of the state. All rows expect
    // false, the unterminated string included.
    QCOMPARE(end != 0, open);
}

QTEST_APPLESS_MAIN(TestSynBaanSyn)
#include "tst_TSynBaanSyn.moc"
