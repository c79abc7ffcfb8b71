// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/settings/uSynEditOptions.h"

#include "editor/TShownEditor.h"
#include "editor/document/TSynEdit.h"
#include "editor/search/uSynEditBookmarks.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>

#include <functional>
#include <memory>

using Sci = QsciScintillaBase;
using TChange = std::function<void(TSynEditorOptionsContainer&)>;
// The change to the options is itself a column of the table, so the function type has to be
// storable in a QVariant.
Q_DECLARE_METATYPE(TChange)

// One Scintilla query and the answer it must give (or at least give, for sizes).
struct TProbe
{
    // The message number, and below it the first argument, such as a margin or style number. It
    // stays 0 for messages that take none.
    unsigned int Message = 0;
    unsigned long Param = 0;
    long Expected = 0;
    // Set for widths that depend on the font in use, where only a lower limit can be given.
    bool AtLeast = false;
};
Q_DECLARE_METATYPE(TProbe)
Q_DECLARE_METATYPE(QList<TProbe>)
Q_DECLARE_METATYPE(TSynEditCaretType)

namespace {
// A palette unlike any desktop's, so that system colours can be told from defaults.
const QColor kBase(0x10, 0x20, 0x30);
const QColor kText(0xE0, 0xD0, 0xC0);
const QColor kHighlight(0x30, 0x60, 0x90);
const QColor kButton(0x40, 0x41, 0x42);

// Scintilla keeps red in the lowest byte. The highlight colour 0x30, 0x60, 0x90 therefore becomes
// 0x906030.
long Bgr(const QColor& c)
{
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

// Covers the messages whose arguments are plain numbers. Those that pass a text buffer call
// SendScintilla directly with a pointer.
long Send(const TSynEdit& e, unsigned int msg, unsigned long w = 0, long l = 0)
{
    return e.SendScintilla(msg, w, l);
}

// Sets only the roles that the expected values refer to; the others keep their defaults.
QPalette TestPalette()
{
    QPalette pal;
    pal.setColor(QPalette::Base, kBase);
    pal.setColor(QPalette::Text, kText);
    pal.setColor(QPalette::Highlight, kHighlight);
    pal.setColor(QPalette::Button, kButton);
    return pal;
}

QByteArray NumberedLines(int count)
{
    QByteArrayList lines;
    for (int i = 1; i <= count; ++i)
        lines << "line " + QByteArray::number(i);
    return lines.join('\n');
}

// A shown editor with the test palette.
std::unique_ptr<TSynEdit> ShownPainted(const QByteArray& text)
{
    const QPalette palette = TestPalette();
    return ShownEditor(text, &palette);
}

// The window is made active first, because a widget gets the keyboard focus only in the active
// window. Callers still wait for hasFocus, as the change may arrive later.
void Focus(TSynEdit& ed)
{
    QApplication::setActiveWindow(&ed);
    ed.setFocus();
}

// Asks twice: a null buffer yields only the length, then the text is fetched into a buffer with
// one spare byte for a terminator. A line without margin text gives an empty string.
QString MarginText(const TSynEdit& ed, int line)
{
    const long length = ed.SendScintilla(Sci::SCI_MARGINGETTEXT, static_cast<unsigned long>(line),
                                         static_cast<void*>(nullptr));
    QByteArray text(length + 1, '\0');
    ed.SendScintilla(Sci::SCI_MARGINGETTEXT, static_cast<unsigned long>(line),
                     static_cast<void*>(text.data()));
    return QString::fromUtf8(text.left(length));
}

// Asks every line of the document and not just the visible ones, so that texts left behind after
// scrolling are counted as well.
int LinesWithMarginText(const TSynEdit& ed)
{
    int count = 0;
    for (int line = 0; line < ed.LineCount(); ++line)
        if (ed.SendScintilla(Sci::SCI_MARGINGETTEXT, static_cast<unsigned long>(line),
                             static_cast<void*>(nullptr)) > 0)
            ++count;
    return count;
}

// A position's point lies on the left edge of its character and the top edge of its line. The
// small offsets move it inside, so that a click lands on that character.
QPoint PointOf(const TSynEdit& ed, long pos)
{
    return QPoint(static_cast<int>(Send(ed, Sci::SCI_POINTXFROMPOSITION, 0, pos)) + 1,
                  static_cast<int>(Send(ed, Sci::SCI_POINTYFROMPOSITION, 0, pos)) + 4);
}

void Drag(TSynEdit& ed, long from, long to, Qt::KeyboardModifiers mods)
{
    QWidget* vp = ed.viewport();
    QTest::mousePress(vp, Qt::LeftButton, mods, PointOf(ed, from));
    const QPoint end = PointOf(ed, to);
    // The move event is built by hand so that it carries the held left button and the modifiers.
    // Without the button it would be a mere hover and select nothing.
    QMouseEvent move(QEvent::MouseMove, end, vp->mapToGlobal(end), Qt::NoButton, Qt::LeftButton,
                     mods);
    QApplication::sendEvent(vp, &move);
    QTest::mouseRelease(vp, Qt::LeftButton, mods, end);
}

// Pixels of one colour inside a rectangle of the viewport: how many rows and columns hold any.
QSize ColourExtent(const QImage& image, const QRect& rect, const QColor& colour)
{
    int rows = 0;
    // One flag for each column of the rectangle, so that a column is counted once however many of
    // its pixels match.
    QList<bool> columns(rect.width(), false);
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        bool any = false;
        // The comparison is exact, so pixels blended at the edge of a shape do not count.
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (image.pixelColor(x, y) == colour) {
                any = true;
                columns[x - rect.left()] = true;
            }
        rows += any;
    }
    // An empty QSize means that the colour does not occur at all, which hideSelection relies on.
    return QSize(static_cast<int>(columns.count(true)), rows);
}
} // namespace

