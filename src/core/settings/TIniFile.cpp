// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings/TIniFile.h"

#include "core/util/TJexSaveFile.h"
#include "core/util/uJexCodecs.h"
#include "core/util/uJexTools.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

// Holds an INI file in memory as sections of lines, so that comments, blank lines and order
// survive a rewrite. The constructor reads and parses the file; later reads and writes work on
// m_sections alone, until UpdateFile or the destructor saves the changes that m_modified reports.
// Lookups use two indexes built on demand, one of the sections and one of the keys in each
// section. Code that moves sections or entries must mark the index concerned invalid, or lookups
// would answer with the wrong line.
TIniFile::TIniFile(const QString& fileName) : m_fileName(fileName)
{
    m_sections.push_back(Section::Unnamed());
    QFile file(fileName);
    // A missing file is no error: m_readError stays empty, so that a later UpdateFile may still
    // write the file.
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        m_readError = file.errorString();
        return;
    }
    Parse(uJexCodecs::DecodeUtf8OrWindows1252(file.readAll()));
}

// Saves changes that are still pending. A failure can only be logged here, so a caller that must
// know about it calls UpdateFile first.
TIniFile::~TIniFile()
{
    if (m_modified && !UpdateFile())
        qWarning("%s: %s", qPrintable(m_fileName), qPrintable(m_errorString));
}

// Lines before the first header go to the unnamed section, which is pushed first so that
// m_sections.back() is valid from the start. For example, "[Main] ; x" opens the section "Main",
// "a = b=c" becomes key "a" with value "b=c", and ";a=1" and "=1" stay raw text.
void TIniFile::Parse(const QString& text)
{
    m_indexValid = false;
    m_sections.clear();
    m_sections.push_back(Section::Unnamed());
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        QString raw = lines.at(i);
        if (raw.endsWith(QLatin1Char('\r')))
            raw.chop(1);
        // The last element after a final line break is not a line.
        if (i == lines.size() - 1 && raw.isEmpty())
            break;
        const QString trimmed = raw.trimmed();
        // The name ends at the first "]"; what follows (a comment) stays in the header line.
        const qsizetype close = trimmed.indexOf(QLatin1Char(']'));
        if (trimmed.startsWith(QLatin1Char('[')) && close > 0) {
            Section section = Section::Named(trimmed.mid(1, close - 1).trimmed());
            section.HeaderRaw = raw;
            m_sections.push_back(std::move(section));
            continue;
        }
        Line line;
        const int eq = raw.indexOf(QLatin1Char('='));
        if (eq > 0 && !trimmed.startsWith(QLatin1Char(';'))) {
            line.Key = raw.left(eq).trimmed();
            line.Value = raw.mid(eq + 1).trimmed();
            line.IsEntry = !line.Key.isEmpty();
        }
        // Entries are written back from key and value; only other lines keep their text.
        if (!line.IsEntry)
            line.Raw = raw;
        m_sections.back().Lines.push_back(std::move(line));
    }
}

// Ends each line with LF, as Parse removed any CR. A header with raw text is written unchanged,
// including a comment after the "]"; otherwise it is built from the name.
QString TIniFile::Serialize() const
{
    QString out;
    for (const Section& s : m_sections) {
        if (s.HasHeader)
            out += (s.HeaderRaw.isEmpty() ? QLatin1Char('[') + s.Name + QLatin1Char(']')
                                          : s.HeaderRaw) +
                   QLatin1Char('\n');
        for (const Line& l : s.Lines)
            out += (l.IsEntry ? l.Key + QLatin1Char('=') + l.Value : l.Raw) + QLatin1Char('\n');
    }
    return out;
}

// Rebuilds the index on the first lookup after it became invalid, so even this const method alters
// the object. The index holds positions in m_sections, and the returned pointer lasts only until
// sections are added or erased.
const TIniFile::Section* TIniFile::FindSection(const QString& name) const
{
    if (!m_indexValid) {
        m_index.clear();
        // Of two sections with the same name, the first one answers.
        for (size_t i = 0; i < m_sections.size(); ++i) {
            const QString key = m_sections[i].Name.toCaseFolded();
            if (m_sections[i].HasHeader && !m_index.contains(key))
                m_index.insert(key, i);
        }
        m_indexValid = true;
    }
    const auto it = m_index.constFind(name.toCaseFolded());
    return it == m_index.cend() ? nullptr : &m_sections[it.value()];
}

TIniFile::Section* TIniFile::FindSection(const QString& name)
{
    return const_cast<Section*>(std::as_const(*this).FindSection(name));
}

// Returns a position in s.Lines, or -1. The key is trimmed and case-folded, so " count " finds
// "Count".
qsizetype TIniFile::EntryIndex(const Section& s, const QString& key)
{
    if (!s.KeyIndexValid) {
        s.KeyIndex.clear();
        s.KeyIndex.reserve(qsizetype(s.Lines.size()));
        // Of two entries with the same key, the first one answers.
        for (size_t i = 0; i < s.Lines.size(); ++i)
            if (s.Lines[i].IsEntry) {
                const QString folded = s.Lines[i].Key.toCaseFolded();
                if (!s.KeyIndex.contains(folded))
                    s.KeyIndex.insert(folded, i);
            }
        s.KeyIndexValid = true;
    }
    const auto it = s.KeyIndex.constFind(key.trimmed().toCaseFolded());
    return it == s.KeyIndex.cend() ? -1 : qsizetype(it.value());
}

const TIniFile::Line* TIniFile::FindEntry(const QString& section, const QString& key) const
{
    const Section* s = FindSection(section);
    if (!s)
        return nullptr;
    const qsizetype i = EntryIndex(*s, key);
    return i < 0 ? nullptr : &s->Lines[size_t(i)];
}

