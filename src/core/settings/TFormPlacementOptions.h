// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/util/TJexSet.h"

// What the main window's stored placement restores.
enum TFormPlacementOption
{
    fpState,        // normal, maximised or minimised
    fpPosition,     // position and size
    fpActiveControl // the focused control
};
using TFormPlacementOptions = TJexSet<TFormPlacementOption>;

const TJexSetType& FormPlacementOptionsType();
