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

// Appends a token to a line's list; one that continues the last token (same attribute, starting
// where it ends) widens it instead, so that the list stays as short as the line's colours.
// Empty tokens are dropped. Every tokenizer builds its lists through this one function.
inline void AppendToken(TJexTokenList& tokens, int start, int length, int attribute)
{
    if (length <= 0)
        return;
    if (!tokens.empty()) {
        TJexToken& last = tokens.back();
        if (last.Attribute == attribute && last.Start + last.Length == start) {
            last.Length += length;
            return;
        }
    }
    tokens.push_back(TJexToken{start, length, attribute});
}

// What a tokenizer carries from the end of one line to the start of the next: a small value
// that fits the edit control's per-line state (32 bits). 0 is the state at the start of a
// text. A language that must remember more (a heredoc's terminator, say) keeps the data in a
// table of its own and stores the index here.
using TJexLineState = quint32;
