// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynPerlSyn.h"

#include "core/highlight/uSigilVariables.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

// States of our own, beside those of the rule tokenizer (whose "open" field never holds
// these values): inside a POD block, after __END__ or __DATA__.
constexpr TJexLineState kPod = 0xF;
// Nothing leads out of this state: once the data has begun, it lasts to the end of the text,
// whereas kPod ends at "=cut".
constexpr TJexLineState kData = 0xE;

// "=head1", "=pod": a POD command at the start of a line.
bool IsPodCommand(const char* text, int length)
{
    // Setting bit 0x20 folds capitals onto small letters, so 'H' (0x48) tests as 'h' (0x68). "= 1"
    // and "==" fail, because a letter must follow the '='.
    return length >= 2 && text[0] == '=' && ((text[1] | 0x20) >= 'a' && (text[1] | 0x20) <= 'z');
}

// The end of the variable whose sigil is at p, or -1.
int VariableEnd(const char* text, int length, int p)
{
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    const unsigned char sigil = s[p];
    int q = p + 1;
    if (sigil == '$' && q < length && s[q] == '#') // $#array, $#{...}, $#$ref
        ++q;
    // '%' takes neither a further '$' nor, below, a brace, since it is also the modulus operator.
    if (sigil != '%')
        while (q < length && s[q] == '$') // $$ref, @$ref
            ++q;
    if (q < length && IsWordStart(s[q])) {
        // A "::" belongs to the name only when another word follows. "$Foo::bar" ends at 9, while
        // "$Foo::" ends at 4, before the colons.
        while (q < length && (IsWordChar(s[q]) || (s[q] == ':' && q + 2 < length &&
                                                   s[q + 1] == ':' && IsWordStart(s[q + 2]))))
            q += s[q] == ':' ? 2 : 1;
        return q;
    }
    // A braced name or expression runs to the first '}' on the line: "${name}" ends at 7. Without
    // a '}' on this line there is no variable.
    if (q < length && s[q] == '{' && sigil != '%') {
        const void* close = std::memchr(s + q, '}', length - q);
        return close ? static_cast<int>(static_cast<const unsigned char*>(close) - s) + 1 : -1;
    }
    if (q > p + 1)
        return q; // $$ (the process id), $#
    // Special variables of one character, such as $_'s relatives $1, $& and $@. The test for 0 is
    // needed because strchr also finds the terminating zero of its list.
    if (sigil == '$' && q < length && s[q] != 0 && std::strchr("!@/\\,;.&+^0123456789", s[q]))
        return q + 1;
    return -1;
}

// Whether the '#' at p opens a comment. In "$#files" it follows a '$' and does not; at p = 0 there
// is no character before it to read.
bool HashIsComment(const char* text, int p)
{
    return p == 0 || text[p - 1] != '$';
}

} // namespace

TSynPerlSyn::TSynPerlSyn()
    : TJexRuleHighlighter(QStringLiteral("Perl"), QStringLiteral("SynPerlSyn1"),
                          QStringLiteral("Perl files (*.pl,*.pm,*.cgi)|*.pl;*.pm;*.cgi"))
{
    using A = TSynHighlighterAttribute;
    TJexRuleSet r;
    m_std = AddStandardAttributes(r);
    m_variable = AddAttribute(QStringLiteral("Variable"), clPurple);
    m_documentation = AddAttribute(QStringLiteral("Documentation"), clTeal, A::fsItalic);

    // Case counts in this list, as the last value says: "print" is a keyword and "Print" is not,
    // and BEGIN or END must be in capitals.
    r.Keywords.push_back(
        {QStringLiteral(
             // Syntax, named operators and quote-like operators.
             "__DATA__ __END__ __FILE__ __LINE__ __PACKAGE__ __SUB__ AUTOLOAD BEGIN CHECK "
             "DESTROY END INIT UNITCHECK and cmp continue default do else elsif eq for foreach "
             "ge given gt if last le local lt m my ne next no not or our package q qq qr qw qx "
             "redo require return s state sub tr unless until use when while x xor y "
             // Built-in functions.
             "abs accept alarm atan2 bind binmode bless break caller chdir chmod chomp chop "
             "chown chr chroot close closedir connect cos crypt dbmclose dbmopen defined "
             "delete die dump each endgrent endhostent endnetent endprotoent endpwent "
             "endservent eof eval evalbytes exec exists exit exp fc fcntl fileno flock fork "
             "format formline getc getgrent getgrgid getgrnam gethostbyaddr gethostbyname "
             "gethostent getlogin getnetbyaddr getnetbyname getnetent getpeername getpgrp "
             "getppid getpriority getprotobyname getprotobynumber getprotoent getpwent "
             "getpwnam getpwuid getservbyname getservbyport getservent getsockname getsockopt "
             "glob gmtime goto grep hex index int ioctl join keys kill lc lcfirst length link "
             "listen localtime lock log lstat map mkdir msgctl msgget msgrcv msgsnd oct open "
             "opendir ord pack pipe pop pos print printf prototype push quotemeta rand read "
             "readdir readline readlink readpipe recv ref rename reset reverse rewinddir "
             "rindex rmdir say scalar seek seekdir select semctl semget semop send setgrent "
             "sethostent setnetent setpgrp setpriority setprotoent setpwent setservent "
             "setsockopt shift shmctl shmget shmread shmwrite shutdown sin sleep socket "
             "socketpair sort splice split sprintf sqrt srand stat study substr symlink "
             "syscall sysopen sysread sysseek system syswrite tell telldir tie tied time times "
             "truncate uc ucfirst umask undef unlink unpack unshift untie utime values vec "
             "wait waitpid wantarray warn write")
             .split(QLatin1Char(' ')),
         m_std.Keyword, true});
    r.LineComments = {"#"};
    r.Strings = {{"\"", "\"", '\\', true, m_std.String},
                 {"'", "'", '\\', true, m_std.String},
                 {"`", "`", '\\', true, m_std.String}};
    r.NumberForms =
        TJexRuleSet::nfDecimal | TJexRuleSet::nfHex | TJexRuleSet::nfFloat | TJexRuleSet::nfBinary;
    r.DigitSeparator = '_';
    // <<EOF, <<"EOF", << 'EOF' and the indented <<~EOF.
    // /.../flags after an operator, '(' or a keyword ($/ and @/ are variables), and the
    // quote-like operators.
    r.RegexLiterals = true;
    // After a closing bracket a '/' divides, as in "$n[1] / 2"; read as a pattern opener it would
    // swallow the code behind it.
    r.RegexNotAfter = ")]}$@%";
    r.QuoteOperators = {"q", "qq", "qw", "qr", "m"};
    // Kept apart from the quote operators because these take two parts, as in s/old/new/.
    r.SubstituteOperators = {"s", "tr", "y"};
    r.Heredocs = true;
    r.HeredocModifiers = "~";
    r.HeredocBlankBeforeQuoted = true;
    SetRules(r);

    SetDefaultAttributes({r.CommentAttribute, r.IdentifierAttribute, m_std.Keyword, m_std.String,
                          r.SpaceAttribute, m_std.Symbol});
    SetSampleSource(QStringLiteral("#!/usr/bin/perl\n"
                                   "# Syntax highlighting\n"
                                   "use strict;\n"
                                   "\n"
                                   "=pod\n"
                                   "\n"
                                   "Counts the words of each file.\n"
                                   "\n"
                                   "=cut\n"
                                   "\n"
                                   "my %count;\n"
                                   "my @files = ('a.txt', \"b.txt\");\n"
                                   "foreach my $file (@files) {\n"
                                   "    $count{$file} = 1_000 + 0x1F * 2.5e-3;\n"
                                   "    print \"$file: $count{$file}\\n\" if $#files > 0;\n"
                                   "}\n"
                                   "__END__\n"
                                   "Anything here is data.\n"));
}

