// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/keys/uSynEditSelection.h"

#include "editor/keys/TSynEditCommandState.h"
#include "editor/util/ISynEditControl.h"
#include "editor/util/uSciMessage.h"

#include <Qsci/qsciscintilla.h>

#include <algorithm>

using S = QsciScintillaBase;

// Translates between Scintilla's byte positions, display columns and line-relative places, and
// reads or sets the selection in the three shapes the commands know. CurrentSelection reads it and
// ApplySelection writes it; PlaceCaret and RememberCaretX go through the latter. The two share the
// line anchor and caret in the command state: ApplySelection stores them for a line selection, and
// CurrentSelection uses them only while Scintilla still shows the same whole lines.
bool HasOption(const ISynEditControl& editor, TSynEditorOption option)
{
    return editor.EditorOptions().Options.Contains(option);
}

bool VirtualSpaceAllowed(const ISynEditControl& editor)
{
    return HasOption(editor, eoScrollPastEol);
}

bool RectangularVirtualSpace(const ISynEditControl& editor)
{
    return (Sci(editor, S::SCI_GETVIRTUALSPACEOPTIONS) & S::SCVS_RECTANGULARSELECTION) != 0;
}

// Whitespace divides by the width it is given, so a value below 1 must not reach it.
int TabWidth(const ISynEditControl& editor)
{
    // Scintilla's value, so that stops agree with the columns it reports.
    return qMax(1, static_cast<int>(Sci(editor, S::SCI_GETTABWIDTH)));
}

void* DocumentOf(const ISynEditControl& editor)
{
    return editor.Document().Identity();
}

long DocLength(const ISynEditControl& editor)
{
    return editor.Document().Length();
}

long LastLine(const ISynEditControl& editor)
{
    return editor.Document().LineCount() - 1;
}

long LineOf(const ISynEditControl& editor, long pos)
{
    return editor.Document().LineOf(pos);
}

long LineStart(const ISynEditControl& editor, long line)
{
    return editor.Document().LineStart(line);
}

long LineEnd(const ISynEditControl& editor, long line)
{
    return editor.Document().LineEnd(line);
}

QByteArray TextRange(const ISynEditControl& editor, long from, long to)
{
    return editor.Document().TextRange(from, to);
}

long NextCharPos(const ISynEditControl& editor, long pos)
{
    return Sci(editor, S::SCI_POSITIONAFTER, pos);
}

long PrevCharPos(const ISynEditControl& editor, long pos)
{
    return Sci(editor, S::SCI_POSITIONBEFORE, pos);
}

// The part of count that did not fit goes to missing with its sign. Two characters before the line
// end, a count of 5 stops at the end and leaves 3; two characters after the line start, -5 stops
// at the start and leaves -3.
long CharsWithinLine(const ISynEditControl& editor, long pos, long count, long* missing)
{
    const long line = LineOf(editor, pos);
    const long start = LineStart(editor, line);
    const long end = LineEnd(editor, line);
    long p = pos;
    long left = count;
    // Stepping keeps to whole characters; the counts here are at most a screen wide.
    while (left > 0 && p < end) {
        p = NextCharPos(editor, p);
        --left;
    }
    while (left < 0 && p > start) {
        p = PrevCharPos(editor, p);
        ++left;
    }
    if (missing)
        *missing = left;
    return p;
}

// Each unit of virtual space is one column wide: a line that ends at column 10 with Virt 4 gives
// 14.
long ColumnOf(const ISynEditControl& editor, const TSciPos& pos)
{
    return Sci(editor, S::SCI_GETCOLUMN, pos.Pos) + pos.Virt;
}

TSciPos PosAtColumn(const ISynEditControl& editor, long line, long column, bool allowVirtual)
{
    // Scintilla stops at the line end when the column lies beyond it, so what remains becomes
    // virtual space. For a line that ends at column 10, column 14 gives the line end with Virt 4,
    // or Virt 0 when virtual space is not allowed.
    const long p = Sci(editor, S::SCI_FINDCOLUMN, line, qMax(0L, column));
    long virt = 0;
    if (allowVirtual && p == LineEnd(editor, line))
        virt = qMax(0L, column - Sci(editor, S::SCI_GETCOLUMN, p));
    return TSciPos{p, virt};
}

QByteArray Whitespace(long from, long to, int tabWidth, bool useTabs)
{
    QByteArray text;
    long col = from;
    if (useTabs) {
        // From column 3 to 10 with tabs of 4, the stops 4 and 8 each take a tab and two blanks
        // fill the rest. A gap that reaches no stop gets blanks only, and one with to <= from
        // gives an empty text.
        for (long stop = (col / tabWidth + 1) * tabWidth; stop <= to; stop += tabWidth) {
            text += '\t';
            col = stop;
        }
    }
    if (to > col)
        text += QByteArray(to - col, ' ');
    return text;
}

