// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexHighlighter.h"
#include "core/highlight/TJexKeywordTable.h"
#include "core/highlight/TJexRuleSet.h"

#include <array>
#include <string>
#include <vector>

// A highlighter driven by a TJexRuleSet: one plain pass over the line's bytes, keyword lookup
// by byte span, tokens of the same attribute merged when adjacent.
//
// The line state (32 bits):
//   bits 0-3   what is open at the line's end: nothing, a block comment, a string, a raw
//              string, a line comment continued by '\\', a here-document
//   bit 4      the line is part of a directive continued by '\\'
//   bits 5-7   which block comment, string or line comment rule is open
//   bits 8-31  a block comment's nesting depth; 1 for a string shown in its leading
//              attribute; a raw string's delimiter length (bits 8-12) and a 19-bit hash of
//              the delimiter (bits 13-31); a here-document's terminator as an index into
//              the highlighter's table of terminator words (bits 9-31) and whether it may be
//              indented (bit 8)
class TJexRuleHighlighter : public TJexHighlighter
{
public:
    TJexLineState TokenizeLine(const char* text, int length, TJexLineState state,
                               TJexTokenList& tokens) const override;

protected:
    TJexRuleHighlighter(const QString& languageName, const QString& componentName,
                        const QString& defaultFilter);
    // TJexHighlighter::AddStandardAttributes, which also makes them the comment, identifier,
    // number, space and symbol attributes of `rules`.
    TStandardAttributes AddStandardAttributes(TJexRuleSet& rules,
                                              const std::function<void()>& afterKeyword = {},
                                              const std::function<void()>& afterString = {});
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
    // The end of a number that starts with a prefix ($FF, &O17) or of a character code (#13)
    // at p, or -1; `code` tells which.
    int ScanPrefixedNumber(const unsigned char* s, int length, int p, bool& code) const;
    bool IsCommentWord(const unsigned char* s, int start, int end) const;
    // The string rule that an identifier in [start, identifierEnd) prefixes, or -1.
    int PrefixedString(const unsigned char* s, int length, int start, int identifierEnd) const;
    // The end of a here-document opener "<<WORD" at p, or -1; its line state in `heredoc`.
    int HeredocStart(const unsigned char* s, int length, int p, TJexLineState& heredoc) const;
    // The end of a regular expression literal whose '/' is at p, or -1; `tokens` so far tell
    // whether a '/' there can start one.
    int RegexEnd(const unsigned char* s, int length, int p, const TJexTokenList& tokens) const;
    // The end of a quote-like operator whose word is [start, wordEnd), or -1.
    int QuoteLikeEnd(const unsigned char* s, int length, int start, int wordEnd) const;
    int RawStringStart(const unsigned char* s, int length, int start, int identifierEnd,
                       TJexLineState& rawState) const;

    TJexRuleSet m_rules;
    std::array<unsigned char, 256> m_class{};
    // Bytes that may open a comment, string or directive.
    std::array<bool, 256> m_opens{};
    // Bytes that may start a number's prefix or a character code.
    std::array<bool, 256> m_numberPrefix{};
    TJexKeywordTable m_keywords{true};
    TJexKeywordTable m_keywordsNoCase{false};
    int m_stringAttribute = -1;
    // The terminator words of here-documents met so far, so that a line state can name one by
    // its index. Only ever grows; the highlighter is used from the GUI thread alone.
    mutable std::vector<std::string> m_heredocWords;
};
