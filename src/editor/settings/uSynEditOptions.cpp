// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/settings/uSynEditOptions.h"

#include "editor/keys/TSynEditCommandState.h"
#include "editor/search/uSynEditBookmarks.h"
#include "editor/settings/TSynEditOptionsHook.h"
#include "editor/util/ISynEditControl.h"
#include "editor/util/uSciColor.h"

#include <Qsci/qsciscintilla.h>

#include <QCursor>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>

#include <cstdint>

namespace {
using Sci = QsciScintillaBase;

constexpr int kMaxTabWidth = 256;
constexpr int kMaxScrollChars = 65535;
constexpr int kCaretWidth = 2;

long Send(const ISynEditControl& e, unsigned int msg, unsigned long w = 0, long l = 0)
{
    return e.Control().SendScintilla(msg, w, l);
}

long SendText(const ISynEditControl& e, unsigned int msg, unsigned long w, const char* text)
{
    return e.Control().SendScintilla(msg, static_cast<uintptr_t>(w), text);
}

// A colour to paint with; clNone and clDefault fall back to `fallback`.
QColor Resolve(const ISynEditControl& e, TColor color, TColor fallback)
{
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
    SendText(e, Sci::SCI_STYLESETFONT, s, font.family().toUtf8().constData());
    const qreal points = font.pointSizeF() > 0 ? font.pointSizeF() : 8.0;
    Send(e, Sci::SCI_STYLESETSIZEFRACTIONAL, s, qRound(points * int(Sci::SC_FONT_SIZE_MULTIPLIER)));
    Send(e, Sci::SCI_STYLESETBOLD, s, font.bold());
    Send(e, Sci::SCI_STYLESETITALIC, s, font.italic());
    Send(e, Sci::SCI_STYLESETUNDERLINE, s, font.underline());
}

int Digits(long number)
{
    int digits = 1;
    for (number = qAbs(number); number >= 10; number /= 10)
        ++digits;
    return digits;
}

bool TextNumbers(const TSynGutterOptions& g)
{
    return g.Visible && g.ShowLineNumbers && (g.LeadingZeros || g.ZeroStart);
}

void ApplyGutterLayout(ISynEditControl& e, const TSynEditorOptionsContainer& options);
void ApplyViewColours(ISynEditControl& e, const TSynEditorOptionsContainer& options);
void ApplyLineNumberColours(ISynEditControl& e, const TSynEditorOptionsContainer& options);

// Where the text area starts: the viewport holds the margins too.
int MarginsWidth(const ISynEditControl& e)
{
    int width = 0;
    for (unsigned long m = 0; m < 5; ++m)
        width += static_cast<int>(Send(e, Sci::SCI_GETMARGINWIDTHN, m));
    return width;
}

// The character under a viewport point lies inside a selection range.
bool PointInSelection(const ISynEditControl& e, const QPoint& p)
{
    if (p.x() < MarginsWidth(e))
        return false;
    const long pos = Send(e, Sci::SCI_CHARPOSITIONFROMPOINTCLOSE, p.x(), p.y());
    if (pos < 0)
        return false;
    const long n = Send(e, Sci::SCI_GETSELECTIONS);
    for (long i = 0; i < n; ++i) {
        const long start = Send(e, Sci::SCI_GETSELECTIONNSTART, i);
        const long end = Send(e, Sci::SCI_GETSELECTIONNEND, i);
        if (start <= pos && pos < end)
            return true;
    }
    return false;
}

void CollapseSelection(const ISynEditControl& e)
{
    if (Send(e, Sci::SCI_GETSELECTIONS) > 1 ||
        Send(e, Sci::SCI_GETSELECTIONSTART) != Send(e, Sci::SCI_GETSELECTIONEND))
        Send(e, Sci::SCI_SETEMPTYSELECTION, Send(e, Sci::SCI_GETCURRENTPOS));
}

} // namespace

TSynEditOptionsHook::TSynEditOptionsHook(ISynEditControl& editor) : QObject(&editor.Control())
{
    editor.Control().installEventFilter(this);
    editor.Control().viewport()->installEventFilter(this);
    connect(&editor.Control(), &Sci::SCN_UPDATEUI, this, [this](int updated) {
        if (ISynEditControl* e = LiveEditor(); e && (updated & Sci::SC_UPDATE_SELECTION))
            SelectionChanged(*e);
    });
    connect(&editor.Control(), &Sci::SCN_ZOOM, this, [this] {
        // The line height changed: glyphs and gutter widths follow it.
        if (ISynEditControl* e = LiveEditor()) {
            DefineBookmarkGlyphs(e->Control());
            ApplyGutterLayout(*e, Options);
            UpdateGutterText(*e, Options.Gutter);
        }
    });
    QScrollBar* vbar = editor.Control().verticalScrollBar();
    connect(vbar, &QScrollBar::sliderMoved, this, [this](int value) { ShowScrollHint(value); });
    connect(vbar, &QScrollBar::sliderReleased, this, [] { QToolTip::hideText(); });
    for (QScrollBar* bar : {vbar, editor.Control().horizontalScrollBar()})
        connect(bar, &QScrollBar::rangeChanged, this, [this] { UpdateScrollBarEnabled(); });
}