// Each test fills an options container, which starts with the defaults, passes it to
// SetEditorOptions and checks what arrived: by asking Scintilla, by counting coloured pixels in a
// grab of the viewport or by playing mouse and focus events. The tests that expect system colours
// use an editor painted with the test palette.
class tst_uSynEditOptions : public QObject
{
    Q_OBJECT

private slots:
    void applyOptions_data();
    void applyOptions();
    void fontsReachEveryStyle();
    void systemColoursFollowPalette();
    void caretShape_data();
    void caretShape();
    void caretIsDrawnInItsShape_data();
    void caretIsDrawnInItsShape();
    void activeLine_data();
    void activeLine();
    void gutterWidthFollowsLineCount();
    void gutterTextOnlyForVisibleLines_data();
    void gutterTextOnlyForVisibleLines();
    void hideSelection_data();
    void hideSelection();
    void columnSelectionByAltDrag_data();
    void columnSelectionByAltDrag();
    void rightMouseMovesCursor_data();
    void rightMouseMovesCursor();
    void pressInsideSelectionWithoutDragDrop();
    void noSelection();
    void scrollBars_data();
    void scrollBars();
    void scrollHint_data();
    void scrollHint();
};

void tst_uSynEditOptions::applyOptions_data()
{
    QTest::addColumn<TChange>("change");
    QTest::addColumn<QList<TProbe>>("probes");

    // Pins down the untouched container, so a changed default shows up here first. An indent of 0
    // tells Scintilla to use the tab width, and the edge colour reads the same in either byte
    // order.
    QTest::newRow("defaults: tab 8, spaces, edge at 80 in silver, no special chars")
        << TChange([](TSynEditorOptionsContainer&) {})
        << QList<TProbe>{{Sci::SCI_GETTABWIDTH, 0, 8},
                         {Sci::SCI_GETUSETABS, 0, 0},
                         {Sci::SCI_GETINDENT, 0, 0},
                         {Sci::SCI_GETTABINDENTS, 0, 1},
                         {Sci::SCI_GETBACKSPACEUNINDENTS, 0, 0},
                         {Sci::SCI_GETEDGEMODE, 0, Sci::EDGE_LINE},
                         {Sci::SCI_GETEDGECOLUMN, 0, 80},
                         {Sci::SCI_GETEDGECOLOUR, 0, 0xC0C0C0},
                         {Sci::SCI_GETVIEWWS, 0, Sci::SCWS_INVISIBLE},
                         {Sci::SCI_GETVIEWEOL, 0, 0},
                         {Sci::SCI_GETVIRTUALSPACEOPTIONS, 0,
                          Sci::SCVS_USERACCESSIBLE | Sci::SCVS_RECTANGULARSELECTION},
                         {Sci::SCI_GETENDATLASTLINE, 0, 1},
                         {Sci::SCI_GETMOUSESELECTIONRECTANGULARSWITCH, 0, 1},
                         {Sci::SCI_GETEXTRAASCENT, 0, 0},
                         {Sci::SCI_GETEXTRADESCENT, 0, 0}};
    // Each option maps to one message: real tabs come from leaving out eoTabsToSpaces, TABINDENTS
    // goes off with eoSmartTabs and BACKSPACEUNINDENTS comes on with eoSmartTabDelete.
    QTest::newRow("tab width 4 with real tabs, smart tab delete")
        << TChange([](TSynEditorOptionsContainer& o) {
               o.TabWidth = 4;
               o.Options.Exclude(eoTabsToSpaces);
               o.Options.Exclude(eoSmartTabs);
               o.Options.Include(eoSmartTabDelete);
           })
        << QList<TProbe>{{Sci::SCI_GETTABWIDTH, 0, 4},
                         {Sci::SCI_GETUSETABS, 0, 1},
                         {Sci::SCI_GETTABINDENTS, 0, 0},
                         {Sci::SCI_GETBACKSPACEUNINDENTS, 0, 1}};
    QTest::newRow("tab width 0 is taken as 1")
        << TChange([](TSynEditorOptionsContainer& o) { o.TabWidth = 0; })
        << QList<TProbe>{{Sci::SCI_GETTABWIDTH, 0, 1}};
    // Red is 0x0000FF here because the answer has red in the low byte.
    QTest::newRow("right edge at 72 in red")
        << TChange([](TSynEditorOptionsContainer& o) {
               o.RightEdge = 72;
               o.RightEdgeColor = clRed;
           })
        << QList<TProbe>{{Sci::SCI_GETEDGEMODE, 0, Sci::EDGE_LINE},
                         {Sci::SCI_GETEDGECOLUMN, 0, 72},
                         {Sci::SCI_GETEDGECOLOUR, 0, 0x0000FF}};
    QTest::newRow("right edge 0 shows no edge")
        << TChange([](TSynEditorOptionsContainer& o) { o.RightEdge = 0; })
        << QList<TProbe>{{Sci::SCI_GETEDGEMODE, 0, Sci::EDGE_NONE}};
    // A system colour has no fixed value and is looked up in the editor's palette, so the answer
    // must be the highlight colour set in TestPalette.
    QTest::newRow("right edge in a system colour")
        << TChange([](TSynEditorOptionsContainer& o) { o.RightEdgeColor = clHighlight; })
        << QList<TProbe>{{Sci::SCI_GETEDGECOLOUR, 0, Bgr(kHighlight)}};
    QTest::newRow("special chars shown")
        << TChange([](TSynEditorOptionsContainer& o) { o.Options.Include(eoShowSpecialChars); })
        << QList<TProbe>{{Sci::SCI_GETVIEWWS, 0, Sci::SCWS_VISIBLEALWAYS},
                         {Sci::SCI_GETVIEWEOL, 0, 1}};
    // Taking out the option removes only the user-accessible flag. The rectangular flag stays, so
    // that a column block can still reach beyond short lines.
    QTest::newRow("no scrolling past end of line: virtual space only in column blocks")
        << TChange([](TSynEditorOptionsContainer& o) { o.Options.Exclude(eoScrollPastEol); })
        << QList<TProbe>{{Sci::SCI_GETVIRTUALSPACEOPTIONS, 0, Sci::SCVS_RECTANGULARSELECTION}};
    // The sense is reversed: Scintilla's flag says that scrolling stops at the last line, so
    // allowing more turns it off.
    QTest::newRow("scrolling past end of file")
        << TChange([](TSynEditorOptionsContainer& o) { o.Options.Include(eoScrollPastEof); })
        << QList<TProbe>{{Sci::SCI_GETENDATLASTLINE, 0, 0}};
    QTest::newRow("Alt does not switch a drag to a column block")
        << TChange([](TSynEditorOptionsContainer& o) { o.Options.Exclude(eoAltSetsColumnMode); })
        << QList<TProbe>{{Sci::SCI_GETMOUSESELECTIONRECTANGULARSWITCH, 0, 0}};
    // The spacing is halved with the remainder going below the text: 5 gives 2 above and 3 below,
    // so no pixel is lost.
    QTest::newRow("odd extra line spacing split over ascent and descent")
        << TChange([](TSynEditorOptionsContainer& o) { o.ExtraLineSpacing = 5; })
        << QList<TProbe>{{Sci::SCI_GETEXTRAASCENT, 0, 2}, {Sci::SCI_GETEXTRADESCENT, 0, 3}};
    QTest::newRow("negative line spacing adds nothing")
        << TChange([](TSynEditorOptionsContainer& o) { o.ExtraLineSpacing = -4; })
        << QList<TProbe>{{Sci::SCI_GETEXTRAASCENT, 0, 0}, {Sci::SCI_GETEXTRADESCENT, 0, 0}};
    // The option counts characters while Scintilla wants pixels. The exact width depends on the
    // font, so the check asks for at least 4 pixels for each of the 200 characters.
    QTest::newRow("fixed scroll width")
        << TChange([](TSynEditorOptionsContainer& o) { o.MaxScrollWidth = 200; })
        << QList<TProbe>{{Sci::SCI_GETSCROLLWIDTHTRACKING, 0, 0},
                         {Sci::SCI_GETSCROLLWIDTH, 0, 200 * 4, true}};
    QTest::newRow("scroll width follows the longest line")
        << TChange([](TSynEditorOptionsContainer& o) { o.Options.Include(eoAutoSizeMaxLineWidth); })
        << QList<TProbe>{{Sci::SCI_GETSCROLLWIDTHTRACKING, 0, 1}};
    // The gutter colour is left at its default, so both margins must show the button colour of the
    // palette and the line number style its text colour.
    QTest::newRow("default gutter: bookmark band, no line numbers")
        << TChange([](TSynEditorOptionsContainer&) {})
        << QList<TProbe>{{Sci::SCI_GETMARGINWIDTHN, kLineNumberMargin, 0},
                         {Sci::SCI_GETMARGINWIDTHN, kBookmarkMargin, 8, true},
                         {Sci::SCI_GETMARGINMASKN, kBookmarkMargin, kBookmarkMarkerMask},
                         {Sci::SCI_GETMARGINBACKN, kBookmarkMargin, Bgr(kButton)},
                         {Sci::SCI_STYLEGETBACK, Sci::STYLE_LINENUMBER, Bgr(kButton)},
                         {Sci::SCI_STYLEGETFORE, Sci::STYLE_LINENUMBER, Bgr(kText)}};
    // The gutter colour has to be set in two places, the back of the bookmark margin and the back
    // of the line number style, or the gutter would show two colours. Yellow reads 0x00FFFF in
    // this byte order.
    QTest::newRow("line numbers in a coloured gutter")
        << TChange([](TSynEditorOptionsContainer& o) {
               o.Gutter.ShowLineNumbers = true;
               o.Gutter.Color = clYellow;
               o.Gutter.Font.Color = clRed;
           })
        << QList<TProbe>{{Sci::SCI_GETMARGINTYPEN, kLineNumberMargin, Sci::SC_MARGIN_NUMBER},
                         {Sci::SCI_GETMARGINWIDTHN, kLineNumberMargin, 12, true},
                         {Sci::SCI_GETMARGINBACKN, kBookmarkMargin, 0x00FFFF},
                         {Sci::SCI_STYLEGETBACK, Sci::STYLE_LINENUMBER, 0x00FFFF},
                         {Sci::SCI_STYLEGETFORE, Sci::STYLE_LINENUMBER, 0x0000FF}};
    // Scintilla's own number margin cannot pad its numbers, so this option switches the margin to
    // right-aligned texts that the editor supplies.
    QTest::newRow("leading zeros are margin texts") << TChange([](TSynEditorOptionsContainer& o) {
        o.Gutter.ShowLineNumbers = true;
        o.Gutter.LeadingZeros = true;
    }) << QList<TProbe>{{Sci::SCI_GETMARGINTYPEN, kLineNumberMargin, Sci::SC_MARGIN_RTEXT}};
    // Visible takes precedence: line numbers are switched on here and their margin must still have
    // no width.
    QTest::newRow("hidden gutter has no width")
        << TChange([](TSynEditorOptionsContainer& o) {
               o.Gutter.Visible = false;
               o.Gutter.ShowLineNumbers = true;
           })
        << QList<TProbe>{{Sci::SCI_GETMARGINWIDTHN, kLineNumberMargin, 0},
                         {Sci::SCI_GETMARGINWIDTHN, kBookmarkMargin, 0}};
    // An empty mask keeps the margin from drawing any marker, while the markers themselves stay on
    // their lines.
    QTest::newRow("hidden bookmark glyphs")
        << TChange([](TSynEditorOptionsContainer& o) { o.BookMarkOptions.GlyphsVisible = false; })
        << QList<TProbe>{{Sci::SCI_GETMARGINMASKN, kBookmarkMargin, 0}};
    // Style 0 is checked next to the default style, because text is drawn with the numbered styles
    // and the colours must have reached those as well.
    QTest::newRow("direct text colours")
        << TChange([](TSynEditorOptionsContainer& o) {
               o.Font.Color = clRed;
               o.Color = clYellow;
           })
        << QList<TProbe>{{Sci::SCI_STYLEGETFORE, Sci::STYLE_DEFAULT, 0x0000FF},
                         {Sci::SCI_STYLEGETBACK, Sci::STYLE_DEFAULT, 0x00FFFF},
                         {Sci::SCI_STYLEGETBACK, 0, 0x00FFFF}};
    QTest::newRow("system text colours resolve through the palette")
        << TChange([](TSynEditorOptionsContainer&) {})
        << QList<TProbe>{{Sci::SCI_STYLEGETFORE, Sci::STYLE_DEFAULT, Bgr(kText)},
                         {Sci::SCI_STYLEGETBACK, Sci::STYLE_DEFAULT, Bgr(kBase)},
                         {Sci::SCI_STYLEGETFORE, 0, Bgr(kText)}};
}

