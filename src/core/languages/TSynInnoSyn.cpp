// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynInnoSyn.h"

#include "core/highlight/uSigilVariables.h"

namespace {

// Lines of the [Code] section carry this bit above the Pascal rules' own state, which never
// reaches it (their comments do not nest).
constexpr TJexLineState kCode = 0x80000000u;

// Blanks are the space and the tab alone, so a carriage return or any other control character
// counts as text to the trimming code here.
inline bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Section names, keys and parameter names share this test. Widening it also changes which lines
// IsSectionHeader accepts, and so where a [Code] section ends.
inline bool IsKeyChar(char c)
{
    return IsWordChar(static_cast<unsigned char>(c)) || c == '.';
}

// Returns `length` when nothing but blanks is left, so a caller has to compare the result with its
// limit before reading the character there.
int SkipBlanks(const char* s, int length, int p)
{
    while (p < length && IsBlank(s[p]))
        ++p;
    return p;
}

// Blanks as spaces, the rest as `attribute`: leading and trailing blanks of [start, end).
void EmitTrimmed(TJexTokenList& tokens, const char* s, int start, int end, int attribute, int space)
{
    // In a range of blanks alone `a` reaches `end`, the backward scan stops at once, and the first
    // piece covers everything while the other two have length 0.
    int a = SkipBlanks(s, end, start);
    int b = end;
    while (b > a && IsBlank(s[b - 1]))
        --b;
    AppendToken(tokens, start, a - start, space);
    AppendToken(tokens, a, b - a, attribute);
    AppendToken(tokens, b, end - b, space);
}

// Whether the line is a section header: "[Name]" alone, blanks around it allowed.
bool IsSectionHeader(const char* s, int length, int first)
{
    // `first` has to be the index of the first non-blank, or the line's length if there is none.
    if (first >= length || s[first] != '[')
        return false;
    int end = length;
    while (end > first && IsBlank(s[end - 1]))
        --end;
    // Three characters are the least a header can have: "[]" fails here and "[x]" passes.
    if (end - first < 3 || s[end - 1] != ']')
        return false;
    // The strict test on the name keeps a Pascal line such as "[1, 2]" from ending the [Code]
    // section, as its comma and blank are no key characters.
    for (int i = first + 1; i < end - 1; ++i)
        if (!IsKeyChar(s[i]))
            return false;
    return true;
}

// Setting bit 0x20 folds ASCII capitals to small letters: 'O' (0x4F) becomes 'o' (0x6F). It would
// also equate some punctuation, such as '[' and '{', so `word` should consist of letters.
bool SameNoCase(const char* s, int length, const char* word)
{
    int i = 0;
    for (; i < length && word[i]; ++i)
        if ((s[i] | 0x20) != (word[i] | 0x20))
            return false;
    // Both texts have to end together: against "Code", "Cod" leaves a letter of the word and
    // "Codes" a letter of the line, and both fail.
    return i == length && !word[i];
}

} // namespace

// The script's own attributes have to be registered before the table for the Pascal rules is
// built, because that table is filled by searching them by name. m_pascal is a member and
// therefore complete before this body runs.
TSynInnoSyn::TSynInnoSyn()
    : TJexHighlighter(QStringLiteral("Inno Setup Script"), QStringLiteral("SynInnoSyn1"),
                      QStringLiteral("Inno Setup Script files (*.iss)|*.iss"))
{
    using A = TSynHighlighterAttribute;
    m_std = AddStandardAttributes();
    m_section = AddAttribute(QStringLiteral("Section"), clNavy, A::fsBold);
    m_key = AddAttribute(QStringLiteral("Key"), clMaroon);
    m_text = AddAttribute(QStringLiteral("Text"));
    m_constant = AddAttribute(QStringLiteral("Constant"), clPurple);
    m_preprocessor = AddAttribute(QStringLiteral("Preprocessor"), clTeal);

    // The Pascal rules' attributes by name; any other shows as an identifier.
    m_fromPascal.fill(m_std.Identifier);
    // Index i counts in the Pascal highlighter's attribute list and j in this one's. The second
    // bound keeps i inside the fixed array; a Pascal attribute past its end has no entry, and
    // TokenizeLine shows it like attribute 0.
    for (int i = 0; i < m_pascal.TokenAttributeCount() && i < int(m_fromPascal.size()); ++i)
        for (int j = 0; j < TokenAttributeCount(); ++j)
            if (TokenAttribute(j).Name == m_pascal.TokenAttribute(i).Name)
                m_fromPascal[i] = j;

    SetDefaultAttributes(
        {m_std.Comment, m_std.Identifier, m_std.Keyword, m_std.String, m_std.Space, m_std.Symbol});
    SetSampleSource(
        QStringLiteral("; Syntax highlighting\n"
                       "#define AppName \"Sample\"\n"
                       "[Setup]\n"
                       "AppName={#AppName}\n"
                       "DefaultDirName={autopf}\\Sample\n"
                       "\n"
                       "[Files]\n"
                       "Source: \"Sample.exe\"; DestDir: \"{app}\"; Flags: ignoreversion\n"
                       "\n"
                       "[Code]\n"
                       "function InitializeSetup(): Boolean;\n"
                       "begin\n"
                       "  { Always go on }\n"
                       "  Result := 1 > 0;\n"
                       "  Log('Start');\n"
                       "end;\n"));
}

