// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/highlight/TJexRuleHighlighter.h"

#include <cstring>
#include <string_view>

namespace {

// Turns a line of text into tokens by following a set of rules for comments, strings, numbers and
// keywords. SetRules has to run first: it fills gaps in the rules and derives the byte and keyword
// tables the scanners read. TokenizeLine decodes the state of the previous line, finishes what
// that left open, then picks a scanner by the class of the next byte; helpers for optional
// constructs return -1 to let the next candidate try. What stays open is packed into the returned
// state. Rules with a key-value separator take a separate path without state.
enum TOpen : TJexLineState
{
    opNone = 0,
    opBlockComment = 1,
    opString = 2,
    opRawString = 3,
    opLineComment = 4,
    opHeredoc = 5
};

// Bits 0-3 hold the open construct, bit 4 the directive flag, bits 5-7 a rule index and bits 8-31
// a value whose meaning depends on the construct. A block comment of rule 1 at depth 2 is 0x221.
constexpr TJexLineState kOpenMask = 0xF;
constexpr TJexLineState kDirective = 0x10;
constexpr int kRuleShift = 5;
constexpr int kValueShift = 8;
// The value field has 24 bits; a deeper count would lose its top bits in the shift.
constexpr TJexLineState kMaxDepth = 0xFFFFFF;
// Has to stay below 32, as the length gets 5 bits of the raw string key.
constexpr int kMaxRawDelimiter = 16;
// An index below this takes 22 bits and the indent flag one more, which fits the 24-bit value.
constexpr std::size_t kMaxHeredocWords = 1u << 22;

inline TJexLineState Make(TOpen open, int rule, TJexLineState value, bool directive)
{
    return open | (static_cast<TJexLineState>(rule) << kRuleShift) | (value << kValueShift) |
           (directive ? kDirective : 0);
}

// The raw string's delimiter as length and hash; a closer is recognised by the same pair.
inline TJexLineState RawKey(const unsigned char* d, int length)
{
    quint32 h = 2166136261u;
    for (int i = 0; i < length; ++i)
        h = (h ^ d[i]) * 16777619u;
    // 5 bits of length and 19 of hash fill the 24-bit value exactly. The length has to be readable
    // on its own, since the scan for the closer needs it to know how many bytes to hash.
    return static_cast<TJexLineState>(length) | ((h & 0x7FFFF) << 5);
}

inline bool Matches(const unsigned char* s, int length, int p, const std::string& what)
{
    const int n = static_cast<int>(what.size());
    // An empty text does not match, so a blank rule cannot hold a scanner on the spot. The length
    // test comes first to keep the comparison inside the line.
    return n > 0 && p + n <= length && std::memcmp(s + p, what.data(), n) == 0;
}

inline bool IsDigit(unsigned char c)
{
    return c >= '0' && c <= '9';
}
inline bool IsHexDigit(unsigned char c)
{
    return IsDigit(c) || ((c | 0x20) >= 'a' && (c | 0x20) <= 'f');
}
inline bool IsBlank(unsigned char c)
{
    return c == ' ' || c == '\t';
}
inline bool IsOctalDigit(unsigned char c)
{
    return c >= '0' && c <= '7';
}

// Whether `what` stands at p, without regard to ASCII case.
inline bool MatchesNoCase(const unsigned char* s, int length, int p, const std::string& what)
{
    const int n = static_cast<int>(what.size());
    if (n == 0 || p + n > length)
        return false;
    for (int i = 0; i < n; ++i) {
        unsigned char a = s[p + i];
        unsigned char b = static_cast<unsigned char>(what[i]);
        if (a >= 'A' && a <= 'Z')
            a |= 0x20;
        if (b >= 'A' && b <= 'Z')
            b |= 0x20;
        if (a != b)
            return false;
    }
    return true;
}

} // namespace

TJexRuleHighlighter::TJexRuleHighlighter(const QString& languageName, const QString& componentName,
                                         const QString& defaultFilter)
    : TJexHighlighter(languageName, componentName, defaultFilter)
{}

TJexHighlighter::TStandardAttributes
TJexRuleHighlighter::AddStandardAttributes(TJexRuleSet& rules,
                                           const std::function<void()>& afterKeyword,
                                           const std::function<void()>& afterString)
{
    const TStandardAttributes added =
        TJexHighlighter::AddStandardAttributes(afterKeyword, afterString);
    rules.CommentAttribute = added.Comment;
    rules.IdentifierAttribute = added.Identifier;
    rules.NumberAttribute = added.Number;
    rules.SpaceAttribute = added.Space;
    rules.SymbolAttribute = added.Symbol;
    return added;
}

