// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/search/TSynSearchOptions.h"

#include <QStringList>

// The search state the program keeps between searches and stores in section SearchReplace of
// the settings file (LoadAppOptions and SaveAppOptions in uJexSettings.h read and write it):
// the option sets of the last search and replace and the texts searched and replaced with.
struct TJexSearchSettings
{
    TSynSearchOptions SearchOptions{ssoEntireScope};
    TSynSearchOptions ReplaceOptions{ssoEntireScope};
    QStringList SearchHistory;
    QStringList ReplaceHistory;

    // The set properties by name ("SearchOptions", "ReplaceOptions").
    TJexSetProperties SetProperties();
    bool operator==(const TJexSearchSettings&) const = default;
};
