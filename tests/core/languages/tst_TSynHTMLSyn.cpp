// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/highlight/uLineWalker.h"
#include "core/languages/TSynHTMLSyn.h"
#include "highlight/uHighlighterInvariants.h"

#include <QtTest>

// Checks the HTML highlighter, where tags, attribute values, comments and script bodies may run
// past the end of a line. A row of tokens_data therefore holds a list of lines, which tokens runs
// through TokenizeLines. Only the last line is compared, by its pieces and by whether its end
// state is zero, so what earlier lines hand on is tested through what the last line turns into.
class TestSynHTMLSyn : public QObject
{
    Q_OBJECT

private slots:
    void description();
    void invariants();
    void tokens_data();
    void tokens();
};

void TestSynHTMLSyn::description()
{
    TSynHTMLSyn h;
    QCOMPARE(h.LanguageName(), QString("HTML"));
    QCOMPARE(h.ComponentName(), QString("SynHTMLSyn1"));
    QCOMPARE(h.DefaultFilter(), QString("HTML Document (*.htm,*.html)|*.htm;*.html"));
    QStringList names;
    for (const TSynHighlighterAttribute& a : h.Attributes())
        names.append(a.Name);
    QCOMPARE(names, (QStringList{"Comment", "Escape", "Identifier", "Key", "Reserved Word", "Space",
                                 "String", "Symbol", "Text"}));
    // The default roles are compared with an index looked up by name, so they must follow the
    // attribute if its position changes.
    QCOMPARE(h.DefaultAttributes().Keyword, h.AttributeIndex("Reserved Word"));
    QCOMPARE(h.DefaultAttributes().String, h.AttributeIndex("String"));
    QCOMPARE(HighlighterInvariants::AttributesUsed(h, h.SampleSource().toUtf8()).size(),
             names.size());
}

void TestSynHTMLSyn::invariants()
{
    TSynHTMLSyn h;
    // Many of these texts break off inside a construct, such as a bare "<!" or an unclosed quote.
    // Those with a line break also test what is carried over, for example a quoted value with an
    // empty line in its middle.
    const QString fault = HighlighterInvariants::CheckAll(
        h, {"<", "</", "<!", "<!--", "<!-- a -- > -->x", "<a href=", "<a href=\"x\n\ny\">z",
            "<a b='", "<script>\nif (a<b) x();\n</script >y", "<style>\n</style", "&", "&#;",
            "&#x;", "<!DOCTYPE html PUBLIC \"-//W3C\n//DTD\">", "<p/>", "<?php x ?>"});
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestSynHTMLSyn::tokens_data()
{
    // Lines of a text; the expected tokens of its last line and whether it leaves one open.
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("open");

    // The quotes stay in the String token. An unquoted y is a String too because it follows '=',
    // while hidden has no value and remains a Key. The closing "/>" is one Symbol.
    QTest::newRow("known and unknown tags, keys, values")
        << QByteArrayList{"<DIV class=\"a\" id='b' x=y hidden/>"}
        << QStringList{"Symbol:<", "Reserved Word:DIV", "Space: ", "Key:class",
                       "Symbol:=", "String:\"a\"",      "Space: ", "Key:id",
                       "Symbol:=", "String:'b'",        "Space: ", "Key:x",
                       "Symbol:=", "String:y",          "Space: ", "Key:hidden",
                       "Symbol:/>"}
        << false;
    QTest::newRow("end tag, unknown element")
        << QByteArrayList{"</my-el>"} << QStringList{"Symbol:</", "Identifier:my-el", "Symbol:>"}
        << false;
    // The two numeric entities touch and appear as one Escape entry. An '&' or '<' followed by a
    // space starts neither an entity nor a tag, so both fall back to Text.
    QTest::newRow("entities in text, a lone ampersand and '<'")
        << QByteArrayList{"a&amp;b &#169;&#x1F; & x < y"}
        << QStringList{"Text:a",  "Escape:&amp;", "Text:b",  "Space: ", "Escape:&#169;&#x1F;",
                       "Space: ", "Text:&",       "Space: ", "Text:x",  "Space: ",
                       "Text:<",  "Space: ",      "Text:y"}
        << false;
    QTest::newRow("comment and doctype")
        << QByteArrayList{"<!-- c --><!DOCTYPE html>"}
        << QStringList{"Comment:<!-- c -->", "Symbol:<!", "Reserved Word:DOCTYPE", "Space: ",
                       "Identifier:html",    "Symbol:>"}
        << false;
    QTest::newRow("comment over lines") << QByteArrayList{"<!-- a", "<b> -->c"}
                                        << QStringList{"Comment:<b> -->", "Text:c"} << false;
    QTest::newRow("comment still open")
        << QByteArrayList{"<!--", "<b>"} << QStringList{"Comment:<b>"} << true;
    // The second line begins inside the tag, so src is a Key and not Text. The '>' ends the tag,
    // which makes x Text and brings the state back to zero.
    QTest::newRow("tag over lines")
        << QByteArrayList{"<img", "  src=\"a.png\">x"}
        << QStringList{"Space:  ", "Key:src", "Symbol:=", "String:\"a.png\"", "Symbol:>", "Text:x"}
        << false;
    QTest::newRow("value over lines")
        << QByteArrayList{"<a title=\"one", "two\" b>"}
        << QStringList{"String:two\"", "Space: ", "Key:b", "Symbol:>"} << false;
    // The state has to remember that '=' was seen and not merely that a tag is open; otherwise c
    // would be a Key, like b.
    QTest::newRow("value after '=' on the next line")
        << QByteArrayList{"<a b=", "c>"} << QStringList{"String:c", "Symbol:>"} << false;
    // In the body '<' and "&&" start nothing, and spaces are part of the Text instead of separate
    // Space pieces. The end tag is matched without regard to case, so </SCRIPT> closes <script>.
    QTest::newRow("script body is text up to its end tag")
        << QByteArrayList{"<script type=x>", "if (a<b && c) {} </SCRIPT>"}
        << QStringList{"Text:if (a<b && c) {} ", "Symbol:</", "Reserved Word:SCRIPT", "Symbol:>"}
        << false;
    QTest::newRow("style body stays open")
        << QByteArrayList{"<style>", "p { }"} << QStringList{"Text:p { }"} << true;
    // The name must match in full: "</scripts" begins with "</script", but the extra s makes it a
    // different name, so the body goes on.
    QTest::newRow("</scripts> does not end a script")
        << QByteArrayList{"<script>", "</scripts>"} << QStringList{"Text:</scripts>"} << true;
}

void TestSynHTMLSyn::tokens()
{
    QFETCH(QByteArrayList, lines);
    QFETCH(QStringList, expected);
    QFETCH(bool, open);
    TSynHTMLSyn h;
    const auto results = TokenizeLines(h, lines);
    // Calling last() needs at least one element, so a row must not give an empty list of lines.
    QCOMPARE(HighlighterInvariants::Pieces(h, lines.last(), results.last().Tokens), expected);
    // Only zero or non-zero is compared, so the encoding of an open state may change without
    // touching the rows.
    QCOMPARE(results.last().EndState != 0, open);
}

QTEST_APPLESS_MAIN(TestSynHTMLSyn)
#include "tst_TSynHTMLSyn.moc"
