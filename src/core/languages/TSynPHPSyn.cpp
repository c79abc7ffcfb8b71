// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynPHPSyn.h"

#include "core/highlight/uSigilVariables.h"

#include <cstring>
#include <string_view>

namespace {

// States of our own, beside those of the rule tokenizer (whose "open" field never holds
// these values): inside a '/** */' comment; inside a heredoc or nowdoc, whose closing name
// is kept as a 28-bit hash above the four low bits.
constexpr TJexLineState kDocComment = 0xF;
constexpr TJexLineState kHeredoc = 0xE;
// Picks out the four low bits, which mark a heredoc whatever its name; the whole value counts only
// when a closing name is checked.
constexpr TJexLineState kOpenMask = 0xF;

// FNV-1a over the bytes of the name. A line state is one number and cannot hold the name itself,
// so a heredoc closes when the first word of a line yields the same state again. Letter case
// counts: "eot" does not close <<<EOT.
TJexLineState HeredocState(const char* name, int length)
{
    quint32 h = 2166136261u;
    for (int i = 0; i < length; ++i)
        h = (h ^ static_cast<unsigned char>(name[i])) * 16777619u;
    // The mask drops the top four bits of the hash, so that the shift by four loses nothing more
    // and leaves the low bits to the mark.
    return kHeredoc | ((h & 0x0FFFFFFF) << 4);
}

// The end of the heredoc name at `p` (after "<<<"), when the opener fills the rest of the line:
// <<<NAME, <<<"NAME" or <<<'NAME', blanks allowed around. Sets the name's span.
bool HeredocOpener(const char* text, int length, int p, int& nameStart, int& nameEnd)
{
    // Read as unsigned, so that bytes of UTF-8 names reach the word tests as 128 to 255 and not as
    // negative numbers.
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    while (p < length && (s[p] == ' ' || s[p] == '\t'))
        ++p;
    const unsigned char quote = p < length && (s[p] == '\'' || s[p] == '"') ? s[p] : 0;
    if (quote)
        ++p;
    if (p >= length || !IsWordStart(s[p]))
        return false;
    nameStart = p;
    while (p < length && IsWordChar(s[p]))
        ++p;
    nameEnd = p;
    // A quoted name needs the same quote behind it: <<<'EOT" is no opener. The name's span may
    // already be set when the result is false, so callers read it only on true.
    if (quote) {
        if (p >= length || s[p] != quote)
            return false;
        ++p;
    }
    while (p < length && (s[p] == ' ' || s[p] == '\t'))
        ++p;
    // Anything left over refuses the opener: <<<EOT; stays ordinary code.
    return p == length;
}

// The end of the variable whose '$' is at p, or -1 when no name follows. For "$count = 1" and p =
// 0 it is 6; in "$$x" the first '$' gives -1 and the second one starts the variable.
int VariableEnd(const char* text, int length, int p)
{
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    int q = p + 1;
    if (q >= length || !IsWordStart(s[q]))
        return -1;
    while (q < length && IsWordChar(s[q]))
        ++q;
    return q;
}

bool StartsWith(const char* text, int length, int p, std::string_view what)
{
    const int n = static_cast<int>(what.size());
    // The length is tested first, so memcmp does not read past the end of the line.
    return p + n <= length && std::memcmp(text + p, what.data(), n) == 0;
}

} // namespace

