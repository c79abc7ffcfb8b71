// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexRuleHighlighter.h"

// AutoIt v3 scripts: keywords without regard to case, ';' comments, #cs/#ce (and
// #comments-start/#comments-end) comment blocks, which nest, '#' directive lines (#include,
// #RequireAdmin, #Region, ...), $variables, @macros, strings in double or single quotes that
// double their quote, decimal, hexadecimal (0x) and floating-point numbers.
class TSynAutoItSyn : public TJexRuleHighlighter
{
public:
    TSynAutoItSyn();

    TJexLineState TokenizeLine(const char* text, int length, TJexLineState state,
                               TJexTokenList& tokens) const override;

private:
    TStandardAttributes m_std;
    int m_variable = -1;
    int m_macro = -1;
};
