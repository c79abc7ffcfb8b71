// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/search/TSearchDialogData.h"

// Translates between the check boxes of a search dialog and the engine's option set, and keeps the
// text histories. The two converters mirror each other, with one inverted pair: searching from the
// cursor is the absence of ssoEntireScope. The regular-expression flag travels beside the set, not
// inside it.
void SetSearchDlgFromOptions(TSearchDialogData& dialog, TSynSearchOptions options, bool useRegex)
{
    dialog.SearchCaseSensitive = options.Contains(ssoMatchCase);
    dialog.SearchWholeWords = options.Contains(ssoWholeWord);
    dialog.SearchFromCursor = !options.Contains(ssoEntireScope);
    dialog.SearchInSelection = options.Contains(ssoSelectedOnly);
    dialog.SearchBackwards = options.Contains(ssoBackwards);
    dialog.SearchUseRegex = useRegex;
}

void SetSearchOptionsFromDlg(const TSearchDialogData& dialog, TSynSearchOptions& options,
                             bool& useRegex)
{
    // Starting from an empty set drops whatever the caller had in `options`, so replace options
    // have to be added after this call.
    options = TSynSearchOptions();
    if (dialog.SearchCaseSensitive)
        options.Include(ssoMatchCase);
    if (dialog.SearchWholeWords)
        options.Include(ssoWholeWord);
    if (!dialog.SearchFromCursor)
        options.Include(ssoEntireScope);
    if (dialog.SearchInSelection)
        options.Include(ssoSelectedOnly);
    if (dialog.SearchBackwards)
        options.Include(ssoBackwards);
    useRegex = dialog.SearchUseRegex;
}

void PutToHistoryTop(QStringList& history, const QString& text)
{
    if (text.isEmpty())
        return;
    for (qsizetype i = 0; i < history.size(); ++i) {
        if (history[i].compare(text, Qt::CaseInsensitive) == 0) {
            history.removeAt(i);
            break;
        }
    }
    history.prepend(text);
}

QStringList LimitedHistory(const QStringList& history, int count)
{
    // The clamp makes a negative count give an empty list; mid() would take -1 as "up to the end".
    return history.mid(0, qMax(0, count));
}
