// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexRuleHighlighter.h"

// C++ up to C++20: the standard's keywords and alternative operator spellings, the contextual
// final, override, import and module, preprocessor directives continued by '\\', encoding
// prefixes (L, u, U, u8), raw strings and digit separators. Documentation comments (/** */,
// /*! */, /// and //!) have an attribute of their own.
class TSynCppSyn : public TJexRuleHighlighter
{
public:
    TSynCppSyn();
};
