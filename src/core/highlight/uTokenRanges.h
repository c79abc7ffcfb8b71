// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexToken.h"

// Gives the bytes [start, end) of a tokenized line one attribute, for languages that join what
// the rule tokenizer split (the sign of a number, "~1"): the tokens the range touches are cut
// at its ends, and neighbours of the same attribute merge.
void RetagTokenRange(TJexTokenList& tokens, int start, int end, int attribute);
