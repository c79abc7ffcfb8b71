// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/search/TSynEditRegexSearch.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {
constexpr char16_t kSmallA = 0x430, kSmallYa = 0x44F, kSmallYo = 0x451;
constexpr char16_t kCapitalA = 0x410, kCapitalYa = 0x42F, kCapitalYo = 0x401;

// Where the range rules made the pattern longer: (position in the result after the
// insertion, characters added), so that an error offset can be mapped back.
using TInsertions = std::vector<std::pair<qsizetype, qsizetype>>;

QString ApplyRangeRules(const QString& p, TInsertions& insertions)
{
    QString out;
    out.reserve(p.size() + 8);
    bool inClass = false;
    const qsizetype n = p.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = p[i];
        if (c == u'\\') {
            out += p.mid(i, 2);
            i += 2;
            continue;
        }
        if (!inClass) {
            out += c;
            ++i;
            if (c == u'[') {
                inClass = true;
                if (i < n && p[i] == u'^')
                    out += p[i++];
                if (i < n && p[i] == u']') // a leading ] is a member, not the end
                    out += p[i++];
            }
            continue;
        }
        if (c == u'[' && i + 1 < n && p[i + 1] == u':') {
            const qsizetype close = p.indexOf(QLatin1String(":]"), i + 2);
            if (close >= 0) {
                out += p.mid(i, close + 2 - i);
                i = close + 2;
                continue;
            }
        }
        if (c == u']') {
            inClass = false;
            out += c;
            ++i;
            continue;
        }
        if (i + 2 < n && p[i + 1] == u'-' && p[i + 2] != u']') {
            const char16_t a = c.unicode(), b = p[i + 2].unicode();
            if ((a == kSmallA && b == kCapitalYa) || (a == kCapitalA && b == kSmallYa)) {
                const QString all = QString(QChar(kCapitalA)) + u'-' + QChar(kSmallYa) +
                                    QChar(kCapitalYo) + QChar(kSmallYo);
                out += all;
                insertions.emplace_back(out.size(), all.size() - 3);
                i += 3;
                continue;
            }
            const char16_t extra = (a == kSmallA && b == kSmallYa)       ? kSmallYo
                                   : (a == kCapitalA && b == kCapitalYa) ? kCapitalYo
                                                                         : 0;
            if (extra) {
                out += p.mid(i, 3);
                out += QChar(extra);
                insertions.emplace_back(out.size(), 1);
                i += 3;
                continue;
            }
        }
        out += c;
        ++i;
    }
    return out;
}

// Whether the pattern has an alternation outside character classes (anywhere, also inside
// groups: deciding which alternatives are required is not worth it).
bool HasAlternation(const QString& p)
{
    bool inClass = false;
    for (qsizetype i = 0; i < p.size(); ++i) {
        const QChar c = p[i];
        if (c == u'\\') {
            ++i;
        } else if (inClass) {
            if (c == u']')
                inClass = false;
        } else if (c == u'[') {
            inClass = true;
            if (i + 1 < p.size() && p[i + 1] == u'^')
                ++i;
            if (i + 1 < p.size() && p[i + 1] == u']')
                ++i;
        } else if (c == u'|') {
            return true;
        }
    }
    return false;
}

// The literal text every match begins with (after an optional ^), or "" when the pattern does
// not start with one. A character followed by a quantifier is not part of it.
QString LeadingLiteral(const QString& p)
{
    if (HasAlternation(p))
        return QString();
    static const QString meta = QStringLiteral("\\^$.|?*+()[]{}");
    QString literal;
    const qsizetype n = p.size();
    qsizetype i = p.startsWith(u'^') ? 1 : 0;
    while (i < n) {
        const QChar c = p[i];
        qsizetype step = 1;
        QString ch;
        if (c == u'\\') {
            // An escaped ASCII punctuation character stands for itself; \d, \1, \Q ... do not.
            if (i + 1 >= n || p[i + 1].unicode() >= 0x80 || p[i + 1].isLetterOrNumber())
                break;
            ch = p[i + 1];
            step = 2;
        } else if (meta.contains(c)) {
            break;
        } else if (c.isHighSurrogate() && i + 1 < n) {
            ch = p.mid(i, 2);
            step = 2;
        } else {
            ch = c;
        }
        if (i + step < n) {
            const QChar q = p[i + step];
            if (q == u'?' || q == u'*' || q == u'+' || q == u'{')
                break;
        }
        literal += ch;
        i += step;
    }
    return literal;
}