void tst_uSynEditOptions::applyOptions()
{
    QFETCH(TChange, change);
    QFETCH(QList<TProbe>, probes);

    auto ed = ShownPainted("abc\n\tdef\n");
    QVERIFY(ed);
    TSynEditorOptionsContainer options;
    change(options);
    ed->SetEditorOptions(options);
    for (const TProbe& p : probes) {
        const long actual = Send(*ed, p.Message, p.Param);
        // Names the message, its argument and the answer, since one row holds many probes and its
        // name alone would not tell which of them failed.
        const QByteArray what = QByteArray::number(p.Message) + "(" +
                                QByteArray::number(qulonglong(p.Param)) +
                                ") = " + QByteArray::number(actual);
        if (p.AtLeast)
            QVERIFY2(actual >= p.Expected, what.constData());
        else
            QVERIFY2(actual == p.Expected, what.constData());
    }
}

void tst_uSynEditOptions::fontsReachEveryStyle()
{
    auto ed = ShownPainted("abc\n");
    QVERIFY(ed);
    TSynEditorOptionsContainer options;
    options.Font.Name = QStringLiteral("DejaVu Sans Mono");
    options.Font.Size = 13;
    options.Font.Style = fsBold | fsItalic;
    // The gutter gets a name, size and style of its own, so that a text font leaking into the line
    // numbers would be noticed.
    options.Gutter.Font.Name = QStringLiteral("Terminal");
    options.Gutter.Font.Size = 7;
    ed->SetEditorOptions(options);

    const auto fontOf = [&](int style) {
        // SCI_STYLEGETFONT writes the name with its terminating zero into the caller's buffer, so
        // the buffer is made much larger than the names used here.
        char name[128] = {};
        ed->SendScintilla(Sci::SCI_STYLEGETFONT, static_cast<unsigned long>(style),
                          static_cast<void*>(name));
        return QString::fromUtf8(name);
    };
    // Styles 0 and 5 stand for the styles a highlighter uses. They must have taken over the font
    // of the default style.
    for (int style : {int(Sci::STYLE_DEFAULT), 0, 5}) {
        QCOMPARE(fontOf(style), QStringLiteral("DejaVu Sans Mono"));
        QCOMPARE(Send(*ed, Sci::SCI_STYLEGETSIZE, style), 13L);
        QCOMPARE(Send(*ed, Sci::SCI_STYLEGETBOLD, style), 1L);
        QCOMPARE(Send(*ed, Sci::SCI_STYLEGETITALIC, style), 1L);
    }
    // "Terminal" is the system's fixed font here.
    QCOMPARE(fontOf(Sci::STYLE_LINENUMBER),
             QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
    QCOMPARE(Send(*ed, Sci::SCI_STYLEGETSIZE, Sci::STYLE_LINENUMBER), 7L);
    // The text font is bold but the gutter font was not made so, which shows that the line number
    // style does not inherit from the text.
    QCOMPARE(Send(*ed, Sci::SCI_STYLEGETBOLD, Sci::STYLE_LINENUMBER), 0L);
}

void tst_uSynEditOptions::systemColoursFollowPalette()
{
    auto ed = ShownPainted("abc\n");
    QVERIFY(ed);
    TSynEditorOptionsContainer options;
    options.Options.Include(eoHighlightCurrentLine);
    ed->SetEditorOptions(options);
    ed->SetActiveLineColor(clInfoBk);
    // A style that a highlighter gave its own colour keeps it.
    Send(*ed, Sci::SCI_STYLESETBACK, 5, 0x00FF00);

    const QColor base(0xF0, 0xF1, 0xF2), text(0x01, 0x02, 0x03), button(0x11, 0x12, 0x13),
        tip(0x21, 0x22, 0x23);
    // Starts from the palette in use and replaces only the roles under test with colours that
    // differ from the earlier ones.
    QPalette pal = ed->palette();
    pal.setColor(QPalette::Base, base);
    pal.setColor(QPalette::Text, text);
    pal.setColor(QPalette::Button, button);
    pal.setColor(QPalette::ToolTipBase, tip);
    // No SetEditorOptions follows, so the editor has to resolve its system colours again in
    // response to the palette change alone.
    ed->setPalette(pal);

    QCOMPARE(Send(*ed, Sci::SCI_STYLEGETBACK, Sci::STYLE_DEFAULT), Bgr(base));
    QCOMPARE(Send(*ed, Sci::SCI_STYLEGETFORE, Sci::STYLE_DEFAULT), Bgr(text));
    QCOMPARE(Send(*ed, Sci::SCI_STYLEGETBACK, 0), Bgr(base));
    // For style 5 the two colours part ways: the foreground was still the default one and follows
    // the palette, while the background that was set separately stays green.
    QCOMPARE(Send(*ed, Sci::SCI_STYLEGETFORE, 5), Bgr(text));
    QCOMPARE(Send(*ed, Sci::SCI_STYLEGETBACK, 5), 0x00FF00L);
    QCOMPARE(Send(*ed, Sci::SCI_STYLEGETBACK, Sci::STYLE_LINENUMBER), Bgr(button));
    QCOMPARE(Send(*ed, Sci::SCI_GETMARGINBACKN, kBookmarkMargin), Bgr(button));
    // clInfoBk stands for the tooltip background, so the active line takes the new ToolTipBase
    // colour.
    QCOMPARE(Send(*ed, Sci::SCI_GETCARETLINEBACK), Bgr(tip));
}

void tst_uSynEditOptions::caretShape_data()
{
    QTest::addColumn<TSynEditCaretType>("insertCaret");
    QTest::addColumn<TSynEditCaretType>("overwriteCaret");
    QTest::addColumn<bool>("noCaret");
    QTest::addColumn<bool>("insertMode");
    QTest::addColumn<long>("style");
    // The expected answer of SCI_GETOVERTYPE, which controls the underline here and does not
    // mirror the editor's mode: it is 0 for a block in overwrite mode and 1 for a horizontal line
    // in insert mode.
    QTest::addColumn<long>("drawnAsUnderline");

    QTest::newRow("insert: vertical line")
        << ctVerticalLine << ctBlock << false << true << long(Sci::CARETSTYLE_LINE) << 0L;
    QTest::newRow("overwrite: block")
        << ctVerticalLine << ctBlock << false << false << long(Sci::CARETSTYLE_BLOCK) << 0L;
    QTest::newRow("overwrite: horizontal line")
        << ctVerticalLine << ctHorizontalLine << false << false << long(Sci::CARETSTYLE_LINE) << 1L;
    QTest::newRow("insert: horizontal line")
        << ctHorizontalLine << ctBlock << false << true << long(Sci::CARETSTYLE_LINE) << 1L;
    // Scintilla's styles used here offer a line and a block but no half block, so this shape falls
    // back to the full block.
    QTest::newRow("insert: half block drawn as block")
        << ctHalfBlock << ctVerticalLine << false << true << long(Sci::CARETSTYLE_BLOCK) << 0L;
    QTest::newRow("overwrite: vertical line")
        << ctBlock << ctVerticalLine << false << false << long(Sci::CARETSTYLE_LINE) << 0L;
    // eoNoCaret overrides both shapes, whichever mode is on.
    QTest::newRow("no caret in insert mode")
        << ctVerticalLine << ctBlock << true << true << long(Sci::CARETSTYLE_INVISIBLE) << 0L;
    QTest::newRow("no caret in overwrite mode") << ctVerticalLine << ctHorizontalLine << true
                                                << false << long(Sci::CARETSTYLE_INVISIBLE) << 0L;
}

void tst_uSynEditOptions::caretShape()
{
    QFETCH(TSynEditCaretType, insertCaret);
    QFETCH(TSynEditCaretType, overwriteCaret);
    QFETCH(bool, noCaret);
    QFETCH(bool, insertMode);
    QFETCH(long, style);
    QFETCH(long, drawnAsUnderline);

    TSynEdit ed;
    TSynEditorOptionsContainer options;
    options.InsertCaret = insertCaret;
    options.OverwriteCaret = overwriteCaret;
    if (noCaret)
        options.Options.Include(eoNoCaret);
    ed.SetEditorOptions(options);
    // Toggle both ways, so that the shape follows the mode and not the order of calls.
    ed.SetInsertMode(!insertMode);
    ed.SetInsertMode(insertMode);

    QCOMPARE(Send(ed, Sci::SCI_GETCARETSTYLE), style);
    QCOMPARE(Send(ed, Sci::SCI_GETOVERTYPE), drawnAsUnderline);
    // The mode has to be remembered by the editor itself, as Scintilla's overtype flag may say the
    // opposite.
    QCOMPARE(ed.InsertMode(), insertMode);
}

void tst_uSynEditOptions::caretIsDrawnInItsShape_data()
{
    QTest::addColumn<TSynEditCaretType>("shape");
    QTest::addColumn<bool>("insertMode");

    QTest::newRow("vertical line in insert mode") << ctVerticalLine << true;
    QTest::newRow("block in overwrite mode") << ctBlock << false;
    QTest::newRow("horizontal line in overwrite mode") << ctHorizontalLine << false;
    QTest::newRow("horizontal line in insert mode") << ctHorizontalLine << true;
}

// Scintilla of this version draws an underline for every caret in overtype mode; the shape the
// user chose must be what appears.
void tst_uSynEditOptions::caretIsDrawnInItsShape()
{
    QFETCH(TSynEditCaretType, shape);
    QFETCH(bool, insertMode);

    auto ed = ShownPainted("abcdef\n");
    QVERIFY(ed);
    TSynEditorOptionsContainer options;
    // Black text on white leaves the caret as the only red thing in the examined rectangle.
    options.Font.Color = clBlack;
    options.Color = clWhite;
    // Both modes get the same shape, so the row's mode changes how the caret is drawn but not
    // which shape is expected.
    options.InsertCaret = shape;
    options.OverwriteCaret = shape;
    ed->SetEditorOptions(options);
    ed->SetInsertMode(insertMode);
    Send(*ed, Sci::SCI_SETCARETFORE, 0x0000FF);
    // A period of 0 stops the blinking; otherwise the grab could fall into a moment when the caret
    // is not drawn.
    Send(*ed, Sci::SCI_SETCARETPERIOD, 0);
    Focus(*ed);
    // The caret is drawn only while the editor has the focus, so the picture must not be taken
    // earlier.
    QTRY_VERIFY(ed->hasFocus());
    ed->SetCaretXY(TBufferCoord{3, 1});
    QTest::qWait(50);

    const long pos = Send(*ed, Sci::SCI_GETCURRENTPOS);
    const int x = static_cast<int>(Send(*ed, Sci::SCI_POINTXFROMPOSITION, 0, pos));
    const int y = static_cast<int>(Send(*ed, Sci::SCI_POINTYFROMPOSITION, 0, pos));
    const int lineHeight = static_cast<int>(Send(*ed, Sci::SCI_TEXTHEIGHT));
    const int charWidth = static_cast<int>(
        ed->SendScintilla(Sci::SCI_TEXTWIDTH, static_cast<uintptr_t>(Sci::STYLE_DEFAULT), "c"));
    const QImage image = ed->viewport()->grab().toImage();
    // The rectangle is one character cell with 3 pixels more on each side, so that a caret line
    // drawn slightly beside the cell is still seen whole.
    const QSize extent = ColourExtent(image, QRect(x - 3, y, charWidth + 6, lineHeight), Qt::red);

    switch (shape) {
    // A vertical line is narrow and nearly as high as the line. The limits leave 2 or 3 pixels of
    // play, because the exact thickness is not what is tested.
    case ctVerticalLine:
        QVERIFY2(extent.width() <= 3 && extent.height() >= lineHeight - 2,
                 qPrintable(QString("%1x%2").arg(extent.width()).arg(extent.height())));
        break;
    // The same limits with the axes exchanged: at most 3 rows high and almost as wide as the
    // character.
    case ctHorizontalLine:
        QVERIFY2(extent.height() <= 3 && extent.width() >= charWidth - 2,
                 qPrintable(QString("%1x%2").arg(extent.width()).arg(extent.height())));
        break;
    // A block must fill nearly the whole cell in both directions, which an underline or a thin
    // line cannot do.
    default:
        QVERIFY2(extent.height() >= lineHeight - 2 && extent.width() >= charWidth - 2,
                 qPrintable(QString("%1x%2").arg(extent.width()).arg(extent.height())));
        break;
    }
}

void tst_uSynEditOptions::activeLine_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<TColor>("color");
    QTest::addColumn<long>("visible");
    // A value of -1 means that the colour is not compared, as there is none to expect when the
    // line is set to clNone.
    QTest::addColumn<long>("back");

    QTest::newRow("on in silver") << true << clSilver << 1L << 0xC0C0C0L;
    QTest::newRow("on in a system colour") << true << clHighlight << 1L << Bgr(kHighlight);
    // Switched off, the line is not shown, but its colour is still passed on to Scintilla.
    QTest::newRow("off") << false << clSilver << 0L << 0xC0C0C0L;
    QTest::newRow("on without a colour shows nothing") << true << clNone << 0L << -1L;
}

