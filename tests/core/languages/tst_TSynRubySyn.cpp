// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/highlight/uLineWalker.h"
#include "core/languages/TSynRubySyn.h"
#include "highlight/uHighlighterInvariants.h"

#include <QtTest>

// Checks the Ruby highlighter from outside: its description, its general invariants and the tokens
// it produces. Each slot ending in _data fills a table, and Qt Test runs the slot of the same name
// without the suffix once per row, so column names and types have to agree with the QFETCH lines.
// tokens() reads one line from state 0, while multiLine() carries the state through several lines
// and looks at the last. Both compare pieces written as "attribute:text" and take a nonzero end
// state to mean that something is still open.
class TestSynRubySyn : public QObject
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

void TestSynRubySyn::description()
{
    TSynRubySyn h;
    QCOMPARE(h.LanguageName(), QString("Ruby"));
    QCOMPARE(h.ComponentName(), QString("SynRubySyn1"));
    QCOMPARE(h.DefaultFilter(), QString("Ruby Files (*.rb,*.rbw)|*.rb;*.rbw"));
    QStringList names;
    for (const TSynHighlighterAttribute& a : h.Attributes())
        names.append(a.Name);
    // The list comparison covers order as well as names, so adding, renaming or moving an
    // attribute fails here.
    QCOMPARE(names, (QStringList{"Comment", "Identifier", "Reserved Word", "String", "Number",
                                 "Space", "Symbol", "Variable"}));
    QCOMPARE(h.DefaultAttributes().Keyword, h.AttributeIndex("Reserved Word"));
    QCOMPARE(h.DefaultAttributes().String, h.AttributeIndex("String"));
    // The number of attributes found in the sample has to equal the number declared, so a new
    // attribute also needs a place in SampleSource().
    QCOMPARE(HighlighterInvariants::AttributesUsed(h, h.SampleSource().toUtf8()).size(),
             names.size());
}

void TestSynRubySyn::invariants()
{
    TSynRubySyn h;
    // The extra texts are edge cases: sigils with no name, a block comment with and without an
    // end, =begin after __END__, and =begin inside an open string.
    const QString fault =
        HighlighterInvariants::CheckAll(h, {"@", "@@", "$", "=begin\n\n=end\n@x", "=begin",
                                            "__END__\n=begin\nx", "'open\n=begin\n'"});
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestSynRubySyn::tokens_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("open"); // something is left open at the end

    QTest::newRow("reserved words, case-sensitive")
        << QByteArray("unless ensure yield End")
        << QStringList{"Reserved Word:unless", "Space: ", "Reserved Word:ensure", "Space: ",
                       "Reserved Word:yield",  "Space: ", "Identifier:End"}
        << false;
    // A digit or a punctuation mark can also name a global, so $0 and $! are each a single
    // variable.
    QTest::newRow("instance, class and global variables")
        << QByteArray("@a+@@b,$c;$0 $!")
        << QStringList{"Variable:@a", "Symbol:+",    "Variable:@@b", "Symbol:,",   "Variable:$c",
                       "Symbol:;",    "Variable:$0", "Space: ",      "Variable:$!"}
        << false;
    // The @ is followed by a space and the $ by the end of the line, so neither has a name to
    // attach to.
    QTest::newRow("lone sigils are symbols")
        << QByteArray("a @ b $") << QStringList{"Identifier:a", "Space: ", "Symbol:@", "Space: ",
                                                "Identifier:b", "Space: ", "Symbol:$"}
        << false;
    QTest::newRow("interpolation stays in the string; comments")
        << QByteArray("\"#{@x}\" # note")
        << QStringList{"String:\"#{@x}\"", "Space: ", "Comment:# note"} << false;
    QTest::newRow("numbers") << QByteArray("1_000 0x1F 0b11 2.5e-3")
                             << QStringList{"Number:1_000", "Space: ", "Number:0x1F",  "Space: ",
                                            "Number:0b11",  "Space: ", "Number:2.5e-3"}
                             << false;
    // The end state is nonzero because only a later =end line closes the block.
    QTest::newRow("=begin opens a block comment")
        << QByteArray("=begin doc") << QStringList{"Comment:=begin doc"} << true;
    // The marker has to end as a word; here more letters follow, so the = is split off and nothing
    // stays open.
    QTest::newRow("=beginning is code")
        << QByteArray("=beginning") << QStringList{"Symbol:=", "Identifier:beginning"} << false;
    // A false here-document would turn the following lines into string text, so the end state has
    // to be 0 too.
    QTest::newRow("append and singleton class are no here-documents")
        << QByteArray("class << self; a <<b; a << \"c\"")
        << QStringList{"Reserved Word:class",
                       "Space: ",
                       "Symbol:<<",
                       "Space: ",
                       "Reserved Word:self",
                       "Symbol:;",
                       "Space: ",
                       "Identifier:a",
                       "Space: ",
                       "Symbol:<<",
                       "Identifier:b",
                       "Symbol:;",
                       "Space: ",
                       "Identifier:a",
                       "Space: ",
                       "Symbol:<<",
                       "Space: ",
                       "String:\"c\""}
        << false;
    // What precedes the slash decides: after =~ it opens a pattern, which keeps its inner space
    // and the trailing i, and after the identifier x it is an operator.
    QTest::newRow("regular expression after =~, division after a variable")
        << QByteArray("if x =~ /a b/i then x / 2")
        << QStringList{"Reserved Word:if",   "Space: ", "Identifier:x",  "Space: ",
                       "Symbol:=~",          "Space: ", "String:/a b/i", "Space: ",
                       "Reserved Word:then", "Space: ", "Identifier:x",  "Space: ",
                       "Symbol:/",           "Space: ", "Number:2"}
        << false;
}

