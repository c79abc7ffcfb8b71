// SPDX-License-Identifier: GPL-3.0-or-later
// The page layout on a device of 254 dots per inch (ten pixels a millimetre) with fonts whose
// every character is as wide as the font's size in points and whose lines are twice as high:
// the default text font (10 points) is ten pixels a character, twenty a line.
#include "core/languages/TSynCppSyn.h"
#include "core/print/IPrintMetrics.h"
#include "core/print/TSynEditPrintLayout.h"

#include <QLocale>
#include <QtTest>

namespace {

// Replaces a real device by plain arithmetic, so that the positions expected below can be worked
// out by hand. A real 10-point font would be about 35 pixels high at this resolution.
class TFixedMetrics : public IPrintMetrics
{
public:
    double Dpi() const override { return 254; }
    // Returns the font's index in m_fonts, adding the font when it is first asked for. The list
    // only grows, so an index handed out once stays valid for the other methods.
    int Font(const TJexFontSettings& font) override
    {
        TJexFontSettings key = font;
        // Colour does not change a font's measures, so fonts that differ only in colour share one
        // index.
        key.Color = clBlack;
        const qsizetype at = m_fonts.indexOf(key);
        if (at >= 0)
            return int(at);
        m_fonts << key;
        return int(m_fonts.size() - 1);
    }
    double LineHeight(int font) override { return 2.0 * m_fonts[font].Size; }
    // Puts the baseline of the 10-point font 16 pixels below the top of its row, the 16 found in
    // the baselines expected below.
    double Ascent(int font) override { return 1.6 * m_fonts[font].Size; }
    double CharWidth(int font, char32_t) override { return m_fonts[font].Size; }
    double TextWidth(int font, const QString& text) override
    {
        // Counts code points, not UTF-16 units, so a character stored as a surrogate pair is one
        // character wide, as in CharWidth.
        return double(m_fonts[font].Size) * text.toUcs4().size();
    }

private:
    QList<TJexFontSettings> m_fonts;
};

// Ten pixels a millimetre.
QSizeF Paper(double widthMm, double heightMm)
{
    return QSizeF(widthMm * 10, heightMm * 10);
}
const QSizeF kA4 = Paper(210, 297);

// Default margins (left 25, right 15, top 18, bottom 25 mm): a row holds `chars` characters of
// the text and a page `rows` rows.
QSizeF PaperFor(int chars, int rows)
{
    // A character is 10 pixels, or 1 mm, wide and a row 20 pixels, or 2 mm, high. PaperFor(20, 10)
    // is thus 60 by 63 mm, with a text area of 200 by 200 pixels.
    return Paper(25 + 15 + chars, 18 + 25 + 2 * rows);
}

TSynEditPrintSettings Settings()
{
    TSynEditPrintSettings s;
    s.Font = TJexFontSettings{QStringLiteral("Mono"), 10, clBlack, 0};
    return s;
}

// Only the pointer to the highlighter is stored, so the highlighter has to outlive the source.
// Without one the text is plain.
TPrintSource Source(const QByteArray& text, const TJexHighlighter* h = nullptr)
{
    TPrintSource source;
    source.Text = text;
    source.Highlighter = h;
    return source;
}

// No break follows the last line, because the layout would count an empty line after it.
QByteArray Lines(int count)
{
    QByteArray text;
    for (int i = 1; i <= count; ++i)
        text += "line " + QByteArray::number(i) + (i < count ? "\n" : "");
    return text;
}

// The texts of the document's rows (header and footer left out), one string per row.
QStringList RowTexts(const TPrintPage& page)
{
    QStringList rows;
    // A run belongs to the row whose 20 pixels hold its baseline: with a top of 180 the baseline
    // is 196. Runs left of 250, the default left text edge, are line numbers in the margin and are
    // skipped. Numbers printed before the text lie at 250 or beyond and would be joined to it.
    for (const TPrintRow& row : page.Rows) {
        QString text;
        for (const TPrintRun& run : page.Runs)
            if (run.Baseline > row.Top && run.Baseline < row.Top + 20 && run.X >= 250)
                text += run.Text;
        rows << text;
    }
    return rows;
}

// Finds the first run whose whole text is equal, or null, which the tests also use to show that
// something is not printed. The pointer leads into page.Runs, so the page has to be kept in a
// variable while it is used.
const TPrintRun* RunWithText(const TPrintPage& page, const QString& text)
{
    for (const TPrintRun& run : page.Runs)
        if (run.Text == text)
            return &run;
    return nullptr;
}

} // namespace

