// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynIdlSyn.h"
#include "highlight/uHighlighterInvariants.h"

#include <QtTest>

// Checks the CORBA IDL highlighter on single lines: directives, keywords whose case matters, wide
// literals and numbers. Each row of tokens_data gives a line, the state it starts in, its expected
// pieces and whether it leaves something open. The one row that does is a directive continued by a
// backslash; the others must end in state 0. Carry-over between lines is left to the samples in
// invariants.
class TestSynIdlSyn : public QObject
{
    Q_OBJECT

private slots:
    void description();
    void invariants();
    void tokens_data();
    void tokens();
};

void TestSynIdlSyn::description()
{
    TSynIdlSyn h;
    QCOMPARE(h.LanguageName(), QString("CORBA IDL"));
    QCOMPARE(h.ComponentName(), QString("SynIdlSyn1"));
    QCOMPARE(h.DefaultFilter(), QString("CORBA IDL Files (*.idl)|*.idl"));
    QStringList names;
    for (const TSynHighlighterAttribute& a : h.Attributes())
        names.append(a.Name);
    // Order and names are both fixed by this comparison. Preprocessor comes last, as the ninth
    // attribute.
    QCOMPARE(names, (QStringList{"Comment", "Identifier", "Reserved Word", "String", "Char",
                                 "Number", "Space", "Symbol", "Preprocessor"}));
    // The sample source has to show as many attributes as are declared, so it must contain at
    // least one directive, one character literal and one comment, among others.
    QCOMPARE(HighlighterInvariants::AttributesUsed(h, h.SampleSource().toUtf8()).size(),
             names.size());
}

void TestSynIdlSyn::invariants()
{
    TSynIdlSyn h;
    // The first sample stacks two things that cross a line end: a directive continued by a
    // backslash, and a block comment opened on its second line and closed on the third. The other
    // two end inside an open quote.
    const QString fault = HighlighterInvariants::CheckAll(
        h, {"#define X \\\n  1 /* a\n b */ y", "#pragma prefix \"x", "L\"w\" L'c' L"});
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestSynIdlSyn::tokens_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<uint>("startState");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("open");

    // Spaces and comments in a directive keep their own attributes.
    QTest::newRow("preprocessor line with a comment")
        << QByteArray("#pragma prefix \"omg.org\" // c") << 0u
        << QStringList{"Preprocessor:#pragma",     "Space: ", "Preprocessor:prefix", "Space: ",
                       "Preprocessor:\"omg.org\"", "Space: ", "Comment:// c"}
        << false;
    // Spaces before '#' do not stop the line from being a directive. The backslash is the very
    // last character, which is why the end state must be non-zero.
    QTest::newRow("continued directive")
        << QByteArray("  #define A \\") << 0u
        << QStringList{"Space:  ", "Preprocessor:#define", "Space: ", "Preprocessor:A",
                       "Space: ",  "Preprocessor:\\"}
        << true;
    // The "};" at the end touches and is one Symbol entry, whereas "{" stands between spaces and
    // is an entry of its own.
    QTest::newRow("component words")
        << QByteArray("component C supports I { provides Facet f; };") << 0u
        << QStringList{"Reserved Word:component",
                       "Space: ",
                       "Identifier:C",
                       "Space: ",
                       "Reserved Word:supports",
                       "Space: ",
                       "Identifier:I",
                       "Space: ",
                       "Symbol:{",
                       "Space: ",
                       "Reserved Word:provides",
                       "Space: ",
                       "Identifier:Facet",
                       "Space: ",
                       "Identifier:f",
                       "Symbol:;",
                       "Space: ",
                       "Symbol:};"}
        << false;
    // TRUE and Object are reserved in exactly this spelling. A lookup that ignored case would also
    // turn true and object into Reserved Words and fail here.
    QTest::newRow("case of keywords counts")
        << QByteArray("TRUE true Object object") << 0u
        << QStringList{"Reserved Word:TRUE",   "Space: ", "Identifier:true",  "Space: ",
                       "Reserved Word:Object", "Space: ", "Identifier:object"}
        << false;
    // The L belongs to the literal it precedes. Without the C++ escapes the first literal reads
    // L"w\"", so its middle quote is escaped and only the last one closes it.
    QTest::newRow("wide strings and characters")
        << QByteArray("L\"w\\\"\" L'x' '\\n'") << 0u
        << QStringList{"String:L\"w\\\"\"", "Space: ", "Char:L'x'", "Space: ", "Char:'\\n'"}
        << false;
    // The d suffix stays with 12.50, and 1.5e-3 keeps its sign, so each number is one token.
    QTest::newRow("numbers") << QByteArray("0x1F 017 1.5e-3 12.50d") << 0u
                             << QStringList{"Number:0x1F",   "Space: ", "Number:017",   "Space: ",
                                            "Number:1.5e-3", "Space: ", "Number:12.50d"}
                             << false;
    QTest::newRow("unterminated string ends with its line")
        << QByteArray("\"abc /* d") << 0u << QStringList{"String:\"abc /* d"} << false;
}

void TestSynIdlSyn::tokens()
{
    QFETCH(QByteArray, line);
    QFETCH(uint, startState);
    QFETCH(QStringList, expected);
    QFETCH(bool, open);
    TSynIdlSyn h;
    TJexTokenList tokens;
    const TJexLineState end =
        h.TokenizeLine(line.constData(), static_cast<int>(line.size()), startState, tokens);
    QCOMPARE(HighlighterInvariants::Pieces(h, line, tokens), expected);
    QCOMPARE(end != 0, open);
}

QTEST_APPLESS_MAIN(TestSynIdlSyn)
#include "tst_TSynIdlSyn.moc"
