// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynMsgSyn.h"

// Describes the generator's grammar files to the rule tokenizer as data; nothing here looks at
// text itself. The constructor registers the attributes first, because the keyword, separator and
// string rules store their indexes, then fills one rule set and hands it over with SetRules. The
// default roles and the sample text follow, the roles partly read back from the same rule set.
TSynMsgSyn::TSynMsgSyn()
    : TJexRuleHighlighter(QStringLiteral("SynGen Msg"), QStringLiteral("SynMsgSyn1"),
                          QStringLiteral("Msg Files (*.msg)|*.msg"))
{
    using A = TSynHighlighterAttribute;
    TJexRuleSet r;
    const TStandardAttributes attrs = AddStandardAttributes(r);
    const int section = AddAttribute(QStringLiteral("Section"), clNavy, A::fsBold);

    // The block words, the options of an enclosed token and a token type's style words.
    r.Keywords.push_back(
        {QStringLiteral("beginproc chars enclosedby endchars endkeys endproc endsamplesource "
                        "endtokentypes identstart keys multiline samplesource token tokentypes "
                        "style foreground background fsbold fsitalic fsunderline fsstrikeout")
             .split(QLatin1Char(' ')),
         attrs.Keyword, false});
    // A separator line: "|><|" ends a block, "%%" parts the file; each is the line's first
    // non-blank and takes the line.
    r.LineComments = {"|><|", "%%"};
    // Paired by position with LineComments, so both separators are drawn as sections instead of
    // with the comment attribute.
    r.LineCommentAttributes = {section, section};
    r.LineCommentsFirstNonBlankOnly = true;
    r.BlockComments = {{"{", "}"}};
    // The escape character is 0: a backslash is ordinary text here, so '\' is a complete string
    // that ends at its second quote.
    r.Strings = {{"'", "'", 0, false, attrs.String, -1, true}};
    r.NumberForms = TJexRuleSet::nfDecimal;
    SetRules(r);

    // The roles go by position: comment, identifier, keyword, string, whitespace, symbol.
    SetDefaultAttributes({r.CommentAttribute, r.IdentifierAttribute, attrs.Keyword, attrs.String,
                          r.SpaceAttribute, r.SymbolAttribute});
    SetSampleSource(QStringLiteral("TSynSampleSyn   { Syntax highlighting: the class name }\n"
                                   "tk              { the token prefix }\n"
                                   "IdentStart '_', 'a'..'z', 'A'..'Z':: '_', '0'..'9'::\n"
                                   "%%\n"
                                   "TOKENTYPES\n"
                                   "Identifier\n"
                                   "Comment Style=[fsItalic]|Foreground=clNavy\n"
                                   "|><|\n"
                                   "KEYS\n"
                                   "Begin\n"
                                   "End\n"
                                   "|><|\n"
                                   "ENCLOSEDBY\n"
                                   "Comment,BraceComment,{,},MultiLine\n"
                                   "String,QuotedString,'''',''''\n"
                                   "|><|\n"
                                   "SAMPLESOURCE\n"
                                   "begin x := 42; end\n"
                                   "|><|\n"));
}
