// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/search/TSynEditRegexSearch.h"

#include <QtTest>

namespace {
// "start+length" of each occurrence, in bytes, joined by commas.
QString Found(TSynEditSearchCustom& engine, const QByteArray& line, qsizetype from = 0)
{
    // The matches stay in the engine and are read through Results afterwards. No match gives an
    // empty string, which the data rows use as the expected value.
    engine.FindAll(line, from);
    QStringList parts;
    for (const TSynSearchMatch& m : engine.Results())
        parts << QStringLiteral("%1+%2").arg(m.Start).arg(m.Length);
    return parts.join(u',');
}

// The set is turned into a plain int so that it fits a test data column; the tests turn it back
// with FromBits.
const int kMatchCase = TSynSearchOptions{ssoMatchCase}.Bits();
} // namespace

// Tests a regex engine that works on one line of UTF-8 bytes at a time. FindAll collects the
// matches of a line, and Replacement builds the new text for one of them by its index.
// FindCandidate is a quick look ahead that says where a match may be; the last two tests compare
// it with FindAll, since a filter that skips a matching line would lose occurrences.
class TestSynEditRegexSearch : public QObject
{
    Q_OBJECT

private slots:
    void findAll_data();
    void findAll();
    void replacement_data();
    void replacement();
    void invalidPattern_data();
    void invalidPattern();
    void modifiers();
    void candidateNeverHidesAnOccurrence_data();
    void candidateNeverHidesAnOccurrence();
    void blockFilterFindsWhatLinesFind_data();
    void blockFilterFindsWhatLinesFind();
};

void TestSynEditRegexSearch::findAll_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("options");
    QTest::addColumn<QString>("modifiers");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("found");

    QTest::newRow("ignores case by default")
        << "abc" << 0 << "" << QByteArray("ABC abc") << 0 << "0+3,4+3";
    QTest::newRow("match case") << "abc" << kMatchCase << "" << QByteArray("ABC abc") << 0 << "4+3";
    QTest::newRow("whole word has no effect") << "ab" << int(TSynSearchOptions{ssoWholeWord}.Bits())
                                              << "" << QByteArray("abc") << 0 << "0+2";
    // The first match starts after the one-byte "a" and takes a two-byte letter plus "b", giving
    // 1+3. The second starts at 1 + 2 + 1 + 2 = 6 and again takes three bytes.
    QTest::newRow("byte offsets in a multi-byte line") << QString::fromUtf8("\xC3\xB6.") << 0 << ""
                                                       << QByteArray("a\xC3\xB6"
                                                                     "b\xC3\xBC\xC3\xB6"
                                                                     "c")
                                                       << 0 << "1+3,6+3";
    QTest::newRow("a dot takes a four-byte character") << "." << 0 << ""
                                                       << QByteArray("\xF0\x9F\x98\x80"
                                                                     "a")
                                                       << 0 << "0+4,4+1";
    QTest::newRow("\\w is Unicode-aware") << "\\w+" << 0 << ""
                                          << QByteArray("gr\xC3\xBC\xC3\x9F"
                                                        "e!")
                                          << 0 << "0+7";
    // A match of length zero counts as an occurrence and is reported with its position.
    QTest::newRow("^ is the line start") << "^" << 0 << "" << QByteArray("abc") << 0 << "0+0";
    // Starting at byte 1 does not make that byte a line start: the text before it still counts as
    // context. The look-behind and \b rows below rest on the same rule.
    QTest::newRow("^ does not match at from") << "^a" << 0 << "" << QByteArray("aa") << 1 << "";
    QTest::newRow("$ is the line end") << "$" << 0 << "" << QByteArray("abc") << 0 << "3+0";
    QTest::newRow("look-behind sees text before from")
        << "(?<=a)b" << 0 << "" << QByteArray("ab") << 1 << "1+1";
    QTest::newRow("\\b sees text before from")
        << "\\bfoo" << 0 << "" << QByteArray("xfoo") << 1 << "";
    QTest::newRow("greedy by default") << "a.*b" << 0 << "" << QByteArray("axbxb") << 0 << "0+5";
    // Letters after the minus are switched off. Without g the repetition stops at the first "b",
    // so the match is 3 bytes long instead of 5.
    QTest::newRow("g off makes repetition lazy")
        << "a.*b" << 0 << "-g" << QByteArray("axbxb") << 0 << "0+3";
    // The blank in the pattern is dropped, so it matches "ab" at the start but not the "a b"
    // further on.
    QTest::newRow("x on ignores blanks") << "a b" << 0 << "x" << QByteArray("ab a b") << 0 << "0+2";
    // In Unicode, yo lies outside the range from a to ya. With the rule both letters match, 4
    // bytes in all; with the rule off, in the next row, just the second one does, at 2+2.
    QTest::newRow("range rule: a-ya takes yo")
        << QString::fromUtf8("[\xD0\xB0-\xD1\x8F]+") << kMatchCase << ""
        << QByteArray("\xD1\x91\xD0\xB6") << 0 << "0+4";
    QTest::newRow("range rule off") << QString::fromUtf8("[\xD0\xB0-\xD1\x8F]+") << kMatchCase
                                    << "-r" << QByteArray("\xD1\x91\xD0\xB6") << 0 << "2+2";
    QTest::newRow("range rule: A-YA takes YO")
        << QString::fromUtf8("[\xD0\x90-\xD0\xAF]") << kMatchCase << "" << QByteArray("\xD0\x81")
        << 0 << "0+2";
    // By code point the capital YA comes before the small a, so the range would be reversed, which
    // is an error for a range such as [z-a]. The rule makes it cover both cases: four letters of
    // two bytes each.
    QTest::newRow("range rule: a-YA takes every Russian letter")
        << QString::fromUtf8("[\xD0\xB0-\xD0\xAF]+") << kMatchCase << ""
        << QByteArray("\xD0\x81\xD1\x91\xD0\x90\xD1\x8F") << 0 << "0+8";
    // Escaped brackets open no class, so the pattern is plain text and matches 1 + 2 + 1 + 2 + 1 =
    // 7 bytes.
    QTest::newRow("range rule leaves escaped brackets alone")
        << QString::fromUtf8("\\[\xD0\xB0-\xD1\x8F\\]") << kMatchCase << ""
        << QByteArray("[\xD0\xB0-\xD1\x8F]") << 0 << "0+7";
    QTest::newRow("empty pattern finds nothing") << "" << 0 << "" << QByteArray("abc") << 0 << "";
}

