// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexRuleHighlighter.h"

// PHP 5 to 8 as code from the first byte to the last (HTML around the tags is the business of
// the HTML highlighter): keywords and language constructs (echo, isset, list, ...) in any
// letter case, $variables, '//', '#' and '/* */' comments with '/** */' as documentation,
// '...', "..." and `...` over several lines, heredoc and nowdoc bodies (<<<EOT, <<<'EOT') up to
// their closing name, numbers with '_' separators, and the tags <?php, <?= and ?> as symbols.
// '#[' opens an attribute, not a comment; '?>' ends a line comment. Variables inside strings
// and heredocs show as string.
class TSynPHPSyn : public TJexRuleHighlighter
{
public:
    TSynPHPSyn();

    TJexLineState TokenizeLine(const char* text, int length, TJexLineState state,
                               TJexTokenList& tokens) const override;

private:
    // Appends the tokens of the code in [from, length) that starts in the rule state `state`;
    // returns the state at the line's end, a heredoc's own state when one opens.
    TJexLineState TokenizeCode(const char* text, int length, int from, TJexLineState state,
                               TJexTokenList& tokens) const;

    TStandardAttributes m_std;
    int m_variable = -1;
    int m_documentation = -1;
    // The rule state inside an unfinished '/* */' comment.
    TJexLineState m_openComment = 0;
};
