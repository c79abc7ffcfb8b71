// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QVariant>

// What a played macro event drives: the edit control of the active document. Every step of a
// macro arrives here as one command with its character and data (a TBufferCoord for the
// position commands, a QString for file names, a TSearchEventData for searches).
class ISynMacroTarget
{
public:
    virtual ~ISynMacroTarget() = default;
    virtual void ExecuteCommand(int command, QChar ch, const QVariant& data) = 0;
};
