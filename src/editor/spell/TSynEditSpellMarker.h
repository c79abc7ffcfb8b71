// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexToken.h"
#include "core/settings/uJexColors.h"
#include "editor/util/TSynEditDocument.h"

#include <QList>
#include <QPair>
#include <QTimer>

#include <functional>
#include <map>
#include <vector>

class TJexHighlighter;
class TSpellChecker;

// Automatic spell checking, a part of the edit control: the unknown words of the lines on
// screen and of kMarginLines above and below them are underlined in the pen colour
// (indicator kIndicator). Nothing else of the text is looked at, so a 200 MB document costs
// what its page costs.
//
// The control reports its edits, caret moves, scrolling, paints and styling progress; the
// marker only notes what they invalidate and checks on a coalesced zero timer, never inside
// the key or edit that caused it. A line is checked again when it was edited, when a change of
// several lines happened above it, when the highlighter's state at its start changed, and
// when the checker's Generation() moved on (its lists, dictionary or attributes changed). A
// line checked once and unchanged since is not checked again when it scrolls back into view.
// Underlines of lines outside the window stay as they were (they move with the text) until the
// lines come into view again. Typing at the end of a 200 MB C file with the C++ highlighter, a
// check after a key takes about 0.05 ms, a key with all it causes 0.2 ms (bench_spell).
//
// With a highlighter, only the tokens of the attributes the checker checks count, tokenized
// with the start state the styler stored for the line. A line is checked only once the text
// before it is styled: the marker asks for the styles of its window the way a paint would (at
// once when near), never while the styler works through a far part in slices; it checks when
// the slices report 100.
//
// A line longer than kLongLine is checked only around the part in view (kLongLine/2 bytes to
// either side, cut at blanks), with the attributes of the styles the styler wrote there rather
// than its tokens from the line's start: a minified file of one 200 MB line costs what a page
// costs, also while it is scrolled sideways. Checked whole, a line of 2 MB added 0.46 s to
// every key typed into it (bench_spell --longline-mb 2).
//
// The word being typed: after an edit that leaves the caret where it ended (typing, deleting
// at the caret, pasting), the word that touches the caret is not underlined while the caret
// stays in or at it; once the caret leaves it, the word is checked at once. Moving the caret
// into a word underlined before keeps its underline.
class TSynEditSpellMarker
{
public:
    // A container indicator (8 and up are the container's); the only one the control uses.
    static constexpr int kIndicator = 8;
    // Lines checked above and below the screen, so that scrolling a few lines shows them
    // underlined at once.
    static constexpr long kMarginLines = 20;
    // Lines longer than this many bytes are checked around what is shown of them only.
    static constexpr long kLongLine = 64 * 1024;

    explicit TSynEditSpellMarker(QsciScintillaBase& control);

    // Null: off, and every underline goes at once. The checker is shared and must outlive its
    // use here; setting one takes the look from its settings (PenColor, UnderlineStyle).
    void SetChecker(const TSpellChecker* checker);
    const TSpellChecker* Checker() const { return m_checker; }
    // The pen colour and 0 a straight, 1 a wavy line.
    void SetLook(TColor color, int underlineStyle);
    // Everything is checked anew (the checker's lists changed).
    void Recheck();
    // The byte ranges underlined (start, length), in order.
    QList<QPair<long, long>> Underlines() const;

    // ---- what the control reports -------------------------------------------------------------

    // Asks the control's styler for styles up to endPos as Scintilla's request does (at once
    // when near, in slices when far); the control ignores it while slices run.
    void SetStyleHandler(std::function<void(long endPos)> handler)
    {
        m_styleNeeded = std::move(handler);
    }
    void SetHighlighter(const TJexHighlighter* highlighter);
    // Scintilla's "before" notifications; `text` is the inserted text (may be null).
    void BeforeInsert(long pos, long length, const char* text);
    void BeforeDelete(long pos, long length);
    // SCN_UPDATEUI's flags: scrolling and caret moves.
    void UpdateUI(int updated);
    // After every paint: a resized or scrolled window shows other lines.
    void Painted();
    void StylingProgress(int percent);
    // A new Scintilla document (a file was loaded): nothing of the old one counts.
    void DocumentChanged();

private:
    struct TWindow
    {
        long First = -1;
        long Last = -1;
        bool operator==(const TWindow&) const = default;
    };
    // A checked line: the highlighter's state at its start then, and the bytes checked (from
    // the line's start; all of it unless it is long).
    struct TChecked
    {
        TJexLineState State = 0;
        long From = 0;
        long To = 0;
    };

    void Schedule();
    void Forget();
    TWindow VisibleLines() const;
    void Check();
    // The part of a long line to check: around what is shown of it, ending at blanks.
    QPair<long, long> PartInView(long line, long lineStart, long lineEnd) const;
    void CheckPart(long from, long to, bool wholeLine, TJexLineState state, long caret);
    // Makes the underlines from `from` to `to` those of m_spans.
    void Underline(long from, long to);
    void ApplyLook();
    // The word held while typing: the caret left it (or an edit elsewhere came).
    void Release();

    TSynEditDocument m_doc;
    std::function<void(long)> m_styleNeeded;
    const TSpellChecker* m_checker = nullptr;
    const TJexHighlighter* m_highlighter = nullptr;
    TColor m_color = clRed;
    int m_style = 1;
    QTimer m_timer;

    // The lines checked; lines missing here are checked when they are in the window.
    std::map<long, TChecked> m_checked;
    quint64 m_generation = 0;
    void* m_document = nullptr;
    TWindow m_window;

    // Where the last edit since the last check ended; -1: none.
    long m_editEnd = -1;
    // The word being typed: the caret is in it, its underline waits (m_holdFrom..m_holdTo,
    // moved along with edits).
    bool m_typing = false;
    bool m_held = false;
    long m_holdFrom = 0;
    long m_holdTo = 0;

    TJexTokenList m_tokens;
    std::vector<QPair<long, long>> m_spans;
};
