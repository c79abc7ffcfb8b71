// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexRuleHighlighter.h"

// Sybase Transact-SQL: reserved words and data types without regard to case, "--" and "/* */"
// comments, strings in single or double quotes that double their quote and may span lines,
// [bracketed] names, and the server's @@ global variables.
class TSynSQLSyn : public TJexRuleHighlighter
{
public:
    TSynSQLSyn();
};