void TestSynEditRegexSearch::findAll()
{
    QFETCH(QString, pattern);
    QFETCH(int, options);
    QFETCH(QString, modifiers);
    QFETCH(QByteArray, line);
    QFETCH(int, from);
    QFETCH(QString, found);

    TSynEditRegexSearch engine;
    // The options go first because setting them also decides the case modifier, and would overrule
    // one given in the modifier string.
    engine.SetOptions(TSynSearchOptions::FromBits(options));
    QVERIFY(engine.SetModifiers(modifiers));
    engine.SetPattern(pattern);
    QCOMPARE(Found(engine, line, from), found);
}

void TestSynEditRegexSearch::replacement_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("replace");
    QTest::addColumn<QString>("replaced");

    // The expected value joins the replacements of the successive matches with a bar.
    QTest::newRow("groups swapped") << "(\\w+)=(\\w+)" << QByteArray("a=b cd=ef") << "$2=$1"
                                    << "b=a|ef=cd";
    QTest::newRow("$0 and $& are the whole match") << "o+" << QByteArray("foo") << "<$0,$&>"
                                                   << "<oo,oo>";
    QTest::newRow("backslash dollar is a dollar") << "(\\d+)" << QByteArray("x 12") << "\\$$1"
                                                  << "$12";
    // After C++ unescaping the template is two backslashes, a backslash with n, and a final
    // backslash. The pair gives one backslash, \n gives the letter n and no line break, and the
    // last one, with nothing to escape, stays.
    QTest::newRow("backslash takes any next character") << "a" << QByteArray("a") << "\\\\\\n\\"
                                                        << "\\n\\";
    QTest::newRow("lone dollar signs are literal") << "a" << QByteArray("a") << "$ $x ${y} $"
                                                   << "$ $x ${y} $";
    // A two-digit number is taken as a whole if the pattern has such a group: $12 gives "l" and
    // $10 gives "j". There is no group 15, so $15 becomes group 1, "a", followed by a literal 5.
    QTest::newRow("group 12, braces, and $15 as group 1 and 5")
        << "(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)(k)(l)" << QByteArray("abcdefghijkl")
        << "${12}-$12-$15-$10"
        << "l-l-a5-j";
    // The first match is "b", so group 1 is unset and gives nothing; the second is "a", where
    // group 2 is unset.
    QTest::newRow("a group that did not take part inserts nothing")
        << "(a)|(b)" << QByteArray("ba") << "[$1][$2]"
        << "[][b]|[a][]";
    QTest::newRow("a group beyond the pattern inserts nothing")
        << "(a)" << QByteArray("a") << "[$3${20}]"
        << "[]";
    QTest::newRow("multi-byte groups") << "(\\w)(\\w)" << QByteArray("\xC3\xA4\xC3\xB6") << "$2$1"
                                       << QString::fromUtf8("\xC3\xB6\xC3\xA4");
}

