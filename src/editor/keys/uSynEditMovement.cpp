// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/keys/uSynEditMovement.h"

#include "core/keys/TSynCommandEvent.h"
#include "core/keys/uEditorCommands.h"
#include "editor/keys/TSynEditCommandState.h"
#include "editor/keys/uSynEditSelection.h"
#include "editor/util/ISynEditControl.h"
#include "editor/util/uSciMessage.h"

#include <Qsci/qsciscintilla.h>

#include <QPoint>
#include <QScrollBar>

using S = QsciScintillaBase;

namespace {
TSciPos MainCaret(const ISynEditControl& editor)
{
    const long main = Sci(editor, S::SCI_GETMAINSELECTION);
    return TSciPos{Sci(editor, S::SCI_GETSELECTIONNCARET, main),
                   Sci(editor, S::SCI_GETSELECTIONNCARETVIRTUALSPACE, main)};
}

// One of Scintilla's own caret moves, from a plain caret at `from`.
TSciPos ScintillaMove(ISynEditControl& editor, const TSciPos& from, unsigned int message)
{
    PlaceCaret(editor, from);
    Sci(editor, message);
    return MainCaret(editor);
}

bool IsVertical(int command)
{
    switch (command) {
    case ecUp:
    case ecDown:
    case ecPageUp:
    case ecPageDown:
    case ecPageTop:
    case ecPageBottom:
        return true;
    default:
        return false;
    }
}

long MaxColumn(const ISynEditControl& editor)
{
    return qMax(1, editor.EditorOptions().MaxScrollWidth);
}

TSciPos Left(const ISynEditControl& editor, const TSciPos& from)
{
    if (from.Virt > 0)
        return TSciPos{from.Pos, from.Virt - 1};
    const long line = LineOf(editor, from.Pos);
    if (from.Pos > LineStart(editor, line))
        return TSciPos{PrevCharPos(editor, from.Pos), 0};
    if (line > 0)
        return TSciPos{LineEnd(editor, line - 1), 0};
    return from;
}

TSciPos Right(const ISynEditControl& editor, const TSciPos& from, bool allowVirtual)
{
    const long line = LineOf(editor, from.Pos);
    if (from.Virt == 0 && from.Pos < LineEnd(editor, line))
        return TSciPos{NextCharPos(editor, from.Pos), 0};
    if (allowVirtual) {
        const TSciPos to{from.Pos, from.Virt + 1};
        return ColumnOf(editor, to) <= MaxColumn(editor) ? to : from;
    }
    if (line < LastLine(editor))
        return TSciPos{LineStart(editor, line + 1), 0};
    return from;
}

// Home: column 1, or with the enhanced Home key first the first non-blank character.
TSciPos Home(const ISynEditControl& editor, const TSciPos& from)
{
    const long line = LineOf(editor, from.Pos);
    const long start = LineStart(editor, line);
    if (!HasOption(editor, eoEnhanceHomeKey))
        return TSciPos{start, 0};
    const long firstNonBlank = Sci(editor, S::SCI_GETLINEINDENTPOSITION, line) - start;
    const long offset = from.Pos - start;
    if (from.Virt > 0 || offset > firstNonBlank || offset == 0)
        return TSciPos{start + firstNonBlank, 0};
    return TSciPos{start, 0};
}

// The same display column some lines further, for column blocks and page jumps.
TSciPos LinesByColumn(const ISynEditControl& editor, const TSciPos& from, long lines,
                      bool allowVirtual)
{
    const long line = qBound(0L, LineOf(editor, from.Pos) + lines, LastLine(editor));
    return PosAtColumn(editor, line, ColumnOf(editor, from), allowVirtual);
}

long PageLines(const ISynEditControl& editor)
{
    long lines = Sci(editor, S::SCI_LINESONSCREEN);
    if (HasOption(editor, eoHalfPageScroll))
        lines /= 2;
    if (HasOption(editor, eoScrollByOneLess))
        --lines;
    return qMax(1L, lines);
}

// Page up or down: the caret moves a page of lines (keeping its horizontal place) and the view
// follows by the same amount, so the caret keeps its place on the screen.
TSciPos PageVertical(ISynEditControl& editor, const TSciPos& from, int direction, bool byColumn,
                     bool allowVirtual)
{
    const long lines = PageLines(editor);
    const long top = Sci(editor, S::SCI_GETFIRSTVISIBLELINE);
    TSciPos to;
    if (byColumn) {
        to = LinesByColumn(editor, from, direction * lines, allowVirtual);
    } else {
        // Scintilla's line moves aim at the remembered horizontal place.
        PlaceCaret(editor, from);
        const unsigned int step = direction > 0 ? S::SCI_LINEDOWN : S::SCI_LINEUP;
        to = from;
        for (long i = 0; i < lines; ++i) {
            Sci(editor, step);
            const TSciPos next = MainCaret(editor);
            if (next == to)
                break;
            to = next;
        }
    }
    Sci(editor, S::SCI_SETFIRSTVISIBLELINE, qMax(0L, top + direction * lines));
    return to;
}

TSciPos PageEdge(const ISynEditControl& editor, const TSciPos& from, bool bottom, bool allowVirtual)
{
    const long top = Sci(editor, S::SCI_GETFIRSTVISIBLELINE);
    const long visible = bottom ? top + qMax(1L, Sci(editor, S::SCI_LINESONSCREEN)) - 1 : top;
    const long line = qMin(Sci(editor, S::SCI_DOCLINEFROMVISIBLE, visible), LastLine(editor));
    return PosAtColumn(editor, line, ColumnOf(editor, from), allowVirtual);
}

long CharsInWindow(const ISynEditControl& editor)
{
    long margins = Sci(editor, S::SCI_GETMARGINLEFT) + Sci(editor, S::SCI_GETMARGINRIGHT);
    for (int i = 0; i < 5; ++i)
        margins += Sci(editor, S::SCI_GETMARGINWIDTHN, i);
    const long charWidth = qMax(1L, Sci(editor, S::SCI_TEXTWIDTH, S::STYLE_DEFAULT, " "));
    return qMax(1L, (editor.Control().viewport()->width() - margins) / charWidth);
}

TSciPos PageHorizontal(const ISynEditControl& editor, const TSciPos& from, int direction,
                       bool allowVirtual)
{
    const long chars = CharsInWindow(editor);
    if (direction > 0) {
        if (from.Virt > 0)
            return TSciPos{from.Pos, qMin(from.Virt + chars, MaxColumn(editor))};
        long missing = 0;
        const long p = CharsWithinLine(editor, from.Pos, chars, &missing);
        const TSciPos to{p, allowVirtual ? missing : 0};
        return ColumnOf(editor, to) <= MaxColumn(editor) ? to : TSciPos{p, 0};
    }
    if (from.Virt >= chars)
        return TSciPos{from.Pos, from.Virt - chars};
    return TSciPos{CharsWithinLine(editor, from.Pos, -(chars - from.Virt)), 0};
}

bool CoordFromData(const QVariant& data, TBufferCoord& coord)
{
    if (data.canConvert<TBufferCoord>() && data.userType() == qMetaTypeId<TBufferCoord>()) {
        coord = data.value<TBufferCoord>();
        return true;
    }
    if (data.userType() == QMetaType::QPoint) {
        const QPoint p = data.toPoint();
        coord = TBufferCoord{p.x(), p.y()};
        return true;
    }
    return false;
}

TSciPos CoordTarget(const ISynEditControl& editor, const TBufferCoord& coord, bool allowVirtual)
{
    bool beyond = false;
    const long p = editor.PositionOf(coord, &beyond);
    long virt = 0;
    if (beyond && allowVirtual)
        virt = qMax(0, coord.Char - editor.CoordOf(p).Char);
    TSciPos to{p, virt};
    if (ColumnOf(editor, to) > MaxColumn(editor))
        to.Virt = 0;
    return to;
}

void EnsureCaretVisible(ISynEditControl& editor, bool pageMove)
{
    if (pageMove) {
        // The view was placed on purpose; scroll only when the caret is outside it.
        const long caretLine = LineOf(editor, MainCaret(editor).Pos);
        const long display = Sci(editor, S::SCI_VISIBLEFROMDOCLINE, caretLine);
        const long top = Sci(editor, S::SCI_GETFIRSTVISIBLELINE);
        if (display >= top && display < top + Sci(editor, S::SCI_LINESONSCREEN))
            return;
    }
    Sci(editor, S::SCI_SCROLLCARET);
}

void MoveCaret(ISynEditControl& editor, const TSynCommandEvent& event, int command, bool extend)
{
    TSynEditCommandState& state = editor.CommandState();
    const TSciSelection cur = CurrentSelection(editor);
    const bool selectionShown = !cur.Empty() || cur.Shape == smLine;
    const TSynSelectionMode shape =
        !extend ? smNormal : (selectionShown && cur.Shape != smNormal ? cur.Shape : state.Mode);
    const bool column = extend && shape == smColumn;
    const bool allowVirtual =
        VirtualSpaceAllowed(editor) || (column && RectangularVirtualSpace(editor));
    const bool vertical = IsVertical(command);
    TSciPos from = cur.Caret;
    // Scintilla aims vertical moves at a remembered horizontal place; when something else
    // moved the caret since the last command, that place is stale.
    if (vertical && !(from == state.LastCaret && state.LastDocument == DocumentOf(editor)))
        RememberCaretX(editor, from);

    TSciPos to = from;
    switch (command) {
    case ecLeft:
        to = !extend && !cur.Empty() && cur.Shape == smNormal ? cur.Start() : Left(editor, from);
        break;
    case ecRight:
        to = !extend && !cur.Empty() && cur.Shape == smNormal ? cur.End()
                                                              : Right(editor, from, allowVirtual);
        break;
    case ecUp:
    case ecDown: {
        const int direction = command == ecDown ? 1 : -1;
        const long line = LineOf(editor, from.Pos);
        // On the first or last line there is no line to go to: the caret stays.
        if ((direction < 0 && line == 0) || (direction > 0 && line == LastLine(editor)))
            to = from;
        else if (column)
            to = LinesByColumn(editor, from, direction, allowVirtual);
        else
            to = ScintillaMove(editor, from, direction > 0 ? S::SCI_LINEDOWN : S::SCI_LINEUP);
        break;
    }
    case ecWordLeft:
        to = ScintillaMove(editor, from, S::SCI_WORDLEFT);
        break;
    case ecWordRight:
        to = ScintillaMove(editor, from, S::SCI_WORDRIGHT);
        break;
    case ecLineStart:
        to = Home(editor, from);
        break;
    case ecLineEnd:
        to = TSciPos{LineEnd(editor, LineOf(editor, from.Pos)), 0};
        break;
    case ecPageUp:
        to = PageVertical(editor, from, -1, column, allowVirtual);
        break;
    case ecPageDown:
        to = PageVertical(editor, from, 1, column, allowVirtual);
        break;
    case ecPageLeft:
        to = PageHorizontal(editor, from, -1, allowVirtual);
        break;
    case ecPageRight:
        to = PageHorizontal(editor, from, 1, allowVirtual);
        break;
    case ecPageTop:
        to = PageEdge(editor, from, false, allowVirtual);
        break;
    case ecPageBottom:
        to = PageEdge(editor, from, true, allowVirtual);
        break;
    case ecEditorTop:
        to = TSciPos{0, 0};
        break;
    case ecEditorBottom:
        to = TSciPos{DocLength(editor), 0};
        break;
    case ecGotoXY: {
        TBufferCoord coord;
        if (!CoordFromData(event.Data, coord))
            return;
        to = CoordTarget(editor, coord, allowVirtual);
        break;
    }
    default:
        return;
    }

    // Without "keep caret X" a vertical move remembers where it ended, so a short line in
    // between pulls the caret to the left for good.
    if (!vertical || column || !HasOption(editor, eoKeepCaretX))
        RememberCaretX(editor, to);
    if (extend)
        ApplySelection(editor, cur.Anchor, to, shape);
    else
        PlaceCaret(editor, to);
    EnsureCaretVisible(editor, command == ecPageUp || command == ecPageDown);
}

void Scroll(ISynEditControl& editor, int command)
{
    switch (command) {
    case ecScrollUp:
    case ecScrollDown: {
        // Scintilla keeps the caret inside the view, moving it only when the line it is on
        // scrolls out. A selection made elsewhere may have left "moves extend" on: re-apply
        // it through the commands' own path first.
        if (Sci(editor, S::SCI_GETMOVEEXTENDSSELECTION)) {
            const TSciSelection cur = CurrentSelection(editor);
            ApplySelection(editor, cur.Anchor, cur.Caret, cur.Shape);
        }
        Sci(editor, command == ecScrollUp ? S::SCI_LINESCROLLUP : S::SCI_LINESCROLLDOWN);
        break;
    }
    case ecScrollLeft:
    case ecScrollRight: {
        // Horizontal scrolling leaves the caret where it is, as in most editors.
        const long step = qMax(1L, Sci(editor, S::SCI_TEXTWIDTH, S::STYLE_DEFAULT, " "));
        const long offset = Sci(editor, S::SCI_GETXOFFSET);
        long next = offset + (command == ecScrollRight ? step : -step);
        next =
            qBound(0L, next,
                   qMax(0L, static_cast<long>(editor.Control().horizontalScrollBar()->maximum())));
        Sci(editor, S::SCI_SETXOFFSET, next);
        break;
    }
    }
}

void MatchBracket(ISynEditControl& editor)
{
    const TBufferCoord caret = editor.CaretXY();
    TBufferCoord match = editor.FindMatchingBracket(caret);
    // Right after a bracket counts too: that is where typing leaves the caret.
    if (match.Line == 0 && caret.Char > 1)
        match = editor.FindMatchingBracket(TBufferCoord{caret.Char - 1, caret.Line});
    if (match.Line == 0)
        return;
    const TSciPos to{editor.PositionOf(match), 0};
    RememberCaretX(editor, to);
    Sci(editor, S::SCI_SCROLLCARET);
}

void SetMode(ISynEditControl& editor, TSynSelectionMode mode)
{
    TSynEditCommandState& state = editor.CommandState();
    const TSciSelection cur = CurrentSelection(editor);
    state.Mode = mode;
    // The current selection takes the new shape; without one Scintilla stays in its plain
    // mode (an empty column block there would make its "clear" delete a character) and the
    // mode applies from the next selecting move.
    if (cur.Empty() && cur.Shape != smLine)
        PlaceCaret(editor, cur.Caret);
    else
        ApplySelection(editor, cur.Anchor, cur.Caret, mode);
}
} // namespace

