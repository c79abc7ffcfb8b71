// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/search/TSynEditBookmarks.h"

#include "editor/util/TSynEditDocument.h"

#include <Qsci/qsciscintillabase.h>

#include <QtGlobal>

namespace {
// Keeps each numbered bookmark as the Scintilla marker of the same number, with its column beside
// it in m_columns. Scintilla alone decides whether a bookmark is set, so Clear can leave the
// stored column as it is.
bool ValidNumber(int n)
{
    return n >= 0 && n < kBookmarkCount;
}
} // namespace

void TSynEditBookmarks::Set(int n, const TBufferCoord& pos)
{
    if (!ValidNumber(n))
        return;
    const long lines = TSynEditDocument(m_sci).LineCount();
    const long line = qBound(1L, static_cast<long>(pos.Line), lines) - 1;
    m_sci.SendScintilla(QsciScintillaBase::SCI_MARKERDELETEALL, n);
    m_sci.SendScintilla(QsciScintillaBase::SCI_MARKERADD, static_cast<unsigned long>(line),
                        static_cast<long>(n));
    m_columns[n] = qMax(1, pos.Char);
}

void TSynEditBookmarks::Clear(int n)
{
    if (ValidNumber(n))
        m_sci.SendScintilla(QsciScintillaBase::SCI_MARKERDELETEALL, n);
}

bool TSynEditBookmarks::Get(int n, TBufferCoord& pos) const
{
    if (!ValidNumber(n))
        return false;
    const long line =
        m_sci.SendScintilla(QsciScintillaBase::SCI_MARKERNEXT, 0UL, static_cast<long>(1 << n));
    if (line < 0)
        return false;
    pos = TBufferCoord{m_columns[n], static_cast<int>(line) + 1};
    return true;
}
