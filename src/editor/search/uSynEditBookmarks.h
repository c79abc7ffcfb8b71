// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class TSynEdit;
struct TBufferCoord;

// The ten numbered bookmarks of a control, kept as Scintilla markers 0..9 (so they move with
// the text) with their character column, and drawn as numbered glyphs in the bookmark margin.
// Markers 0..9 are reserved for bookmarks; other marks use numbers from 10 up.

inline constexpr int kBookmarkCount = 10;
inline constexpr int kBookmarkMarkerMask = (1 << kBookmarkCount) - 1;
// The margin that shows the glyphs (margin 0 holds the line numbers).
inline constexpr int kBookmarkMargin = 1;

// Draws the ten glyphs for the control's current line height. Call again whenever fonts, line
// spacing or zoom change; ApplyEditorOptions does.
void DefineBookmarkGlyphs(TSynEdit& editor);
// Width in pixels of a glyph at the control's current line height.
int BookmarkGlyphWidth(const TSynEdit& editor);

// Sets bookmark n (0..9) at pos, moving it when it was set elsewhere. The line is kept inside
// the document; the column is remembered as given (it may lie beyond the line's end). Numbers
// outside 0..9 are ignored.
void SetEditorBookMark(TSynEdit& editor, int n, const TBufferCoord& pos);
void ClearEditorBookMark(TSynEdit& editor, int n);
// False when bookmark n is not set; otherwise its current line (it follows edits) and the
// column it was set at.
bool GetEditorBookMark(const TSynEdit& editor, int n, TBufferCoord& pos);
