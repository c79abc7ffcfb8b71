// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexRuleHighlighter.h"

// Haskell 2010 with the common GHC words (forall, qualified, family, ...): "--" line comments
// (a run of dashes that is not part of an operator such as "-->"), nested "{- -}" comments,
// "{-# ... #-}" pragmas, strings and character literals with escapes, primes in names (x',
// foldl'), decimal, hexadecimal (0xFF), octal (0o17) and floating-point numbers, operators as
// symbols and capitalised names (constructors, types, modules) apart from other names.
class TSynHaskellSyn : public TJexRuleHighlighter
{
public:
    TSynHaskellSyn();

    TJexLineState TokenizeLine(const char* text, int length, TJexLineState state,
                               TJexTokenList& tokens) const override;

private:
    TStandardAttributes m_std;
    int m_constructor = -1;
};
