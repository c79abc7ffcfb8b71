// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexRuleHighlighter.h"

// Motorola 68HC11 assembler source as the Motorola and freeware assemblers (AS11 and its kin)
// read it: a label in column 1 (with or without ':'), the complete 68HC11 instruction set and
// the assembler directives without regard to case, '*' comment lines in column 1 and ';'
// comments, $hex, %binary and @octal numbers, '#' for immediate operands, quoted strings that
// end with their line.
class TSynHC11Syn : public TJexRuleHighlighter
{
public:
    TSynHC11Syn();

    TJexLineState TokenizeLine(const char* text, int length, TJexLineState state,
                               TJexTokenList& tokens) const override;

private:
    TStandardAttributes m_std;
    int m_directive = -1;
    int m_label = -1;
};
