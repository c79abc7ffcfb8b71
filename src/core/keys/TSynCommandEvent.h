// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QVariant>

// One command on its way through the edit control. Data carries the command's argument:
// a TBufferCoord for ecGotoXY/ecSelGotoXY, a QString for ecString and ecImeStr.
struct TSynCommandEvent
{
    int Command = 0;
    QChar Char;
    QVariant Data;
    bool Handled = false;
};
