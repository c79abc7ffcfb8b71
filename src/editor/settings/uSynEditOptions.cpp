// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/settings/uSynEditOptions.h"

#include "editor/keys/TSynEditCommandState.h"
#include "editor/search/uSynEditBookmarks.h"
#include "editor/settings/TSynEditOptionsHook.h"
#include "editor/util/ISynEditControl.h"
#include "editor/util/uSciColor.h"
#include "editor/util/uSciMessage.h"

#include <Qsci/qsciscintilla.h>

#include <QCursor>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>

namespace {
using S = QsciScintillaBase;

// The two upper limits below are applied with qBound, so a setting out of range is clamped, not
// rejected: a tab width of 0 becomes 1 and one of 1000 becomes 256.
constexpr int kMaxTabWidth = 256;
// Counted in characters; ApplyScrolling turns it into pixels.
constexpr int kMaxScrollChars = 65535;
constexpr int kCaretWidth = 2;

// A colour to paint with; clNone and clDefault fall back to `fallback`.
QColor Resolve(const ISynEditControl& e, TColor color, TColor fallback)
{
    // An invalid QColor means "no colour of its own". The fallback is resolved against the same
    // palette, so a system colour such as clWindow follows the control's current palette.
    const QColor c = ColorToQColor(color, e.Control().palette());
    return c.isValid() ? c : ColorToQColor(fallback, e.Control().palette());
}

QFont EditorFont(const TJexFontSettings& font)
{
    return font.ToQFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family(),
                        QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
}

// Scintilla knows no strike-out; everything else of the font is taken.
void SetStyleFont(const ISynEditControl& e, int style, const QFont& font)
{
    const auto s = static_cast<unsigned long>(style);
    Sci(e, S::SCI_STYLESETFONT, s, font.family().toUtf8().constData());
    // A font sized in pixels reports a point size of -1; 8 points stand in for it. Scintilla takes
    // the size in hundredths of a point, so 9.5 points are sent as 950.
    const qreal points = font.pointSizeF() > 0 ? font.pointSizeF() : 8.0;
    Sci(e, S::SCI_STYLESETSIZEFRACTIONAL, s, qRound(points * int(S::SC_FONT_SIZE_MULTIPLIER)));
    Sci(e, S::SCI_STYLESETBOLD, s, font.bold());
    Sci(e, S::SCI_STYLESETITALIC, s, font.italic());
    Sci(e, S::SCI_STYLESETUNDERLINE, s, font.underline());
}

// Decimal digits of a number, without its sign. 0 gives 1, since the loop body is not entered;
// 1234 is cut to 123, 12 and 1, which gives 4.
int Digits(long number)
{
    int digits = 1;
    for (number = qAbs(number); number >= 10; number /= 10)
        ++digits;
    return digits;
}

// Scintilla's own number margin counts from 1 and does not pad. Leading zeros or a start at 0
// therefore need a text margin, which UpdateGutterText has to fill line by line.
bool TextNumbers(const TSynGutterOptions& g)
{
    return g.Visible && g.ShowLineNumbers && (g.LeadingZeros || g.ZeroStart);
}

// Declared ahead because the hook's methods call them, while their definitions stand in the second
// unnamed namespace below.
void ApplyGutterLayout(ISynEditControl& e, const TSynEditorOptionsContainer& options);
void ApplyViewColours(ISynEditControl& e, const TSynEditorOptionsContainer& options);
void ApplyLineNumberColours(ISynEditControl& e, const TSynEditorOptionsContainer& options);

// Where the text area starts: the viewport holds the margins too.
int MarginsWidth(const ISynEditControl& e)
{
    // The bound of 5 goes with the loop in ApplyGutterLayout that sets margins 2 to 4 to width 0.
    // A margin used beyond it would shift the text without being counted here.
    int width = 0;
    for (unsigned long m = 0; m < 5; ++m)
        width += static_cast<int>(Sci(e, S::SCI_GETMARGINWIDTHN, m));
    return width;
}

// The character under a viewport point lies inside a selection range.
bool PointInSelection(const ISynEditControl& e, const QPoint& p)
{
    if (p.x() < MarginsWidth(e))
        return false;
    // The "close" variant gives -1 when no character is near the point, so the blank area behind a
    // line's end does not count as selected.
    const long pos = Sci(e, S::SCI_CHARPOSITIONFROMPOINTCLOSE, p.x(), p.y());
    if (pos < 0)
        return false;
    // A column selection has one range per line, hence the loop over all ranges.
    const long n = Sci(e, S::SCI_GETSELECTIONS);
    for (long i = 0; i < n; ++i) {
        const long start = Sci(e, S::SCI_GETSELECTIONNSTART, i);
        const long end = Sci(e, S::SCI_GETSELECTIONNEND, i);
        // The end is exclusive: a range from 5 to 9 covers positions 5 to 8, and an empty range
        // matches nothing.
        if (start <= pos && pos < end)
            return true;
    }
    return false;
}

// Leaves a single empty selection at the caret. Nothing is sent if that state already holds;
// SelectionChanged relies on this, because the collapse itself raises another selection update,
// which must then change nothing.
void CollapseSelection(const ISynEditControl& e)
{
    if (Sci(e, S::SCI_GETSELECTIONS) > 1 ||
        Sci(e, S::SCI_GETSELECTIONSTART) != Sci(e, S::SCI_GETSELECTIONEND))
        Sci(e, S::SCI_SETEMPTYSELECTION, Sci(e, S::SCI_GETCURRENTPOS));
}

} // namespace

