// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexRuleHighlighter.h"

// InterSystems ObjectScript routines (.mac, .int, .inc): ';', "//", "#;" and "/* */"
// comments; commands without regard to case, their one- and two-letter abbreviations where
// they stand as a command (after a blank or a dot and before a blank, a postcondition ':' or
// the line's end); system functions and variables ($PIECE, $P, $H, $$extrinsic) as functions;
// "$$$Macro" references; ^Global (and ^Routine) names; labels in column 1; #define, #include
// and the other '#' lines as preprocessor; "..." strings with "" for a quote. Embedded SQL
// (&sql(...)) shows as ordinary code.
class TSynCacheSyn : public TJexRuleHighlighter
{
public:
    TSynCacheSyn();

    TJexLineState TokenizeLine(const char* text, int length, TJexLineState state,
                               TJexTokenList& tokens) const override;

private:
    TJexKeywordTable m_abbreviations{false};
    TStandardAttributes m_std;
    int m_function = -1;
    int m_macro = -1;
    int m_global = -1;
    int m_label = -1;
};