void TestSynEditRegexSearch::replacement()
{
    QFETCH(QString, pattern);
    QFETCH(QByteArray, line);
    QFETCH(QString, replace);
    QFETCH(QString, replaced);

    TSynEditRegexSearch engine;
    engine.SetPattern(pattern);
    const int n = engine.FindAll(line);
    QStringList parts;
    // The index refers to the matches of the last FindAll call, so the replacements must be
    // fetched before another line is searched.
    for (int i = 0; i < n; ++i)
        parts << QString::fromUtf8(engine.Replacement(i, replace));
    QCOMPARE(parts.join(u'|'), replaced);
}

void TestSynEditRegexSearch::invalidPattern_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("offset");
    QTest::newRow("open group") << "(ab" << 3;
    // Counted in characters, the stray parenthesis is at index 6; counted in bytes it would be at
    // 8. Letters added by the range rule must not move the reported position either, since it
    // refers to the pattern as typed.
    QTest::newRow("offset counts before the range rule's additions")
        << QString::fromUtf8("[\xD0\xB0-\xD1\x8F]x)") << 6;
    QTest::newRow("reversed range") << "[z-a]" << 3;
}

void TestSynEditRegexSearch::invalidPattern()
{
    QFETCH(QString, pattern);
    QFETCH(int, offset);

    TSynEditRegexSearch engine;
    engine.SetPattern(pattern);
    // Prepare reports the error without a search, together with the unchanged pattern and the
    // offset where it failed.
    const TSynSearchError error = engine.Prepare();
    QVERIFY(error.Failed());
    QCOMPARE(error.Pattern, pattern);
    QVERIFY(!error.Message.isEmpty());
    QCOMPARE(error.Offset, qsizetype(offset));
    // A rejected pattern finds nothing, and the error stays until the pattern changes.
    QCOMPARE(engine.FindAll(QByteArray("abc")), 0);
    QCOMPARE(engine.FindCandidate("abc", 3), qsizetype(-1));
    QCOMPARE(engine.Prepare().Offset, qsizetype(offset));
    engine.SetPattern("abc");
    QVERIFY(!engine.Prepare().Failed());
    QCOMPARE(engine.FindAll(QByteArray("abc")), 1);
}

void TestSynEditRegexSearch::modifiers()
{
    TSynEditRegexSearch engine;
    // The text lists the letters that are on, then a minus and those that are off. Both parts keep
    // the order i, s, m, g, x, r, which is why "gi-smxr" below comes back as "ig-smxr".
    QCOMPARE(engine.Modifiers(), QStringLiteral("isgr-mx"));
    QVERIFY(engine.SetModifiers("gi-smxr"));
    QCOMPARE(engine.Modifiers(), QStringLiteral("ig-smxr"));
    // An unknown letter makes the call return false, and the modifiers stay as they were.
    QVERIFY(!engine.SetModifiers("gq"));
    QCOMPARE(engine.Modifiers(), QStringLiteral("ig-smxr"));
    // The options decide case sensitivity whenever they are set.
    engine.SetOptions(TSynSearchOptions{ssoMatchCase});
    QCOMPARE(engine.Modifiers(), QStringLiteral("g-ismxr"));
    engine.SetPattern("A");
    QCOMPARE(engine.FindAll(QByteArray("aA")), 1);
    // The capital letter works like the small one. The pattern is not set again, so a changed
    // modifier has to take effect on the pattern already in use: "A" now finds both letters.
    QVERIFY(engine.SetModifiers("I"));
    QCOMPARE(engine.FindAll(QByteArray("aA")), 2);
}