void TSynInnoSyn::EmitValue(const char* s, int start, int end, int attribute,
                            TJexTokenList& tokens) const
{
    // `p` scans ahead while `run` marks where text not yet emitted begins. For "a{app}b" the text
    // [0, 1), the constant [1, 6) and the text [6, 7) come out in that order, without gaps.
    int p = start;
    int run = start;
    while (p < end) {
        if (s[p] != '{') {
            ++p;
            continue;
        }
        if (p + 1 < end && s[p + 1] == '{') { // "{{" is a brace of the text
            p += 2;
            continue;
        }
        // A constant up to its matching brace; constants nest ({code:F|{app}}).
        int depth = 0;
        // The depth for "{code:F|{app}}" goes 1, 2, 1, 0, so the constant ends at the last brace
        // and not at the first closing one.
        int q = p;
        for (; q < end; ++q) {
            if (s[q] == '{')
                ++depth;
            else if (s[q] == '}' && --depth == 0)
                break;
        }
        // Without a matching brace nothing is a constant: `run` stays where it was, and the final
        // append emits the rest, brace included, as plain value.
        if (q >= end) {
            p = end;
            break;
        }
        AppendToken(tokens, run, p - run, attribute);
        AppendToken(tokens, p, q + 1 - p, m_constant);
        p = run = q + 1;
    }
    AppendToken(tokens, run, end - run, attribute);
}

void TSynInnoSyn::EmitParameters(const char* s, int length, int p, TJexTokenList& tokens) const
{
    // Each round takes one parameter together with the ';' after it. The pieces are appended from
    // left to right and join up, so every character of the line lands in one of them.
    while (p < length) {
        // Name, ':', blanks.
        const int nameStart = SkipBlanks(s, length, p);
        AppendToken(tokens, p, nameStart - p, m_std.Space);
        int q = nameStart;
        while (q < length && IsKeyChar(s[q]))
            ++q;
        AppendToken(tokens, nameStart, q - nameStart, m_key);
        p = SkipBlanks(s, length, q);
        AppendToken(tokens, q, p - q, m_std.Space);
        // A name without a colon is still shown as a key, and what follows it is handled as an
        // unquoted value below.
        if (p < length && s[p] == ':') {
            AppendToken(tokens, p, 1, m_std.Symbol);
            q = SkipBlanks(s, length, p + 1);
            AppendToken(tokens, p + 1, q - p - 1, m_std.Space);
            p = q;
        }
        // A quoted value up to its closing quote; "" stands for a quote.
        if (p < length && s[p] == '"') {
            q = p + 1;
            // The quoted value is skipped as a whole, so the ';' in "a;b" does not end the
            // parameter. If the closing quote is missing, the string runs to the end of the line.
            while (q < length) {
                if (s[q] == '"') {
                    if (q + 1 < length && s[q + 1] == '"') {
                        q += 2;
                        continue;
                    }
                    ++q;
                    break;
                }
                ++q;
            }
            EmitValue(s, p, q, m_std.String, tokens);
            p = q;
        }
        // Whatever else up to the ';' that ends the parameter.
        q = p;
        // After a quoted value this range is usually empty. Stray text between the closing quote
        // and the ';' is shown as an ordinary value.
        while (q < length && s[q] != ';')
            ++q;
        if (q > p) {
            int a = SkipBlanks(s, q, p);
            int b = q;
            while (b > a && IsBlank(s[b - 1]))
                --b;
            AppendToken(tokens, p, a - p, m_std.Space);
            EmitValue(s, a, b, m_text, tokens);
            AppendToken(tokens, b, q - b, m_std.Space);
        }
        if (q < length)
            AppendToken(tokens, q, 1, m_std.Symbol);
        // When no ';' was found, q equals length and p becomes length + 1, which ends the loop
        // just as well.
        p = q + 1;
    }
}

