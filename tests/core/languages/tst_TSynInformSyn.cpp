// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynInformSyn.h"
#include "highlight/uHighlighterInvariants.h"

#include <QtTest>

// Checks the Inform highlighter, in which a double-quoted string may run on to the next line but a
// single-quoted word may not. The rows of tokens_data are single lines that start in state 0 and
// must end there, so a line that leaves a string open cannot be one of them. That case has its own
// slot, stringsSpanLines, which passes the first line's end state to the second by hand.
class TestSynInformSyn : public QObject
{
    Q_OBJECT

private slots:
    void description();
    void invariants();
    void tokens_data();
    void tokens();
    void stringsSpanLines();
};

void TestSynInformSyn::description()
{
    TSynInformSyn h;
    QCOMPARE(h.LanguageName(), QString("Inform"));
    QCOMPARE(h.ComponentName(), QString("SynInformSyn1"));
    QCOMPARE(h.DefaultFilter(), QString("Inform files (*.inf)|*.inf"));
    QStringList names;
    for (const TSynHighlighterAttribute& a : h.Attributes())
        names.append(a.Name);
    QCOMPARE(names, (QStringList{"Comment", "Identifier", "Reserved Word", "String", "Number",
                                 "Space", "Symbol", "Directive", "Property", "Dictionary Word"}));
    // All ten declared attributes have to occur in the sample source, or the two sizes differ.
    QCOMPARE(HighlighterInvariants::AttributesUsed(h, h.SampleSource().toUtf8()).size(),
             names.size());
}

void TestSynInformSyn::invariants()
{
    TSynInformSyn h;
    // No extra texts are passed, so this relies on what CheckAll tests by itself.
    const QString fault = HighlighterInvariants::CheckAll(h);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestSynInformSyn::tokens_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QStringList>("expected");

    // A "$$" needs a binary digit after it. In $$101 it starts a number, but before the space it
    // is only a symbol and joins the minus sign as "-$$". The number $FF is recognised directly
    // after '+'.
    QTest::newRow("hexadecimal and binary numbers, also right after a symbol")
        << QByteArray("x=$$101+$FF-$$ 7")
        << QStringList{"Identifier:x", "Symbol:=",   "Number:$$101", "Symbol:+",
                       "Number:$FF",   "Symbol:-$$", "Space: ",      "Number:7"};
    // IFDEF, Name and PRINT_RET are all found although their case differs from one to the next.
    // The '#' is a Symbol apart from its directive, 'x//p' stays whole with its slashes, and '^'
    // and '~' do not split the string.
    QTest::newRow("directives, properties and statements without regard to case")
        << QByteArray("#IFDEF DEBUG; with Name 'x//p', before [; PRINT_RET \"a^~b~\"; ];")
        << QStringList{"Symbol:#",
                       "Directive:IFDEF",
                       "Space: ",
                       "Identifier:DEBUG",
                       "Symbol:;",
                       "Space: ",
                       "Reserved Word:with",
                       "Space: ",
                       "Property:Name",
                       "Space: ",
                       "Dictionary Word:'x//p'",
                       "Symbol:,",
                       "Space: ",
                       "Property:before",
                       "Space: ",
                       "Symbol:[;",
                       "Space: ",
                       "Reserved Word:PRINT_RET",
                       "Space: ",
                       "String:\"a^~b~\"",
                       "Symbol:;",
                       "Space: ",
                       "Symbol:];"};
    // The first two '!' stand between quotes. Only the third is outside them, and its comment
    // takes the rest of the line.
    QTest::newRow("comment; a '!' in a string or word is none")
        << QByteArray("\"!\" '!' ! note")
        << QStringList{"String:\"!\"", "Space: ", "Dictionary Word:'!'",
                       "Space: ", "Comment:! note"};
    QTest::newRow("unterminated dictionary word ends with its line")
        << QByteArray("'abc") << QStringList{"Dictionary Word:'abc"};
}

void TestSynInformSyn::tokens()
{
    QFETCH(QByteArray, line);
    QFETCH(QStringList, expected);
    TSynInformSyn h;
    TJexTokenList tokens;
    const TJexLineState end =
        h.TokenizeLine(line.constData(), static_cast<int>(line.size()), 0, tokens);
    QCOMPARE(HighlighterInvariants::Pieces(h, line, tokens), expected);
    // This holds for the unterminated 'abc as well, which sets it apart from an open double-quoted
    // string.
    QCOMPARE(end, 0u);
}

void TestSynInformSyn::stringsSpanLines()
{
    TSynInformSyn h;
    TJexTokenList tokens;
    const QByteArray first("print \"one ! two");
    const QByteArray second("three\"; ! done");
    // The returned state is kept because it is the only link between the two lines.
    TJexLineState state =
        h.TokenizeLine(first.constData(), static_cast<int>(first.size()), 0, tokens);
    // The '!' lies inside the open string, so the string runs to the end of the line and no
    // comment starts.
    QCOMPARE(HighlighterInvariants::Pieces(h, first, tokens),
             (QStringList{"Reserved Word:print", "Space: ", "String:\"one ! two"}));
    QVERIFY(state != 0);
    // The same list is passed again without being cleared, so the comparison below also expects
    // the first line's tokens to be gone from it.
    state = h.TokenizeLine(second.constData(), static_cast<int>(second.size()), state, tokens);
    // Without the carried state, three would be an Identifier and the quote would open a new
    // string that swallows the semicolon and the comment.
    QCOMPARE(HighlighterInvariants::Pieces(h, second, tokens),
             (QStringList{"String:three\"", "Symbol:;", "Space: ", "Comment:! done"}));
    QCOMPARE(state, 0u);
}

QTEST_APPLESS_MAIN(TestSynInformSyn)
#include "tst_TSynInformSyn.moc"
