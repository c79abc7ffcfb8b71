// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexRuleHighlighter.h"

// Modelica 3: the keywords of the language (annotation among them), the predefined types and
// built-in operators and functions apart from them, "//" and "/* */" comments, strings with
// escapes that may span lines, quoted identifiers ('a b'), numbers (1, 2.5, 1e-3) and
// operators as symbols.
class TSynModelicaSyn : public TJexRuleHighlighter
{
public:
    TSynModelicaSyn();
};
