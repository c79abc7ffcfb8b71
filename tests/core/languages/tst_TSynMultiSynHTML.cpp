// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/highlight/uLineWalker.h"
#include "core/languages/TSynHTMLSyn.h"
#include "core/languages/TSynJScriptSyn.h"
#include "core/languages/TSynMultiSynHTML.h"
#include "core/languages/TSynVBScriptSyn.h"
#include "core/languages/uHighlighters.h"
#include "highlight/uHighlighterInvariants.h"

#include <QtTest>

namespace {

// A language whose line states need all 32 bits: each line moves the state on by a big step.
class TBigStates : public TJexHighlighter
{
public:
    // The one attribute gets index 0, the index that the tokens below carry.
    TBigStates() : TJexHighlighter("Big", "Big1", QString()) { AddAttribute("Line"); }
    TJexLineState TokenizeLine(const char*, int length, TJexLineState state,
                               TJexTokenList& tokens) const override
    {
        // Callers may pass a list that still holds the tokens of another line.
        tokens.clear();
        // An empty line gets no token at all, rather than one of length zero.
        if (length > 0)
            tokens.push_back({0, length, 0});
        // Unsigned addition wraps around: from 0 the states run 0x9E000001, 0x3C000002,
        // 0xDA000003. High and low bits both change on each line, so a composite that kept only
        // part of them would lose the state.
        return state + 0x9E000001u;
    }
};

// The shared languages and the composite over them, PHP left out.
struct TFixture
{
    TSynHTMLSyn Html;
    TSynJScriptSyn Js;
    TSynVBScriptSyn Vbs;
    // Declared last because members are built in order and destroyed in reverse: the three
    // languages exist before the composite gets their addresses and are still there when it goes.
    TSynMultiSynHTML Multi{&Html, &Js, &Vbs, nullptr};

    // Scans all lines in order and returns the pieces of the last, so earlier lines only set up
    // its start state. The list must hold at least one line, as last() needs an element.
    QStringList LastLine(const QByteArrayList& lines)
    {
        const auto results = TokenizeLines(Multi, lines);
        return HighlighterInvariants::Pieces(Multi, lines.last(), results.last().Tokens);
    }
};

} // namespace

// Tests the composite that hands parts of a line to HTML, JavaScript or VBScript and marks the
// delimiters between them with attributes of its own. Most tests use TFixture, where the embedded
// languages can be reached directly and compared by address. The catalogue test takes its
// instances from CreateHighlighters() instead, and the pattern test builds a small composite with
// a single scheme.
class TestSynMultiSynHTML : public QObject
{
    Q_OBJECT

private slots:
    void description();
    void invariants();
    void tokens_data();
    void tokens();
    void scriptLanguage();
    void liveAttributesOfEmbeddedLanguages();
    void catalogueSharesInstances();
    void delimiterPatterns_data();
    void delimiterPatterns();
};

void TestSynMultiSynHTML::description()
{
    TFixture f;
    QCOMPARE(f.Multi.LanguageName(), QString("General Multi-Highlighter"));
    QCOMPARE(f.Multi.ComponentName(), QString("SynMultiSynHTML"));
    QCOMPARE(f.Multi.DefaultFilter(), QString());
    QStringList names;
    for (const TSynHighlighterAttribute& a : f.Multi.Attributes())
        names.append(a.Name);
    // These are the composite's own marker attributes, one for each scheme; the attributes of the
    // embedded languages are not among them.
    QCOMPARE(names, (QStringList{"CSS Full", "CSS Style", "JS Full", "Script", "VBS Full",
                                 "JS Almost Full", "VBS Almost Full", "php"}));
    QCOMPARE(f.Multi.Attributes()[0].Foreground, TColor(0x800080));
    QCOMPARE(f.Multi.Attributes()[3].Foreground, clRed);
    QCOMPARE(f.Multi.DefaultHighlighter(), &f.Html);
    // Plain script blocks start out as JavaScript, before any call to SetMultiSynScript.
    QCOMPARE(f.Multi.Scheme(TSynMultiSynHTML::kScript).Highlighter, &f.Js);
    QCOMPARE(f.Multi.Scheme(TSynMultiSynHTML::kVbsAlmostFull).Highlighter, &f.Vbs);
    // Token attributes cover more than Attributes() lists: the eight markers plus all those of the
    // three languages, so that one number can identify a token of any of them.
    QCOMPARE(f.Multi.TokenAttributeCount(), 8 + f.Html.TokenAttributeCount() +
                                                f.Js.TokenAttributeCount() +
                                                f.Vbs.TokenAttributeCount());
}

