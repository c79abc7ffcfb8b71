// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings/TSpellCheckOptions.h"

// Supplies the set type for the spell-check options, registering it on the first call and
// returning the same reference after that.
const TJexSetType& SpellCheckOptionsType()
{
    // A local static is initialised once, even with several threads calling, so Register runs a
    // single time from here.
    static const TJexSetType& type = TJexSetTypes::Register(
        {QStringLiteral("TSynSpellCheckOptions"),
         {QStringLiteral("sscoAutoSpellCheck"), QStringLiteral("sscoGoUp"),
          QStringLiteral("sscoHideCursor"), QStringLiteral("sscoHourGlass"),
          QStringLiteral("sscoIgnoreSingleChars"), QStringLiteral("sscoIgnoreWordsWithNumbers"),
          QStringLiteral("sscoMaintainCase"), QStringLiteral("sscoSelectWord"),
          QStringLiteral("sscoStartFromCursor"), QStringLiteral("sscoSuggestWords"),
          QStringLiteral("sscoTrimApostrophes")}});
    return type;
}
