// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexRuleHighlighter.h"

// Data dictionary definitions (.sdd): database, entity, field, key and relation blocks with
// their attributes, the column data types, "/* */" and "//" comments, "..." strings and numbers
// (a length such as char(30) or decimal(12,2)). Words count without regard to case.
class TSynSDDSyn : public TJexRuleHighlighter
{
public:
    TSynSDDSyn();
};
