// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynTclTkSyn.h"

#include "core/highlight/uSigilVariables.h"

#include <algorithm>
#include <cstring>

namespace {

// Whether a command starts at p: only blanks before it since the line's start or a ';', '{'
// or '['.
bool IsCommandStart(const char* text, int p)
{
    // Blanks are skipped first, so an indented comment and one in "set sum 0 ;# note" both
    // qualify: in the latter the ';' stands directly before the '#'. The p > 0 test keeps text[p -
    // 1] inside the line.
    while (p > 0 && (text[p - 1] == ' ' || text[p - 1] == '\t'))
        --p;
    // The zero test must come before strchr, which also finds the terminating zero of its set;
    // without it a zero byte in the line would count as a separator.
    return p == 0 || (text[p - 1] != 0 && std::strchr(";{[", text[p - 1]) != nullptr);
}

// The end of the variable whose '$' is at p, or -1.
int VariableEnd(const char* text, int length, int p)
{
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    int q = p + 1;
    // A braced name runs to the first '}' whatever lies between: for "${a b}" at p = 0 the brace
    // is at 5 and the result is 6. Without a '}' on this line there is no variable.
    if (q < length && s[q] == '{') {
        const void* close = std::memchr(s + q, '}', length - q);
        return close ? static_cast<int>(static_cast<const unsigned char*>(close) - s) + 1 : -1;
    }
    // A colon belongs to the name only as half of a pair, and both are stepped over together.
    // "$ns::name:" at p = 0 therefore ends at 9, before the last colon, and "$a:b" ends at 2.
    while (q < length && (IsWordChar(s[q]) || (s[q] == ':' && q + 1 < length && s[q + 1] == ':')))
        q += s[q] == ':' ? 2 : 1;
    // A '$' with no name behind it stays an ordinary symbol.
    return q > p + 1 ? q : -1;
}

} // namespace

TSynTclTkSyn::TSynTclTkSyn()
    : TJexRuleHighlighter(QStringLiteral("Tcl/Tk"), QStringLiteral("SynTclTkSyn1"),
                          QStringLiteral("Tcl/Tk files (*.tcl)|*.tcl"))
{
    TJexRuleSet r;
    m_std = AddStandardAttributes(r);
    m_variable = AddAttribute(QStringLiteral("Variable"), clPurple);

    // The adjacent literals form one string that is split at single blanks, so each piece but the
    // last must end in a blank; otherwise its last word fuses with the first of the next piece.
    // The closing true makes case count: "set" is a keyword, "Set" is not.
    r.Keywords.push_back(
        {QStringLiteral(
             // Tcl's built-in commands and the words of if and try.
             "after append apply array binary break catch cd chan clock close concat continue "
             "coroutine dict else elseif encoding eof error eval exec exit expr fblocked "
             "fconfigure fcopy file fileevent finally flush for foreach format gets glob global "
             "if incr info interp join lappend lassign lindex linsert list llength lmap load "
             "lrange lrepeat lreplace lreverse lsearch lset lsort namespace on open package pid "
             "proc puts pwd read regexp regsub rename return scan seek set socket source split "
             "string subst switch tailcall tell then throw time trace try unload unset update "
             "uplevel upvar variable vwait while yield yieldto zlib "
             // Tk.
             "bell bind bindtags button canvas checkbutton clipboard destroy entry event focus "
             "font frame grab grid image label labelframe listbox lower menu menubutton message "
             "option pack panedwindow place radiobutton raise scale scrollbar selection send "
             "spinbox text tk tk_chooseColor tk_chooseDirectory tk_getOpenFile tk_getSaveFile "
             "tk_messageBox tk_popup tkwait toplevel winfo wm")
             .split(QLatin1Char(' ')),
         m_std.Keyword, true});
    r.LineComments = {"#"};
    // The backslash keeps \" from closing the string, and true lets the string continue on the
    // next line.
    r.Strings = {{"\"", "\"", '\\', true, m_std.String}};
    r.NumberForms =
        TJexRuleSet::nfDecimal | TJexRuleSet::nfHex | TJexRuleSet::nfFloat | TJexRuleSet::nfBinary;
    SetRules(r);

    // The order is fixed by role: comment, identifier, keyword, string, space, symbol.
    SetDefaultAttributes({r.CommentAttribute, r.IdentifierAttribute, m_std.Keyword, m_std.String,
                          r.SpaceAttribute, m_std.Symbol});
    SetSampleSource(QStringLiteral("#!/usr/bin/wish\n"
                                   "# Syntax highlighting\n"
                                   "proc total {items} {\n"
                                   "    set sum 0 ;# running sum\n"
                                   "    foreach item $items {\n"
                                   "        incr sum [expr {$item * 0x1F + 2.5e-3}]\n"
                                   "    }\n"
                                   "    return $sum\n"
                                   "}\n"
                                   "set ::app::title \"Total: [total {1 2 3}]\\n\"\n"
                                   "label .l -text ${::app::title}\n"
                                   "pack .l\n"));
}

// Works in two passes: the first splits the line into tokens and settles which '#' opens a
// comment, the second recolours variables in the finished list. The returned state comes from the
// first pass alone, since a variable never reaches past its line.
TJexLineState TSynTclTkSyn::TokenizeLine(const char* text, int length, TJexLineState state,
                                         TJexTokenList& tokens) const
{
    // A '#' where no command starts is an ordinary character; the rest of the line is code.
    state = TokenizeHashComments(*this, text, length, state, tokens, IsCommandStart, m_std.Comment,
                                 m_std.Symbol);

    MarkVariables(text, length, tokens);
    return state;
}

// The last argument is a mask with one bit per attribute index, so every index used here must lie
// between 0 and 31. The constructor has to register the attributes before the first line is
// tokenized.
void TSynTclTkSyn::MarkVariables(const char* text, int length, TJexTokenList& tokens) const
{
    // A variable lies over code only (blanks count, for ${...}): no string or comment inside.
    MarkSigilVariables(text, length, tokens, "$", VariableEnd, m_std.Symbol, m_variable,
                       (1u << m_std.Symbol) | (1u << m_std.Identifier) | (1u << m_std.Keyword) |
                           (1u << m_std.Number) | (1u << m_variable) | (1u << m_std.Space));
}
