// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/settings/TSynEditorOptionsContainer.h"
#include "core/settings/uJexColors.h"

class ISynEditControl;

// The gutter's margins: line numbers, then the bookmark glyphs (see uSynEditBookmarks.h).
inline constexpr int kLineNumberMargin = 0;

// Applies every field of the editor options to the control: fonts and colours (system colours
// through the control's palette, looked up again when the palette changes), gutter, right
// edge, line spacing, tabs, selection colours, scrolling, caret and the option set. The first
// call also installs the control's small run-time hooks (hidden selection while unfocused,
// right click moving the caret, Alt+drag column selection, drag-and-drop editing switched
// off, no selection, scroll hint, zoom); they follow the options of the latest call.
// Options that the command processor carries out (auto indent, smart tabs, enhanced Home,
// keep caret X, half-page scroll, scroll by one less, trim trailing spaces, group undo, tab
// indent, bookmark keys) are read there from TSynEdit::EditorOptions().
// Scintilla keeps an unlimited undo history, so MaxUndo sets no limit.
void ApplyEditorOptions(ISynEditControl& editor, const TSynEditorOptionsContainer& options);

// The base text style: STYLE_DEFAULT from the editor font and colours, copied to every style,
// then the line-number style, the bookmark glyphs and the gutter widths (they follow the line
// height). This wipes a highlighter's styles: a highlighter sets its styles after it, and
// again after every ApplyEditorOptions.
void ApplyBaseStyle(ISynEditControl& editor, const TSynEditorOptionsContainer& options);

// The caret for the current mode (insert or overwrite; TSynEdit passes InsertCaret or
// OverwriteCaret). eoNoCaret hides it. Scintilla has no underline caret style but draws one in
// its overtype mode, and always draws that underline there: its overtype flag therefore only
// selects the drawn shape (on for ctHorizontalLine, off otherwise). The editing mode is
// TSynEdit::InsertMode(); never read it from SCI_GETOVERTYPE. ctHalfBlock is drawn as a block.
void ApplyCaretShape(ISynEditControl& editor, TSynEditCaretType shape);

// The background of the caret line, shown when `on` and the colour is not clNone.
void ApplyActiveLine(ISynEditControl& editor, bool on, TColor color);

// The line-number margin: its width (AutoSize: the digits of the last number, at least 3;
// otherwise at least 4 digits, wider when the numbers need it) and, for leading zeros or
// numbers counted from 0, the margin texts of the visible lines only. Cheap enough for every
// scroll and content update; texts of lines that scrolled away are cleared.
void UpdateGutterText(ISynEditControl& editor, const TSynGutterOptions& gutter);
