// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/settings/TJexSettingRow.h"
#include "core/settings/TSpellCheckOptions.h"
#include "core/settings/uJexColors.h"

#include <QString>

// The spell checker's own settings, kept with the main window's placement in section "Main".
struct TSpellCheckSettings
{
    TSpellCheckOptions Options{sscoHourGlass, sscoIgnoreSingleChars, sscoIgnoreWordsWithNumbers,
                               sscoMaintainCase, sscoSuggestWords};
    // The underline of unknown words: its colour, and 0 straight, 1 wavy.
    TColor PenColor = clRed;
    int UnderlineStyle = 1;
    // The folder of the dictionaries; empty: the system's (DefaultDictionaryFolder).
    QString DictionaryPath;
    // Words added during a check go to the user's word list (otherwise into the dictionary).
    bool UseUserDictionary = true;
    // The characters that belong to a word inside it.
    QString Apostrophes = QStringLiteral("'`\u00B4");

    bool operator==(const TSpellCheckSettings&) const = default;
};

// The stored values, in the order they are written:
//   SynSpellCheck_Options            the option names, as option sets are stored
//   SynSpellCheck_PenColor           a colour number
//   SynSpellCheck_UnderlineStyle     0 or 1
//   SynSpellCheck_DictionaryPath     a folder
//   SynSpellCheck_UseUserDictionary  1 or 0
//   SynSpellCheck_Apostrophes        the characters
std::span<const TJexSettingRow<TSpellCheckSettings>> SpellCheckSettingRows();
