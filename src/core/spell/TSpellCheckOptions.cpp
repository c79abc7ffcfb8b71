// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/spell/TSpellCheckOptions.h"

// Registers the stored names of the spell checker's switches on the first call and returns the
// same set type on later ones.
const TJexSetType& SpellCheckOptionsType()
{
    // The names follow the enumerators' order: sscoGoUp has the value 1 and stands second.
    static const TJexSetType& type = TJexSetTypes::Register(
        {QStringLiteral("TSpellCheckOptions"),
         {QStringLiteral("sscoAutoSpellCheck"), QStringLiteral("sscoGoUp"),
          QStringLiteral("sscoHourGlass"), QStringLiteral("sscoIgnoreSingleChars"),
          QStringLiteral("sscoIgnoreWordsWithNumbers"), QStringLiteral("sscoMaintainCase"),
          QStringLiteral("sscoStartFromCursor"), QStringLiteral("sscoSuggestWords"),
          QStringLiteral("sscoTrimApostrophes")}});
    return type;
}