// The state holds only whether the line is in [Code] and, if so, the Pascal rules' state. The kind
// of any other section is not remembered, so such lines are classified by their shape alone.
TJexLineState TSynInnoSyn::TokenizeLine(const char* text, int length, TJexLineState state,
                                        TJexTokenList& tokens) const
{
    const char* s = text;
    const int first = SkipBlanks(s, length, 0);
    const bool code = state & kCode;
    const TJexLineState pascalState = state & ~kCode;

    // Pascal Script goes on up to the next section header outside a comment or string, with
    // preprocessor lines ("#include", "#ifdef") among it.
    if (code && !(pascalState == 0 && IsSectionHeader(s, length, first))) {
        // With a Pascal state other than 0 the line begins inside an open construct, and its '#'
        // belongs to that. A digit after '#' is ruled out because "#13" is a character constant in
        // Pascal.
        if (pascalState == 0 && first + 1 < length && s[first] == '#' &&
            IsWordStart(static_cast<unsigned char>(s[first + 1])) &&
            !(s[first + 1] >= '0' && s[first + 1] <= '9')) {
            tokens.clear();
            EmitTrimmed(tokens, s, 0, length, m_preprocessor, m_std.Space);
            return kCode;
        }
        // The Pascal rules get their state without the kCode bit, which is put back on the way
        // out.
        const TJexLineState end = m_pascal.TokenizeLine(text, length, pascalState, tokens);
        // The tokens carry indexes into the Pascal highlighter's attribute list. Left
        // untranslated, they would pick unrelated attributes of this one.
        for (TJexToken& t : tokens)
            t.Attribute = t.Attribute >= 0 && t.Attribute < int(m_fromPascal.size())
                              ? m_fromPascal[t.Attribute]
                              : m_fromPascal[0];
        return kCode | (end & ~kCode);
    }

    tokens.clear();
    AppendToken(tokens, 0, first, m_std.Space);
    if (first >= length)
        return code ? kCode : 0;
    if (s[first] == ';') {
        EmitTrimmed(tokens, s, first, length, m_std.Comment, m_std.Space);
        return 0;
    }
    if (s[first] == '#') {
        EmitTrimmed(tokens, s, first, length, m_preprocessor, m_std.Space);
        return 0;
    }
    // This is looser than IsSectionHeader: outside [Code] any line starting with '[' counts as a
    // header, even with text after the ']' or with no ']' at all.
    if (s[first] == '[') {
        int close = first + 1;
        while (close < length && s[close] != ']')
            ++close;
        const int end = close < length ? close + 1 : length;
        AppendToken(tokens, first, end - first, m_section);
        EmitTrimmed(tokens, s, end, length, m_text, m_std.Space);
        // For "[Code]" close is 5, so four characters are compared. The name is not trimmed, and a
        // header left unclosed never starts the Pascal rules.
        return close < length && SameNoCase(s + first + 1, close - first - 1, "Code") ? kCode : 0;
    }
    // "Key=Value" of a setting section, or the "Name: value; ..." list of an entry.
    int q = first;
    while (q < length && IsKeyChar(s[q]))
        ++q;
    const int afterKey = SkipBlanks(s, length, q);
    // The first sign after the key decides. In "Dir=C:\x" that is '=', so the later colon is part
    // of the value and the line is no parameter list.
    if (q > first && afterKey < length && s[afterKey] == '=') {
        AppendToken(tokens, first, q - first, m_key);
        AppendToken(tokens, q, afterKey - q, m_std.Space);
        AppendToken(tokens, afterKey, 1, m_std.Symbol);
        const int value = SkipBlanks(s, length, afterKey + 1);
        AppendToken(tokens, afterKey + 1, value - afterKey - 1, m_std.Space);
        int b = length;
        while (b > value && IsBlank(s[b - 1]))
            --b;
        EmitValue(s, value, b, m_text, tokens);
        AppendToken(tokens, b, length - b, m_std.Space);
    } else if (q > first && afterKey < length && s[afterKey] == ':') {
        // Starts again from `first`, since EmitParameters scans the name itself. Nothing after the
        // leading blanks has been appended at this point.
        EmitParameters(s, length, first, tokens);
    } else {
        // Lines of neither shape, among them those starting with '=' or a quote, are plain text
        // whose constants still stand out.
        int b = length;
        while (b > first && IsBlank(s[b - 1]))
            --b;
        EmitValue(s, first, b, m_text, tokens);
        AppendToken(tokens, b, length - b, m_std.Space);
    }
    return 0;
}
