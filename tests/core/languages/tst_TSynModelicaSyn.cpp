// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynModelicaSyn.h"
#include "highlight/uHighlighterInvariants.h"

#include <QtTest>

// Checks the Modelica highlighter: its description, the shared invariants, and the tokens of
// single lines together with whether the line leaves something open. Strings may run over the
// line's end in this language, while block comments do not nest, and the rows pin down both. Each
// row goes through tokens(), which scans it with a new highlighter from the row's start state.
class TestSynModelicaSyn : public QObject
{
    Q_OBJECT

private slots:
    void description();
    void invariants();
    void tokens_data();
    void tokens();
};

void TestSynModelicaSyn::description()
{
    TSynModelicaSyn h;
    QCOMPARE(h.LanguageName(), QString("Modelica"));
    QCOMPARE(h.ComponentName(), QString("SynModelicaSyn1"));
    QCOMPARE(h.DefaultFilter(), QString("Modelica files (*.mo)|*.mo"));
    QStringList names;
    for (const TSynHighlighterAttribute& a : h.Attributes())
        names.append(a.Name);
    // The comparison covers names, count and order in one go.
    QCOMPARE(names, (QStringList{"Comment", "Identifier", "Reserved Word", "Standard Identifier",
                                 "String", "Number", "Space", "Symbol"}));
    // The sample source must show as many attributes as the list above has entries, eight here.
    QCOMPARE(HighlighterInvariants::AttributesUsed(h, h.SampleSource().toUtf8()).size(),
             names.size());
}

void TestSynModelicaSyn::invariants()
{
    TSynModelicaSyn h;
    const QString fault = HighlighterInvariants::CheckAll(
        h, {"x = \"a\\\"\n// no comment\n\" + 1;", "/* a /* b */ c */", "'open quoted\nx"});
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestSynModelicaSyn::tokens_data()
{
    QTest::addColumn<QByteArray>("line");
    // Every row starts from 0, so resuming in the middle of a string or comment is left to the
    // invariant checks.
    QTest::addColumn<uint>("startState");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("open");

    QTest::newRow("keywords, built-ins and comments")
        << QByteArray("parameter Real x; // c /* d") << 0u
        << QStringList{"Reserved Word:parameter",
                       "Space: ",
                       "Standard Identifier:Real",
                       "Space: ",
                       "Identifier:x",
                       "Symbol:;",
                       "Space: ",
                       "Comment:// c /* d"}
        << false;
    QTest::newRow("block comments do not nest")
        << QByteArray("/* a /* b */ c */") << 0u
        << QStringList{"Comment:/* a /* b */", "Space: ", "Identifier:c", "Space: ", "Symbol:*/"}
        << false;
    // The escaped quote leaves the string open, so // c belongs to it and the end state must not
    // be 0.
    QTest::newRow("string with escapes goes on in the next line")
        << QByteArray("s = \"a\\\"b // c") << 0u
        << QStringList{"Identifier:s", "Space: ", "Symbol:=", "Space: ", "String:\"a\\\"b // c"}
        << true;
    // The quotes and the blank between them are part of one identifier; these quotes do not make a
    // string.
    QTest::newRow("quoted identifier")
        << QByteArray("'x y'.z") << 0u
        << QStringList{"Identifier:'x y'", "Symbol:.", "Identifier:z"} << false;
    // The sign in 1.5e-3 stays within the number, and .5 starts one without a leading digit,
    // whereas the dot in the row above is a symbol.
    QTest::newRow("annotation and numbers") << QByteArray("annotation(x=1.5e-3, y=.5, n=42)") << 0u
                                            << QStringList{"Reserved Word:annotation",
                                                           "Symbol:(",
                                                           "Identifier:x",
                                                           "Symbol:=",
                                                           "Number:1.5e-3",
                                                           "Symbol:,",
                                                           "Space: ",
                                                           "Identifier:y",
                                                           "Symbol:=",
                                                           "Number:.5",
                                                           "Symbol:,",
                                                           "Space: ",
                                                           "Identifier:n",
                                                           "Symbol:=",
                                                           "Number:42",
                                                           "Symbol:)"}
                                            << false;
}

void TestSynModelicaSyn::tokens()
{
    QFETCH(QByteArray, line);
    QFETCH(uint, startState);
    QFETCH(QStringList, expected);
    QFETCH(bool, open);
    TSynModelicaSyn h;
    TJexTokenList tokens;
    const TJexLineState end =
        h.TokenizeLine(line.constData(), static_cast<int>(line.size()), startState, tokens);
    QCOMPARE(HighlighterInvariants::Pieces(h, line, tokens), expected);
    // Turns the state into a yes or no, which keeps the rows free of the highlighter's own state
    // values.
    QCOMPARE(end != 0, open);
}

QTEST_APPLESS_MAIN(TestSynModelicaSyn)
#include "tst_TSynModelicaSyn.moc"
