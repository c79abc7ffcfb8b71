// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynIniSyn.h"
#include "highlight/uHighlighterInvariants.h"

#include <QtTest>

// Checks the INI highlighter, which judges each line on its own by how it begins and whether it
// contains a '='. The rows of tokens_data carry a start state, and one of them uses a value with
// all bits set to show that it makes no difference. Whatever the row, tokens wants state 0 at the
// end.
class TestSynIniSyn : public QObject
{
    Q_OBJECT

private slots:
    void description();
    void invariants();
    void tokens_data();
    void tokens();
};

void TestSynIniSyn::description()
{
    TSynIniSyn h;
    QCOMPARE(h.LanguageName(), QString("INI File"));
    QCOMPARE(h.ComponentName(), QString("SynIniSyn1"));
    QCOMPARE(h.DefaultFilter(), QString("INI Files (*.ini)|*.ini"));
    QStringList names;
    for (const TSynHighlighterAttribute& a : h.Attributes())
        names.append(a.Name);
    // There is no String or Number attribute here: a quoted value is expected as Text.
    QCOMPARE(names, (QStringList{"Comment", "Section", "Key", "Symbol", "Text", "Space"}));
    QCOMPARE(HighlighterInvariants::AttributesUsed(h, h.SampleSource().toUtf8()).size(),
             names.size());
}

void TestSynIniSyn::invariants()
{
    TSynIniSyn h;
    const QString fault = HighlighterInvariants::CheckAll(h);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestSynIniSyn::tokens_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<uint>("startState");
    QTest::addColumn<QStringList>("expected");

    // Only the first '=' separates; the second belongs to the value, and so does the ';', which
    // starts no comment here. Spaces inside the key and the value are kept, while those at their
    // edges become Space pieces.
    QTest::newRow("key and value")
        << QByteArray(" Key Name = a = \"b\" ; c ") << 0u
        << QStringList{"Space: ", "Key:Key Name",       "Space: ", "Symbol:=",
                       "Space: ", "Text:a = \"b\" ; c", "Space: "};
    // A missing value gives no empty Text piece, so two entries are expected and not three.
    QTest::newRow("empty value") << QByteArray("k=") << 0u << QStringList{"Key:k", "Symbol:="};
    QTest::newRow("empty key") << QByteArray("=v") << 0u << QStringList{"Symbol:=", "Text:v"};
    QTest::newRow("section with comment")
        << QByteArray("[Sec tion] ; c") << 0u
        << QStringList{"Section:[Sec tion]", "Space: ", "Comment:; c"};
    // Behind a section header "b=c" is not split into key and value.
    QTest::newRow("section with text after it")
        << QByteArray("[a]b=c") << 0u << QStringList{"Section:[a]", "Text:b=c"};
    QTest::newRow("unclosed section") << QByteArray("[abc") << 0u << QStringList{"Section:[abc"};
    // The tokens and the end state must be the same as they would be from state 0.
    QTest::newRow("comment line, whatever the state")
        << QByteArray("\t; [x] = y") << 0xFFFFFFFFu << QStringList{"Space:\t", "Comment:; [x] = y"};
    QTest::newRow("line without separator")
        << QByteArray("just text") << 0u << QStringList{"Text:just text"};
    QTest::newRow("blank line") << QByteArray("  ") << 0u << QStringList{"Space:  "};
}

void TestSynIniSyn::tokens()
{
    QFETCH(QByteArray, line);
    QFETCH(uint, startState);
    QFETCH(QStringList, expected);
    TSynIniSyn h;
    TJexTokenList tokens;
    const TJexLineState end =
        h.TokenizeLine(line.constData(), static_cast<int>(line.size()), startState, tokens);
    QCOMPARE(HighlighterInvariants::Pieces(h, line, tokens), expected);
    QCOMPARE(end, 0u);
}

QTEST_APPLESS_MAIN(TestSynIniSyn)
#include "tst_TSynIniSyn.moc"
