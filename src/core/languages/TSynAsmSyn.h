// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexRuleHighlighter.h"

// Intel-syntax x86 assembler source as MASM and NASM read it: the general-purpose instructions
// with x87, MMX and the SSE/SSE2 basics, the registers from 8 to 64 bits with the segment,
// x87, MMX and XMM ones, the directives of both (SEGMENT, PROC, DB, section, global, ...),
// all without regard to case; "name:" labels, ';' comments, '%' preprocessor lines (%define,
// %macro), numbers in 0x, $, ..h, ..b and ..q forms, strings in ', " and ` .
class TSynAsmSyn : public TJexRuleHighlighter
{
public:
    TSynAsmSyn();

    TJexLineState TokenizeLine(const char* text, int length, TJexLineState state,
                               TJexTokenList& tokens) const override;

private:
    TStandardAttributes m_std;
    int m_label = -1;
};
