// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/search/TSynEditSearch.h"

#include <QtTest>

namespace {
// "start+length" of each occurrence, in bytes, joined by commas.
QString Found(TSynEditSearchCustom& engine, const QByteArray& line, qsizetype from = 0)
{
    // FindAll() leaves its matches in the engine, so it has to run before Results() is read.
    // Joining them into one text lets a single comparison check number, order, offsets and
    // lengths; no match gives an empty text.
    engine.FindAll(line, from);
    QStringList parts;
    for (const TSynSearchMatch& m : engine.Results())
        parts << QStringLiteral("%1+%2").arg(m.Start).arg(m.Length);
    return parts.join(u',');
}
} // namespace

class TestSynEditSearch : public QObject
{
    Q_OBJECT

private slots:
    void findAll_data();
    void findAll();
    void replacementIsUnchanged();
    void candidate_data();
    void candidate();
    void candidateNeverHidesAnOccurrence_data();
    void candidateNeverHidesAnOccurrence();
};

void TestSynEditSearch::findAll_data()
{
    // The column names and types have to match the QFETCH() calls in findAll(), which runs once
    // for each row added here.
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("options");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("found");

    // Options travel through the table as int bits and are turned back with FromBits(); 0 means no
    // option is set.
    const int matchCase = TSynSearchOptions{ssoMatchCase}.Bits();
    const int wholeWord = TSynSearchOptions{ssoWholeWord}.Bits();
    QTest::newRow("ignores case by default")
        << "foo" << 0 << QByteArray("Foo foo FOO") << 0 << "0+3,4+3,8+3";
    QTest::newRow("match case") << "foo" << matchCase << QByteArray("Foo foo FOO") << 0 << "4+3";
    // After the match at 0 the search goes on at 2, so the places 1 and 3 are passed over and the
    // fifth "a" is left without a partner.
    QTest::newRow("occurrences do not overlap")
        << "aa" << 0 << QByteArray("aaaaa") << 0 << "0+2,2+2";
    // Starting at byte 1 skips the match at 0. The reported 2 still counts from the start of the
    // line, not from the start of the search.
    QTest::newRow("starts at from") << "ab" << 0 << QByteArray("abab") << 1 << "2+2";
    // A following letter, a leading underscore and a following digit each spoil a whole word,
    // while blanks, parentheses and the line ends do not.
    QTest::newRow("whole words") << "foo" << wholeWord << QByteArray("foo food _foo foo1 (foo)")
                                 << 0 << "0+3,20+3";
    // The "ab" at 1 fails because an "a" stands before it. The search must then go on to the one
    // at 4 instead of giving up.
    QTest::newRow("whole word retries inside a longer word")
        << "ab" << wholeWord << QByteArray("aab ab") << 0 << "4+2";
    // The first word takes 5 bytes with its blank. Later "bar" touches an umlaut once in front and
    // once behind, so neither counts. The literal is split because a hex escape would otherwise
    // swallow the "b" and "a" after it.
    QTest::newRow("umlauts are word characters") << "bar" << wholeWord
                                                 << QByteArray("b\xC3\xA4r bar \xC3\xA4"
                                                               "bar bar\xC3\xBC")
                                                 << 0 << "5+3";
    // The "bar" at 3 lies exactly at the start of the search, but the "o" before it still makes it
    // part of a longer word.
    QTest::newRow("whole word sees text before from")
        << "bar" << wholeWord << QByteArray("foobar bar") << 3 << "7+3";
    QTest::newRow("multi-byte, match case")
        << QString::fromUtf8("\xC3\xA4") << matchCase << QByteArray("a\xC3\xA4\xC3\x84\xC3\xA4")
        << 0 << "1+2,5+2";
    // Both umlaut cases take two bytes, so with the "b" each match is 3 bytes long.
    QTest::newRow("multi-byte, ignore case") << QString::fromUtf8("\xC3\x84"
                                                                  "b")
                                             << 0
                                             << QByteArray("x\xC3\xA4"
                                                           "b \xC3\x84"
                                                           "B")
                                             << 0 << "1+3,5+3";
    // The expected 4 is a byte offset; counted in UTF-16 units the X would be at 2.
    QTest::newRow("ASCII pattern after a four-byte character")
        << "x" << 0 << QByteArray("\xF0\x9F\x98\x80X") << 0 << "4+1";
    QTest::newRow("four-byte pattern, ignore case")
        << QString::fromUtf8("\xF0\x9F\x98\x80") << 0 << QByteArray("a\xF0\x9F\x98\x80") << 0
        << "1+4";
    // The Kelvin sign takes three bytes in UTF-8, so the match is longer than the one-byte
    // pattern. Lengths must come from the text that was matched.
    QTest::newRow("Kelvin sign folds onto k")
        << "k" << 0 << QByteArray("\xE2\x84\xAA K") << 0 << "0+3,4+1";
    // The stray bytes FF and FE count as one byte each, which puts the umlauts at 1 and 4.
    QTest::newRow("malformed UTF-8 keeps byte offsets")
        << QString::fromUtf8("\xC3\xB6") << 0 << QByteArray("\xFF\xC3\x96\xFE\xC3\xB6") << 0
        << "1+2,4+2";
    QTest::newRow("empty pattern finds nothing") << "" << 0 << QByteArray("abc") << 0 << "";
    QTest::newRow("not there") << "xyz" << 0 << QByteArray("abc") << 0 << "";
    QTest::newRow("line break never matches") << "a\nb" << 0 << QByteArray("a") << 0 << "";
}

