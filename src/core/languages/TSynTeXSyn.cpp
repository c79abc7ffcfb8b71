// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynTeXSyn.h"

namespace {

// The line state: outside math, inside $...$, $$...$$, \(...\) or \[...\].
constexpr TJexLineState kInlineMath = 1;
constexpr TJexLineState kDisplayMath = 2;
constexpr TJexLineState kParenMath = 3;
// The largest state in use. TokenizeLine takes anything above it as text outside math, so a
// further mode must also raise that limit.
constexpr TJexLineState kBracketMath = 4;

bool IsLetter(unsigned char c)
{
    // Digits, '_' and '@' are not letters here, so "\alpha1" is the command \alpha followed by the
    // text "1".
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Bytes that end a run of text.
bool IsSpecial(unsigned char c)
{
    // Each byte listed here needs a branch of its own in TokenizeLine ahead of the text run. One
    // without a branch would stop that run at once, and the loop would append empty tokens without
    // advancing.
    return c == '%' || c == '\\' || c == '{' || c == '}' || c == '[' || c == ']' || c == '$' ||
           c == ' ' || c == '\t';
}

} // namespace

TSynTeXSyn::TSynTeXSyn()
    : TJexHighlighter(QStringLiteral("TeX"), QStringLiteral("SynTeXSyn1"),
                      QStringLiteral("TeX Files (*.tex)|*.tex"))
{
    using A = TSynHighlighterAttribute;
    m_comment = AddAttribute(QStringLiteral("Comment"), clGreen, A::fsItalic);
    m_text = AddAttribute(QStringLiteral("Text"));
    m_command = AddAttribute(QStringLiteral("Reserved Word"), clNavy, A::fsBold);
    m_math = AddAttribute(QStringLiteral("Math"), clTeal);
    m_brace = AddAttribute(QStringLiteral("Brace"), clMaroon);
    m_bracket = AddAttribute(QStringLiteral("Bracket"), clMaroon);
    m_space = AddAttribute(QStringLiteral("Space"));

    // No strings; the symbol role, which bracket matching asks for, goes to the braces.
    SetDefaultAttributes({m_comment, m_text, m_command, -1, m_space, m_brace});
    SetSampleSource(QStringLiteral("% Syntax highlighting\n"
                                   "\\documentclass[a4paper]{article}\n"
                                   "\\begin{document}\n"
                                   "\\section{Introduction}\n"
                                   "Inline math $a^2 + b^2 = c^2$ and a display:\n"
                                   "$$\n"
                                   "  \\sum_{i=1}^{n} i = \\frac{n(n+1)}{2}\n"
                                   "$$\n"
                                   "A line break\\\\ and a brace \\{.\n"
                                   "\\end{document}\n"));
}

// Scans the line once from left to right. Each turn appends one token that begins where the last
// one ended, so the tokens cover the line without gaps. The math mode is the only thing carried
// over: it comes in as the state and goes out as the result for the next line.
TJexLineState TSynTeXSyn::TokenizeLine(const char* text, int length, TJexLineState state,
                                       TJexTokenList& tokens) const
{
    tokens.clear();
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    TJexLineState math = state <= kBracketMath ? state : 0;
    int p = 0;
    while (p < length) {
        const int start = p;
        const unsigned char c = s[p];
        if (c == '%') {
            // The comment takes the rest of the line but leaves the mode alone, so math opened
            // before a '%' is still open on the next line.
            AppendToken(tokens, p, length - p, m_comment);
            break;
        }
        if (c == ' ' || c == '\t') {
            while (p < length && (s[p] == ' ' || s[p] == '\t'))
                ++p;
            AppendToken(tokens, start, p - start, m_space);
            continue;
        }
        if (c == '{' || c == '}') {
            AppendToken(tokens, p++, 1, m_brace);
            continue;
        }
        if (c == '[' || c == ']') {
            AppendToken(tokens, p++, 1, m_bracket);
            continue;
        }
        if (c == '\\') {
            // \word, or a backslash and one character (\\, \{, \$, \ä).
            ++p;
            if (p < length && IsLetter(s[p])) {
                while (p < length && IsLetter(s[p]))
                    ++p;
            } else if (p < length) {
                // The escaped character may take several bytes in UTF-8, and its continuation
                // bytes (10xxxxxx) must stay in the token. "\ä" is three bytes long, so it also
                // skips the two-byte delimiter test below. A backslash that ends the line makes a
                // token of one byte.
                ++p;
                while (p < length && (s[p] & 0xC0) == 0x80)
                    ++p;
            }
            if (p - start == 2) {
                // \( and \[ open math, \) and \] close what they opened.
                const unsigned char d = s[start + 1];
                bool delimiter = true;
                // Openers count only outside math and closers only for their own opener. Inside
                // $...$ a "\(" changes nothing, and a "\)" outside math is an ordinary command.
                if (!math && (d == '(' || d == '['))
                    math = d == '(' ? kParenMath : kBracketMath;
                else if ((math == kParenMath && d == ')') || (math == kBracketMath && d == ']'))
                    math = 0;
                else
                    delimiter = false;
                if (delimiter) {
                    // Coloured here because a closer has already reset the mode to 0, and the line
                    // further down would then show it as a command.
                    AppendToken(tokens, start, 2, m_math);
                    continue;
                }
            }
            // An escaped "\$" is used up here as a whole, so its dollar never reaches the tests
            // that open or close math.
            AppendToken(tokens, start, p - start, math ? m_math : m_command);
            continue;
        }
        // Within \(...\) and \[...\] a dollar is plain math and leaves the mode as it is.
        if (c == '$' && (math == kParenMath || math == kBracketMath)) {
            AppendToken(tokens, p++, 1, m_math);
            continue;
        }
        if (c == '$') {
            const bool twin = p + 1 < length && s[p + 1] == '$';
            // Inline math ends at a single '$' even when another follows. In "$a$$b$" the dollar
            // at 2 closes the first formula and the one at 3 opens the second.
            if (math == kInlineMath) {
                ++p;
                math = 0;
            } else if (math == kDisplayMath) {
                // Only "$$" ends display math; a single '$' is coloured as math and the mode
                // stays.
                p += twin ? 2 : 1;
                if (twin)
                    math = 0;
            } else {
                p += twin ? 2 : 1;
                math = twin ? kDisplayMath : kInlineMath;
            }
            AppendToken(tokens, start, p - start, m_math);
            continue;
        }
        // At least one byte is taken here, since every special byte was handled above. Bytes from
        // 0x80 up are not special, so a multi-byte character is never split.
        while (p < length && !IsSpecial(s[p]))
            ++p;
        AppendToken(tokens, start, p - start, math ? m_math : m_text);
    }
    return math;
}
