// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynSDDSyn.h"

// Describes data dictionary files to the base tokenizer through tables alone: the constructor
// registers attributes, fills the rule set and hands it over, and with no override here the base
// class splits the lines by itself.
TSynSDDSyn::TSynSDDSyn()
    : TJexRuleHighlighter(QStringLiteral("Semanta Data Dictionary"), QStringLiteral("SynSDDSyn1"),
                          QStringLiteral("Semanta DD Files (*.sdd)|*.sdd"))
{
    using A = TSynHighlighterAttribute;
    TJexRuleSet r;
    // A local is enough, as nothing outside the constructor needs these indexes.
    const TStandardAttributes attrs = AddStandardAttributes(r);
    const int dataType = AddAttribute(QStringLiteral("Data Type"), clTeal, A::fsBold);

    // The blocks of a dictionary and the attributes of entities, fields, keys and relations.
    r.Keywords.push_back(
        {QStringLiteral(
             "alias ascending attribute auto autoincrement begin cascade check code comment "
             "constraint database default delete descending description dictionary domain end "
             "entity field fields foreign format from group help index key label length "
             "mandatory many not null on one optional owner primary prompt readonly "
             "references relation relationship required restrict schema table to type unique "
             "update validation values version view")
             .split(QLatin1Char(' ')),
         attrs.Keyword, false});
    // A table of its own gives types their own colour: in "field CustNo integer primary key" the
    // word integer stands out from the keywords around it.
    r.Keywords.push_back(
        {QStringLiteral("binary bit blob boolean byte char character clob currency date "
                        "datetime decimal double float guid int integer logical long memo money "
                        "numeric real smallint string text time timestamp tinyint varchar")
             .split(QLatin1Char(' ')),
         dataType, false});
    r.LineComments = {"//"};
    r.BlockComments = {{"/*", "*/"}};
    // The backslash keeps \" from closing the string, and false ends a string with its line, so a
    // forgotten quote does not colour the lines below.
    r.Strings = {{"\"", "\"", '\\', false, attrs.String}};
    // In decimal(12,2) the comma separates two numbers, while 1000.00 is one.
    r.NumberForms = TJexRuleSet::nfDecimal | TJexRuleSet::nfFloat;
    // The rule set must be complete here; below, r is read just for its attribute indexes.
    SetRules(r);

    SetDefaultAttributes({r.CommentAttribute, r.IdentifierAttribute, attrs.Keyword, attrs.String,
                          r.SpaceAttribute, r.SymbolAttribute});
    // The description line holds escaped quotes, so the preview shows that the string runs on to
    // its last quote.
    SetSampleSource(QStringLiteral("/* Syntax highlighting */\n"
                                   "database Sales version 2\n"
                                   "entity Customer\n"
                                   "  description \"People who \\\"buy\\\" things\"\n"
                                   "  field CustNo integer primary key // the number\n"
                                   "  field Name varchar(40) required\n"
                                   "  field Limit decimal(12,2) default 1000.00\n"
                                   "end\n"
                                   "relation Orders from Customer to Order one to many\n"));
}
