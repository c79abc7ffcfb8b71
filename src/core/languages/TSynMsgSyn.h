// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexRuleHighlighter.h"

// The grammar files of a highlighter generator (.msg): the class name and token prefix, the
// TOKENTYPES, KEYS, CHARS, ENCLOSEDBY and SAMPLESOURCE blocks and their ends, '|><|' and '%%'
// separator lines, { } comments over lines and '...' character strings (a quote doubled
// inside, '0'..'9' ranges). Words count without regard to case.
class TSynMsgSyn : public TJexRuleHighlighter
{
public:
    TSynMsgSyn();
};