// The tests share no state. Each one declares its metrics before the layout that works with them,
// so the metrics are destroyed after it.
class TestSynEditPrintLayout : public QObject
{
    Q_OBJECT

private slots:
    void pageBreaks_data();
    void pageBreaks();
    void wrapping_data();
    void wrapping();
    void wrappedLineGoesOnOnTheNextPage();
    void lineNumbers_data();
    void lineNumbers();
    void selectionKeepsColumnsAndNumbers();
    void headerAndFooter();
    void mirroredMarginsAndPositions();
    void frames();
    void highlightingCarriesStateAcrossPages_data();
    void highlightingCarriesStateAcrossPages();
};

void TestSynEditPrintLayout::pageBreaks_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("lastPageRows");

    // A4 with the default margins: (297 - 18 - 25) mm of 2 mm rows.
    QTest::newRow("empty text: one page, one empty row") << QByteArray() << 1 << 1;
    QTest::newRow("one page full") << Lines(127) << 1 << 127;
    QTest::newRow("one row more") << Lines(128) << 2 << 1;
    // Two full pages take 254 lines, which leaves 46.
    QTest::newRow("300 lines") << Lines(300) << 3 << 46;
    QTest::newRow("a closing break is a last, empty line") << Lines(127) + "\n" << 2 << 1;
    // Each repeat has three lines, so 127 repeats make 381 lines, exactly three pages. The last
    // break is chopped off, as it would open a fourth page. Taking CR LF for two breaks would also
    // give more pages.
    QTest::newRow("CR LF and CR end lines too")
        << QByteArray("a\r\nb\rc\n").repeated(127).chopped(1) << 3 << 127;
}

void TestSynEditPrintLayout::pageBreaks()
{
    QFETCH(QByteArray, text);
    QFETCH(int, pages);
    QFETCH(int, lastPageRows);
    TFixedMetrics metrics;
    const TSynEditPrintLayout layout(Settings(), Source(text), metrics, kA4);
    QCOMPARE(layout.RowsPerPage(), 127);
    QCOMPARE(layout.PageCount(), pages);
    // Pages count from 1, so the page count is also the number of the last page.
    const TPrintPage last = layout.Page(pages);
    QCOMPARE(int(last.Rows.size()), lastPageRows);
    // Each page goes on where the one before ended, from the text's top margin.
    if (pages > 1) {
        const TPrintPage second = layout.Page(2);
        // Line counts from 0: after 127 rows on page 1, page 2 starts with the 128th line.
        QCOMPARE(second.Rows.front().Line, 127);
        QCOMPARE(second.Rows.front().Top, 180.0);
        QCOMPARE(second.Rows.back().Top, 180.0 + 20 * (second.Rows.size() - 1));
    }
}

