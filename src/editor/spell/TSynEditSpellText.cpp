// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/spell/TSynEditSpellText.h"

#include "editor/util/uSciMessage.h"

using S = QsciScintillaBase;

// Serves the on-demand spelling check with the text of an edit control, turning the check's line
// and byte offset into Scintilla positions. Nothing is cached: each call asks the control afresh,
// so line numbers and offsets hold only until the text changes. Reads go through the document
// accessor, selection and replacement through direct messages.
int TSynEditSpellText::LineCount() const
{
    return int(m_editor.Document().LineCount());
}

QByteArray TSynEditSpellText::Line(int line) const
{
    const TSynEditDocument doc = m_editor.Document();
    return doc.TextRange(doc.LineStart(line), doc.LineEnd(line));
}

const TJexHighlighter* TSynEditSpellText::Highlighter() const
{
    return m_editor.Highlighter();
}

TJexLineState TSynEditSpellText::LineStartState(int line)
{
    return m_editor.LineStartState(line);
}

void TSynEditSpellText::Caret(int& line, qsizetype& offset) const
{
    const TSynEditDocument doc = m_editor.Document();
    const long caret = Sci(m_editor, S::SCI_GETCURRENTPOS);
    const long l = doc.LineOf(caret);
    // With a line starting at 120 and the caret at 127, the offset is 7 bytes, not characters.
    line = int(l);
    offset = caret - doc.LineStart(l);
}

void TSynEditSpellText::ShowWord(int line, qsizetype start, qsizetype length)
{
    const long from = m_editor.Document().LineStart(line) + long(start);
    const long to = from + long(length);
    // Selecting this way does not scroll; the range scrolls once, the whole word into view
    // (its end wins on a narrow window).
    Sci(m_editor, S::SCI_SETSELECTION, to, from);
    Sci(m_editor, S::SCI_SCROLLRANGE, from, to);
}

void TSynEditSpellText::ReplaceWord(int line, qsizetype start, qsizetype length,
                                    const QString& text)
{
    if (m_editor.ReadOnly())
        return;
    const long from = m_editor.Document().LineStart(line) + long(start);
    // The UTF-8 byte count, not the QString length, sets the caret: "für" at position 10 is 4
    // bytes, so the caret lands at 14.
    const QByteArray bytes = text.toUtf8();
    Sci(m_editor, S::SCI_BEGINUNDOACTION);
    Sci(m_editor, S::SCI_SETTARGETRANGE, from, from + long(length));
    Sci(m_editor, S::SCI_REPLACETARGET, long(bytes.size()), bytes.constData());
    Sci(m_editor, S::SCI_ENDUNDOACTION);
    Sci(m_editor, S::SCI_SETEMPTYSELECTION, from + long(bytes.size()));
}
