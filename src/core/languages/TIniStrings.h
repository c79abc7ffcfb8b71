// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/util/TJexStringList.h"

#include <QString>
#include <QStringList>

// An INI-style document held as its list of lines, read and edited in place. Lines an operation
// does not touch keep their text and order, so a section may hold free text (a word list, a
// template body) as well as key=value lines; nothing marks a comment.
//
// A header is a line that equals "[" + name + "]" as a whole, letters compared regardless of
// case; the first such line wins. Readers end a section's body at the next line that starts with
// "["; WriteString and EraseSection end it at the first empty or blank line or at a line that
// starts with "[" after its blanks. Blanks are spaces and control characters.
//
// ReadSection, ReadWholeSection and FindSectionStart compact the section they read: its empty
// and blank lines go, and a single " " line separates it from a following section.
//
// The list operations of QStringList stay available and are used directly.
class TIniStrings : public TJexStringList
{
public:
    enum class TKeysOrValues
    {
        Keys,
        Values
    };

    TIniStrings() = default;

    // Replaces all lines with the file's, read as UTF-8 or, when that fails, as Windows-1252 and
    // split at CR LF, LF or CR; a final line break starts no line. On failure the lines stay as
    // they were and `error` holds the system's text.
    bool LoadFromFile(const QString& fileName, QString& error);
    // Writes every line followed by "\n", as UTF-8, atomically (a missing folder is made). On
    // failure the old file is untouched and `error` holds the system's text.
    bool SaveToFile(const QString& fileName, QString& error) const;

    // The text after the first "=" of the first body line that starts with `key` (compared
    // with case), verbatim; `def` when the section is missing or that line holds no "=". Lines
    // with leading blanks are never found.
    QString ReadString(const QString& section, const QString& key, const QString& def) const;
    // Replaces the first body line whose trimmed key part equals `key` (ASCII letters without
    // case) with key + "=" + value, else inserts that line where the body ends; a missing
    // section is appended as an empty line, its header and the line.
    void WriteString(const QString& section, const QString& key, const QString& value);
    // True for "1", "on" and "yes" (any case, blanks around ignored), false for any other value.
    bool ReadBool(const QString& section, const QString& key, bool def) const;
    // Writes "1" or "0".
    void WriteBool(const QString& section, const QString& key, bool value);

    // The keys of the section (each body line up to its first "=", the whole line when it has
    // none) after compacting it. A missing section leaves `target` as it was.
    void ReadSection(const QString& section, QStringList& target);
    // The names inside the brackets of every line that, trimmed, starts with "[" and ends
    // with "]".
    void ReadSections(QStringList& target) const;
    // Every body line after compacting the section, the " " separator included. A missing
    // section leaves `target` as it was.
    void ReadWholeSection(const QString& section, QStringList& target);
    // Deletes the body up to the first empty or blank line or header; the header stays.
    void EraseSection(const QString& section);

    // The header's line index after compacting its section, or -1.
    qsizetype FindSectionStart(const QString& section);
    // Deletes the empty and blank lines after the header at `headerIndex` and puts one " " line
    // before the next line that starts with "[" after its blanks. Running it again changes
    // nothing.
    void RemoveEmptySectionLines(qsizetype headerIndex);
    // Clears `target` and fills it with the keys or values of the non-blank body lines after
    // the header at `headerIndex`; lines without "=" are taken whole as keys and skipped as
    // values.
    void ReadSectionKeysOrValues(TKeysOrValues what, QStringList& target,
                                 qsizetype headerIndex) const;

private:
    // Index of the first line equal to "[" + section + "]" regardless of case, or -1.
    qsizetype IndexOfHeader(const QString& section) const;
};
