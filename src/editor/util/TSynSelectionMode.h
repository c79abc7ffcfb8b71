// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How selecting moves shape the selection: a stream of text, a column block or whole lines.
enum TSynSelectionMode
{
    smNormal,
    smColumn,
    smLine
};
