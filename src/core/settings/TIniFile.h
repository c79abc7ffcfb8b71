// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

// A settings file in INI form: "[Section]" lines followed by "Key=Value" lines.
//
// Use one object for one pass over the file: the constructor reads the file, the reads and
// writes work on the copy in memory, and the changes reach the disk atomically (QSaveFile) when
// UpdateFile() runs or the object is destroyed. Section and key names match regardless of
// letter case; comments, blank lines and lines this class does not understand survive a
// rewrite. Booleans are written as 1 and 0; integers decimal; strings as they are (line breaks
// inside a value become blanks, so that a value can never break the file's structure). Keys
// and values are read trimmed of surrounding blanks, so hand-written "Key = Value" works.
// A file that is not valid UTF-8 is read as Windows-1252; files are written as UTF-8.
class TIniFile
{
public:
    explicit TIniFile(const QString& fileName);
    ~TIniFile();
    TIniFile(const TIniFile&) = delete;
    TIniFile& operator=(const TIniFile&) = delete;

    const QString& FileName() const { return m_fileName; }
    // Empty when the file was read or did not exist; else why an existing file was unreadable.
    const QString& ReadError() const { return m_readError; }

    QString ReadString(const QString& section, const QString& key, const QString& def) const;
    // Decimal, or hexadecimal with "$" or "0x"; the default when missing or not a number.
    int ReadInteger(const QString& section, const QString& key, int def) const;
    // Read as an integer: 0 is false, any other number true; the default when missing or
    // not a number.
    bool ReadBool(const QString& section, const QString& key, bool def) const;

    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, int value);
    void WriteBool(const QString& section, const QString& key, bool value);

    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& key) const;
    // The key names of a section, in file order.
    QStringList ReadSection(const QString& section) const;
    // The "Key=Value" lines of a section, in file order.
    QStringList ReadSectionValues(const QString& section) const;
    QStringList ReadSections() const;
    void EraseSection(const QString& section);
    void DeleteKey(const QString& section, const QString& key);

    // Writes pending changes now. False, with ErrorString() set, when the file could not be
    // written, or when it existed but could not be read (rewriting it would lose its other
    // contents); the old file is then left as it was.
    bool UpdateFile();
    const QString& ErrorString() const { return m_errorString; }
    bool IsModified() const { return m_modified; }

private:
    struct Line
    {
        QString Raw; // the line as read, for comments and unknown lines
        QString Key; // empty for lines that are not entries
        QString Value;
        bool IsEntry = false;
    };
    struct Section
    {
        QString Name;
        bool HasHeader = true; // false for the lines before the first section header
        std::vector<Line> Lines;
        QString HeaderRaw; // the header line as read; empty for a section this object added
        // Case-folded key -> index in Lines of its first entry; rebuilt when lines move.
        mutable QHash<QString, size_t> KeyIndex;
        mutable bool KeyIndexValid = false;

        static Section Named(const QString& name)
        {
            Section s;
            s.Name = name;
            return s;
        }
        // The lines before the first section header.
        static Section Unnamed()
        {
            Section s;
            s.HasHeader = false;
            return s;
        }
    };

    void Parse(const QString& text);
    QString Serialize() const;
    const Section* FindSection(const QString& name) const;
    Section* FindSection(const QString& name);
    const Line* FindEntry(const QString& section, const QString& key) const;
    // The index in s.Lines of the entry with the (trimmed) key, or -1.
    static qsizetype EntryIndex(const Section& s, const QString& key);

    QString m_fileName;
    QString m_readError;
    QString m_errorString;
    std::vector<Section> m_sections;
    // Case-folded section name -> index of its first section; rebuilt after sections change.
    // The sections' key indexes are built on a section's first look-up, so that reading a
    // section of n keys costs n look-ups of constant time.
    mutable QHash<QString, size_t> m_index;
    mutable bool m_indexValid = false;
    bool m_modified = false;
};
