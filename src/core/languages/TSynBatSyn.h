// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexRuleHighlighter.h"

// MS-DOS and Windows batch files: commands and condition words without regard to case, "::"
// and rem comment lines (also "@rem"), %VARIABLE% references, quoted arguments that end with
// their line.
class TSynBatSyn : public TJexRuleHighlighter
{
public:
    TSynBatSyn();
};
