// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynJScriptSyn.h"

TSynJScriptSyn::TSynJScriptSyn()
    : TJexRuleHighlighter(QStringLiteral("JavaScript"), QStringLiteral("SynJScriptSyn1"),
                          QStringLiteral("Javascript files (*.js)|*.js"))
{
    using A = TSynHighlighterAttribute;
    TJexRuleSet r;
    const TStandardAttributes attrs = AddStandardAttributes(r);
    const int documentation = AddAttribute(QStringLiteral("Documentation"), clGreen, A::fsItalic);

    // get, set, as and from stay identifiers: map.get() and a variable named from are far more
    // common than the accessor and module forms, which a table cannot tell apart.
    r.Keywords.push_back(
        {QStringLiteral(
             "async await break case catch class const continue debugger default delete do "
             "else enum export extends false finally for function if implements import in "
             "instanceof interface let new null of package private protected public return "
             "static super switch this throw true try typeof var void while with yield")
             .split(QLatin1Char(' ')),
         attrs.Keyword, true});
    // JSDoc "/**" comments (not the empty "/**/") and "///" lines as documentation.
    r.LineComments = {"///", "//"};
    r.LineCommentAttributes = {documentation};
    r.BlockComments = {{"/**", "*/", false, documentation, '/'}, {"/*", "*/", false}};
    // Template literals span lines; their ${} parts show as part of the string.
    r.Strings = {{"`", "`", '\\', true, attrs.String},
                 {"\"", "\"", '\\', false, attrs.String},
                 {"'", "'", '\\', false, attrs.String}};
    // 0o17 and 10n scan as a number with a suffix.
    r.NumberForms =
        TJexRuleSet::nfDecimal | TJexRuleSet::nfHex | TJexRuleSet::nfFloat | TJexRuleSet::nfBinary;
    r.DigitSeparator = '_';
    r.IdentifierStart = "_$";
    r.IdentifierContinue = "_$";
    // /.../flags where a division cannot stand: after an operator, '(' or a keyword.
    r.RegexLiterals = true;
    SetRules(r);

    SetDefaultAttributes({r.CommentAttribute, r.IdentifierAttribute, attrs.Keyword, attrs.String,
                          r.SpaceAttribute, r.SymbolAttribute});
    SetSampleSource(QStringLiteral("// Syntax highlighting\n"
                                   "/** @param {string} name Whom to greet. */\n"
                                   "import { readFile } from 'fs';\n"
                                   "\n"
                                   "/* A block comment\n"
                                   "   over two lines */\n"
                                   "export async function greet(name = \"world\") {\n"
                                   "    const text = `Hello, ${name}!\n"
                                   "over two lines`;\n"
                                   "    let rate = 1.5e-3 + 0x1F + 1_000_000 + 10n;\n"
                                   "    for (const $c of text) {\n"
                                   "        if ($c === '\\n') return null;\n"
                                   "    }\n"
                                   "    return await readFile(text);\n"
                                   "}\n"));
}
