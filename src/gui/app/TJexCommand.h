// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QString>

#include <functional>

class TFrmEditor;

// When a command is enabled, judged from the active document.
enum class TCommandEnabling
{
    Always,
    Document,  // a document window is open
    Selection, // the active document has selected text
    Savable,   // the active document is modified or was never saved
    CanRedo,   // the active document can redo
};

// How a completed command reaches the observers of RunCommand (the macro recorder).
enum class TCommandRecording
{
    Action, // reported by its number and name after the handler returned
    Self,   // the handler reports what it did itself (with a file name, for example)
    None,   // not reported: it runs an editor command, which the edit control reports
};

// One row of the command table: everything the main window needs to make the command's
// action, put it into its menu, enable it and run it. Subsystems hand their rows to
// TfrmMain::AddCommands; the action list keeps their order.
struct TJexCommand
{
    const char* Name = nullptr; // an ActionName constant
    QString Caption;            // with its "&" accelerator
    QString Hint;               // "short|long": tool tip and status bar text
    QKeySequence Shortcut;
    // The menu path, top menu first ("&Datei/Zeilenumbruch-Format"); empty: in no menu.
    QString Menu;
    // Items of one menu whose group numbers differ are parted by a separator.
    int Group = 0;
    TCommandEnabling Enabling = TCommandEnabling::Always;
    // A further condition the command's own subsystem keeps (null: none).
    std::function<bool()> EnabledIf;
    TCommandRecording Recording = TCommandRecording::Action;
    std::function<void()> Execute;
    // Checkable items; items that share a radio group exclude each other. Tag travels as the
    // action's data.
    bool Checkable = false;
    QString RadioGroup;
    int Tag = 0;
};

// Whether a command with the rule is enabled while `activeEditor` (may be null) is the active
// document.
bool CommandEnabledFor(TCommandEnabling rule, const TFrmEditor* activeEditor);