void TestSynEditPrintLayout::wrapping_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<QStringList>("rows");

    // Twenty characters a row.
    QTest::newRow("fits") << QByteArray("exactly twenty chars") << true
                          << QStringList{"exactly twenty chars"};
    // Twenty of the 26 letters fit, and the other six go to the second row.
    QTest::newRow("no blank: cut before the character that does not fit")
        << QByteArray("abcdefghijklmnopqrstuvwxyz") << true
        << QStringList{"abcdefghijklmnopqrst", "uvwxyz"};
    QTest::newRow("after the last blank that fits")
        << QByteArray("aaaa bbbb cccc dddd eeee ffff") << true
        << QStringList{"aaaa bbbb cccc dddd ", "eeee ffff"};
    // The blank is the 21st character. Keeping it on the first row stops the second one from
    // starting with a blank.
    QTest::newRow("a blank that does not fit stays on its row")
        << QByteArray("aaaaaaaaaaaaaaaaaaaa bbb") << true
        << QStringList{"aaaaaaaaaaaaaaaaaaaa ", "bbb"};
    // The break after the blank is taken even though it leaves most of the first row empty. Only
    // then is the word cut, since it is longer than a whole row.
    QTest::newRow("long word after a blank goes to the next row")
        << QByteArray("aaaa bbbbbbbbbbbbbbbbbbbbbbbb") << true
        << QStringList{"aaaa ", "bbbbbbbbbbbbbbbbbbbb", "bbbb"};
    // With a tab width of 8, "x" is at column 8, "yy" at 16 and "z" at 24. The last tab becomes
    // six blanks: two fill the row up to 20, a third stays there as the blank that does not fit,
    // and three open the next row.
    QTest::newRow("tabs count to the next multiple of the tab width")
        << QByteArray("\tx\tyy\tz") << true << QStringList{"        x       yy   ", "   z"};
    // The run keeps the whole text; cutting it is left to the drawing, through the run's Clip
    // flag.
    QTest::newRow("without wrapping: one row, cut at the margin")
        << QByteArray("abcdefghijklmnopqrstuvwxyz") << false
        << QStringList{"abcdefghijklmnopqrstuvwxyz"};
    // The 22 letters take 44 bytes in UTF-8, so counting bytes would break the row after ten
    // letters.
    QTest::newRow("multi-byte characters are one cell each")
        << QByteArray("äöüßäöüßäöüßäöüßäöüßÄÖ") << true
        << QStringList{"äöüßäöüßäöüßäöüßäöüß", "ÄÖ"};
}

void TestSynEditPrintLayout::wrapping()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, wrap);
    QFETCH(QStringList, rows);
    TSynEditPrintSettings settings = Settings();
    settings.Wrap = wrap;
    TFixedMetrics metrics;
    const TSynEditPrintLayout layout(settings, Source(line), metrics, PaperFor(20, 10));
    const TPrintPage page = layout.Page(1);
    QCOMPARE(RowTexts(page), rows);
    for (int i = 0; i < rows.size(); ++i) {
        // Both rows come from the same source line, so Line stays 0 while Part counts the pieces
        // from 0.
        QCOMPARE(page.Rows[size_t(i)].Line, 0);
        QCOMPARE(page.Rows[size_t(i)].Part, i);
    }
    // Only unwrapped text can reach beyond the margin, so only it is cut there.
    for (const TPrintRun& run : page.Runs)
        if (run.X >= 250)
            QCOMPARE(run.Clip, !wrap);
    // The text area is the full ten rows high, however few of them are filled.
    QCOMPARE(page.TextRect, QRectF(250, 180, 200, 200));
}

void TestSynEditPrintLayout::wrappedLineGoesOnOnTheNextPage()
{
    // Three rows a page: the long line's fourth row opens page 2, without a line number.
    TSynEditPrintSettings settings = Settings();
    settings.LineNumbers = true;
    TFixedMetrics metrics;
    const TSynEditPrintLayout layout(settings, Source(QByteArray(60, 'a') + "\nnext"), metrics,
                                     PaperFor(20, 3));
    // The 60 letters make rows of 18, 18, 18 and 6. The first three fill page 1; the last one and
    // "next" go to page 2.
    QCOMPARE(layout.PageCount(), 2);
    // Numbers take one digit and a gap: 18 characters a row.
    const TPrintPage second = layout.Page(2);
    QCOMPARE(int(second.Rows.size()), 2);
    QCOMPARE(second.Rows[0].Line, 0);
    QCOMPARE(second.Rows[0].Part, 3);
    // The numbers are printed before the text here and RowTexts would include them, so only the
    // first row, which has none, is compared.
    QCOMPARE(RowTexts(second).first(), QStringLiteral("aaaaaa"));
    QVERIFY(!RunWithText(second, QStringLiteral("1")));
    QVERIFY(RunWithText(second, QStringLiteral("2")));
}

