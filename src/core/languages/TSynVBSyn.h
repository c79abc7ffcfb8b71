// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexRuleHighlighter.h"

// Classic Visual Basic (version 6 and its modules): keywords without regard to case, comments
// from an apostrophe, strings that double their quote and end with their line, and #If/#Const
// conditional compilation lines.
class TSynVBSyn : public TJexRuleHighlighter
{
public:
    TSynVBSyn();
};
