// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/highlight/uLineWalker.h"
#include "core/languages/TSynCppSyn.h"

#include <QtTest>

namespace {

// Lines that carry state into the next: a block comment, a raw string and a continued
// directive, each opened on one line and closed on a later one.
const QByteArray kCarrying = "int a; /* open\n"
                             "still comment */ int b;\n"
                             "auto s = R\"x(raw\n"
                             "\n"
                             ")x\";\n"
                             "#define M \\\n"
                             "  1\n"
                             "int c;";

} // namespace

// Line numbers count from 0 throughout. A range is given as first line, number of lines and the
// state to start from, where -1 lines means up to the end of the text.
class TestLineWalker : public QObject
{
    Q_OBJECT

private slots:
    void splitLines_data();
    void splitLines();
    void rangeFromCarriedStateMatchesWholeWalk();
    void walkStopsWhereTheVisitorSays();
};

void TestLineWalker::splitLines_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArrayList>("lines");

    QTest::newRow("empty text is one empty line") << QByteArray() << QByteArrayList{""};
    QTest::newRow("no break") << QByteArray("abc") << QByteArrayList{"abc"};
    QTest::newRow("LF, trailing break") << QByteArray("a\nb\n") << QByteArrayList{"a", "b", ""};
    // CR LF counts as one break. Taken as two it would give an empty line between "a" and "b".
    QTest::newRow("CR LF") << QByteArray("a\r\nb") << QByteArrayList{"a", "b"};
    QTest::newRow("CR, trailing break") << QByteArray("a\rb\r") << QByteArrayList{"a", "b", ""};
    QTest::newRow("LF CR is two breaks") << QByteArray("a\n\rb") << QByteArrayList{"a", "", "b"};
    // The breaks are CR, CR LF, LF and CR: four of them, hence four empty lines before "x".
    QTest::newRow("mixed, empty lines")
        << QByteArray("\r\r\n\n\rx") << QByteArrayList{"", "", "", "", "x"};
    QTest::newRow("CR LF at the end") << QByteArray("a\r\n") << QByteArrayList{"a", ""};
}

void TestLineWalker::splitLines()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArrayList, lines);
    QCOMPARE(SplitLines(text), lines);

    // The walk sees the same lines, numbered in order.
    TSynCppSyn h;
    QByteArrayList walked;
    // Returning false ends the walk, so a line with a wrong index leaves walked too short and the
    // comparison below fails.
    WalkLines(h, text, [&](const TJexWalkedLine& line) {
        if (line.Index != walked.size())
            return false;
        walked.append(line.Text.toByteArray());
        return true;
    });
    QCOMPARE(walked, lines);
}

void TestLineWalker::rangeFromCarriedStateMatchesWholeWalk()
{
    TSynCppSyn h;
    // The second round has the same lines with CR LF breaks. The replacement works on a copy, as
    // kCarrying is constant.
    for (const QByteArray& text : {kCarrying, QByteArray(kCarrying).replace("\n", "\r\n")}) {
        const QList<TJexLineTokens> whole = TokenizeText(h, text);
        // Seven breaks make eight lines, numbered 0 to 7.
        QCOMPARE(whole.size(), 8);
        for (const int open : {0, 2, 3, 5})
            QVERIFY(whole[open].EndState != 0);
        QCOMPARE(TokenizeLines(h, SplitLines(text)).size(), whole.size());

        for (int first = 0; first < whole.size(); ++first)
            for (int count : {1, 2, -1}) {
                const QList<TJexLineTokens> part =
                    TokenizeText(h, text, {first, count, whole[first].StartState});
                const QList<TJexLineTokens> expected = whole.mid(first, count < 0 ? -1 : count);
                QCOMPARE(part.size(), expected.size());
                for (qsizetype k = 0; k < part.size(); ++k) {
                    QCOMPARE(part[k].Tokens, expected[k].Tokens);
                    QCOMPARE(part[k].StartState, expected[k].StartState);
                    QCOMPARE(part[k].EndState, expected[k].EndState);
                }
            }

        // Lines given one by one, from the state carried into the first of them.
        const QList<TJexLineTokens> tail =
            TokenizeLines(h, SplitLines(text).mid(3), whole[3].StartState);
        QCOMPARE(tail.size(), 5);
        for (qsizetype k = 0; k < tail.size(); ++k)
            QCOMPARE(tail[k].Tokens, whole[k + 3].Tokens);
    }
}

void TestLineWalker::walkStopsWhereTheVisitorSays()
{
    TSynCppSyn h;
    const QList<TJexLineTokens> whole = TokenizeText(h, kCarrying);
    QList<int> seen;
    const TJexLineState end = WalkLines(h, kCarrying,
                                        [&seen](const TJexWalkedLine& line) {
                                            seen.append(line.Index);
                                            return line.Index < 2;
                                        },
                                        {1, -1, whole[1].StartState});
    QCOMPARE(seen, (QList<int>{1, 2}));
    QCOMPARE(end, whole[2].EndState);

    // A range past the text's end visits nothing and hands the carried state back.
    seen.clear();
    QCOMPARE(WalkLines(h, kCarrying,
                       [&seen](const TJexWalkedLine& line) {
                           seen.append(line.Index);
                           return true;
                       },
                       {8, -1, 42}),
             42u);
    QVERIFY(seen.isEmpty());
}

// No application object is created: the tests only run tokenizers over bytes in memory.
QTEST_APPLESS_MAIN(TestLineWalker)
#include "tst_uLineWalker.moc"