void TSynEditOptionsHook::ScheduleGutterUpdate()
{
    if (m_gutterUpdatePending)
        return;
    m_gutterUpdatePending = true;
    QTimer::singleShot(0, this, [this] {
        m_gutterUpdatePending = false;
        if (ISynEditControl* e = LiveEditor())
            UpdateGutterText(*e, Options.Gutter);
    });
}

bool TSynEditOptionsHook::eventFilter(QObject* watched, QEvent* event)
{
    ISynEditControl* e = LiveEditor();
    if (!e)
        return false;
    if (watched == &e->Control()) {
        switch (event->type()) {
        case QEvent::FocusIn:
            Send(*e, Sci::SCI_HIDESELECTION, 0);
            break;
        case QEvent::FocusOut:
            // A context menu or completion list keeps the selection in view.
            if (Options.HideSelection &&
                static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
                Send(*e, Sci::SCI_HIDESELECTION, 1);
            break;
        case QEvent::PaletteChange: {
            // System colours are palette colours: follow the new palette, also in the styles
            // that took the old default colours.
            const long oldFore = Send(*e, Sci::SCI_STYLEGETFORE, Sci::STYLE_DEFAULT);
            const long oldBack = Send(*e, Sci::SCI_STYLEGETBACK, Sci::STYLE_DEFAULT);
            const long fore = SciColor(Resolve(*e, Options.Font.Color, clWindowText));
            const long back = SciColor(Resolve(*e, Options.Color, clWindow));
            for (unsigned long s = 0; s <= Sci::STYLE_MAX; ++s) {
                if (s == Sci::STYLE_LINENUMBER)
                    continue;
                if (Send(*e, Sci::SCI_STYLEGETFORE, s) == oldFore)
                    Send(*e, Sci::SCI_STYLESETFORE, s, fore);
                if (Send(*e, Sci::SCI_STYLEGETBACK, s) == oldBack)
                    Send(*e, Sci::SCI_STYLESETBACK, s, back);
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
            ScheduleGutterUpdate();
            break;
        default:
            break;
        }
    }
    return false;
}

bool TSynEditOptionsHook::MouseEvent(ISynEditControl& e, QMouseEvent* me)
{
    const TSynEditorOptions& o = Options.Options;
    const bool left = me->button() == Qt::LeftButton || (me->buttons() & Qt::LeftButton);
    if (left) {
        // QScintilla starts a column selection on Ctrl here (it leaves Alt to the window
        // manager); the option decides whether Alt does it, and Ctrl never does.
        const Qt::KeyboardModifiers mods = me->modifiers();
        Qt::KeyboardModifiers wanted = mods & ~(Qt::ControlModifier | Qt::AltModifier);
        if ((mods & Qt::AltModifier) && o.Contains(eoAltSetsColumnMode))
            wanted |= Qt::ControlModifier;
        me->setModifiers(wanted);
    }
    const QPoint p = me->position().toPoint();
    if (me->type() == QEvent::MouseButtonPress && me->button() == Qt::LeftButton &&
        !(me->modifiers() & Qt::ShiftModifier) && !o.Contains(eoDragDropEditing) &&
        PointInSelection(e, p)) {
        // Without drag-and-drop editing a press inside the selection starts a new selection
        // instead of dragging the text.
        CollapseSelection(e);
    }
    if (me->type() == QEvent::MouseButtonPress && me->button() == Qt::RightButton &&
        o.Contains(eoRightMouseMovesCursor) && p.x() >= MarginsWidth(e) &&
        !PointInSelection(e, p)) {
        const long pos = Send(e, Sci::SCI_POSITIONFROMPOINT, p.x(), p.y());
        TBufferCoord coord = e.CoordOf(pos);
        if (o.Contains(eoScrollPastEol) && pos == e.Document().LineEnd(coord.Line - 1)) {
            const long endX = Send(e, Sci::SCI_POINTXFROMPOSITION, 0, pos);
            const long space = qMax(1L, SendText(e, Sci::SCI_TEXTWIDTH, Sci::STYLE_DEFAULT, " "));
            if (p.x() > endX)
                coord.Char += static_cast<int>((p.x() - endX + space / 2) / space);
        }
        e.SetCaretXY(coord);
    }
    return false;
}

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
    const long line = Send(*e, Sci::SCI_DOCLINEFROMVISIBLE, qMax(0, value)) + 1;
    const QString text = QString::number(qMin<long>(line, e->LineCount()));
    QScrollBar* bar = e->Control().verticalScrollBar();
    const int hintWidth = bar->fontMetrics().horizontalAdvance(text) + 24;
    const QPoint barTopLeft = bar->mapToGlobal(QPoint(0, 0));
    const int y =
        Options.Options.Contains(eoScrollHintFollows) ? QCursor::pos().y() : barTopLeft.y();
    QToolTip::showText(QPoint(barTopLeft.x() - hintWidth, y), text, bar);
}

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

void ApplyCaret(ISynEditControl& e, TSynEditCaretType shape, bool noCaret)
{
    long style = Sci::CARETSTYLE_LINE;
    bool underline = false;
    switch (shape) {
    case ctVerticalLine:
        break;
    case ctHorizontalLine:
        underline = true;
        break;
    case ctHalfBlock:
    case ctBlock:
        style = Sci::CARETSTYLE_BLOCK;
        break;
    }
    if (noCaret) {
        style = Sci::CARETSTYLE_INVISIBLE;
        underline = false;
    }
    Send(e, Sci::SCI_SETCARETSTYLE, style);
    Send(e, Sci::SCI_SETCARETWIDTH, kCaretWidth);
    Send(e, Sci::SCI_SETOVERTYPE, underline ? 1 : 0);
}

void ApplyScrolling(ISynEditControl& e, const TSynEditorOptionsContainer& options)
{
    const TSynEditorOptions& o = options.Options;
    if (o.Contains(eoAutoSizeMaxLineWidth)) {
        // Tracking only ever widens: start narrow so that the longest line sets the width.
        Send(e, Sci::SCI_SETSCROLLWIDTH, 1);
        Send(e, Sci::SCI_SETSCROLLWIDTHTRACKING, 1);
    } else {
        const long charWidth = qMax(1L, SendText(e, Sci::SCI_TEXTWIDTH, Sci::STYLE_DEFAULT, "0"));
        const long chars = qBound(1, options.MaxScrollWidth, kMaxScrollChars);
        Send(e, Sci::SCI_SETSCROLLWIDTHTRACKING, 0);
        Send(e, Sci::SCI_SETSCROLLWIDTH, static_cast<unsigned long>(chars * charWidth));
    }
    Send(e, Sci::SCI_SETVIRTUALSPACEOPTIONS,
         o.Contains(eoScrollPastEol) ? Sci::SCVS_USERACCESSIBLE | Sci::SCVS_RECTANGULARSELECTION
                                     : Sci::SCVS_RECTANGULARSELECTION);
    Send(e, Sci::SCI_SETENDATLASTLINE, o.Contains(eoScrollPastEof) ? 0 : 1);
    const Qt::ScrollBarPolicy policy =
        o.Contains(eoHideShowScrollbars) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOn;
    e.Control().setVerticalScrollBarPolicy(policy);
    e.Control().setHorizontalScrollBarPolicy(policy);
}

void ApplyGutterLayout(ISynEditControl& e, const TSynEditorOptionsContainer& options)
{
    const TSynGutterOptions& g = options.Gutter;
    e.OptionsHook().DigitWidth = SendText(e, Sci::SCI_TEXTWIDTH, Sci::STYLE_LINENUMBER, "9");
    const long back = SciColor(Resolve(e, g.Color, clBtnFace));
    Send(e, Sci::SCI_STYLESETBACK, Sci::STYLE_LINENUMBER, back);
    Send(e, Sci::SCI_SETMARGINMASKN, kLineNumberMargin, 0);
    // The bookmark margin is the gutter's band beside the text, shown with the gutter.
    Send(e, Sci::SCI_SETMARGINTYPEN, kBookmarkMargin, Sci::SC_MARGIN_COLOUR);
    Send(e, Sci::SCI_SETMARGINBACKN, kBookmarkMargin, back);
    Send(e, Sci::SCI_SETMARGINMASKN, kBookmarkMargin,
         options.BookMarkOptions.GlyphsVisible ? kBookmarkMarkerMask : 0);
    Send(e, Sci::SCI_SETMARGINWIDTHN, kBookmarkMargin,
         g.Visible ? BookmarkGlyphWidth(e.Control()) + 4 : 0);
    for (unsigned long m = 2; m < 5; ++m)
        Send(e, Sci::SCI_SETMARGINWIDTHN, m, 0);
}

void ApplyLineNumberColours(ISynEditControl& e, const TSynEditorOptionsContainer& options)
{
    Send(e, Sci::SCI_STYLESETFORE, Sci::STYLE_LINENUMBER,
         SciColor(Resolve(e, options.Gutter.Font.Color, clWindowText)));
}

void ApplyViewColours(ISynEditControl& e, const TSynEditorOptionsContainer& options)
{
    const QColor selFore = ColorToQColor(options.SelectedColorFG, e.Control().palette());
    const QColor selBack = ColorToQColor(options.SelectedColorBG, e.Control().palette());
    Send(e, Sci::SCI_SETSELFORE, selFore.isValid(), selFore.isValid() ? SciColor(selFore) : 0);
    Send(e, Sci::SCI_SETSELBACK, selBack.isValid(), selBack.isValid() ? SciColor(selBack) : 0);
    if (selFore.isValid())
        Send(e, Sci::SCI_SETADDITIONALSELFORE, SciColor(selFore));
    if (selBack.isValid())
        Send(e, Sci::SCI_SETADDITIONALSELBACK, SciColor(selBack));
    Send(e, Sci::SCI_SETEDGECOLOUR, SciColor(Resolve(e, options.RightEdgeColor, clSilver)));
    // The caret takes the text colour, so that it shows on any background.
    Send(e, Sci::SCI_SETCARETFORE, SciColor(Resolve(e, options.Font.Color, clWindowText)));
    Send(e, Sci::SCI_SETADDITIONALCARETFORE,
         SciColor(Resolve(e, options.Font.Color, clWindowText)));
}
} // namespace

void ApplyBaseStyle(ISynEditControl& editor, const TSynEditorOptionsContainer& options)
{
    SetStyleFont(editor, Sci::STYLE_DEFAULT, EditorFont(options.Font));
    Send(editor, Sci::SCI_STYLESETFORE, Sci::STYLE_DEFAULT,
         SciColor(Resolve(editor, options.Font.Color, clWindowText)));
    Send(editor, Sci::SCI_STYLESETBACK, Sci::STYLE_DEFAULT,
         SciColor(Resolve(editor, options.Color, clWindow)));
    Send(editor, Sci::SCI_STYLECLEARALL);
    SetStyleFont(editor, Sci::STYLE_LINENUMBER, EditorFont(options.Gutter.Font));
    ApplyLineNumberColours(editor, options);
    ApplyViewColours(editor, options);
    DefineBookmarkGlyphs(editor.Control());
    ApplyGutterLayout(editor, options);
    UpdateGutterText(editor, options.Gutter);
}

void ApplyEditorOptions(ISynEditControl& editor, const TSynEditorOptionsContainer& options)
{
    TSynEditOptionsHook& hook = editor.OptionsHook();
    hook.Options = options;
    const TSynEditorOptions& o = options.Options;

    // The line height decides the glyph size, so spacing comes before the styles.
    const int extra = qMax(0, options.ExtraLineSpacing);
    Send(editor, Sci::SCI_SETEXTRAASCENT, extra / 2);
    Send(editor, Sci::SCI_SETEXTRADESCENT, extra - extra / 2);
    ApplyBaseStyle(editor, options);

    Send(editor, Sci::SCI_SETTABWIDTH, qBound(1, options.TabWidth, kMaxTabWidth));
    Send(editor, Sci::SCI_SETINDENT, 0);
    Send(editor, Sci::SCI_SETUSETABS, o.Contains(eoTabsToSpaces) ? 0 : 1);
    Send(editor, Sci::SCI_SETTABINDENTS, o.Contains(eoSmartTabs));
    Send(editor, Sci::SCI_SETBACKSPACEUNINDENTS, o.Contains(eoSmartTabDelete));

    if (options.RightEdge > 0) {
        Send(editor, Sci::SCI_SETEDGEMODE, Sci::EDGE_LINE);
        Send(editor, Sci::SCI_SETEDGECOLUMN, options.RightEdge);
    } else {
        Send(editor, Sci::SCI_SETEDGEMODE, Sci::EDGE_NONE);
    }

    Send(editor, Sci::SCI_SETVIEWWS,
         o.Contains(eoShowSpecialChars) ? Sci::SCWS_VISIBLEALWAYS : Sci::SCWS_INVISIBLE);
    Send(editor, Sci::SCI_SETVIEWEOL, o.Contains(eoShowSpecialChars));
    Send(editor, Sci::SCI_SETMOUSESELECTIONRECTANGULARSWITCH, o.Contains(eoAltSetsColumnMode));
    ApplyScrolling(editor, options);

    Send(editor, Sci::SCI_HIDESELECTION, options.HideSelection && !editor.Control().hasFocus());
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

void ApplyActiveLine(ISynEditControl& editor, bool on, TColor color)
{
    const QColor c = ColorToQColor(color, editor.Control().palette());
    if (c.isValid())
        Send(editor, Sci::SCI_SETCARETLINEBACK, SciColor(c));
    Send(editor, Sci::SCI_SETCARETLINEVISIBLE, on && c.isValid());
    // The line stays marked while another window has the focus.
    Send(editor, Sci::SCI_SETCARETLINEVISIBLEALWAYS, 1);
}

void UpdateGutterText(ISynEditControl& editor, const TSynGutterOptions& gutter)
{
    TSynEditOptionsHook& hook = editor.OptionsHook();
    const bool numbers = gutter.Visible && gutter.ShowLineNumbers;
    const bool textMode = TextNumbers(gutter);
    if (hook.TextMode && !textMode) {
        Send(editor, Sci::SCI_MARGINTEXTCLEARALL);
        hook.TextMode = false;
        hook.TextTo = -1;
    }
    const long type = textMode ? Sci::SC_MARGIN_RTEXT : Sci::SC_MARGIN_NUMBER;
    if (Send(editor, Sci::SCI_GETMARGINTYPEN, kLineNumberMargin) != type)
        Send(editor, Sci::SCI_SETMARGINTYPEN, kLineNumberMargin, type);

    const long lines = editor.LineCount();
    const long firstNumber = gutter.ZeroStart ? 0 : 1;
    const int digits = qMax(gutter.AutoSize ? 3 : 4, Digits(lines - 1 + firstNumber));
    long width = 0;
    if (numbers) {
        if (hook.DigitWidth <= 0)
            hook.DigitWidth = SendText(editor, Sci::SCI_TEXTWIDTH, Sci::STYLE_LINENUMBER, "9");
        width = digits * hook.DigitWidth + hook.DigitWidth / 2 + 6;
    }
    if (Send(editor, Sci::SCI_GETMARGINWIDTHN, kLineNumberMargin) != width)
        Send(editor, Sci::SCI_SETMARGINWIDTHN, kLineNumberMargin, width);
    if (!textMode)
        return;

    void* document = editor.Document().Identity();
    if (!hook.TextMode || document != hook.TextDocument) {
        hook.TextMode = true;
        hook.TextDocument = document;
        hook.TextTo = -1;
    }
    const long firstVisible = Send(editor, Sci::SCI_GETFIRSTVISIBLELINE);
    const long onScreen = Send(editor, Sci::SCI_LINESONSCREEN);
    const long from = qMin(lines - 1, Send(editor, Sci::SCI_DOCLINEFROMVISIBLE, firstVisible));
    // One more line for the partly visible one at the bottom.
    const long to =
        qMin(lines - 1, Send(editor, Sci::SCI_DOCLINEFROMVISIBLE, firstVisible + onScreen));

    for (long line = hook.TextFrom; line <= qMin(hook.TextTo, lines - 1); ++line)
        if (line < from || line > to)
            SendText(editor, Sci::SCI_MARGINSETTEXT, line, nullptr);

    // Setting a margin text raises another update, which must find nothing left to change.
    char current[32];
    for (long line = from; line <= to; ++line) {
        QByteArray text = QByteArray::number(line + firstNumber);
        if (gutter.LeadingZeros)
            text = text.rightJustified(digits, '0');
        const long length = SendText(editor, Sci::SCI_MARGINGETTEXT, line, nullptr);
        bool same = false;
        if (length == text.size()) {
            editor.Control().SendScintilla(Sci::SCI_MARGINGETTEXT, static_cast<unsigned long>(line),
                                           static_cast<void*>(current));
            same = text == QByteArray(current, length);
        }
        if (!same)
            SendText(editor, Sci::SCI_MARGINSETTEXT, line, text.constData());
        if (Send(editor, Sci::SCI_MARGINGETSTYLE, line) != Sci::STYLE_LINENUMBER)
            Send(editor, Sci::SCI_MARGINSETSTYLE, line, Sci::STYLE_LINENUMBER);
    }
    hook.TextFrom = from;
    hook.TextTo = to;
}