void TJexRuleHighlighter::SetRules(const TJexRuleSet& rules)
{
    m_rules = rules;
    TJexRuleSet& r = m_rules;
    // Kinds a language lacks fall back to one it has.
    const int fallback = r.IdentifierAttribute >= 0 ? r.IdentifierAttribute
                         : r.TextAttribute >= 0     ? r.TextAttribute
                                                    : 0;
    for (int* a :
         {&r.IdentifierAttribute, &r.NumberAttribute, &r.SymbolAttribute, &r.SpaceAttribute,
          &r.TextAttribute, &r.KeyAttribute, &r.SectionAttribute, &r.CommentAttribute})
        if (*a < 0)
            *a = fallback;
    // Without an attribute of its own a directive would give its tokens a negative index, so the
    // feature is turned off.
    if (r.PreprocessorAttribute < 0)
        r.DirectiveChar = 0;
    for (TJexRuleSet::TString& s : r.Strings) {
        if (s.Attribute < 0)
            s.Attribute = fallback;
        if (s.LeadingAttribute < 0)
            s.LeadingAttribute = s.Attribute;
    }
    for (TJexRuleSet::TBlockComment& b : r.BlockComments)
        if (b.Attribute < 0)
            b.Attribute = r.CommentAttribute;
    // Brings the list to one entry per line comment: absent entries become -1 and then take the
    // general comment attribute, so the list can be indexed by rule.
    r.LineCommentAttributes.resize(r.LineComments.size(), -1);
    for (int& a : r.LineCommentAttributes)
        if (a < 0)
            a = r.CommentAttribute;
    // Raw strings, here-documents, regular expressions, quote operators and character codes borrow
    // the attribute of the first string rule, so this has to follow the loop that settles it.
    m_stringAttribute = r.Strings.empty() ? fallback : r.Strings.front().Attribute;
    // The line state has three bits for the rule index, so a ninth rule could not be carried over
    // to the next line.
    Q_ASSERT(r.BlockComments.size() <= 8 && r.Strings.size() <= 8);

    // Bytes from 0x80 up count as letters, so a UTF-8 character outside ASCII stays in one token
    // with the word around it. Control characters count as spaces.
    for (int c = 0; c < 256; ++c) {
        if (c == ' ' || c == '\t' || (c < 0x20) || c == 0x7F)
            m_class[c] = ccSpace;
        else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0x80)
            m_class[c] = ccIdentifierStart;
        else if (IsDigit(c))
            m_class[c] = ccDigit;
        else
            m_class[c] = ccOther;
    }
    // Only a byte without a class so far becomes a continuation. IdentifierStart runs afterwards
    // and overrides whatever class is there, so a byte in both lists can begin a word.
    for (unsigned char c : r.IdentifierContinue)
        if (m_class[c] == ccOther)
            m_class[c] = ccIdentifierContinue;
    for (unsigned char c : r.IdentifierStart)
        m_class[c] = ccIdentifierStart;

    m_opens.fill(false);
    for (const auto& b : r.BlockComments)
        m_opens[static_cast<unsigned char>(b.Open[0])] = true;
    for (const auto& l : r.LineComments)
        m_opens[static_cast<unsigned char>(l[0])] = true;
    for (const auto& s : r.Strings)
        m_opens[static_cast<unsigned char>(s.Open[0])] = true;
    m_numberPrefix.fill(false);
    for (const std::string* prefix : {&r.HexPrefix, &r.OctalPrefix})
        if (!prefix->empty()) {
            const unsigned char c = static_cast<unsigned char>((*prefix)[0]);
            m_numberPrefix[c] = true;
            if (c >= 'a' && c <= 'z')
                m_numberPrefix[c - 'a' + 'A'] = true;
            if (c >= 'A' && c <= 'Z')
                m_numberPrefix[c - 'A' + 'a'] = true;
        }
    if (r.CharCodeChar)
        m_numberPrefix[static_cast<unsigned char>(r.CharCodeChar)] = true;

    for (const auto& list : r.Keywords) {
        // Each list goes to the table of its case rule. TokenizeLine asks the case-sensitive one
        // first, so that one wins for a word in both.
        TJexKeywordTable& table = list.CaseSensitive ? m_keywords : m_keywordsNoCase;
        for (const QString& w : list.Words)
            table.Add(w.toStdString(), list.Attribute);
    }
    m_keywords.Build();
    m_keywordsNoCase.Build();
}