TLinePos ToLinePos(const ISynEditControl& editor, const TSciPos& pos)
{
    const long line = LineOf(editor, pos.Pos);
    return TLinePos{line, pos.Pos - LineStart(editor, line), pos.Virt};
}

TSciPos FromLinePos(const ISynEditControl& editor, const TLinePos& pos)
{
    // The stored line may no longer exist after a deletion, so it is held inside the document
    // before its bounds are asked for.
    const long line = qBound(0L, pos.Line, LastLine(editor));
    const long start = LineStart(editor, line);
    const long end = LineEnd(editor, line);
    long p = qMin(start + pos.Offset, end);
    // Offsets come from the same line; after edits there they may point into a character.
    if (p < end)
        p = Sci(editor, S::SCI_POSITIONBEFORE, Sci(editor, S::SCI_POSITIONAFTER, p));
    // Virtual space has a meaning only at the line end. If the line has grown beyond the stored
    // offset, Virt is dropped.
    return TSciPos{p, p == end ? pos.Virt : 0};
}

namespace {
// The byte range Scintilla shows for whole lines first..last (the last line's break included).
QPair<long, long> LineRange(const ISynEditControl& editor, long first, long last)
{
    const long start = LineStart(editor, first);
    // The last line has no break after it, so its range ends with the document.
    const long end = last < LastLine(editor) ? LineStart(editor, last + 1) : DocLength(editor);
    return {start, end};
}

// Nothing tells the command state when the selection is changed by other means, so the stored
// places are compared with what Scintilla shows. A different mode or a moved boundary makes them
// count as stale.
bool LineSelectionStillShown(ISynEditControl& editor, const TSynEditCommandState& state)
{
    if (!state.LineSelValid || Sci(editor, S::SCI_GETSELECTIONMODE) != S::SC_SEL_LINES)
        return false;
    const long first = qMin(state.LineAnchor.Line, state.LineCaret.Line);
    const long last = qMax(state.LineAnchor.Line, state.LineCaret.Line);
    if (last > LastLine(editor))
        return false;
    const QPair<long, long> range = LineRange(editor, first, last);
    return Sci(editor, S::SCI_GETSELECTIONSTART) == range.first &&
           Sci(editor, S::SCI_GETSELECTIONEND) == range.second;
}
} // namespace

TSciSelection CurrentSelection(ISynEditControl& editor)
{
    TSciSelection sel;
    // This comes first because a column block is held as one selection per line; its corners are
    // known only to the rectangular messages.
    if (Sci(editor, S::SCI_SELECTIONISRECTANGLE)) {
        sel.Shape = smColumn;
        sel.Anchor = {Sci(editor, S::SCI_GETRECTANGULARSELECTIONANCHOR),
                      Sci(editor, S::SCI_GETRECTANGULARSELECTIONANCHORVIRTUALSPACE)};
        sel.Caret = {Sci(editor, S::SCI_GETRECTANGULARSELECTIONCARET),
                     Sci(editor, S::SCI_GETRECTANGULARSELECTIONCARETVIRTUALSPACE)};
        return sel;
    }
    TSynEditCommandState& state = editor.CommandState();
    if (LineSelectionStillShown(editor, state)) {
        sel.Shape = smLine;
        sel.Anchor = FromLinePos(editor, state.LineAnchor);
        sel.Caret = FromLinePos(editor, state.LineCaret);
        return sel;
    }
    const long main = Sci(editor, S::SCI_GETMAINSELECTION);
    sel.Anchor = {Sci(editor, S::SCI_GETSELECTIONNANCHOR, main),
                  Sci(editor, S::SCI_GETSELECTIONNANCHORVIRTUALSPACE, main)};
    sel.Caret = {Sci(editor, S::SCI_GETSELECTIONNCARET, main),
                 Sci(editor, S::SCI_GETSELECTIONNCARETVIRTUALSPACE, main)};
    // A line selection without matching stored places still reports smLine, but with Scintilla's
    // own boundaries as anchor and caret.
    sel.Shape = Sci(editor, S::SCI_GETSELECTIONMODE) == S::SC_SEL_LINES ? smLine : smNormal;
    return sel;
}

QList<QPair<long, long>> SelectedRanges(const ISynEditControl& editor)
{
    QList<QPair<long, long>> ranges;
    const long n = Sci(editor, S::SCI_GETSELECTIONS);
    for (long i = 0; i < n; ++i) {
        const long start = Sci(editor, S::SCI_GETSELECTIONNSTART, i);
        const long end = Sci(editor, S::SCI_GETSELECTIONNEND, i);
        if (end > start)
            ranges.append({start, end});
    }
    // Scintilla's numbering of selections need not follow their order in the text.
    std::sort(ranges.begin(), ranges.end());
    return ranges;
}

