// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexRuleHighlighter.h"

// Perl 5: the syntax words, named operators and built-in functions, '#' comments, "...", '...'
// and `...` over several lines, numbers with '_' separators, variables ($x, @x, %x, $#x,
// ${...}, $_, $0, $!) and POD blocks from a line starting "=word" up to "=cut". Text after
// __END__ or __DATA__ shows as comment (POD there as documentation). Here-documents (<<EOF,
// <<"EOF", <<~EOF), regular expressions (/re/ after an operator) and quote-like operators
// (q{}, qw//, m//, s{}{}, tr///) with any delimiter show as strings; those end with their
// line.
class TSynPerlSyn : public TJexRuleHighlighter
{
public:
    TSynPerlSyn();

    TJexLineState TokenizeLine(const char* text, int length, TJexLineState state,
                               TJexTokenList& tokens) const override;

private:
    // Marks the variables among the symbols of a tokenized line.
    void MarkVariables(const char* text, int length, TJexTokenList& tokens) const;

    // A line of code: the rules, '#' after '$' and the variables.
    TJexLineState TokenizeCode(const char* text, int length, TJexLineState state,
                               TJexTokenList& tokens) const;

    TStandardAttributes m_std;
    int m_variable = -1;
    int m_documentation = -1;
};
