// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexRuleHighlighter.h"

// Java up to Java 21: the reserved keywords and literals, the contextual var, yield, record,
// sealed and permits, text blocks, character literals and numbers with '_' separators.
// Documentation comments (/** */ and /// lines) have an attribute of their own.
class TSynJavaSyn : public TJexRuleHighlighter
{
public:
    TSynJavaSyn();
};