bool ExecuteMovementCommand(ISynEditControl& editor, const TSynCommandEvent& event)
{
    const int command = event.Command;
    if (command >= ecLeft && command <= ecGotoXY) {
        MoveCaret(editor, event, command, false);
        return true;
    }
    // Where selecting is switched off, the selecting moves are plain moves.
    const bool noSelection = HasOption(editor, eoNoSelection);
    if (command >= ecSelLeft && command <= ecSelGotoXY) {
        MoveCaret(editor, event, command - (ecSelLeft - ecLeft), !noSelection);
        return true;
    }
    switch (command) {
    case ecSelectAll: {
        if (noSelection)
            return true;
        const TSciPos end{DocLength(editor), 0};
        RememberCaretX(editor, end);
        ApplySelection(editor, TSciPos{0, 0}, end, smNormal);
        return true;
    }
    case ecScrollUp:
    case ecScrollDown:
    case ecScrollLeft:
    case ecScrollRight:
        Scroll(editor, command);
        return true;
    case ecMatchBracket:
        MatchBracket(editor);
        return true;
    case ecNormalSelect:
        SetMode(editor, smNormal);
        return true;
    case ecColumnSelect:
        SetMode(editor, smColumn);
        return true;
    case ecLineSelect:
        SetMode(editor, smLine);
        return true;
    default:
        return false;
    }
}
