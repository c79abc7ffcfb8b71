// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynXMLSyn.h"

#include <cctype>
#include <cstring>
#include <string_view>

namespace {

// The line state: bits 0-3 what is open; in a DOCTYPE, bits 4-11 the depth of its [ ].
enum TMode : TJexLineState
{
    // The mode a line ends in is returned by TokenizeLine and comes back as the next line's
    // `state`. Each value here must therefore fit the four bits that 0xF masks. Only kDoctype adds
    // its depth above them: a line that ends inside "<!DOCTYPE note [" returns 8 | (1 << 4) = 24.
    kText = 0,
    kComment = 1,
    kTag = 2,
    // Entered after '=' and kept across white space and line ends, so that the next unquoted word
    // is coloured as a value, not as an attribute name.
    kAfterEquals = 3,
    kDouble = 4,
    kSingle = 5,
    kCData = 6,
    kInstruction = 7,
    kDoctype = 8
};

bool IsSpace(unsigned char c)
{
    return c == ' ' || c == '\t' || c == '\f' || c == '\v';
}

bool IsNameStart(unsigned char c)
{
    // Bytes from 0x80 up count as letters, which keeps a multi-byte character in a name in one
    // piece. The parameter is unsigned because std::isalpha is undefined for negative values other
    // than EOF.
    return std::isalpha(c) != 0 || c == '_' || c == ':' || c >= 0x80;
}

bool IsNameChar(unsigned char c)
{
    return IsNameStart(c) || std::isdigit(c) != 0 || c == '-' || c == '.';
}

bool StartsWith(const char* text, int length, int p, std::string_view word)
{
    // p must not exceed length: a negative difference would turn into a huge size_t.
    return std::string_view(text + p, static_cast<size_t>(length - p)).starts_with(word);
}

// The end of `close` searched from p (past it), or -1.
int FindEnd(const char* text, int length, int p, std::string_view close)
{
    // The result is the position after the marker, so it can serve directly as a token's end: in
    // "a-->b" searched from 0, "-->" is found at 1 and 4 is returned.
    const size_t at = std::string_view(text + p, static_cast<size_t>(length - p)).find(close);
    return at == std::string_view::npos ? -1 : p + static_cast<int>(at + close.size());
}

// The end of a character or entity reference ("&lt;", "&#60;", "&#x3C;") at p, or -1.
int ReferenceEnd(const unsigned char* s, int length, int p)
{
    // Works for "&#x3C;" as follows: '#' and 'x' are skipped, the digits run from 3 to 4, the ';'
    // stands at 5 and 6 is returned. "&amp" without its semicolon gives -1, as does an upper-case
    // "&#X3C;", since 'X' is neither the hex mark nor a decimal digit.
    int q = p + 1;
    if (q < length && s[q] == '#') {
        ++q;
        const bool hex = q < length && s[q] == 'x';
        if (hex)
            ++q;
        const int digits = q;
        while (q < length && (hex ? std::isxdigit(s[q]) != 0 : std::isdigit(s[q]) != 0))
            ++q;
        // At least one digit is needed, so "&#;" and "&#x;" are no references.
        if (q == digits)
            return -1;
    } else {
        if (q >= length || !IsNameStart(s[q]))
            return -1;
        while (q < length && IsNameChar(s[q]))
            ++q;
    }
    return q < length && s[q] == ';' ? q + 1 : -1;
}

} // namespace

