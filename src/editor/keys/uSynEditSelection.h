// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/settings/TSynEditorOptions.h"
#include "editor/keys/TSynEditCommandState.h"

#include <QByteArray>
#include <QList>
#include <QPair>

class ISynEditControl;

// The document geometry and selection primitives the command processor builds on. Positions
// are Scintilla's byte positions (UTF-8); lines count from 0; columns are display columns from
// 0 with tabs expanded. Nothing here adds undo steps.

bool HasOption(const ISynEditControl& editor, TSynEditorOption option);
// The caret may stand beyond the end of a line (scroll past end of line).
bool VirtualSpaceAllowed(const ISynEditControl& editor);
// Column blocks may reach beyond line ends.
bool RectangularVirtualSpace(const ISynEditControl& editor);
int TabWidth(const ISynEditControl& editor);
// Scintilla's document, which loading a file replaces.
void* DocumentOf(const ISynEditControl& editor);

long DocLength(const ISynEditControl& editor);
long LastLine(const ISynEditControl& editor);
long LineOf(const ISynEditControl& editor, long pos);
long LineStart(const ISynEditControl& editor, long line);
long LineEnd(const ISynEditControl& editor, long line);
QByteArray TextRange(const ISynEditControl& editor, long from, long to);
long NextCharPos(const ISynEditControl& editor, long pos);
long PrevCharPos(const ISynEditControl& editor, long pos);
// `count` characters on from `pos`, but not past the end of its line (counts may be negative).
long CharsWithinLine(const ISynEditControl& editor, long pos, long count, long* missing = nullptr);

long ColumnOf(const ISynEditControl& editor, const TSciPos& pos);
// The place at a display column of a line: inside the line, or beyond its end in virtual space
// when allowed (else at the line end). Inside a tab, the place before the tab.
TSciPos PosAtColumn(const ISynEditControl& editor, long line, long column, bool allowVirtual);
// Blanks and tabs that fill from display column `from` to `to`, tabs where allowed.
QByteArray Whitespace(long from, long to, int tabWidth, bool useTabs);

inline bool operator<(const TSciPos& a, const TSciPos& b)
{
    return a.Pos != b.Pos ? a.Pos < b.Pos : a.Virt < b.Virt;
}

TLinePos ToLinePos(const ISynEditControl& editor, const TSciPos& pos);
TSciPos FromLinePos(const ISynEditControl& editor, const TLinePos& pos);

// The selection as the commands see it: for a line selection the caret the user moves (not the
// line boundary Scintilla shows); for a column block its corners.
struct TSciSelection
{
    TSciPos Anchor;
    TSciPos Caret;
    TSynSelectionMode Shape = smNormal;

    bool Empty() const { return Anchor == Caret; }
    TSciPos Start() const { return Caret < Anchor ? Caret : Anchor; }
    TSciPos End() const { return Caret < Anchor ? Anchor : Caret; }
};

TSciSelection CurrentSelection(ISynEditControl& editor);
// Some text is selected (a column block of width 0 selects none).
bool HasSelectedText(const ISynEditControl& editor);
// The selected byte ranges, in document order.
QList<QPair<long, long>> SelectedRanges(const ISynEditControl& editor);
// The first and last line a block command works on: the lines the selection touches (a line
// reached only at its start is left out), or the caret's line.
void SelectedLines(ISynEditControl& editor, long& first, long& last);

// Selects from anchor to caret in a shape; an empty selection is a plain caret.
void ApplySelection(ISynEditControl& editor, const TSciPos& anchor, const TSciPos& caret,
                    TSynSelectionMode shape);
void PlaceCaret(ISynEditControl& editor, const TSciPos& caret);
// Makes `pos` the horizontal place vertical moves aim at.
void RememberCaretX(ISynEditControl& editor, const TSciPos& pos);
