// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynSDDSyn.h"
#include "highlight/uHighlighterInvariants.h"

#include <QtTest>

// Tests the highlighter for the Semanta data dictionary language through its public interface. The
// description slot pins names, file filter and attribute list, and the invariants slot runs the
// shared checks. tokens() takes its rows from tokens_data() and reads each as a single line from
// state 0, so multi-line constructs are covered here only by whether the end state is nonzero.
class TestSynSDDSyn : public QObject
{
    Q_OBJECT

private slots:
    void description();
    void invariants();
    void tokens_data();
    void tokens();
};

void TestSynSDDSyn::description()
{
    TSynSDDSyn h;
    QCOMPARE(h.LanguageName(), QString("Semanta Data Dictionary"));
    QCOMPARE(h.ComponentName(), QString("SynSDDSyn1"));
    QCOMPARE(h.DefaultFilter(), QString("Semanta DD Files (*.sdd)|*.sdd"));
    QStringList names;
    for (const TSynHighlighterAttribute& a : h.Attributes())
        names.append(a.Name);
    // "Data Type" comes last, after the attributes for common token kinds; the comparison is
    // sensitive to this order.
    QCOMPARE(names, (QStringList{"Comment", "Identifier", "Reserved Word", "String", "Number",
                                 "Space", "Symbol", "Data Type"}));
    // The sample text has to show each declared attribute at least once for the two counts to
    // agree.
    QCOMPARE(HighlighterInvariants::AttributesUsed(h, h.SampleSource().toUtf8()).size(),
             names.size());
}

void TestSynSDDSyn::invariants()
{
    TSynSDDSyn h;
    // An empty result means that no check failed; otherwise the text becomes the failure message.
    const QString fault = HighlighterInvariants::CheckAll(h);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// One line from the start state; `open`: something (a comment, a string) goes on into the
// next line.
void TestSynSDDSyn::tokens_data()
{
    // Row values are matched to columns by position, so each row has to give line, open and
    // expected in this order.
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("open");
    QTest::addColumn<QStringList>("expected");

    // The type name, the bracket, the length and the closing bracket are separate tokens. The //
    // comment takes the rest of the line but leaves no state for the next.
    QTest::newRow("field with type") << QByteArray("field Name varchar(40) required // c") << false
                                     << QStringList{"Reserved Word:field",
                                                    "Space: ",
                                                    "Identifier:Name",
                                                    "Space: ",
                                                    "Data Type:varchar",
                                                    "Symbol:(",
                                                    "Number:40",
                                                    "Symbol:)",
                                                    "Space: ",
                                                    "Reserved Word:required",
                                                    "Space: ",
                                                    "Comment:// c"};
    // The line holds "a \"b\"" after the keyword. The two quotes behind backslashes stay inside,
    // and the last one, without a backslash, closes the string.
    QTest::newRow("escaped quotes")
        << QByteArray("description \"a \\\"b\\\"\"") << false
        << QStringList{"Reserved Word:description", "Space: ", "String:\"a \\\"b\\\"\""};
    // The type is recognized in capitals too. The comma separates 12 and 2 into two numbers, while
    // the point keeps 1.5 as one.
    QTest::newRow("decimal") << QByteArray("Limit DECIMAL(12,2) default 1.5") << false
                             << QStringList{"Identifier:Limit",  "Space: ",
                                            "Data Type:DECIMAL", "Symbol:(",
                                            "Number:12",         "Symbol:,",
                                            "Number:2",          "Symbol:)",
                                            "Space: ",           "Reserved Word:default",
                                            "Space: ",           "Number:1.5"};
    QTest::newRow("open comment") << QByteArray("/* open") << true
                                  << QStringList{"Comment:/* open"};
}

void TestSynSDDSyn::tokens()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, open);
    QFETCH(QStringList, expected);
    TSynSDDSyn h;
    TJexTokenList tokens;
    const TJexLineState end =
        h.TokenizeLine(line.constData(), static_cast<int>(line.size()), 0, tokens);
    QCOMPARE(HighlighterInvariants::Pieces(h, line, tokens), expected);
    // Only zero or nonzero is compared, so the encoding of the state can change without touching
    // the rows.
    QCOMPARE(end != 0, open);
}

QTEST_APPLESS_MAIN(TestSynSDDSyn)
#include "tst_TSynSDDSyn.moc"