void tst_uSynEditOptions::activeLine()
{
    QFETCH(bool, on);
    QFETCH(TColor, color);
    QFETCH(long, visible);
    QFETCH(long, back);

    auto ed = ShownPainted("abc\ndef\n");
    QVERIFY(ed);
    TSynEditorOptionsContainer options;
    if (on)
        options.Options.Include(eoHighlightCurrentLine);
    ed->SetEditorOptions(options);
    // Called after the options, so the colour has to take effect for an active line that is
    // already switched on.
    ed->SetActiveLineColor(color);
    QCOMPARE(Send(*ed, Sci::SCI_GETCARETLINEVISIBLE), visible);
    if (back >= 0)
        QCOMPARE(Send(*ed, Sci::SCI_GETCARETLINEBACK), back);
}

void tst_uSynEditOptions::gutterWidthFollowsLineCount()
{
    auto ed = ShownPainted(NumberedLines(10));
    QVERIFY(ed);
    TSynEditorOptionsContainer options;
    options.Gutter.ShowLineNumbers = true;
    options.Gutter.AutoSize = true;
    ed->SetEditorOptions(options);
    // Taken with 10 lines, so this is the narrowest width in the test. It is compared again at the
    // end.
    const long autoSmall = Send(*ed, Sci::SCI_GETMARGINWIDTHN, kLineNumberMargin);

    options.Gutter.AutoSize = false;
    ed->SetEditorOptions(options);
    const long fixedSmall = Send(*ed, Sci::SCI_GETMARGINWIDTHN, kLineNumberMargin);
    QVERIFY2(fixedSmall > autoSmall, "a fixed gutter holds more digits than 10 lines need");

    // Many lines widen both kinds, so that no number is cut.
    ed->SetTextUtf8(NumberedLines(123456));
    // Lets pending events run, since the margin may be widened only after the text has changed.
    QTest::qWait(20);
    const long fixedLarge = Send(*ed, Sci::SCI_GETMARGINWIDTHN, kLineNumberMargin);
    QVERIFY(fixedLarge > fixedSmall);
    options.Gutter.AutoSize = true;
    ed->SetEditorOptions(options);
    // Six digits are more than the fixed gutter reserves, so the line count decides the width in
    // both modes and the results must be equal.
    QCOMPARE(Send(*ed, Sci::SCI_GETMARGINWIDTHN, kLineNumberMargin), fixedLarge);

    // Auto size narrows again when the lines go.
    ed->SetTextUtf8(NumberedLines(10));
    QTRY_COMPARE(Send(*ed, Sci::SCI_GETMARGINWIDTHN, kLineNumberMargin), autoSmall);
}