QString TIniFile::ReadString(const QString& section, const QString& key, const QString& def) const
{
    const Line* l = FindEntry(section, key);
    return l ? l->Value : def;
}

int TIniFile::ReadInteger(const QString& section, const QString& key, int def) const
{
    const Line* l = FindEntry(section, key);
    return l ? StringToInt(l->Value, def) : def;
}

// Any integer but zero counts as true: "2" gives true, "0" gives false, and text that is no
// integer gives def.
bool TIniFile::ReadBool(const QString& section, const QString& key, bool def) const
{
    const Line* l = FindEntry(section, key);
    if (!l)
        return def;
    int v = 0;
    return TryStringToInt(l->Value, v) ? v != 0 : def;
}

void TIniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    QString v = value;
    // A line break within a value would make Parse read the rest as another line. CRLF is replaced
    // first, so that it leaves one blank and not two.
    v.replace(QLatin1String("\r\n"), QLatin1String(" "));
    v.replace(QLatin1Char('\r'), QLatin1Char(' '));
    v.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QString k = key.trimmed();
    const QString secName = section.trimmed();

    Section* s = FindSection(secName);
    if (!s) {
        // Separate a new section from the one before it by an empty line.
        Section& last = m_sections.back();
        // No second blank line is added where one exists, and none at all in an empty file, whose
        // first section starts at the top.
        const bool endsBlank = !last.Lines.empty() && !last.Lines.back().IsEntry &&
                               last.Lines.back().Raw.trimmed().isEmpty();
        if ((last.HasHeader || !last.Lines.empty()) && !endsBlank)
            last.Lines.push_back(Line{QString(), QString(), QString(), false});
        m_sections.push_back(Section::Named(secName));
        m_indexValid = false;
        s = &m_sections.back();
    }
    const qsizetype existing = EntryIndex(*s, k);
    if (existing >= 0) {
        Line& l = s->Lines[size_t(existing)];
        // Writing an equal value does not set m_modified, so it causes no save.
        if (l.Value != v) {
            l.Value = v;
            m_modified = true;
        }
        return;
    }
    // New keys go after the section's last entry, before trailing blank lines.
    auto pos = s->Lines.end();
    // A comment line stops the walk just as an entry does: after the lines "a=1", ";x" and "", the
    // new key lands at position 2, before the blank line.
    while (pos != s->Lines.begin() && !(pos - 1)->IsEntry && (pos - 1)->Raw.trimmed().isEmpty())
        --pos;
    // EntryIndex has just made the key index current, and an appended line gets the position
    // Lines.size(), so no rebuild is needed. This must come before the insert, which changes the
    // size and invalidates pos.
    if (pos == s->Lines.end())
        s->KeyIndex.insert(k.toCaseFolded(), s->Lines.size());
    else
        s->KeyIndexValid = false; // the lines after it move
    s->Lines.insert(pos, Line{QString(), k, v, true});
    m_modified = true;
}

void TIniFile::WriteInteger(const QString& section, const QString& key, int value)
{
    WriteString(section, key, QString::number(value));
}

void TIniFile::WriteBool(const QString& section, const QString& key, bool value)
{
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool TIniFile::SectionExists(const QString& section) const
{
    return FindSection(section.trimmed()) != nullptr;
}

bool TIniFile::ValueExists(const QString& section, const QString& key) const
{
    return FindEntry(section.trimmed(), key) != nullptr;
}

// Lists the first section of that name; a key that occurs twice in it is listed twice.
QStringList TIniFile::ReadSection(const QString& section) const
{
    QStringList keys;
    if (const Section* s = FindSection(section.trimmed()))
        for (const Line& l : s->Lines)
            if (l.IsEntry)
                keys << l.Key;
    return keys;
}

QStringList TIniFile::ReadSectionValues(const QString& section) const
{
    QStringList lines;
    if (const Section* s = FindSection(section.trimmed()))
        for (const Line& l : s->Lines)
            if (l.IsEntry)
                lines << l.Key + QLatin1Char('=') + l.Value;
    return lines;
}

QStringList TIniFile::ReadSections() const
{
    QStringList names;
    for (const Section& s : m_sections)
        if (s.HasHeader)
            names << s.Name;
    return names;
}

void TIniFile::EraseSection(const QString& section)
{
    const QString name = section.trimmed();
    // The loop visits every section, because FindSection answers with the first of a name only,
    // and a second one would show up once that is gone.
    for (auto it = m_sections.begin(); it != m_sections.end();) {
        if (it->HasHeader && it->Name.compare(name, Qt::CaseInsensitive) == 0) {
            it = m_sections.erase(it);
            m_modified = true;
            m_indexValid = false;
        } else {
            ++it;
        }
    }
}

void TIniFile::DeleteKey(const QString& section, const QString& key)
{
    Section* s = FindSection(section.trimmed());
    if (!s)
        return;
    const qsizetype i = EntryIndex(*s, key);
    if (i < 0)
        return;
    s->Lines.erase(s->Lines.begin() + i);
    s->KeyIndexValid = false;
    m_modified = true;
}

// After a failed save m_modified stays set and m_errorString holds the reason, so a later call or
// the destructor tries again.
bool TIniFile::UpdateFile()
{
    if (!m_modified)
        return true;
    // Rewriting a file that could not be read would replace everything else it holds.
    if (!m_readError.isEmpty()) {
        m_errorString = m_readError;
        return false;
    }
    if (!SaveFileAtomically(m_fileName, Serialize().toUtf8(), m_errorString))
        return false;
    m_errorString.clear();
    m_modified = false;
    return true;
}
