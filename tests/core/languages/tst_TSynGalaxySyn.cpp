// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynGalaxySyn.h"
#include "highlight/uHighlighterInvariants.h"

#include <QtTest>

// Checks the highlighter for Galaxy order and report files, where the first word of a line decides
// how it is read: a single letter is a command, and #GALAXY turns the whole line into a header.
// tokens_data() gives single lines with their expected tokens, and tokens() runs each one from
// state 0 with a new highlighter. As no row may end in another state, the tests treat these lines
// as independent of each other.
class TestSynGalaxySyn : public QObject
{
    Q_OBJECT

private slots:
    void description();
    void invariants();
    void tokens_data();
    void tokens();
};

void TestSynGalaxySyn::description()
{
    TSynGalaxySyn h;
    QCOMPARE(h.LanguageName(), QString("Galaxy"));
    QCOMPARE(h.ComponentName(), QString("SynGalaxySyn1"));
    QCOMPARE(h.DefaultFilter(),
             QString("Galaxy files (*.gtv,*.galrep,*.txt)|*.gtv;*.galrep;*.txt"));
    QStringList names;
    for (const TSynHighlighterAttribute& a : h.Attributes())
        names.append(a.Name);
    QCOMPARE(names, (QStringList{"Comment", "Identifier", "Reserved Word", "Number", "Space",
                                 "Symbol", "Directive"}));
    // Equal counts mean that the sample shows as many attributes as the list above declares, so
    // extend both together.
    QCOMPARE(HighlighterInvariants::AttributesUsed(h, h.SampleSource().toUtf8()).size(),
             names.size());
}

void TestSynGalaxySyn::invariants()
{
    TSynGalaxySyn h;
    const QString fault = HighlighterInvariants::CheckAll(h);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestSynGalaxySyn::tokens_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QStringList>("expected");

    // S is a command because it is a single letter and the first word; the blanks before it do not
    // count.
    QTest::newRow("command letter, names, numbers, comment")
        << QByteArray("  S 3 Castor 12.50 ; go")
        << QStringList{"Space:  ", "Reserved Word:S",   "Space: ", "Number:3",
                       "Space: ",  "Identifier:Castor", "Space: ", "Number:12.50",
                       "Space: ",  "Comment:; go"};
    // The case of the letter does not matter, but its place does: x comes first and is reserved,
    // while a is just an Identifier.
    QTest::newRow("only the first word is a command")
        << QByteArray("x a") << QStringList{"Reserved Word:x", "Space: ", "Identifier:a"};
    QTest::newRow("a longer first word is a name")
        << QByteArray("Castor 1") << QStringList{"Identifier:Castor", "Space: ", "Number:1"};
    // Each word after #GALAXY becomes a Directive too, but the blanks stay Space, so the line
    // splits into seven tokens.
    QTest::newRow("header line") << QByteArray("#GALAXY Game Race pw")
                                 << QStringList{
                                        "Directive:#GALAXY", "Space: ", "Directive:Game", "Space: ",
                                        "Directive:Race",    "Space: ", "Directive:pw"};
    // The semicolon comes first, so the single letter p after it is comment text and not a
    // command.
    QTest::newRow("a comment line has no command")
        << QByteArray("; p x") << QStringList{"Comment:; p x"};
}

void TestSynGalaxySyn::tokens()
{
    QFETCH(QByteArray, line);
    QFETCH(QStringList, expected);
    TSynGalaxySyn h;
    TJexTokenList tokens;
    const TJexLineState end =
        h.TokenizeLine(line.constData(), static_cast<int>(line.size()), 0, tokens);
    QCOMPARE(HighlighterInvariants::Pieces(h, line, tokens), expected);
    QCOMPARE(end, 0u);
}

QTEST_APPLESS_MAIN(TestSynGalaxySyn)
#include "tst_TSynGalaxySyn.moc"
