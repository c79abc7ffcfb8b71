// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class ISynEditControl;
struct TSynCommandEvent;

// Carries out the commands that change the text or the clipboard: typing (ecChar, ecString,
// ecImeStr), deletion, line breaks, undo and redo, cut, copy and paste, tab and block indent,
// and the case commands. Each change is one undo step; on a read-only control nothing changes.
// False when the command is none of these.
bool ExecuteEditingCommand(ISynEditControl& editor, const TSynCommandEvent& event);

// Removes the blanks and tabs at the end of a line (from 0) as an undo step of its own.
void TrimTrailingBlanks(ISynEditControl& editor, long line);
