// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/util/TJexSet.h"

// The options of one search or replace, in the order their names are stored.
enum TSynSearchOption
{
    ssoMatchCase,
    ssoWholeWord,
    ssoBackwards,
    ssoEntireScope,
    ssoSelectedOnly,
    ssoReplace,
    ssoReplaceAll,
    ssoPrompt
};
using TSynSearchOptions = TJexSet<TSynSearchOption>;

const TJexSetType& SynSearchOptionsType();
