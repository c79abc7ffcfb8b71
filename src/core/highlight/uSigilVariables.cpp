// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/highlight/uSigilVariables.h"

#include "core/highlight/TJexRuleHighlighter.h"
#include "core/highlight/uLineTokens.h"

#include <algorithm>

// Corrects a finished token list where the rules cannot know what a sigil or '#' means. The
// marking pass rebuilds the list from left to right, replacing a sigil and its name by one token,
// and swaps the result in at the end. The '#' pass works from the line's end: it takes back a
// comment that is none and runs the rules again on what follows. Both leave the language's own
// decision to a function the caller passes, and both keep the tokens in order.
bool IsWordStart(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c >= 0x80;
}

bool IsWordChar(unsigned char c)
{
    return IsWordStart(c) || (c >= '0' && c <= '9');
}

void MarkSigilVariables(const char* text, int length, TJexTokenList& tokens, const char* sigils,
                        TVariableEnd variableEnd, int symbol, int variable, quint32 codeAttributes)
{
    // Most lines hold no sigil: one pass over a byte table rules them out.
    bool sigil[256] = {};
    for (const char* c = sigils; *c; ++c)
        sigil[static_cast<unsigned char>(*c)] = true;
    // The cast matters where char is signed: a UTF-8 byte would otherwise give a negative index.
    const auto isSigil = [&sigil](char c) { return sigil[static_cast<unsigned char>(c)]; };
    if (std::none_of(text, text + length, isSigil))
        return;
    const auto isCode = [codeAttributes](int a) {
        return a >= 0 && a < 32 && (codeAttributes & (1u << a)) != 0;
    };
    // Reused from line to line, so that marking allocates nothing once it has grown.
    thread_local TJexTokenList marked;
    marked.clear();
    marked.reserve(tokens.size());
    int done = 0; // the bytes before are in marked
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        const TJexToken& t = tokens[k];
        const int tokenEnd = t.Start + t.Length;
        // A variable may reach over later tokens. In "$ab+" it covers 0 to 3, so the name token at
        // 1 is left with length 0 and AppendToken drops it; a token covered in part keeps its
        // rest.
        int from = std::max(t.Start, done);
        if (t.Attribute == symbol) {
            for (int p = from; p < tokenEnd; ++p) {
                if (!isSigil(text[p]))
                    continue;
                const int end = variableEnd(text, length, p);
                bool code = end > p;
                // Checks each following token the variable would touch; one string or comment
                // among them leaves the sigil as it was.
                for (std::size_t j = k + 1; code && j < tokens.size() && tokens[j].Start < end; ++j)
                    code = isCode(tokens[j].Attribute);
                if (!code)
                    continue;
                AppendToken(marked, from, p - from, symbol);
                AppendToken(marked, p, end - p, variable);
                from = done = end;
                // The loop's ++p then continues at `end`, so a second sigil in the same symbol
                // token is still found.
                p = end - 1;
            }
        }
        AppendToken(marked, from, tokenEnd - from, t.Attribute);
    }
    // Swapping leaves the old buffer in `marked` for the next line.
    tokens.swap(marked);
}

TJexLineState TokenizeHashComments(const TJexRuleHighlighter& h, const char* text, int length,
                                   TJexLineState state, TJexTokenList& tokens,
                                   THashIsComment isComment, int comment, int symbol)
{
    state = h.TJexRuleHighlighter::TokenizeLine(text, length, state, tokens);
    // A line comment is always the line's last token; what follows a '#' that is no comment
    // may hold another.
    while (!tokens.empty() && tokens.back().Attribute == comment &&
           text[tokens.back().Start] == '#' && !isComment(text, tokens.back().Start)) {
        const int c = tokens.back().Start;
        tokens.pop_back();
        AppendToken(tokens, c, 1, symbol);
        TJexTokenList rest;
        // The comment's end state is replaced by that of the rest, read from state 0. In "$#x # c"
        // the '#' at 1 becomes a symbol, the rest starts at 2, and its comment at 2 is shifted to
        // 4, where the loop tests it again.
        state = h.TJexRuleHighlighter::TokenizeLine(text + c + 1, length - c - 1, 0, rest);
        AppendShifted(tokens, rest, c + 1);
    }
    return state;
}
