// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/spell/TSpellChecker.h"

#include "core/highlight/TJexHighlighter.h"
#include "core/spell/uSpellDictionaryFiles.h"

#include <QFileInfo>

namespace {
// The remembered answers are dropped beyond this many words.
constexpr qsizetype kMaxAnswers = 200000;

// Gives a folder that file names can be appended to directly: "/a" becomes "/a/", and "/a/" stays
// as it is.
QString WithSlash(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}
} // namespace

// Fills m_rules from the default settings, so the rules are set before the first check. This also
// takes m_generation from 1 to 2, while m_maskGeneration starts at 0.
TSpellChecker::TSpellChecker()
{
    SettingsChanged();
}

// Settings() hands out a writable reference, so a change to the word rules made through it reaches
// m_rules only when this is called. Options read straight from m_settings, as in Suggestions,
// apply at once.
void TSpellChecker::SettingsChanged()
{
    TSpellWordRules rules;
    rules.Apostrophes = m_settings.Apostrophes;
    rules.TrimApostrophes = m_settings.Options.Contains(sscoTrimApostrophes);
    rules.IgnoreSingleChars = m_settings.Options.Contains(sscoIgnoreSingleChars);
    rules.IgnoreWordsWithNumbers = m_settings.Options.Contains(sscoIgnoreWordsWithNumbers);
    m_rules = rules;
    Changed();
}

// Must follow each change to the rules, the dictionary, the skip list or the checked attributes.
// Otherwise LookUp would go on giving remembered answers and AttributeMask would keep its old
// mask.
void TSpellChecker::Changed()
{
    ++m_generation;
    m_answers.clear();
}

// ---- dictionaries -------------------------------------------------------------------------------

QString TSpellChecker::DictionaryPath() const
{
    const QString folder = m_settings.DictionaryPath.trimmed();
    return folder.isEmpty() ? DefaultDictionaryFolder() : WithSlash(folder);
}

// Only stores the folder. A dictionary that is open stays open until the next LoadDictionary or
// CloseDictionary.
void TSpellChecker::SetDictionaryPath(const QString& folder)
{
    m_settings.DictionaryPath = folder;
}

QStringList TSpellChecker::Dictionaries() const
{
    return DictionariesInFolder(DictionaryPath());
}

QString TSpellChecker::NewestDictionaryFile(const QString& name) const
{
    return DictionaryPath() + name + QStringLiteral(".dic");
}

bool TSpellChecker::LoadDictionary(const QString& name, QString& error)
{
    CloseDictionary();
    if (name.trimmed().isEmpty()) {
        error = QStringLiteral("Es ist kein Wörterbuch gewählt.");
        return false;
    }
    const QString base = DictionaryPath() + name.trimmed();
    if (!m_dictionary.Open(base + QStringLiteral(".aff"), base + QStringLiteral(".dic"), error))
        return false;
    m_name = name.trimmed();
    // The user's words count as known whether or not new words go to the list.
    QString listError;
    if (!m_userDictionary.isEmpty() && ReadUserDictionary(m_userDictionary, m_userWords, listError))
        for (const QString& w : std::as_const(m_userWords))
            m_dictionary.Add(w);
    // Words added in this run stay known across a reload.
    for (const QString& w : std::as_const(m_added))
        m_dictionary.Add(w);
    // The early returns above are covered by the Changed() in CloseDictionary; this one comes
    // after the words have been added, so that answers start from the complete dictionary.
    Changed();
    return true;
}

void TSpellChecker::CloseDictionary()
{
    m_dictionary.Close();
    m_name.clear();
    Changed();
}

// ---- the user's word list -----------------------------------------------------------------------

bool TSpellChecker::SaveUserDictionary(QString& error)
{
    if (m_userDictionary.isEmpty()) {
        error = QStringLiteral("Es ist keine Datei für das Benutzer-Wörterbuch angegeben.");
        return false;
    }
    return WriteUserDictionary(m_userDictionary, m_userWords, error);
}