void TestSynEditPrintLayout::lineNumbers_data()
{
    QTest::addColumn<bool>("inMargin");
    QTest::addColumn<double>("numberRight");
    QTest::addColumn<double>("textLeft");

    // 12 lines: two digits of ten pixels, a gap of one digit.
    QTest::newRow("before the text") << false << 270.0 << 280.0;
    // The text keeps its place, and the numbers end one digit's width to the left of it.
    QTest::newRow("in the margin") << true << 240.0 << 250.0;
}

void TestSynEditPrintLayout::lineNumbers()
{
    QFETCH(bool, inMargin);
    QFETCH(double, numberRight);
    QFETCH(double, textLeft);
    TSynEditPrintSettings settings = Settings();
    settings.LineNumbers = true;
    settings.LineNumbersInMargin = inMargin;
    TFixedMetrics metrics;
    const TSynEditPrintLayout layout(settings, Source(Lines(12)), metrics, kA4);
    const TPrintPage page = layout.Page(1);
    for (int n : {1, 9, 12}) {
        const TPrintRun* number = RunWithText(page, QString::number(n));
        QVERIFY(number);
        // Numbers are aligned on the right, so the end of the run is compared: before the text,
        // "9" starts at 260 and "12" at 250, and both end at 270.
        QCOMPARE(number->X + 10 * QString::number(n).size(), numberRight);
        QCOMPARE(number->Baseline, 180 + 20 * (n - 1) + 16.0);
        const TPrintRun* text = RunWithText(page, QStringLiteral("line %1").arg(n));
        QVERIFY(text);
        QCOMPARE(text->X, textLeft);
        QCOMPARE(text->Baseline, number->Baseline);
    }
    // The text area starts behind the numbers and does not include them.
    QCOMPARE(page.TextRect.left(), textLeft);
}

void TestSynEditPrintLayout::selectionKeepsColumnsAndNumbers()
{
    TSynEditPrintSettings settings = Settings();
    settings.LineNumbers = true;
    // In the margin the numbers lie left of 250, so RowTexts returns the text alone.
    settings.LineNumbersInMargin = true;
    // The offsets count from the start of the text: "c" is at 2, the first line break at 7, "g" at
    // 8 and the blank after "ghi" at 11. The end is exclusive.
    TPrintSource source = Source("abc\tdef\nghi jkl\nmno");
    // From "c" to "ghi", lines 5 and 6 of a longer document.
    source.From = 2;
    source.To = 11;
    // Counts from 0, so the first printed number is 5.
    source.FirstLine = 4;
    TFixedMetrics metrics;
    const TSynEditPrintLayout layout(settings, source, metrics, kA4);
    QCOMPARE(layout.PageCount(), 1);
    const TPrintPage page = layout.Page(1);
    // The tab still ends at column 8, counted from the line's start.
    QCOMPARE(RowTexts(page), (QStringList{"c     def", "ghi"}));
    QVERIFY(RunWithText(page, QStringLiteral("5")));
    QVERIFY(RunWithText(page, QStringLiteral("6")));
    QVERIFY(!RunWithText(page, QStringLiteral("7")));

    // A part that ends at a line's start leaves that line out.
    source.To = 8;
    const TSynEditPrintLayout first(settings, source, metrics, kA4);
    QCOMPARE(RowTexts(first.Page(1)), QStringList{"c     def"});
}