// Whether every occurrence in a line alone is also found in a block of lines holding it (see
// the class comment). Decided on the text alone: anything doubtful says no.
bool MatchesInBlocks(const QString& p)
{
    const qsizetype n = p.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = p[i];
        const QChar next = i + 1 < n ? p[i + 1] : QChar();
        if (c == u'\\') {
            if (next == u'Q') { // literal up to \E
                const qsizetype e = p.indexOf(QLatin1String("\\E"), i + 2);
                if (e < 0)
                    return true;
                i = e + 1;
                continue;
            }
            if (QStringLiteral("AzZGBK").contains(next))
                return false;
            ++i;
            // \p{..}, \x{..}, \g{..}: the brace is no quantifier's.
            if (QStringLiteral("pPxgkNo").contains(next) && i + 1 < n && p[i + 1] == u'{') {
                const qsizetype close = p.indexOf(u'}', i + 2);
                if (close >= 0)
                    i = close;
            }
        } else if (c == u'(') {
            if (next == u'*' || (next == u'?' && (i + 2 >= n || p[i + 2] != u':')))
                return false;
        } else if ((c == u'*' || c == u'+' || c == u'?' || c == u'}') && next == u'+') {
            return false;
        } else if (c == u')' && (next == u'*' || next == u'+' || next == u'{')) {
            // Each round of a repeated group costs matcher stack; over a long block of lines
            // that may run out, which would read as "no match".
            return false;
        }
    }
    return true;
}

// The group number after "$" at `i` (pointing behind the dollar sign): -1 when none; `i`
// moves past it.
int GroupReference(const QString& r, qsizetype& i)
{
    const qsizetype n = r.size();
    if (i >= n)
        return -1;
    const QChar c = r[i];
    if (c == u'&') {
        ++i;
        return 0;
    }
    if (c >= u'0' && c <= u'9') {
        int group = c.unicode() - u'0';
        if (group != 0 && i + 1 < n && r[i + 1] >= u'0' && r[i + 1] <= u'9') {
            const int two = group * 10 + (r[i + 1].unicode() - u'0');
            if (two <= 14) {
                i += 2;
                return two;
            }
        }
        ++i;
        return group;
    }
    if (c == u'{') {
        qsizetype k = i + 1;
        int group = 0;
        while (k < n && r[k] >= u'0' && r[k] <= u'9' && group < 100000)
            group = group * 10 + (r[k++].unicode() - u'0');
        if (k > i + 1 && k < n && r[k] == u'}') {
            i = k + 1;
            return group;
        }
    }
    return -1;
}
} // namespace

TSynEditRegexSearch::TSynEditRegexSearch() = default;

bool TSynEditRegexSearch::SetModifiers(const QString& modifiers)
{
    bool i = m_ignoreCase, s = m_dotAll, g = m_greedy, m = m_multiLine, x = m_extended,
         r = m_rangeRules;
    bool on = true;
    for (const QChar c : modifiers) {
        switch (c.toLower().unicode()) {
        case u'-':
            on = false;
            break;
        case u'i':
            i = on;
            break;
        case u's':
            s = on;
            break;
        case u'g':
            g = on;
            break;
        case u'm':
            m = on;
            break;
        case u'x':
            x = on;
            break;
        case u'r':
            r = on;
            break;
        default:
            return false;
        }
    }
    m_ignoreCase = i, m_dotAll = s, m_greedy = g, m_multiLine = m, m_extended = x, m_rangeRules = r;
    Invalidate();
    return true;
}

QString TSynEditRegexSearch::Modifiers() const
{
    const std::pair<char, bool> letters[] = {{'i', m_ignoreCase}, {'s', m_dotAll},
                                             {'g', m_greedy},     {'m', m_multiLine},
                                             {'x', m_extended},   {'r', m_rangeRules}};
    QString on, off;
    for (const auto& [letter, state] : letters)
        (state ? on : off) += QLatin1Char(letter);
    return off.isEmpty() ? on : on + u'-' + off;
}

void TSynEditRegexSearch::OptionsChanged()
{
    m_ignoreCase = !m_options.Contains(ssoMatchCase);
}

TSynSearchError TSynEditRegexSearch::DoPrepare()
{
    TInsertions insertions;
    const QString pattern = m_rangeRules ? ApplyRangeRules(m_pattern, insertions) : m_pattern;
    QRegularExpression::PatternOptions options = QRegularExpression::UseUnicodePropertiesOption;
    if (m_ignoreCase)
        options |= QRegularExpression::CaseInsensitiveOption;
    if (m_dotAll)
        options |= QRegularExpression::DotMatchesEverythingOption;
    if (!m_greedy)
        options |= QRegularExpression::InvertedGreedinessOption;
    if (m_multiLine)
        options |= QRegularExpression::MultilineOption;
    if (m_extended)
        options |= QRegularExpression::ExtendedPatternSyntaxOption;
    m_regex = QRegularExpression(pattern, options);
    if (!m_regex.isValid()) {
        qsizetype offset = m_regex.patternErrorOffset();
        qsizetype added = 0;
        for (const auto& [at, count] : insertions)
            if (at <= offset)
                added += count;
        return TSynSearchError{m_pattern, m_regex.errorString(),
                               qMax<qsizetype>(0, offset - added)};
    }
    m_regex.optimize();
    // Blanks and comments of an extended pattern are no literals.
    const QString literal = m_extended ? QString() : LeadingLiteral(m_pattern);
    const QByteArray candidate = m_ignoreCase ? LongestFoldSafeAsciiRun(literal) : literal.toUtf8();
    SetCandidateLiteral(candidate, !m_ignoreCase);
    m_blockRegex = QRegularExpression();
    m_blockHint = 512;
    m_unfilteredCalls = 0;
    if (candidate.isEmpty() && MatchesInBlocks(m_pattern)) {
        m_blockRegex = QRegularExpression(pattern, options | QRegularExpression::MultilineOption);
        m_blockRegex.optimize();
        SetBlockFilter(m_blockRegex.isValid());
    }
    return {};
}