// The control becomes the QObject parent, which is what LiveEditor casts back. With `this` as
// context, the connections end together with the hook.
TSynEditOptionsHook::TSynEditOptionsHook(ISynEditControl& editor) : QObject(&editor.Control())
{
    // Both objects are watched because focus and palette changes are handled on the control, mouse
    // and resize events on its viewport. Qt runs the filter installed last first, so MouseEvent
    // can alter an event before the editor sees it.
    editor.Control().installEventFilter(this);
    editor.Control().viewport()->installEventFilter(this);
    connect(&editor.Control(), &S::SCN_UPDATEUI, this, [this](int updated) {
        if (ISynEditControl* e = LiveEditor(); e && (updated & S::SC_UPDATE_SELECTION))
            SelectionChanged(*e);
    });
    connect(&editor.Control(), &S::SCN_ZOOM, this, [this] {
        // The line height changed: glyphs and gutter widths follow it.
        if (ISynEditControl* e = LiveEditor()) {
            DefineBookmarkGlyphs(e->Control());
            // Has to come before UpdateGutterText: it measures DigitWidth anew, and the width of
            // the number margin is computed from that.
            ApplyGutterLayout(*e, Options);
            UpdateGutterText(*e, Options.Gutter);
        }
    });
    QScrollBar* vbar = editor.Control().verticalScrollBar();
    // sliderMoved is emitted while the user drags the slider, not when the editor scrolls by
    // itself, so the hint belongs to a drag and goes away on release.
    connect(vbar, &QScrollBar::sliderMoved, this, [this](int value) { ShowScrollHint(value); });
    connect(vbar, &QScrollBar::sliderReleased, this, [] { QToolTip::hideText(); });
    for (QScrollBar* bar : {vbar, editor.Control().horizontalScrollBar()})
        connect(bar, &QScrollBar::rangeChanged, this, [this] { UpdateScrollBarEnabled(); });
}

// Merges several requests into one update, run when control returns to the event loop.
void TSynEditOptionsHook::ScheduleGutterUpdate()
{
    if (m_gutterUpdatePending)
        return;
    m_gutterUpdatePending = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the update runs, so that a request raised during it schedules a further
        // one instead of being dropped.
        m_gutterUpdatePending = false;
        if (ISynEditControl* e = LiveEditor())
            UpdateGutterText(*e, Options.Gutter);
    });
}

