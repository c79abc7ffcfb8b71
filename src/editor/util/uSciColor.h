// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

// A colour as Scintilla takes it: red in the low byte, then green and blue.
inline long SciColor(const QColor& c)
{
    return long(c.red()) | (long(c.green()) << 8) | (long(c.blue()) << 16);
}
