// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/highlight/TJexPlainHighlighter.h"

// Fills in only the attributes of a rule set and leaves its other rules at their defaults, so the
// base class does all the tokenizing. The constructor registers the given attributes, looks up by
// name those the rules use, and hands the rules over before it names the default attributes.
TJexPlainHighlighter::TJexPlainHighlighter(const QString& languageName,
                                           const QString& componentName,
                                           const QString& defaultFilter,
                                           const QList<TSynHighlighterAttribute>& attributes,
                                           const QString& sampleSource)
    : TJexRuleHighlighter(languageName, componentName, defaultFilter)
{
    // Has to come first: the lookups below search the attributes added here.
    for (const TSynHighlighterAttribute& a : attributes)
        AddAttribute(a.Name, a.Foreground, a.Style, a.Background);
    SetSampleSource(sampleSource);

    TJexRuleSet rules;
    rules.IdentifierAttribute = AttributeIndex(QStringLiteral("Identifier"));
    if (rules.IdentifierAttribute < 0)
        rules.IdentifierAttribute = AttributeIndex(QStringLiteral("Text"));
    rules.NumberAttribute = AttributeIndex(QStringLiteral("Number"));
    rules.SymbolAttribute = AttributeIndex(QStringLiteral("Symbol"));
    rules.SpaceAttribute = AttributeIndex(QStringLiteral("Space"));
    SetRules(rules);

    TDefaultAttributes defaults;
    defaults.Comment = AttributeIndex(QStringLiteral("Comment"));
    // SetRules fills gaps in its own copy, so the defaults keep a negative index for a kind the
    // list lacks.
    defaults.Identifier = rules.IdentifierAttribute;
    defaults.Keyword = AttributeIndex(QStringLiteral("Reserved Word"));
    defaults.String = AttributeIndex(QStringLiteral("String"));
    defaults.Whitespace = rules.SpaceAttribute;
    defaults.Symbol = rules.SymbolAttribute;
    SetDefaultAttributes(defaults);
}
