// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexRuleHighlighter.h"

// Standard ML '97: the reserved words of the core and module languages, nested "(* *)"
// comments, strings with escapes and the "\ ... \" gap that carries a string over lines,
// characters #"c", numbers with their "~" sign (~1, 0wx1F, 1.5E~3), type variables ('a, ''eq)
// and operators as symbols.
class TSynSMLSyn : public TJexRuleHighlighter
{
public:
    TSynSMLSyn();

    TJexLineState TokenizeLine(const char* text, int length, TJexLineState state,
                               TJexTokenList& tokens) const override;

private:
    TStandardAttributes m_std;
    int m_typeVariable = -1;
};
