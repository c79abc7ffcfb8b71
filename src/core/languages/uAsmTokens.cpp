// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/uAsmTokens.h"

#include <algorithm>

namespace {

// Spaces and control characters, which the rule tokenizer shows as space.
bool IsBlankByte(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u <= ' ' || u == 0x7F;
}

} // namespace

void PaintTokens(TJexTokenList& tokens, int start, int end, int attribute)
{
    if (end <= start)
        return;
    // The first token that ends after start, and the first that starts at or after end.
    auto first = std::find_if(tokens.begin(), tokens.end(),
                              [start](const TJexToken& t) { return t.Start + t.Length > start; });
    auto last =
        std::find_if(first, tokens.end(), [end](const TJexToken& t) { return t.Start >= end; });
    TJexToken replacement[3];
    int n = 0;
    if (first != last && first->Start < start)
        replacement[n++] = {first->Start, start - first->Start, first->Attribute};
    replacement[n++] = {start, end - start, attribute};
    if (first != last) {
        const TJexToken& tail = *(last - 1);
        if (tail.Start + tail.Length > end)
            replacement[n++] = {end, tail.Start + tail.Length - end, tail.Attribute};
    }
    const auto at = tokens.erase(first, last) - tokens.begin();
    tokens.insert(tokens.begin() + at, replacement, replacement + n);
    // Join the painted token with neighbours of its attribute.
    auto k = static_cast<std::size_t>(at);
    while (k < tokens.size() && tokens[k].Start != start)
        ++k;
    if (k + 1 < tokens.size() && tokens[k + 1].Attribute == attribute) {
        tokens[k].Length += tokens[k + 1].Length;
        tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(k) + 1);
    }
    if (k > 0 && tokens[k - 1].Attribute == attribute) {
        tokens[k - 1].Length += tokens[k].Length;
        tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(k));
    }
}

int TokenAt(const TJexTokenList& tokens, int p)
{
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
    if (word.Attribute < 0 || word.Attribute >= 32 || !(wordAttributes & (1u << word.Attribute)) ||
        (c >= '0' && c <= '9'))
        return false;
    int end = word.Start + word.Length;
    const bool colon =
        end < length && text[end] == ':' && !(end + 1 < length && text[end + 1] == ':');
    if (colonRequired && !colon)
        return false;
    if (colon)
        ++end;
    PaintTokens(tokens, word.Start, end, label);
    return true;
}