void TestSynEditPrintLayout::headerAndFooter()
{
    TSynEditPrintSettings settings = Settings();
    AddDefaultHeaderFooter(settings);
    settings.Title = QStringLiteral("/tmp/a.cpp");
    TFixedMetrics metrics;
    TSynEditPrintLayout layout(settings, Source(Lines(300)), metrics, kA4);
    const QDateTime printed(QDate(2024, 3, 9), QTime(14, 5));
    // Sets the time of printing, so that the date and time in the header can be predicted. It has
    // to come before the page is asked for.
    layout.SetPrinted(printed);
    const TPrintPage page = layout.Page(2);

    // Header lines: 20 pixels high (the 6-point text is lower), inside 5 pixels of margin,
    // ending at 150 (15 mm), the frame line there; indents of 20 pixels from the text's ends.
    const TPrintRun* number = RunWithText(page, QStringLiteral("Seite: 2 of 3"));
    QVERIFY(number);
    // The text area ends at 1950, 150 pixels from the right edge of the paper. The 13 characters
    // therefore start at 1800 and end at 1930.
    QCOMPARE(number->X + 10 * number->Text.size(), 1950.0 - 20);
    // The two header lines and the margin below them take 45 pixels above 150, so the first line
    // starts at 105 and the second at 125.
    QCOMPARE(number->Baseline, 105.0 + 16);
    const TPrintRun* title = RunWithText(page, QStringLiteral("/tmp/a.cpp"));
    QVERIFY(title);
    QCOMPARE(title->X, 250.0 + 20);
    QCOMPARE(title->Baseline, 125.0 + 16);
    const QLocale locale;
    const QString date = QStringLiteral("Druckdatum: %1. Uhrzeit: %2")
                             .arg(locale.toString(printed.date(), QLocale::ShortFormat),
                                  locale.toString(printed.time(), QLocale::ShortFormat));
    const TPrintRun* dated = RunWithText(page, date);
    QVERIFY(dated);
    QCOMPARE(page.Fonts[dated->Font].Size, 6);
    // The characters of the 6-point font are six pixels wide, yet the text ends at the same indent
    // as the page number above it.
    QCOMPARE(dated->X + 6 * date.size(), 1930.0);
    // Items on one line share a baseline, whatever their font sizes are.
    QCOMPARE(dated->Baseline, title->Baseline);
    // The footer starts 17 mm above the paper's bottom, below its frame line.
    const TPrintRun* footer = RunWithText(page, QStringLiteral("2/3"));
    QVERIFY(footer);
    // The paper is 2970 pixels high, so the footer starts at 2800. Then come the 5 pixels of
    // margin and the 16 down to the baseline.
    QCOMPARE(footer->Baseline, 2800.0 + 5 + 16);
    QCOMPARE(int(page.Lines.size()), 2);
    QCOMPARE(page.Lines[0].Line, QLineF(250, 150, 1950, 150));
    QCOMPARE(page.Lines[1].Line, QLineF(250, 2800, 1950, 2800));
    QCOMPARE(page.Lines[0].Color, QColor(Qt::black));
}

void TestSynEditPrintLayout::mirroredMarginsAndPositions()
{
    TSynEditPrintSettings settings = Settings();
    settings.Margins.MirrorMargins = true;
    settings.Margins.SetMillimetres(mfGutter, 10);
    settings.Header.MirrorPosition = true;
    settings.Header.Add(QStringLiteral("R"), settings.Header.DefaultFont, taRightJustify, 1);
    settings.Header.Add(QStringLiteral("C"), settings.Header.DefaultFont, taCenter, 1);
    TFixedMetrics metrics;
    const TSynEditPrintLayout layout(settings, Source(Lines(200)), metrics, kA4);
    // Odd pages: the gutter on the left; even pages: right and left change sides.
    const TPrintPage odd = layout.Page(1);
    // The gutter adds 100 pixels to the left margin of 250. Between 350 and the right margin of
    // 150, a width of 1600 is left.
    QCOMPARE(odd.TextRect, QRectF(350, 180, 1600, 2540));
    QCOMPARE(RunWithText(odd, QStringLiteral("R"))->X, 1950.0 - 20 - 10);
    const TPrintPage even = layout.Page(2);
    // The outer margin of 150 is now on the left, and the inner one of 250 with its gutter on the
    // right, so the text runs from 150 to 1750.
    QCOMPARE(even.TextRect, QRectF(150, 180, 1600, 2540));
    QCOMPARE(RunWithText(even, QStringLiteral("line 128"))->X, 150.0);
    // The item set to the right is placed at the left end on even pages, with the same indent of
    // 20.
    QCOMPARE(RunWithText(even, QStringLiteral("R"))->X, 150.0 + 20);
    // The centre stays the centre: the 10-pixel character is put in the middle between the
    // indented ends 170 and 1730, at 945.
    QCOMPARE(RunWithText(even, QStringLiteral("C"))->X, (170.0 + 1730 - 10) / 2);
}

