// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexHighlighter.h"
#include "core/highlight/TJexKeywordTable.h"
#include "core/highlight/TJexRuleSet.h"

#include <array>

// A highlighter driven by a TJexRuleSet: one plain pass over the line's bytes, keyword lookup
// by byte span, tokens of the same attribute merged when adjacent.
//
// The line state (32 bits):
//   bits 0-3   what is open at the line's end: nothing, a block comment, a string, a raw
//              string, a line comment continued by '\\'
//   bit 4      the line is part of a directive continued by '\\'
//   bits 5-7   which block comment or string rule is open
//   bits 8-31  a block comment's nesting depth; a raw string's delimiter length (bits 8-12)
//              and a 19-bit hash of the delimiter (bits 13-31)
class TJexRuleHighlighter : public TJexHighlighter
{
public:
    TJexLineState TokenizeLine(const char* text, int length, TJexLineState state,
                               TJexTokenList& tokens) const override;

protected:
    TJexRuleHighlighter(const QString& languageName, const QString& componentName,
                        const QString& defaultFilter);
    // Takes the language's rules; call once the attributes are added.
    void SetRules(const TJexRuleSet& rules);

private:
    enum TCharClass : unsigned char
    {
        ccOther,
        ccSpace,
        ccIdentifierStart, // also continues
        ccDigit,
        ccIdentifierContinue
    };

    TJexLineState TokenizeKeyValueLine(const unsigned char* s, int length,
                                       TJexTokenList& tokens) const;
    bool IsIdentifierChar(unsigned char c) const
    {
        return m_class[c] == ccIdentifierStart || m_class[c] == ccDigit ||
               m_class[c] == ccIdentifierContinue;
    }
    int ScanNumber(const unsigned char* s, int length, int p) const;
    // The string rule that an identifier in [start, identifierEnd) prefixes, or -1.
    int PrefixedString(const unsigned char* s, int length, int start, int identifierEnd) const;
    int RawStringStart(const unsigned char* s, int length, int start, int identifierEnd,
                       TJexLineState& rawState) const;

    TJexRuleSet m_rules;
    std::array<unsigned char, 256> m_class{};
    // Bytes that may open a comment, string or directive.
    std::array<bool, 256> m_opens{};
    TJexKeywordTable m_keywords{true};
    TJexKeywordTable m_keywordsNoCase{false};
    int m_stringAttribute = -1;
};