void tst_uSynEditOptions::gutterTextOnlyForVisibleLines_data()
{
    QTest::addColumn<bool>("leadingZeros");
    QTest::addColumn<bool>("zeroStart");
    QTest::addColumn<QString>("firstText");
    QTest::addColumn<QString>("middleText");

    QTest::newRow("leading zeros") << true << false << "000001"
                                   << "050001";
    // Scintilla's number margin counts from 1, so starting at 0 needs margin texts even without
    // padding.
    QTest::newRow("counting from 0") << false << true << "0"
                                     << "50000";
    QTest::newRow("leading zeros from 0") << true << true << "000000"
                                          << "050000";
}

void tst_uSynEditOptions::gutterTextOnlyForVisibleLines()
{
    QFETCH(bool, leadingZeros);
    QFETCH(bool, zeroStart);
    QFETCH(QString, firstText);
    QFETCH(QString, middleText);

    auto ed = ShownPainted(NumberedLines(120000));
    QVERIFY(ed);
    TSynEditorOptionsContainer options;
    options.Gutter.ShowLineNumbers = true;
    options.Gutter.LeadingZeros = leadingZeros;
    options.Gutter.ZeroStart = zeroStart;
    ed->SetEditorOptions(options);
    // The texts may be filled in after SetEditorOptions has returned, hence the repeated check
    // here and after the scrolling below.
    QTRY_COMPARE(MarginText(*ed, 0), firstText);
    const int onScreen = static_cast<int>(Send(*ed, Sci::SCI_LINESONSCREEN));
    QVERIFY(onScreen > 5);
    // Writing texts for all 120000 lines would be slow. The allowance of 2 covers lines that are
    // only partly visible at the edges.
    QVERIFY2(LinesWithMarginText(*ed) <= onScreen + 2, "only the visible lines carry texts");

    // Scrolling away: the new lines get texts, the old ones lose theirs.
    Send(*ed, Sci::SCI_SETFIRSTVISIBLELINE, 50000);
    QTRY_COMPARE(MarginText(*ed, 50000), middleText);
    QCOMPARE(MarginText(*ed, 0), QString());
    QVERIFY(LinesWithMarginText(*ed) <= onScreen + 2);

    // Texts move with their lines; a deleted line must not leave wrong numbers behind.
    ed->SetBlock(TBufferCoord{1, 50001}, TBufferCoord{1, 50002});
    ed->SetSelText(QString());
    QTRY_COMPARE(MarginText(*ed, 50000), middleText);

    // A growing window shows more lines, and they get texts too.
    ed->resize(600, 800);
    const int lastVisible = 50000 + static_cast<int>(Send(*ed, Sci::SCI_LINESONSCREEN)) - 1;
    QTRY_VERIFY(!MarginText(*ed, lastVisible).isEmpty());

    // Plain numbers again: no texts left anywhere.
    options.Gutter.LeadingZeros = false;
    options.Gutter.ZeroStart = false;
    ed->SetEditorOptions(options);
    QCOMPARE(Send(*ed, Sci::SCI_GETMARGINTYPEN, kLineNumberMargin), long(Sci::SC_MARGIN_NUMBER));
    // The margin type alone is not enough: the old texts would still be stored with their lines
    // after the switch back to plain numbers.
    QCOMPARE(LinesWithMarginText(*ed), 0);
}

