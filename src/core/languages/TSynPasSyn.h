// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexRuleHighlighter.h"

// Object Pascal as Delphi writes it: reserved words and directives without regard to case,
// "//", "{ }" and "(* *)" comments (compiler directives such as {$R+} among them), strings in
// single quotes that double their quote, character codes (#13, #$0D) shown as strings,
// decimal, hexadecimal ($FF) and floating-point numbers, and ranges (1..9).
class TSynPasSyn : public TJexRuleHighlighter
{
public:
    TSynPasSyn();
};
