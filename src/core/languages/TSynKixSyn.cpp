// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynKixSyn.h"

#include "core/highlight/uSigilVariables.h"

#include <cstring>

namespace {

// The end of the variable or macro whose sigil is at p, or -1: $name, @name.
int NameEnd(const char* text, int length, int p)
{
    // Read as unsigned so that bytes above 0x7F do not turn negative where char is signed.
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    int q = p + 1;
    // A sigil with no word character after it names nothing, so a lone '$' or '@' keeps the
    // attribute it had.
    if (q >= length || !IsWordChar(s[q]))
        return -1;
    // The result is one past the last character: for "$Count = 1" with p at 0 it is 6.
    while (q < length && IsWordChar(s[q]))
        ++q;
    return q;
}

// The end of the label whose ':' at p is its line's first non-blank, or -1.
int LabelEnd(const char* text, int length, int p)
{
    // Anything but blanks before the colon rules a label out, so the ':' in "x:y" gives -1 while
    // the one in "  :End" goes on to the name.
    for (int i = 0; i < p; ++i)
        if (text[i] != ' ' && text[i] != '\t')
            return -1;
    return NameEnd(text, length, p);
}

} // namespace

// The attribute indexes are kept in members, unlike a purely table-driven language needs, because
// TokenizeLine uses them again after the rules have run. Variables, macros and labels have no
// entry in the rule set; they are marked only in that second step.
TSynKixSyn::TSynKixSyn()
    : TJexRuleHighlighter(QStringLiteral("KiXtart"), QStringLiteral("SynKixSyn1"),
                          QStringLiteral("Kix Scripts (*.kix)|*.kix"))
{
    using A = TSynHighlighterAttribute;
    TJexRuleSet r;
    m_std = AddStandardAttributes(r);
    m_function = AddAttribute(QStringLiteral("Function"), clNavy);
    m_variable = AddAttribute(QStringLiteral("Variable"), clPurple);
    m_macro = AddAttribute(QStringLiteral("Macro"), clMaroon);
    m_label = AddAttribute(QStringLiteral("Label"), clOlive, A::fsBold);

    // Commands and the words of their statements, then the operators.
    r.Keywords.push_back(
        {QStringLiteral("beep big break call case cd cls color cookie1 copy debug del dim "
                        "display do each else endfunction endif endselect execute exit flushkb "
                        "for function get gets global go gosub goto if in include loop md move "
                        "next password play preserve quit rd redim return run select set setl "
                        "setm settime shell sleep small step to until use while and or not mod")
             .split(QLatin1Char(' ')),
         m_std.Keyword, false});
    // The built-in functions form a list of their own to get their own attribute. As with the
    // commands, the false turns off regard to case, so the lower-case "ingroup" also matches
    // "InGroup".
    r.Keywords.push_back(
        {QStringLiteral(
             "abs addkey addprinterconnection addprogramgroup addprogramitem asc ascan at "
             "backupeventlog box cdbl chr cint cleareventlog close comparefiletimes createobject "
             "cstr dectohex delkey delprinterconnection delprogramgroup delprogramitem deltree "
             "delvalue dir enumgroup enumipinfo enumkey enumlocalgroup enumvalue exist existkey "
             "expandenvironmentvars fix formatnumber freefilehandle getdiskspace getfileattr "
             "getfilesize getfiletime getfileversion getobject iif ingroup instr instrrev int "
             "isdeclared join kbhit keyexist lcase left len loadhive loadkey logevent logoff "
             "ltrim memorysize messagebox open readline readprofilestring readtype readvalue "
             "redirectoutput replace right rnd round rtrim savekey sendkeys sendmessage setascii "
             "setconsole setdefaultprinter setfileattr setfocus setoption setsystemstate "
             "settitle setwallpaper showprogramgroup shutdown sidtoname split srnd substr trim "
             "ubound ucase unloadhive val vartype vartypename writeline writeprofilestring "
             "writevalue")
             .split(QLatin1Char(' ')),
         m_function, false});
    r.LineComments = {";"};
    r.BlockComments = {{"/*", "*/"}};
    // The 0 means there is no escape character: a backslash is ordinary text, and a path such as
    // "C:\" ends at its closing quote.
    r.Strings = {{"\"", "\"", 0, false, m_std.String}, {"'", "'", 0, false, m_std.String}};
    r.NumberForms = TJexRuleSet::nfDecimal | TJexRuleSet::nfFloat;
    // Hexadecimal numbers are written with '&', so &1F is one number. The "0x" form is left out of
    // NumberForms for that reason.
    r.HexPrefix = std::string(1, '&');
    SetRules(r);

    SetDefaultAttributes({r.CommentAttribute, r.IdentifierAttribute, m_std.Keyword, m_std.String,
                          r.SpaceAttribute, m_std.Symbol});
    SetSampleSource(QStringLiteral("; Syntax highlighting\n"
                                   "/* Logon script */\n"
                                   "$Count = 2.5 + &1F\n"
                                   "If InGroup(\"Domain Admins\")\n"
                                   "    ? 'Welcome ' + @USERID\n"
                                   "    GoTo End\n"
                                   "EndIf\n"
                                   ":End\n"
                                   "Exit 0\n"));
}

// Works in two steps: the rules split the line, then up to three passes mark the names that start
// with a sigil. The passes change tokens only, so the state returned is the one the rules
// produced.
TJexLineState TSynKixSyn::TokenizeLine(const char* text, int length, TJexLineState state,
                                       TJexTokenList& tokens) const
{
    state = TJexRuleHighlighter::TokenizeLine(text, length, state, tokens);
    // One bit for each attribute in which a sigil may start a name. Strings and comments are
    // absent, so an '@' inside quotes is not taken for a macro. The shifts need attribute indexes
    // from 0 to 31.
    const quint32 code = (1u << m_std.Symbol) | (1u << m_std.Identifier) | (1u << m_std.Keyword) |
                         (1u << m_function) | (1u << m_std.Number);
    // Each pass only where its sigil occurs: most lines hold no macro and no label.
    if (length > 0 && std::memchr(text, '$', length))
        MarkSigilVariables(text, length, tokens, "$", NameEnd, m_std.Symbol, m_variable, code);
    // The length is tested first because memchr needs a valid pointer even for a count of 0.
    if (length > 0 && std::memchr(text, '@', length))
        MarkSigilVariables(text, length, tokens, "@", NameEnd, m_std.Symbol, m_macro, code);
    // A label can only stand first on its line, so looking at the first non-blank is enough to
    // decide whether the pass is worth running.
    int first = 0;
    while (first < length && (text[first] == ' ' || text[first] == '\t'))
        ++first;
    // LabelEnd checks the position again because the line may hold further colons: in ":End :x"
    // only the first one starts a label.
    if (first < length && text[first] == ':')
        MarkSigilVariables(text, length, tokens, ":", LabelEnd, m_std.Symbol, m_label, code);
    return state;
}