void tst_uSynEditOptions::hideSelection_data()
{
    QTest::addColumn<bool>("hide");
    QTest::addColumn<Qt::FocusReason>("reason");
    QTest::addColumn<bool>("shownWithoutFocus");

    QTest::newRow("hidden when another control takes the focus")
        << true << Qt::TabFocusReason << false;
    // A popup takes the focus only for a moment, and the user must still see what its commands
    // will act on, so the selection stays although hiding is switched on.
    QTest::newRow("kept for a context menu") << true << Qt::PopupFocusReason << true;
    QTest::newRow("kept without the option") << false << Qt::TabFocusReason << true;
}

void tst_uSynEditOptions::hideSelection()
{
    QFETCH(bool, hide);
    QFETCH(Qt::FocusReason, reason);
    QFETCH(bool, shownWithoutFocus);

    auto ed = ShownPainted("abcdef abcdef\n");
    QVERIFY(ed);
    TSynEditorOptionsContainer options;
    options.HideSelection = hide;
    // Red occurs nowhere else in the picture, so any red pixel means that the selection is being
    // drawn.
    options.SelectedColorBG = clRed;
    options.SelectedColorFG = clWhite;
    ed->SetEditorOptions(options);
    Focus(*ed);
    QTRY_VERIFY(ed->hasFocus());
    ed->SetBlock(TBufferCoord{1, 1}, TBufferCoord{8, 1});

    const auto selectionShown = [&] {
        // The repaint happens later in the event loop, so the picture is taken after a short wait.
        QTest::qWait(30);
        const QImage image = ed->viewport()->grab().toImage();
        return !ColourExtent(image, image.rect(), Qt::red).isEmpty();
    };
    QVERIFY(selectionShown());
    // Sending the event directly lets the row choose the focus reason, without a second window
    // that would have to take the focus.
    QFocusEvent out(QEvent::FocusOut, reason);
    QApplication::sendEvent(ed.get(), &out);
    QCOMPARE(selectionShown(), shownWithoutFocus);
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(ed.get(), &in);
    // With the focus back, the selection must be drawn again without being set anew, so it was
    // hidden and not dropped.
    QVERIFY(selectionShown());
}

