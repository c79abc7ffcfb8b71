// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynIdlSyn.h"

// Sets up highlighting for CORBA IDL purely by describing it: the constructor registers the
// attributes, fills a rule set with keywords, comment marks, literals and number forms, and hands
// it to SetRules. Tokenizing is left entirely to the base class. The order matters, since the
// rules store attribute ids and these have to be registered first.
TSynIdlSyn::TSynIdlSyn()
    : TJexRuleHighlighter(QStringLiteral("CORBA IDL"), QStringLiteral("SynIdlSyn1"),
                          QStringLiteral("CORBA IDL Files (*.idl)|*.idl"))
{
    TJexRuleSet r;
    int character = -1;
    // The callback puts the id of Char into `character`. The rule for quoted characters copies
    // that value further down, so it must come after this call.
    const TStandardAttributes attrs = AddStandardAttributes(
        r, {}, [&] { character = AddAttribute(QStringLiteral("Char"), clBlue); });
    r.PreprocessorAttribute = AddAttribute(QStringLiteral("Preprocessor"), clGreen);

    // The keywords are written as listed: IDL takes them with regard to case.
    r.Keywords.push_back(
        {QStringLiteral(
             // Core data types and declarations.
             "abstract any attribute boolean case char const context custom default double "
             "enum exception FALSE fixed float in inout interface local long module native "
             "Object octet oneway out private public raises readonly sequence short string "
             "struct supports switch TRUE truncatable typedef typeid typeprefix unsigned union "
             "ValueBase valuetype void wchar wstring "
             // The component model.
             "component consumes emits eventtype factory finder getraises home import manages "
             "multiple primarykey provides publishes setraises uses "
             // IDL 4 additions.
             "alias bitfield bitmask bitset connector int8 int16 int32 int64 map mirrorport port "
             "porttype uint8 uint16 uint32 uint64")
             .split(QLatin1Char(' ')),
         attrs.Keyword, true});
    r.LineComments = {"//"};
    r.BlockComments = {{"/*", "*/", false}};
    // Both forms take a backslash as the escape, so \" does not end a string, and neither
    // continues on the next line. They differ only in quote and attribute.
    r.Strings = {{"\"", "\"", '\\', false, attrs.String}, {"'", "'", '\\', false, character}};
    // The prefix makes L"..." and L'x' one literal each, where the L would otherwise be read as a
    // name.
    r.StringPrefixes = {"L"};
    // Octal numbers (017) look decimal; a fixed-point number's "d" (1.5d) stays in it.
    r.NumberForms = TJexRuleSet::nfDecimal | TJexRuleSet::nfHex | TJexRuleSet::nfFloat;
    r.DirectiveChar = '#';
    SetRules(r);

    SetDefaultAttributes({r.CommentAttribute, r.IdentifierAttribute, attrs.Keyword, attrs.String,
                          r.SpaceAttribute, r.SymbolAttribute});
    SetSampleSource(QStringLiteral("// Syntax highlighting\n"
                                   "#include <orb.idl>\n"
                                   "\n"
                                   "module Bank {\n"
                                   "  /* An account */\n"
                                   "  interface Account {\n"
                                   "    const long Limit = 0x7FFF;\n"
                                   "    const double Rate = 1.5e-2;\n"
                                   "    const char Sep = ':';\n"
                                   "    readonly attribute string name;\n"
                                   "    void deposit(in unsigned long amount) raises (Refused);\n"
                                   "  };\n"
                                   "  typeprefix Bank \"example.org\";\n"
                                   "};\n"));
}
