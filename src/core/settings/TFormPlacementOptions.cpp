// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings/TFormPlacementOptions.h"

// Registers the names of the placement options once, on the first call, listed in the order of the
// enum TFormPlacementOption.
const TJexSetType& FormPlacementOptionsType()
{
    static const TJexSetType& type =
        TJexSetTypes::Register({QStringLiteral("TFormPlacementOptions"),
                                {QStringLiteral("fpState"), QStringLiteral("fpPosition"),
                                 QStringLiteral("fpActiveControl")}});
    return type;
}
