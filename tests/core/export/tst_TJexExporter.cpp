// SPDX-License-Identifier: GPL-3.0-or-later
// The walk every exporter shares, seen through a writer that spells out what it is handed: which
// lines, which runs in which style, the range and its start state, tabs.
#include "core/export/TJexExporter.h"
#include "core/highlight/TJexHighlighter.h"
#include "core/highlight/uLineWalker.h"
#include "core/languages/TSynCppSyn.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// Writes "<" per line, a run as "[Attribute name|text]" (plain text as it is) and ">" after a
// line, "\n" between lines.
class TSpelledExporter : public TJexExporter
{
public:
    QString DefaultFilter() const override { return QString(); }

protected:
    void OpenLine() override { Body().append('<'); }
    void WriteText(QByteArrayView text, int style) override
    {
        // A negative style marks plain text. It has to be handled first, because the lookup below
        // needs a highlighter and a valid attribute index.
        if (style < 0) {
            Body().append(text);
            return;
        }
        Body().append('[' + Highlighter()->TokenAttribute(style).Name.toUtf8() + '|' +
                      text.toByteArray() + ']');
    }
    // The break goes between lines and not after the last one, so the text "a\n" gives "<a>\n<>"
    // and its empty last line stays visible.
    void CloseLine(bool last) override { Body().append(last ? ">" : ">\n"); }
    QByteArray EndDocument() override { return Body().Finish({}, {}); }
};

// The state the edit control keeps for the start of `line`.
TJexLineState StateBefore(const TJexHighlighter& h, const QByteArray& text, int line)
{
    // The first line has no predecessor: nothing would be tokenized, and last() must not be called
    // on an empty list.
    if (line == 0)
        return 0;
    // Tokenizes the lines before `line`; the state at the end of the last of them is the state in
    // which `line` starts.
    return TokenizeText(h, text, {0, line}).last().EndState;
}

} // namespace

// TSpelledExporter turns the calls it receives into text, so a row's expected value shows both the
// content and the way it was cut into runs. The C++ highlighter supplies the styles.
// runsAndRanges() covers line and run limits, the tab tests cover columns, and the last test
// covers the exception for underlined styles.
class tst_TJexExporter : public QObject
{
    Q_OBJECT

private slots:
    void runsAndRanges_data();
    void runsAndRanges();
    void tabsExpandToTheirStops_data();
    void tabsExpandToTheirStops();
    void blanksStayOutOfAnUnderlinedRun();
};

void tst_TJexExporter::runsAndRanges_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("firstLine");
    QTest::addColumn<int>("firstColumn");
    QTest::addColumn<int>("lastLine");
    QTest::addColumn<int>("endColumn");
    QTest::addColumn<QByteArray>("expected");

    // The range 0, 0, -1, -1 stands for the whole text. "x", "=" and the blanks share one plain
    // run, while the number and the comment each get their own.
    QTest::newRow("plain tokens make one run, a style its own")
        << QByteArray("x = 42; // sum") << 0 << 0 << -1 << -1
        << QByteArray("<x = [Number|42]; [Comment|// sum]>");
    QTest::newRow("blanks between tokens of one style join the run")
        << QByteArray("static const int") << 0 << 0 << -1 << -1
        << QByteArray("<[Reserved Word|static const int]>");
    // Both blanks stay outside the brackets, because the token after them has a different style
    // from the one before.
    QTest::newRow("blanks before another style stay plain")
        << QByteArray("int  x") << 0 << 0 << -1 << -1 << QByteArray("<[Reserved Word|int]  x>");
    QTest::newRow("a break at the end gives an empty last line")
        << QByteArray("a\n") << 0 << 0 << -1 << -1 << QByteArray("<a>\n<>");
    QTest::newRow("empty text is one empty line")
        << QByteArray() << 0 << 0 << -1 << -1 << QByteArray("<>");
    QTest::newRow("CR LF and CR end lines")
        << QByteArray("a\r\nb\rc") << 0 << 0 << -1 << -1 << QByteArray("<a>\n<b>\n<c>");
    // The selection starts in the middle of a comment opened two lines before: the comment
    // colour comes from the state the line starts in.
    QTest::newRow("selection inside a block comment, mid-line to mid-line")
        << QByteArray("int a; /* one\ntwo three\nfour */ int b;\nint c;") << 1 << 4 << 2 << 11
        << QByteArray("<[Comment|three]>\n<[Comment|four */] [Reserved Word|int]>");
    // Columns count from 0 and the end is exclusive: 3 to 9 covers "urn", the blank and "va". The
    // cut token keeps the style of the whole word.
    QTest::newRow("selection within one line cuts tokens")
        << QByteArray("return value;") << 0 << 3 << 0 << 9
        << QByteArray("<[Reserved Word|urn] va>");
    // An end column of 0 still opens the last line, so the result ends with "<>" instead of
    // stopping after "b".
    QTest::newRow("selection to the start of a line keeps that line empty")
        << QByteArray("a\nb\nc") << 0 << 0 << 2 << 0 << QByteArray("<a>\n<b>\n<>");
    QTest::newRow("range beyond the text has no lines")
        << QByteArray("a\nb") << 5 << 0 << -1 << -1 << QByteArray();
}

