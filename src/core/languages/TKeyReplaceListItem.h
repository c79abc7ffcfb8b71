// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QString>

// What a key replacement does with its key.
enum class TKeyReplaceKind
{
    Replace = 0,  // the value is typed instead of the key
    Complete = 1, // the key is typed, then the code template before the caret is expanded
    Regex = 2     // read and kept ("##Regex:"), but nothing acts on it
};

// One key replacement: a typed character and what it becomes.
struct TKeyReplaceListItem
{
    QChar Key;
    QString Value;
    TKeyReplaceKind Kind = TKeyReplaceKind::Replace;
};
