// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynAutoItSyn.h"

#include "core/highlight/uSigilVariables.h"

#include <cstring>

namespace {

// A comment block's lines carry this bit and their nesting depth above it; the rule tokenizer
// never sets these bits (its states here are 0 or a directive's).
constexpr TJexLineState kBlock = 0x80000000u;
constexpr int kDepthShift = 24;
constexpr TJexLineState kMaxDepth = 0x7F;

// The end of the variable or macro whose sigil is at p, or -1: $name, @name.
int NameEnd(const char* text, int length, int p)
{
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    int q = p + 1;
    if (q >= length || !IsWordChar(s[q]))
        return -1;
    while (q < length && IsWordChar(s[q]))
        ++q;
    return q;
}

bool StartsWithWord(const char* s, int length, int p, const char* word)
{
    const int n = static_cast<int>(std::strlen(word));
    if (p + n > length)
        return false;
    for (int i = 0; i < n; ++i)
        if ((s[p + i] | 0x20) != word[i] && s[p + i] != word[i])
            return false;
    const auto next = p + n < length ? static_cast<unsigned char>(s[p + n]) : ' ';
    return !IsWordChar(next) && next != '-';
}

// +1 for a line that opens a comment block, -1 for one that closes it, 0 for any other.
int BlockLine(const char* s, int length)
{
    int p = 0;
    while (p < length && (s[p] == ' ' || s[p] == '\t'))
        ++p;
    if (p >= length || s[p] != '#')
        return 0;
    if (StartsWithWord(s, length, p, "#cs") || StartsWithWord(s, length, p, "#comments-start"))
        return 1;
    if (StartsWithWord(s, length, p, "#ce") || StartsWithWord(s, length, p, "#comments-end"))
        return -1;
    return 0;
}

} // namespace

TSynAutoItSyn::TSynAutoItSyn()
    : TJexRuleHighlighter(QStringLiteral("AutoIt Script"), QStringLiteral("SynAutoItSyn1"),
                          QStringLiteral("AutoIt Scripts (*.aut;*.ini)|*.aut;*.ini"))
{
    TJexRuleSet r;
    m_std = AddStandardAttributes(r);
    r.PreprocessorAttribute = AddAttribute(QStringLiteral("Preprocessor"), clTeal);
    m_variable = AddAttribute(QStringLiteral("Variable"), clPurple);
    m_macro = AddAttribute(QStringLiteral("Macro"), clMaroon);

    r.Keywords.push_back(
        {QStringLiteral("And ByRef Case Const ContinueCase ContinueLoop Default Dim Do Else "
                        "ElseIf EndFunc EndIf EndSelect EndSwitch EndWith Enum Exit ExitLoop "
                        "False For Func Global If In Local Next Not Null Or ReDim Return Select "
                        "Static Step Switch Then To True Until Volatile WEnd While With")
             .split(QLatin1Char(' ')),
         m_std.Keyword, false});
    r.LineComments = {";"};
    r.Strings = {{"\"", "\"", 0, false, m_std.String, -1, true},
                 {"'", "'", 0, false, m_std.String, -1, true}};
    r.NumberForms = TJexRuleSet::nfDecimal | TJexRuleSet::nfHex | TJexRuleSet::nfFloat;
    r.DirectiveChar = '#';
    SetRules(r);

    SetDefaultAttributes({r.CommentAttribute, r.IdentifierAttribute, m_std.Keyword, m_std.String,
                          r.SpaceAttribute, m_std.Symbol});
    SetSampleSource(
        QStringLiteral("; Syntax highlighting\n"
                       "#include <MsgBoxConstants.au3>\n"
                       "#cs\n"
                       "  A comment block\n"
                       "#ce\n"
                       "Local $iCount = 0x1F + 2.5\n"
                       "Func Greet($sName)\n"
                       "    MsgBox(0, 'Hello', \"Dir: \" & @ScriptDir & \" \"\"\" & $sName)\n"
                       "EndFunc\n"));
}

TJexLineState TSynAutoItSyn::TokenizeLine(const char* text, int length, TJexLineState state,
                                          TJexTokenList& tokens) const
{
    const int block = BlockLine(text, length);
    TJexLineState depth = (state & kBlock) ? (state >> kDepthShift) & kMaxDepth : 0;
    if (depth > 0 || block > 0) {
        // The whole line belongs to the block: its opener, its text and its closer.
        tokens.clear();
        if (length > 0)
            tokens.push_back(TJexToken{0, length, m_std.Comment});
        if (block > 0 && depth < kMaxDepth)
            ++depth;
        else if (block < 0)
            --depth;
        return depth > 0 ? kBlock | (depth << kDepthShift) : 0;
    }
    state = TJexRuleHighlighter::TokenizeLine(
        text, length, state & ~(kBlock | (kMaxDepth << kDepthShift)), tokens);
    const quint32 code = (1u << m_std.Symbol) | (1u << m_std.Identifier) | (1u << m_std.Keyword) |
                         (1u << m_std.Number);
    // Each pass only where its sigil occurs.
    if (length > 0 && std::memchr(text, '$', length))
        MarkSigilVariables(text, length, tokens, "$", NameEnd, m_std.Symbol, m_variable, code);
    if (length > 0 && std::memchr(text, '@', length))
        MarkSigilVariables(text, length, tokens, "@", NameEnd, m_std.Symbol, m_macro, code);
    return state;
}
