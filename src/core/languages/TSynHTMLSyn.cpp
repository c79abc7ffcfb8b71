// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynHTMLSyn.h"

#include <QStringList>

#include <cctype>
#include <cstring>
#include <string_view>

namespace {

// The line state: bits 0-3 what is open, bits 4-5 whether the tag being read opens a raw text
// element (or, in kRaw, which one is open), bit 6 the tag is a declaration (<!DOCTYPE ...>).
enum TMode : TJexLineState
{
    // State 0 therefore means plain text with nothing open, neither a raw element nor a
    // declaration.
    kText = 0,
    kComment = 1,
    kTag = 2,
    // This mode outlasts spaces and line ends, so in "a = b" the b is still read as a value and
    // not as another attribute name.
    kAfterEquals = 3,
    kDouble = 4,
    kSingle = 5,
    // It needs a nonzero raw value beside it, because RawEnd uses that to choose the end tag to
    // look for.
    kRaw = 6
};
// The raw values are kept unshifted and move to bits 4-5 only when the state is packed, whereas
// kDeclaration is already in its final place.
constexpr TJexLineState kRawScript = 1;
constexpr TJexLineState kRawStyle = 2;
constexpr TJexLineState kDeclaration = 0x40;

bool IsSpace(unsigned char c)
{
    return c == ' ' || c == '\t' || c == '\f' || c == '\v';
}

bool IsAsciiLetter(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsAsciiAlnum(unsigned char c)
{
    return IsAsciiLetter(c) || (c >= '0' && c <= '9');
}

// Bytes from 0x80 up count as name characters, so a multi-byte character does not break a name in
// two. The hyphen keeps my-widget in one piece.
bool IsNameChar(unsigned char c)
{
    return IsAsciiAlnum(c) || c == '-' || c == '_' || c == ':' || c == '.' || c >= 0x80;
}

// Whether text[p...] starts with `word` (lower case), ignoring the case of ASCII letters.
bool StartsWithNoCase(const unsigned char* s, int length, int p, const char* word)
{
    const int n = static_cast<int>(std::strlen(word));
    // This test comes before any read, so `length` may also be a nearer limit than the line's end;
    // TokenizeLine passes the end of a tag name.
    if (p + n > length)
        return false;
    for (int i = 0; i < n; ++i) {
        unsigned char c = s[p + i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<unsigned char>(c - 'A' + 'a');
        if (c != static_cast<unsigned char>(word[i]))
            return false;
    }
    return true;
}

// The end of a character reference ("&amp;", "&#38;", "&#x26;") at p, or -1.
int EntityEnd(const unsigned char* s, int length, int p)
{
    int q = p + 1;
    if (q < length && s[q] == '#') {
        ++q;
        const bool hex = q < length && (s[q] == 'x' || s[q] == 'X');
        // For "&#x26;" at p = 0, digits becomes 3, the loop stops at the ';' at 5 and the result
        // is 6.
        if (hex)
            ++q;
        const int digits = q;
        while (q < length && (hex ? std::isxdigit(s[q]) != 0 : (s[q] >= '0' && s[q] <= '9')))
            ++q;
        // "&#;" and "&#x;" have no digits and are no references.
        if (q == digits)
            return -1;
    } else {
        // A named reference is judged by its form alone, a letter and then letters or digits; no
        // list of names is consulted.
        if (q >= length || !IsAsciiLetter(s[q]))
            return -1;
        while (q < length && IsAsciiAlnum(s[q]))
            ++q;
    }
    // The semicolon is required, and it is included in the returned end.
    return q < length && s[q] == ';' ? q + 1 : -1;
}

// The start of the end tag of an open <script> or <style> at or after p, or -1.
int RawEnd(const unsigned char* s, int length, int p, TJexLineState raw)
{
    const char* tag = raw == kRawScript ? "</script" : "</style";
    const int n = static_cast<int>(std::strlen(tag));
    for (int q = p; q + n <= length; ++q) {
        if (s[q] != '<' || !StartsWithNoCase(s, length, q, tag))
            continue;
        // The name must end here: "</scripts>" does not close a script, while "</script" as the
        // last thing on the line does.
        if (q + n == length || IsSpace(s[q + n]) || s[q + n] == '>' || s[q + n] == '/')
            return q;
    }
    return -1;
}

} // namespace

TSynHTMLSyn::TSynHTMLSyn()
    : TJexHighlighter(QStringLiteral("HTML"), QStringLiteral("SynHTMLSyn1"),
                      QStringLiteral("HTML Document (*.htm,*.html)|*.htm;*.html"))
{
    using A = TSynHighlighterAttribute;
    m_comment = AddAttribute(QStringLiteral("Comment"), clGray, A::fsItalic);
    m_escape = AddAttribute(QStringLiteral("Escape"), clTeal);
    m_identifier = AddAttribute(QStringLiteral("Identifier"), clNavy);
    m_key = AddAttribute(QStringLiteral("Key"), clRed);
    m_keyword = AddAttribute(QStringLiteral("Reserved Word"), clNavy, A::fsBold);
    m_space = AddAttribute(QStringLiteral("Space"));
    m_string = AddAttribute(QStringLiteral("String"), clBlue);
    m_symbol = AddAttribute(QStringLiteral("Symbol"), clMaroon);
    m_text = AddAttribute(QStringLiteral("Text"));

    const QStringList tags =
        QStringLiteral(
            "a abbr acronym address applet area article aside audio b base basefont bdi bdo "
            "bgsound big blink blockquote body br button canvas caption center cite code col "
            "colgroup data datalist dd del details dfn dialog dir div dl dt em embed fieldset "
            "figcaption figure font footer form frame frameset h1 h2 h3 h4 h5 h6 head header "
            "hgroup hr html i iframe img input ins isindex kbd keygen label legend li link main "
            "map mark marquee menu meta meter nav nobr noembed noframes noscript object ol "
            "optgroup option output p param picture pre progress q rp rt ruby s samp script "
            "search section select slot small source span strike strong style sub summary sup "
            "table tbody td template textarea tfoot th thead time title tr track tt u ul var "
            "video wbr xmp")
            .split(QLatin1Char(' '));
    // Each name is stored with the attribute its token will get, so m_keyword has to be registered
    // before this loop. TokenizeLine uses the result of Find directly as an attribute.
    for (const QString& tag : tags)
        m_tags.Add(tag.toStdString(), m_keyword);
    m_tags.Build();

    SetDefaultAttributes({m_comment, m_identifier, m_keyword, m_string, m_space, m_symbol});
    SetSampleSource(QStringLiteral("<!DOCTYPE html>\n"
                                   "<!-- Syntax highlighting\n"
                                   "     over two lines -->\n"
                                   "<html lang=\"de\">\n"
                                   "<body class='main' hidden>\n"
                                   "  <p id=intro>Fish &amp; chips &#8364; 3</p>\n"
                                   "  <my-widget data-x=\"1\n"
                                   "     2\"/>\n"
                                   "</body>\n"
                                   "</html>\n"));
}

// Each pass of the loop reads one piece from p to q in the current mode, appends its tokens and
// may change the mode. What is still open at the end goes into the returned state, which the
// caller has to pass in with the following line. An empty line appends nothing and hands on what
// was open.
TJexLineState TSynHTMLSyn::TokenizeLine(const char* text, int length, TJexLineState state,
                                        TJexTokenList& tokens) const
{
    tokens.clear();
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    TJexLineState mode = state & 0xF;
    TJexLineState raw = (state >> 4) & 3;
    bool declaration = (state & kDeclaration) != 0;
    int p = 0;
    while (p < length) {
        const unsigned char c = s[p];
        int q = p + 1;
        switch (mode) {
        case kComment: {
            // The view ends with the line, so the search cannot run into text beyond it.
            const size_t end =
                std::string_view(text + p, static_cast<size_t>(length - p)).find("-->");
            q = end == std::string_view::npos ? length : p + static_cast<int>(end) + 3;
            if (end != std::string_view::npos)
                mode = kText;
            AppendToken(tokens, p, q - p, m_comment);
            break;
        }
        case kRaw: {
            const int end = RawEnd(s, length, p, raw);
            q = end < 0 ? length : end;
            // The end tag itself is not consumed here. The next pass reads it in kText like any
            // other tag.
            if (end >= 0) {
                mode = kText;
                raw = 0;
            }
            // With "<script></script>" the end tag starts right at p and nothing is appended. The
            // loop still advances, because the mode has changed to kText, which consumes the '<'.
            if (q > p)
                AppendToken(tokens, p, q - p, m_text);
            break;
        }
        case kDouble:
        case kSingle: {
            const char quote = mode == kDouble ? '"' : '\'';
            const void* end = std::memchr(text + p, quote, static_cast<size_t>(length - p));
            // The closing quote belongs to this token; the opening one was appended on its own
            // with the same attribute. Without a closing quote the mode stays, and the value goes
            // on in the next line.
            q = end ? static_cast<int>(static_cast<const char*>(end) - text) + 1 : length;
            if (end)
                mode = kTag;
            AppendToken(tokens, p, q - p, m_string);
            break;
        }
        case kAfterEquals:
        case kTag:
            if (IsSpace(c)) {
                while (q < length && IsSpace(s[q]))
                    ++q;
                AppendToken(tokens, p, q - p, m_space);
            } else if (c == '>') {
                AppendToken(tokens, p, 1, m_symbol);
                // The raw value set at the tag's name takes effect only here, after the
                // attributes. A slash before the '>' makes no difference: "<script/>" opens a raw
                // body too.
                mode = raw != 0 && !declaration ? kRaw : kText;
                // raw must survive into kRaw, since later lines learn from it which end tag closes
                // the body.
                raw = mode == kRaw ? raw : 0;
                declaration = false;
            } else if (c == '"' || c == '\'') {
                AppendToken(tokens, p, 1, m_string);
                mode = c == '"' ? kDouble : kSingle;
            } else if (mode == kAfterEquals) {
                // A bare value.
                while (q < length && !IsSpace(s[q]) && s[q] != '>')
                    ++q;
                // Only a space or '>' ends the value, so in href=/a/b> it is all of /a/b. A
                // leading quote never gets here, as the branch above takes it.
                AppendToken(tokens, p, q - p, m_string);
                mode = kTag;
            } else if (c == '/' || c == '=') {
                AppendToken(tokens, p, 1, m_symbol);
                // Inside a declaration '=' is a mere symbol and the words after it stay
                // identifiers. Quoted values work there all the same, because quotes are tested
                // first.
                if (c == '=' && !declaration)
                    mode = kAfterEquals;
            } else {
                // strchr also matches the terminating zero, so a zero byte in the line ends the
                // name. Since q starts at p + 1, the loop moves on even then.
                while (q < length && !IsSpace(s[q]) && !std::strchr("/>=\"'", s[q]))
                    ++q;
                AppendToken(tokens, p, q - p, declaration ? m_identifier : m_key);
            }
            break;
        default: // kText
            if (IsSpace(c)) {
                while (q < length && IsSpace(s[q]))
                    ++q;
                AppendToken(tokens, p, q - p, m_space);
            } else if (c == '&') {
                const int end = EntityEnd(s, length, p);
                // If there is no reference, q stays at p + 1: the '&' alone becomes text and what
                // follows is read afresh.
                if (end > 0)
                    q = end;
                AppendToken(tokens, p, q - p, end > 0 ? m_escape : m_text);
            } else if (c == '<' && StartsWithNoCase(s, length, p, "<!--")) {
                // This case must precede the one for "<!", which would otherwise take the comment
                // for a declaration.
                q = p + 4;
                AppendToken(tokens, p, 4, m_comment);
                mode = kComment;
            } else if (c == '<' && q < length && (s[q] == '!' || s[q] == '?')) {
                ++q;
                AppendToken(tokens, p, 2, m_symbol);
                const int word = q;
                while (q < length && IsNameChar(s[q]))
                    ++q;
                // The word may be missing, as in "<! ", and then no empty token is appended.
                if (q > word)
                    AppendToken(tokens, word, q - word, m_keyword);
                mode = kTag;
                declaration = true;
            } else if (c == '<' && q < length &&
                       (IsAsciiLetter(s[q]) ||
                        (s[q] == '/' && q + 1 < length && IsAsciiLetter(s[q + 1])))) {
                // q is on the slash or on the first letter of the name. A '<' before anything
                // else, as in "1 < 2", falls through to plain text.
                const bool endTag = s[q] == '/';
                if (endTag)
                    ++q;
                AppendToken(tokens, p, q - p, m_symbol);
                const int name = q;
                while (q < length && IsNameChar(s[q]))
                    ++q;
                const int tag = m_tags.Find(text + name, q - name);
                AppendToken(tokens, name, q - name, tag >= 0 ? tag : m_identifier);
                mode = kTag;
                raw = 0;
                // Passing q as the length confines the comparison to the name, and the length test
                // rejects longer names such as "script-x". End tags leave raw at 0, so "</script>"
                // does not open a body.
                if (!endTag && StartsWithNoCase(s, q, name, "script") && q - name == 6)
                    raw = kRawScript;
                else if (!endTag && StartsWithNoCase(s, q, name, "style") && q - name == 5)
                    raw = kRawStyle;
            } else {
                // The scan starts after c, so a '<' that opens no tag is consumed instead of
                // stopping the loop on the spot.
                while (q < length && !IsSpace(s[q]) && s[q] != '<' && s[q] != '&')
                    ++q;
                AppendToken(tokens, p, q - p, m_text);
            }
            break;
        }
        p = q;
    }
    // A line that ends inside the quotes of <script src="a gives 4 | (1 << 4) = 0x14, and the next
    // line resumes in kDouble with the script still pending.
    return mode | (raw << 4) | (declaration ? kDeclaration : 0);
}
