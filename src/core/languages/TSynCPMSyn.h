// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexRuleHighlighter.h"

// Report definitions of a product-manager report writer (.rdf, .rif, .rmf, .rxf): section
// words (REPORT, PAGEHEADER, DETAIL, GROUPFOOTER, ...) and the statements and functions of the
// fields, without regard to case; { } comments over lines and "//" line comments; "..." and
// '...' strings that end with their line, the quote doubled inside.
class TSynCPMSyn : public TJexRuleHighlighter
{
public:
    TSynCPMSyn();
};
