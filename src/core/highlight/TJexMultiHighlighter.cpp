// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/highlight/TJexMultiHighlighter.h"

#include <QString>
#include <QStringList>

namespace {
// Splits each line at the delimiters of embedded languages and hands the pieces to other
// highlighters, joining their tokens into one list. TokenizeLine unpacks the open scheme and the
// inner state, looks for the next delimiter, tokenizes the text before it, adds a marker token and
// switches sides until no delimiter is left, then packs what is still open. Token attributes are
// shifted by a range table that has to be rebuilt whenever a marker or a highlighter is added or
// replaced. Literal prefixes taken from the expressions rule out lines without running a regex.
constexpr int kSchemeShift = 28;
constexpr TJexLineState kInnerMask = (TJexLineState(1) << kSchemeShift) - 1;
constexpr TJexLineState kInterned = 0xF;
// Scheme indices 0 to 13 are stored as 1 to 14, which leaves 0 for no scheme and 0xF for an
// interned pair.
constexpr int kMaxSchemes = 14;

// The plain text every match of `pattern` begins with: its leading characters up to the first
// one with a meaning of its own (an escaped ASCII symbol counts as plain; a character that a
// quantifier follows does not). Empty where the pattern begins otherwise or has alternatives.
TJexMultiHighlighter::TLiteral LiteralPrefix(const QString& pattern, bool ignoreCase)
{
    static const QString kSpecial = QStringLiteral("\\^$.|?*+()[]{}");
    static const QString kQuantifiers = QStringLiteral("?*+{");
    TJexMultiHighlighter::TLiteral literal{{}, ignoreCase};
    // With alternatives a match need not begin with the first one's text.
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        // A bar inside a class or group also gives up the prefix; that only costs the shortcut,
        // not a match.
        if (pattern[i] == QLatin1Char('\\'))
            ++i;
        else if (pattern[i] == QLatin1Char('|'))
            return literal;
    }
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        QChar c = pattern[i];
        qsizetype next = i + 1;
        if (c == QLatin1Char('\\')) {
            // An escaped letter or digit may be a class or an assertion such as \b, so the prefix
            // stops there: "<script\b" gives "<script".
            if (next >= pattern.size() || pattern[next].unicode() >= 0x80 ||
                pattern[next].isLetterOrNumber())
                break;
            c = pattern[next++];
        } else if (kSpecial.contains(c) || c.unicode() >= 0x80) {
            break;
        }
        // In "ab*c" the b may be absent, so the prefix is just "a".
        if (next < pattern.size() && kQuantifiers.contains(pattern[next]))
            break;
        literal.Text += static_cast<char>(c.unicode());
        i = next - 1;
        // Ends up true only if the last character of the pattern was taken: "<\?php" gives "<?php"
        // and Whole.
        literal.Whole = next == pattern.size();
    }
    return literal;
}

bool AsciiEqual(char a, char b, bool ignoreCase)
{
    if (a == b)
        return true;
    if (!ignoreCase)
        return false;
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return lower(a) == lower(b);
}

// Where the literal first stands in text[from, to), or -1.
int FindLiteral(const TJexMultiHighlighter::TLiteral& literal, const char* text, int from, int to)
{
    // The text must not be empty, since its first byte is read. MayHold checks that, and Whole is
    // set only once a character was added.
    const int n = static_cast<int>(literal.Text.size());
    const char first = literal.Text[0];
    for (int i = from; i + n <= to; ++i) {
        if (!AsciiEqual(text[i], first, literal.IgnoreCase))
            continue;
        int k = 1;
        while (k < n && AsciiEqual(text[i + k], literal.Text[k], literal.IgnoreCase))
            ++k;
        if (k == n)
            return i;
    }
    return -1;
}

// Whether text[from, to) may hold a match that begins with the literal.
bool MayHold(const TJexMultiHighlighter::TLiteral& literal, const char* text, int from, int to)
{
    return literal.Text.empty() || FindLiteral(literal, text, from, to) >= 0;
}
} // namespace

TJexMultiHighlighter::TJexMultiHighlighter(const QString& languageName,
                                           const QString& componentName,
                                           const QString& defaultFilter)
    : TJexHighlighter(languageName, componentName, defaultFilter)
{
    UpdateRanges();
}

void TJexMultiHighlighter::SetDefaultHighlighter(TJexHighlighter* highlighter)
{
    m_default = highlighter;
    UpdateRanges();
}

