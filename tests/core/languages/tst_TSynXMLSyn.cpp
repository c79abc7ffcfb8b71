// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/highlight/uLineWalker.h"
#include "core/languages/TSynXMLSyn.h"
#include "highlight/uHighlighterInvariants.h"

#include <QtTest>

// Checks the XML highlighter: its names and attributes, the shared invariants, and the tokens of
// short texts. Because tags, comments, CDATA sections, DOCTYPE declarations and attribute values
// may all cross line ends, each row is a list of lines run through in order. Only the last line's
// tokens and end state are compared; earlier lines matter through the state they hand on.
class TestSynXMLSyn : public QObject
{
    Q_OBJECT

private slots:
    void description();
    void invariants();
    void tokens_data();
    void tokens();
};

void TestSynXMLSyn::description()
{
    TSynXMLSyn h;
    QCOMPARE(h.LanguageName(), QString("XML"));
    QCOMPARE(h.ComponentName(), QString("SynXMLSyn1"));
    QCOMPARE(h.DefaultFilter(),
             QString("XML Document (*.xml,*.xsd,*.xsl,*.xslt)|*.xml;*.xsd;*.xsl;*.xslt"));
    QStringList names;
    for (const TSynHighlighterAttribute& a : h.Attributes())
        names.append(a.Name);
    QCOMPARE(names, (QStringList{"Comment", "CDATA", "DOCTYPE", "Element", "Escape", "Key",
                                 "Processing Instruction", "Space", "String", "Symbol", "Text"}));
    QCOMPARE(HighlighterInvariants::AttributesUsed(h, h.SampleSource().toUtf8()).size(),
             names.size());
    // Braces are not parsed: no token is a bracket of code.
    for (int i = 0; i < h.TokenAttributeCount(); ++i)
        QVERIFY(!h.IsBracketToken(i));
}

void TestSynXMLSyn::invariants()
{
    TSynXMLSyn h;
    // The extra texts are chiefly openers with nothing behind them, such as "<", "</" and
    // "<![CDATA[", and near misses such as "]] >", which must not end a CDATA section.
    const QString fault = HighlighterInvariants::CheckAll(
        h, {"<", "</", "<!", "<?", "<![CDATA[", "<![CDATA[ ]] >\n]]>x", "<!DOCTYPE a [\n[[\n]>",
            "<a b=", "<a b='x\ny'>", "&", "&#x;", "<?xml ?", "<a/><b></b>"});
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestSynXMLSyn::tokens_data()
{
    // Lines of a text; the expected tokens of its last line and whether it leaves one open.
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("open");

    // The prefix and its colon are part of the element name. Either kind of quote delimits a
    // value, and "/>" is one symbol.
    QTest::newRow("element, attributes, empty tag")
        << QByteArrayList{"<x:a b=\"1\" c='2'/>"}
        << QStringList{"Symbol:<", "Element:x:a",  "Space: ",  "Key:b",
                       "Symbol:=", "String:\"1\"", "Space: ",  "Key:c",
                       "Symbol:=", "String:'2'",   "Symbol:/>"}
        << false;
    // A reference is Escape only when complete: "&lt;" and "&#60;" touch and give one entry, while
    // the "&" before a blank is plain text. Parentheses and braces are text too.
    QTest::newRow("text with references and brackets")
        << QByteArrayList{"<t>(a) &lt;&#60; & {b}</t>"}
        << QStringList{"Symbol:<",         "Element:t", "Symbol:>", "Text:(a)", "Space: ",
                       "Escape:&lt;&#60;", "Space: ",   "Text:&",   "Space: ",  "Text:{b}",
                       "Symbol:</",        "Element:t", "Symbol:>"}
        << false;
    QTest::newRow("processing instruction and comment")
        << QByteArrayList{"<?xml version=\"1.0\"?><!-- c -->"}
        << QStringList{"Processing Instruction:<?xml version=\"1.0\"?>", "Comment:<!-- c -->"}
        << false;
    // Inside CDATA neither "<a>" nor "&amp;" has a meaning. Only "]]>" ends the section, and the x
    // after it is text.
    QTest::newRow("CDATA over lines") << QByteArrayList{"<![CDATA[ <a>", "&amp; ]]>x"}
                                      << QStringList{"CDATA:&amp; ]]>", "Text:x"} << false;
    QTest::newRow("CDATA open") << QByteArrayList{"<![CDATA[", "<a>"} << QStringList{"CDATA:<a>"}
                                << true;
    QTest::newRow("comment over lines")
        << QByteArrayList{"<!-- <a>", "--><b>"}
        << QStringList{"Comment:-->", "Symbol:<", "Element:b", "Symbol:>"} << false;
    // The ">" that ends the ENTITY declaration must not end the DOCTYPE, because it stands inside
    // the square brackets. Only "]>" on the last line does, after which "<n/>" is a normal
    // element.
    QTest::newRow("DOCTYPE with internal subset over lines")
        << QByteArrayList{"<!DOCTYPE n [", "<!ENTITY e \"v\">", "]><n/>"}
        << QStringList{"DOCTYPE:]>", "Symbol:<", "Element:n", "Symbol:/>"} << false;
    QTest::newRow("inside the internal subset")
        << QByteArrayList{"<!DOCTYPE n [", "<!ENTITY e \"v\">"}
        << QStringList{"DOCTYPE:<!ENTITY e \"v\">"} << true;
    // The state has to remember the tag as well as the open quote: after the value closes, ">"
    // still ends the tag and t is text.
    QTest::newRow("value over lines") << QByteArrayList{"<a b=\"x", "y\">t"}
                                      << QStringList{"String:y\"", "Symbol:>", "Text:t"} << false;
}

void TestSynXMLSyn::tokens()
{
    QFETCH(QByteArrayList, lines);
    QFETCH(QStringList, expected);
    QFETCH(bool, open);
    TSynXMLSyn h;
    const auto results = TokenizeLines(h, lines);
    QCOMPARE(HighlighterInvariants::Pieces(h, lines.last(), results.last().Tokens), expected);
    // A nonzero end state means that the next line starts inside some construct.
    QCOMPARE(results.last().EndState != 0, open);
}

QTEST_APPLESS_MAIN(TestSynXMLSyn)
#include "tst_TSynXMLSyn.moc"
