// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexRuleHighlighter.h"

// Bourne-style shell scripts (sh, bash, ksh): reserved words and the bash builtins, '#'
// comments at the start of a word, '...', "..." and `...` over several lines, and variables
// ($name, ${...}, $1, $?, $#), and here-documents (<<EOF, <<-EOF, <<'EOF') as strings.
class TSynUNIXShellScriptSyn : public TJexRuleHighlighter
{
public:
    TSynUNIXShellScriptSyn();

    TJexLineState TokenizeLine(const char* text, int length, TJexLineState state,
                               TJexTokenList& tokens) const override;

private:
    // Marks the variables among the symbols of a tokenized line.
    void MarkVariables(const char* text, int length, TJexTokenList& tokens) const;

    TStandardAttributes m_std;
    int m_variable = -1;
};
