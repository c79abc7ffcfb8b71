// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/settings/uJexColors.h"

#include <QString>
#include <QStringList>

// What the two spell-check pages of the options dialog show and edit ("Rechtschreibung -
// Einstellungen", "Rechtschreibung - Wörterbücher"). The main window fills it from the spell
// checker and takes it back on OK.
struct TSpellCheckDlgData
{
    // "Prüf-Einstellungen"
    bool MaintainCase = false;
    bool IgnoreSingleChars = false;
    bool IgnoreWordsWithNumbers = false;
    bool TrimApostrophes = false;
    bool GoUp = false;
    bool StartFromCursor = false;
    // "Rechtschreibprüfung automatisch anzeigen" and its display group.
    bool AutoSpellCheck = false;
    TColor PenColor = clRed;
    int UnderlineStyle = 1; // 0 "unterstrichen", 1 "unterringelt"
    QString Apostrophes;
    // "Wörterbuch-Verzeichnis" and the dictionaries found there, NoDictionary first.
    QString DictionaryPath;
    QStringList Dictionaries;
    // The selected entry of Dictionaries.
    QString Dictionary;
    bool UseUserDictionary = true;
    QString UserDictionary;
    // "zu überprüfende Attribute"
    QStringList Attributes;

    bool operator==(const TSpellCheckDlgData&) const = default;

    // The first entry of the dictionary list: no dictionary.
    static QString NoDictionary() { return QStringLiteral("[kein Wörterbuch]"); }
};