// Watches and adjusts but consumes nothing: each path returns false, MouseEvent included, so the
// control still handles the event itself. Without a live editor, as during destruction, the event
// is passed on untouched.
bool TSynEditOptionsHook::eventFilter(QObject* watched, QEvent* event)
{
    ISynEditControl* e = LiveEditor();
    if (!e)
        return false;
    if (watched == &e->Control()) {
        switch (event->type()) {
        case QEvent::FocusIn:
            // Sent whether or not HideSelection is set, so a selection hidden earlier comes back
            // even if the option has changed since.
            Sci(*e, S::SCI_HIDESELECTION, 0);
            break;
        case QEvent::FocusOut:
            // A context menu or completion list keeps the selection in view.
            if (Options.HideSelection &&
                static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
                Sci(*e, S::SCI_HIDESELECTION, 1);
            break;
        case QEvent::PaletteChange: {
            // System colours are palette colours: follow the new palette, also in the styles
            // that took the old default colours.
            const long oldFore = Sci(*e, S::SCI_STYLEGETFORE, S::STYLE_DEFAULT);
            // Both old colours are read before the loop, because the loop also reaches
            // STYLE_DEFAULT and overwrites it. Comparing with the live value would miss the styles
            // numbered above it.
            const long oldBack = Sci(*e, S::SCI_STYLEGETBACK, S::STYLE_DEFAULT);
            const long fore = SciColor(Resolve(*e, Options.Font.Color, clWindowText));
            const long back = SciColor(Resolve(*e, Options.Color, clWindow));
            for (unsigned long s = 0; s <= S::STYLE_MAX; ++s) {
                // The line-number style takes its colours from the gutter options;
                // ApplyLineNumberColours and ApplyGutterLayout set them after the loop.
                if (s == S::STYLE_LINENUMBER)
                    continue;
                // Foreground and background are compared separately: a style with its own text
                // colour keeps it and still takes the new background.
                if (Sci(*e, S::SCI_STYLEGETFORE, s) == oldFore)
                    Sci(*e, S::SCI_STYLESETFORE, s, fore);
                if (Sci(*e, S::SCI_STYLEGETBACK, s) == oldBack)
                    Sci(*e, S::SCI_STYLESETBACK, s, back);
            }
            ApplyLineNumberColours(*e, Options);
            ApplyViewColours(*e, Options);
            ApplyGutterLayout(*e, Options);
            ApplyActiveLine(*e, Options.Options.Contains(eoHighlightCurrentLine),
                            e->ActiveLineColor());
            break;
        }
        default:
            break;
        }
        return false;
    }
    if (watched == e->Control().viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            return MouseEvent(*e, static_cast<QMouseEvent*>(event));
        case QEvent::Resize:
            // A taller viewport shows lines that have no number text yet. The update is deferred
            // because this filter runs before the control has handled the resize.
            ScheduleGutterUpdate();
            break;
        default:
            break;
        }
    }
    return false;
}

