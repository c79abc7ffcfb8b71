// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/keys/uSynEditCommands.h"

#include "core/keys/TSynCommandEvent.h"
#include "core/keys/uEditorCommands.h"
#include "editor/keys/TSynEditCommandState.h"
#include "editor/keys/uSynEditEditing.h"
#include "editor/keys/uSynEditMovement.h"
#include "editor/keys/uSynEditSelection.h"
#include "editor/util/ISynEditControl.h"
#include "editor/util/uSciMessage.h"

#include <Qsci/qsciscintilla.h>

using S = QsciScintillaBase;

namespace {
void SetOrClearBookMark(ISynEditControl& editor, int n)
{
    const TBufferCoord caret = editor.CaretXY();
    TBufferCoord mark;
    // Setting a bookmark again on its own line takes it away.
    if (editor.GetBookMark(n, mark) && mark.Line == caret.Line)
        editor.ClearBookMark(n);
    else
        editor.SetBookMark(n, caret);
}

bool ExecuteOtherCommand(ISynEditControl& editor, const TSynCommandEvent& event)
{
    const int command = event.Command;
    if (command >= ecGotoMarker0 && command <= ecGotoMarker9) {
        if (editor.EditorOptions().BookMarkOptions.EnableKeys) {
            editor.GotoBookMark(command - ecGotoMarker0);
            Sci(editor, S::SCI_CHOOSECARETX);
        }
        return true;
    }
    if (command >= ecSetMarker0 && command <= ecSetMarker9) {
        if (editor.EditorOptions().BookMarkOptions.EnableKeys)
            SetOrClearBookMark(editor, command - ecSetMarker0);
        return true;
    }
    switch (command) {
    case ecInsertMode:
        editor.SetInsertMode(true);
        return true;
    case ecOverwriteMode:
        editor.SetInsertMode(false);
        return true;
    case ecToggleMode:
        editor.SetInsertMode(!editor.InsertMode());
        return true;
    // Hooks for the program: those who want them listen to ProcessCommand.
    case ecAutoCompletion:
    case ecContextHelp:
    case ecNone:
        return true;
    default:
        return false;
    }
}

long CaretLine(ISynEditControl& editor)
{
    return LineOf(editor, CurrentSelection(editor).Caret.Pos);
}

// Trailing blanks go once the caret has left the line it edited: while typing on a line its
// blanks stay (the next word follows them), and lines the user never touched are left alone.
void TrimLeftLine(ISynEditControl& editor, TSynEditCommandState& state)
{
    if (state.EditedLine < 0)
        return;
    if (state.EditedDocument != DocumentOf(editor)) {
        state.EditedLine = -1;
        return;
    }
    if (CaretLine(editor) == state.EditedLine)
        return;
    const long line = state.EditedLine;
    state.EditedLine = -1;
    TrimTrailingBlanks(editor, line);
}
} // namespace

void ExecuteEditorCommand(ISynEditControl& editor, TSynCommandEvent& event)
{
    TSynEditCommandState& state = editor.CommandState();
    const bool outer = !state.InCommand;
    state.InCommand = true;
    const int command = event.Command;
    if (command != ecChar)
        state.PendingHighSurrogate = QChar();
    const bool trim = HasOption(editor, eoTrimTrailingSpaces);
    const bool undoRedo = command == ecUndo || command == ecRedo;
    if (undoRedo)
        state.EditedLine = -1; // trimming now would only be undone again
    else if (trim)
        TrimLeftLine(editor, state); // the mouse may have moved the caret since

    const quint64 changesBefore = state.Changes;
    if (!ExecuteMovementCommand(editor, event) && !ExecuteEditingCommand(editor, event))
        ExecuteOtherCommand(editor, event);
    const bool changed = state.Changes != changesBefore;

    if (changed && !undoRedo) {
        state.EditedLine = CaretLine(editor);
        state.EditedDocument = DocumentOf(editor);
    } else if (trim && !undoRedo) {
        TrimLeftLine(editor, state);
    }
    if (changed) {
        // Vertical moves aim at the column where the caret ended after an edit.
        if (Sci(editor, S::SCI_GETSELECTIONMODE) != S::SC_SEL_LINES)
            Sci(editor, S::SCI_CHOOSECARETX);
        Sci(editor, S::SCI_SCROLLCARET);
    }
    state.LastCaret = CurrentSelection(editor).Caret;
    state.LastDocument = DocumentOf(editor);
    if (outer)
        state.InCommand = false;
}
