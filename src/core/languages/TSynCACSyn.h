// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexRuleHighlighter.h"

// CA-Clipper 5.x programs and headers: statements and the commands of its standard header
// without regard to case, also by their first four letters (FUNC, RETU); the run-time library
// functions; '*' and NOTE comment lines, "//" and "&&" comments, /* ... */ blocks; strings in
// '...', "..." and [...] (a '[' after a name is a subscript); #include, #define, #command and
// the other preprocessor lines; .T., .F., NIL and the dotted logical operators.
class TSynCACSyn : public TJexRuleHighlighter
{
public:
    TSynCACSyn();

    TJexLineState TokenizeLine(const char* text, int length, TJexLineState state,
                               TJexTokenList& tokens) const override;

private:
    TStandardAttributes m_std;
    int m_function = -1;
    int m_constant = -1;
};
