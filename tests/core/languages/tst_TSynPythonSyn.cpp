// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/highlight/uLineWalker.h"
#include "core/languages/TSynPythonSyn.h"
#include "highlight/uHighlighterInvariants.h"

#include <QtTest>

// Checks the Python highlighter: its descriptive data, the general invariants, and the exact
// tokens of single lines and short texts. Much of the work is in the strings, which differ in
// prefix, in quote kind, in whether they may run past the line end, and in whether they count as
// documentation. A triple-quoted string is documentation when it starts its line and a plain
// string when code comes before it. The multi-line rows show that the line state keeps both the
// quote kind and that choice until the string closes.
class TestSynPythonSyn : public QObject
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

void TestSynPythonSyn::description()
{
    TSynPythonSyn h;
    QCOMPARE(h.LanguageName(), QString("Python"));
    QCOMPARE(h.ComponentName(), QString("SynPythonSyn1"));
    QCOMPARE(h.DefaultFilter(), QString("Python files (*.py)|*.py"));
    QStringList names;
    for (const TSynHighlighterAttribute& a : h.Attributes())
        names.append(a.Name);
    QCOMPARE(names, (QStringList{"Comment", "Identifier", "Reserved Word", "String", "Number",
                                 "Space", "Symbol", "Documentation"}));
    // The default is an index into the attribute list, so it is compared with the index found by
    // name.
    QCOMPARE(h.DefaultAttributes().Keyword, h.AttributeIndex("Reserved Word"));
    QCOMPARE(h.DefaultAttributes().String, h.AttributeIndex("String"));
    QCOMPARE(HighlighterInvariants::AttributesUsed(h, h.SampleSource().toUtf8()).size(),
             names.size());
}

void TestSynPythonSyn::invariants()
{
    TSynPythonSyn h;
    const QString fault = HighlighterInvariants::CheckAll(h);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestSynPythonSyn::tokens_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("open"); // something is left open at the end

    // Case decides: None is reserved, but true in lower case is an ordinary identifier.
    QTest::newRow("keywords are case-sensitive")
        << QByteArray("None nonlocal true")
        << QStringList{"Reserved Word:None", "Space: ", "Reserved Word:nonlocal",
                       "Space: ", "Identifier:true"}
        << false;
    QTest::newRow("soft keywords and builtins are identifiers")
        << QByteArray("match print self")
        << QStringList{"Identifier:match", "Space: ", "Identifier:print",
                       "Space: ", "Identifier:self"}
        << false;
    // A number may begin with a dot, have an underscore right after its 0x prefix, and end in j.
    QTest::newRow("numbers") << QByteArray("0x_1F 1_000 1.5e-3 .5 0b101 0o17 2j")
                             << QStringList{"Number:0x_1F",  "Space: ", "Number:1_000", "Space: ",
                                            "Number:1.5e-3", "Space: ", "Number:.5",    "Space: ",
                                            "Number:0b101",  "Space: ", "Number:0o17",  "Space: ",
                                            "Number:2j"}
                             << false;
    QTest::newRow("both quotes, escaped quote")
        << QByteArray("'a\\'b'+\"c\"") << QStringList{"String:'a\\'b'", "Symbol:+", "String:\"c\""}
        << false;
    // Prefix letters directly before the quote join the string in any case. x is no string prefix,
    // so it stays an identifier and the string starts at the quote.
    QTest::newRow("prefixes in any case belong to the string")
        << QByteArray("rb'a' Rf\"b\" T'c' x'd'")
        << QStringList{"String:rb'a'", "Space: ", "String:Rf\"b\"", "Space: ",
                       "String:T'c'",  "Space: ", "Identifier:x",   "String:'d'"}
        << false;
    QTest::newRow("hash in a string is no comment")
        << QByteArray("s = '#x'  # y")
        << QStringList{"Identifier:s", "Space: ",  "Symbol:=",   "Space: ",
                       "String:'#x'",  "Space:  ", "Comment:# y"}
        << false;
    QTest::newRow("single quotes end with the line")
        << QByteArray("'abc") << QStringList{"String:'abc"} << false;
    // The backslash as last character is what makes the difference from the row above: the same
    // string without it ends with the line and leaves state 0.
    QTest::newRow("backslash at the end continues a single-quoted string")
        << QByteArray("'abc\\") << QStringList{"String:'abc\\"} << true;
    // A single quote inside does not close the triple-quoted string. The two double quotes after
    // it are an empty string and must not be taken for the start of a triple quote, which would
    // leave the line open.
    QTest::newRow("triple quotes on one line, empty string before")
        << QByteArray("''' a ' '''\"\"") << QStringList{"Documentation:''' a ' '''", "String:\"\""}
        << false;
    QTest::newRow("triple quotes left open")
        << QByteArray("x = \"\"\"doc")
        << QStringList{"Identifier:x", "Space: ", "Symbol:=", "Space: ", "String:\"\"\"doc"}
        << true;
    QTest::newRow("decorator") << QByteArray("@property")
                               << QStringList{"Symbol:@", "Identifier:property"} << false;
    // Neither the indent nor the prefix r counts as code before the string, so it is still
    // documentation. Code after it on the same line makes no difference.
    QTest::newRow("triple-quoted string starting its line is documentation")
        << QByteArray("    r'''doc''' + x") << QStringList{"Space:    ", "Documentation:r'''doc'''",
                                                           "Space: ",    "Symbol:+",
                                                           "Space: ",    "Identifier:x"}
        << false;
    QTest::newRow("triple-quoted string after code is a string")
        << QByteArray("x = \"\"\"s\"\"\"")
        << QStringList{"Identifier:x", "Space: ", "Symbol:=", "Space: ", "String:\"\"\"s\"\"\""}
        << false;
    // Starting the line is not enough; without triple quotes it remains a string.
    QTest::newRow("single-quoted string starting its line is a string")
        << QByteArray("'s'") << QStringList{"String:'s'"} << false;
}