// Works by changing the event in place or by moving the caret or selection beforehand; the
// editor's normal handling then follows, since the result is false.
bool TSynEditOptionsHook::MouseEvent(ISynEditControl& e, QMouseEvent* me)
{
    const TSynEditorOptions& o = Options.Options;
    // A move event names no button of its own and a release no longer lists the released one among
    // the held buttons. Testing both keeps the modifiers consistent from press to release.
    const bool left = me->button() == Qt::LeftButton || (me->buttons() & Qt::LeftButton);
    if (left) {
        // QScintilla starts a column selection on Ctrl here (it leaves Alt to the window
        // manager); the option decides whether Alt does it, and Ctrl never does.
        const Qt::KeyboardModifiers mods = me->modifiers();
        // Ctrl and Alt are removed first, then Ctrl is put back to stand for Alt. With the option
        // on, Alt+Shift becomes Ctrl+Shift; Ctrl alone becomes no modifier at all.
        Qt::KeyboardModifiers wanted = mods & ~(Qt::ControlModifier | Qt::AltModifier);
        if ((mods & Qt::AltModifier) && o.Contains(eoAltSetsColumnMode))
            wanted |= Qt::ControlModifier;
        me->setModifiers(wanted);
    }
    const QPoint p = me->position().toPoint();
    // Shift is exempt because a press with it extends the selection. The collapse has to happen
    // before the editor gets the press, so that it finds no selected text under the pointer to
    // drag.
    if (me->type() == QEvent::MouseButtonPress && me->button() == Qt::LeftButton &&
        !(me->modifiers() & Qt::ShiftModifier) && !o.Contains(eoDragDropEditing) &&
        PointInSelection(e, p)) {
        // Without drag-and-drop editing a press inside the selection starts a new selection
        // instead of dragging the text.
        CollapseSelection(e);
    }
    // A right press inside the selection leaves it alone, so that a context menu can still act on
    // it; a press on the margins does not move the caret either.
    if (me->type() == QEvent::MouseButtonPress && me->button() == Qt::RightButton &&
        o.Contains(eoRightMouseMovesCursor) && p.x() >= MarginsWidth(e) &&
        !PointInSelection(e, p)) {
        const long pos = Sci(e, S::SCI_POSITIONFROMPOINT, p.x(), p.y());
        TBufferCoord coord = e.CoordOf(pos);
        // Coordinates count lines from 1, the document counts them from 0.
        if (o.Contains(eoScrollPastEol) && pos == e.Document().LineEnd(coord.Line - 1)) {
            const long endX = Sci(e, S::SCI_POINTXFROMPOSITION, 0, pos);
            // At least 1, since it is used as a divisor below. Adding half a space rounds to the
            // nearest column: with the line ending at x 200 and a space of 8 pixels, a click at
            // 221 gives (21 + 4) / 8 = 3 columns past the end.
            const long space = qMax(1L, Sci(e, S::SCI_TEXTWIDTH, S::STYLE_DEFAULT, " "));
            if (p.x() > endX)
                coord.Char += static_cast<int>((p.x() - endX + space / 2) / space);
        }
        e.SetCaretXY(coord);
    }
    return false;
}

// The selection is undone after it was made, whichever way it came about, by mouse, keyboard or
// code.
void TSynEditOptionsHook::SelectionChanged(ISynEditControl& e)
{
    if (Options.Options.Contains(eoNoSelection))
        CollapseSelection(e);
}

void TSynEditOptionsHook::ShowScrollHint(int value)
{
    ISynEditControl* e = LiveEditor();
    if (!e || !Options.Options.Contains(eoShowScrollHint))
        return;
    // The slider counts display lines, which differ from document lines when lines are wrapped or
    // folded. The cap keeps the number within the document when the view scrolls past its end.
    const long line = Sci(*e, S::SCI_DOCLINEFROMVISIBLE, qMax(0, value)) + 1;
    const QString text = QString::number(qMin<long>(line, e->LineCount()));
    QScrollBar* bar = e->Control().verticalScrollBar();
    // Text width plus 24 pixels for the tooltip's frame and a gap: a text of 30 pixels puts the
    // hint 54 pixels left of the bar.
    const int hintWidth = bar->fontMetrics().horizontalAdvance(text) + 24;
    const QPoint barTopLeft = bar->mapToGlobal(QPoint(0, 0));
    const int y =
        Options.Options.Contains(eoScrollHintFollows) ? QCursor::pos().y() : barTopLeft.y();
    QToolTip::showText(QPoint(barTopLeft.x() - hintWidth, y), text, bar);
}

// Runs on each range change of either bar and at the end of ApplyEditorOptions, because switching
// the option alone need not change a range.
void TSynEditOptionsHook::UpdateScrollBarEnabled()
{
    ISynEditControl* e = LiveEditor();
    if (!e)
        return;
    // A bar that is always shown but cannot scroll is drawn disabled.
    for (QScrollBar* bar : {e->Control().verticalScrollBar(), e->Control().horizontalScrollBar()})
        bar->setEnabled(Options.Options.Contains(eoHideShowScrollbars) ||
                        bar->maximum() > bar->minimum());
}

