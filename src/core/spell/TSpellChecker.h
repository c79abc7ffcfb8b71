// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexToken.h"
#include "core/spell/TSpellCheckSettings.h"
#include "core/spell/TSpellDictionary.h"
#include "core/spell/uSpellWords.h"

#include <QByteArrayView>
#include <QHash>
#include <QSet>
#include <QStringList>

#include <functional>
#include <vector>

class TJexHighlighter;

// The spell checker: one dictionary (by name, from the dictionary folder), the user's word list,
// the skip list, the attribute names whose tokens are checked, and the settings. It answers
// whether a word is known, suggests others and learns words; the on-demand check
// (uSpellCheckWalk) and the underlines of the edit control (TSynEditSpellMarker) ask it.
//
// Known is what the dictionary knows, what the user's word list holds (read with the dictionary),
// what was added in this run and what the skip list holds. Answers are remembered until
// something changes them; Generation() counts those changes, so that an underline knows when
// to look again.
class TSpellChecker
{
public:
    TSpellChecker();

    TSpellCheckSettings& Settings() { return m_settings; }
    const TSpellCheckSettings& Settings() const { return m_settings; }
    // After the word rules (apostrophes, options) changed: answers are made anew.
    void SettingsChanged();

    // ---- dictionaries -------------------------------------------------------------------------

    // The dictionary folder with a trailing "/": the setting, or the system's when it is empty.
    QString DictionaryPath() const;
    void SetDictionaryPath(const QString& folder);
    // The dictionaries found in the folder (complete pairs only), sorted.
    QStringList Dictionaries() const;
    // The word file of a dictionary: the folder + name + ".dic".
    QString NewestDictionaryFile(const QString& name) const;

    // Loads the dictionary `name` from the folder and the user's word list; false with a German
    // message (the dictionary open before is then closed).
    bool LoadDictionary(const QString& name, QString& error);
    void CloseDictionary();
    bool DictionaryOpen() const { return m_dictionary.IsOpen(); }
    // The name of the open dictionary; empty when none is open.
    const QString& DictionaryName() const { return m_name; }
    // The encoding the open dictionary declares.
    QString DictionaryEncoding() const { return m_dictionary.Encoding(); }

    // ---- the user's word list -----------------------------------------------------------------

    void SetUserDictionary(const QString& fileName) { m_userDictionary = fileName; }
    const QString& UserDictionary() const { return m_userDictionary; }
    // The words of the list (as read at load, plus those added with the list in use).
    const QStringList& UserWords() const { return m_userWords; }
    // Writes the list to its file; false with the system's message.
    bool SaveUserDictionary(QString& error);

    // ---- skip list and checked attributes -----------------------------------------------------

    void ClearSkipList();
    void AddSkipWords(const QStringList& words);
    void AddSkipWord(const QString& word);
    const QSet<QString>& SkipList() const { return m_skip; }

    void SetCheckAttributes(const QStringList& names);
    const QStringList& CheckAttributes() const { return m_attributes; }
    // Bit i set: tokens of attribute i of the highlighter are checked (names compared ignoring
    // case). Worked out once per highlighter and attribute list.
    const std::vector<bool>& AttributeMask(const TJexHighlighter& highlighter) const;

    // ---- words --------------------------------------------------------------------------------

    TSpellWordRules WordRules() const;
    // Whether the word of `span` in `text` (UTF-8) is known, with the span's apostrophe and dot
    // rules. False for any word while no dictionary is open.
    bool IsKnown(QByteArrayView text, const TSpellWordSpan& span) const;
    bool IsKnownWord(const QString& word) const;
    // Other spellings, best first; with sscoMaintainCase in the capitals of the word.
    QStringList Suggestions(const QString& word) const;
    // Adds the word in lower case (unless the dictionary knows it already) for this run and,
    // with the user dictionary in use, to the user's list. Returns the lower-case word.
    QString AddWord(const QString& word);

    // Calls visit(span) for each unknown word of one line (UTF-8, without its break), in order.
    // With `tokens` and `highlighter`, only tokens whose attribute the mask checks; without,
    // every word. `visit` returns false to stop; returns false when stopped.
    bool ForEachUnknownWord(QByteArrayView line, const TJexTokenList* tokens,
                            const TJexHighlighter* highlighter,
                            const std::function<bool(const TSpellWordSpan&)>& visit) const;

    // Grows with every change that may turn a known word unknown or back.
    quint64 Generation() const { return m_generation; }

private:
    void Changed();
    bool LookUp(const QString& word) const;

    TSpellCheckSettings m_settings;
    TSpellDictionary m_dictionary;
    QString m_name;
    QString m_userDictionary;
    QStringList m_userWords;
    QSet<QString> m_added;
    QSet<QString> m_skip;
    QStringList m_attributes;
    quint64 m_generation = 1;
    TSpellWordRules m_rules;
    // Answers of the dictionary, by word; emptied when it grows too big.
    mutable QHash<QString, bool> m_answers;
    mutable const TJexHighlighter* m_maskOf = nullptr;
    mutable quint64 m_maskGeneration = 0;
    mutable std::vector<bool> m_mask;
};
