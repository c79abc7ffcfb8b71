// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexRuleHighlighter.h"

// KiXtart 4 logon scripts: commands and built-in functions without regard to case, ';' and
// "/* */" comments, $variables, @macros, strings in double or single quotes (no escapes),
// decimal, hexadecimal (&FF) and floating-point numbers, and labels (":name" at a line's start).
class TSynKixSyn : public TJexRuleHighlighter
{
public:
    TSynKixSyn();

    TJexLineState TokenizeLine(const char* text, int length, TJexLineState state,
                               TJexTokenList& tokens) const override;

private:
    TStandardAttributes m_std;
    int m_function = -1;
    int m_variable = -1;
    int m_macro = -1;
    int m_label = -1;
};
