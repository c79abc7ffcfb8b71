// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/search/TSynSearchOptions.h"

// Describes the search option set by its type name and its member names, listed in the order of
// the enum TSynSearchOption.
const TJexSetType& SynSearchOptionsType()
{
    // The static reference makes Register run once, on the first call.
    static const TJexSetType& type =
        TJexSetTypes::Register({QStringLiteral("TSynSearchOptions"),
                                {QStringLiteral("ssoMatchCase"), QStringLiteral("ssoWholeWord"),
                                 QStringLiteral("ssoBackwards"), QStringLiteral("ssoEntireScope"),
                                 QStringLiteral("ssoSelectedOnly"), QStringLiteral("ssoReplace"),
                                 QStringLiteral("ssoReplaceAll"), QStringLiteral("ssoPrompt")}});
    return type;
}
