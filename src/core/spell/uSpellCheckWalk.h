// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexToken.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class TJexHighlighter;
class TSpellChecker;

// The text an on-demand check walks: lines of UTF-8 without their breaks, the highlighter's
// state at each line's start, and the means to show and replace a word. The edit control gives
// one (TSynEditSpellText); TSpellTextLines holds lines in memory.
class ISpellCheckText
{
public:
    virtual ~ISpellCheckText() = default;
    virtual int LineCount() const = 0;
    virtual QByteArray Line(int line) const = 0;
    // Null: every word is checked.
    virtual const TJexHighlighter* Highlighter() const = 0;
    // The highlighter's state at the start of the line (0 for the first).
    virtual TJexLineState LineStartState(int line) = 0;
    // Where the caret is: line and byte offset in it.
    virtual void Caret(int& line, qsizetype& offset) const = 0;
    // Selects the word and brings it into view.
    virtual void ShowWord(int line, qsizetype start, qsizetype length) = 0;
    // Replaces the word as one undo step.
    virtual void ReplaceWord(int line, qsizetype start, qsizetype length, const QString& text) = 0;
};

// What the user answers for an unknown word.
enum class TSpellAction
{
    Abort = -1,
    Skip = 0,    // this occurrence
    SkipAll = 1, // into the skip list
    Replace = 2, // by the replacement text
    Add = 3      // into the dictionary, in lower case
};

struct TSpellCheckEvents
{
    // An unknown word with its suggestions: set the action (and the replacement for Replace).
    std::function<void(const QString& word, const QStringList& suggestions, TSpellAction& action,
                       QString& replacement)>
        CheckWord;
    // A word skipped, `all` for skip all (the word is then in the skip list).
    std::function<void(const QString& word, bool all)> SkipWord;
    // A word added, in lower case.
    std::function<void(const QString& word)> AddWord;
    std::function<void()> Done;
    std::function<void()> Abort;
};

// Walks the words of the text with the checker's options: from the top, or from the caret
// (sscoStartFromCursor), down, or up from the end or the caret (sscoGoUp). With a highlighter
// only the tokens the checker's attribute mask checks. Every unknown word is shown and asked
// about; a replacement is one undo step and the walk goes on behind it (before it, going up).
// Ends with Done, or with Abort when the user aborted; returns false when aborted.
bool RunSpellCheck(TSpellChecker& checker, ISpellCheckText& text, const TSpellCheckEvents& events);

// Lines in memory: for tests, benches and texts without an edit control. Replacements change
// the lines; ShowWord remembers the word shown.
class TSpellTextLines : public ISpellCheckText
{
public:
    explicit TSpellTextLines(const QByteArray& text, const TJexHighlighter* highlighter = nullptr);

    QByteArray Text() const;
    void SetCaret(int line, qsizetype offset);
    int ShownLine = -1;
    qsizetype ShownStart = -1;
    qsizetype ShownLength = 0;

    int LineCount() const override { return int(m_lines.size()); }
    QByteArray Line(int line) const override { return m_lines.at(line); }
    const TJexHighlighter* Highlighter() const override { return m_highlighter; }
    TJexLineState LineStartState(int line) override;
    void Caret(int& line, qsizetype& offset) const override;
    void ShowWord(int line, qsizetype start, qsizetype length) override;
    void ReplaceWord(int line, qsizetype start, qsizetype length, const QString& text) override;

private:
    QList<QByteArray> m_lines;
    const TJexHighlighter* m_highlighter;
    // The start state of the lines before the first that an edit may have changed.
    std::vector<TJexLineState> m_states;
    int m_caretLine = 0;
    qsizetype m_caretOffset = 0;
};
