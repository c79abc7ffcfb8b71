// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/util/TSynSelectionMode.h"

#include <QChar>

// A caret or selection end as Scintilla keeps it: a byte position and the virtual space
// (columns beyond the line end) in front of it.
struct TSciPos
{
    long Pos = 0;
    long Virt = 0;
    bool operator==(const TSciPos&) const = default;
};

// A place that survives edits on other lines: line and byte offset inside it, both from 0.
struct TLinePos
{
    long Line = -1;
    long Offset = 0;
    long Virt = 0;
};

// What the command processor remembers about one edit control between two commands; a part of
// the control, which reports every text change to it.
class TSynEditCommandState
{
public:
    // Called before each insertion or deletion in the control's document.
    void NoteChange()
    {
        ++Changes;
        if (!InCommand)
            EditedLine = -1;
    }

    // The selection mode chosen by ecNormalSelect/ecColumnSelect/ecLineSelect. Scintilla forgets
    // its own mode whenever the selection collapses, so the choice is kept here.
    TSynSelectionMode Mode = smNormal;

    // A line selection as the commands made it: Scintilla's selection then covers whole lines
    // while the caret the user moves stays where it was put. Valid while Scintilla still shows
    // exactly those lines.
    bool LineSelValid = false;
    TLinePos LineAnchor;
    TLinePos LineCaret;

    // The first half of a character outside the Basic Multilingual Plane, typed as two ecChar
    // commands; inserted together with its second half.
    QChar PendingHighSurrogate;

    // The line the last text command left the caret on (for trimming trailing blanks once the
    // caret leaves it), or -1. Forgotten when anything else changes the text.
    long EditedLine = -1;
    void* EditedDocument = nullptr;

    // The caret after the last command (for telling whether something else moved it since).
    TSciPos LastCaret{-1, 0};
    void* LastDocument = nullptr;

    // Number of text changes seen so far; commands compare it to tell whether they edited.
    quint64 Changes = 0;
    // True while a command runs; changes outside commands make EditedLine unreliable.
    bool InCommand = false;
};
