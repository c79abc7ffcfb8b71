// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexRuleHighlighter.h"

// Classic Visual Basic (version 6 and its modules): keywords without regard to case, comments
// from an apostrophe or Rem, strings that double their quote and end with their line, #If/#Const
// conditional compilation lines, and numbers in hexadecimal (&HFF), octal (&O17) and with type
// suffixes (12&, 1.5#).
class TSynVBSyn : public TJexRuleHighlighter
{
public:
    TSynVBSyn();
};
