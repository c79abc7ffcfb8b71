// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/highlight/uLineWalker.h"
#include "core/languages/TSynCppSyn.h"
#include "highlight/uHighlighterInvariants.h"

#include <QtTest>

// Checks the C++ highlighter on single lines and on lines that carry something over. Single-line
// rows start from state 0 and say whether the line ends with something open. Multi-line rows give
// a whole text to the line walker and compare the pieces of its last line, which must end in state
// 0; their earlier lines matter through the state they hand on. Block comments, raw strings and
// text continued by a backslash are followed this way.
class TestSynCppSyn : public QObject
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

void TestSynCppSyn::description()
{
    TSynCppSyn h;
    QCOMPARE(h.LanguageName(), QString("C++"));
    QCOMPARE(h.ComponentName(), QString("SynCppSyn1"));
    QCOMPARE(h.DefaultFilter(), QString("C++ files (*.cpp,*.h,*.hpp)|*.cpp;*.h;*.hpp"));
    QStringList names;
    for (const TSynHighlighterAttribute& a : h.Attributes())
        names.append(a.Name);
    QCOMPARE(names, (QStringList{"Comment", "Identifier", "Reserved Word", "String", "Char",
                                 "Number", "Space", "Symbol", "Preprocessor", "Documentation"}));
    QCOMPARE(h.DefaultAttributes().Keyword, h.AttributeIndex("Reserved Word"));
    QCOMPARE(HighlighterInvariants::AttributesUsed(h, h.SampleSource().toUtf8()).size(),
             names.size());
}

void TestSynCppSyn::invariants()
{
    TSynCppSyn h;
    const QString fault = HighlighterInvariants::CheckAll(h);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestSynCppSyn::tokens_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("open"); // something is left open at the end

    QTest::newRow("keywords, C++20 ones too")
        << QByteArray("co_await constinit char8_t requires")
        << QStringList{"Reserved Word:co_await", "Space: ", "Reserved Word:constinit", "Space: ",
                       "Reserved Word:char8_t",  "Space: ", "Reserved Word:requires"}
        << false;
    // größe_1 has 7 characters but 9 bytes in UTF-8, and the line is passed with its length in
    // bytes. The identifier has to cover all 9, or the piece would break off too early.
    QTest::newRow("keywords are case-sensitive, non-ASCII identifiers")
        << QByteArray("Int größe_1")
        << QStringList{"Identifier:Int", "Space: ", "Identifier:größe_1"} << false;
    QTest::newRow("numbers") << QByteArray("0x1Fu 1'000'000 1.5e-3f .5 0b101 7ull")
                             << QStringList{"Number:0x1Fu", "Space: ",        "Number:1'000'000",
                                            "Space: ",      "Number:1.5e-3f", "Space: ",
                                            "Number:.5",    "Space: ",        "Number:0b101",
                                            "Space: ",      "Number:7ull"}
                             << false;
    QTest::newRow("escaped quote and char")
        << QByteArray("\"a\\\"b\"+'\\''")
        << QStringList{"String:\"a\\\"b\"", "Symbol:+", "Char:'\\''"} << false;
    // L and u8 join the literal because the quote follows at once. Lx is no prefix, so it stays an
    // identifier and the string begins at its quote.
    QTest::newRow("encoding prefixes belong to the literal")
        << QByteArray("L\"a\" u8'b' Lx\"c\"")
        << QStringList{"String:L\"a\"", "Space: ",       "Char:u8'b'",
                       "Space: ",       "Identifier:Lx", "String:\"c\""}
        << false;
    QTest::newRow("unterminated string ends with the line")
        << QByteArray("\"abc") << QStringList{"String:\"abc"} << false;
    QTest::newRow("backslash at the end continues the string")
        << QByteArray("\"abc\\") << QStringList{"String:\"abc\\"} << true;
    QTest::newRow("comments") << QByteArray("a/*b*/c // d /* e")
                              << QStringList{"Identifier:a", "Comment:/*b*/", "Identifier:c",
                                             "Space: ", "Comment:// d /* e"}
                              << false;
    QTest::newRow("block comment left open")
        << QByteArray("x /* y") << QStringList{"Identifier:x", "Space: ", "Comment:/* y"} << true;
    // Blanks part the pieces of a directive, so # and include come out separately here. The //
    // inside the quoted file name is not a comment; the one after the blank is, and it takes its
    // own attribute.
    QTest::newRow("directive with a comment")
        << QByteArray("  # include \"a//b.h\" // why")
        << QStringList{"Space:  ", "Preprocessor:#",          "Space: ", "Preprocessor:include",
                       "Space: ",  "Preprocessor:\"a//b.h\"", "Space: ", "Comment:// why"}
        << false;
    QTest::newRow("hash later in the line is a symbol")
        << QByteArray("x # y")
        << QStringList{"Identifier:x", "Space: ", "Symbol:#", "Space: ", "Identifier:y"} << false;
    QTest::newRow("raw string with delimiter")
        << QByteArray("R\"x(a)\" )x\" b")
        << QStringList{"String:R\"x(a)\" )x\"", "Space: ", "Identifier:b"} << false;
    // The first R has a blank after it and is a name. In u8R"(")" the delimiter is empty, so the
    // quote between the parentheses is text and )" closes the string.
    QTest::newRow("R without a quote is an identifier")
        << QByteArray("R (u8R\"(\")\")")
        << QStringList{"Identifier:R", "Space: ", "Symbol:(", "String:u8R\"(\")\"", "Symbol:)"}
        << false;
    QTest::newRow("raw string left open")
        << QByteArray("LR\"--(text") << QStringList{"String:LR\"--(text"} << true;
    QTest::newRow("documentation comments, the empty comment is none")
        << QByteArray("/** d */ /*! q */ /**/ /* c */")
        << QStringList{"Documentation:/** d */", "Space: ", "Documentation:/*! q */", "Space: ",
                       "Comment:/**/",           "Space: ", "Comment:/* c */"}
        << false;
    QTest::newRow("documentation lines")
        << QByteArray("x; /// d")
        << QStringList{"Identifier:x", "Symbol:;", "Space: ", "Documentation:/// d"} << false;
}

