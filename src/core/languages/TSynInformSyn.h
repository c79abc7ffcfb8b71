// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexRuleHighlighter.h"

// Inform 6 source: directives (Object, Class, Verb, Include, Constant, ...), statements and
// built-in functions, the standard library's properties, all without regard to case; '!'
// comments, "..." strings that may span lines (^ and ~ stand inside them as written),
// 'dictionary words', decimal, $hexadecimal and $$binary numbers, '[' ']' routine brackets.
class TSynInformSyn : public TJexRuleHighlighter
{
public:
    TSynInformSyn();

    TJexLineState TokenizeLine(const char* text, int length, TJexLineState state,
                               TJexTokenList& tokens) const override;

private:
    TStandardAttributes m_std;
};