// The component name is also the section under which SaveHighlighterConfig and
// LoadHighlighterConfig keep the colours, and the attribute names are the keys in it, so renaming
// either cuts the link to stored settings. The language name, component name and filter also stand
// in the XML entry of CatalogueLanguages.
TSynXMLSyn::TSynXMLSyn()
    : TJexHighlighter(
          QStringLiteral("XML"), QStringLiteral("SynXMLSyn1"),
          QStringLiteral("XML Document (*.xml,*.xsd,*.xsl,*.xslt)|*.xml;*.xsd;*.xsl;*.xslt"))
{
    using A = TSynHighlighterAttribute;
    m_comment = AddAttribute(QStringLiteral("Comment"), clGray, A::fsItalic);
    m_cdata = AddAttribute(QStringLiteral("CDATA"), clOlive);
    m_doctype = AddAttribute(QStringLiteral("DOCTYPE"), clPurple);
    m_element = AddAttribute(QStringLiteral("Element"), clNavy, A::fsBold);
    m_escape = AddAttribute(QStringLiteral("Escape"), clTeal);
    m_key = AddAttribute(QStringLiteral("Key"), clRed);
    m_instruction = AddAttribute(QStringLiteral("Processing Instruction"), clPurple);
    m_space = AddAttribute(QStringLiteral("Space"));
    m_string = AddAttribute(QStringLiteral("String"), clBlue);
    m_symbol = AddAttribute(QStringLiteral("Symbol"), clMaroon);
    m_text = AddAttribute(QStringLiteral("Text"));

    SetDefaultAttributes({m_comment, m_element, -1, m_string, m_space, m_symbol});
    SetSampleSource(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                   "<!DOCTYPE note [\n"
                                   "  <!ENTITY writer \"Ann\">\n"
                                   "]>\n"
                                   "<!-- Syntax highlighting -->\n"
                                   "<note lang='de' xmlns:x=\"urn:x\">\n"
                                   "  <to>Tom &amp; &writer; &#x263A; (braces) {text}</to>\n"
                                   "  <x:body><![CDATA[if (a < b) { c(); }]]></x:body>\n"
                                   "  <empty/>\n"
                                   "</note>\n"));
}

