// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynCSSyn.h"

TSynCSSyn::TSynCSSyn()
    : TJexRuleHighlighter(QStringLiteral("C#"), QStringLiteral("SynCSSyn1"),
                          QStringLiteral("C# Files (*.cs)|*.cs"))
{
    using A = TSynHighlighterAttribute;
    TJexRuleSet r;
    int character = -1;
    const TStandardAttributes attrs = AddStandardAttributes(
        r, {}, [&] { character = AddAttribute(QStringLiteral("Char"), clBlue); });
    r.PreprocessorAttribute = AddAttribute(QStringLiteral("Preprocessor"), clGray);
    const int documentation = AddAttribute(QStringLiteral("Documentation"), clGreen, A::fsItalic);

    r.Keywords.push_back(
        {QStringLiteral(
             "abstract as base bool break byte case catch char checked class const continue "
             "decimal default delegate do double else enum event explicit extern false finally "
             "fixed float for foreach goto if implicit in int interface internal is lock long "
             "namespace new null object operator out override params private protected public "
             "readonly ref return sbyte sealed short sizeof stackalloc static string struct "
             "switch this throw true try typeof uint ulong unchecked unsafe ushort using "
             "virtual void volatile while")
             .split(QLatin1Char(' ')),
         attrs.Keyword, true});
    // Contextual keywords, shown as keywords wherever they stand.
    r.Keywords.push_back(
        {QStringLiteral("add and alias ascending async await by descending dynamic equals from "
                        "get global group init into join let managed nameof nint not notnull "
                        "nuint on or orderby partial record remove required scoped select set "
                        "unmanaged value var when where with yield")
             .split(QLatin1Char(' ')),
         attrs.Keyword, true});
    // XML documentation in "///" lines and "/**" comments (not the empty "/**/").
    r.LineComments = {"///", "//"};
    r.LineCommentAttributes = {documentation};
    r.BlockComments = {{"/**", "*/", false, documentation, '/'}, {"/*", "*/", false}};
    // The first opener that matches wins: raw before regular strings, "$@" before "$".
    // Verbatim strings have no escape but the doubled quote "".
    r.Strings = {{"\"\"\"", "\"\"\"", 0, true, attrs.String},
                 {"$\"\"\"", "\"\"\"", 0, true, attrs.String},
                 {"@\"", "\"", 0, true, attrs.String, -1, true},
                 {"$@\"", "\"", 0, true, attrs.String, -1, true},
                 {"@$\"", "\"", 0, true, attrs.String, -1, true},
                 {"$\"", "\"", '\\', false, attrs.String},
                 {"\"", "\"", '\\', false, attrs.String},
                 {"'", "'", '\\', false, character}};
    r.NumberForms =
        TJexRuleSet::nfDecimal | TJexRuleSet::nfHex | TJexRuleSet::nfFloat | TJexRuleSet::nfBinary;
    r.DigitSeparator = '_';
    r.DirectiveChar = '#';
    SetRules(r);

    SetDefaultAttributes({r.CommentAttribute, r.IdentifierAttribute, attrs.Keyword, attrs.String,
                          r.SpaceAttribute, r.SymbolAttribute});
    SetSampleSource(QStringLiteral("// Syntax highlighting\n"
                                   "/// <summary>Documentation</summary>\n"
                                   "#region Demo\n"
                                   "using System;\n"
                                   "\n"
                                   "/* A block comment\n"
                                   "   over two lines */\n"
                                   "public sealed class Hello\n"
                                   "{\n"
                                   "    public static async Task Main(string[] args)\n"
                                   "    {\n"
                                   "        char letter = 'x';\n"
                                   "        var text = $\"Hello, {args[0]}\\n\";\n"
                                   "        var path = @\"C:\\temp\\\"\"quoted\"\"\";\n"
                                   "        decimal rate = 1.5e-3m + 0x1F + 1_000_000;\n"
                                   "        await Console.Out.WriteLineAsync(text + path);\n"
                                   "    }\n"
                                   "}\n"
                                   "#endregion\n"));
}