// Expects p on a digit and returns the first position after the number. With floats enabled, in
// "1.5e-3f;" the digits end at 1, the fraction at 3, the exponent at 6 and the suffix at 7.
int TJexRuleHighlighter::ScanNumber(const unsigned char* s, int length, int p) const
{
    const int forms = m_rules.NumberForms;
    const unsigned char sep = static_cast<unsigned char>(m_rules.DigitSeparator);
    auto digits = [&](auto isDigit) {
        // A separator counts only between two digits of the same kind: with ' as separator, 1'000
        // is one run, while in 1' the digits stop before the mark.
        while (p < length && (isDigit(s[p]) || (sep && s[p] == sep && p + 1 < length &&
                                                isDigit(s[p + 1]) && p > 0 && isDigit(s[p - 1]))))
            ++p;
    };
    const bool prefixed = s[p] == '0' && p + 1 < length;
    if ((forms & TJexRuleSet::nfHex) && prefixed && (s[p + 1] | 0x20) == 'x') {
        p += 2;
        digits(IsHexDigit);
    } else if ((forms & TJexRuleSet::nfBinary) && prefixed && (s[p + 1] | 0x20) == 'b') {
        p += 2;
        digits(IsDigit);
    } else {
        digits(IsDigit);
        // Not the ".." of a range (1..9).
        if ((forms & TJexRuleSet::nfFloat) && p < length && s[p] == '.' &&
            !(p + 1 < length && s[p + 1] == '.')) {
            ++p;
            digits(IsDigit);
        }
        if ((forms & TJexRuleSet::nfFloat) && p < length && (s[p] | 0x20) == 'e') {
            int q = p + 1;
            if (q < length && (s[q] == '+' || s[q] == '-'))
                ++q;
            // The exponent is taken only if a digit follows, so "1e+" leaves the plus sign
            // outside; the e is then picked up as a suffix.
            if (q < length && IsDigit(s[q])) {
                p = q;
                digits(IsDigit);
            }
        }
    }
    // Suffixes (10ul, 1.5f) and the rest of malformed numbers (0x1p3, 12abc) stay numbers.
    while (p < length && IsIdentifierChar(s[p]))
        ++p;
    if (p < length && !m_rules.NumberSuffixes.empty() &&
        m_rules.NumberSuffixes.find(static_cast<char>(s[p])) != std::string::npos)
        ++p;
    return p;
}

// Handles numbers that begin with a prefix, and returns -1 if no digit follows, so that a lone
// prefix stays a symbol. With hex prefix "$" and character code "#", "$1F" is a number, while
// "#13" and "#$0D" set code and show as strings.
int TJexRuleHighlighter::ScanPrefixedNumber(const unsigned char* s, int length, int p,
                                            bool& code) const
{
    const TJexRuleSet& r = m_rules;
    auto digitsFrom = [&](int q, auto isDigit) {
        if (q >= length || !isDigit(s[q]))
            return -1;
        while (q < length && isDigit(s[q]))
            ++q;
        while (q < length && IsIdentifierChar(s[q]))
            ++q;
        if (q < length && !r.NumberSuffixes.empty() &&
            r.NumberSuffixes.find(static_cast<char>(s[q])) != std::string::npos)
            ++q;
        return q;
    };
    code = false;
    if (MatchesNoCase(s, length, p, r.HexPrefix))
        return digitsFrom(p + static_cast<int>(r.HexPrefix.size()), IsHexDigit);
    if (MatchesNoCase(s, length, p, r.OctalPrefix))
        return digitsFrom(p + static_cast<int>(r.OctalPrefix.size()), IsOctalDigit);
    if (r.CharCodeChar && s[p] == static_cast<unsigned char>(r.CharCodeChar)) {
        code = true;
        if (p + 1 < length && IsDigit(s[p + 1]))
            return digitsFrom(p + 1, IsDigit);
        if (MatchesNoCase(s, length, p + 1, r.HexPrefix))
            return digitsFrom(p + 1 + static_cast<int>(r.HexPrefix.size()), IsHexDigit);
    }
    return -1;
}

// The word must fill the whole identifier, so with "rem" a name like "remove" is no comment. If
// comments may only lead a line, nothing but blanks and the listed leader characters may stand
// before it.
bool TJexRuleHighlighter::IsCommentWord(const unsigned char* s, int start, int end) const
{
    const TJexRuleSet& r = m_rules;
    for (const std::string& word : r.CommentWords)
        if (static_cast<int>(word.size()) == end - start && MatchesNoCase(s, end, start, word)) {
            if (!r.LineCommentsFirstNonBlankOnly)
                return true;
            for (int q = 0; q < start; ++q)
                if (!IsBlank(s[q]) &&
                    r.CommentWordLeaders.find(static_cast<char>(s[q])) == std::string::npos)
                    return false;
            return true;
        }
    return false;
}

// Accepts R, uR, UR, LR or u8R directly before a quote, then a delimiter and an open parenthesis.
// For R"ab(x)ab" it returns 5, the first byte of the body, and a key made from "ab"; the scan for
// the closer then ends at 10.
int TJexRuleHighlighter::RawStringStart(const unsigned char* s, int length, int start,
                                        int identifierEnd, TJexLineState& rawState) const
{
    const int n = identifierEnd - start;
    const char* id = reinterpret_cast<const char*>(s + start);
    if (identifierEnd >= length || s[identifierEnd] != '"' || id[n - 1] != 'R')
        return -1;
    if (!(n == 1 || (n == 2 && (id[0] == 'u' || id[0] == 'U' || id[0] == 'L')) ||
          (n == 3 && id[0] == 'u' && id[1] == '8')))
        return -1;
    int p = identifierEnd + 1;
    const int delimiter = p;
    while (p < length && p - delimiter <= kMaxRawDelimiter && s[p] != '(') {
        const unsigned char c = s[p];
        if (c == ' ' || c == ')' || c == '\\' || c == '\t' || c == '"')
            return -1;
        ++p;
    }
    if (p >= length || s[p] != '(' || p - delimiter > kMaxRawDelimiter)
        return -1;
    rawState = RawKey(s + delimiter, p - delimiter);
    return p + 1;
}