void TestSynMultiSynHTML::invariants()
{
    // The texts put delimiters in awkward places: inside a string, a script comment or an HTML
    // comment, alone on a line, twice on one line, and opened without ever being closed.
    const QList<QByteArray> texts{"<script>a</script><script>b",
                                  "<script>var s = \"</script>\";\n/* x",
                                  "<script>/* open\n</script>\n/* html text",
                                  "<?php\n$x = 1;\n?><?PHP",
                                  "<style>\np { }\n</style><style type=\"text/css\"></style>",
                                  "<!-- <script> -->\nvar x;\n</script>",
                                  "<script language=\"VBScript\">\n' </script>\nDim"};
    TFixture f;
    QString fault = HighlighterInvariants::CheckAll(f.Multi, texts);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));

    // States an embedded language needs all bits for are kept in the composite's table.
    TBigStates big;
    // From here on script blocks go to the language with the big states, while the other schemes
    // keep theirs. The text below has two blocks of several lines, so many different inner states
    // have to be kept.
    f.Multi.SetSchemeHighlighter(TSynMultiSynHTML::kScript, &big);
    fault = HighlighterInvariants::CheckAll(
        f.Multi, {"<script>\na\nb\nc\nd</script>x<script>\ne\nf\ng\nh\ni\nj</script>"});
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    const QByteArrayList lines{"<script>", "a", "b"};
    const auto results = TokenizeLines(f.Multi, lines);
    // Each script line moves the inner state on, so the composite's states after "a" and "b" must
    // differ too. Equal ones would mean that the inner state was lost on the way.
    QVERIFY(results[1].EndState != results[2].EndState);
    TJexTokenList tokens;
    // The end tag is nine characters long and leads back to plain HTML, whose start state is 0,
    // however large the inner state was.
    QCOMPARE(f.Multi.TokenizeLine("</script>", 9, results[2].EndState, tokens), 0u);
}

void TestSynMultiSynHTML::tokens_data()
{
    // Lines of a text and the expected tokens of its last line.
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<QStringList>("expected");

    // The closing </Script> ends a block opened by <SCRIPT>, and both markers keep the spelling of
    // the line. Text before and after is scanned as HTML, and only the part between as JavaScript.
    QTest::newRow("script between HTML, case-insensitive delimiters")
        << QByteArrayList{"<p>x<SCRIPT>var a;</Script>y"}
        << QStringList{"Symbol:<",        "Reserved Word:p",   "Symbol:>", "Text:x",
                       "Script:<SCRIPT>", "Reserved Word:var", "Space: ",  "Identifier:a",
                       "Symbol:;",        "Script:</Script>",  "Text:y"};
    // The blank between the blocks belongs to HTML, and the second start tag is found although the
    // line has already left a script.
    QTest::newRow("two scripts on one line")
        << QByteArrayList{"<script>1</script> <script>2</script>"}
        << QStringList{"Script:<script>", "Number:1", "Script:</script>", "Space: ",
                       "Script:<script>", "Number:2", "Script:</script>"};
    // JavaScript sees only the text before the end tag, so its string is a lone quote. The ";
    // behind the tag is HTML text again.
    QTest::newRow("the end tag ends a script inside a string too")
        << QByteArrayList{"<script>s = \"</script>\";"}
        << QStringList{"Script:<script>", "Identifier:s", "Space: ",          "Symbol:=",
                       "Space: ",         "String:\"",    "Script:</script>", "Text:\";"};
    // The composite's state has to carry both the active scheme and JavaScript's open comment into
    // the second line.
    QTest::newRow("a comment of the script over lines")
        << QByteArrayList{"<script language=\"JavaScript\">/* a", "b */ var"}
        << QStringList{"Comment:b */", "Space: ", "Reserved Word:var"};
    // With both attributes in the tag the marker is "JS Full", not "JS Almost Full" or the plain
    // "Script".
    QTest::newRow("JS Full marker")
        << QByteArrayList{"<script language=\"JavaScript\" type=\"text/javascript\">x"}
        << QStringList{"JS Full:<script language=\"JavaScript\" type=\"text/javascript\">",
                       "Identifier:x"};
    // The end tag is marked with the attribute of the scheme that it closes, although its text is
    // the same for every script scheme.
    QTest::newRow("VBScript schemes")
        << QByteArrayList{"<script language=\"VBScript\">Dim x</script>"}
        << QStringList{"VBS Almost Full:<script language=\"VBScript\">", "Reserved Word:Dim",
                       "Space: ", "Identifier:x", "VBS Almost Full:</script>"};
    // No style sheet language is given to the fixture, so the content between the markers comes
    // out as HTML text.
    QTest::newRow("style sheets are marked only")
        << QByteArrayList{"<style>p { }</style><style type=\"text/css\">"}
        << QStringList{"CSS Style:<style>", "Text:p { }", "CSS Style:</style>",
                       "CSS Full:<style type=\"text/css\">"};
    // The fixture passes no PHP highlighter, so the code between the markers is scanned as HTML.
    // <?PHP in capitals does not open the scheme and falls apart into HTML tokens.
    QTest::newRow("php without a highlighter, case-sensitive start")
        << QByteArrayList{"<?php echo 1; ?><?PHP"}
        << QStringList{"php:<?php", "Text: echo 1; ", "php:?>", "Symbol:<?", "Reserved Word:PHP"};
    // A start tag must lie within one line to be found, so var on the second line is HTML text and
    // not a reserved word.
    QTest::newRow("a start tag split over lines is HTML")
        << QByteArrayList{"<script", ">var"} << QStringList{"Symbol:>", "Text:var"};
}

