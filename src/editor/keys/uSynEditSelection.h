// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/settings/TSynEditorOptions.h"
#include "editor/keys/TSynEditCommandState.h"

#include <QByteArray>
#include <QList>
#include <QPair>

class TSynEdit;

// The document geometry and selection primitives the command processor builds on. Positions
// are Scintilla's byte positions (UTF-8); lines count from 0; columns are display columns from
// 0 with tabs expanded. Nothing here adds undo steps.

long Sci(const TSynEdit& editor, unsigned int message, long wParam = 0, long lParam = 0);
bool HasOption(const TSynEdit& editor, TSynEditorOption option);
// The caret may stand beyond the end of a line (scroll past end of line).
bool VirtualSpaceAllowed(const TSynEdit& editor);
// Column blocks may reach beyond line ends.
bool RectangularVirtualSpace(const TSynEdit& editor);
int TabWidth(const TSynEdit& editor);
// Scintilla's document, which loading a file replaces.
void* DocumentOf(const TSynEdit& editor);

long DocLength(const TSynEdit& editor);
long LastLine(const TSynEdit& editor);
long LineOf(const TSynEdit& editor, long pos);
long LineStart(const TSynEdit& editor, long line);
long LineEnd(const TSynEdit& editor, long line);
QByteArray TextRange(const TSynEdit& editor, long from, long to);
long NextCharPos(const TSynEdit& editor, long pos);
long PrevCharPos(const TSynEdit& editor, long pos);
// `count` characters on from `pos`, but not past the end of its line (counts may be negative).
long CharsWithinLine(const TSynEdit& editor, long pos, long count, long* missing = nullptr);

long ColumnOf(const TSynEdit& editor, const TSciPos& pos);
// The place at a display column of a line: inside the line, or beyond its end in virtual space
// when allowed (else at the line end). Inside a tab, the place before the tab.
TSciPos PosAtColumn(const TSynEdit& editor, long line, long column, bool allowVirtual);
// Blanks and tabs that fill from display column `from` to `to`, tabs where allowed.
QByteArray Whitespace(long from, long to, int tabWidth, bool useTabs);

inline bool operator<(const TSciPos& a, const TSciPos& b)
{
    return a.Pos != b.Pos ? a.Pos < b.Pos : a.Virt < b.Virt;
}

TLinePos ToLinePos(const TSynEdit& editor, const TSciPos& pos);
TSciPos FromLinePos(const TSynEdit& editor, const TLinePos& pos);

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

TSciSelection CurrentSelection(TSynEdit& editor);
// Some text is selected (a column block of width 0 selects none).
bool HasSelectedText(const TSynEdit& editor);
// The selected byte ranges, in document order.
QList<QPair<long, long>> SelectedRanges(const TSynEdit& editor);
// The first and last line a block command works on: the lines the selection touches (a line
// reached only at its start is left out), or the caret's line.
void SelectedLines(TSynEdit& editor, long& first, long& last);

// Selects from anchor to caret in a shape; an empty selection is a plain caret.
void ApplySelection(TSynEdit& editor, const TSciPos& anchor, const TSciPos& caret,
                    TSynSelectionMode shape);
void PlaceCaret(TSynEdit& editor, const TSciPos& caret);
// Makes `pos` the horizontal place vertical moves aim at.
void RememberCaretX(TSynEdit& editor, const TSciPos& pos);
