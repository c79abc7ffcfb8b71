// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QsciScintillaBase;

// The glyphs of the ten numbered bookmarks (TSynEditBookmarks keeps the marks), drawn in the
// bookmark margin. Markers 0..9 are reserved for bookmarks; other marks use numbers from 10 up.

inline constexpr int kBookmarkCount = 10;
inline constexpr int kBookmarkMarkerMask = (1 << kBookmarkCount) - 1;
// The margin that shows the glyphs (margin 0 holds the line numbers).
inline constexpr int kBookmarkMargin = 1;

// Draws the ten glyphs for the control's current line height. Call again whenever fonts, line
// spacing or zoom change; ApplyEditorOptions does.
void DefineBookmarkGlyphs(QsciScintillaBase& editor);
// Width in pixels of a glyph at the control's current line height.
int BookmarkGlyphWidth(const QsciScintillaBase& editor);
