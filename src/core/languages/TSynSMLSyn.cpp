// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynSMLSyn.h"

#include "core/highlight/uTokenRanges.h"

#include <cstring>

namespace {

// The characters symbolic identifiers are made of.
bool IsSymbolicChar(unsigned char c)
{
    return c != 0 && std::strchr("!%&$#+-/:<=>?@\\~`^|*", c) != nullptr;
}

bool IsDigit(unsigned char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

TSynSMLSyn::TSynSMLSyn()
    : TJexRuleHighlighter(QStringLiteral("Standard ML"), QStringLiteral("SynSMLSyn1"),
                          QStringLiteral("Standard ML Files (*.sml)|*.sml"))
{
    TJexRuleSet r;
    int character = -1;
    m_std = AddStandardAttributes(
        r, {}, [&] { character = AddAttribute(QStringLiteral("Char"), clBlue); });
    m_typeVariable = AddAttribute(QStringLiteral("Type Variable"), clPurple);

    r.Keywords.push_back(
        {QStringLiteral("abstype and andalso as case datatype do else end eqtype exception fn "
                        "fun functor handle if in include infix infixr let local nonfix of op "
                        "open orelse raise rec sharing sig signature struct structure then type "
                        "val where while with withtype")
             .split(QLatin1Char(' ')),
         m_std.Keyword, true});
    r.BlockComments = {{"(*", "*)", true}};
    // A string that ends its line in '\\' goes on in the next: the gap "\   \" over lines.
    r.Strings = {{"#\"", "\"", '\\', false, character}, {"\"", "\"", '\\', false, m_std.String}};
    // 0x1F; the word forms (0w7, 0wx1F) stay one number as the letters after a digit do.
    r.NumberForms = TJexRuleSet::nfDecimal | TJexRuleSet::nfHex | TJexRuleSet::nfFloat;
    // Primes continue names (x') and start type variables ('a).
    r.IdentifierStart = "_'";
    r.IdentifierContinue = "_'";
    SetRules(r);

    SetDefaultAttributes({r.CommentAttribute, r.IdentifierAttribute, m_std.Keyword, m_std.String,
                          r.SpaceAttribute, r.SymbolAttribute});
    SetSampleSource(QStringLiteral("(* Syntax highlighting (* nested *) *)\n"
                                   "structure Shapes = struct\n"
                                   "  datatype 'a tree = Leaf | Node of 'a tree * 'a * 'a tree\n"
                                   "\n"
                                   "  fun area r = 3.14159 * r * r * 1.0E~3\n"
                                   "  val limit = ~42 + 0wx1F\n"
                                   "  val text = \"tab\\there \\\n"
                                   "             \\and a new line\\n\"\n"
                                   "  val c = #\"x\"\n"
                                   "end\n"));
}

TJexLineState TSynSMLSyn::TokenizeLine(const char* text, int length, TJexLineState state,
                                       TJexTokenList& tokens) const
{
    state = TJexRuleHighlighter::TokenizeLine(text, length, state, tokens);

    const auto* s = reinterpret_cast<const unsigned char*>(text);
    for (size_t i = 0; i < tokens.size(); ++i) {
        TJexToken& t = tokens[i];
        if (t.Attribute == m_std.Identifier && s[t.Start] == '\'') {
            t.Attribute = m_typeVariable;
            continue;
        }
        if (t.Attribute != m_std.Number)
            continue;
        int start = t.Start;
        int end = t.Start + t.Length;
        // "~" is the sign of a number unless it ends a symbolic name (!~1).
        if (start > 0 && s[start - 1] == '~' && (start < 2 || !IsSymbolicChar(s[start - 2])))
            --start;
        // A negative exponent: 1.5E~3.
        if ((s[end - 1] | 0x20) == 'e' && end + 1 < length && s[end] == '~' &&
            IsDigit(s[end + 1])) {
            end += 2;
            while (end < length && IsDigit(s[end]))
                ++end;
        }
        if (start != t.Start || end != t.Start + t.Length) {
            RetagTokenRange(tokens, start, end, m_std.Number);
            // The list changed around this number; go on after it.
            i = 0;
            while (i < tokens.size() && tokens[i].Start + tokens[i].Length <= end)
                ++i;
            --i;
        }
    }
    return state;
}