namespace {

// The horizontal caret has no caret style of its own here: it comes from overtype mode, in which
// Scintilla draws a bar under the character. Half block and block look the same, and `noCaret`
// overrides any shape.
void ApplyCaret(ISynEditControl& e, TSynEditCaretType shape, bool noCaret)
{
    long style = S::CARETSTYLE_LINE;
    bool underline = false;
    switch (shape) {
    case ctVerticalLine:
        break;
    case ctHorizontalLine:
        underline = true;
        break;
    case ctHalfBlock:
    case ctBlock:
        style = S::CARETSTYLE_BLOCK;
        break;
    }
    if (noCaret) {
        style = S::CARETSTYLE_INVISIBLE;
        underline = false;
    }
    Sci(e, S::SCI_SETCARETSTYLE, style);
    Sci(e, S::SCI_SETCARETWIDTH, kCaretWidth);
    Sci(e, S::SCI_SETOVERTYPE, underline ? 1 : 0);
}

void ApplyScrolling(ISynEditControl& e, const TSynEditorOptionsContainer& options)
{
    const TSynEditorOptions& o = options.Options;
    if (o.Contains(eoAutoSizeMaxLineWidth)) {
        // Tracking only ever widens: start narrow so that the longest line sets the width.
        Sci(e, S::SCI_SETSCROLLWIDTH, 1);
        Sci(e, S::SCI_SETSCROLLWIDTHTRACKING, 1);
    } else {
        // The setting is in characters, Scintilla's width in pixels: 1024 characters of 8 pixels
        // give 8192. Measuring needs the default style's font, so this runs after ApplyBaseStyle.
        const long charWidth = qMax(1L, Sci(e, S::SCI_TEXTWIDTH, S::STYLE_DEFAULT, "0"));
        const long chars = qBound(1, options.MaxScrollWidth, kMaxScrollChars);
        // Switched off before the width is set; otherwise a long line could widen it again.
        Sci(e, S::SCI_SETSCROLLWIDTHTRACKING, 0);
        Sci(e, S::SCI_SETSCROLLWIDTH, static_cast<unsigned long>(chars * charWidth));
    }
    // Column selections may reach past short lines in either case; the option adds that the caret
    // may go there too.
    Sci(e, S::SCI_SETVIRTUALSPACEOPTIONS,
        o.Contains(eoScrollPastEol) ? S::SCVS_USERACCESSIBLE | S::SCVS_RECTANGULARSELECTION
                                    : S::SCVS_RECTANGULARSELECTION);
    Sci(e, S::SCI_SETENDATLASTLINE, o.Contains(eoScrollPastEof) ? 0 : 1);
    const Qt::ScrollBarPolicy policy =
        o.Contains(eoHideShowScrollbars) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOn;
    e.Control().setVerticalScrollBarPolicy(policy);
    e.Control().setHorizontalScrollBarPolicy(policy);
}

// Expects the line-number style to have its font already, as digits are measured in it. The width
// of the number margin is left to UpdateGutterText, since it depends on the line count.
void ApplyGutterLayout(ISynEditControl& e, const TSynEditorOptionsContainer& options)
{
    const TSynGutterOptions& g = options.Gutter;
    e.OptionsHook().DigitWidth = Sci(e, S::SCI_TEXTWIDTH, S::STYLE_LINENUMBER, "9");
    const long back = SciColor(Resolve(e, g.Color, clBtnFace));
    Sci(e, S::SCI_STYLESETBACK, S::STYLE_LINENUMBER, back);
    Sci(e, S::SCI_SETMARGINMASKN, kLineNumberMargin, 0);
    // The bookmark margin is the gutter's band beside the text, shown with the gutter.
    Sci(e, S::SCI_SETMARGINTYPEN, kBookmarkMargin, S::SC_MARGIN_COLOUR);
    Sci(e, S::SCI_SETMARGINBACKN, kBookmarkMargin, back);
    Sci(e, S::SCI_SETMARGINMASKN, kBookmarkMargin,
        options.BookMarkOptions.GlyphsVisible ? kBookmarkMarkerMask : 0);
    // Glyph width plus 4 pixels of room; width 0 hides the margin together with the gutter.
    Sci(e, S::SCI_SETMARGINWIDTHN, kBookmarkMargin,
        g.Visible ? BookmarkGlyphWidth(e.Control()) + 4 : 0);
    for (unsigned long m = 2; m < 5; ++m)
        Sci(e, S::SCI_SETMARGINWIDTHN, m, 0);
}

void ApplyLineNumberColours(ISynEditControl& e, const TSynEditorOptionsContainer& options)
{
    Sci(e, S::SCI_STYLESETFORE, S::STYLE_LINENUMBER,
        SciColor(Resolve(e, options.Gutter.Font.Color, clWindowText)));
}

void ApplyViewColours(ISynEditControl& e, const TSynEditorOptionsContainer& options)
{
    // No fallback here, unlike Resolve: an invalid colour switches Scintilla's override off. The
    // messages for additional selections have no such switch and are skipped instead.
    const QColor selFore = ColorToQColor(options.SelectedColorFG, e.Control().palette());
    const QColor selBack = ColorToQColor(options.SelectedColorBG, e.Control().palette());
    Sci(e, S::SCI_SETSELFORE, selFore.isValid(), selFore.isValid() ? SciColor(selFore) : 0);
    Sci(e, S::SCI_SETSELBACK, selBack.isValid(), selBack.isValid() ? SciColor(selBack) : 0);
    if (selFore.isValid())
        Sci(e, S::SCI_SETADDITIONALSELFORE, SciColor(selFore));
    if (selBack.isValid())
        Sci(e, S::SCI_SETADDITIONALSELBACK, SciColor(selBack));
    Sci(e, S::SCI_SETEDGECOLOUR, SciColor(Resolve(e, options.RightEdgeColor, clSilver)));
    // The caret takes the text colour, so that it shows on any background.
    Sci(e, S::SCI_SETCARETFORE, SciColor(Resolve(e, options.Font.Color, clWindowText)));
    Sci(e, S::SCI_SETADDITIONALCARETFORE, SciColor(Resolve(e, options.Font.Color, clWindowText)));
}
} // namespace

