// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexRuleHighlighter.h"

// Analog Devices ADSP-21xx (2101 .. 2191) assembler source in its algebraic syntax
// (AX0 = DM(I0, M1); MR = MR + MX0 * MY0 (SS);): instruction words, registers and condition
// codes without regard to case, '.' directives (.MODULE, .VAR, .ENDMOD), "name:" labels,
// comments in braces over any number of lines and '!' to the line's end, decimal, 0x, H# and
// B# numbers, and '#' preprocessor lines.
class TSynADSP21xxSyn : public TJexRuleHighlighter
{
public:
    TSynADSP21xxSyn();

    TJexLineState TokenizeLine(const char* text, int length, TJexLineState state,
                               TJexTokenList& tokens) const override;

private:
    TStandardAttributes m_std;
    int m_label = -1;
};
