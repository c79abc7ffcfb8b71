// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynAWKSyn.h"

#include "core/highlight/uSigilVariables.h"

#include <algorithm>
#include <cstring>

namespace {

// The end of the field reference whose '$' is at p, or -1: $1, $NF, $i.
int VariableEnd(const char* text, int length, int p)
{
    // Read as unsigned, bytes from 0x80 up are positive values in the tests below, whether char is
    // signed or not.
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    int q = p + 1;
    // A field number consists of digits alone: "$10" ends at 3, while "$1abc" ends at 2 and leaves
    // "abc" outside the reference.
    if (q < length && s[q] >= '0' && s[q] <= '9') {
        while (q < length && s[q] >= '0' && s[q] <= '9')
            ++q;
        return q;
    }
    // A "$" at the line's end or before an expression, as in "$(i+1)", is no reference to mark. In
    // "$$0" the first "$" gives -1 and the second one gives the reference.
    if (q >= length || !IsWordStart(s[q]))
        return -1;
    while (q < length && IsWordChar(s[q]))
        ++q;
    return q;
}

} // namespace

TSynAWKSyn::TSynAWKSyn()
    : TJexRuleHighlighter(QStringLiteral("AWK"), QStringLiteral("SynAWKSyn1"),
                          QStringLiteral("AWK Script (*.awk)|*.awk"))
{
    TJexRuleSet r;
    m_std = AddStandardAttributes(r);
    m_variable = AddAttribute(QStringLiteral("Variable"), clPurple);

    // The words match by case, as awk itself requires: BEGIN is a keyword, "begin" an ordinary
    // name.
    r.Keywords.push_back(
        {QStringLiteral(
             // Patterns and statements.
             "BEGIN BEGINFILE END ENDFILE break case continue default delete do else exit for "
             "func function getline if in next nextfile print printf return switch while "
             // Built-in functions.
             "and asort asorti atan2 bindtextdomain close compl cos dcgettext dcngettext exp "
             "fflush gensub gsub index int isarray length log lshift match mktime or patsplit "
             "rand rshift sin split sprintf sqrt srand strftime strtonum sub substr system "
             "systime tolower toupper typeof xor")
             .split(QLatin1Char(' ')),
         m_std.Keyword, true});
    // Built-in variables share the attribute of the field references, so NR and $1 get the same
    // colour.
    r.Keywords.push_back(
        {QStringLiteral("ARGC ARGIND ARGV BINMODE CONVFMT ENVIRON ERRNO FIELDWIDTHS FILENAME FNR "
                        "FPAT FS IGNORECASE LINT NF NR OFMT OFS ORS PROCINFO RLENGTH RS RSTART RT "
                        "SUBSEP TEXTDOMAIN")
             .split(QLatin1Char(' ')),
         m_variable, true});
    r.LineComments = {"#"};
    // The backslash is the escape character, so \" does not end the string.
    r.Strings = {{"\"", "\"", '\\', false, m_std.String}};
    r.NumberForms = TJexRuleSet::nfDecimal | TJexRuleSet::nfHex | TJexRuleSet::nfFloat;
    SetRules(r);

    SetDefaultAttributes({r.CommentAttribute, r.IdentifierAttribute, m_std.Keyword, m_std.String,
                          r.SpaceAttribute, m_std.Symbol});
    SetSampleSource(QStringLiteral("# Syntax highlighting\n"
                                   "BEGIN { FS = \":\"; total = 0 }\n"
                                   "\n"
                                   "function double(x) { return x * 2.5e-3 + 0x1F }\n"
                                   "\n"
                                   "$3 > 1000 {\n"
                                   "    total += double($3)\n"
                                   "    printf \"%s\\t%d\\n\", $1, NR\n"
                                   "}\n"
                                   "END { print \"total:\", total, $NF }\n"));
}

TJexLineState TSynAWKSyn::TokenizeLine(const char* text, int length, TJexLineState state,
                                       TJexTokenList& tokens) const
{
    // The base class has to run first, because MarkVariables looks for "$" in the tokens it has
    // made.
    state = TJexRuleHighlighter::TokenizeLine(text, length, state, tokens);

    MarkVariables(text, length, tokens);
    return state;
}

// In "$3 > 1000" the rules give a symbol "$" and a number "3"; VariableEnd returns 2 and both
// become one variable. The mask names the attributes the text behind "$" may have: a number in $3,
// an identifier in $i, and the variable attribute in $NF, because NF is already coloured by the
// word list. A "$" inside a string or comment is left alone.
void TSynAWKSyn::MarkVariables(const char* text, int length, TJexTokenList& tokens) const
{
    // A variable lies over code only: no string or comment inside.
    MarkSigilVariables(text, length, tokens, "$", VariableEnd, m_std.Symbol, m_variable,
                       (1u << m_std.Symbol) | (1u << m_std.Identifier) | (1u << m_std.Keyword) |
                           (1u << m_std.Number) | (1u << m_variable));
}