// Handles POD and data lines as a whole and leaves the others to TokenizeCode. The two states of
// our own are dealt with first, because the rule tokenizer has no meaning for them.
TJexLineState TSynPerlSyn::TokenizeLine(const char* text, int length, TJexLineState state,
                                        TJexTokenList& tokens) const
{
    // A POD command counts only in state 0: a line "=pod" inside an open string or heredoc remains
    // part of it.
    if (state == kPod || state == kData || (state == 0 && IsPodCommand(text, length))) {
        tokens.clear();
        const bool pod = state == kPod || IsPodCommand(text, length);
        AppendToken(tokens, 0, length, pod ? m_documentation : m_std.Comment);
        // After __END__ a line such as "=head1" is coloured as documentation, but the state stays
        // kData and the next line is judged afresh.
        if (state == kData)
            return kData;
        // "=cut" must stand as a whole word, so "=cutter" does not end the block. The line itself
        // is still documentation; code begins on the next one.
        const bool cut = length >= 4 && std::memcmp(text, "=cut", 4) == 0 &&
                         (length == 4 || !IsWordChar(static_cast<unsigned char>(text[4])));
        return cut ? 0 : kPod;
    }
    state = TokenizeCode(text, length, state, tokens);

    // Everything after __END__ or __DATA__ is data.
    if (state == 0) {
        // The marker may be indented but must be all that remains of the line, so "__END__;" does
        // not count. The state test keeps a marker inside an open string or heredoc as text. This
        // line keeps its code colours, and data starts with the next.
        int q = 0;
        while (q < length && (text[q] == ' ' || text[q] == '\t'))
            ++q;
        const auto rest = std::string_view(text + q, length - q);
        if (rest == "__END__" || rest == "__DATA__")
            state = kData;
    }

    return state;
}

TJexLineState TSynPerlSyn::TokenizeCode(const char* text, int length, TJexLineState state,
                                        TJexTokenList& tokens) const
{
    // "$#" and "$#{": a '#' after a '$' is no comment; the rest of the line is code again.
    state = TokenizeHashComments(*this, text, length, state, tokens, HashIsComment, m_std.Comment,
                                 m_std.Symbol);

    // Has to follow the step above: while "#files" in "$#files" is still a comment, the variable
    // cannot lie over it.
    MarkVariables(text, length, tokens);
    return state;
}

// Keywords and numbers are in the mask because a name may look like one: $y, @keys and $1 are
// variables. Each attribute takes one bit, so these indexes must stay below 32.
void TSynPerlSyn::MarkVariables(const char* text, int length, TJexTokenList& tokens) const
{
    // A variable lies over code only: no string or comment inside.
    MarkSigilVariables(text, length, tokens, "$@%", VariableEnd, m_std.Symbol, m_variable,
                       (1u << m_std.Symbol) | (1u << m_std.Identifier) | (1u << m_std.Keyword) |
                           (1u << m_std.Number) | (1u << m_variable));
}
