// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexRuleHighlighter.h"

// C# up to C# 12: the reserved and the contextual keywords, '#' directives, regular,
// interpolated, verbatim (with their doubled quotes, over lines) and raw string literals,
// characters and numbers with '_' separators. Documentation comments (/// lines and /** */)
// have an attribute of their own.
class TSynCSSyn : public TJexRuleHighlighter
{
public:
    TSynCSSyn();
};