// Sets the default style, spreads it to the others, then builds the gutter on top. Styles set
// earlier by a highlighter are reset, so they have to be applied again afterwards.
void ApplyBaseStyle(ISynEditControl& editor, const TSynEditorOptionsContainer& options)
{
    SetStyleFont(editor, S::STYLE_DEFAULT, EditorFont(options.Font));
    Sci(editor, S::SCI_STYLESETFORE, S::STYLE_DEFAULT,
        SciColor(Resolve(editor, options.Font.Color, clWindowText)));
    Sci(editor, S::SCI_STYLESETBACK, S::STYLE_DEFAULT,
        SciColor(Resolve(editor, options.Color, clWindow)));
    // Copies STYLE_DEFAULT to all other styles. The default must therefore be complete before this
    // call, and the line-number style can be set only after it.
    Sci(editor, S::SCI_STYLECLEARALL);
    SetStyleFont(editor, S::STYLE_LINENUMBER, EditorFont(options.Gutter.Font));
    ApplyLineNumberColours(editor, options);
    ApplyViewColours(editor, options);
    DefineBookmarkGlyphs(editor.Control());
    ApplyGutterLayout(editor, options);
    // Last, because it needs the digit width that ApplyGutterLayout has just measured.
    UpdateGutterText(editor, options.Gutter);
}