// ---- skip list and attributes -------------------------------------------------------------------

void TSpellChecker::ClearSkipList()
{
    m_skip.clear();
    Changed();
}

void TSpellChecker::AddSkipWords(const QStringList& words)
{
    for (const QString& w : words)
        if (!w.isEmpty())
            m_skip.insert(w);
    Changed();
}

void TSpellChecker::AddSkipWord(const QString& word)
{
    AddSkipWords({word});
}

// An equal list keeps the remembered answers and the generation. The comparison is exact, so the
// same names in another order count as a change.
void TSpellChecker::SetCheckAttributes(const QStringList& names)
{
    if (names == m_attributes)
        return;
    m_attributes = names;
    Changed();
}

// Rebuilds the mask when the highlighter, the generation or the attribute count differs from the
// last call, so adding a skip word rebuilds it too. The result refers to m_mask, which a later
// call for another highlighter overwrites.
const std::vector<bool>& TSpellChecker::AttributeMask(const TJexHighlighter& highlighter) const
{
    const int count = highlighter.TokenAttributeCount();
    if (m_maskOf != &highlighter || m_maskGeneration != m_generation ||
        int(m_mask.size()) != count) {
        m_mask.assign(size_t(count), false);
        for (int i = 0; i < count; ++i) {
            const QString& name = highlighter.TokenAttribute(i).Name;
            for (const QString& checked : m_attributes) {
                if (checked.trimmed().compare(name, Qt::CaseInsensitive) == 0) {
                    m_mask[size_t(i)] = true;
                    break;
                }
            }
        }
        m_maskOf = &highlighter;
        m_maskGeneration = m_generation;
    }
    return m_mask;
}

// ---- words --------------------------------------------------------------------------------------

TSpellWordRules TSpellChecker::WordRules() const
{
    return m_rules;
}

// Expects the caller to have checked that a dictionary is open. The skip list is asked first, and
// its hits are not stored in m_answers. It matches exactly: skipping "Haus" does not cover "haus".
bool TSpellChecker::LookUp(const QString& word) const
{
    if (m_skip.contains(word))
        return true;
    const auto it = m_answers.constFind(word);
    if (it != m_answers.cend())
        return it.value();
    // Emptied before the insert, so the hash never holds more than kMaxAnswers entries.
    if (m_answers.size() >= kMaxAnswers)
        m_answers.clear();
    const bool known = m_dictionary.Spell(word);
    m_answers.insert(word, known);
    return known;
}

bool TSpellChecker::IsKnownWord(const QString& word) const
{
    return m_dictionary.IsOpen() && LookUp(word);
}

// Tries up to four spellings of the span and stops at the first one known: the word itself, its
// wider form, the word with what follows it, and the word with a dot. The span counts UTF-8 bytes,
// so the text is sliced before it is converted.
bool TSpellChecker::IsKnown(QByteArrayView text, const TSpellWordSpan& span) const
{
    if (!m_dictionary.IsOpen())
        return false;
    QString word = QString::fromUtf8(text.sliced(span.Start, span.Length));
    if (LookUp(word))
        return true;
    // The wider form: with Start 4, Length 3, WordStart 3 and WordLength 5, bytes 4 to 6 were
    // tried above and bytes 3 to 7 are tried here.
    if (span.WordLength > span.Length &&
        LookUp(QString::fromUtf8(text.sliced(span.WordStart, span.WordLength))))
        return true;
    if (span.ApostropheFollows > 0 &&
        LookUp(word +
               QString::fromUtf8(text.sliced(span.Start + span.Length, span.ApostropheFollows))))
        return true;
    // Lets an abbreviation pass that is listed only with its dot: "etc" fails above, "etc." is
    // found here.
    return span.DotFollows && LookUp(word + QLatin1Char('.'));
}

