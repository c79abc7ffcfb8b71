// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynTclTkSyn.h"

#include <algorithm>
#include <cstring>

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

bool IsWordStart(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c >= 0x80;
}
bool IsWordChar(unsigned char c)
{
    return IsWordStart(c) || (c >= '0' && c <= '9');
}

// Whether a command starts at p: only blanks before it since the line's start or a ';', '{'
// or '['.
bool IsCommandStart(const char* text, int p)
{
    while (p > 0 && (text[p - 1] == ' ' || text[p - 1] == '\t'))
        --p;
    return p == 0 || std::strchr(";{[", text[p - 1]) != nullptr;
}

// The end of the variable whose '$' is at p, or -1.
int VariableEnd(const char* text, int length, int p)
{
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    int q = p + 1;
    if (q < length && s[q] == '{') {
        const void* close = std::memchr(s + q, '}', length - q);
        return close ? static_cast<int>(static_cast<const unsigned char*>(close) - s) + 1 : -1;
    }
    while (q < length && (IsWordChar(s[q]) || (s[q] == ':' && q + 1 < length && s[q + 1] == ':')))
        q += s[q] == ':' ? 2 : 1;
    return q > p + 1 ? q : -1;
}

} // namespace

TSynTclTkSyn::TSynTclTkSyn()
    : TJexRuleHighlighter(QStringLiteral("Tcl/Tk"), QStringLiteral("SynTclTkSyn1"),
                          QStringLiteral("Tcl/Tk files (*.tcl)|*.tcl"))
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
         m_keyword, true});
    r.LineComments = {"#"};
    r.Strings = {{"\"", "\"", '\\', true, string}};
    r.NumberForms =
        TJexRuleSet::nfDecimal | TJexRuleSet::nfHex | TJexRuleSet::nfFloat | TJexRuleSet::nfBinary;
    SetRules(r);

    SetDefaultAttributes(
        {r.CommentAttribute, r.IdentifierAttribute, m_keyword, string, r.SpaceAttribute, m_symbol});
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

TJexLineState TSynTclTkSyn::TokenizeLine(const char* text, int length, TJexLineState state,
                                         TJexTokenList& tokens) const
{
    state = TJexRuleHighlighter::TokenizeLine(text, length, state, tokens);

    // A '#' where no command starts is an ordinary character; the rest of the line is code.
    while (!tokens.empty() && tokens.back().Attribute == m_comment &&
           text[tokens.back().Start] == '#' && !IsCommandStart(text, tokens.back().Start)) {
        const int c = tokens.back().Start;
        tokens.pop_back();
        Emit(tokens, c, 1, m_symbol);
        TJexTokenList rest;
        state = TJexRuleHighlighter::TokenizeLine(text + c + 1, length - c - 1, 0, rest);
        for (const TJexToken& t : rest)
            Emit(tokens, t.Start + c + 1, t.Length, t.Attribute);
    }

    // Variables: a '$' among symbols with a name or braces after it.
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].Attribute != m_symbol)
            continue;
        const int tokenEnd = tokens[i].Start + tokens[i].Length;
        for (int p = tokens[i].Start; p < tokenEnd; ++p) {
            if (text[p] != '$')
                continue;
            const int end = VariableEnd(text, length, p);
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
            TJexTokenList rebuilt(tokens.begin(), tokens.begin() + static_cast<long>(i));
            Emit(rebuilt, tokens[i].Start, p - tokens[i].Start, m_symbol);
            Emit(rebuilt, p, end - p, m_variable);
            const std::size_t variable = rebuilt.size() - 1;
            for (std::size_t k = i; k < tokens.size(); ++k) {
                const int from = std::max(tokens[k].Start, end);
                Emit(rebuilt, from, tokens[k].Start + tokens[k].Length - from, tokens[k].Attribute);
            }
            tokens.swap(rebuilt);
            i = variable; // go on after the variable
            break;
        }
    }
    return state;
}
