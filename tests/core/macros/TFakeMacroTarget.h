// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/macros/ISynMacroTarget.h"

#include <QList>

// Records every command a played event sends, in order.
class TFakeMacroTarget : public ISynMacroTarget
{
public:
    struct TCall
    {
        int Command;
        QChar Char;
        QVariant Data;
    };
    QList<TCall> Calls;

    void ExecuteCommand(int command, QChar ch, const QVariant& data) override
    {
        Calls.append({command, ch, data});
    }
};
