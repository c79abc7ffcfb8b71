// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexRuleHighlighter.h"

// Ruby 1.9 to 3: the reserved words and the Kernel and Module methods used like them
// (require, attr_accessor, raise, ...), '#' comments, =begin/=end blocks, "...", '...' and
// `...` over several lines, numbers with '_' separators and variables (@x, @@x, $x, $0, $!).
// Text after __END__ shows as comment; heredocs (<<~EOF, <<-EOF, <<EOF) as strings.
// Regular expressions (/re/ after an operator, '(' or a keyword) show as strings; %-literals
// and :symbols show as ordinary code.
class TSynRubySyn : public TJexRuleHighlighter
{
public:
    TSynRubySyn();

    TJexLineState TokenizeLine(const char* text, int length, TJexLineState state,
                               TJexTokenList& tokens) const override;

private:
    // Marks the variables among the symbols of a tokenized line.
    void MarkVariables(const char* text, int length, TJexTokenList& tokens) const;

    TStandardAttributes m_std;
    int m_variable = -1;
};
