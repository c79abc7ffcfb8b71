// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>

// The rows of the bookmark list dialog, one per bookmark number, and what the user asked for
// there: which bookmarks to delete and which row was selected. Nothing in a document changes
// while the list is edited; the caller applies it when the dialog is confirmed.
struct TBookmarkList
{
    static constexpr int Count = 10;

    struct TRow
    {
        QString Number;   // the bookmark's number, "0" to "9"
        QString Position; // "column | line", or Unset
        QString Text;     // the text of the bookmark's line, or empty
    };

    // The position shown for a bookmark that is not set.
    static QString Unset() { return QStringLiteral(" ---- "); }

    // Every row unset and no deletion flag.
    TBookmarkList();

    // Row n shows bookmark n at the column and line with the line's text.
    void SetBookmark(int n, int column, int line, const QString& text);
    // Flags the row's bookmark for deletion and blanks the row. Rows outside 0..9 are ignored.
    void DeleteEntry(int row);
    // The bookmark number in the selected row's first column; -1 when no row is selected.
    int JumpTarget() const;

    std::array<TRow, Count> Rows;
    std::array<bool, Count> Deleted{};
    int Selected = -1; // the selected row, -1 for none
};
