// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexToken.h"

#include <QtGlobal>

// Shared pieces of the assembler languages, which the rule tokenizer sees as code and these
// mark afterwards: labels at a line's start, numbers whose prefix is no number prefix of the
// rule tables (%0101, H#1F).

// The index of the token that holds byte p, or -1.
int TokenAt(const TJexTokenList& tokens, int p);

// Marks the label at the line's start as one token of `label`, a ':' directly after its name
// included: a word in column 1 (`columnOne`) or as the line's first non-blank, whose token has
// one of the attributes of `wordAttributes` (a bit per attribute index), followed by ':' where
// `colonRequired`. Returns whether a label was marked.
bool MarkLeadingLabel(const char* text, int length, TJexTokenList& tokens, int label,
                      quint32 wordAttributes, bool columnOne, bool colonRequired);
