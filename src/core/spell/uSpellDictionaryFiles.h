// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The files of the spell checker: dictionary folders, Hunspell word lists and the user's own
// word list.

// The folder the system's Hunspell dictionaries live in, with a trailing "/".
QString DefaultDictionaryFolder();

// The dictionaries of a folder: the names NAME with both NAME.aff and NAME.dic present (a link
// counts as its target), sorted. An empty or missing folder has none.
QStringList DictionariesInFolder(const QString& folder);

// Adds words to a Hunspell .dic file and writes it back in sorted order: the first line stays
// the word count (made right), comment lines after it (starting with a tab or "#") stay where
// they are, every word keeps its affix flags ("Haus/Sp"). The words are sorted ignoring case; a
// word already present (compared without flags, ignoring case) is not added again. The file is
// read and written in `encoding` (a .aff's SET name) and replaced atomically. False with a
// message; the file is then as it was.
bool AddWordsToDictionaryFile(const QString& dicFile, const QString& encoding,
                              const QStringList& words, QString& error);

// The user's word list: UTF-8, one word per line; blank lines are skipped. A missing file is an
// empty list (no error).
bool ReadUserDictionary(const QString& fileName, QStringList& words, QString& error);
// Written atomically; a missing folder is made.
bool WriteUserDictionary(const QString& fileName, const QStringList& words, QString& error);
