// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexRuleHighlighter.h"

// Progress 4GL / OpenEdge ABL (.p, .w, .i): the keywords without regard to case, hyphenated
// ones included (FIND-FIRST, NO-LOCK); the data types; nested "/* */" comments and "//" line
// comments; "..." and '...' strings with '~' as escape, which may span lines; &IF, &ENDIF,
// &GLOBAL-DEFINE and the other '&' lines and {include.i} or {&name} references as
// preprocessor; numbers and dates (12/31/2024). A number's final '.' ends the statement.
class TSynProgressSyn : public TJexRuleHighlighter
{
public:
    TSynProgressSyn();

    TJexLineState TokenizeLine(const char* text, int length, TJexLineState state,
                               TJexTokenList& tokens) const override;

private:
    TStandardAttributes m_std;
};
