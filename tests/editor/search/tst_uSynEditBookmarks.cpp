// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/search/uSynEditBookmarks.h"

#include "editor/TShownEditor.h"
#include "editor/document/TSynEdit.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using Sci = QsciScintillaBase;

// A bookmark call in a table row: set n at a position, or clear n.
struct TBookmarkStep
{
    // Each row builds this as an aggregate. {3, {5, 7}} leaves Clear false and sets bookmark 3,
    // while {9, {}, true} clears bookmark 9. A clear step ignores Pos, because ClearBookMark gets
    // only the number.
    int N = 0;
    TBufferCoord Pos;
    bool Clear = false;
};
// Test data columns travel through QVariant, so both the step and the list of steps must be known
// to the meta-type system before addColumn and QFETCH can use them.
Q_DECLARE_METATYPE(TBookmarkStep)
Q_DECLARE_METATYPE(QList<TBookmarkStep>)

namespace {
QByteArray NumberedLines(int count)
{
    QByteArrayList lines;
    for (int i = 1; i <= count; ++i)
        lines << "line " + QByteArray::number(i);
    return lines.join('\n');
}

// The lines (from 1) that carry marker n.
QList<int> MarkerLines(const TSynEdit& ed, int n)
{
    QList<int> lines;
    // SCI_MARKERNEXT takes a line counted from 0 and a bit mask, so marker 4 is asked for as 16.
    // It returns the first line at or after the start that carries the marker, or -1 when there is
    // none. Each search restarts one line below the last hit, as it would otherwise find the same
    // line for ever.
    for (long line = ed.SendScintilla(Sci::SCI_MARKERNEXT, 0UL, long(1 << n)); line >= 0;
         line = ed.SendScintilla(Sci::SCI_MARKERNEXT, static_cast<unsigned long>(line + 1),
                                 long(1 << n)))
        lines << static_cast<int>(line) + 1;
    return lines;
}
} // namespace

// Checks bookmarks from two sides: what GetBookMark remembers as column and line, and what
// Scintilla holds as markers on lines and draws in the margin. Each slot builds its own editor, so
// no bookmark is carried from one test to the next.
class tst_uSynEditBookmarks : public QObject
{
    Q_OBJECT

private slots:
    void setGetClear_data();
    void setGetClear();
    void bookmarkMovesWithText();
    void newDocumentHasNoBookmarks();
    void glyphsAreTenDistinctImages();
    void glyphsFollowLineHeight();
};

void tst_uSynEditBookmarks::setGetClear_data()
{
    QTest::addColumn<QList<TBookmarkStep>>("steps");
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("isSet");
    QTest::addColumn<TBufferCoord>("pos");

    QTest::newRow("set") << QList<TBookmarkStep>{{3, {5, 7}}} << 3 << true << TBufferCoord{5, 7};
    QTest::newRow("never set") << QList<TBookmarkStep>{{3, {5, 7}}} << 4 << false << TBufferCoord{};
    QTest::newRow("set again elsewhere moves it")
        << QList<TBookmarkStep>{{0, {2, 2}}, {0, {9, 12}}} << 0 << true << TBufferCoord{9, 12};
    QTest::newRow("cleared") << QList<TBookmarkStep>{{9, {1, 4}}, {9, {}, true}} << 9 << false
                             << TBufferCoord{};
    QTest::newRow("clearing one keeps the others")
        << QList<TBookmarkStep>{{1, {1, 4}}, {2, {3, 6}}, {1, {}, true}} << 2 << true
        << TBufferCoord{3, 6};
    QTest::newRow("two bookmarks on one line")
        << QList<TBookmarkStep>{{1, {2, 4}}, {2, {8, 4}}} << 1 << true << TBufferCoord{2, 4};
    QTest::newRow("column beyond the line end is kept")
        << QList<TBookmarkStep>{{5, {40, 3}}} << 5 << true << TBufferCoord{40, 3};
    // Only the line is limited to the 20 lines of the document; column 2 comes back as it was
    // given.
    QTest::newRow("line beyond the document: the last line")
        << QList<TBookmarkStep>{{6, {2, 99}}} << 6 << true << TBufferCoord{2, 20};
    QTest::newRow("line 0: the first line")
        << QList<TBookmarkStep>{{7, {2, 0}}} << 7 << true << TBufferCoord{2, 1};
    QTest::newRow("number 10 is no bookmark")
        << QList<TBookmarkStep>{{10, {1, 1}}} << 10 << false << TBufferCoord{};
    QTest::newRow("negative number is no bookmark")
        << QList<TBookmarkStep>{{-1, {1, 1}}} << -1 << false << TBufferCoord{};
}

