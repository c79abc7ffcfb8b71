// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynPasSyn.h"

// Describes Object Pascal to the rule tokenizer and adds no tokenizing of its own. The constructor
// registers the standard attributes, fills one rule set with words, comments, strings and number
// forms, and passes it on with SetRules. The default roles are set from the same attribute
// indexes, and a short unit serves as sample text.
TSynPasSyn::TSynPasSyn()
    : TJexRuleHighlighter(
          QStringLiteral("Object Pascal"), QStringLiteral("SynPasSyn1"),
          QStringLiteral("Pascal Files (*.pas,*.dpr,*.dpk,*.inc)|*.pas;*.dpr;*.dpk;*.inc"))
{
    TJexRuleSet r;
    // Has to come before the rules: the keyword and string entries below store the attribute
    // indexes it returns.
    const TStandardAttributes attrs = AddStandardAttributes(r);

    // Reserved words, then the directives that are reserved only in their place.
    r.Keywords.push_back(
        {QStringLiteral(
             "and array as asm begin case class const constructor destructor dispinterface "
             "div do downto else end except exports file finalization finally for function "
             "goto if implementation in inherited initialization inline interface is label "
             "library mod nil not object of or out packed procedure program property raise "
             "record repeat resourcestring set shl shr string then threadvar to try type unit "
             "until uses var while with xor "
             "absolute abstract assembler at automated cdecl contains default delayed "
             "deprecated dispid dynamic experimental export external far final forward helper "
             "implements index message name near nodefault on operator overload override "
             "package pascal platform private protected public published read readonly "
             "reference register reintroduce requires resident safecall sealed static stdcall "
             "stored strict unsafe varargs virtual winapi write writeonly")
             .split(QLatin1Char(' ')),
         attrs.Keyword, false});
    // Ends with the line, unlike the block comments below, which stay open until their closer is
    // found.
    r.LineComments = {"//"};
    // Each opener has its own closer, so a "*)" inside "{ }" is plain comment text and does not
    // end it.
    r.BlockComments = {{"{", "}", false}, {"(*", "*)", false}};
    // A doubled quote closes the string and opens the next one at once; the halves merge.
    r.Strings = {{"'", "'", 0, false, attrs.String}};
    // nfHex is left out because it stands for the 0x form; Pascal's hexadecimal numbers come in
    // through HexPrefix below.
    r.NumberForms = TJexRuleSet::nfDecimal | TJexRuleSet::nfFloat;
    // $FF is hexadecimal; #13 and #$0D are characters and show as strings, to which they are
    // joined ('a'#13#10'b').
    r.HexPrefix = std::string(1, '$');
    r.CharCodeChar = '#';
    // The rule set is local to the constructor, so every rule has to be in place before this call.
    SetRules(r);

    // The order is fixed: comment, identifier, keyword, string, whitespace, symbol. A swapped pair
    // would still compile, since all six are plain indexes.
    SetDefaultAttributes({r.CommentAttribute, r.IdentifierAttribute, attrs.Keyword, attrs.String,
                          r.SpaceAttribute, r.SymbolAttribute});
    // The WriteLn line shows the doubled quote at work: 'Don' and 't panic: ' touch and come out
    // as one string.
    SetSampleSource(QStringLiteral("{ Syntax highlighting }\n"
                                   "unit Sample;\n"
                                   "\n"
                                   "interface\n"
                                   "\n"
                                   "(* A block comment\n"
                                   "   over two lines *)\n"
                                   "function Area(Radius: Double): Double;\n"
                                   "\n"
                                   "implementation\n"
                                   "\n"
                                   "function Area(Radius: Double): Double;\n"
                                   "begin\n"
                                   "  // Pi times the square\n"
                                   "  Result := 3.14159 * Radius * Radius;\n"
                                   "  WriteLn('Don''t panic: ', Result, ' of ', 2);\n"
                                   "end;\n"
                                   "\n"
                                   "end.\n"));
}
