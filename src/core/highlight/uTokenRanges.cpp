// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/highlight/uTokenRanges.h"

#include <algorithm>

// Paints a range over an ordered token list by swapping the tokens it touches for at most three
// pieces: the head left of the range, the range itself and the tail right of it. A token 0 to 10
// painted from 3 to 5 becomes 0 to 3, 3 to 5 and 5 to 10. The pieces are complete before anything
// is erased, since they are read from the tokens that go.
void RetagTokenRange(TJexTokenList& tokens, int start, int end, int attribute)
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
    // Steps over the head piece, if there is one, to the painted token.
    while (k < tokens.size() && tokens[k].Start != start)
        ++k;
    // The right neighbour joins first: erasing behind k leaves k valid for the join on the left,
    // which removes k itself.
    if (k + 1 < tokens.size() && tokens[k + 1].Attribute == attribute) {
        tokens[k].Length += tokens[k + 1].Length;
        tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(k) + 1);
    }
    if (k > 0 && tokens[k - 1].Attribute == attribute) {
        tokens[k - 1].Length += tokens[k].Length;
        tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(k));
    }
}