void tst_uSynEditOptions::columnSelectionByAltDrag_data()
{
    QTest::addColumn<bool>("altSetsColumnMode");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("column");

    QTest::newRow("Alt+drag with the option")
        << true << Qt::KeyboardModifiers(Qt::AltModifier) << true;
    QTest::newRow("plain drag") << true << Qt::KeyboardModifiers() << false;
    QTest::newRow("Alt+drag without the option")
        << false << Qt::KeyboardModifiers(Qt::AltModifier) << false;
    // Scintilla uses Ctrl+drag for an additional selection, which must not be taken for a column
    // block.
    QTest::newRow("Ctrl+drag never") << true << Qt::KeyboardModifiers(Qt::ControlModifier) << false;
}

void tst_uSynEditOptions::columnSelectionByAltDrag()
{
    QFETCH(bool, altSetsColumnMode);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, column);

    auto ed = ShownPainted(NumberedLines(20));
    QVERIFY(ed);
    TSynEditorOptionsContainer options;
    if (!altSetsColumnMode)
        options.Options.Exclude(eoAltSetsColumnMode);
    ed->SetEditorOptions(options);
    // Start and end differ in both line and column, so an ordinary and a rectangular selection are
    // different results.
    Drag(*ed, ed->PositionOf({2, 2}), ed->PositionOf({5, 5}), modifiers);
    // Checked first, as a drag that selected nothing would also report that it is not rectangular.
    QVERIFY(ed->SelAvail());
    QCOMPARE(Send(*ed, Sci::SCI_SELECTIONISRECTANGLE) != 0, column);
}

void tst_uSynEditOptions::rightMouseMovesCursor_data()
{
    QTest::addColumn<bool>("option");
    QTest::addColumn<bool>("clickInSelection");
    QTest::addColumn<TBufferCoord>("caret");
    QTest::addColumn<bool>("selection");

    QTest::newRow("moves the caret and drops the selection")
        << true << false << TBufferCoord{3, 5} << false;
    QTest::newRow("inside the selection keeps it") << true << true << TBufferCoord{5, 1} << true;
    QTest::newRow("without the option nothing moves")
        << false << false << TBufferCoord{5, 1} << true;
}

