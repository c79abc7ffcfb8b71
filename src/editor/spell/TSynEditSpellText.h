// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/spell/uSpellCheckWalk.h"

class ISynEditControl;

// The text of an edit control for the on-demand check (RunSpellCheck): its lines, its
// highlighter with the state the styler keeps at each line's start (styling up to a line at once
// when the walk gets there), the caret, and the word shown by selecting it. Lines count from 0,
// offsets are bytes of the UTF-8 line. Takes the control as the editor layer's helpers see it,
// so a TSynEdit is passed as it is; it must outlive this object.
class TSynEditSpellText : public ISpellCheckText
{
public:
    explicit TSynEditSpellText(ISynEditControl& editor) : m_editor(editor) {}

    int LineCount() const override;
    QByteArray Line(int line) const override;
    const TJexHighlighter* Highlighter() const override;
    TJexLineState LineStartState(int line) override;
    // The caret's line and its byte offset in it (the selection's caret end).
    void Caret(int& line, qsizetype& offset) const override;
    // Selects the word with the caret at its end and scrolls it into view.
    void ShowWord(int line, qsizetype start, qsizetype length) override;
    // One undo step: a single undo brings the word back. The caret ends behind the new text.
    // Nothing happens in a read-only text.
    void ReplaceWord(int line, qsizetype start, qsizetype length, const QString& text) override;

private:
    ISynEditControl& m_editor;
};
