// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexHighlighter.h"

// The text form of Pascal form files (.dfm): the keywords object, inherited, inline, end,
// item, True and False in any letter case, names and property paths, '...' strings joined
// with #13#10 character codes into one string, numbers (decimal, floats, $FF hex), the
// '( )', '< >' and '[ ]' lists as symbols, and binary data in '{ }' over many lines, its hex
// digits as numbers between brace symbols. The format knows no comments; '/' is a symbol.
class TSynDfmSyn : public TJexHighlighter
{
public:
    TSynDfmSyn();

    TJexLineState TokenizeLine(const char* text, int length, TJexLineState state,
                               TJexTokenList& tokens) const override;

private:
    int m_identifier = -1;
    int m_keyword = -1;
    int m_string = -1;
    int m_number = -1;
    int m_space = -1;
    int m_symbol = -1;
};
