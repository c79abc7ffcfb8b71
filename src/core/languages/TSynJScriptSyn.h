// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexRuleHighlighter.h"

// JavaScript as of ECMAScript 2024: the reserved words and literals, the contextual let,
// static, async, await, of and yield, strings in both quotes, template literals over lines,
// '$' in names and numbers with '_' separators and the BigInt suffix. Documentation comments
// (/** */ and /// lines) have an attribute of their own. Regular expression literals (after an
// operator, '(' or a keyword, where no division can stand) show as strings.
class TSynJScriptSyn : public TJexRuleHighlighter
{
public:
    TSynJScriptSyn();
};
