// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/keys/uActionNames.h"
#include "gui/base/uMenuNames.h"

#include <QKeySequence>
#include <QString>
#include <QVariant>

#include <functional>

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

// Where the action's key comes from when the keys follow the keystroke list.
enum class TCommandKeys
{
    // Its own Shortcut, until a keystroke of its command number binds another key.
    Own,
    // StandardKey, the key that stands for EditorCommand everywhere (Ctrl+C for ecCopy), while
    // the keystroke list binds it to EditorCommand; when the list binds it to another command,
    // the first key of EditorCommand; unchanged when the list does not bind it.
    Standard,
    // The first key of EditorCommand in the keystroke list, or none.
    Editor,
    // Always its own Shortcut (the macro recorder's keys).
    Fixed,
};

// One row of the command table: everything the main window needs to make the command's
// action, put it into its menu, enable it, give it its key, run it and replay it. Subsystems
// hand their rows to TfrmMain::AddCommands; the action list keeps their order.
struct TJexCommand
{
    TJexCommandId Id; // an ActionName constant, or a name alone for a menu item
    QString Caption;  // with its "&" accelerator
    QString Hint;     // "short|long": tool tip and status bar text
    QKeySequence Shortcut;
    TJexMenuId Menu = mnuNone; // mnuNone: in no menu
    // Items of one menu whose group numbers differ are parted by a separator.
    int Group = 0;
    TCommandEnabling Enabling = TCommandEnabling::Always;
    // A further condition the command's own subsystem keeps (null: none).
    std::function<bool()> EnabledIf;
    TCommandRecording Recording = TCommandRecording::Action;
    std::function<void()> Execute;
    // For a command recorded with its data (Recording Self): does again what the recorded step
    // did, with the data it reported (a file name, a TSearchEventData); false when the step
    // could not do its work (a search found nothing): a played macro ends after it. A macro
    // step without data does nothing. Null: a played step runs Execute, like a click.
    std::function<bool(const QVariant& data)> Replay;
    // The editor command the action carries out (0: none); Keys says whether its keys follow.
    int EditorCommand = 0;
    TCommandKeys Keys = TCommandKeys::Own;
    QKeySequence StandardKey; // for Keys Standard
    // Checkable items; items that share a radio group exclude each other. Tag travels as the
    // action's data.
    bool Checkable = false;
    QString RadioGroup;
    int Tag = 0;
};
