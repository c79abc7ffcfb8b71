// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexRuleHighlighter.h"

// Visual FoxPro and FoxPro 2.x programs: commands, clauses and SET options without regard to
// case, also as four-letter abbreviations (REPL, MODI COMM); the built-in functions; '*' and
// NOTE comment lines, continued by a final ';', and "&&" comments; strings in '...', "..." and
// [...] (a '[' after a name is a subscript); #DEFINE and the other directives; .T., .F.,
// .NULL. and the dotted logical operators.
class TSynFoxproSyn : public TJexRuleHighlighter
{
public:
    TSynFoxproSyn();

    TJexLineState TokenizeLine(const char* text, int length, TJexLineState state,
                               TJexTokenList& tokens) const override;

private:
    TStandardAttributes m_std;
    int m_function = -1;
    int m_constant = -1;
};