void TestSynMultiSynHTML::tokens()
{
    QFETCH(QByteArrayList, lines);
    QFETCH(QStringList, expected);
    TFixture f;
    QCOMPARE(f.LastLine(lines), expected);
}

void TestSynMultiSynHTML::scriptLanguage()
{
    // Plain <script> blocks are VBScript for "MS VB-Script" exactly, JavaScript otherwise.
    TFixture f;
    // Dim is reserved in VBScript but a plain identifier in JavaScript, so this one word shows
    // which of the two scanned the block.
    const QByteArrayList line{"<script>Dim</script>"};
    const QStringList vbs{"Script:<script>", "Reserved Word:Dim", "Script:</script>"};
    const QStringList js{"Script:<script>", "Identifier:Dim", "Script:</script>"};
    SetMultiSynScript(f.Multi, "MS VB-Script");
    QCOMPARE(f.LastLine(line), vbs);
    // The same name in lower case must not count as VBScript. As VBScript was active just before,
    // this also shows that the call switches back to JavaScript.
    SetMultiSynScript(f.Multi, "ms vb-script");
    QCOMPARE(f.LastLine(line), js);
    // VBScript is set again first; otherwise JavaScript would still be active from above and the
    // empty name would have nothing to change.
    SetMultiSynScript(f.Multi, "MS VB-Script");
    SetMultiSynScript(f.Multi, "");
    QCOMPARE(f.LastLine(line), js);
}

void TestSynMultiSynHTML::liveAttributesOfEmbeddedLanguages()
{
    TFixture f;
    TJexTokenList tokens;
    // Gives four tokens: start tag, comment, bracket and end tag. The indices below rely on that
    // order.
    const QByteArray line = "<script>/* c */(</script>";
    f.Multi.TokenizeLine(line.constData(), int(line.size()), 0, tokens);
    // A failed QCOMPARE leaves the test, so the list is not indexed when it has another length.
    QCOMPARE(tokens.size(), size_t(4));
    const int comment = tokens[1].Attribute;
    const int bracket = tokens[2].Attribute;
    // The colour is changed in the JavaScript highlighter after the line was scanned. The
    // composite must show it under the number it gave out before, so it has to look the attribute
    // up in the embedded language rather than keep a copy.
    f.Js.Attribute(f.Js.AttributeIndex("Comment")).Foreground = 0x123456;
    QCOMPARE(f.Multi.TokenAttribute(comment).Foreground, TColor(0x123456));
    // Questions about a token's kind have to reach the language that made it. Markers belong to
    // the composite itself and are neither brackets nor comments.
    QVERIFY(f.Multi.IsStringOrCommentToken(comment));
    QVERIFY(!f.Multi.IsBracketToken(comment));
    QVERIFY(f.Multi.IsBracketToken(bracket));
    QVERIFY(!f.Multi.IsBracketToken(tokens[0].Attribute));
    QVERIFY(!f.Multi.IsStringOrCommentToken(tokens[0].Attribute));
}

