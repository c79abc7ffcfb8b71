// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/search/TSynSearchOptions.h"

#include <QMetaType>
#include <QString>
#include <QStringList>

// What the find and replace dialogs edit: the texts, their histories (newest first) and the
// options as the dialogs' check boxes show them. The replace fields are unused by the find
// dialog.
struct TSearchDialogData
{
    QString SearchText;
    QStringList SearchTextHistory;
    bool SearchCaseSensitive = false;
    bool SearchWholeWords = false;
    bool SearchFromCursor = true;
    bool SearchInSelection = false;
    bool SearchBackwards = false;
    bool SearchUseRegex = false;
    // The most history entries handed back by the dialog; none are dropped on the way in.
    int HistoryItemsCount = 10;

    QString ReplaceText;
    QStringList ReplaceTextHistory;
    bool PromptForReplace = false;

    bool operator==(const TSearchDialogData&) const = default;
};

// The check boxes from an option set; the regular-expression box from `useRegex`.
void SetSearchDlgFromOptions(TSearchDialogData& dialog, TSynSearchOptions options, bool useRegex);
// The option set from the check boxes: only match case, whole word, entire scope (when not
// from the cursor), selected only and backwards; the replace options are the caller's.
void SetSearchOptionsFromDlg(const TSearchDialogData& dialog, TSynSearchOptions& options,
                             bool& useRegex);

// Puts `text` at the top of a history; an entry equal to it ignoring case goes. An empty text
// leaves the history alone.
void PutToHistoryTop(QStringList& history, const QString& text);
// The first `count` entries (all when there are fewer).
QStringList LimitedHistory(const QStringList& history, int count);

// A search as the macro recorder keeps it and a played macro hands it back: the texts, whether
// they are regular expressions, and the options of the run (with the replace options).
struct TSearchEventData
{
    QString SearchText;
    QString ReplaceText;
    bool UseRegex = false;
    TSynSearchOptions Options;

    bool operator==(const TSearchEventData&) const = default;
};
Q_DECLARE_METATYPE(TSearchEventData)
