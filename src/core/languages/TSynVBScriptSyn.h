// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexRuleHighlighter.h"

// VBScript as Windows Script Host and classic ASP run it: keywords without regard to case,
// comments from an apostrophe, strings that double their quote and end with their line.
class TSynVBScriptSyn : public TJexRuleHighlighter
{
public:
    TSynVBScriptSyn();
};