void TestSynRubySyn::tokens()
{
    QFETCH(QByteArray, line);
    QFETCH(QStringList, expected);
    QFETCH(bool, open);
    TSynRubySyn h;
    TJexTokenList tokens;
    // The 0 is the state at the start of a text; the returned value is what the next line would
    // start from.
    const TJexLineState end =
        h.TokenizeLine(line.constData(), static_cast<int>(line.size()), 0, tokens);
    QCOMPARE(HighlighterInvariants::Pieces(h, line, tokens), expected);
    QCOMPARE(end != 0, open);
}

void TestSynRubySyn::multiLine_data()
{
    // Lines of a text; the expected tokens of its last line and whether it leaves one open.
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("open");

    QTest::newRow("inside =begin")
        << QByteArrayList{"=begin", "def x"} << QStringList{"Comment:def x"} << true;
    QTest::newRow("=end closes") << QByteArrayList{"=begin", "x", "=end", "def"}
                                 << QStringList{"Reserved Word:def"} << false;
    // The open string wins over the marker at the start of line two. Its closing quote ends the
    // state, so @b is a variable again.
    QTest::newRow("=begin inside a string is no comment")
        << QByteArrayList{"'a", "=begin' @b"}
        << QStringList{"String:=begin'", "Space: ", "Variable:@b"} << false;
    // Nothing closes this section, so the state is still nonzero on the last line.
    QTest::newRow("data after __END__")
        << QByteArrayList{"__END__", "def @x"} << QStringList{"Comment:def @x"} << true;
    QTest::newRow("squiggly here-document")
        << QByteArrayList{"s = <<~EOS", "  x", "  EOS"} << QStringList{"String:  EOS"} << false;
    // "EOS x" does not close the text, since the terminator has to stand alone on its line. The
    // quotes in the opener are not part of the terminator, and the indented EOS is accepted
    // because of the dash.
    QTest::newRow("dash here-document, quoted")
        << QByteArrayList{"s = <<-'EOS'", "EOS x", "    EOS"} << QStringList{"String:    EOS"}
        << false;
}

void TestSynRubySyn::multiLine()
{
    QFETCH(QByteArrayList, lines);
    QFETCH(QStringList, expected);
    QFETCH(bool, open);
    TSynRubySyn h;
    const auto results = TokenizeLines(h, lines);
    QCOMPARE(HighlighterInvariants::Pieces(h, lines.last(), results.last().Tokens), expected);
    QCOMPARE(results.last().EndState != 0, open);
}

// No application object is created, so the slots can't rely on one. The moc file is included below
// because a Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(TestSynRubySyn)
#include "tst_TSynRubySyn.moc"
