// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexRuleHighlighter.h"

// JavaScript as of ECMAScript 2024: the reserved words and literals, the contextual let,
// static, async, await, of and yield, strings in both quotes, template literals over lines,
// '$' in names and numbers with '_' separators and the BigInt suffix.
class TSynJScriptSyn : public TJexRuleHighlighter
{
public:
    TSynJScriptSyn();
};