// Expects p on "<" and returns the end of the opener, such as 5 for "<<EOF", with the state the
// following lines start in. Text that does not qualify as an opener gives -1, and the sign falls
// through to the later rules.
int TJexRuleHighlighter::HeredocStart(const unsigned char* s, int length, int p,
                                      TJexLineState& heredoc) const
{
    const TJexRuleSet& r = m_rules;
    int q = p + 2;
    // The test of the byte before p keeps the last two characters of "<<<" from opening a
    // here-document.
    if (q >= length || s[p + 1] != '<' || (p > 0 && s[p - 1] == '<'))
        return -1;
    bool indented = false;
    if (r.HeredocModifiers.find(static_cast<char>(s[q])) != std::string::npos) {
        indented = true;
        ++q;
    }
    const int afterModifier = q;
    while (q < length && IsBlank(s[q]))
        ++q;
    int wordStart = q;
    int wordEnd = q;
    int end = q;
    if (q < length && (s[q] == '\'' || s[q] == '"' || s[q] == '`')) {
        if (q > afterModifier && !r.HeredocBlankBeforeQuoted)
            return -1;
        const void* close = std::memchr(s + q + 1, s[q], length - q - 1);
        if (!close)
            return -1;
        wordStart = q + 1;
        wordEnd = static_cast<int>(static_cast<const unsigned char*>(close) - s);
        end = wordEnd + 1;
        if (wordEnd == wordStart)
            return -1;
    } else {
        // Where a language also shifts with this sign, "a << b" must stay an expression, so the
        // rules decide whether a blank may come before the word.
        if (q > afterModifier && !r.HeredocBlankBeforeWord)
            return -1;
        if (q >= length || m_class[s[q]] != ccIdentifierStart || s[q] >= 0x80)
            return -1;
        if (r.HeredocUpperCaseWord && !indented && !(s[q] >= 'A' && s[q] <= 'Z'))
            return -1;
        while (q < length && IsIdentifierChar(s[q]))
            ++q;
        wordEnd = end = q;
    }
    const std::string_view word(reinterpret_cast<const char*>(s + wordStart),
                                static_cast<std::size_t>(wordEnd - wordStart));
    std::size_t index = 0;
    // A word already known keeps its index, so opening the same here-document again gives the same
    // state. Line states refer to entries by position, so removing or reordering them would make
    // stored states point at the wrong word.
    while (index < m_heredocWords.size() && m_heredocWords[index] != word)
        ++index;
    if (index == m_heredocWords.size()) {
        if (index >= kMaxHeredocWords)
            return -1;
        m_heredocWords.emplace_back(word);
    }
    heredoc =
        Make(opHeredoc, 0, (static_cast<TJexLineState>(index) << 1) | (indented ? 1 : 0), false);
    return end;
}

// Decides whether the slash at p opens a regular expression, and returns the end behind its flags
// or -1. The tokens before it settle the question: in "a / b" the identifier means division, while
// after a keyword such as "return", or with nothing but spaces before it, an expression can begin.
int TJexRuleHighlighter::RegexEnd(const unsigned char* s, int length, int p,
                                  const TJexTokenList& tokens) const
{
    const TJexRuleSet& r = m_rules;
    // The last token that is not space decides.
    for (auto t = tokens.rbegin(); t != tokens.rend(); ++t) {
        if (t->Attribute == r.SpaceAttribute)
            continue;
        // A word in an attribute other than the identifier one counts as a keyword here. A token
        // that begins with a quote does not, so a slash after a plain string is no opener.
        const bool keyword =
            t->Attribute != r.IdentifierAttribute && t->Attribute != r.NumberAttribute &&
            t->Attribute != r.SymbolAttribute && m_class[s[t->Start]] == ccIdentifierStart;
        if (t->Attribute == r.SymbolAttribute) {
            const char last = static_cast<char>(s[t->Start + t->Length - 1]);
            if (r.RegexNotAfter.find(last) != std::string::npos)
                return -1;
        } else if (!keyword) {
            return -1;
        }
        break;
    }
    bool inClass = false;
    int q = p + 1;
    while (q < length) {
        const unsigned char c = s[q];
        if (c == '\\') {
            q += 2;
            continue;
        }
        // A slash inside brackets does not close: "/[/]/" ends at 5.
        if (c == '[')
            inClass = true;
        else if (c == ']')
            inClass = false;
        else if (c == '/' && !inClass)
            break;
        ++q;
    }
    // "//" has an empty body and is no expression. An escape at the end of the line can move q
    // past it, which counts as unclosed.
    if (q >= length || q == p + 1)
        return -1;
    ++q;
    while (q < length && IsIdentifierChar(s[q]))
        ++q;
    return q;
}

