// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/util/TJexSet.h"

// The spell checker's switches, in the order their names are stored.
enum TSpellCheckOption
{
    sscoAutoSpellCheck, // check while typing
    sscoGoUp,           // check backwards
    sscoHourGlass,      // wait cursor while checking
    sscoIgnoreSingleChars,
    sscoIgnoreWordsWithNumbers,
    sscoMaintainCase, // suggestions keep the case of the checked word
    sscoStartFromCursor,
    sscoSuggestWords,
    sscoTrimApostrophes
};
using TSpellCheckOptions = TJexSet<TSpellCheckOption>;

const TJexSetType& SpellCheckOptionsType();
