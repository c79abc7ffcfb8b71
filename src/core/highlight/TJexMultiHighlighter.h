// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexHighlighter.h"

#include <QHash>
#include <QRegularExpression>

#include <string>
#include <utility>
#include <vector>

// A language made of others: a default highlighter for the text, and schemes that hand the
// text between a start and an end expression to another highlighter (a script inside HTML).
// The delimiters themselves show in the scheme's marker attribute. The embedded highlighters
// are not owned: they are the shared instances of their languages.
//
// The attribute list holds the markers only (one per scheme, named after it); that is what
// the settings store. Token attributes go on past it: one range per distinct embedded
// highlighter (the default one first), mapped onto its live attributes, so a colour change
// of JavaScript shows in the documents that embed it.
//
// The expressions are matched against the line's bytes read as Latin-1, so offsets are byte
// offsets; they should be ASCII. A start expression is found on one line only: a delimiter
// split over lines is not one. The end expression is found wherever it is, also inside a
// string or comment of the embedded language, as browsers end a script there too.
//
// The line state: bits 28-31 the open scheme plus one (0: none), bits 0-27 the state of the
// highlighter at work. A pair whose state needs more bits is kept in a table of the composite,
// and the state holds 0xF in bits 28-31 and the pair's index. The table grows in
// TokenizeLine, which is const: call it from one thread at a time (the GUI thread).
class TJexMultiHighlighter : public TJexHighlighter
{
public:
    // Plain text a match must begin with, compared without regard to case where the
    // expression ignores case.
    struct TLiteral
    {
        std::string Text;
        bool IgnoreCase = false;
        // The whole expression is this text: found without running the expression.
        bool Whole = false;
    };

    struct TScheme
    {
        QString Name;
        QRegularExpression Start;
        QRegularExpression End;
        TJexHighlighter* Highlighter = nullptr;
        int MarkerAttribute = -1;
        // The text every match of the start and of the end expression begins with (empty: not
        // known); a line that holds none of the start texts holds no start.
        TLiteral StartLiteral;
        TLiteral EndLiteral;
    };

    TJexMultiHighlighter(const QString& languageName, const QString& componentName,
                         const QString& defaultFilter);

    TJexHighlighter* DefaultHighlighter() const { return m_default; }
    void SetDefaultHighlighter(TJexHighlighter* highlighter);
    // Appends a scheme (at most 14) with its marker attribute; returns its index.
    int AddScheme(const QString& name, const QString& start, const QString& end, bool caseSensitive,
                  TJexHighlighter* highlighter, TColor markerForeground,
                  TColor markerBackground = clNone);
    int SchemeCount() const { return static_cast<int>(m_schemes.size()); }
    const TScheme& Scheme(int index) const { return m_schemes[index]; }
    // The highlighter of a scheme; null for none (only the delimiters are marked then).
    void SetSchemeHighlighter(int index, TJexHighlighter* highlighter);

    // Where the token attributes of an embedded highlighter start, or -1 if it is none of them.
    int TokenAttributeOffset(const TJexHighlighter* highlighter) const;

    TJexLineState TokenizeLine(const char* text, int length, TJexLineState state,
                               TJexTokenList& tokens) const override;
    int TokenAttributeCount() const override { return m_tokenAttributeCount; }
    const TSynHighlighterAttribute& TokenAttribute(int index) const override;
    bool IsBracketToken(int attribute) const override;
    bool IsStringOrCommentToken(int attribute) const override;

private:
    struct TRange
    {
        const TJexHighlighter* Highlighter;
        int Offset;
    };

    // The range of a token attribute past the markers, or null.
    const TRange* RangeOf(int attribute) const;
    void UpdateRanges();
    // Tokenizes [start, end) with the scheme's highlighter (-1: the default one) and returns
    // its end state.
    TJexLineState TokenizePart(int scheme, const char* text, int start, int end,
                               TJexLineState state, TJexTokenList& tokens) const;
    TJexLineState Pack(int scheme, TJexLineState state) const;
    std::pair<int, TJexLineState> Unpack(TJexLineState state) const;

    TJexHighlighter* m_default = nullptr;
    std::vector<TScheme> m_schemes;
    // Any scheme's start: most lines hold none, and one search rules them all out.
    QRegularExpression m_anyStart;
    // Some start expression has no plain beginning: m_anyStart rules lines out instead.
    bool m_someStartUnknown = false;
    std::vector<TRange> m_ranges;
    int m_tokenAttributeCount = 0;
    mutable TJexTokenList m_partTokens;
    mutable std::vector<std::pair<int, TJexLineState>> m_interned;
    mutable QHash<quint64, TJexLineState> m_internIndex;
};