void tst_uSynEditBookmarks::setGetClear()
{
    QFETCH(QList<TBookmarkStep>, steps);
    QFETCH(int, n);
    QFETCH(bool, isSet);
    QFETCH(TBufferCoord, pos);

    TSynEdit ed;
    ed.SetTextUtf8(NumberedLines(20));
    for (const TBookmarkStep& step : steps) {
        if (step.Clear)
            ed.ClearBookMark(step.N);
        else
            ed.SetBookMark(step.N, step.Pos);
    }
    // Starting from a position that no row expects makes the test fail if GetBookMark reports
    // success without filling in the position.
    TBufferCoord actual{-1, -1};
    QCOMPARE(ed.GetBookMark(n, actual), isSet);
    if (isSet) {
        QCOMPARE(actual, pos);
        QCOMPARE(MarkerLines(ed, n), QList<int>{pos.Line});
    }
    // Markers 10 and up stay free for other marks.
    for (int other = kBookmarkCount; other < 32; ++other)
        QVERIFY(MarkerLines(ed, other).isEmpty());
}

// Follows one bookmark through four edits. Its line goes from 10 to 12, back to 11, stays at 11
// and ends at 12, while the remembered column 6 is never adjusted.
void tst_uSynEditBookmarks::bookmarkMovesWithText()
{
    TSynEdit ed;
    ed.SetTextUtf8(NumberedLines(20));
    ed.SetBookMark(4, TBufferCoord{6, 10});

    ed.SetCaretXY(TBufferCoord{1, 3});
    ed.SetSelText(QStringLiteral("new\nnew\n"));
    TBufferCoord pos;
    QVERIFY(ed.GetBookMark(4, pos));
    QCOMPARE(pos, (TBufferCoord{6, 12}));
    QCOMPARE(ed.LineText(pos.Line), QStringLiteral("line 10"));

    // A shorter line at the mark's line does not change the remembered column.
    ed.SetBlock(TBufferCoord{1, 1}, TBufferCoord{1, 2});
    ed.SetSelText(QString());
    QVERIFY(ed.GetBookMark(4, pos));
    QCOMPARE(pos, (TBufferCoord{6, 11}));

    // Typing on the marked line keeps the mark there.
    ed.SetCaretXY(TBufferCoord{1, 11});
    ed.SetSelText(QStringLiteral("xx"));
    QVERIFY(ed.GetBookMark(4, pos));
    QCOMPARE(pos.Line, 11);

    // A line break typed at the start of the marked line pushes the mark down with its text.
    ed.SetCaretXY(TBufferCoord{1, 11});
    ed.SetSelText(QStringLiteral("above\n"));
    QVERIFY(ed.GetBookMark(4, pos));
    QCOMPARE(pos, (TBufferCoord{6, 12}));
    QCOMPARE(ed.LineText(pos.Line), QStringLiteral("xxline 10"));
}

void tst_uSynEditBookmarks::newDocumentHasNoBookmarks()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("a.txt"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("one\ntwo\nthree\n");
    // Closing writes out the buffered text, so that LoadFromFile finds all three lines.
    f.close();

    TSynEdit ed;
    ed.SetTextUtf8(NumberedLines(20));
    ed.SetBookMark(2, TBufferCoord{3, 2});
    QString error;
    QVERIFY2(ed.LoadFromFile(file, error), qPrintable(error));
    TBufferCoord pos;
    QVERIFY(!ed.GetBookMark(2, pos));
    // Glyphs and their margin are still there for the new document.
    ed.SetBookMark(2, TBufferCoord{1, 2});
    QVERIFY(ed.GetBookMark(2, pos));
    // Loading drops the marks on the lines but must keep the marker definitions, so marker 2 still
    // has to be an image.
    QCOMPARE(ed.SendScintilla(Sci::SCI_MARKERSYMBOLDEFINED, 2), long(Sci::SC_MARK_RGBAIMAGE));
}