QStringList TSpellChecker::Suggestions(const QString& word) const
{
    QStringList result;
    if (!m_settings.Options.Contains(sscoSuggestWords))
        return result;
    // A single capital does not count as all capitals, so for "A" a suggestion "an" becomes "An"
    // and not "AN". The comparison with the lower case rules out words without letters, such as
    // "123".
    const bool allCaps = word.size() > 1 && word == word.toUpper() && word != word.toLower();
    const bool initialCap = !word.isEmpty() && word.at(0).isUpper();
    for (QString s : m_dictionary.Suggest(word)) {
        if (m_settings.Options.Contains(sscoMaintainCase) && !s.isEmpty()) {
            if (allCaps)
                s = s.toUpper();
            else if (initialCap)
                s[0] = s.at(0).toUpper();
        }
        // Changing the case can make two suggestions equal, "haus" and "Haus" for instance, so
        // duplicates are looked for after it. The first one keeps its place in the order.
        if (!result.contains(s))
            result << s;
    }
    return result;
}

// With no dictionary open, the word still goes into m_added, and the next LoadDictionary adds it
// from there.
QString TSpellChecker::AddWord(const QString& word)
{
    const QString lower = word.toLower();
    if (!m_added.contains(lower)) {
        m_added.insert(lower);
        m_dictionary.Add(lower);
        if (m_settings.UseUserDictionary && !m_userWords.contains(lower))
            m_userWords << lower;
    }
    // Drops the remembered "unknown" for this word; without it LookUp would go on returning that
    // answer.
    Changed();
    return lower;
}

// Joins touching tokens of checked attributes into runs and splits each run into words. Words
// already known are passed over; the others go to visit with their place in the whole line.
bool TSpellChecker::ForEachUnknownWord(
    QByteArrayView line, const TJexTokenList* tokens, const TJexHighlighter* highlighter,
    const std::function<bool(const TSpellWordSpan&)>& visit) const
{
    const auto checkText = [&](qsizetype from, QByteArrayView part) {
        return ForEachSpellWord(part, m_rules, [&](const TSpellWordSpan& span) {
            if (IsKnown(part, span))
                return true;
            // ForEachSpellWord counts from the start of the part. In a run that begins at byte 10,
            // a word at 2 is reported at 12; the lengths do not change.
            TSpellWordSpan inLine = span;
            inLine.Start += from;
            inLine.WordStart += from;
            return visit(inLine);
        });
    };
    if (!tokens || !highlighter)
        return checkText(0, line);
    const std::vector<bool>& mask = AttributeMask(*highlighter);
    // Neighbouring tokens of checked attributes are one text, so a word is never cut.
    qsizetype runStart = -1;
    qsizetype runEnd = -1;
    for (const TJexToken& t : *tokens) {
        const bool checked =
            t.Attribute >= 0 && size_t(t.Attribute) < mask.size() && mask[size_t(t.Attribute)];
        // Keeps the token inside the line, as sliced() needs: in a line of 10 bytes, a token at 8
        // with length 5 gives 8 to 10. The lower bound `start` keeps the length from going
        // negative.
        const qsizetype start = std::clamp<qsizetype>(t.Start, 0, line.size());
        const qsizetype end =
            std::clamp<qsizetype>(qsizetype(t.Start) + t.Length, start, line.size());
        // Tokens 0 to 4 and 4 to 9 grow into one run 0 to 9. A gap or an unchecked token ends the
        // run, which is then checked below.
        if (checked && runStart >= 0 && start == runEnd) {
            runEnd = end;
            continue;
        }
        if (runStart >= 0 && !checkText(runStart, line.sliced(runStart, runEnd - runStart)))
            return false;
        runStart = checked ? start : -1;
        runEnd = checked ? end : -1;
    }
    // The loop checks a run only when a later token ends it, so a run that reaches the last token
    // is still waiting here.
    if (runStart >= 0 && !checkText(runStart, line.sliced(runStart, runEnd - runStart)))
        return false;
    return true;
}
