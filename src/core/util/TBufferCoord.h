// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMetaType>

// A text position as the program counts it: line and character, both from 1. Char counts
// characters (a tab is one), not display columns.
struct TBufferCoord
{
    int Char = 1;
    int Line = 1;
    bool operator==(const TBufferCoord&) const = default;
};
Q_DECLARE_METATYPE(TBufferCoord)
