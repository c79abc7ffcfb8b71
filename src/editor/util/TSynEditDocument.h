// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <Qsci/qsciscintillabase.h>

#include <QByteArray>

class QColor;

// The one door between the editor layer's helpers and the document an edit control shows: its
// geometry and bytes to read; its styles, line states and indicators to read and write, as
// Scintilla keeps them. Positions are byte positions (UTF-8), lines count from 0. Reading is
// const; writing needs a non-const accessor, so a `const TSynEditDocument&` only looks. For the
// selection, the caret and undo steps the helper units send messages to Control() themselves.
// Cheap to copy; valid as long as the control lives (loading a file replaces the document
// behind it, not the view). The calls the styler makes once per line are inline: a line costs
// one message each, nothing more.
class TSynEditDocument
{
public:
    explicit TSynEditDocument(QsciScintillaBase& control) : m_control(&control) {}

    QsciScintillaBase& Control() const { return *m_control; }
    // Scintilla's document; loading a file replaces it, so it tells documents apart.
    void* Identity() const;

    // ---- text -------------------------------------------------------------------------------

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

    // ---- styles and line states -------------------------------------------------------------

    int StyleAt(long pos) const { return int(Send(S::SCI_GETSTYLEAT, pos)); }
    // The style bytes from `from` to `to` (empty when to <= from).
    QByteArray Styles(long from, long to) const;
    // Styles before this position are known; Scintilla asks for the rest when it needs them.
    long EndStyled() const { return Send(S::SCI_GETENDSTYLED); }
    int LineState(long line) const { return int(Send(S::SCI_GETLINESTATE, line)); }
    void SetLineState(long line, int state) { Send(S::SCI_SETLINESTATE, line, state); }
    // Writing styles: StartStyling at a position, then SetStyles and FillStyles, each going on
    // where the one before ended. EndStyled moves along; StartStyling alone moves it back (the
    // text from there on counts as unstyled, its bytes stay until written).
    void StartStyling(long pos) { Send(S::SCI_STARTSTYLING, pos, kAllStyleBits); }
    void SetStyles(const char* styles, long length)
    {
        m_control->SendScintilla(S::SCI_SETSTYLINGEX, static_cast<unsigned long>(length), styles);
    }
    void FillStyles(long length, int style) { Send(S::SCI_SETSTYLING, length, style); }
    // Who styles the text: the container (Scintilla asks it through SCN_STYLENEEDED), or, when
    // off, Scintilla's null lexer, which counts any range as styled without writing a byte.
    void SetContainerStyling(bool on);

    // The look of a style (Scintilla's style numbers; the control's views share it).
    void SetStyleColors(int style, const QColor& foreground, const QColor& background);
    void SetStyleFontStyle(int style, bool bold, bool italic, bool underline);

    // ---- indicators ---------------------------------------------------------------------------

    // Ranges marked with an indicator (0 .. 35; from 8 on they are the container's, below that
    // a lexer's) and drawn in its style (Scintilla's INDIC_..., e.g. INDIC_SQUIGGLE) and colour
    // over or under the text. Marks move with the text.
    void SetIndicatorStyle(int indicator, int style);
    void SetIndicatorColor(int indicator, const QColor& color);
    // Drawn under the text (the text stays crisp where they meet) or over it.
    void SetIndicatorUnder(int indicator, bool under);
    // Marks with `value` (not 0); neighbouring marks of different values stay apart.
    void FillIndicator(int indicator, long pos, long length, int value = 1);
    void ClearIndicator(int indicator, long pos, long length);
    bool IndicatorAt(int indicator, long pos) const;
    // The end of the run of text marked with one value (or unmarked) that holds `pos`; at most
    // `pos` when the indicator was never used in this document.
    long IndicatorEnd(int indicator, long pos) const;

private:
    using S = QsciScintillaBase;
    // Older Scintilla versions honour a mask of style bits when styling.
    static constexpr long kAllStyleBits = 0xFF;

    long Send(unsigned int message, long wParam = 0, long lParam = 0) const
    {
        return m_control->SendScintilla(message, static_cast<unsigned long>(wParam), lParam);
    }

    QsciScintillaBase* m_control;
};
