// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynIniSyn.h"

// Describes INI files to the rule-based base class, which does all the tokenizing: ';' comments,
// sections in square brackets, and lines split at '=' into a key and its text.
TSynIniSyn::TSynIniSyn()
    : TJexRuleHighlighter(QStringLiteral("INI File"), QStringLiteral("SynIniSyn1"),
                          QStringLiteral("INI Files (*.ini)|*.ini"))
{
    using A = TSynHighlighterAttribute;
    TJexRuleSet r;
    r.CommentAttribute = AddAttribute(QStringLiteral("Comment"), clGreen, A::fsItalic);
    r.SectionAttribute = AddAttribute(QStringLiteral("Section"), clNone, A::fsBold);
    r.KeyAttribute = AddAttribute(QStringLiteral("Key"), clBlue);
    r.SymbolAttribute = AddAttribute(QStringLiteral("Symbol"));
    r.TextAttribute = AddAttribute(QStringLiteral("Text"));
    r.SpaceAttribute = AddAttribute(QStringLiteral("Space"));
    r.LineComments = {";"};
    r.SectionOpen = '[';
    r.SectionClose = ']';
    r.KeyValueSeparator = '=';
    SetRules(r);

    // The defaults are filled in by name because this language registers no keyword or string
    // attribute; those two fields keep their initial values. Keys stand in for identifiers.
    TDefaultAttributes defaults;
    defaults.Comment = r.CommentAttribute;
    defaults.Identifier = r.KeyAttribute;
    defaults.Whitespace = r.SpaceAttribute;
    defaults.Symbol = r.SymbolAttribute;
    SetDefaultAttributes(defaults);
    SetSampleSource(QStringLiteral("; Syntax highlighting\n"
                                   "[Section]\n"
                                   "Key = Value\n"
                                   "Path=C:\\Program Files\\Jex\n"
                                   "\n"
                                   "[Second Section] ; note\n"
                                   "Empty=\n"));
}
