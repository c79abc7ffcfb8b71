// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexToken.h"
#include "core/settings/uJexColors.h"
#include "editor/util/TSynEditDocument.h"

#include <functional>
#include <vector>

class QTimer;
class TJexHighlighter;

// Styles an edit control's text with one of our highlighters. Scintilla asks for styles up to
// a position (the lines shown, or about to be); the styler tokenizes from the first unstyled
// line on, with the state stored at the end of the line before, writes the styles in bulk and
// keeps each line's end state in Scintilla's line states. After an edit it restyles from the
// edited line and stops as soon as a line behind the edit ends in the state it had before: the
// styles after it are still valid.
//
// A request far beyond what is styled (a jump to the end of a huge file) is met in slices, one
// per event-loop turn, so the window stays responsive; the text shows plain until the slices
// reach it, and the progress is reported.
//
// Attribute i of the highlighter is Scintilla style StyleOf(i); style 0 is plain text. Every
// style, line state and the lexer setting go through the document accessor.
class TSynEditStyler
{
public:
    explicit TSynEditStyler(QsciScintillaBase& control);

    // Null: no highlighting. The styles of the highlighter before go at once (the text shows
    // plain); the new one styles the text lazily, what is shown first.
    void SetHighlighter(const TJexHighlighter* highlighter);
    const TJexHighlighter* Highlighter() const { return m_highlighter; }

    // Gives the highlighter's attributes their Scintilla styles: colours (clNone: the default
    // colours given), bold, italic, underline. Call after the default style changed (editor
    // options) and when the highlighter's colours changed.
    void ApplyStyles(TColor defaultForeground, TColor defaultBackground);
    // The lexer setting for the current document (a loaded file brings a new one).
    void ApplyDocumentSettings();

    // Scintilla's request: style up to `endPos`, at once or, when that is far, in slices.
    void StyleNeeded(long endPos);
    // Called with the percentage styled while slices run, and with 100 when they are done.
    void SetProgressHandler(std::function<void(int percent)> handler)
    {
        m_onProgress = std::move(handler);
    }
    // Whether slices are still on their way.
    bool Styling() const { return m_wantedEnd >= 0; }
    // Bytes styled at once; a request further away goes in slices of this size.
    void SetSliceSize(long bytes) { m_sliceSize = bytes; }
    // Text is about to be inserted or deleted (Scintilla's "before" notifications).
    void BeforeInsert(long pos, long length);
    void BeforeDelete(long pos, long length);

    // The attribute of the byte at `pos`, or -1 (plain text, no highlighter, or not known
    // yet: far beyond what is styled, the slices are started and report when done).
    int AttributeAt(long pos);

    // The token of the highlighter that holds the byte at `pos`, with `lineStart` the
    // position of its line's start (token starts count from there). Styles up to the line
    // first, at once however far that is. False without a highlighter or beyond the text.
    bool TokenAt(long pos, TJexToken& token, long& lineStart);
    // The highlighter's state at the start of a line (0 for the first line and without a
    // highlighter). Styles up to the line first, at once however far that is.
    TJexLineState LineStartState(long line);

    static int StyleOf(int attribute);
    static int AttributeOfStyle(int style);

private:
    void Restart();
    // Styles plain what the highlighter before styled.
    void ClearStyles();
    // Styles from the first unstyled line up to `endPos` at once.
    void StyleRange(long endPos);
    void StyleNextSlice();
    void StopSlices();

    TSynEditDocument m_doc;
    const TJexHighlighter* m_highlighter = nullptr;
    // Styles and line states before this position were computed and are still valid, apart
    // from what edits since changed before m_dirtyEnd.
    long m_validEnd = 0;
    long m_dirtyEnd = -1;
    TJexTokenList m_tokens;
    std::vector<char> m_styles;
    long m_sliceSize = 2L << 20;
    // Where the slices are heading; -1 while none run.
    long m_wantedEnd = -1;
    QTimer* m_sliceTimer;
    std::function<void(int)> m_onProgress;
};
