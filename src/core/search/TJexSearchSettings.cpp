// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/search/TJexSearchSettings.h"

// Builds a new list on each call, pairing both option sets with their names and one shared set
// type.
TJexSetProperties TJexSearchSettings::SetProperties()
{
    TJexSetProperties props;
    props.Add(QStringLiteral("SearchOptions"), SynSearchOptionsType(), SearchOptions);
    props.Add(QStringLiteral("ReplaceOptions"), SynSearchOptionsType(), ReplaceOptions);
    return props;
}