// Expects a word in [start, wordEnd) and checks whether it is a quote operator whose text begins
// right behind it. An unclosed part runs to the end of the line and is not carried over to the
// next.
int TJexRuleHighlighter::QuoteLikeEnd(const unsigned char* s, int length, int start,
                                      int wordEnd) const
{
    const TJexRuleSet& r = m_rules;
    if (wordEnd >= length)
        return -1;
    auto listed = [&](const std::vector<std::string>& words) {
        for (const std::string& w : words)
            if (static_cast<int>(w.size()) == wordEnd - start &&
                std::memcmp(s + start, w.data(), w.size()) == 0)
                return true;
        return false;
    };
    const bool substitute = listed(r.SubstituteOperators);
    if (!substitute && !listed(r.QuoteOperators))
        return -1;
    // A variable such as $s or a method call ->s shares its letters with an operator but is no
    // quote.
    if (start > 0 && (std::strchr("$@%&", s[start - 1]) ||
                      (s[start - 1] == '>' && start > 1 && s[start - 2] == '-')))
        return -1;
    const unsigned char d = s[wordEnd];
    // These bytes end or separate an expression, and "=>" makes the word a hash key, so none of
    // them is taken as the delimiter.
    if (m_class[d] != ccOther || d == '#' || d == ',' || d == ';' || d == ')' || d == ']' ||
        d == '}' || d == '>' || (d == '=' && wordEnd + 1 < length && s[wordEnd + 1] == '>'))
        return -1;
    // One delimited part from the opener at q; the end after its closer, or length.
    auto part = [&](int q) {
        const unsigned char open = s[q];
        const unsigned char close = open == '('   ? ')'
                                    : open == '[' ? ']'
                                    : open == '{' ? '}'
                                    : open == '<' ? '>'
                                                  : open;
        // Brackets nest: in "q(a(b)c)" the inner pair raises the depth to 2 and back to 1, so the
        // last parenthesis closes. A delimiter that closes itself stays at depth 1.
        int depth = 1;
        for (++q; q < length; ++q) {
            if (s[q] == '\\') {
                ++q;
            } else if (s[q] == close) {
                if (--depth == 0)
                    return q + 1;
            } else if (s[q] == open && open != close) {
                ++depth;
            }
        }
        return length;
    };
    int q = part(wordEnd);
    if (substitute && q < length) {
        // Bracketed parts each have their own pair, with blanks allowed between them. Otherwise
        // the middle delimiter is closer and opener at once, so the second part starts one byte
        // back: in "s/a/b/" the first ends at 4, the second begins at 3 and ends at 6.
        if (d == '(' || d == '[' || d == '{' || d == '<') {
            while (q < length && IsBlank(s[q]))
                ++q;
            if (q < length)
                q = part(q);
        } else {
            q = part(q - 1);
        }
    }
    while (q < length && IsIdentifierChar(s[q]))
        ++q;
    return q;
}

// Returns the index of the string rule whose opener stands right behind the prefix, or -1. The
// word must equal a listed prefix exactly, case included, and the first rule that matches wins.
int TJexRuleHighlighter::PrefixedString(const unsigned char* s, int length, int start,
                                        int identifierEnd) const
{
    const int n = identifierEnd - start;
    for (const std::string& prefix : m_rules.StringPrefixes)
        if (static_cast<int>(prefix.size()) == n && std::memcmp(s + start, prefix.data(), n) == 0)
            for (int i = 0; i < static_cast<int>(m_rules.Strings.size()); ++i)
                if (Matches(s, length, identifierEnd, m_rules.Strings[i].Open))
                    return i;
    return -1;
}

