// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexRuleHighlighter.h"

// Baan Tools 3GL and 4GL scripts: '|' comments, '#' preprocessor lines (#include, #define,
// #pragma), the statements and types of the 3GL, the 4GL section labels at a line's start
// ("before.program:", "field.tdsls040.orno:", "choice.cont.process:") and "..." strings with
// "" for a quote. Names may hold dots (tdsls040.orno, on.case), so a dot continues a word.
class TSynBaanSyn : public TJexRuleHighlighter
{
public:
    TSynBaanSyn();

    TJexLineState TokenizeLine(const char* text, int length, TJexLineState state,
                               TJexTokenList& tokens) const override;

private:
    TStandardAttributes m_std;
    int m_label = -1;
};