TSynPHPSyn::TSynPHPSyn()
    : TJexRuleHighlighter(
          QStringLiteral("PHP"), QStringLiteral("SynPHPSyn1"),
          QStringLiteral("PHP files (*.php,*.php3,*.phtml,*.inc)|*.php;*.php3;*.phtml;*.inc"))
{
    using A = TSynHighlighterAttribute;
    TJexRuleSet r;
    m_std = AddStandardAttributes(r);
    m_variable = AddAttribute(QStringLiteral("Variable"), clPurple);
    m_documentation = AddAttribute(QStringLiteral("Documentation"), clTeal, A::fsItalic);

    r.Keywords.push_back(
        {QStringLiteral(
             // Keywords.
             "abstract and as break callable case catch class clone const continue declare "
             "default do else elseif enddeclare endfor endforeach endif endswitch endwhile enum "
             "extends final finally fn for foreach function global goto if implements "
             "instanceof insteadof interface match namespace new or private protected public "
             "readonly return static switch throw trait try use var while xor yield "
             // Language constructs that read like functions.
             "array die echo empty eval exit include include_once isset list print require "
             "require_once unset __halt_compiler "
             // Magic constants, literals and the reserved type names.
             "__CLASS__ __DIR__ __FILE__ __FUNCTION__ __LINE__ __METHOD__ __NAMESPACE__ "
             "__TRAIT__ true false null self parent bool int float string iterable object mixed "
             "never void")
             .split(QLatin1Char(' ')),
         m_std.Keyword, false});
    r.LineComments = {"//", "#"};
    r.BlockComments = {{"/*", "*/", false}};
    r.Strings = {{"\"", "\"", '\\', true, m_std.String},
                 {"'", "'", '\\', true, m_std.String},
                 {"`", "`", '\\', true, m_std.String}};
    r.NumberForms =
        TJexRuleSet::nfDecimal | TJexRuleSet::nfHex | TJexRuleSet::nfFloat | TJexRuleSet::nfBinary;
    r.DigitSeparator = '_';
    SetRules(r);

    TJexTokenList probe;
    // Asks the rule tokenizer itself which state an unclosed comment leaves, so the value follows
    // its encoding. This has to come after SetRules, and the qualified call is needed because the
    // override would already use m_openComment, still 0 here.
    m_openComment = TJexRuleHighlighter::TokenizeLine("/*", 2, 0, probe);

    SetDefaultAttributes({m_std.Comment, m_std.Identifier, m_std.Keyword, m_std.String,
                          r.SpaceAttribute, m_std.Symbol});
    SetSampleSource(QStringLiteral("<?php\n"
                                   "/**\n"
                                   " * Syntax highlighting\n"
                                   " */\n"
                                   "namespace App; // a comment\n"
                                   "\n"
                                   "function greet(string $name): void\n"
                                   "{\n"
                                   "    $count = 1_000 + 0x1F * 2.5e-3;\n"
                                   "    echo \"Hello $name\", 'x';\n"
                                   "    print <<<EOT\n"
                                   "    Total: {$count}\n"
                                   "    EOT;\n"
                                   "}\n"
                                   "?>\n"));
}

// Works in steps: a state of our own is first turned into a rule state and a starting point,
// TokenizeCode then splits the rest, and passes over the finished tokens recolour documentation,
// variables and the opening tag. The last step decides whether a comment left open goes on as
// documentation.
TJexLineState TSynPHPSyn::TokenizeLine(const char* text, int length, TJexLineState state,
                                       TJexTokenList& tokens) const
{
    tokens.clear();
    int from = 0;
    TJexLineState ruleState = state;
    if ((state & kOpenMask) == kHeredoc) {
        // The body up to a line that starts with the closing name (indented since PHP 7.3).
        int p = 0;
        while (p < length && (text[p] == ' ' || text[p] == '\t'))
            ++p;
        int q = p;
        while (q < length && IsWordChar(static_cast<unsigned char>(text[q])))
            ++q;
        // The whole word is hashed, so a body line starting with "EOTX" does not close <<<EOT.
        // Without a closing name the line is all string and the state passes on unchanged.
        if (q == p || HeredocState(text + p, q - p) != state) {
            AppendToken(tokens, 0, length, m_std.String);
            return state;
        }
        // The indentation and the name still belong to the string; code goes on right behind them.
        // In "    EOT;" the string covers 0 to 6 and the tokenizer starts at the ';' in column 7.
        AppendToken(tokens, 0, q, m_std.String);
        from = q;
        ruleState = 0;
    } else if (state == kDocComment) {
        // The rule tokenizer does not know kDocComment, so it gets its own state for an open
        // comment; the difference is restored after the tokens are built.
        ruleState = m_openComment;
    }

    const TJexLineState end = TokenizeCode(text, length, from, ruleState, tokens);

    // Documentation comments: '/**' openers (not the empty '/**/') and their continuation.
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        TJexToken& t = tokens[k];
        if (t.Attribute != m_std.Comment)
            continue;
        const bool continued = k == 0 && t.Start == 0 && state == kDocComment;
        if (continued || (StartsWith(text, length, t.Start, "/**") &&
                          !StartsWith(text, length, t.Start, "/**/")))
            t.Attribute = m_documentation;
    }
    // Lines without a '$' skip the pass. The mask names the attributes a variable may lie over by
    // one bit each, so these indexes must stay below 32; strings and comments are left out and
    // keep their colour.
    if (length > 0 && std::memchr(text, '$', length))
        MarkSigilVariables(text, length, tokens, "$", VariableEnd, m_std.Symbol, m_variable,
                           (1u << m_std.Symbol) | (1u << m_std.Identifier) | (1u << m_std.Keyword) |
                               (1u << m_std.Number) | (1u << m_variable));
    // "<?php" as one symbol; the tokenizer sees "<?" and a word.
    for (std::size_t k = 0; k + 1 < tokens.size(); ++k) {
        TJexToken& t = tokens[k];
        const TJexToken& next = tokens[k + 1];
        // The symbol token may hold more than the tag, so the two characters before the word are
        // compared in the text. The length test comes first and keeps those reads inside the
        // token.
        if (t.Attribute == m_std.Symbol && t.Length >= 2 && next.Length == 3 &&
            next.Attribute == m_std.Identifier && text[next.Start - 2] == '<' &&
            text[next.Start - 1] == '?' &&
            QByteArrayView(text + next.Start, 3).compare("php", Qt::CaseInsensitive) == 0) {
            t.Length += 3;
            // `next` refers to the removed element from here on and must not be read again.
            tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(k) + 1);
            // Symbols behind the tag, as in "<?php(", join it, so that no two symbol tokens stand
            // side by side.
            if (k + 1 < tokens.size() && tokens[k + 1].Attribute == m_std.Symbol) {
                t.Length += tokens[k + 1].Length;
                tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(k) + 1);
            }
        }
    }
    if (end == m_openComment &&
        (tokens.empty() ? state == kDocComment : tokens.back().Attribute == m_documentation))
        return kDocComment;
    return end;
}