void TestSynEditRegexSearch::candidateNeverHidesAnOccurrence_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("options");
    QTest::addColumn<bool>("filtered");
    QTest::newRow("literal prefix") << "int\\s+\\w+" << 0 << true;
    QTest::newRow("literal prefix, match case") << "INT\\w*" << kMatchCase << true;
    QTest::newRow("escaped punctuation") << "x\\.y" << kMatchCase << true;
    // The last letter may be absent, so the filter must not demand it: "int main()" matches
    // through "in" alone.
    QTest::newRow("optional last letter") << "ins?" << 0 << true;
    QTest::newRow("anchored") << "^i = " << 0 << true;
    // Ignoring case, k also matches the Kelvin sign and s the long s, both multi-byte characters
    // in UTF-8. The third test line contains them, so a filter that looked for the plain letters
    // would miss that word.
    QTest::newRow("k and s are left out") << "kiss" << 0 << true;
    QTest::newRow("alternation: block filter") << "int|x" << 0 << true;
    QTest::newRow("class first: block filter") << "[ik]nt" << 0 << true;
    QTest::newRow("optional first: block filter") << "a?b" << 0 << true;
    // The pattern itself changes the case handling here, against the match-case option, and the
    // engine is expected to work without a filter.
    QTest::newRow("inline option: no filter") << "(?i)int" << kMatchCase << false;
    QTest::newRow("umlaut, match case") << QString::fromUtf8("\xC3\x9F"
                                                             "e")
                                        << kMatchCase << true;
}

void TestSynEditRegexSearch::candidateNeverHidesAnOccurrence()
{
    QFETCH(QString, pattern);
    QFETCH(int, options);
    QFETCH(bool, filtered);
    const QList<QByteArray> lines = {
        "int main()",
        "  INT x;",
        "kiss KISS \xE2\x84\xAAi\xC5\xBFs",
        "i = 1;",
        "x.y xzy",
        "Gr\xC3\xB6\xC3\x9F"
        "e",
        "bnt knt",
        "nothing here",
        "",
    };
    TSynEditRegexSearch engine;
    engine.SetOptions(TSynSearchOptions::FromBits(options));
    engine.SetPattern(pattern);
    QCOMPARE(engine.HasCandidateFilter(), filtered);
    int withOccurrences = 0;
    for (const QByteArray& line : lines) {
        // A line without a match is skipped because a needless candidate is allowed: it costs one
        // more line search. Only a missing candidate is an error, and that holds for patterns
        // without a filter too.
        if (engine.FindAll(line) == 0)
            continue;
        ++withOccurrences;
        QVERIFY2(engine.FindCandidate(line.constData(), line.size()) >= 0, line.constData());
    }
    // Guards against a row whose pattern matches none of the lines, which would pass without
    // testing anything.
    QVERIFY(withOccurrences > 0);
}

