// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexToken.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <functional>

class TJexHighlighter;

// The lines of a text and the tokens of each, with the state every line starts and ends in:
// what export, printing, spell checking and the highlighter tests walk.
//
// LF, CR LF and a lone CR each end a line. The text after the last break is a line too, so a
// text that ends with a break ends with an empty line and the empty text is one empty line, as
// the edit control counts them.

// One line of a text: its bytes without the break, and where the next line starts (-1 after
// the text's last line).
struct TJexLineSpan
{
    qsizetype Start = 0;
    qsizetype Length = 0;
    qsizetype Next = -1;
};

// The line that starts at `start` (0 <= start <= text.size(), the start of a line).
TJexLineSpan LineAt(QByteArrayView text, qsizetype start);

// Every line of a text, copied: for small texts.
QList<QByteArray> SplitLines(QByteArrayView text);

// Lines [First, First + Count) of a text (Count < 0: up to the text's end) and the state carried
// into the first of them: 0 at the text's start, else the end state of the line before, as the
// edit control keeps it per line.
struct TJexLineRange
{
    int First = 0;
    int Count = -1;
    TJexLineState StartState = 0;
};

// One tokenized line as a walk hands it over; Text and Tokens are valid during the call only.
struct TJexWalkedLine
{
    int Index = 0;
    QByteArrayView Text;
    TJexLineState StartState = 0;
    TJexLineState EndState = 0;
    const TJexTokenList& Tokens;
};

// Called per line; returns false to end the walk there.
using TJexLineVisitor = std::function<bool(const TJexWalkedLine&)>;

// Tokenizes the lines of `range` with `h`, each from the end state of the one before, and hands
// each to `visit` in order. Lines before the range are only found, not tokenized; one line's
// tokens are held at a time, so a walk over a huge text costs no memory per token. Returns the
// end state of the last line visited (the range's start state when there was none).
TJexLineState WalkLines(const TJexHighlighter& h, QByteArrayView text, const TJexLineVisitor& visit,
                        const TJexLineRange& range = {});

// A line's tokens and states, kept.
struct TJexLineTokens
{
    TJexLineState StartState = 0;
    TJexLineState EndState = 0;
    TJexTokenList Tokens;
};

// The tokens of every line of `range`, kept: for small texts and tests.
QList<TJexLineTokens> TokenizeText(const TJexHighlighter& h, QByteArrayView text,
                                   const TJexLineRange& range = {});
// The same over lines given one by one (without their breaks), the first from `state`.
QList<TJexLineTokens> TokenizeLines(const TJexHighlighter& h, const QList<QByteArray>& lines,
                                    TJexLineState state = 0);
