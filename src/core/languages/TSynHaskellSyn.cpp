// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynHaskellSyn.h"

#include <cstring>

namespace {

// The characters operators are made of.
bool IsOperatorChar(unsigned char c)
{
    return c != 0 && std::strchr("!#$%&*+./<=>?@\\^|-~:", c) != nullptr;
}

// Whether a line comment starts at p: two or more dashes that are a lexeme of their own,
// neither continuing an operator before them nor followed by another operator character.
bool StartsLineComment(const unsigned char* s, int length, int p)
{
    if (p + 1 >= length || s[p] != '-' || s[p + 1] != '-')
        return false;
    if (p > 0 && IsOperatorChar(s[p - 1]))
        return false;
    int q = p + 2;
    while (q < length && s[q] == '-')
        ++q;
    return q >= length || !IsOperatorChar(s[q]);
}

} // namespace

TSynHaskellSyn::TSynHaskellSyn()
    : TJexRuleHighlighter(QStringLiteral("Haskell"), QStringLiteral("SynHaskellSyn1"), QString())
{
    TJexRuleSet r;
    int character = -1;
    m_std = AddStandardAttributes(
        r, {}, [&] { character = AddAttribute(QStringLiteral("Char"), clBlue); });
    const int pragma = AddAttribute(QStringLiteral("Preprocessor"), clTeal);
    m_constructor = AddAttribute(QStringLiteral("Constructor"), clMaroon);

    // The reserved words of the report, its special words (as, hiding, qualified) and those
    // of the usual extensions.
    r.Keywords.push_back(
        {QStringLiteral("case class data default deriving do else foreign if import in infix "
                        "infixl infixr instance let module newtype of then type where _ "
                        "as hiding qualified "
                        "forall family mdo rec proc pattern role stock anyclass via")
             .split(QLatin1Char(' ')),
         m_std.Keyword, true});
    // "--" is found by TokenizeLine: whether it starts a comment depends on its neighbours.
    r.BlockComments = {{"{-#", "#-}", false, pragma}, {"{-", "-}", true}};
    r.Strings = {{"\"", "\"", '\\', false, m_std.String}, {"'", "'", '\\', false, character}};
    r.NumberForms = TJexRuleSet::nfDecimal | TJexRuleSet::nfHex | TJexRuleSet::nfFloat;
    // Primes continue names: x', foldl'. A quote elsewhere opens a character.
    r.IdentifierContinue = "_'";
    SetRules(r);

    SetDefaultAttributes({r.CommentAttribute, r.IdentifierAttribute, m_std.Keyword, m_std.String,
                          r.SpaceAttribute, m_std.Symbol});
    SetSampleSource(QStringLiteral("{-# LANGUAGE BangPatterns #-}\n"
                                   "-- Syntax highlighting\n"
                                   "module Main (main) where\n"
                                   "\n"
                                   "import qualified Data.Map as Map\n"
                                   "\n"
                                   "{- A block comment {- nested -}\n"
                                   "   over two lines -}\n"
                                   "data Shape = Circle Double | Square Double\n"
                                   "\n"
                                   "area :: Shape -> Double\n"
                                   "area (Circle r) = 3.14159 * r * r\n"
                                   "area (Square s) = s ^ 2\n"
                                   "\n"
                                   "main :: IO ()\n"
                                   "main = do\n"
                                   "  let xs' = foldl' (+) 0 [1, 0x1F, 0o17]\n"
                                   "  putStrLn (\"total:\\t\" ++ show xs' ++ ['!'])\n"));
}

TJexLineState TSynHaskellSyn::TokenizeLine(const char* text, int length, TJexLineState state,
                                           TJexTokenList& tokens) const
{
    const TJexLineState startState = state;
    state = TJexRuleHighlighter::TokenizeLine(text, length, startState, tokens);

    const auto* s = reinterpret_cast<const unsigned char*>(text);
    int comment = -1;
    for (const TJexToken& t : tokens) {
        if (t.Attribute != m_std.Symbol)
            continue;
        for (int p = t.Start; p + 1 < t.Start + t.Length && comment < 0; ++p)
            if (StartsLineComment(s, length, p))
                comment = p;
        if (comment >= 0)
            break;
    }
    if (comment >= 0) {
        // The code before the comment ends with nothing open; whatever the rest of the line
        // would have opened is comment text.
        state = TJexRuleHighlighter::TokenizeLine(text, comment, startState, tokens);
        if (!tokens.empty() && tokens.back().Attribute == m_std.Comment)
            tokens.back().Length = length - tokens.back().Start;
        else
            tokens.push_back({comment, length - comment, m_std.Comment});
    }

    for (TJexToken& t : tokens)
        if (t.Attribute == m_std.Identifier && s[t.Start] >= 'A' && s[t.Start] <= 'Z')
            t.Attribute = m_constructor;
    return state;
}
