// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/highlight/TJexPlainHighlighter.h"
#include "core/highlight/TJexRuleHighlighter.h"
#include "highlight/uHighlighterInvariants.h"

#include <QtTest>

namespace {

// The rule kinds C++ and INI files leave out: nested comments of two kinds, strings without
// escapes, multi-line strings with a three-byte delimiter, case-insensitive keywords next to
// case-sensitive ones, '#' line comments and identifiers with '$'.
class TTestRules : public TJexRuleHighlighter
{
public:
    // The indices AddAttribute returns are what the rules refer to, so the attributes have to be
    // added before the rules that use them. The tests find them again by name.
    TTestRules() : TJexRuleHighlighter("Test", "SynTestSyn1", "Test files (*.t)|*.t")
    {
        TJexRuleSet r;
        r.CommentAttribute = AddAttribute("Comment");
        r.IdentifierAttribute = AddAttribute("Identifier");
        const int keyword = AddAttribute("Reserved Word");
        const int string = AddAttribute("String");
        r.NumberAttribute = AddAttribute("Number");
        r.SpaceAttribute = AddAttribute("Space");
        r.SymbolAttribute = AddAttribute("Symbol");
        // The flag at the end of each group asks for the exact case: "BEGIN" is a keyword through
        // the first group, while "nil" misses the second and stays an identifier. Both groups
        // share one attribute.
        r.Keywords = {{{"begin", "end"}, keyword, false}, {{"Nil"}, keyword, true}};
        r.LineComments = {"#"};
        // The flag turns nesting on, so an opener inside a comment of its own kind needs a closer
        // of its own.
        r.BlockComments = {{"(*", "*)", true}, {"{", "}", true}};
        // The triple quote has a backslash escape and may run over several lines. The single quote
        // has 0 for its escape, which means none, and ends with its line.
        r.Strings = {{"\"\"\"", "\"\"\"", '\\', true, string}, {"'", "'", 0, false, string}};
        r.NumberForms = TJexRuleSet::nfDecimal;
        r.IdentifierContinue = "_$";
        SetRules(r);
    }
};

} // namespace

// tokens() compares single lines with readable "Attribute:text" pieces, invariants() runs the
// checks common to all highlighters and adds states carried or foreign, and plainHighlighter()
// covers the tokenizer without language rules.
class TestJexRuleHighlighter : public QObject
{
    Q_OBJECT

private slots:
    void tokens_data();
    void tokens();
    void invariants();
    void plainHighlighter();
};

void TestJexRuleHighlighter::tokens_data()
{
    QTest::addColumn<QByteArray>("line");
    // QTestLib checks the type of each value against its column, so the rows must give 0u and not
    // 0.
    QTest::addColumn<uint>("startState");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("open"); // something is left open at the end

    const QStringList none;
    QTest::newRow("keywords by case")
        << QByteArray("BEGIN Nil nil") << 0u
        << QStringList{"Reserved Word:BEGIN", "Space: ", "Reserved Word:Nil",
                       "Space: ", "Identifier:nil"}
        << false;
    // The depth goes 1, 2 at the inner opener, 1 at the first closer and 0 at the second. Without
    // nesting the comment would end after "b *)".
    QTest::newRow("nested comment closes at its own closer")
        << QByteArray("(* a (* b *) c *)x") << 0u
        << QStringList{"Comment:(* a (* b *) c *)", "Identifier:x"} << false;
    // Two openers and one closer leave depth 1, which the end state has to carry.
    QTest::newRow("nested comment stays open")
        << QByteArray("{ a { b } c") << 0u << QStringList{"Comment:{ a { b } c"} << true;
    QTest::newRow("multi-line string stays open")
        << QByteArray("s = \"\"\"abc") << 0u
        << QStringList{"Identifier:s", "Space: ", "Symbol:=", "Space: ", "String:\"\"\"abc"}
        << true;
    // With no escape character the backslash is ordinary text, so the quote right after it closes
    // the string and "b" is code again.
    QTest::newRow("string without escape ends at the quote")
        << QByteArray("'a\\' b") << 0u << QStringList{"String:'a\\'", "Space: ", "Identifier:b"}
        << false;
    // With the decimal form alone the point is no part of a number, so 1.5 falls into three
    // tokens, yet 0x1F stays one number token.
    QTest::newRow("identifier continues with $, numbers are decimal only")
        << QByteArray("a$1 0x1F 1.5") << 0u
        << QStringList{"Identifier:a$1", "Space: ",  "Number:0x1F", "Space: ",
                       "Number:1",       "Symbol:.", "Number:5"}
        << false;
    // The block opener inside the line comment opens nothing: the end state is 0.
    QTest::newRow("line comment") << QByteArray("x # (* not a block") << 0u
                                  << QStringList{"Identifier:x",
                                                 "Space: ", "Comment:# (* not a block"}
                                  << false;
}

