// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynUNIXShellScriptSyn.h"

#include "core/highlight/uSigilVariables.h"

#include <algorithm>
#include <cstring>

namespace {

// A '#' starts a comment only at the start of a word.
bool HashIsComment(const char* text, int p)
{
    // The start of the line counts as a blank, which makes "#!/bin/sh" a comment.
    const char before = p > 0 ? text[p - 1] : ' ';
    // strchr also matches the terminating zero of its set, so a zero byte is ruled out first. In
    // "a;#b" the ';' allows a comment; in "a#b" the 'a' does not.
    return before == ' ' || before == '\t' ||
           (before != 0 && std::strchr(";&|()<>", before) != nullptr);
}

// The end of the variable whose '$' is at p, or -1: $name, ${...}, $1, $?.
int VariableEnd(const char* text, int length, int p)
{
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    int q = p + 1;
    // A '$' that ends the line has no character to look at, and the tests below read s[q] without
    // a check of their own.
    if (q >= length)
        return -1;
    if (s[q] == '{') {
        const void* close = std::memchr(s + q, '}', length - q);
        return close ? static_cast<int>(static_cast<const unsigned char*>(close) - s) + 1 : -1;
    }
    // Special and positional parameters take exactly one character, so "$10" is the variable "$1"
    // followed by a 0, as the shell reads it. The zero test is needed because strchr would find
    // the end of its set.
    if (s[q] != 0 && std::strchr("?$!@*#-0123456789", s[q]))
        return q + 1;
    // Leaves "$(" and "$((" to be shown as symbols, with the code inside them coloured as usual.
    if (!IsWordStart(s[q]))
        return -1;
    while (q < length && IsWordChar(s[q]))
        ++q;
    return q;
}

} // namespace

TSynUNIXShellScriptSyn::TSynUNIXShellScriptSyn()
    : TJexRuleHighlighter(QStringLiteral("UNIX Shell Script"),
                          QStringLiteral("SynUNIXShellScriptSyn1"),
                          QStringLiteral("UNIX Shell Scripts (*.sh)|*.sh"))
{
    TJexRuleSet r;
    m_std = AddStandardAttributes(r);
    m_variable = AddAttribute(QStringLiteral("Variable"), clPurple);

    // The pieces join into one string before the split, so every piece except the last needs its
    // closing blank to keep two words apart. The final true makes case count, as it does in the
    // shell.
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
         m_std.Keyword, true});
    r.LineComments = {"#"};
    // Single quotes have no escape character, so 'a\' is a complete string. In the other two a
    // backslash protects the closing quote. All three may run on over several lines.
    r.Strings = {{"\"", "\"", '\\', true, m_std.String},
                 {"'", "'", 0, true, m_std.String},
                 {"`", "`", '\\', true, m_std.String}};
    r.NumberForms = TJexRuleSet::nfDecimal | TJexRuleSet::nfHex;
    // <<EOF, <<-EOF (tab-indented terminator), <<'EOF', << "EOF"; not the <<< here-string.
    r.Heredocs = true;
    r.HeredocModifiers = std::string(1, '-');
    r.HeredocBlankBeforeQuoted = true;
    r.HeredocBlankBeforeWord = true;
    SetRules(r);

    SetDefaultAttributes({r.CommentAttribute, r.IdentifierAttribute, m_std.Keyword, m_std.String,
                          r.SpaceAttribute, m_std.Symbol});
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

// The hash pass comes first and yields the token list and the state for the next line, which also
// carries open strings and here-documents. Marking variables only recolours that list, so the
// state passes through unchanged.
TJexLineState TSynUNIXShellScriptSyn::TokenizeLine(const char* text, int length,
                                                   TJexLineState state, TJexTokenList& tokens) const
{
    // "a#b", "$#" and "${#x}": a '#' inside a word is no comment; the rest of the line is
    // script again.
    state = TokenizeHashComments(*this, text, length, state, tokens, HashIsComment, m_std.Comment,
                                 m_std.Symbol);

    MarkVariables(text, length, tokens);
    return state;
}

// VariableEnd proposes where a variable ends, and the mask names the attributes it may cover, one
// bit per index. The indexes must therefore lie between 0 and 31, which requires the constructor
// to have registered them.
void TSynUNIXShellScriptSyn::MarkVariables(const char* text, int length,
                                           TJexTokenList& tokens) const
{
    // A variable lies over code only (blanks count, for ${...}): no string or comment inside.
    MarkSigilVariables(text, length, tokens, "$", VariableEnd, m_std.Symbol, m_variable,
                       (1u << m_std.Symbol) | (1u << m_std.Identifier) | (1u << m_std.Keyword) |
                           (1u << m_std.Number) | (1u << m_variable) | (1u << m_std.Space));
}
