// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexRuleHighlighter.h"

// POSIX awk with the gawk additions (BEGINFILE, gensub, strftime, PROCINFO, ...): keywords and
// built-in functions, the built-in variables and field references ($1, $NF) as variables,
// '#' comments and "..." strings continued by a final '\\'. Regular expression literals
// (/.../) show as ordinary code.
class TSynAWKSyn : public TJexRuleHighlighter
{
public:
    TSynAWKSyn();

    TJexLineState TokenizeLine(const char* text, int length, TJexLineState state,
                               TJexTokenList& tokens) const override;

private:
    // Marks the variables among the symbols of a tokenized line.
    void MarkVariables(const char* text, int length, TJexTokenList& tokens) const;

    TStandardAttributes m_std;
    int m_variable = -1;
};
