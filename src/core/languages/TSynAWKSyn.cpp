// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynAWKSyn.h"

#include <algorithm>

namespace {

constexpr TColor kPurple = 0x800080;

void Emit(TJexTokenList& tokens, int start, int length, int attribute)
{
    if (length <= 0)
        return;
    if (!tokens.empty()) {
        TJexToken& last = tokens.back();
        if (last.Attribute == attribute && last.Start + last.Length == start) {
            last.Length += length;
            return;
        }
    }
    tokens.push_back(TJexToken{start, length, attribute});
}

} // namespace

TSynAWKSyn::TSynAWKSyn()
    : TJexRuleHighlighter(QStringLiteral("AWK"), QStringLiteral("SynAWKSyn1"),
                          QStringLiteral("AWK Script (*.awk)|*.awk"))
{
    using A = TSynHighlighterAttribute;
    TJexRuleSet r;
    r.CommentAttribute = AddAttribute(QStringLiteral("Comment"), clGreen, A::fsItalic);
    r.IdentifierAttribute = m_identifier = AddAttribute(QStringLiteral("Identifier"));
    m_keyword = AddAttribute(QStringLiteral("Reserved Word"), clNone, A::fsBold);
    const int string = AddAttribute(QStringLiteral("String"), clBlue);
    r.NumberAttribute = m_number = AddAttribute(QStringLiteral("Number"), clRed);
    r.SpaceAttribute = AddAttribute(QStringLiteral("Space"));
    r.SymbolAttribute = m_symbol = AddAttribute(QStringLiteral("Symbol"));
    m_variable = AddAttribute(QStringLiteral("Variable"), kPurple);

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
         m_keyword, true});
    r.Keywords.push_back(
        {QStringLiteral("ARGC ARGIND ARGV BINMODE CONVFMT ENVIRON ERRNO FIELDWIDTHS FILENAME FNR "
                        "FPAT FS IGNORECASE LINT NF NR OFMT OFS ORS PROCINFO RLENGTH RS RSTART RT "
                        "SUBSEP TEXTDOMAIN")
             .split(QLatin1Char(' ')),
         m_variable, true});
    r.LineComments = {"#"};
    r.Strings = {{"\"", "\"", '\\', false, string}};
    r.NumberForms = TJexRuleSet::nfDecimal | TJexRuleSet::nfHex | TJexRuleSet::nfFloat;
    SetRules(r);

    SetDefaultAttributes(
        {r.CommentAttribute, r.IdentifierAttribute, m_keyword, string, r.SpaceAttribute, m_symbol});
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
    state = TJexRuleHighlighter::TokenizeLine(text, length, state, tokens);

    // Field references: a '$' among symbols with a number or a name right after it.
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
        const TJexToken& t = tokens[i];
        const int end = t.Start + t.Length;
        const TJexToken& next = tokens[i + 1];
        if (t.Attribute != m_symbol || text[end - 1] != '$' || next.Start != end ||
            (next.Attribute != m_number && next.Attribute != m_identifier &&
             next.Attribute != m_keyword && next.Attribute != m_variable))
            continue;
        TJexTokenList rebuilt(tokens.begin(), tokens.begin() + static_cast<long>(i));
        Emit(rebuilt, t.Start, t.Length - 1, m_symbol);
        Emit(rebuilt, end - 1, 1 + next.Length, m_variable);
        const std::size_t variable = rebuilt.size() - 1;
        for (std::size_t k = i + 2; k < tokens.size(); ++k)
            Emit(rebuilt, tokens[k].Start, tokens[k].Length, tokens[k].Attribute);
        tokens.swap(rebuilt);
        i = variable;
    }
    return state;
}