int TJexMultiHighlighter::AddScheme(const QString& name, const QString& start, const QString& end,
                                    bool caseSensitive, TJexHighlighter* highlighter,
                                    TColor markerForeground, TColor markerBackground)
{
    Q_ASSERT(SchemeCount() < kMaxSchemes);
    const auto options = caseSensitive ? QRegularExpression::NoPatternOption
                                       : QRegularExpression::CaseInsensitiveOption;
    TScheme scheme;
    scheme.Name = name;
    scheme.Start = QRegularExpression(start, options);
    scheme.End = QRegularExpression(end, options);
    scheme.Highlighter = highlighter;
    scheme.MarkerAttribute = AddAttribute(name, markerForeground, 0, markerBackground);
    scheme.StartLiteral = LiteralPrefix(start, !caseSensitive);
    scheme.EndLiteral = LiteralPrefix(end, !caseSensitive);
    // Such a start passes the literal test on every line, so from then on the joined expression is
    // needed as the filter.
    m_someStartUnknown = m_someStartUnknown || scheme.StartLiteral.Text.empty();
    m_schemes.push_back(scheme);
    QStringList starts;
    // Each pattern carries its own case option in a group, because the joined expression has one
    // set of options for schemes that may differ.
    for (const TScheme& s : m_schemes)
        starts.append((s.Start.patternOptions() & QRegularExpression::CaseInsensitiveOption
                           ? QStringLiteral("(?i:")
                           : QStringLiteral("(?-i:")) +
                      s.Start.pattern() + QLatin1Char(')'));
    m_anyStart = QRegularExpression(starts.join(QLatin1Char('|')));
    // The new marker lengthens the attribute list, which moves the ranges behind it.
    UpdateRanges();
    return SchemeCount() - 1;
}

void TJexMultiHighlighter::SetSchemeHighlighter(int index, TJexHighlighter* highlighter)
{
    m_schemes[index].Highlighter = highlighter;
    UpdateRanges();
}

// Lays the ranges out one after another behind the markers. With 2 markers, a default highlighter
// of 10 attributes and a script one of 8, the offsets are 2 and 12 and the count is 20. Offsets
// rise with the position in the list, which RangeOf relies on. A highlighter whose attribute count
// changes later needs another call.
void TJexMultiHighlighter::UpdateRanges()
{
    m_ranges.clear();
    int offset = static_cast<int>(Attributes().size());
    auto add = [&](const TJexHighlighter* h) {
        // A highlighter used by several schemes gets one range; the lookup sees the ranges added
        // so far.
        if (!h || TokenAttributeOffset(h) >= 0)
            return;
        m_ranges.push_back({h, offset});
        offset += h->TokenAttributeCount();
    };
    add(m_default);
    for (const TScheme& scheme : m_schemes)
        add(scheme.Highlighter);
    m_tokenAttributeCount = offset;
}

int TJexMultiHighlighter::TokenAttributeOffset(const TJexHighlighter* highlighter) const
{
    for (const TRange& range : m_ranges)
        if (range.Highlighter == highlighter)
            return range.Offset;
    return -1;
}

const TJexMultiHighlighter::TRange* TJexMultiHighlighter::RangeOf(int attribute) const
{
    // Going backwards, the first range that starts at or below the index is the one that can hold
    // it: with offsets 2 and 12, index 15 is attribute 3 of the second.
    for (auto it = m_ranges.rbegin(); it != m_ranges.rend(); ++it)
        if (attribute >= it->Offset)
            return attribute < it->Offset + it->Highlighter->TokenAttributeCount() ? &*it : nullptr;
    return nullptr;
}

const TSynHighlighterAttribute& TJexMultiHighlighter::TokenAttribute(int index) const
{
    if (const TRange* range = RangeOf(index))
        return range->Highlighter->TokenAttribute(index - range->Offset);
    return TJexHighlighter::TokenAttribute(index);
}

bool TJexMultiHighlighter::IsBracketToken(int attribute) const
{
    const TRange* range = RangeOf(attribute);
    return range && range->Highlighter->IsBracketToken(attribute - range->Offset);
}

bool TJexMultiHighlighter::IsStringOrCommentToken(int attribute) const
{
    const TRange* range = RangeOf(attribute);
    return range && range->Highlighter->IsStringOrCommentToken(attribute - range->Offset);
}

// Equal pairs give equal results, also through the table, so line states can be compared as
// numbers. Scheme 0 with state 0x105 becomes 0x10000105; a state above 28 bits, as a raw string
// key of the rule highlighter can be, goes to the table.
TJexLineState TJexMultiHighlighter::Pack(int scheme, TJexLineState state) const
{
    if (state <= kInnerMask)
        return (TJexLineState(scheme + 1) << kSchemeShift) | state;
    const quint64 key = (quint64(scheme + 1) << 32) | state;
    auto it = m_internIndex.constFind(key);
    if (it == m_internIndex.constEnd()) {
        // The index is the position the pair takes in the next line, so both containers must grow
        // together.
        it = m_internIndex.insert(key, TJexLineState(m_interned.size()));
        m_interned.emplace_back(scheme, state);
    }
    return (kInterned << kSchemeShift) | *it;
}

std::pair<int, TJexLineState> TJexMultiHighlighter::Unpack(TJexLineState state) const
{
    const TJexLineState slot = state >> kSchemeShift;
    if (slot == kInterned) {
        const TJexLineState index = state & kInnerMask;
        // A state whose index or scheme is unknown restarts in the default highlighter instead of
        // reading past the list.
        if (index < m_interned.size())
            return m_interned[index];
        return {-1, 0};
    }
    const int scheme = static_cast<int>(slot) - 1;
    if (scheme >= SchemeCount())
        return {-1, 0};
    return {scheme, state & kInnerMask};
}