void ApplyEditorOptions(ISynEditControl& editor, const TSynEditorOptionsContainer& options)
{
    TSynEditOptionsHook& hook = editor.OptionsHook();
    // Stored first: the event handlers, the scroll bar state and ApplyCaretShape read the options
    // from the hook, and the messages below can already raise notifications.
    hook.Options = options;
    const TSynEditorOptions& o = options.Options;

    // The line height decides the glyph size, so spacing comes before the styles.
    const int extra = qMax(0, options.ExtraLineSpacing);
    Sci(editor, S::SCI_SETEXTRAASCENT, extra / 2);
    // An odd pixel goes below the text: a spacing of 5 becomes 2 above and 3 below. Negative
    // spacing counts as 0.
    Sci(editor, S::SCI_SETEXTRADESCENT, extra - extra / 2);
    ApplyBaseStyle(editor, options);

    Sci(editor, S::SCI_SETTABWIDTH, qBound(1, options.TabWidth, kMaxTabWidth));
    // An indent of 0 makes Scintilla use the tab width, so the two stay in step.
    Sci(editor, S::SCI_SETINDENT, 0);
    Sci(editor, S::SCI_SETUSETABS, o.Contains(eoTabsToSpaces) ? 0 : 1);
    Sci(editor, S::SCI_SETTABINDENTS, o.Contains(eoSmartTabs));
    Sci(editor, S::SCI_SETBACKSPACEUNINDENTS, o.Contains(eoSmartTabDelete));

    if (options.RightEdge > 0) {
        Sci(editor, S::SCI_SETEDGEMODE, S::EDGE_LINE);
        Sci(editor, S::SCI_SETEDGECOLUMN, options.RightEdge);
    } else {
        Sci(editor, S::SCI_SETEDGEMODE, S::EDGE_NONE);
    }

    Sci(editor, S::SCI_SETVIEWWS,
        o.Contains(eoShowSpecialChars) ? S::SCWS_VISIBLEALWAYS : S::SCWS_INVISIBLE);
    Sci(editor, S::SCI_SETVIEWEOL, o.Contains(eoShowSpecialChars));
    Sci(editor, S::SCI_SETMOUSESELECTIONRECTANGULARSWITCH, o.Contains(eoAltSetsColumnMode));
    ApplyScrolling(editor, options);

    // The same rule as in the focus handler, applied at once because a change of options brings no
    // focus event.
    Sci(editor, S::SCI_HIDESELECTION, options.HideSelection && !editor.Control().hasFocus());
    if (o.Contains(eoNoSelection))
        CollapseSelection(editor);
    ApplyCaret(editor, editor.InsertMode() ? options.InsertCaret : options.OverwriteCaret,
               o.Contains(eoNoCaret));
    ApplyActiveLine(editor, o.Contains(eoHighlightCurrentLine), editor.ActiveLineColor());
    hook.UpdateScrollBarEnabled();
}

void ApplyCaretShape(ISynEditControl& editor, TSynEditCaretType shape)
{
    const TSynEditOptionsHook* hook = &editor.OptionsHook();
    const TSynEditorOptions& o = hook ? hook->Options.Options : editor.EditorOptions().Options;
    ApplyCaret(editor, shape, o.Contains(eoNoCaret));
}

// An invalid colour such as clNone turns the highlight off even when `on` is set.
void ApplyActiveLine(ISynEditControl& editor, bool on, TColor color)
{
    const QColor c = ColorToQColor(color, editor.Control().palette());
    if (c.isValid())
        Sci(editor, S::SCI_SETCARETLINEBACK, SciColor(c));
    Sci(editor, S::SCI_SETCARETLINEVISIBLE, on && c.isValid());
    // The line stays marked while another window has the focus.
    Sci(editor, S::SCI_SETCARETLINEVISIBLEALWAYS, 1);
}