// Tokens are added from left to right, and each pass of the main loop moves p forward. A result of
// 0 means the next line starts with nothing open; another result has to be handed back in with the
// next line.
TJexLineState TJexRuleHighlighter::TokenizeLine(const char* text, int length, TJexLineState state,
                                                TJexTokenList& tokens) const
{
    tokens.clear();
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    if (m_rules.KeyValueSeparator)
        return TokenizeKeyValueLine(s, length, tokens);

    const TJexRuleSet& r = m_rules;
    bool directive = (state & kDirective) && r.DirectiveChar;
    TOpen open = static_cast<TOpen>(state & kOpenMask);
    int rule = (state >> kRuleShift) & 7;
    TJexLineState value = state >> kValueShift;
    // A directive shows everything but comments and spaces in its own attribute.
    auto attr = [&](int a) { return directive ? r.PreprocessorAttribute : a; };

    int p = 0;
    int start = 0;
    // What is left open at the line's end; the loop below returns through it.
    TJexLineState endState = 0;

    auto scanBlockComment = [&](int from, int index, TJexLineState depth) {
        const TJexRuleSet::TBlockComment& b = r.BlockComments[index];
        int q = from;
        while (q < length) {
            // The opener is tested before the closer, and only for nested comments. With "{" and
            // "}", "{ a { b } c }" goes to depth 2 at the second brace, back to 1 at the third and
            // to 0 at the last.
            if (b.Nested && Matches(s, length, q, b.Open)) {
                if (depth < kMaxDepth)
                    ++depth;
                q += static_cast<int>(b.Open.size());
            } else if (Matches(s, length, q, b.Close)) {
                q += static_cast<int>(b.Close.size());
                if (--depth == 0)
                    return q;
            } else {
                ++q;
            }
        }
        endState = Make(opBlockComment, index, depth, directive);
        return length;
    };
    // `leading`: the string shows in its leading attribute.
    auto scanString = [&](int from, int index, TJexLineState leading) {
        const TJexRuleSet::TString& st = r.Strings[index];
        const unsigned char escape = static_cast<unsigned char>(st.Escape);
        int q = from;
        while (q < length) {
            // The escape is checked before the closer, so an escaped quote does not end the
            // string. As the last byte of a line it carries the string on even if the rule is not
            // multi-line.
            if (escape && s[q] == escape) {
                if (q + 1 >= length) {
                    endState = Make(opString, index, leading, directive);
                    return length;
                }
                q += 2;
            } else if (Matches(s, length, q, st.Close)) {
                const int n = static_cast<int>(st.Close.size());
                // In 'it''s' the close at 3 is followed by another, so both are skipped and the
                // string ends at 7.
                if (st.DoubledCloseEscapes && Matches(s, length, q + n, st.Close)) {
                    q += 2 * n;
                    continue;
                }
                return q + n;
            } else {
                ++q;
            }
        }
        if (st.MultiLine)
            endState = Make(opString, index, leading, directive);
        return length;
    };
    auto scanRawString = [&](int from, TJexLineState key) {
        const int n = static_cast<int>(key & 0x1F);
        // The bounds check has to come before the hash, which reads the n bytes behind the
        // parenthesis.
        for (int q = from; q < length; ++q)
            if (s[q] == ')' && q + n + 1 < length && s[q + n + 1] == '"' &&
                RawKey(s + q + 1, n) == key)
                return q + n + 2;
        endState = Make(opRawString, 0, key, directive);
        return length;
    };

    const bool spliced = r.LineCommentsSpliced && length > 0 && s[length - 1] == '\\';

    // Finish what the previous line left open.
    if (open == opHeredoc) {
        const std::size_t index = value >> 1;
        int q = 0;
        if (value & 1)
            while (q < length && IsBlank(s[q]))
                ++q;
        AppendToken(tokens, 0, length, m_stringAttribute);
        // The whole line, apart from permitted leading blanks, has to equal the word; "EOF;" does
        // not end the text.
        const bool ends = index < m_heredocWords.size() &&
                          std::string_view(text + q, static_cast<std::size_t>(length - q)) ==
                              m_heredocWords[index];
        return ends ? 0 : state;
    }
    if (open == opLineComment) {
        const int a = rule < static_cast<int>(r.LineCommentAttributes.size())
                          ? r.LineCommentAttributes[rule]
                          : r.CommentAttribute;
        AppendToken(tokens, 0, length, a);
        return spliced ? Make(opLineComment, rule, 0, false) : 0;
    }
    if (open == opBlockComment && rule < static_cast<int>(r.BlockComments.size())) {
        // A depth of 0 would wrap around at the first closer instead of ending the comment, so it
        // is read as 1.
        p = scanBlockComment(0, rule, value ? value : 1);
        AppendToken(tokens, 0, p, r.BlockComments[rule].Attribute);
    } else if (open == opString && rule < static_cast<int>(r.Strings.size())) {
        const TJexLineState leading = value & 1;
        p = scanString(0, rule, leading);
        AppendToken(tokens, 0, p,
                    attr(leading ? r.Strings[rule].LeadingAttribute : r.Strings[rule].Attribute));
    } else if (open == opRawString) {
        p = scanRawString(0, value);
        AppendToken(tokens, 0, p, attr(m_stringAttribute));
    }
    // The construct took the whole line. endState is set if it is still open, and 0 if it closed
    // on the last byte or may not span lines.
    if (p >= length && open != opNone)
        return endState;

    // A directive starts at the line's first non-blank.
    if (!directive && r.DirectiveChar && open == opNone) {
        int q = 0;
        while (q < length && IsBlank(s[q]))
            ++q;
        directive = q < length && s[q] == static_cast<unsigned char>(r.DirectiveChar);
    }
    const bool wasDirective = directive;
    // Where the line's first non-blank is, when the line starts outside any construct.
    int firstNonBlank = -1;
    // On a line that starts inside a construct the position stays -1, which no token start equals,
    // so no string there counts as leading.
    if (open == opNone) {
        firstNonBlank = 0;
        while (firstNonBlank < length && IsBlank(s[firstNonBlank]))
            ++firstNonBlank;
    }
    // A here-document opened in this line, which starts with the next line.
    TJexLineState heredoc = 0;
    auto stringAttr = [&](int index, TJexLineState leading) {
        return attr(leading ? r.Strings[index].LeadingAttribute : r.Strings[index].Attribute);
    };

    while (p < length) {
        start = p;
        const unsigned char c = s[p];
        switch (m_class[c]) {
        case ccSpace:
            while (p < length && m_class[s[p]] == ccSpace)
                ++p;
            AppendToken(tokens, start, p - start, r.SpaceAttribute);
            continue;
        case ccIdentifierStart: {
            while (p < length && IsIdentifierChar(s[p]))
                ++p;
            // The word has been read whole, and what follows it decides: a raw string, a prefixed
            // string, a quote operator and a comment word are tried before the keyword lookup, and
            // a hit extends the token beyond the word.
            if (r.RawStrings) {
                TJexLineState key = 0;
                const int body = RawStringStart(s, length, start, p, key);
                if (body >= 0) {
                    p = scanRawString(body, key);
                    AppendToken(tokens, start, p - start, attr(m_stringAttribute));
                    continue;
                }
            }
            if (!r.StringPrefixes.empty() && p < length && m_opens[s[p]]) {
                const int string = PrefixedString(s, length, start, p);
                if (string >= 0) {
                    const TJexLineState leading = start == firstNonBlank ? 1 : 0;
                    p = scanString(p + static_cast<int>(r.Strings[string].Open.size()), string,
                                   leading);
                    AppendToken(tokens, start, p - start, stringAttr(string, leading));
                    continue;
                }
            }
            if (!r.QuoteOperators.empty() && p < length && m_class[s[p]] == ccOther) {
                const int end = QuoteLikeEnd(s, length, start, p);
                if (end > 0) {
                    p = end;
                    AppendToken(tokens, start, p - start, attr(m_stringAttribute));
                    continue;
                }
            }
            if (!r.CommentWords.empty() && IsCommentWord(s, start, p)) {
                AppendToken(tokens, start, length - start, r.CommentAttribute);
                return heredoc;
            }
            const char* word = text + start;
            int a = m_keywords.Find(word, p - start);
            if (a < 0 && !m_keywordsNoCase.IsEmpty())
                a = m_keywordsNoCase.Find(word, p - start);
            AppendToken(tokens, start, p - start, attr(a >= 0 ? a : r.IdentifierAttribute));
            continue;
        }
        case ccDigit:
            p = ScanNumber(s, length, p);
            AppendToken(tokens, start, p - start, attr(r.NumberAttribute));
            continue;
        default:
            break;
        }
        if (m_opens[c]) {
            bool found = false;
            // Block comments are tried before line comments and strings, and each list in its own
            // order with the first match winning, so a longer opener has to precede a shorter one
            // that begins it.
            for (int i = 0; i < static_cast<int>(r.BlockComments.size()); ++i) {
                const TJexRuleSet::TBlockComment& b = r.BlockComments[i];
                if (Matches(s, length, p, b.Open)) {
                    const int body = p + static_cast<int>(b.Open.size());
                    // With opener "{" and NotBefore "$", the text "{$" is not a comment; at the
                    // end of the line the opener counts.
                    if (b.NotBefore && body < length &&
                        s[body] == static_cast<unsigned char>(b.NotBefore))
                        continue;
                    p = scanBlockComment(body, i, 1);
                    AppendToken(tokens, start, p - start, b.Attribute);
                    found = true;
                    break;
                }
            }
            if (found)
                continue;
            for (int i = 0; i < static_cast<int>(r.LineComments.size()); ++i)
                if (Matches(s, length, p, r.LineComments[i])) {
                    bool allowed = true;
                    if (r.LineCommentsFirstNonBlankOnly)
                        for (int q = 0; q < p && allowed; ++q)
                            allowed = IsBlank(s[q]);
                    if (allowed) {
                        AppendToken(tokens, start, length - start, r.LineCommentAttributes[i]);
                        if (heredoc)
                            return heredoc;
                        if (spliced)
                            return Make(opLineComment, i < 8 ? i : 0, 0, false);
                        return directive && s[length - 1] == '\\' ? kDirective : 0;
                    }
                }
            for (int i = 0; i < static_cast<int>(r.Strings.size()); ++i)
                if (Matches(s, length, p, r.Strings[i].Open)) {
                    // Records whether the string is the first thing on its line. The flag travels
                    // in the state, so that later lines of the string keep the same attribute.
                    const TJexLineState leading = start == firstNonBlank ? 1 : 0;
                    p = scanString(p + static_cast<int>(r.Strings[i].Open.size()), i, leading);
                    AppendToken(tokens, start, p - start, stringAttr(i, leading));
                    found = true;
                    break;
                }
            if (found)
                continue;
        }
        if (c == '/' && r.RegexLiterals) {
            const int end = RegexEnd(s, length, p, tokens);
            if (end > 0) {
                p = end;
                AppendToken(tokens, start, p - start, attr(m_stringAttribute));
                continue;
            }
        }
        if (c == '<' && r.Heredocs) {
            TJexLineState found = 0;
            const int end = HeredocStart(s, length, p, found);
            if (end > 0) {
                heredoc = found;
                p = end;
                AppendToken(tokens, start, p - start, attr(m_stringAttribute));
                continue;
            }
        }
        if (m_numberPrefix[c]) {
            bool code = false;
            const int end = ScanPrefixedNumber(s, length, p, code);
            if (end > 0) {
                p = end;
                AppendToken(tokens, start, p - start,
                            attr(code ? m_stringAttribute : r.NumberAttribute));
                continue;
            }
        }
        // ".5" is one number, scanned from the digit behind the dot. The second dot of "..5" is
        // excluded, so a range keeps its dots as symbols.
        if (c == '.' && (r.NumberForms & TJexRuleSet::nfFloat) && p + 1 < length &&
            IsDigit(s[p + 1]) && (p == 0 || s[p - 1] != '.')) {
            p = ScanNumber(s, length, p + 1);
            AppendToken(tokens, start, p - start, attr(r.NumberAttribute));
            continue;
        }
        ++p;
        AppendToken(tokens, start, 1, attr(r.SymbolAttribute));
    }
    // The order settles which state wins when several are pending: the here-document, then an open
    // string or comment, then the directive.
    if (heredoc)
        return heredoc;
    if (endState)
        return endState;
    // A directive goes on while its lines end in a backslash.
    if (wasDirective && directive && length > 0 && s[length - 1] == '\\')
        return kDirective;
    return 0;
}