void tst_uSynEditBookmarks::glyphsAreTenDistinctImages()
{
    auto ed = ShownEditor(NumberedLines(20));
    QVERIFY(ed);
    TSynEditorOptionsContainer options;
    options.Gutter.Color = clWhite;
    ed->SetEditorOptions(options);
    for (int n = 0; n < kBookmarkCount; ++n) {
        QCOMPARE(ed->SendScintilla(Sci::SCI_MARKERSYMBOLDEFINED, n), long(Sci::SC_MARK_RGBAIMAGE));
        // Bookmark n goes on line n + 1, which puts its glyph in row n of the viewport, counted
        // from 0.
        ed->SetBookMark(n, TBufferCoord{1, n + 1});
    }
    QTest::qWait(50);

    const QImage image = ed->viewport()->grab().toImage();
    // Margins are laid out from the left, so the width of margin 0 is the x at which the bookmark
    // margin starts.
    const int left = static_cast<int>(ed->SendScintilla(Sci::SCI_GETMARGINWIDTHN, 0));
    const int width = static_cast<int>(ed->SendScintilla(Sci::SCI_GETMARGINWIDTHN, 1));
    const int lineHeight = static_cast<int>(ed->SendScintilla(Sci::SCI_TEXTHEIGHT));
    QVERIFY(width > 0);
    QList<QImage> glyphs;
    for (int n = 0; n < kBookmarkCount; ++n) {
        const QImage glyph = image.copy(left, n * lineHeight, width, lineHeight);
        // Row 15 lies below the bookmarked lines and serves as the picture of an empty margin. A
        // glyph that equals it was not drawn.
        QVERIFY2(glyph != image.copy(left, 15 * lineHeight, width, lineHeight),
                 qPrintable(QStringLiteral("glyph %1 is drawn").arg(n)));
        for (const QImage& earlier : glyphs)
            QVERIFY2(glyph != earlier, qPrintable(QStringLiteral("glyph %1 is its own").arg(n)));
        glyphs << glyph;
    }

    // Hidden glyphs leave the lines' marks in place.
    options.BookMarkOptions.GlyphsVisible = false;
    ed->SetEditorOptions(options);
    QTest::qWait(50);
    const QImage hidden = ed->viewport()->grab().toImage();
    // Row 0 still carries bookmark 0, so with glyphs hidden it must look the same as the empty row
    // 15.
    QCOMPARE(hidden.copy(left, 0, width, lineHeight),
             hidden.copy(left, 15 * lineHeight, width, lineHeight));
    TBufferCoord pos;
    QVERIFY(ed->GetBookMark(0, pos));
}

void tst_uSynEditBookmarks::glyphsFollowLineHeight()
{
    TSynEdit ed;
    TSynEditorOptionsContainer options;
    options.Font.Size = 8;
    ed.SetEditorOptions(options);
    const int small = BookmarkGlyphWidth(ed);
    const long smallMargin = ed.SendScintilla(Sci::SCI_GETMARGINWIDTHN, kBookmarkMargin);

    options.Font.Size = 20;
    ed.SetEditorOptions(options);
    QVERIFY(BookmarkGlyphWidth(ed) > small);
    QVERIFY(ed.SendScintilla(Sci::SCI_GETMARGINWIDTHN, kBookmarkMargin) > smallMargin);

    // Zooming changes the line height as well.
    options.Font.Size = 8;
    ed.SetEditorOptions(options);
    // The zoom is added to the point size, so 8 becomes 18. It is sent straight to Scintilla with
    // no SetEditorOptions after it, so glyph and margin have to react to the zoom itself.
    ed.SendScintilla(Sci::SCI_SETZOOM, 10);
    QVERIFY(BookmarkGlyphWidth(ed) > small);
    QVERIFY(ed.SendScintilla(Sci::SCI_GETMARGINWIDTHN, kBookmarkMargin) > smallMargin);
}

QTEST_MAIN(tst_uSynEditBookmarks)
#include "tst_uSynEditBookmarks.moc"
