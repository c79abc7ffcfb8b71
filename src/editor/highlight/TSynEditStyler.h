// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexToken.h"
#include "core/settings/uJexColors.h"

#include <vector>

class QsciScintillaBase;
class TJexHighlighter;

// Styles an edit control's text with one of our highlighters. Scintilla asks for styles up to
// a position (the lines shown, or about to be); the styler tokenizes from the first unstyled
// line on, with the state stored at the end of the line before, writes the styles in bulk and
// keeps each line's end state in Scintilla's line states. After an edit it restyles from the
// edited line and stops as soon as a line behind the edit ends in the state it had before: the
// styles after it are still valid.
//
// Attribute i of the highlighter is Scintilla style StyleOf(i); style 0 is plain text.
class TSynEditStyler
{
public:
    explicit TSynEditStyler(QsciScintillaBase& control) : m_control(control) {}

    // Null: no highlighting. Restyles the whole text lazily.
    void SetHighlighter(const TJexHighlighter* highlighter);
    const TJexHighlighter* Highlighter() const { return m_highlighter; }

    // Gives the highlighter's attributes their Scintilla styles: colours (clNone: the default
    // colours given), bold, italic, underline. Call after the default style changed (editor
    // options) and when the highlighter's colours changed.
    void ApplyStyles(TColor defaultForeground, TColor defaultBackground);
    // The lexer setting for the current document (a loaded file brings a new one).
    void ApplyDocumentSettings();

    // Scintilla's request: style up to `endPos`.
    void StyleNeeded(long endPos);
    // Text is about to be inserted or deleted (Scintilla's "before" notifications).
    void BeforeInsert(long pos, long length);
    void BeforeDelete(long pos, long length);

    // The attribute of the byte at `pos`, or -1 (plain text, no highlighter). Styles the text up
    // to there first.
    int AttributeAt(long pos);

    static int StyleOf(int attribute);
    static int AttributeOfStyle(int style);

private:
    void Restart();

    QsciScintillaBase& m_control;
    const TJexHighlighter* m_highlighter = nullptr;
    // Styles and line states before this position were computed and are still valid, apart
    // from what edits since changed before m_dirtyEnd.
    long m_validEnd = 0;
    long m_dirtyEnd = -1;
    TJexTokenList m_tokens;
    std::vector<char> m_styles;
};
