// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

class QsciScintillaBase;

// A thin view of the document an edit control shows: its geometry, its bytes and their styles,
// read straight from Scintilla. Positions are byte positions (UTF-8), lines count from 0. The
// editor layer's helper units read the document through it; for the selection, the caret and
// undo steps they send messages to Control() themselves. Cheap to copy; valid as long as the
// control lives (loading a file replaces the document behind it, not the view).
class TSynEditDocument
{
public:
    explicit TSynEditDocument(QsciScintillaBase& control) : m_control(&control) {}

    QsciScintillaBase& Control() const { return *m_control; }
    // Scintilla's document; loading a file replaces it, so it tells documents apart.
    void* Identity() const;

    long Length() const;
    // At least 1: an empty document has one empty line.
    long LineCount() const;
    long LineStart(long line) const;
    // The position before the line's break.
    long LineEnd(long line) const;
    long LineOf(long pos) const;
    // The bytes from `from` to `to` (empty when to <= from).
    QByteArray TextRange(long from, long to) const;
    // The bytes from `pos` on without a copy, valid until the next change; "" for length <= 0.
    const char* RangePointer(long pos, long length) const;
    int StyleAt(long pos) const;
    int LineState(long line) const;

private:
    QsciScintillaBase* m_control;
};