void TestSynMultiSynHTML::catalogueSharesInstances()
{
    const auto all = CreateHighlighters();
    // The pointer returned stays owned by the list, so it is good only as long as that list lives.
    // An unknown component name gives null.
    auto find = [&all](const QString& component) -> TJexHighlighter* {
        for (const auto& h : all)
            if (h->ComponentName() == component)
                return h.get();
        return nullptr;
    };
    // Casting a null pointer gives null again, so the check below catches a missing entry as well
    // as one of the wrong type before it is used.
    auto* multi = dynamic_cast<TJexMultiHighlighter*>(find("SynMultiSynHTML"));
    QVERIFY(multi);
    // Addresses are compared, not contents: the composite must use the very objects of the list,
    // so that a change to the HTML highlighter shows in both.
    QCOMPARE(multi->DefaultHighlighter(), find("SynHTMLSyn1"));
    QCOMPARE(multi->Scheme(TSynMultiSynHTML::kJsFull).Highlighter, find("SynJScriptSyn1"));
    QCOMPARE(multi->Scheme(TSynMultiSynHTML::kVbsFull).Highlighter, find("SynVBScriptSyn1"));
    // PHP may be left without a highlighter, but if there is one, it has to be the shared instance
    // too.
    TJexHighlighter* php = multi->Scheme(TSynMultiSynHTML::kPhp).Highlighter;
    QVERIFY(php == nullptr || php == find("SynPHPSyn1"));
}

void TestSynMultiSynHTML::delimiterPatterns_data()
{
    // Lines that cannot hold a delimiter are passed over before any expression runs; what
    // counts as "cannot" must never drop a real delimiter.
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("marker"); // the start delimiter found, empty for none

    // Only the second alternative occurs in the line, so looking for the first one alone would
    // drop a real delimiter.
    QTest::newRow("alternatives") << "ab|cd" << true << QByteArray("xx cd yy") << QByteArray("cd");
    QTest::newRow("case ignored") << "<script>" << false << QByteArray("a <SCRIPT> b")
                                  << QByteArray("<SCRIPT>");
    // No marker is expected, because the capitals do not match a pattern that respects case.
    QTest::newRow("case kept") << "<\\?php" << true << QByteArray("<?PHP x") << QByteArray();
    QTest::newRow("escaped symbol")
        << "<\\?php" << true << QByteArray("a<?php") << QByteArray("<?php");
    // The first letter is repeated, and the match has to begin at the first of the three.
    QTest::newRow("quantified first") << "a+b" << true << QByteArray("xaaab") << QByteArray("aaab");
    // The x may be absent, so a line without it must still be searched; here the match starts at
    // the <.
    QTest::newRow("optional first") << "x?<y" << true << QByteArray("1 <y") << QByteArray("<y");
    // The pattern begins with a set of characters, so no fixed first letter can be used to rule
    // the line out.
    QTest::newRow("class first") << "[0-9]+#" << true << QByteArray("ab 12# c")
                                 << QByteArray("12#");
}

void TestSynMultiSynHTML::delimiterPatterns()
{
    QFETCH(QString, start);
    QFETCH(bool, caseSensitive);
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, marker);
    TSynHTMLSyn html;
    TJexMultiHighlighter multi(QStringLiteral("Test"), QStringLiteral("Test1"), QString());
    multi.SetDefaultHighlighter(&html);
    // The returned value serves as a scheme index in the call to Scheme() below; the attribute
    // that marks the tokens is that scheme's MarkerAttribute. The end pattern "#end" occurs in
    // none of the rows, so a scheme once opened runs to the end of the line.
    const int markerAttribute = multi.AddScheme(QStringLiteral("S"), start, QStringLiteral("#end"),
                                                caseSensitive, nullptr, clRed);
    TJexTokenList tokens;
    multi.TokenizeLine(line.constData(), int(line.size()), 0, tokens);
    QByteArray found;
    // Keeps the first marker only. If there is none, the result stays empty, which is what rows
    // without a delimiter expect.
    for (const TJexToken& t : tokens)
        if (t.Attribute == multi.Scheme(markerAttribute).MarkerAttribute && found.isEmpty())
            found = line.mid(t.Start, t.Length);
    QCOMPARE(found, marker);
}

QTEST_APPLESS_MAIN(TestSynMultiSynHTML)
#include "tst_TSynMultiSynHTML.moc"