void TestSynEditRegexSearch::blockFilterFindsWhatLinesFind_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("options");
    QTest::addColumn<bool>("filtered");
    QTest::newRow("number with exponent") << "[0-9]+\\.[0-9]+e[0-9]+" << kMatchCase << true;
    QTest::newRow("capitalised word with digit") << "\\b[A-Z][a-z]+[0-9]\\b" << kMatchCase << true;
    QTest::newRow("same, ignoring case") << "\\b[A-Z][a-z]+[0-9]\\b" << 0 << true;
    QTest::newRow("empty line") << "^$" << 0 << true;
    QTest::newRow("line start") << "^\\s*\\w" << 0 << true;
    QTest::newRow("line end") << "\\w+$" << 0 << true;
    // The text has a line ending in "c" followed by one starting with "d". Over the whole block, a
    // dot that matched the line break would report a candidate there.
    QTest::newRow("dot must not cross a break") << "c.d" << 0 << true;
    QTest::newRow("blank must not cross a break") << "[a-z]\\s+[0-9]" << 0 << true;
    QTest::newRow("negated class at the end") << "[^x]{3}$" << 0 << true;
    QTest::newRow("multi-byte word end") << "\\w{2}\\b" << 0 << true;
    // The pattern matches the empty string, so each line has occurrences, the empty ones included,
    // and none may be skipped.
    QTest::newRow("empty occurrences") << "x*" << 0 << true;
    QTest::newRow("non-capturing group") << "(?:e|E)[0-9]" << 0 << true;
    QTest::newRow("group reference") << "(\\w)\\1" << 0 << true;
    QTest::newRow("property classes") << "\\p{Lu}\\p{Ll}+\\d" << kMatchCase << true;
    // The rows from here on expect no filter. The scan must still reach the same occurrences as
    // the search line by line.
    QTest::newRow("look-behind: no filter") << "(?<=c)\\s" << 0 << false;
    QTest::newRow("\\B: no filter") << "\\B[0-9]" << 0 << false;
    QTest::newRow("possessive: no filter") << "[0-9]++\\." << 0 << false;
    QTest::newRow("\\A: no filter") << "\\A\\w" << 0 << false;
    QTest::newRow("repeated group: no filter") << "(?:\\w|\\s)+x" << 0 << false;
}

// Scanning a text of LF-separated lines the way the edit control does with a filter (search
// only the line of each candidate, then go on behind it) visits what searching every line does.
void TestSynEditRegexSearch::blockFilterFindsWhatLinesFind()
{
    QFETCH(QString, pattern);
    QFETCH(int, options);
    QFETCH(bool, filtered);
    // The text has empty lines, multi-byte letters at word ends and a last line without a line
    // break, so that the scan meets these borders.
    const QByteArray text = "Abc1 x 3.5e10 and 2.0e3\n"
                            "\n"
                            "  Wort9\n"
                            "abc\n"
                            "d 12.5e7\n"
                            "gr\xC3\xBC\xC3\x9F"
                            "e \xC3\x84rger5 \xC3\xA4\xC3\xA4\n"
                            "cxd c 1\n"
                            "\n"
                            "Ende7";
    TSynEditRegexSearch engine;
    engine.SetOptions(TSynSearchOptions::FromBits(options));
    engine.SetPattern(pattern);
    QCOMPARE(engine.HasCandidateFilter(), filtered);
    const auto record = [&](QStringList& out, int line) {
        for (const TSynSearchMatch& m : engine.Results())
            out << QStringLiteral("%1:%2+%3").arg(line).arg(m.Start).arg(m.Length);
    };
    QStringList everyLine;
    const QList<QByteArray> lines = text.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        engine.FindAll(lines[i]);
        record(everyLine, i);
    }
    QStringList filteredScan;
    // The end position itself is allowed so that an empty last line behind a closing line break
    // would still be searched. After a last line without a break, pos becomes size + 1 and the
    // loop ends.
    for (qsizetype pos = 0; pos <= text.size();) {
        const qsizetype candidate = engine.FindCandidate(text.constData() + pos, text.size() - pos);
        if (candidate < 0)
            break;
        const qsizetype at = pos + candidate;
        // Looking back starts one byte before the candidate, because a candidate on a line break
        // belongs to the line which that break ends. For the empty second line, at is 24: the
        // break at 23 gives start 24, and end is 24 too. Position 0 needs its own case, since
        // lastIndexOf takes -1 as the last character of the text.
        const qsizetype start = at == 0 ? 0 : text.lastIndexOf('\n', at - 1) + 1;
        qsizetype end = text.indexOf('\n', at);
        if (end < 0)
            end = text.size();
        engine.FindAll(text.mid(start, end - start));
        // The number of line breaks before the start is the zero-based line index, the same
        // numbering as in the loop over all lines.
        record(filteredScan, int(text.left(start).count('\n')));
        // Going on behind the line break means that each line is searched at most once, however
        // many candidates it holds.
        pos = end + 1;
    }
    QVERIFY(!everyLine.isEmpty());
    // The lists are compared in order, so a skipped line with matches and a line recorded twice
    // both fail. A needless candidate adds nothing, because its line has no results to record.
    QCOMPARE(filteredScan, everyLine);
}

QTEST_APPLESS_MAIN(TestSynEditRegexSearch)
#include "tst_TSynEditRegexSearch.moc"
