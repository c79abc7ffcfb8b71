// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexRuleHighlighter.h"

// Identifiers, numbers, symbols and spaces only: the stand-in for a language whose own
// tokenizer is not written yet. It keeps the language's full attribute list (so that its
// settings and colours load) and uses those named "Identifier", "Number", "Symbol" and
// "Space" ("Text" where there is no "Identifier"); kinds without an attribute show as
// identifiers.
class TJexPlainHighlighter : public TJexRuleHighlighter
{
public:
    TJexPlainHighlighter(const QString& languageName, const QString& componentName,
                         const QString& defaultFilter,
                         const QList<TSynHighlighterAttribute>& attributes,
                         const QString& sampleSource);
};
