// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexToken.h"

#include <QtGlobal>

class TJexRuleHighlighter;

// Shared pieces of the script languages whose variables start with a sigil ($x, @list, %hash,
// ${name}): the rule tokenizer sees the sigil as a symbol, and MarkSigilVariables turns it and
// the name after it into one variable token.

// ASCII letters, "_" and every byte of a multi-byte UTF-8 character; digits continue a word.
bool IsWordStart(unsigned char c);
bool IsWordChar(unsigned char c);

// The end of the variable whose sigil is at `p`, or -1 when none starts there.
using TVariableEnd = int (*)(const char* text, int length, int p);

// Marks every sigil (one of the characters of `sigils`) inside a symbol token, with what
// `variableEnd` says belongs to it, as one token of attribute `variable`, where all it covers is
// code: tokens whose attribute is in `codeAttributes` (a bit per attribute index), never a
// string or comment.
void MarkSigilVariables(const char* text, int length, TJexTokenList& tokens, const char* sigils,
                        TVariableEnd variableEnd, int symbol, int variable, quint32 codeAttributes);

// Whether the '#' at `p` of a line, where the rules saw a line comment begin, begins one.
using THashIsComment = bool (*)(const char* text, int p);

// Tokenizes a line with the rules of `h`, whose line comments start with '#', for the languages
// in which a '#' inside a word or variable is no comment ("$#x", "a#b"): where `isComment` says
// no, the '#' becomes a `symbol` token and the rest of the line is tokenized again as code, as
// often as it takes. `comment` is the attribute of the rules' comments. Returns the state at
// the line's end.
TJexLineState TokenizeHashComments(const TJexRuleHighlighter& h, const char* text, int length,
                                   TJexLineState state, TJexTokenList& tokens,
                                   THashIsComment isComment, int comment, int symbol);