// Each line stands alone, so the state is 0 on every return. The line "a = b=c" is split at the
// first separator, position 2: the key is "a", and the text "b=c" starts at 4.
TJexLineState TJexRuleHighlighter::TokenizeKeyValueLine(const unsigned char* s, int length,
                                                        TJexTokenList& tokens) const
{
    const TJexRuleSet& r = m_rules;
    // Spaces at both ends of [from, to) as spaces, the rest in one attribute.
    auto trimmed = [&](int from, int to, int attribute) {
        int a = from;
        while (a < to && IsBlank(s[a]))
            ++a;
        int b = to;
        while (b > a && IsBlank(s[b - 1]))
            --b;
        AppendToken(tokens, from, a - from, r.SpaceAttribute);
        AppendToken(tokens, a, b - a, attribute);
        AppendToken(tokens, b, to - b, r.SpaceAttribute);
    };
    int p = 0;
    while (p < length && IsBlank(s[p]))
        ++p;
    AppendToken(tokens, 0, p, r.SpaceAttribute);
    if (p >= length)
        return 0;
    // An opener counts only here and behind a section header; after a key or value it is part of
    // the text.
    for (const std::string& opener : r.LineComments)
        if (Matches(s, length, p, opener)) {
            AppendToken(tokens, p, length - p, r.CommentAttribute);
            return 0;
        }
    if (r.SectionOpen && s[p] == static_cast<unsigned char>(r.SectionOpen)) {
        // A section header without its closing character takes the rest of the line.
        const void* close = std::memchr(s + p + 1, r.SectionClose, length - p - 1);
        const int end =
            close ? static_cast<int>(static_cast<const unsigned char*>(close) - s) + 1 : length;
        AppendToken(tokens, p, end - p, r.SectionAttribute);
        // After the header: spaces, then a comment or text.
        int q = end;
        while (q < length && IsBlank(s[q]))
            ++q;
        AppendToken(tokens, end, q - end, r.SpaceAttribute);
        for (const std::string& opener : r.LineComments)
            if (Matches(s, length, q, opener)) {
                AppendToken(tokens, q, length - q, r.CommentAttribute);
                return 0;
            }
        trimmed(q, length, r.TextAttribute);
        return 0;
    }
    const void* separator = std::memchr(s + p, r.KeyValueSeparator, length - p);
    if (!separator) {
        trimmed(p, length, r.TextAttribute);
        return 0;
    }
    const int eq = static_cast<int>(static_cast<const unsigned char*>(separator) - s);
    trimmed(p, eq, r.KeyAttribute);
    AppendToken(tokens, eq, 1, r.SymbolAttribute);
    trimmed(eq + 1, length, r.TextAttribute);
    return 0;
}