void tst_TJexExporter::runsAndRanges()
{
    QFETCH(QByteArray, text);
    QFETCH(int, firstLine);
    QFETCH(int, firstColumn);
    QFETCH(int, lastLine);
    QFETCH(int, endColumn);
    QFETCH(QByteArray, expected);

    TSynCppSyn cpp;
    TSpelledExporter exporter;
    exporter.SetHighlighter(&cpp);
    // StateBefore() can only work on lines that exist. The row that starts beyond the text passes
    // state 0 instead.
    const bool inText = firstLine < SplitLines(text).size();
    const TJexExportRange range{firstLine, firstColumn, lastLine, endColumn,
                                inText ? StateBefore(cpp, text, firstLine) : 0};
    QCOMPARE(exporter.ExportText(text, range), expected);

    // Without a highlighter the same lines come as plain text.
    exporter.SetHighlighter(nullptr);
    QByteArray plain = expected;
    // Reduces "[Comment|// sum]" to "// sum", so one expected value serves both checks. This works
    // as long as no sample text contains square brackets or a bar of its own.
    static const QRegularExpression run(QStringLiteral("\\[[^|\\]]*\\|([^\\]]*)\\]"));
    plain = QString::fromUtf8(plain).replace(run, QStringLiteral("\\1")).toUtf8();
    QCOMPARE(exporter.ExportText(text, range), plain);
}

void tst_TJexExporter::tabsExpandToTheirStops_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("tabWidth");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("tab at the start") << QByteArray("\tx") << 4 << QByteArray("<    x>");
    // "ab" ends at column 2 and the next stop is 4, so the tab becomes two blanks.
    QTest::newRow("tab after text goes to the next stop")
        << QByteArray("ab\tx") << 4 << QByteArray("<ab  x>");
    // The three umlauts take six bytes in UTF-8 but three columns, which leaves one blank to the
    // stop at 4. Counting bytes would give two.
    QTest::newRow("characters count, not bytes")
        << QByteArray("äöü\tx") << 4 << QByteArray("<äöü x>");
    QTest::newRow("tab on a stop is a whole stop")
        << QByteArray("abcd\tx") << 4 << QByteArray("<abcd    x>");
    // "int" ends at column 3, so the first tab adds five blanks up to 8. "x; //" then ends at
    // column 13, and the second tab adds three up to 16, although a new run began in between.
    QTest::newRow("columns run on across styles")
        << QByteArray("int\tx; //\ty") << 8
        << QByteArray("<[Reserved Word|int]     x; [Comment|//   y]>");
    // With a width of 2, the tab after "a" adds one blank. The tab on the second line adds two,
    // because the column count starts again there.
    QTest::newRow("every line starts at column 0")
        << QByteArray("a\tb\n\tc") << 2 << QByteArray("<a b>\n<  c>");
}

void tst_TJexExporter::tabsExpandToTheirStops()
{
    QFETCH(QByteArray, text);
    QFETCH(int, tabWidth);
    QFETCH(QByteArray, expected);
    TSynCppSyn cpp;
    TSpelledExporter exporter;
    exporter.SetHighlighter(&cpp);
    exporter.SetTabWidth(tabWidth);
    QCOMPARE(exporter.ExportText(text), expected);
}

void tst_TJexExporter::blanksStayOutOfAnUnderlinedRun()
{
    TSynCppSyn cpp;
    // Changes this local highlighter only, so the other tests keep their styles; |= leaves the
    // attribute's other style bits as they are.
    cpp.Attribute(cpp.AttributeIndex(QStringLiteral("Reserved Word"))).Style |=
        TSynHighlighterAttribute::fsUnderline;
    TSpelledExporter exporter;
    exporter.SetHighlighter(&cpp);
    // Without the underline, two reserved words and the blank between them form one run, as
    // runsAndRanges() expects. Here the blank must stay plain, so that no line is drawn under it.
    QCOMPARE(exporter.ExportText("static const"),
             QByteArray("<[Reserved Word|static] [Reserved Word|const]>"));
}

QTEST_GUILESS_MAIN(tst_TJexExporter)
#include "tst_TJexExporter.moc"
