// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexRuleHighlighter.h"

// Fixed-form Fortran: FORTRAN 77 with the common extensions (IMPLICIT NONE, DO WHILE, END DO,
// INCLUDE, '!' comments, "..." strings, the tab form of DEC compilers) and the Fortran 90
// words met in fixed-form code. Column by byte: 'C', 'c', '*' or '!' in column 1 makes a
// comment line; columns 1-5 hold the statement label; a character other than blank or '0' in
// column 6 continues the previous statement; code runs in columns 7-72 and what follows is
// ignored. A tab in columns 1-6 ends the label field, and a digit 1-9 right after it marks a
// continuation. Keywords without regard to case, .EQ. style operators, .TRUE. and .FALSE.,
// strings with doubled quotes that go on in a continuation line, numbers such as 1.0D0.
class TSynFortranSyn : public TJexRuleHighlighter
{
public:
    TSynFortranSyn();

    TJexLineState TokenizeLine(const char* text, int length, TJexLineState state,
                               TJexTokenList& tokens) const override;

private:
    // Tokenizes the code field [from, end) with the rules, so that a number never swallows
    // the dot operator after it (1.EQ.2), and marks the dot operators and logical constants.
    TJexLineState TokenizeCode(const char* text, int from, int end, TJexLineState state,
                               TJexTokenList& tokens) const;

    TStandardAttributes m_std;
    int m_label = -1;
    int m_constant = -1;
};
