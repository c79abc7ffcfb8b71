// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/util/TSynEditDocument.h"

#include <Qsci/qsciscintillabase.h>

using S = QsciScintillaBase;

void* TSynEditDocument::Identity() const
{
    return reinterpret_cast<void*>(m_control->SendScintilla(S::SCI_GETDOCPOINTER));
}

long TSynEditDocument::Length() const
{
    return m_control->SendScintilla(S::SCI_GETLENGTH);
}

long TSynEditDocument::LineCount() const
{
    return m_control->SendScintilla(S::SCI_GETLINECOUNT);
}

long TSynEditDocument::LineStart(long line) const
{
    return m_control->SendScintilla(S::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
}

long TSynEditDocument::LineEnd(long line) const
{
    return m_control->SendScintilla(S::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line));
}

long TSynEditDocument::LineOf(long pos) const
{
    return m_control->SendScintilla(S::SCI_LINEFROMPOSITION, static_cast<unsigned long>(pos));
}

QByteArray TSynEditDocument::TextRange(long from, long to) const
{
    if (to <= from)
        return QByteArray();
    return QByteArray(RangePointer(from, to - from), to - from);
}

const char* TSynEditDocument::RangePointer(long pos, long length) const
{
    if (length <= 0)
        return "";
    return reinterpret_cast<const char*>(
        m_control->SendScintilla(S::SCI_GETRANGEPOINTER, static_cast<unsigned long>(pos), length));
}

int TSynEditDocument::StyleAt(long pos) const
{
    return static_cast<int>(
        m_control->SendScintilla(S::SCI_GETSTYLEAT, static_cast<unsigned long>(pos)));
}

int TSynEditDocument::LineState(long line) const
{
    return static_cast<int>(
        m_control->SendScintilla(S::SCI_GETLINESTATE, static_cast<unsigned long>(line)));
}