void TestSynEditSearch::findAll()
{
    QFETCH(QString, pattern);
    QFETCH(int, options);
    QFETCH(QByteArray, line);
    QFETCH(int, from);
    QFETCH(QString, found);

    TSynEditSearch engine;
    engine.SetPattern(pattern);
    engine.SetOptions(TSynSearchOptions::FromBits(options));
    QCOMPARE(Found(engine, line, from), found);
}

void TestSynEditSearch::replacementIsUnchanged()
{
    TSynEditSearch engine;
    engine.SetPattern("a");
    QCOMPARE(engine.FindAll(QByteArray("xax")), 1);
    // "$0", "$1" and the backslash come back as they went in; only the encoding changes, from
    // QString to UTF-8 bytes.
    QCOMPARE(engine.Replacement(0, QString::fromUtf8("$0 \\$ $1 \xC3\xA4")),
             QByteArray("$0 \\$ $1 \xC3\xA4"));
}

void TestSynEditSearch::candidate_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("options");
    QTest::addColumn<QByteArray>("text");
    // Byte offset in the whole block, line breaks included, or -1 when the block can be skipped.
    QTest::addColumn<int>("candidate");

    const int matchCase = TSynSearchOptions{ssoMatchCase}.Bits();
    // The upper-case word at 0 does not count. After it come the line break at 3 and the "x" at 4,
    // which gives 5.
    QTest::newRow("match case") << "foo" << matchCase << QByteArray("FOO\nxfoo") << 5;
    QTest::newRow("ignore case") << "foo" << 0 << QByteArray("xx\nFoO") << 3;
    // The letters are all there, but a line break stands between them.
    QTest::newRow("none in the block") << "foo" << 0 << QByteArray("fo\no") << -1;
    // k and s may stand for KELVIN SIGN and LONG S: only the rest of the pattern is looked for.
    QTest::newRow("ignore case skips k") << "kitten" << 0 << QByteArray("\xE2\x84\xAAITTEN") << 3;
    // With both letters left out nothing remains to look for, so the answer is 0 although "abc"
    // has no match: a candidate is a hint, not a proof.
    QTest::newRow("no usable literal: every place") << "sk" << 0 << QByteArray("abc") << 0;
    QTest::newRow("empty pattern") << "" << 0 << QByteArray("abc") << -1;
}

void TestSynEditSearch::candidate()
{
    QFETCH(QString, pattern);
    QFETCH(int, options);
    QFETCH(QByteArray, text);
    QFETCH(int, candidate);

    TSynEditSearch engine;
    engine.SetPattern(pattern);
    engine.SetOptions(TSynSearchOptions::FromBits(options));
    QCOMPARE(engine.FindCandidate(text.constData(), text.size()), qsizetype(candidate));
}

void TestSynEditSearch::candidateNeverHidesAnOccurrence_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("options");
    const int matchCase = TSynSearchOptions{ssoMatchCase}.Bits();
    const int wholeWord = TSynSearchOptions{ssoWholeWord}.Bits();
    QTest::newRow("plain") << "int" << 0;
    QTest::newRow("match case") << "Int" << matchCase;
    // Among the lines of the test only "i = 1;" has "i" as a word of its own.
    QTest::newRow("whole word") << "i" << wholeWord;
    QTest::newRow("with k and s") << "kiss" << 0;
    QTest::newRow("umlaut") << QString::fromUtf8("gr\xC3\xB6\xC3\x9F"
                                                 "e")
                            << 0;
}

void TestSynEditSearch::candidateNeverHidesAnOccurrence()
{
    QFETCH(QString, pattern);
    QFETCH(int, options);
    // The lines include Kelvin sign and long s, both cases of an umlaut, and an empty line. Two
    // literals are split so that "E" and "e" are not read as hex digits.
    const QList<QByteArray> lines = {
        "int main()",
        "  INT x;",
        "kiss KISS \xE2\x84\xAAi\xC5\xBFs",
        "i = 1;",
        "GR\xC3\x96\xC3\x9F"
        "E",
        "Gr\xC3\xB6\xC3\x9F"
        "e",
        "nothing here",
        "",
    };
    TSynEditSearch engine;
    engine.SetPattern(pattern);
    engine.SetOptions(TSynSearchOptions::FromBits(options));
    // The rule goes one way: a line with a match must yield a candidate, but a candidate without a
    // match is allowed. Only the sign is checked, as the offset may lie behind the start of the
    // match when leading letters are skipped.
    for (const QByteArray& line : lines)
        if (engine.FindAll(line) > 0)
            QVERIFY2(engine.FindCandidate(line.constData(), line.size()) >= 0, line.constData());
}

QTEST_APPLESS_MAIN(TestSynEditSearch)
#include "tst_TSynEditSearch.moc"