void TestSynCppSyn::tokens()
{
    QFETCH(QByteArray, line);
    QFETCH(QStringList, expected);
    QFETCH(bool, open);
    TSynCppSyn h;
    TJexTokenList tokens;
    const TJexLineState end =
        h.TokenizeLine(line.constData(), static_cast<int>(line.size()), 0, tokens);
    QCOMPARE(HighlighterInvariants::Pieces(h, line, tokens), expected);
    QCOMPARE(end != 0, open);
}

void TestSynCppSyn::multiLine_data()
{
    // Lines of a text; the expected tokens of its last line.
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("block comment closes") << QByteArrayList{"a /* b", "", "c */ d"}
                                          << QStringList{"Comment:c */", "Space: ", "Identifier:d"};
    QTest::newRow("string continued by backslash")
        << QByteArrayList{"s = \"a\\", "b\" c"}
        << QStringList{"String:b\"", "Space: ", "Identifier:c"};
    // No # stands on the second line. It counts as part of the directive because of the backslash
    // before it, so even int and 1 get the Preprocessor attribute.
    QTest::newRow("directive continued by backslash")
        << QByteArrayList{"#define A \\", "  int 1"}
        << QStringList{"Space:  ", "Preprocessor:int", "Space: ", "Preprocessor:1"};
    QTest::newRow("directive ends without backslash")
        << QByteArrayList{"#define A \\", "  B", "int"} << QStringList{"Reserved Word:int"};
    // The state has to hold two things at once: the open comment and the directive around it. With
    // the comment alone, B would come back as an identifier.
    QTest::newRow("directive goes on after a comment inside it")
        << QByteArrayList{"#if A /* x", "y */ B"}
        << QStringList{"Comment:y */", "Space: ", "Preprocessor:B"};
    QTest::newRow("line comment continued by backslash")
        << QByteArrayList{"x; // a \\", "b \\", "c"} << QStringList{"Comment:c"};
    // The backslash carries on the comment, not just the directive, so int is comment text.
    QTest::newRow("comment in a directive continued by backslash")
        << QByteArrayList{"#define A // c \\", "int"} << QStringList{"Comment:int"};
    // Neither )a" nor )" matches the delimiter ab, so the string stays open through the second
    // line. The state handed on must therefore let a later line recognise the delimiter, and not
    // just say that a raw string is open.
    QTest::newRow("raw string ends only at its own delimiter")
        << QByteArrayList{"R\"ab(", ")a\" )\"", ")ab\"x"}
        << QStringList{"String:)ab\"", "Identifier:x"};
    QTest::newRow("documentation comment over lines")
        << QByteArrayList{"/**", " * text", " */ int"}
        << QStringList{"Documentation: */", "Space: ", "Reserved Word:int"};
    QTest::newRow("documentation line continued by backslash")
        << QByteArrayList{"/// a \\", "b"} << QStringList{"Documentation:b"};
}

void TestSynCppSyn::multiLine()
{
    QFETCH(QByteArrayList, lines);
    QFETCH(QStringList, expected);
    TSynCppSyn h;
    const auto results = TokenizeLines(h, lines);
    QCOMPARE(HighlighterInvariants::Pieces(h, lines.last(), results.last().Tokens), expected);
    // A row that left something open on its last line would fail here, whatever its pieces; such
    // cases belong in the single-line rows with their flag.
    QCOMPARE(results.last().EndState, 0u);
}

// This main creates no application object, so the tests cannot rely on one or on its event loop.
// The .moc include after it is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(TestSynCppSyn)
#include "tst_TSynCppSyn.moc"