// Lets the rule tokenizer split the text, then searches the result for what it reads differently:
// '#[', a '?>' inside a line comment and a heredoc opener. The first two cut the list back and
// start again further right, so the loop comes to an end; a heredoc opener takes the rest of the
// line and returns at once.
TJexLineState TSynPHPSyn::TokenizeCode(const char* text, int length, int from, TJexLineState state,
                                       TJexTokenList& tokens) const
{
    // Reused from line to line, so that tokenizing allocates nothing once it has grown.
    thread_local TJexTokenList part;
    for (;;) {
        const TJexLineState startState = state;
        // A token that joins the last one is looked at again; it never makes a case of its own.
        std::size_t k = tokens.empty() ? 0 : tokens.size() - 1;
        if (tokens.empty() && from == 0) {
            state = TJexRuleHighlighter::TokenizeLine(text, length, state, tokens);
        } else {
            // These tokens count from `from`, so their starts are moved by it before they are
            // appended.
            state = TJexRuleHighlighter::TokenizeLine(text + from, length - from, state, part);
            for (const TJexToken& t : part)
                AppendToken(tokens, from + t.Start, t.Length, t.Attribute);
        }
        bool restart = false;
        for (; k < tokens.size() && !restart; ++k) {
            // A copy, because the branches below shrink the list and still read t afterwards.
            const TJexToken t = tokens[k];
            const int end = t.Start + t.Length;
            // A comment at the very start of a run that began in an open state continues a block
            // comment. Its text may begin with '#' or "//" without being a line comment, so a '?>'
            // in it must not end it.
            if (t.Attribute == m_std.Comment && !(t.Start == from && startState != 0) &&
                (text[t.Start] == '#' || StartsWith(text, length, t.Start, "//"))) {
                if (StartsWith(text, length, t.Start, "#[")) {
                    // An attribute, #[Route('/')]: code again after the '#'.
                    tokens.resize(k);
                    // The '#' is used up here; starting again on it would give the same comment
                    // and never end.
                    AppendToken(tokens, t.Start, 1, m_std.Symbol);
                    from = t.Start + 1;
                    restart = true;
                } else if (const std::size_t close =
                               std::string_view(text + t.Start, t.Length).find("?>");
                           close != std::string_view::npos) {
                    // A closing tag ends the comment.
                    tokens.resize(k);
                    // In "// a ?> b" the tag is found at 5: the comment keeps 0 to 4 and code
                    // starts at 5.
                    AppendToken(tokens, t.Start, static_cast<int>(close), m_std.Comment);
                    from = t.Start + static_cast<int>(close);
                    restart = true;
                }
            } else if (t.Attribute == m_std.Symbol) {
                // Neighbouring symbols share a token, so the opener may begin inside it. In
                // "f(<<<EOT" the token is "(<<<" and p = 2 matches: '(' stays a symbol and 2 to 7
                // become string.
                for (int p = t.Start; p + 3 <= end; ++p) {
                    int nameStart = 0;
                    int nameEnd = 0;
                    if (StartsWith(text, length, p, "<<<") &&
                        HeredocOpener(text, length, p + 3, nameStart, nameEnd)) {
                        tokens.resize(k);
                        AppendToken(tokens, t.Start, p - t.Start, m_std.Symbol);
                        AppendToken(tokens, p, length - p, m_std.String);
                        return HeredocState(text + nameStart, nameEnd - nameStart);
                    }
                }
            }
        }
        if (!restart)
            return state;
        // The state just computed took the rest of the line for a comment and is void; the new run
        // starts in plain code.
        state = 0;
    }
}
