// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class ISynEditControl;
struct TSynCommandEvent;

// Carries out one editor command (below the program's own commands, which start at 1001) on
// the control, as a user of a programmer's editor expects it. Unknown numbers do nothing.
// Called by TSynEdit::ExecuteCommand, which raises the notifications around it.
void ExecuteEditorCommand(ISynEditControl& editor, TSynCommandEvent& event);
