// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynCacheSyn.h"

#include "core/highlight/uSigilVariables.h"

namespace {

bool IsNameStart(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '%' || c >= 0x80;
}

bool IsNameChar(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c >= 0x80;
}

// The end of a name that starts at q (a letter or '%'), or -1; with `dots` it may hold dots
// between its parts, as global names do.
int NameEnd(const char* text, int length, int q, bool dots)
{
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    if (q >= length || !IsNameStart(s[q]))
        return -1;
    ++q;
    while (q < length &&
           (IsNameChar(s[q]) || (dots && s[q] == '.' && q + 1 < length && IsNameChar(s[q + 1]))))
        ++q;
    return q;
}

// "$$$Name": a macro.
int MacroEnd(const char* text, int length, int p)
{
    if (p + 3 >= length || text[p + 1] != '$' || text[p + 2] != '$')
        return -1;
    return NameEnd(text, length, p + 3, false);
}

// "$Name" (a system function or variable) or "$$Name" (an extrinsic function).
int FunctionEnd(const char* text, int length, int p)
{
    int q = p + 1;
    if (q < length && text[q] == '$')
        ++q;
    return NameEnd(text, length, q, false);
}

// "^Name" or "^%Name": a global, or the routine of a call.
int GlobalEnd(const char* text, int length, int p)
{
    return NameEnd(text, length, p + 1, true);
}

} // namespace

TSynCacheSyn::TSynCacheSyn()
    : TJexRuleHighlighter(QStringLiteral("Cache Object Script"), QStringLiteral("SynCacheSyn1"),
                          QStringLiteral("Cache files (*.mac,*.inc,*.int)|*.mac;*.inc;*.int"))
{
    using A = TSynHighlighterAttribute;
    TJexRuleSet r;
    m_std = AddStandardAttributes(r);
    r.PreprocessorAttribute = AddAttribute(QStringLiteral("Preprocessor"), clTeal);
    m_function = AddAttribute(QStringLiteral("Function"), clNavy);
    m_macro = AddAttribute(QStringLiteral("Macro"), clPurple);
    m_global = AddAttribute(QStringLiteral("Global"), clMaroon);
    m_label = AddAttribute(QStringLiteral("Label"), clNavy, A::fsBold);

    // The commands by their full names, and the words of try/catch.
    r.Keywords.push_back(
        {QStringLiteral("break catch close continue do else elseif for goto halt hang if job "
                        "kill lock merge new open print quit read return set tcommit throw "
                        "trollback try tstart use view while write xecute zbreak zinsert zkill "
                        "zload znspace zprint zquit zremove zsave ztrap zwrite zzdump")
             .split(QLatin1Char(' ')),
         m_std.Keyword, false});
    // '_' is the concatenation operator; '%' starts system names (%Library, %SYS).
    r.IdentifierStart = "%";
    r.IdentifierContinue = "";
    r.LineComments = {"##;", "#;", "//", ";"};
    r.BlockComments = {{"/*", "*/"}};
    r.Strings = {{"\"", "\"", 0, false, m_std.String, -1, true}};
    r.NumberForms = TJexRuleSet::nfDecimal | TJexRuleSet::nfFloat;
    r.DirectiveChar = '#';
    SetRules(r);

    // The abbreviations, which are commands only where a command can stand.
    for (const char* word :
         {"b", "c",  "d",  "e",  "el", "f",   "g",  "h",  "i",   "j",  "k",  "l", "m",
          "n", "o",  "p",  "q",  "r",  "ret", "s",  "tc", "tro", "ts", "u",  "v", "w",
          "x", "zb", "zi", "zk", "zl", "zn",  "zp", "zq", "zr",  "zs", "zt", "zw"})
        m_abbreviations.Add(word, m_std.Keyword);
    m_abbreviations.Build();

    SetDefaultAttributes({r.CommentAttribute, r.IdentifierAttribute, m_std.Keyword, m_std.String,
                          r.SpaceAttribute, m_std.Symbol});
    SetSampleSource(QStringLiteral("#include %occStatus\n"
                                   "#define MaxCount 10\n"
                                   "Main(name) ; Syntax highlighting\n"
                                   " /* a block\n"
                                   "    comment */\n"
                                   " set count=0,^Jex(\"run\",$H)=name\n"
                                   " for i=1:1:$$$MaxCount d\n"
                                   " . s count=count+$PIECE(\"a,b\",\",\",2)*1.5\n"
                                   " if $$Check(count) write !,\"Say \"\"hi\"\"\" // done\n"
                                   " quit count\n"
                                   "Check(n) #; an extrinsic function\n"
                                   " q:n>5 1\n"
                                   " q 0\n"));
}

TJexLineState TSynCacheSyn::TokenizeLine(const char* text, int length, TJexLineState state,
                                         TJexTokenList& tokens) const
{
    state = TJexRuleHighlighter::TokenizeLine(text, length, state, tokens);
    if (tokens.empty())
        return state;

    // A word or number in column 1 is a label.
    TJexToken& first = tokens.front();
    if (first.Start == 0 && (first.Attribute == m_std.Identifier ||
                             first.Attribute == m_std.Keyword || first.Attribute == m_std.Number))
        first.Attribute = m_label;

    // An abbreviated command: after a blank or a dot, before a blank, ':' or the line's end.
    for (TJexToken& t : tokens) {
        if (t.Attribute != m_std.Identifier || t.Start == 0 ||
            m_abbreviations.Find(text + t.Start, t.Length) < 0)
            continue;
        const char before = text[t.Start - 1];
        const int end = t.Start + t.Length;
        const char after = end < length ? text[end] : ' ';
        if ((before == ' ' || before == '\t' || before == '.') &&
            (after == ' ' || after == '\t' || after == ':'))
            t.Attribute = m_std.Keyword;
    }

    const quint32 code = (1u << m_std.Identifier) | (1u << m_std.Keyword) | (1u << m_std.Number);
    MarkSigilVariables(text, length, tokens, "$", MacroEnd, m_std.Symbol, m_macro, code);
    MarkSigilVariables(text, length, tokens, "$", FunctionEnd, m_std.Symbol, m_function, code);
    MarkSigilVariables(text, length, tokens, "^", GlobalEnd, m_std.Symbol, m_global,
                       code | (1u << m_std.Symbol));
    return state;
}
