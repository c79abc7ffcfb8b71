// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/settings/uJexColors.h"

#include <QList>
#include <QString>

// The named colours the colour boxes offer, in their order: the sixteen standard colours, the
// four extra ones, the desktop's system colours, then "None" (clNone) and "Default"
// (clDefault).
struct TColorName
{
    TColor Color;
    QString Name;
};

const QList<TColorName>& ColorNames();
// The index of the first entry with the colour, or -1.
int ColorNameIndex(TColor color);
