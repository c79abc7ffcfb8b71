// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

// A set of words, each with an attribute, looked up by byte span without building a string:
// open addressing over an FNV-1a hash. Case-insensitive tables hold their words in lower case
// and fold ASCII letters of the looked-up span.
class TJexKeywordTable
{
public:
    explicit TJexKeywordTable(bool caseSensitive = true) : m_caseSensitive(caseSensitive) {}
    // The slots point into the word list.
    TJexKeywordTable(const TJexKeywordTable&) = delete;
    TJexKeywordTable& operator=(const TJexKeywordTable&) = delete;

    // Adds (or re-assigns) a word; call Build once after the last.
    void Add(std::string_view word, int attribute);
    void Build();

    bool IsEmpty() const { return m_words.empty(); }
    // The attribute of the word, or -1.
    int Find(const char* text, int length) const;

private:
    struct TSlot
    {
        std::string_view Word;
        int Attribute = -1;
    };

    bool m_caseSensitive;
    std::vector<std::string> m_words;
    std::vector<int> m_attributes;
    std::vector<TSlot> m_slots;
    size_t m_mask = 0;
    int m_minLength = 0;
    int m_maxLength = 0;
};
