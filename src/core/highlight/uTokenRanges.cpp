// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/highlight/uTokenRanges.h"

#include <algorithm>

void RetagTokenRange(TJexTokenList& tokens, int start, int end, int attribute)
{
    TJexTokenList out;
    out.reserve(tokens.size() + 2);
    auto add = [&](int from, int to, int a) {
        if (to <= from)
            return;
        if (!out.empty() && out.back().Attribute == a &&
            out.back().Start + out.back().Length == from)
            out.back().Length += to - from;
        else
            out.push_back({from, to - from, a});
    };
    for (const TJexToken& t : tokens) {
        const int e = t.Start + t.Length;
        add(t.Start, std::min(e, start), t.Attribute);
        if (t.Start < end && e > start)
            add(std::max(t.Start, start), std::min(e, end), attribute);
        add(std::max(t.Start, end), e, t.Attribute);
    }
    tokens.swap(out);
}
