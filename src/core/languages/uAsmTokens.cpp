// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/uAsmTokens.h"

#include "core/highlight/uTokenRanges.h"

#include <algorithm>

namespace {

// Spaces and control characters, which the rule tokenizer shows as space.
bool IsBlankByte(char c)
{
    // Compared as unsigned, because where char is signed the bytes from 0x80 up would be negative
    // and pass as blanks.
    const auto u = static_cast<unsigned char>(c);
    return u <= ' ' || u == 0x7F;
}

} // namespace

int TokenAt(const TJexTokenList& tokens, int p)
{
    // Finds the first token that starts after p; the one before it is the only candidate, provided
    // the tokens are sorted by Start. With tokens at 0-2 and 5-6, p = 3 leads to the first, which
    // ends before 3, so the result is -1.
    const auto it = std::upper_bound(tokens.begin(), tokens.end(), p,
                                     [](int q, const TJexToken& t) { return q < t.Start; });
    if (it == tokens.begin())
        return -1;
    const TJexToken& t = *(it - 1);
    return p < t.Start + t.Length ? static_cast<int>(it - tokens.begin()) - 1 : -1;
}

bool MarkLeadingLabel(const char* text, int length, TJexTokenList& tokens, int label,
                      quint32 wordAttributes, bool columnOne, bool colonRequired)
{
    if (tokens.empty() || length == 0)
        return false;
    std::size_t k = 0;
    if (!columnOne)
        while (k < tokens.size() && IsBlankByte(text[tokens[k].Start]))
            ++k;
    if (k >= tokens.size() || (columnOne && tokens[k].Start != 0))
        return false;
    const TJexToken& word = tokens[k];
    const auto c = static_cast<unsigned char>(text[word.Start]);
    // The range check comes before the shift, as shifting a 32-bit value by a negative count or by
    // 32 and more is undefined.
    if (word.Attribute < 0 || word.Attribute >= 32 || !(wordAttributes & (1u << word.Attribute)) ||
        (c >= '0' && c <= '9'))
        return false;
    int end = word.Start + word.Length;
    // A double colon does not count as a label's colon. In "loop: nop" the word ends at 4, the
    // colon extends it to 5, and the bytes 0-4 become the label.
    const bool colon =
        end < length && text[end] == ':' && !(end + 1 < length && text[end + 1] == ':');
    if (colonRequired && !colon)
        return false;
    if (colon)
        ++end;
    RetagTokenRange(tokens, word.Start, end, label);
    return true;
}
