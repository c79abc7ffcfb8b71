// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexToken.h"

// Gives the bytes [start, end) of a tokenized line one attribute, for languages that lay tokens
// of their own over what the rule tokenizer made (the sign of a number, "~1", a label, a
// column area): the tokens there give way, those cut at either end keep their part outside,
// and a neighbour of the same attribute joins. Works in place.
void RetagTokenRange(TJexTokenList& tokens, int start, int end, int attribute);