void tst_uSynEditOptions::rightMouseMovesCursor()
{
    QFETCH(bool, option);
    QFETCH(bool, clickInSelection);
    QFETCH(TBufferCoord, caret);
    QFETCH(bool, selection);

    auto ed = ShownPainted(NumberedLines(20));
    QVERIFY(ed);
    TSynEditorOptionsContainer options;
    if (option)
        options.Options.Include(eoRightMouseMovesCursor);
    ed->SetEditorOptions(options);
    ed->SetBlock(TBufferCoord{1, 1}, TBufferCoord{5, 1});
    const TBufferCoord click = clickInSelection ? TBufferCoord{2, 1} : TBufferCoord{3, 5};
    QTest::mousePress(ed->viewport(), Qt::RightButton, Qt::NoModifier,
                      PointOf(*ed, ed->PositionOf(click)));
    QTest::mouseRelease(ed->viewport(), Qt::RightButton, Qt::NoModifier,
                        PointOf(*ed, ed->PositionOf(click)));
    QCOMPARE(ed->CaretXY(), caret);
    QCOMPARE(ed->SelAvail(), selection);
}

void tst_uSynEditOptions::pressInsideSelectionWithoutDragDrop()
{
    auto ed = ShownPainted("abcdefghij\n");
    QVERIFY(ed);
    TSynEditorOptionsContainer options;
    options.Options.Exclude(eoDragDropEditing);
    ed->SetEditorOptions(options);
    // Column 11 is the place behind the tenth character, so the whole line is selected and the
    // drag below starts inside the selection.
    ed->SetBlock(TBufferCoord{1, 1}, TBufferCoord{11, 1});
    // A drag from inside the selection selects anew instead of moving the text.
    Drag(*ed, 2, 6, Qt::NoModifier);
    // If the press had started a text drag, the characters would now be in a different order.
    QCOMPARE(ed->Text(), QStringLiteral("abcdefghij\n"));
    // Drag takes byte positions counted from 0, so 2 and 6 become columns 3 and 7.
    QCOMPARE(ed->BlockBegin(), (TBufferCoord{3, 1}));
    QCOMPARE(ed->BlockEnd(), (TBufferCoord{7, 1}));
}

void tst_uSynEditOptions::noSelection()
{
    auto ed = ShownPainted(NumberedLines(20));
    QVERIFY(ed);
    TSynEditorOptionsContainer options;
    ed->SetEditorOptions(options);
    ed->SetBlock(TBufferCoord{1, 1}, TBufferCoord{4, 3});
    QTest::qWait(20);
    QVERIFY(ed->SelAvail());

    options.Options.Include(eoNoSelection);
    ed->SetEditorOptions(options);
    // Switching the option on drops the selection that already exists, not only those made later.
    QVERIFY(!ed->SelAvail());
    ed->SetBlock(TBufferCoord{1, 1}, TBufferCoord{4, 3});
    // A new selection may be removed only after the call has returned, so this check waits, unlike
    // the one above.
    QTRY_VERIFY(!ed->SelAvail());
    // Only the selection goes; the caret still moves to the end of the requested block.
    QCOMPARE(ed->CaretXY(), (TBufferCoord{4, 3}));
    Drag(*ed, ed->PositionOf({2, 2}), ed->PositionOf({5, 5}), Qt::NoModifier);
    QTRY_VERIFY(!ed->SelAvail());
}

void tst_uSynEditOptions::scrollBars_data()
{
    QTest::addColumn<bool>("hideShow");
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("verticalVisible");
    QTest::addColumn<bool>("verticalEnabled");

    // Without eoHideShowScrollbars the bar keeps its place and is greyed out when three lines
    // leave nothing to scroll.
    QTest::newRow("always shown, disabled while nothing scrolls") << false << 3 << true << false;
    QTest::newRow("always shown, enabled for a long text") << false << 500 << true << true;
    // Here the bar is hidden but not disabled, so the two properties are checked separately.
    QTest::newRow("shown as needed: short text") << true << 3 << false << true;
    QTest::newRow("shown as needed: long text") << true << 500 << true << true;
}

void tst_uSynEditOptions::scrollBars()
{
    QFETCH(bool, hideShow);
    QFETCH(int, lines);
    QFETCH(bool, verticalVisible);
    QFETCH(bool, verticalEnabled);

    auto ed = ShownPainted(NumberedLines(lines));
    QVERIFY(ed);
    TSynEditorOptionsContainer options;
    if (hideShow)
        options.Options.Include(eoHideShowScrollbars);
    ed->SetEditorOptions(options);
    // Visibility and state may settle only after the next layout, so both checks are repeated
    // until they hold or time out.
    QTRY_COMPARE(ed->verticalScrollBar()->isVisible(), verticalVisible);
    QTRY_COMPARE(ed->verticalScrollBar()->isEnabled(), verticalEnabled);
}

void tst_uSynEditOptions::scrollHint_data()
{
    QTest::addColumn<bool>("option");
    QTest::addColumn<bool>("follows");

    QTest::newRow("hint at the top") << true << false;
    // Placement must not change the content: both kinds of hint are expected to show the same line
    // number.
    QTest::newRow("hint follows the mouse") << true << true;
    QTest::newRow("no hint") << false << false;
}

void tst_uSynEditOptions::scrollHint()
{
    QFETCH(bool, option);
    QFETCH(bool, follows);

    auto ed = ShownPainted(NumberedLines(500));
    QVERIFY(ed);
    TSynEditorOptionsContainer options;
    if (!option)
        options.Options.Exclude(eoShowScrollHint);
    if (follows)
        options.Options.Include(eoScrollHintFollows);
    ed->SetEditorOptions(options);
    QScrollBar* bar = ed->verticalScrollBar();
    // Stands for the user holding the slider. The hint belongs to dragging, so the position is
    // changed while the slider is down.
    bar->setSliderDown(true);
    bar->setSliderPosition(120);
    QCOMPARE(Send(*ed, Sci::SCI_GETFIRSTVISIBLELINE), 120L);
    QCOMPARE(QToolTip::isVisible(), option);
    if (option)
        QCOMPARE(QToolTip::text(), QStringLiteral("121"));
    // Letting go of the slider must take the hint away. Qt hides tooltips with a short delay,
    // hence the waiting check.
    bar->setSliderDown(false);
    QTRY_VERIFY(!QToolTip::isVisible());
}

QTEST_MAIN(tst_uSynEditOptions)
#include "tst_uSynEditOptions.moc"
