// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexRuleHighlighter.h"

// Gembase DML procedures (.dml, .gem): the statements with their END_ forms (IF, ELSE_IF,
// END_IF, WHILE, START_STREAM, PROCEDURE_FORM, ...), the form and database words, the built-in
// functions, without regard to case; '!' line comments; "..." and '...' strings that end with
// their line; numbers; #variables.
class TSynDmlSyn : public TJexRuleHighlighter
{
public:
    TSynDmlSyn();

    TJexLineState TokenizeLine(const char* text, int length, TJexLineState state,
                               TJexTokenList& tokens) const override;

private:
    TStandardAttributes m_std;
    int m_variable = -1;
    int m_function = -1;
};
