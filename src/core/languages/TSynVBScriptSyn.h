// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexRuleHighlighter.h"

// VBScript as Windows Script Host and classic ASP run it: keywords without regard to case,
// comments from an apostrophe or Rem, strings that double their quote and end with their line,
// and numbers in hexadecimal (&HFF), octal (&O17) and with type suffixes (12&, 1.5#).
class TSynVBScriptSyn : public TJexRuleHighlighter
{
public:
    TSynVBScriptSyn();
};
