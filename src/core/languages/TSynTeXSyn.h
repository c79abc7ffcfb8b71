// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexHighlighter.h"

// TeX and LaTeX sources: control sequences (\section, \\, \{, \$), '%' comments, inline
// $...$, \(...\) and display $$...$$, \[...\] math over several lines, braces and brackets in
// attributes of their own (bracket matching takes them as brackets), text and spaces. Inside math,
// braces, brackets, comments and spaces keep their attributes and everything else shows as math.
class TSynTeXSyn : public TJexHighlighter
{
public:
    TSynTeXSyn();

    TJexLineState TokenizeLine(const char* text, int length, TJexLineState state,
                               TJexTokenList& tokens) const override;
    bool IsBracketToken(int attribute) const override
    {
        return attribute >= 0 && (attribute == m_brace || attribute == m_bracket);
    }

private:
    int m_comment = -1;
    int m_text = -1;
    int m_command = -1;
    int m_math = -1;
    int m_brace = -1;
    int m_bracket = -1;
    int m_space = -1;
};
