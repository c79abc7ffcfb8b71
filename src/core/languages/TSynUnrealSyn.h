// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexRuleHighlighter.h"

// UnrealScript as engine generations 1 to 3 write it: keywords without regard to case (class,
// function, variable and state modifiers, replication, defaultproperties, cpptext, ...), "//"
// and "/* */" comments, "..." strings with backslash escapes, 'Names' in single quotes,
// decimal, hexadecimal and floating-point numbers, "#exec" directive lines and the `macros of
// the third generation's preprocessor.
class TSynUnrealSyn : public TJexRuleHighlighter
{
public:
    TSynUnrealSyn();

    TJexLineState TokenizeLine(const char* text, int length, TJexLineState state,
                               TJexTokenList& tokens) const override;

private:
    TStandardAttributes m_std;
    int m_preprocessor = -1;
};
