// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynAutoItSyn.h"
#include "highlight/uHighlighterInvariants.h"

#include <QtTest>

// Checks the AutoIt highlighter's description, the general invariants, single-line tokens and
// nested comment blocks. The rows of tokens() start and end in state 0 and compare
// "attribute:text" pieces. commentBlocksNest() instead feeds the state returned for one line into
// the next, since the depth of the blocks has to survive from line to line.
class TestSynAutoItSyn : public QObject
{
    Q_OBJECT

private slots:
    void description();
    void invariants();
    void tokens_data();
    void tokens();
    void commentBlocksNest();
};

void TestSynAutoItSyn::description()
{
    TSynAutoItSyn h;
    QCOMPARE(h.LanguageName(), QString("AutoIt Script"));
    QCOMPARE(h.ComponentName(), QString("SynAutoItSyn1"));
    QCOMPARE(h.DefaultFilter(), QString("AutoIt Scripts (*.aut;*.ini)|*.aut;*.ini"));
    QStringList names;
    for (const TSynHighlighterAttribute& a : h.Attributes())
        names.append(a.Name);
    QCOMPARE(names, (QStringList{"Comment", "Identifier", "Reserved Word", "String", "Number",
                                 "Space", "Symbol", "Preprocessor", "Variable", "Macro"}));
    // The sample source must use as many attributes as are defined, so a new attribute has to
    // appear there too.
    QCOMPARE(HighlighterInvariants::AttributesUsed(h, h.SampleSource().toUtf8()).size(),
             names.size());
}

void TestSynAutoItSyn::invariants()
{
    TSynAutoItSyn h;
    const QString fault = HighlighterInvariants::CheckAll(h);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestSynAutoItSyn::tokens_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QStringList>("expected");

    // The signs "$" and "@" belong to the variable and macro tokens, and "local" is a keyword
    // although written in small letters.
    QTest::newRow("keywords without regard to case, variables, macros")
        << QByteArray("local $In=@ScriptDir")
        << QStringList{"Reserved Word:local", "Space: ", "Variable:$In",
                       "Symbol:=", "Macro:@ScriptDir"};
    QTest::newRow("doubled quotes stay in the string")
        << QByteArray("\"a\"\"b\"&'c''d'")
        << QStringList{"String:\"a\"\"b\"", "Symbol:&", "String:'c''d'"};
    // Inside the open string the semicolon starts no comment.
    QTest::newRow("unterminated string ends with its line")
        << QByteArray("$s = \"abc ; no comment")
        << QStringList{"Variable:$s",
                       "Space: ", "Symbol:=", "Space: ", "String:\"abc ; no comment"};
    QTest::newRow("numbers and a comment")
        << QByteArray("0xFF+1.5e3 ; note")
        << QStringList{"Number:0xFF", "Symbol:+", "Number:1.5e3", "Space: ", "Comment:; note"};
    QTest::newRow("directive line")
        << QByteArray("#include-once") << QStringList{"Preprocessor:#include-once"};
    QTest::newRow("a '#' inside a line is no directive")
        << QByteArray("$a#b") << QStringList{"Variable:$a", "Symbol:#", "Identifier:b"};
    // The word begins with "#cs", which opens a comment block, so the highlighter must look at the
    // whole word. The check for state 0 in tokens() shows that no block was opened.
    QTest::newRow("#csv is no comment block")
        << QByteArray("#csv") << QStringList{"Preprocessor:#csv"};
}

void TestSynAutoItSyn::tokens()
{
    QFETCH(QByteArray, line);
    QFETCH(QStringList, expected);
    TSynAutoItSyn h;
    TJexTokenList tokens;
    const TJexLineState end =
        h.TokenizeLine(line.constData(), static_cast<int>(line.size()), 0, tokens);
    QCOMPARE(HighlighterInvariants::Pieces(h, line, tokens), expected);
    QCOMPARE(end, 0u);
}

void TestSynAutoItSyn::commentBlocksNest()
{
    // Each line and whether it shows as a comment; the outer block ends at the second closer.
    const QList<QPair<QByteArray, bool>> lines{
        {"#CS outer", true}, {"$x = 1", true},        {"  #comments-start", true},
        {"#ce", true},       {"\"open string", true}, {"#Comments-End ; done", true},
        {"$x = 1", false},   {"#ce", false}};
    // The depth over the lines: "#CS" 1, "#comments-start" 2, "#ce" 1, "#Comments-End" 0. The open
    // quote in between is plain comment text, and the last "#ce" finds no block, so it is not a
    // comment and leaves the state at 0.
    TSynAutoItSyn h;
    TJexTokenList tokens;
    TJexLineState state = 0;
    for (const auto& [line, comment] : lines) {
        // The state goes in and comes back on each pass. The same token list is used throughout,
        // so a call must replace the tokens of the line before.
        state = h.TokenizeLine(line.constData(), static_cast<int>(line.size()), state, tokens);
        const QStringList pieces = HighlighterInvariants::Pieces(h, line, tokens);
        // True only if the entire line is a single comment token, leading blanks and the text
        // after a closer included. For the other lines it is enough that they are anything else.
        QCOMPARE(pieces == QStringList{"Comment:" + QString::fromUtf8(line)}, comment);
    }
    QCOMPARE(state, 0u);
}

QTEST_APPLESS_MAIN(TestSynAutoItSyn)
#include "tst_TSynAutoItSyn.moc"