bool HasSelectedText(const ISynEditControl& editor)
{
    return !SelectedRanges(editor).isEmpty();
}

void SelectedLines(ISynEditControl& editor, long& first, long& last)
{
    const TSciSelection sel = CurrentSelection(editor);
    first = LineOf(editor, sel.Start().Pos);
    last = LineOf(editor, sel.End().Pos);
    if (sel.Empty())
        return;
    if (sel.Shape == smLine)
        return; // the caret's own line belongs to a line selection
    const TSciPos end = sel.End();
    if (sel.Shape == smNormal && last > first && end.Virt == 0 &&
        end.Pos == LineStart(editor, last))
        --last;
}

void ApplySelection(ISynEditControl& editor, const TSciPos& anchor, const TSciPos& caret,
                    TSynSelectionMode shape)
{
    TSynEditCommandState& state = editor.CommandState();
    // Cleared before anything else, so that the early returns below leave no old line places
    // behind.
    state.LineSelValid = false;
    // An empty selection also drops Scintilla's own mode and "moves extend" state.
    Sci(editor, S::SCI_SETEMPTYSELECTION, caret.Pos);
    // A line selection is let through even with equal ends, because it still selects the whole
    // line.
    if (anchor == caret && shape != smLine) {
        Sci(editor, S::SCI_SETSELECTIONNCARETVIRTUALSPACE, 0, caret.Virt);
        Sci(editor, S::SCI_SETSELECTIONNANCHORVIRTUALSPACE, 0, caret.Virt);
        return;
    }
    switch (shape) {
    case smNormal:
        // This message takes the caret before the anchor. It also resets virtual space, so that is
        // set afterwards.
        Sci(editor, S::SCI_SETSELECTION, caret.Pos, anchor.Pos);
        Sci(editor, S::SCI_SETSELECTIONNCARETVIRTUALSPACE, 0, caret.Virt);
        Sci(editor, S::SCI_SETSELECTIONNANCHORVIRTUALSPACE, 0, anchor.Virt);
        break;
    case smColumn:
        // Setting a corner's position clears its virtual space, so for each corner the position
        // goes first.
        Sci(editor, S::SCI_SETRECTANGULARSELECTIONANCHOR, anchor.Pos);
        Sci(editor, S::SCI_SETRECTANGULARSELECTIONANCHORVIRTUALSPACE, anchor.Virt);
        Sci(editor, S::SCI_SETRECTANGULARSELECTIONCARET, caret.Pos);
        Sci(editor, S::SCI_SETRECTANGULARSELECTIONCARETVIRTUALSPACE, caret.Virt);
        break;
    case smLine: {
        const long anchorLine = LineOf(editor, anchor.Pos);
        const long caretLine = LineOf(editor, caret.Pos);
        const QPair<long, long> range =
            LineRange(editor, qMin(anchorLine, caretLine), qMax(anchorLine, caretLine));
        if (range.first == range.second) {
            // Nothing to select (an empty last line): a plain caret.
            Sci(editor, S::SCI_SETSELECTIONNCARETVIRTUALSPACE, 0, caret.Virt);
            Sci(editor, S::SCI_SETSELECTIONNANCHORVIRTUALSPACE, 0, caret.Virt);
            return;
        }
        // Each call toggles "moves extend"; twice leaves it off with the line type set.
        Sci(editor, S::SCI_SETSELECTIONMODE, S::SC_SEL_LINES);
        Sci(editor, S::SCI_SETSELECTIONMODE, S::SC_SEL_LINES);
        if (caretLine >= anchorLine)
            Sci(editor, S::SCI_SETSELECTION, range.second, range.first);
        else
            Sci(editor, S::SCI_SETSELECTION, range.first, range.second);
        state.LineSelValid = true;
        // Scintilla now holds only the boundaries, so the true places are kept here for
        // CurrentSelection to return.
        state.LineAnchor = ToLinePos(editor, anchor);
        state.LineCaret = ToLinePos(editor, caret);
        break;
    }
    }
}

void PlaceCaret(ISynEditControl& editor, const TSciPos& caret)
{
    ApplySelection(editor, caret, caret, smNormal);
}

// Scintilla takes the horizontal place from the caret as it stands, so the caret has to be at pos
// first. This collapses the selection; a caller that wants one has to apply it afterwards.
void RememberCaretX(ISynEditControl& editor, const TSciPos& pos)
{
    PlaceCaret(editor, pos);
    Sci(editor, S::SCI_CHOOSECARETX);
}