TJexLineState TJexMultiHighlighter::TokenizePart(int scheme, const char* text, int start, int end,
                                                 TJexLineState state, TJexTokenList& tokens) const
{
    const TJexHighlighter* h = scheme < 0 ? m_default : m_schemes[scheme].Highlighter;
    if (!h) {
        // No highlighter: the default one's plain text, else the scheme's marker.
        int attribute = scheme < 0 ? 0 : m_schemes[scheme].MarkerAttribute;
        if (m_default) {
            int text = m_default->AttributeIndex(QStringLiteral("Text"));
            if (text < 0)
                text = m_default->DefaultAttributes().Identifier;
            if (text >= 0)
                attribute = TokenAttributeOffset(m_default) + text;
        }
        if (end > start)
            tokens.push_back({start, end - start, attribute});
        return 0;
    }
    // An empty part keeps its state, so a blank line inside a script leaves an open comment open.
    if (end == start)
        return state;
    const int offset = TokenAttributeOffset(h);
    // The highlighter sees the part as a line of its own, so its token starts count from 0 and its
    // attributes from its own first one; both are shifted below.
    state = h->TokenizeLine(text + start, end - start, state, m_partTokens);
    for (const TJexToken& t : m_partTokens)
        tokens.push_back({t.Start + start, t.Length, t.Attribute + offset});
    return state;
}

// For a scheme with start "<s>" and end "</s>", the line "a<s>b</s>" gives a default part [0, 1),
// a marker [1, 4), an embedded part [4, 5) and a marker [5, 9), and ends with no scheme open.
TJexLineState TJexMultiHighlighter::TokenizeLine(const char* text, int length, TJexLineState state,
                                                 TJexTokenList& tokens) const
{
    tokens.clear();
    auto [scheme, inner] = Unpack(state);
    // The expressions run on the bytes read as Latin-1, so that offsets are byte offsets; the
    // conversion waits until a line may hold a delimiter.
    QString line;
    const auto lineText = [&]() -> const QString& {
        if (line.isNull())
            line = QString::fromLatin1(text, length);
        return line;
    };
    int p = 0;
    bool candidates[kMaxSchemes];
    while (true) {
        // The next delimiter: the end of the open scheme, or the first start of any scheme
        // (the earlier one where two start at the same place).
        int found = -1;
        int matchStart = length;
        int matchEnd = length;
        if (scheme >= 0) {
            const TLiteral& end = m_schemes[scheme].EndLiteral;
            if (end.Whole) {
                const int at = FindLiteral(end, text, p, length);
                if (at >= 0) {
                    found = scheme;
                    matchStart = at;
                    matchEnd = at + static_cast<int>(end.Text.size());
                }
            } else if (MayHold(end, text, p, length)) {
                const QRegularExpressionMatch m = m_schemes[scheme].End.match(lineText(), p);
                // An empty match is ignored: p would not move and the loop would not end.
                if (m.hasMatch() && m.capturedLength() > 0) {
                    found = scheme;
                    matchStart = static_cast<int>(m.capturedStart());
                    matchEnd = static_cast<int>(m.capturedEnd());
                }
            }
        } else {
            // Only the schemes whose start may be on the line run their expression; where a
            // start has no plain beginning, one joined search first rules most lines out.
            bool any = false;
            for (int i = 0; i < SchemeCount(); ++i) {
                candidates[i] = MayHold(m_schemes[i].StartLiteral, text, p, length);
                any = any || candidates[i];
            }
            if (any && m_someStartUnknown && !m_anyStart.match(lineText(), p).hasMatch())
                any = false;
            for (int i = 0; any && i < SchemeCount(); ++i) {
                if (!candidates[i])
                    continue;
                const TLiteral& start = m_schemes[i].StartLiteral;
                if (start.Whole) {
                    const int at = FindLiteral(start, text, p, length);
                    if (at >= 0 && at < matchStart) {
                        found = i;
                        matchStart = at;
                        matchEnd = at + static_cast<int>(start.Text.size());
                    }
                    continue;
                }
                const QRegularExpressionMatch m = m_schemes[i].Start.match(lineText(), p);
                if (m.hasMatch() && m.capturedLength() > 0 && m.capturedStart() < matchStart) {
                    found = i;
                    matchStart = static_cast<int>(m.capturedStart());
                    matchEnd = static_cast<int>(m.capturedEnd());
                }
            }
        }
        // Has to come before the scheme changes: the text up to the delimiter belongs to the side
        // that was open. Without a delimiter this is the rest of the line.
        inner = TokenizePart(scheme, text, p, matchStart, inner, tokens);
        if (found < 0)
            break;
        tokens.push_back({matchStart, matchEnd - matchStart, m_schemes[found].MarkerAttribute});
        scheme = scheme >= 0 ? -1 : found;
        // Both sides start afresh after a delimiter, so the default highlighter does not resume
        // the state it had before the scheme opened.
        inner = 0;
        p = matchEnd;
    }
    return Pack(scheme, inner);
}