void TestSynPythonSyn::tokens()
{
    QFETCH(QByteArray, line);
    QFETCH(QStringList, expected);
    QFETCH(bool, open);
    TSynPythonSyn h;
    TJexTokenList tokens;
    const TJexLineState end =
        h.TokenizeLine(line.constData(), static_cast<int>(line.size()), 0, tokens);
    QCOMPARE(HighlighterInvariants::Pieces(h, line, tokens), expected);
    QCOMPARE(end != 0, open);
}

void TestSynPythonSyn::multiLine_data()
{
    // Lines of a text; the expected tokens of its last line.
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<QStringList>("expected");

    // The second line has one double quote, a space and then two more, so there are never three in
    // a row and nothing closes. The three on the last line do.
    QTest::newRow("triple double quotes close only at their own kind")
        << QByteArrayList{"\"\"\"a", "''' \" \"\" # no comment", "b\"\"\" c"}
        << QStringList{"Documentation:b\"\"\"", "Space: ", "Identifier:c"};
    // On the second line the backslash takes the first quote, which leaves only two before the
    // space. The three after b close the string, and x is code.
    QTest::newRow("triple single quotes with an escaped quote")
        << QByteArrayList{"f'''a", "\\''' b'''x"}
        << QStringList{"Documentation:\\''' b'''", "Identifier:x"};
    // The backslash carries the string over one line end; after its closing quote, if is a keyword
    // again.
    QTest::newRow("string continued by backslash")
        << QByteArrayList{"s = 'a\\", "b' if"}
        << QStringList{"String:b'", "Space: ", "Reserved Word:if"};
    // The last line alone does not show how the string began, so the state has to carry the
    // documentation attribute. The indent belongs to the string here and is not a space token.
    QTest::newRow("docstring over lines keeps its attribute")
        << QByteArrayList{"def f():", "    \"\"\"Doc", "    more\"\"\" x"}
        << QStringList{"Documentation:    more\"\"\"", "Space: ", "Identifier:x"};
    // Here s = stood before the opener, so the continued line must stay a string although nothing
    // comes before it on its own line.
    QTest::newRow("string over lines after code stays a string")
        << QByteArrayList{"s = '''a", "b'''"} << QStringList{"String:b'''"};
}

void TestSynPythonSyn::multiLine()
{
    QFETCH(QByteArrayList, lines);
    QFETCH(QStringList, expected);
    TSynPythonSyn h;
    const auto results = TokenizeLines(h, lines);
    QCOMPARE(HighlighterInvariants::Pieces(h, lines.last(), results.last().Tokens), expected);
    // Each text in this table has to close what it opens. A row that ends inside a string would
    // need an "open" column first.
    QCOMPARE(results.last().EndState, 0u);
}

QTEST_APPLESS_MAIN(TestSynPythonSyn)
#include "tst_TSynPythonSyn.moc"