// Each pass of the loop looks at the byte at p, emits the token or tokens that cover p up to q and
// goes on at q. Every branch moves q at least one byte forward, which is what ends the loop, and
// the tokens cover the line without gaps. An empty line yields no tokens and hands its mode on.
TJexLineState TSynXMLSyn::TokenizeLine(const char* text, int length, TJexLineState state,
                                       TJexTokenList& tokens) const
{
    tokens.clear();
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    TJexLineState mode = state & 0xF;
    TJexLineState depth = (state >> 4) & 0xFF;
    int p = 0;
    while (p < length) {
        const unsigned char c = s[p];
        int q = p + 1;
        switch (mode) {
        case kComment:
        case kCData:
        case kInstruction: {
            const std::string_view close =
                mode == kComment ? "-->" : (mode == kCData ? "]]>" : "?>");
            const int attribute =
                mode == kComment ? m_comment : (mode == kCData ? m_cdata : m_instruction);
            // Without the closing marker the rest of the line belongs to the section and the mode
            // stays, so the next line carries on in it.
            const int end = FindEnd(text, length, p, close);
            q = end < 0 ? length : end;
            if (end >= 0)
                mode = kText;
            AppendToken(tokens, p, q - p, attribute);
            break;
        }
        case kDoctype:
            // Up to the '>' outside the internal subset's brackets; quoted text may hold
            // either bracket, which is rare enough to ignore.
            q = p;
            // The '>' of a declaration inside the subset does not end the DOCTYPE, because depth
            // is 1 there; in the line "]>" the bracket brings it to 0 and the '>' then ends it.
            // That '>' is still part of the token, since q moves on before the loop tests the mode
            // again.
            while (q < length && mode == kDoctype) {
                if (s[q] == '[')
                    depth = depth < 0xFF ? depth + 1 : depth;
                else if (s[q] == ']' && depth > 0)
                    --depth;
                else if (s[q] == '>' && depth == 0)
                    mode = kText;
                ++q;
            }
            AppendToken(tokens, p, q - p, m_doctype);
            break;
        case kDouble:
        case kSingle: {
            const void* end = std::memchr(text + p, mode == kDouble ? '"' : '\'',
                                          static_cast<size_t>(length - p));
            q = end ? static_cast<int>(static_cast<const char*>(end) - text) + 1 : length;
            // Back to kTag and not to kAfterEquals: the value is complete, and a following word is
            // an attribute name again.
            if (end)
                mode = kTag;
            AppendToken(tokens, p, q - p, m_string);
            break;
        }
        case kTag:
        case kAfterEquals:
            if (IsSpace(c)) {
                while (q < length && IsSpace(s[q]))
                    ++q;
                AppendToken(tokens, p, q - p, m_space);
            } else if (c == '"' || c == '\'') {
                // Only the opening quote is taken here. The rest is left to the kDouble and
                // kSingle case, which also works when the quote is the last byte of the line and
                // the value begins on the next.
                AppendToken(tokens, p, 1, m_string);
                mode = c == '"' ? kDouble : kSingle;
            } else if (c == '>' || c == '/' || c == '=') {
                AppendToken(tokens, p, 1, m_symbol);
                // A '/' also ends the wait for a value: in "a=/x" the '/' is a symbol and x is
                // coloured as a key.
                mode = c == '>' ? kText : (c == '=' ? kAfterEquals : kTag);
            } else {
                while (q < length && !IsSpace(s[q]) && !std::strchr("/>=\"'", s[q]))
                    ++q;
                // In "lang=de x" lang is a key, de a string and x a key again, since one word uses
                // up kAfterEquals.
                AppendToken(tokens, p, q - p, mode == kAfterEquals ? m_string : m_key);
                mode = kTag;
            }
            break;
        default: // kText
            if (IsSpace(c)) {
                while (q < length && IsSpace(s[q]))
                    ++q;
                AppendToken(tokens, p, q - p, m_space);
            } else if (c == '&') {
                const int end = ReferenceEnd(s, length, p);
                // An '&' that starts no complete reference becomes a one-byte text token, and
                // scanning resumes right behind it.
                if (end > 0)
                    q = end;
                AppendToken(tokens, p, q - p, end > 0 ? m_escape : m_text);
            } else if (c == '<' && StartsWith(text, length, p, "<!--")) {
                // The tests for "<!--" and "<![CDATA[" must come before the one for "<!", which
                // would match both and treat them as a DOCTYPE. Since the opening is its own
                // token, the search for "-->" starts after it, and "<!-->" does not close itself.
                q = p + 4;
                AppendToken(tokens, p, 4, m_comment);
                mode = kComment;
            } else if (c == '<' && StartsWith(text, length, p, "<![CDATA[")) {
                q = p + 9;
                AppendToken(tokens, p, 9, m_cdata);
                mode = kCData;
            } else if (c == '<' && StartsWith(text, length, p, "<?")) {
                q = p + 2;
                AppendToken(tokens, p, 2, m_instruction);
                mode = kInstruction;
            } else if (c == '<' && StartsWith(text, length, p, "<!")) {
                q = p + 2;
                AppendToken(tokens, p, 2, m_doctype);
                mode = kDoctype;
                depth = 0;
            } else if (c == '<' && q < length &&
                       (IsNameStart(s[q]) ||
                        (s[q] == '/' && q + 1 < length && IsNameStart(s[q + 1])))) {
                // The symbol token is "<" or "</", the name after it the element. A '<' followed
                // by neither a name nor '/' and a name does not get here, so "a < b" stays text.
                if (s[q] == '/')
                    ++q;
                AppendToken(tokens, p, q - p, m_symbol);
                const int name = q;
                while (q < length && IsNameChar(s[q]))
                    ++q;
                AppendToken(tokens, name, q - name, m_element);
                mode = kTag;
            } else {
                // Since q starts at p + 1, a '<' that opened nothing is taken as text here instead
                // of stopping the loop on itself.
                while (q < length && !IsSpace(s[q]) && s[q] != '<' && s[q] != '&')
                    ++q;
                AppendToken(tokens, p, q - p, m_text);
            }
            break;
        }
        p = q;
    }
    // The depth is added for kDoctype alone, so every other mode has exactly one state value.
    return mode == kDoctype ? mode | (depth << 4) : mode;
}
