// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/search/uSynEditBookmarks.h"
#include "editor/util/TBufferCoord.h"

#include <array>

class QsciScintillaBase;

// The ten numbered bookmarks of one control: Scintilla markers 0..9 (so they move with the
// text) and, beside them, the character column each was set at, which Scintilla does not know.
class TSynEditBookmarks
{
public:
    explicit TSynEditBookmarks(QsciScintillaBase& sci) : m_sci(sci) { m_columns.fill(1); }

    // Sets bookmark n (0..9) at pos, moving it when it was set elsewhere. The line is kept
    // inside the document; the column is remembered as given (it may lie beyond the line's
    // end). Numbers outside 0..9 are ignored.
    void Set(int n, const TBufferCoord& pos);
    void Clear(int n);
    // False when bookmark n is not set; otherwise its current line (it follows edits) and the
    // column it was set at.
    bool Get(int n, TBufferCoord& pos) const;

private:
    QsciScintillaBase& m_sci;
    std::array<int, kBookmarkCount> m_columns;
};
