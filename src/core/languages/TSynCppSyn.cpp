// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynCppSyn.h"

// Sets up C++ highlighting entirely through data: the constructor registers the attributes,
// describes the lexical rules in a TJexRuleSet and hands that to the base class, which does the
// tokenizing. The attributes have to be registered first, because the rules refer to them by
// index. Default attributes and a sample text complete the setup.
TSynCppSyn::TSynCppSyn()
    : TJexRuleHighlighter(QStringLiteral("C++"), QStringLiteral("SynCppSyn1"),
                          QStringLiteral("C++ files (*.cpp,*.h,*.hpp)|*.cpp;*.h;*.hpp"))
{
    using A = TSynHighlighterAttribute;
    TJexRuleSet r;
    int character = -1;
    // The callback adds the Char attribute in the course of this call and stores its index in
    // `character`, which must not be read earlier: it holds -1 until then.
    const TStandardAttributes attrs = AddStandardAttributes(
        r, {}, [&] { character = AddAttribute(QStringLiteral("Char"), clBlue); });
    r.PreprocessorAttribute = AddAttribute(QStringLiteral("Preprocessor"), clGray);
    const int documentation = AddAttribute(QStringLiteral("Documentation"), clGreen, A::fsItalic);

    // The final true makes case count, so Class remains an identifier. Contextual words such as
    // final and module are listed like the others and are coloured wherever they occur.
    r.Keywords.push_back(
        {QStringLiteral(
             "alignas alignof and and_eq asm auto bitand bitor bool break case catch char "
             "char8_t char16_t char32_t class compl concept const consteval constexpr "
             "constinit const_cast continue co_await co_return co_yield decltype default "
             "delete do double dynamic_cast else enum explicit export extern false final float "
             "for friend goto if import inline int long module mutable namespace new noexcept "
             "not not_eq nullptr operator or or_eq override private protected public register "
             "reinterpret_cast requires return short signed sizeof static static_assert "
             "static_cast struct switch template this thread_local throw true try typedef "
             "typeid typename union unsigned using virtual void volatile wchar_t while xor "
             "xor_eq")
             .split(QLatin1Char(' ')),
         attrs.Keyword, true});
    // Documentation comments in both the Javadoc and the Qt spelling; "/**/" is empty.
    r.LineComments = {"///", "//!", "//"};
    // Paired with LineComments by position. The plain "//" comes last, has no entry and keeps the
    // ordinary comment attribute.
    r.LineCommentAttributes = {documentation, documentation};
    // A backslash at the end of a // comment joins the next line to it, as line splicing does in
    // C++.
    r.LineCommentsSpliced = true;
    r.BlockComments = {{"/**", "*/", false, documentation, '/'},
                       {"/*!", "*/", false, documentation},
                       {"/*", "*/", false}};
    r.Strings = {{"\"", "\"", '\\', false, attrs.String}, {"'", "'", '\\', false, character}};
    r.StringPrefixes = {"L", "u", "U", "u8"};
    r.NumberForms =
        TJexRuleSet::nfDecimal | TJexRuleSet::nfHex | TJexRuleSet::nfFloat | TJexRuleSet::nfBinary;
    // Without this the first quote in 1'000'000 would start a character literal.
    r.DigitSeparator = '\'';
    r.DirectiveChar = '#';
    // In R"(C:\path)" the backslash is an ordinary character, which the escape rule of the plain
    // strings above would get wrong.
    r.RawStrings = true;
    // The rule set is a local variable, so it has to be complete when it is handed over.
    SetRules(r);

    SetDefaultAttributes({r.CommentAttribute, r.IdentifierAttribute, attrs.Keyword, attrs.String,
                          r.SpaceAttribute, r.SymbolAttribute});
    SetSampleSource(QStringLiteral("// Syntax highlighting\n"
                                   "/// Documentation of what follows\n"
                                   "#include <vector>\n"
                                   "#define SQUARE(x) \\\n"
                                   "    ((x) * (x))\n"
                                   "\n"
                                   "/* A block comment\n"
                                   "   over two lines */\n"
                                   "int main()\n"
                                   "{\n"
                                   "    const char letter = 'x';\n"
                                   "    auto text = \"Hello, \\\"world\\\"\\n\";\n"
                                   "    auto raw = R\"(C:\\path)\";\n"
                                   "    double rate = 1.5e-3 + 0x1F + 1'000'000;\n"
                                   "    return SQUARE(2);\n"
                                   "}\n"));
}
