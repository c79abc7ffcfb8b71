// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/search/TBookmarkList.h"

// Records edits to the bookmark rows for the caller to apply later. A row's index equals its
// bookmark number, which JumpTarget reads back from the row's text.
TBookmarkList::TBookmarkList()
{
    for (int n = 0; n < Count; ++n)
        Rows[n] = TRow{QString::number(n), Unset(), QString()};
}

void TBookmarkList::SetBookmark(int n, int column, int line, const QString& text)
{
    if (n < 0 || n >= Count)
        return;
    Rows[n].Position = QStringLiteral("%1 | %2").arg(column).arg(line);
    Rows[n].Text = text;
}

// Number stays, so JumpTarget still answers for a deleted row.
void TBookmarkList::DeleteEntry(int row)
{
    if (row < 0 || row >= Count)
        return;
    Deleted[row] = true;
    Rows[row].Position = Unset();
    Rows[row].Text = QStringLiteral("  ");
}

int TBookmarkList::JumpTarget() const
{
    if (Selected < 0 || Selected >= Count)
        return -1;
    bool ok = false;
    const int n = Rows[Selected].Number.toInt(&ok);
    return ok ? n : -1;
}
