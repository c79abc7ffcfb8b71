// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexRuleHighlighter.h"

// GW-TEL scripts, which drive a terminal and modem session: a C-like language with its
// declarations, control flow and the session commands (send, waitfor, dial, hangup,
// download, ...) as built-in functions, case-sensitive; "//" and "/* */" comments, "..."
// strings with backslash escapes that end with their line, 'x' characters, decimal and 0x
// numbers, and "name:" labels for goto.
class TSynGWScriptSyn : public TJexRuleHighlighter
{
public:
    TSynGWScriptSyn();

    TJexLineState TokenizeLine(const char* text, int length, TJexLineState state,
                               TJexTokenList& tokens) const override;

private:
    TStandardAttributes m_std;
    int m_label = -1;
};
