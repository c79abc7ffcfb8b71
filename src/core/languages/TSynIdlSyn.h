// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexRuleHighlighter.h"

// OMG IDL as CORBA uses it, up to IDL 4: the keywords of interfaces, value types and the
// component model (component, home, eventtype, provides, ...), "//" and "/* */" comments,
// '#' preprocessor lines continued by a final '\\', strings and characters with escapes and
// their wide forms (L"", L'x'), decimal, octal, hexadecimal, floating-point and fixed-point
// (1.5d) numbers.
class TSynIdlSyn : public TJexRuleHighlighter
{
public:
    TSynIdlSyn();
};