void TestSynEditPrintLayout::frames()
{
    TSynEditPrintSettings settings = Settings();
    settings.Footer.Add(QStringLiteral("f"), settings.Footer.DefaultFont, taLeftJustify, 1);
    settings.Footer.FrameTypes = TFrameTypes{ftBox, ftShaded};
    settings.Footer.LineColor = clRed;
    TFixedMetrics metrics;
    const TSynEditPrintLayout layout(settings, Source("x"), metrics, kA4);
    const TPrintPage page = layout.Page(1);
    // No header without items; the footer boxed and shaded silver, 30 pixels high.
    const QRectF box(QPointF(250, 2800), QPointF(1950, 2830));
    QCOMPARE(int(page.Fills.size()), 1);
    QCOMPARE(page.Fills[0].Rect, box);
    QCOMPARE(page.Fills[0].Color, QColor(0xC0, 0xC0, 0xC0));
    // The four sides of the box. The line colour applies to them and not to the shading.
    QCOMPARE(int(page.Lines.size()), 4);
    for (const TPrintLine& line : page.Lines) {
        QCOMPARE(line.Color, QColor(Qt::red));
        // QRectF::contains includes the edges, so lines drawn exactly on the border pass.
        QVERIFY(box.contains(line.Line.p1()) && box.contains(line.Line.p2()));
    }
    QCOMPARE(page.PageColor, QColor(Qt::white));
}

void TestSynEditPrintLayout::highlightingCarriesStateAcrossPages_data()
{
    QTest::addColumn<bool>("highlight");
    QTest::addColumn<bool>("colors");
    QTest::addColumn<QColor>("comment");
    QTest::addColumn<int>("commentStyle");
    QTest::addColumn<int>("keywordStyle");

    QTest::newRow("colours") << true << true << QColor(0, 0x80, 0) << int(fsItalic) << int(fsBold);
    // Without colours the comment turns black but stays italic, and keywords stay bold.
    QTest::newRow("styles in black")
        << true << false << QColor(Qt::black) << int(fsItalic) << int(fsBold);
    // Without highlighting there are no styles either, although colours are allowed.
    QTest::newRow("plain") << false << true << QColor(Qt::black) << 0 << 0;
}

void TestSynEditPrintLayout::highlightingCarriesStateAcrossPages()
{
    QFETCH(bool, highlight);
    QFETCH(bool, colors);
    QFETCH(QColor, comment);
    QFETCH(int, commentStyle);
    QFETCH(int, keywordStyle);
    TSynEditPrintSettings settings = Settings();
    settings.Highlight = highlight;
    settings.Colors = colors;
    const TSynCppSyn cpp;
    // Three rows a page: page 2 opens inside the comment.
    const QByteArray text = "int a;\n/* one\ntwo\nthree\nfour */ int b;";
    TFixedMetrics metrics;
    // Forty characters a row is more than any line needs, so no line wraps and the page break
    // stays where it is.
    const TSynEditPrintLayout layout(settings, Source(text, &cpp), metrics, PaperFor(40, 3));
    QCOMPARE(layout.PageCount(), 2);
    const TPrintPage page = layout.Page(2);
    const TPrintRun* three = RunWithText(page, QStringLiteral("three"));
    QVERIFY(three);
    QCOMPARE(three->Color, comment);
    QCOMPARE(page.Fonts[three->Font].Style, commentStyle);
    // Highlighting splits the line into runs and makes "int" one of its own. Plain text leaves the
    // whole line as one run, which has to be looked up instead.
    const TPrintRun* keyword = highlight ? RunWithText(page, QStringLiteral("int"))
                                         : RunWithText(page, QStringLiteral("four */ int b;"));
    QVERIFY(keyword);
    QCOMPARE(keyword->Color, QColor(Qt::black));
    QCOMPARE(page.Fonts[keyword->Font].Style, keywordStyle);
    // Highlighting changes only the style; the font's name stays the one from the settings.
    QCOMPARE(page.Fonts[keyword->Font].Name, QStringLiteral("Mono"));
}

// The measures come from TFixedMetrics and not from real fonts, so no application object is
// needed.
QTEST_APPLESS_MAIN(TestSynEditPrintLayout)
#include "tst_TSynEditPrintLayout.moc"
