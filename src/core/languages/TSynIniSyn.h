// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexRuleHighlighter.h"

// INI files as most programs write them: "[section]" headers, "key=value" lines whose value is
// plain text (quotes and numbers included), and comments from a ';' at a line's first
// non-blank. Each line stands alone.
class TSynIniSyn : public TJexRuleHighlighter
{
public:
    TSynIniSyn();
};
