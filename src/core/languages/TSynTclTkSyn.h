// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexRuleHighlighter.h"

// Tcl 8.6 with Tk: the built-in commands and Tk's widget and window commands, '#' comments
// where a command starts (a line's first non-blank, after ';', '{' or '['), "..." strings over
// several lines, and variables ($name, $ns::name, ${any text}). Braced words show as code.
class TSynTclTkSyn : public TJexRuleHighlighter
{
public:
    TSynTclTkSyn();

    TJexLineState TokenizeLine(const char* text, int length, TJexLineState state,
                               TJexTokenList& tokens) const override;

private:
    // Marks the variables among the symbols of a tokenized line.
    void MarkVariables(const char* text, int length, TJexTokenList& tokens) const;

    TStandardAttributes m_std;
    int m_variable = -1;
};
