// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/util/TJexSet.h"

// The spell checker's switches, in the order their names are stored.
enum TSpellCheckOption
{
    sscoAutoSpellCheck, // underline unknown words while typing
    sscoGoUp,           // check backwards
    sscoHideCursor,     // kept for stored sets; the caret stays visible
    sscoHourGlass,      // wait cursor while checking
    sscoIgnoreSingleChars,
    sscoIgnoreWordsWithNumbers,
    sscoMaintainCase, // suggestions keep the case of the checked word
    sscoSelectWord,   // kept for stored sets; the unknown word is always selected
    sscoStartFromCursor,
    sscoSuggestWords,
    sscoTrimApostrophes // apostrophes at a word's ends do not belong to it
};
using TSpellCheckOptions = TJexSet<TSpellCheckOption>;

const TJexSetType& SpellCheckOptionsType();
