// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynUNIXShellScriptSyn.h"

#include <algorithm>
#include <cstring>

namespace {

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

// A '#' starts a comment only at the start of a word.
bool EndsWord(char c)
{
    return c == ' ' || c == '\t' || std::strchr(";&|()<>", c) != nullptr;
}

constexpr TColor kPurple = 0x800080;

} // namespace

TSynUNIXShellScriptSyn::TSynUNIXShellScriptSyn()
    : TJexRuleHighlighter(QStringLiteral("UNIX Shell Script"),
                          QStringLiteral("SynUNIXShellScriptSyn1"),
                          QStringLiteral("UNIX Shell Scripts (*.sh)|*.sh"))
{
    using A = TSynHighlighterAttribute;
    TJexRuleSet r;
    r.CommentAttribute = m_comment = AddAttribute(QStringLiteral("Comment"), clGreen, A::fsItalic);
    r.IdentifierAttribute = m_identifier = AddAttribute(QStringLiteral("Identifier"));
    m_keyword = AddAttribute(QStringLiteral("Reserved Word"), clNone, A::fsBold);
    const int string = AddAttribute(QStringLiteral("String"), clBlue);
    r.NumberAttribute = m_number = AddAttribute(QStringLiteral("Number"), clRed);
    r.SpaceAttribute = m_space = AddAttribute(QStringLiteral("Space"));
    r.SymbolAttribute = m_symbol = AddAttribute(QStringLiteral("Symbol"));
    m_variable = AddAttribute(QStringLiteral("Variable"), kPurple);

    r.Keywords.push_back(
        {QStringLiteral(
             // Reserved words.
             "case coproc do done elif else esac fi for function if in select then time until "
             "while "
             // Builtins of sh and bash.
             "alias bg bind break builtin caller cd command compgen complete compopt continue "
             "declare dirs disown echo enable eval exec exit export false fc fg getopts hash "
             "help history jobs kill let local logout mapfile popd printf pushd pwd read "
             "readarray readonly return set shift shopt source suspend test times trap true "
             "type typeset ulimit umask unalias unset wait")
             .split(QLatin1Char(' ')),
         m_keyword, true});
    r.LineComments = {"#"};
    r.Strings = {{"\"", "\"", '\\', true, string},
                 {"'", "'", 0, true, string},
                 {"`", "`", '\\', true, string}};
    r.NumberForms = TJexRuleSet::nfDecimal | TJexRuleSet::nfHex;
    SetRules(r);

    SetDefaultAttributes(
        {r.CommentAttribute, r.IdentifierAttribute, m_keyword, string, r.SpaceAttribute, m_symbol});
    SetSampleSource(QStringLiteral("#!/bin/sh\n"
                                   "# Syntax highlighting\n"
                                   "count=0\n"
                                   "for file in \"$@\"; do\n"
                                   "    if [ -f \"$file\" ]; then\n"
                                   "        count=$((count + 1))\n"
                                   "        echo 'found:' ${file##*/} $# $1\n"
                                   "    fi\n"
                                   "done\n"
                                   "today=`date +%d`\n"
                                   "exit $?\n"));
}

TJexLineState TSynUNIXShellScriptSyn::TokenizeLine(const char* text, int length,
                                                   TJexLineState state, TJexTokenList& tokens) const
{
    state = TJexRuleHighlighter::TokenizeLine(text, length, state, tokens);

    // "a#b", "$#" and "${#x}": a '#' inside a word is no comment; the rest of the line is
    // script again.
    while (!tokens.empty() && tokens.back().Attribute == m_comment && tokens.back().Start > 0 &&
           text[tokens.back().Start] == '#' && !EndsWord(text[tokens.back().Start - 1])) {
        const int c = tokens.back().Start;
        tokens.pop_back();
        Emit(tokens, c, 1, m_symbol);
        TJexTokenList rest;
        state = TJexRuleHighlighter::TokenizeLine(text + c + 1, length - c - 1, 0, rest);
        for (const TJexToken& t : rest)
            Emit(tokens, t.Start + c + 1, t.Length, t.Attribute);
    }

    // Variables: a '$' among symbols with the name, digit, special character or braces after.
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].Attribute != m_symbol)
            continue;
        const int tokenEnd = tokens[i].Start + tokens[i].Length;
        for (int p = tokens[i].Start; p < tokenEnd; ++p) {
            if (text[p] != '$' || p + 1 >= length)
                continue;
            int end = -1;
            const char next = text[p + 1];
            if (next == '{') {
                const void* close = std::memchr(text + p + 2, '}', length - p - 2);
                if (close)
                    end = static_cast<int>(static_cast<const char*>(close) - text) + 1;
            } else if (std::strchr("?$!@*#-0123456789", next)) {
                end = p + 2;
            } else if (p + 1 == tokenEnd && i + 1 < tokens.size() &&
                       (tokens[i + 1].Attribute == m_identifier ||
                        tokens[i + 1].Attribute == m_keyword)) {
                end = tokenEnd + tokens[i + 1].Length;
            }
            if (end < 0)
                continue;
            // Only over code ("${a b}" may hold spaces): no string or comment inside.
            bool code = true;
            for (std::size_t k = i; k < tokens.size() && tokens[k].Start < end; ++k)
                code = code &&
                       (tokens[k].Attribute == m_symbol || tokens[k].Attribute == m_identifier ||
                        tokens[k].Attribute == m_keyword || tokens[k].Attribute == m_number ||
                        tokens[k].Attribute == m_space);
            if (!code)
                continue;
            // Rebuild the tokens from p on: the variable, then what follows it.
            TJexTokenList rebuilt(tokens.begin(), tokens.begin() + static_cast<long>(i));
            Emit(rebuilt, tokens[i].Start, p - tokens[i].Start, m_symbol);
            Emit(rebuilt, p, end - p, m_variable);
            const std::size_t varToken = rebuilt.size() - 1;
            for (std::size_t k = i; k < tokens.size(); ++k) {
                const int from = std::max(tokens[k].Start, end);
                Emit(rebuilt, from, tokens[k].Start + tokens[k].Length - from, tokens[k].Attribute);
            }
            tokens.swap(rebuilt);
            // Go on after the variable.
            i = varToken;
            break;
        }
    }
    return state;
}
