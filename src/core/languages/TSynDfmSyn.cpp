// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynDfmSyn.h"

#include "core/highlight/uSigilVariables.h"

#include <QByteArrayView>

namespace {

// The line state: inside a '{ }' binary block or not.
constexpr TJexLineState kBinary = 1;

bool IsDigit(unsigned char c)
{
    return c >= '0' && c <= '9';
}

bool IsHexDigit(unsigned char c)
{
    // Setting bit 0x20 folds A-F onto a-f, and no other byte lands in that range.
    return IsDigit(c) || ((c | 0x20) >= 'a' && (c | 0x20) <= 'f');
}

bool IsBlank(unsigned char c)
{
    return c == ' ' || c == '\t';
}

// Compares the whole word without regard to case: False matches, ending does not.
bool IsKeyword(const char* word, int length)
{
    static const char* const keywords[] = {"object", "inherited", "inline", "end",
                                           "item",   "true",      "false"};
    const QByteArrayView w(word, length);
    for (const char* k : keywords)
        if (w.compare(QByteArrayView(k), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The end of a character code (#13, #$0D) at p, or p when none starts there.
int CharCodeEnd(const unsigned char* s, int length, int p)
{
    // Returning p tells the caller that nothing matched. A '#' in the last byte ends here, which
    // also keeps s[q] below inside the line.
    if (p + 1 >= length || s[p] != '#')
        return p;
    int q = p + 1;
    if (IsDigit(s[q])) {
        while (q < length && IsDigit(s[q]))
            ++q;
        return q;
    }
    // At least one hex digit is required, so "#$" alone is no character code and its two bytes
    // become symbols.
    if (s[q] == '$' && q + 1 < length && IsHexDigit(s[q + 1])) {
        ++q;
        while (q < length && IsHexDigit(s[q]))
            ++q;
        return q;
    }
    return p;
}

} // namespace

// Only registers attributes and the sample; the scanning is written out in TokenizeLine instead of
// being described by rules.
TSynDfmSyn::TSynDfmSyn()
    : TJexHighlighter(QStringLiteral("Borland Forms"), QStringLiteral("SynDfmSyn1"),
                      QStringLiteral("Delphi/C++ Builder Form Files (*.dfm)|*.dfm"))
{
    using A = TSynHighlighterAttribute;
    m_identifier = AddAttribute(QStringLiteral("Identifier"));
    m_keyword = AddAttribute(QStringLiteral("Reserved Word"), clNone, A::fsBold);
    m_string = AddAttribute(QStringLiteral("String"), clBlue);
    m_number = AddAttribute(QStringLiteral("Number"), clRed);
    m_space = AddAttribute(QStringLiteral("Space"));
    m_symbol = AddAttribute(QStringLiteral("Symbol"));

    // The -1 stands in the place of the comment attribute, since no comment attribute is
    // registered here.
    SetDefaultAttributes({-1, m_identifier, m_keyword, m_string, m_space, m_symbol});
    SetSampleSource(QStringLiteral("object Form1: TForm1\n"
                                   "  Left = 192\n"
                                   "  Caption = 'Line one'#13#10'Line two'\n"
                                   "  Font.Color = $00FF8000\n"
                                   "  Scaled = False\n"
                                   "  Anchors = [akLeft, akTop]\n"
                                   "  Opacity = 0.75\n"
                                   "  Lines.Strings = (\n"
                                   "    'first'\n"
                                   "    'second')\n"
                                   "  Columns = <\n"
                                   "    item\n"
                                   "      Width = 64\n"
                                   "    end>\n"
                                   "  Picture.Data = {\n"
                                   "    0954506E67496D616765}\n"
                                   "  inherited Panel1: TPanel\n"
                                   "  end\n"
                                   "end\n"));
}

// Scans the line once from left to right. Each branch consumes one token and starts the loop
// again, so the order of the branches decides what a byte means. Only a binary block carries over
// to the next line.
TJexLineState TSynDfmSyn::TokenizeLine(const char* text, int length, TJexLineState state,
                                       TJexTokenList& tokens) const
{
    tokens.clear();
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    bool binary = state == kBinary;
    int p = 0;
    while (p < length) {
        const int start = p;
        const unsigned char c = s[p];
        // Tested before the binary state, so that the indentation of data lines is space and not
        // part of a number.
        if (IsBlank(c)) {
            while (p < length && IsBlank(s[p]))
                ++p;
            AppendToken(tokens, start, p - start, m_space);
            continue;
        }
        // Inside a block everything up to a blank or '}' is one number, without a check for hex
        // digits. The sample's last data line gives a 20-byte number and then the symbol '}'.
        if (binary) {
            if (c == '}') {
                // The rest of the line after '}' is scanned as ordinary text again.
                binary = false;
                AppendToken(tokens, p++, 1, m_symbol);
                continue;
            }
            while (p < length && !IsBlank(s[p]) && s[p] != '}')
                ++p;
            AppendToken(tokens, start, p - start, m_number);
            continue;
        }
        if (c == '{') {
            binary = true;
            AppendToken(tokens, p++, 1, m_symbol);
            continue;
        }
        // A '#' that starts no valid code fails this test and ends up as a symbol at the bottom of
        // the loop.
        if (c == '\'' || CharCodeEnd(s, length, p) > p) {
            // Quoted pieces ('' inside is a quote) and character codes, as one string.
            for (;;) {
                // For 'Line one'#13#10'Line two' the loop takes a quoted piece, two codes and
                // another piece, which makes a single token of 26 bytes.
                if (p < length && s[p] == '\'') {
                    ++p;
                    while (p < length) {
                        if (s[p] == '\'') {
                            // A doubled quote is stepped over as a pair, so 'it''s' does not end
                            // in the middle.
                            if (p + 1 < length && s[p + 1] == '\'') {
                                p += 2;
                                continue;
                            }
                            ++p;
                            break;
                        }
                        ++p;
                    }
                    // Look for a code directly after the closing quote. If the quote was never
                    // closed, p equals length here, CharCodeEnd returns p and the token ends with
                    // the line.
                    continue;
                }
                const int q = CharCodeEnd(s, length, p);
                if (q == p)
                    break;
                p = q;
            }
            AppendToken(tokens, start, p - start, m_string);
            continue;
        }
        if (c == '$' && p + 1 < length && IsHexDigit(s[p + 1])) {
            ++p;
            while (p < length && IsHexDigit(s[p]))
                ++p;
            AppendToken(tokens, start, p - start, m_number);
            continue;
        }
        if (IsDigit(c)) {
            while (p < length && IsDigit(s[p]))
                ++p;
            // The point belongs to the number only when a digit follows: 0.75 is one token, while
            // "1." leaves the point as a symbol.
            if (p + 1 < length && s[p] == '.' && IsDigit(s[p + 1])) {
                ++p;
                while (p < length && IsDigit(s[p]))
                    ++p;
            }
            // The exponent is read ahead with q, and p moves only once a digit is found. In 1.5E+3
            // all six bytes are taken; in "2end" the number stops after the 2.
            if (p < length && (s[p] | 0x20) == 'e') {
                int q = p + 1;
                if (q < length && (s[q] == '+' || s[q] == '-'))
                    ++q;
                if (q < length && IsDigit(s[q])) {
                    while (q < length && IsDigit(s[q]))
                        ++q;
                    p = q;
                }
            }
            AppendToken(tokens, start, p - start, m_number);
            continue;
        }
        if (IsWordStart(c)) {
            while (p < length && IsWordChar(s[p]))
                ++p;
            // The position of the word is not considered, so a property named Item is shown as a
            // reserved word too.
            AppendToken(tokens, start, p - start,
                        IsKeyword(text + start, p - start) ? m_keyword : m_identifier);
            continue;
        }
        // Whatever no branch has claimed becomes a symbol of one byte, including a '$' without a
        // hex digit after it.
        AppendToken(tokens, p++, 1, m_symbol);
    }
    // An unclosed string is not recorded, so the next line starts afresh.
    return binary ? kBinary : 0;
}