// Brings the margin's type, width and texts up to date, and changes only what differs, so it can
// be called repeatedly. In text mode just the lines in view carry texts; the hook remembers their
// range from one call to the next.
void UpdateGutterText(ISynEditControl& editor, const TSynGutterOptions& gutter)
{
    TSynEditOptionsHook& hook = editor.OptionsHook();
    const bool numbers = gutter.Visible && gutter.ShowLineNumbers;
    const bool textMode = TextNumbers(gutter);
    if (hook.TextMode && !textMode) {
        Sci(editor, S::SCI_MARGINTEXTCLEARALL);
        hook.TextMode = false;
        // An end of -1 marks the remembered range as empty.
        hook.TextTo = -1;
    }
    const long type = textMode ? S::SC_MARGIN_RTEXT : S::SC_MARGIN_NUMBER;
    if (Sci(editor, S::SCI_GETMARGINTYPEN, kLineNumberMargin) != type)
        Sci(editor, S::SCI_SETMARGINTYPEN, kLineNumberMargin, type);

    const long lines = editor.LineCount();
    const long firstNumber = gutter.ZeroStart ? 0 : 1;
    // The width follows the last number shown, with a minimum of 3 digits, or 4 without AutoSize.
    // With AutoSize, 1000 lines need 4 digits when counted from 1, but 3 when counted from 0, as
    // the last number is then 999.
    const int digits = qMax(gutter.AutoSize ? 3 : 4, Digits(lines - 1 + firstNumber));
    long width = 0;
    if (numbers) {
        if (hook.DigitWidth <= 0)
            hook.DigitWidth = Sci(editor, S::SCI_TEXTWIDTH, S::STYLE_LINENUMBER, "9");
        // Half a digit and 6 pixels of padding: 4 digits of 8 pixels give 32 + 4 + 6 = 42.
        width = digits * hook.DigitWidth + hook.DigitWidth / 2 + 6;
    }
    if (Sci(editor, S::SCI_GETMARGINWIDTHN, kLineNumberMargin) != width)
        Sci(editor, S::SCI_SETMARGINWIDTHN, kLineNumberMargin, width);
    if (!textMode)
        return;

    void* document = editor.Document().Identity();
    // Margin texts belong to the document, so the remembered range means nothing for another one.
    // Emptying it keeps the clearing loop below from touching the new document's lines.
    if (!hook.TextMode || document != hook.TextDocument) {
        hook.TextMode = true;
        hook.TextDocument = document;
        hook.TextTo = -1;
    }
    const long firstVisible = Sci(editor, S::SCI_GETFIRSTVISIBLELINE);
    const long onScreen = Sci(editor, S::SCI_LINESONSCREEN);
    // Display lines are mapped to document lines because folding and wrapping make them differ;
    // both ends are capped at the last line.
    const long from = qMin(lines - 1, Sci(editor, S::SCI_DOCLINEFROMVISIBLE, firstVisible));
    // One more line for the partly visible one at the bottom.
    const long to =
        qMin(lines - 1, Sci(editor, S::SCI_DOCLINEFROMVISIBLE, firstVisible + onScreen));

    // Removes the texts of lines that left the view: if 10 to 40 carried texts and 30 to 60 are in
    // view now, 10 to 29 are cleared. The cap matters when the document has become shorter since
    // the last call.
    for (long line = hook.TextFrom; line <= qMin(hook.TextTo, lines - 1); ++line)
        if (line < from || line > to)
            Sci(editor, S::SCI_MARGINSETTEXT, line, static_cast<const char*>(nullptr));

    // Setting a margin text raises another update, which must find nothing left to change.
    char current[32];
    for (long line = from; line <= to; ++line) {
        QByteArray text = QByteArray::number(line + firstNumber);
        if (gutter.LeadingZeros)
            text = text.rightJustified(digits, '0');
        const long length = Sci(editor, S::SCI_MARGINGETTEXT, line); // no buffer: the length
        bool same = false;
        // The length is compared before anything is copied, so `current` receives no more bytes
        // than the expected number has, which is far below 32.
        if (length == text.size()) {
            Sci(editor, S::SCI_MARGINGETTEXT, line, current);
            same = text == QByteArray(current, length);
        }
        if (!same)
            Sci(editor, S::SCI_MARGINSETTEXT, line, text.constData());
        if (Sci(editor, S::SCI_MARGINGETSTYLE, line) != S::STYLE_LINENUMBER)
            Sci(editor, S::SCI_MARGINSETSTYLE, line, S::STYLE_LINENUMBER);
    }
    // Stored only now, since the clearing loop above still needed the old range.
    hook.TextFrom = from;
    hook.TextTo = to;
}
