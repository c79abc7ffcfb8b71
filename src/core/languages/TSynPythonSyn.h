// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexRuleHighlighter.h"

// Python 3 up to 3.14: the hard keywords, '#' comments, single- and triple-quoted strings with
// their r, b, u, f and t prefixes in any case, and numbers with '_' separators. A
// triple-quoted string that starts its line shows as documentation (a docstring).
class TSynPythonSyn : public TJexRuleHighlighter
{
public:
    TSynPythonSyn();
};
