// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexRuleHighlighter.h"

// COBOL-85 in the fixed reference format, column by byte: columns 1-6 the sequence area,
// column 7 the indicator ('*' and '/' comment lines, '-' continuation, 'D' debugging line),
// code in columns 8-72 (area A from column 8, area B from column 12), columns 73 on ignored.
// Reserved words without regard to case, figurative constants, "..." and '...' literals with
// doubled quotes (a literal left open goes on in the next continuation line after its quote),
// X"..." literals, level numbers, paragraph and section names in area A, PICTURE strings and
// the "*>" inline comment of later standards.
class TSynCobolSyn : public TJexRuleHighlighter
{
public:
    TSynCobolSyn();

    TJexLineState TokenizeLine(const char* text, int length, TJexLineState state,
                               TJexTokenList& tokens) const override;

private:
    // Marks level numbers, names in area A, PICTURE strings and words that start with a digit
    // among the code area's tokens [codeStart, codeEnd).
    void MarkCode(const char* text, int codeStart, int codeEnd, bool statementStart,
                  TJexTokenList& tokens) const;

    TStandardAttributes m_std;
    int m_sequence = -1;
    int m_label = -1;
    int m_level = -1;
    int m_picture = -1;
};
