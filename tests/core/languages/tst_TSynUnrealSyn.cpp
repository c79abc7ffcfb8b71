// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynUnrealSyn.h"
#include "highlight/uHighlighterInvariants.h"

#include <QtTest>

// Checks the Unreal highlighter: its names and attribute list, the shared invariants, and the
// tokens of single lines. The table gives each line a start state and says whether the line may
// leave something open for the next. The tokens are turned into "attribute name:text" strings
// before they are compared, so a wrong attribute and a wrong boundary both fail the same check.
class TestSynUnrealSyn : public QObject
{
    Q_OBJECT

private slots:
    void description();
    void invariants();
    void tokens_data();
    void tokens();
};

void TestSynUnrealSyn::description()
{
    TSynUnrealSyn h;
    QCOMPARE(h.LanguageName(), QString("Unreal"));
    QCOMPARE(h.ComponentName(), QString("SynUnrealSyn1"));
    // This language has no file filter; a null QString compares equal to an empty one.
    QCOMPARE(h.DefaultFilter(), QString());
    QStringList names;
    for (const TSynHighlighterAttribute& a : h.Attributes())
        names.append(a.Name);
    QCOMPARE(names, (QStringList{"Comment", "Identifier", "Reserved Word", "String", "Number",
                                 "Space", "Symbol", "Preprocessor", "Name"}));
    // Ties the sample text to the attribute list: each of the nine attributes has to turn up in
    // the sample, or the sizes differ.
    QCOMPARE(HighlighterInvariants::AttributesUsed(h, h.SampleSource().toUtf8()).size(),
             names.size());
}

void TestSynUnrealSyn::invariants()
{
    TSynUnrealSyn h;
    // No extra texts are passed here, unlike in tests for languages with more multi-line
    // constructs.
    const QString fault = HighlighterInvariants::CheckAll(h);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestSynUnrealSyn::tokens_data()
{
    QTest::addColumn<QByteArray>("line");
    // The rows must stream 0u, not 0, as QtTest insists that a value has the exact type of its
    // column. All rows start from state 0, that is, in plain code.
    QTest::addColumn<uint>("startState");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("openAtEnd");

    // Keywords match in any case but keep their spelling in the token. The backslash keeps the
    // inner quote from ending the string, and text in single quotes gets the attribute Name, not
    // String.
    QTest::newRow("modifiers without regard to case, names, escaped quote")
        << QByteArray("Simulated Function X() { s = \"a\\\"b\" $ 'None'; }") << 0u
        << QStringList{"Reserved Word:Simulated",
                       "Space: ",
                       "Reserved Word:Function",
                       "Space: ",
                       "Identifier:X",
                       "Symbol:()",
                       "Space: ",
                       "Symbol:{",
                       "Space: ",
                       "Identifier:s",
                       "Space: ",
                       "Symbol:=",
                       "Space: ",
                       "String:\"a\\\"b\"",
                       "Space: ",
                       "Symbol:$",
                       "Space: ",
                       "Name:'None'",
                       "Symbol:;",
                       "Space: ",
                       "Symbol:}"}
        << false;
    // After "#exec" each word of the line is Preprocessor, with the blanks still separate, until
    // "//" starts a comment. FILE=a.utx stays whole, so neither "=" nor "." splits it.
    QTest::newRow("directive line")
        << QByteArray("#exec OBJ LOAD FILE=a.utx // c") << 0u
        << QStringList{"Preprocessor:#exec", "Space: ", "Preprocessor:OBJ",        "Space: ",
                       "Preprocessor:LOAD",  "Space: ", "Preprocessor:FILE=a.utx", "Space: ",
                       "Comment:// c"}
        << false;
    // The backtick and the word after it form one Preprocessor token. The argument X is an
    // ordinary identifier, and the two closing parentheses touch, so they show as one entry.
    QTest::newRow("backtick macro")
        << QByteArray("`if(`isdefined(X))") << 0u
        << QStringList{"Preprocessor:`if", "Symbol:(",     "Preprocessor:`isdefined",
                       "Symbol:(",         "Identifier:X", "Symbol:))"}
        << false;
    QTest::newRow("numbers") << QByteArray("0x1F 1.5 2") << 0u
                             << QStringList{"Number:0x1F", "Space: ", "Number:1.5",
                                            "Space: ", "Number:2"}
                             << false;
    // The missing quote must not leak into the next line: the end state is 0, whereas the block
    // comment in the row below ends open.
    QTest::newRow("unterminated string ends with its line")
        << QByteArray("\"abc") << 0u << QStringList{"String:\"abc"} << false;
    QTest::newRow("block comment goes on")
        << QByteArray("a /* b") << 0u << QStringList{"Identifier:a", "Space: ", "Comment:/* b"}
        << true;
}

void TestSynUnrealSyn::tokens()
{
    QFETCH(QByteArray, line);
    QFETCH(uint, startState);
    QFETCH(QStringList, expected);
    QFETCH(bool, openAtEnd);
    TSynUnrealSyn h;
    TJexTokenList tokens;
    const TJexLineState end =
        h.TokenizeLine(line.constData(), static_cast<int>(line.size()), startState, tokens);
    QCOMPARE(HighlighterInvariants::Pieces(h, line, tokens), expected);
    // Only zero or not zero is compared, so the highlighter is free to number its open states as
    // it likes.
    QCOMPARE(end != 0, openAtEnd);
}

QTEST_APPLESS_MAIN(TestSynUnrealSyn)
#include "tst_TSynUnrealSyn.moc"
