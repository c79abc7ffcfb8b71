// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynJavaSyn.h"

// Describes Java as a table of rules and hands it to the rule tokenizer of the base class, so
// there is no scanning code here. The attributes are registered first, because the rules refer to
// them by the index that registration returns. The rule set is then filled and passed on with
// SetRules, and the default attributes and the sample text follow. Words, strings and comments
// each name the attribute they are shown in, which is how character literals and documentation
// comments get colours of their own.
TSynJavaSyn::TSynJavaSyn()
    : TJexRuleHighlighter(QStringLiteral("Java"), QStringLiteral("SynJavaSyn1"),
                          QStringLiteral("Java files (*.java)|*.java"))
{
    using A = TSynHighlighterAttribute;
    TJexRuleSet r;
    int character = -1;
    // The callback registers "Char" in the course of the standard attributes and stores its index
    // through the reference. `character` has to be set before r.Strings copies it below.
    const TStandardAttributes attrs = AddStandardAttributes(
        r, {}, [&] { character = AddAttribute(QStringLiteral("Char"), clBlue); });
    const int documentation = AddAttribute(QStringLiteral("Documentation"), clGreen, A::fsItalic);

    // The module-declaration words (module, requires, exports, ...) are keywords only in
    // module-info.java and stay identifiers, and so does the switch guard when, which would
    // otherwise mark every when() call of the common test libraries.
    r.Keywords.push_back(
        {QStringLiteral(
             "abstract assert boolean break byte case catch char class const continue default "
             "do double else enum extends false final finally float for goto if implements "
             "import instanceof int interface long native new null package permits private "
             "protected public record return sealed short static strictfp super switch "
             "synchronized this throw throws transient true try var void volatile while yield")
             .split(QLatin1Char(' ')),
         attrs.Keyword, true});
    // Documentation comments: "/**" (not the empty "/**/") and Markdown "///" lines.
    r.LineComments = {"///", "//"};
    // Runs parallel to LineComments: the one entry belongs to "///", and "//" has none and so
    // stays an ordinary comment.
    r.LineCommentAttributes = {documentation};
    r.BlockComments = {{"/**", "*/", false, documentation, '/'}, {"/*", "*/", false}};
    // Text blocks first: the first opener that matches wins.
    r.Strings = {{"\"\"\"", "\"\"\"", '\\', true, attrs.String},
                 {"\"", "\"", '\\', false, attrs.String},
                 {"'", "'", '\\', false, character}};
    r.NumberForms =
        TJexRuleSet::nfDecimal | TJexRuleSet::nfHex | TJexRuleSet::nfFloat | TJexRuleSet::nfBinary;
    // Keeps 1_000_000 together as one number.
    r.DigitSeparator = '_';
    r.IdentifierStart = "_$";
    r.IdentifierContinue = "_$";
    // The set is a local variable, so every rule has to be in it before this call.
    SetRules(r);

    // The order is fixed: comment, identifier, keyword, string, space, symbol.
    SetDefaultAttributes({r.CommentAttribute, r.IdentifierAttribute, attrs.Keyword, attrs.String,
                          r.SpaceAttribute, r.SymbolAttribute});
    SetSampleSource(QStringLiteral("// Syntax highlighting\n"
                                   "package demo;\n"
                                   "\n"
                                   "/** A documentation comment\n"
                                   "    over two lines. */\n"
                                   "public final class Hello {\n"
                                   "    @Override\n"
                                   "    public String toString() {\n"
                                   "        char letter = 'x';\n"
                                   "        String text = \"Hello, \\\"world\\\"\\n\";\n"
                                   "        var block = \"\"\"\n"
                                   "            a text block\n"
                                   "            \"\"\";\n"
                                   "        double rate = 1.5e-3 + 0x1F + 1_000_000L;\n"
                                   "        return text + letter + block + rate;\n"
                                   "    }\n"
                                   "}\n"));
}
