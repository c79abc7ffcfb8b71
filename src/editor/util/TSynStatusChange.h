// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a status-change notification reports.
enum TSynStatusChange
{
    scAll = 0x01,
    scCaretX = 0x02,
    scCaretY = 0x04,
    scInsertMode = 0x08,
    scModified = 0x10,
    scReadOnly = 0x20,
    scSelection = 0x40
};
using TSynStatusChanges = int;