void TSynEditRegexSearch::DoFindAll(const char* line, qsizetype length, qsizetype from,
                                    std::vector<TSynSearchMatch>& results)
{
    m_matches.clear();
    DecodeUtf8(line, length, m_text, m_byteOfUnit);
    const qsizetype from16 =
        std::lower_bound(m_byteOfUnit.begin(), m_byteOfUnit.end(), from) - m_byteOfUnit.begin();
    // The decoded text is always valid UTF-16, so PCRE need not check it on every call. Most
    // lines hold no occurrence: one plain match rejects them without an iterator.
    const auto noCheck = QRegularExpression::DontCheckSubjectStringMatchOption;
    if (!m_regex.match(m_text, from16, QRegularExpression::NormalMatch, noCheck).hasMatch())
        return;
    QRegularExpressionMatchIterator it =
        m_regex.globalMatch(m_text, from16, QRegularExpression::NormalMatch, noCheck);
    while (it.hasNext()) {
        QRegularExpressionMatch match = it.next();
        const qsizetype start = m_byteOfUnit[match.capturedStart(0)];
        const qsizetype end = m_byteOfUnit[match.capturedEnd(0)];
        results.push_back({start, end - start});
        m_matches.push_back(std::move(match));
    }
}

qsizetype TSynEditRegexSearch::DoFindBlockCandidate(const char* text, qsizetype length)
{
    // Blocks grow from small to large, so that a near occurrence costs little and a far one
    // few calls; the first block is sized after the distance of the last hit. A block ends
    // behind a line break.
    constexpr qsizetype kFirstBlock = 512, kLargestBlock = qsizetype(1) << 20;
    // Where hits come line after line, filtering costs more than it saves: the next lines are
    // then passed through unfiltered (answer 0: the first line may hold one) before trying
    // again.
    constexpr qsizetype kNearHit = 160;
    constexpr int kUnfilteredCalls = 16;
    if (m_unfilteredCalls > 0) {
        --m_unfilteredCalls;
        return 0;
    }
    const auto noCheck = QRegularExpression::DontCheckSubjectStringMatchOption;
    qsizetype blockSize = m_blockHint;
    for (qsizetype pos = 0; pos < length; blockSize = std::min(2 * blockSize, kLargestBlock)) {
        qsizetype end = length;
        if (length - pos > blockSize) {
            const void* lf = std::memchr(text + pos + blockSize, '\n', length - pos - blockSize);
            if (lf)
                end = static_cast<const char*>(lf) - text + 1;
        }
        const bool ascii = DecodeUtf8(text + pos, end - pos, m_block);
        // A CR is a line break of its own as well.
        if (std::memchr(text + pos, '\r', end - pos))
            m_block.replace(u'\r', u'\n');
        const QRegularExpressionMatch match =
            m_blockRegex.match(m_block, 0, QRegularExpression::NormalMatch, noCheck);
        if (match.hasMatch()) {
            qsizetype at = match.capturedStart(0);
            if (!ascii) {
                DecodeUtf8(text + pos, end - pos, m_block, m_byteOfBlockUnit);
                at = m_byteOfBlockUnit[at];
            }
            m_blockHint = std::clamp(2 * at, kFirstBlock, kLargestBlock);
            if (pos + at < kNearHit)
                m_unfilteredCalls = kUnfilteredCalls;
            return pos + at;
        }
        pos = end;
    }
    m_blockHint = kFirstBlock;
    return -1;
}

QByteArray TSynEditRegexSearch::Replacement(int index, const QString& replace)
{
    if (index < 0 || index >= static_cast<int>(m_matches.size()))
        return replace.toUtf8();
    const QRegularExpressionMatch& match = m_matches[index];
    QString out;
    out.reserve(replace.size());
    const qsizetype n = replace.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = replace[i];
        if (c == u'\\' && i + 1 < n) {
            out += replace[i + 1];
            i += 2;
            continue;
        }
        if (c == u'$') {
            qsizetype k = i + 1;
            const int group = GroupReference(replace, k);
            if (group >= 0) {
                if (group <= match.lastCapturedIndex())
                    out += match.captured(group); // empty when the group did not take part
                i = k;
                continue;
            }
        }
        out += c;
        ++i;
    }
    QByteArray bytes = out.toUtf8();
    if (bytes.isNull())
        bytes = QByteArray("");
    return bytes;
}
