// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <vector>

// One token of a line: a byte range of the line's UTF-8 text and the index of its attribute in
// the highlighter's attribute list.
struct TJexToken
{
    int Start = 0;
    int Length = 0;
    int Attribute = 0;
    bool operator==(const TJexToken&) const = default;
};

// The tokens of one line, in order, covering every byte exactly once. The caller keeps one
// list and hands it to every call, so that tokenizing allocates nothing per token.
using TJexTokenList = std::vector<TJexToken>;

// What a tokenizer carries from the end of one line to the start of the next: a small value
// that fits the edit control's per-line state (32 bits). 0 is the state at the start of a
// text. A language that must remember more (a heredoc's terminator, say) keeps the data in a
// table of its own and stores the index here.
using TJexLineState = quint32;
