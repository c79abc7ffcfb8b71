// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexRuleHighlighter.h"

// Modula-3: the reserved words in upper case and with regard to case, the predeclared
// identifiers (INTEGER, NEW, TRUE, ...) apart from them, nested "(* *)" comments, "<* *>"
// pragmas, texts in double and characters in single quotes with escapes, and numbers with a
// base (16_FF, 2_1010) or an exponent (1.0E3, 1.0D0, 2.5X-3).
class TSynM3Syn : public TJexRuleHighlighter
{
public:
    TSynM3Syn();

    TJexLineState TokenizeLine(const char* text, int length, TJexLineState state,
                               TJexTokenList& tokens) const override;

private:
    TStandardAttributes m_std;
};
