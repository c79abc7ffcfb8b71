// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/document/TSynEdit.h"

#include <QByteArray>
#include <QString>

// Tests describe the control as text with markers: "|" is the caret, "{" the other end of the
// selection (the anchor), and each "~" right before a marker one column of virtual space beyond
// the line end. "ab{cd|" has "cd" selected with the caret at its end; "a|{b" (anchor after the
// caret) selects "b" backwards. Column and line blocks run from "{" to "|" in their mode.

// A marked text taken apart: the plain UTF-8 text and the byte positions of the two ends.
struct TMarkedText
{
    QByteArray Text;
    long Anchor = 0;
    long AnchorVirt = 0;
    long Caret = 0;
    long CaretVirt = 0;
};

inline TMarkedText ParseMarked(const QString& marked)
{
    QString plain;
    qsizetype caret = 0;
    qsizetype anchor = -1;
    long virt = 0;
    TMarkedText m;
    for (const QChar c : marked) {
        if (c == QLatin1Char('~')) {
            ++virt;
        } else if (c == QLatin1Char('|')) {
            caret = plain.size();
            m.CaretVirt = virt;
            virt = 0;
        } else if (c == QLatin1Char('{')) {
            anchor = plain.size();
            m.AnchorVirt = virt;
            virt = 0;
        } else {
            plain += c;
        }
    }
    m.Text = plain.toUtf8();
    m.Caret = plain.left(caret).toUtf8().size();
    if (anchor < 0) {
        m.Anchor = m.Caret;
        m.AnchorVirt = m.CaretVirt;
    } else {
        m.Anchor = plain.left(anchor).toUtf8().size();
    }
    return m;
}

// Puts the marked text into the control without undo history and unmodified, with the
// selection in the given shape, made the way the selection commands make it.
inline void LoadMarked(TSynEdit& editor, const QString& marked, TSynSelectionMode shape = smNormal)
{
    using S = QsciScintillaBase;
    const TMarkedText m = ParseMarked(marked);
    editor.SetTextUtf8(m.Text);
    editor.SendScintilla(S::SCI_EMPTYUNDOBUFFER);
    editor.SetModified(false);
    switch (shape) {
    case smColumn:
        editor.SendScintilla(S::SCI_SETEMPTYSELECTION, m.Caret);
        editor.SendScintilla(S::SCI_SETRECTANGULARSELECTIONANCHOR, m.Anchor);
        editor.SendScintilla(S::SCI_SETRECTANGULARSELECTIONCARET, m.Caret);
        break;
    case smLine:
        editor.SendScintilla(S::SCI_SETEMPTYSELECTION, m.Caret);
        // Each call toggles "moves extend"; twice leaves the line mode without it.
        editor.SendScintilla(S::SCI_SETSELECTIONMODE, S::SC_SEL_LINES);
        editor.SendScintilla(S::SCI_SETSELECTIONMODE, S::SC_SEL_LINES);
        editor.SendScintilla(S::SCI_SETSELECTION, m.Caret, m.Anchor);
        break;
    case smNormal:
        editor.SendScintilla(S::SCI_SETSELECTION, m.Caret, m.Anchor);
        editor.SendScintilla(S::SCI_SETSELECTIONNCARETVIRTUALSPACE, 0UL, m.CaretVirt);
        editor.SendScintilla(S::SCI_SETSELECTIONNANCHORVIRTUALSPACE, 0UL, m.AnchorVirt);
        break;
    }
    editor.SendScintilla(S::SCI_CHOOSECARETX);
}

// The control's text with its main selection marked.
inline QString Marked(const TSynEdit& editor)
{
    using S = QsciScintillaBase;
    const long main = editor.SendScintilla(S::SCI_GETMAINSELECTION);
    const long caret = editor.SendScintilla(S::SCI_GETSELECTIONNCARET, main);
    const long anchor = editor.SendScintilla(S::SCI_GETSELECTIONNANCHOR, main);
    const long caretVirt = editor.SendScintilla(S::SCI_GETSELECTIONNCARETVIRTUALSPACE, main);
    const long anchorVirt = editor.SendScintilla(S::SCI_GETSELECTIONNANCHORVIRTUALSPACE, main);
    const QByteArray caretMark = QByteArray(caretVirt, '~') + '|';
    const QByteArray anchorMark = QByteArray(anchorVirt, '~') + '{';
    QByteArray out = editor.TextUtf8();
    if (anchor == caret && anchorVirt == caretVirt) {
        out.insert(caret, caretMark);
    } else if (caret > anchor || (caret == anchor && caretVirt > anchorVirt)) {
        out.insert(caret, caretMark);
        out.insert(anchor, anchorMark);
    } else {
        out.insert(anchor, anchorMark);
        out.insert(caret, caretMark);
    }
    return QString::fromUtf8(out);
}