void TestJexRuleHighlighter::tokens()
{
    QFETCH(QByteArray, line);
    QFETCH(uint, startState);
    QFETCH(QStringList, expected);
    QFETCH(bool, open);
    TTestRules h;
    TJexTokenList tokens;
    const TJexLineState end =
        h.TokenizeLine(line.constData(), static_cast<int>(line.size()), startState, tokens);
    QCOMPARE(HighlighterInvariants::Pieces(h, line, tokens), expected);
    // Only zero or not zero is compared. How a highlighter packs its open constructs into the
    // state is its own affair.
    QCOMPARE(end != 0, open);
}

void TestJexRuleHighlighter::invariants()
{
    TTestRules rules;
    TJexPlainHighlighter plain("Plain", "SynPlainSyn1", "",
                               {{"Identifier"}, {"Number"}, {"Symbol"}, {"Space"}}, "");
    // The casts give both pointers one type. The braced list has no common type to deduce from
    // pointers to two different classes.
    for (const TJexHighlighter* h :
         {static_cast<const TJexHighlighter*>(&rules), static_cast<const TJexHighlighter*>(&plain)})
        for (const QByteArray& text : HighlighterInvariants::TrickyTexts()) {
            const QString fault = HighlighterInvariants::Check(*h, text);
            QVERIFY2(fault.isEmpty(),
                     qPrintable(h->LanguageName() + ": " + fault + " in " + text.left(60)));
        }

    // A state this highlighter never returns (another language's, say) still gives tokens
    // that cover the line.
    for (const TJexLineState foreign : {0xFFFFFFFFu, 0x1E1u, 0x1E2u, 0x3u}) {
        TJexTokenList tokens;
        const QByteArray line = "a (* b";
        rules.TokenizeLine(line.constData(), static_cast<int>(line.size()), foreign, tokens);
        // Only coverage is asked for here. Which attributes a foreign state leads to is left open.
        QVERIFY(HighlighterInvariants::CheckCoverage(rules, line, tokens).isEmpty());
    }

    // Depth is counted across lines: two openers need two closers.
    TJexTokenList tokens;
    // The depth is 2 after this line, 1 after the next and 0 after the closer in the third. Each
    // call has to be given the state the one before returned.
    TJexLineState state = rules.TokenizeLine("(* (*", 5, 0, tokens);
    state = rules.TokenizeLine("*)", 2, state, tokens);
    QVERIFY(state != 0);
    state = rules.TokenizeLine("*) x", 4, state, tokens);
    QCOMPARE(state, 0u);
    // In "*) x" the closer takes bytes 0 and 1 and the space byte 2, so "x" is at 3 with length 1.
    // That it is an identifier shows the comment ended at its closer.
    QCOMPARE(tokens.back(), (TJexToken{3, 1, rules.AttributeIndex("Identifier")}));
}

void TestJexRuleHighlighter::plainHighlighter()
{
    // A language's full attribute list, of which the plain tokenizer uses four.
    const QList<TSynHighlighterAttribute> attributes{{"Comment"},       {"Space"}, {"Symbol"},
                                                     {"Reserved Word"}, {"Text"},  {"Number"}};
    TJexPlainHighlighter h("Foo", "SynFooSyn1", "Foo files (*.foo)|*.foo", attributes, "sample");
    QCOMPARE(h.Attributes(), attributes);
    QCOMPARE(h.SampleSource(), QString("sample"));
    QCOMPARE(h.DefaultAttributes().Comment, 0);
    // The list has no "Identifier", so "Text" at index 4 takes that role. The pieces below show
    // names as "Text" too.
    QCOMPARE(h.DefaultAttributes().Identifier, 4);

    const QByteArray line = "x1 = 0x1F; // \"no string\"";
    TJexTokenList tokens;
    // The line holds a comment and a string by the rules of many languages, but here slashes and
    // quotes are plain symbols and nothing is carried on. Neighbouring symbols form one token, as
    // "//" does.
    QCOMPARE(h.TokenizeLine(line.constData(), static_cast<int>(line.size()), 0, tokens), 0u);
    QCOMPARE(HighlighterInvariants::Pieces(h, line, tokens),
             (QStringList{"Text:x1", "Space: ", "Symbol:=", "Space: ", "Number:0x1F", "Symbol:;",
                          "Space: ", "Symbol://", "Space: ", "Symbol:\"", "Text:no",
                          "Space: ", "Text:string", "Symbol:\""}));
}

QTEST_APPLESS_MAIN(TestJexRuleHighlighter)
#include "tst_TJexRuleHighlighter.moc"
