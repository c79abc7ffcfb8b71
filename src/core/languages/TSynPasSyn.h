// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexRuleHighlighter.h"

// Object Pascal as Delphi writes it: reserved words and directives without regard to case,
// "//", "{ }" and "(* *)" comments (compiler directives such as {$R+} among them), strings in
// single quotes that double their quote, and decimal and floating-point numbers.
class TSynPasSyn : public TJexRuleHighlighter
{
public:
    TSynPasSyn();
};
