// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/highlight/TJexKeywordTable.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

// Holds a fixed list of words in a hash table with linear probing, so that a tokenizer can test
// spans of its text in place. Words gather in two parallel vectors first; Build then hashes them
// into slots that view those strings, and lookups read only the slots. Where case is ignored,
// stored words are folded on the way in and the looked-up text while it is hashed and compared, so
// both sides have to share one folding and one hash.
inline unsigned char Fold(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + ('a' - 'A')) : c;
}

template <bool Folded> inline size_t Hash(const char* text, int length)
{
    uint32_t h = 2166136261u;
    for (int i = 0; i < length; ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if constexpr (Folded)
            c = Fold(c);
        h = (h ^ c) * 16777619u;
    }
    return h;
}

} // namespace

void TJexKeywordTable::Add(std::string_view word, int attribute)
{
    std::string w(word);
    if (!m_caseSensitive)
        std::transform(w.begin(), w.end(), w.begin(), [](char c) {
            return static_cast<char>(Fold(static_cast<unsigned char>(c)));
        });
    auto it = std::find(m_words.begin(), m_words.end(), w);
    if (it != m_words.end()) {
        m_attributes[it - m_words.begin()] = attribute;
        return;
    }
    m_words.push_back(std::move(w));
    m_attributes.push_back(attribute);
}

void TJexKeywordTable::Build()
{
    size_t size = 16;
    // A power of two lets the mask replace a modulo, and at least twice the word count leaves an
    // empty slot for each probe to stop at: 20 words give 64 slots.
    while (size < m_words.size() * 2)
        size *= 2;
    m_slots.assign(size, TSlot{});
    m_mask = size - 1;
    m_minLength = m_words.empty() ? 0 : INT_MAX;
    m_maxLength = 0;
    for (size_t i = 0; i < m_words.size(); ++i) {
        const std::string& w = m_words[i];
        const int n = static_cast<int>(w.size());
        m_minLength = std::min(m_minLength, n);
        m_maxLength = std::max(m_maxLength, n);
        // Stored words are folded already if they need it, so the plain hash gives the slot that a
        // folding lookup computes.
        size_t slot = Hash<false>(w.data(), n) & m_mask;
        while (!m_slots[slot].Word.empty())
            slot = (slot + 1) & m_mask;
        m_slots[slot] = TSlot{std::string_view(w), m_attributes[i]};
    }
}

int TJexKeywordTable::Find(const char* text, int length) const
{
    // Before Build there are no slots, so this test also keeps the probe off an empty vector.
    if (length < m_minLength || length > m_maxLength || m_slots.empty())
        return -1;
    size_t slot = (m_caseSensitive ? Hash<false>(text, length) : Hash<true>(text, length)) & m_mask;
    for (;;) {
        const TSlot& s = m_slots[slot];
        if (s.Word.empty())
            return -1;
        if (static_cast<int>(s.Word.size()) == length) {
            bool same = true;
            for (int i = 0; i < length && same; ++i) {
                unsigned char c = static_cast<unsigned char>(text[i]);
                if (!m_caseSensitive)
                    c = Fold(c);
                same = c == static_cast<unsigned char>(s.Word[i]);
            }
            if (same)
                return s.Attribute;
        }
        slot = (slot + 1) & m_mask;
    }
}
