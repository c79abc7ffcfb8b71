// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/util/TSynEditDocument.h"

#include "editor/util/uSciColor.h"

// Wraps Scintilla messages in typed calls for reading a document's text and for setting styles and
// indicators. The object holds just a pointer to the control, so each answer is Scintilla's
// current one. Text comes either as a copy or as a pointer into Scintilla's own buffer, and the
// copying call is built on the pointer call. Indicator changes first select an indicator in the
// control, a setting that outlasts the call.
void* TSynEditDocument::Identity() const
{
    return reinterpret_cast<void*>(Send(S::SCI_GETDOCPOINTER));
}

long TSynEditDocument::Length() const
{
    return Send(S::SCI_GETLENGTH);
}

long TSynEditDocument::LineCount() const
{
    return Send(S::SCI_GETLINECOUNT);
}

long TSynEditDocument::LineStart(long line) const
{
    return Send(S::SCI_POSITIONFROMLINE, line);
}

long TSynEditDocument::LineEnd(long line) const
{
    return Send(S::SCI_GETLINEENDPOSITION, line);
}

long TSynEditDocument::LineOf(long pos) const
{
    return Send(S::SCI_LINEFROMPOSITION, pos);
}

QByteArray TSynEditDocument::TextRange(long from, long to) const
{
    if (to <= from)
        return QByteArray();
    // The deep copy frees the caller from the pointer's short life; the guard above keeps the size
    // positive.
    return QByteArray(RangePointer(from, to - from), to - from);
}

const char* TSynEditDocument::RangePointer(long pos, long length) const
{
    if (length <= 0)
        return "";
    return reinterpret_cast<const char*>(Send(S::SCI_GETRANGEPOINTER, pos, length));
}

QByteArray TSynEditDocument::Styles(long from, long to) const
{
    if (to <= from)
        return QByteArray();
    // Scintilla hands text and styles out in pairs of bytes, the style second, and a closing
    // pair of zeros.
    QByteArray cells(2 * (to - from) + 2, '\0');
    // Scintilla writes into the buffer without knowing its size, so the two extra bytes for the
    // closing zeros must be there. A range from 5 to 8 needs 2 * 3 + 2 = 8 bytes, and its styles
    // sit at indexes 1, 3 and 5.
    m_control->SendScintilla(S::SCI_GETSTYLEDTEXT, from, to, cells.data());
    QByteArray styles(to - from, '\0');
    for (qsizetype i = 0; i < styles.size(); ++i)
        styles[i] = cells[2 * i + 1];
    return styles;
}

void TSynEditDocument::SetContainerStyling(bool on)
{
    Send(S::SCI_SETLEXER, on ? S::SCLEX_CONTAINER : S::SCLEX_NULL);
}

void TSynEditDocument::SetStyleColors(int style, const QColor& foreground, const QColor& background)
{
    Send(S::SCI_STYLESETFORE, style, SciColor(foreground));
    Send(S::SCI_STYLESETBACK, style, SciColor(background));
}

void TSynEditDocument::SetStyleFontStyle(int style, bool bold, bool italic, bool underline)
{
    Send(S::SCI_STYLESETBOLD, style, bold);
    Send(S::SCI_STYLESETITALIC, style, italic);
    Send(S::SCI_STYLESETUNDERLINE, style, underline);
}

void TSynEditDocument::SetIndicatorStyle(int indicator, int style)
{
    Send(S::SCI_INDICSETSTYLE, indicator, style);
}

void TSynEditDocument::SetIndicatorColor(int indicator, const QColor& color)
{
    Send(S::SCI_INDICSETFORE, indicator, SciColor(color));
}

void TSynEditDocument::SetIndicatorUnder(int indicator, bool under)
{
    Send(S::SCI_INDICSETUNDER, indicator, under);
}

void TSynEditDocument::FillIndicator(int indicator, long pos, long length, int value)
{
    // The fill message carries no indicator or value of its own; it uses the current ones, so both
    // must be set first.
    Send(S::SCI_SETINDICATORCURRENT, indicator);
    Send(S::SCI_SETINDICATORVALUE, value);
    Send(S::SCI_INDICATORFILLRANGE, pos, length);
}

void TSynEditDocument::ClearIndicator(int indicator, long pos, long length)
{
    // Clearing also acts on the current indicator, but needs no value.
    Send(S::SCI_SETINDICATORCURRENT, indicator);
    Send(S::SCI_INDICATORCLEARRANGE, pos, length);
}

bool TSynEditDocument::IndicatorAt(int indicator, long pos) const
{
    return Send(S::SCI_INDICATORVALUEAT, indicator, pos) != 0;
}

long TSynEditDocument::IndicatorEnd(int indicator, long pos) const
{
    return Send(S::SCI_INDICATOREND, indicator, pos);
}
