// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class ISynEditControl;
struct TSynCommandEvent;

// Carries out the commands that move the caret, select, scroll or switch the selection mode:
// ecLeft..ecGotoXY, ecSelLeft..ecSelGotoXY, ecSelectAll, ecScrollUp..ecScrollRight,
// ecMatchBracket, ecNormalSelect, ecColumnSelect and ecLineSelect. They never change the text.
// False when the command is none of these.
bool ExecuteMovementCommand(ISynEditControl& editor, const TSynCommandEvent& event);
