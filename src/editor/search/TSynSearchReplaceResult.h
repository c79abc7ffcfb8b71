// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/search/TSynSearchError.h"

// What a search-and-replace run in the edit control did: the number of occurrences it visited
// and of those it replaced, or, when the engine rejected the pattern, that error (and nothing
// was visited or changed).
struct TSynSearchReplaceResult
{
    int Count = 0;
    // Occurrences replaced, also those whose replacement equalled them.
    int Replaced = 0;
    TSynSearchError Error;
};
