// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/search/TSynSearchOptions.h"
#include "gui/base/TJexCommand.h"

#include <QList>
#include <QString>

class ICommandHost;
class TSynEdit;

// The Search menu: find and replace through their dialogs, find next and previous, going to a
// line number, setting and reaching the ten bookmarks, and the list of all bookmarks of the
// active document.
//
// The texts of the last find and replace and the regular-expression switch live here for the
// program's run; the option sets and histories are the main window's stored search settings.
// Each confirmed dialog hands its search to the active document (TFrmEditor::SearchReplace)
// and reports it to the command observers with a TSearchEventData.
class TSearchCommands
{
public:
    explicit TSearchCommands(ICommandHost& host) : m_host(host) {}

    QList<TJexCommand> Commands();
    // A played find or replace step: its recorded search (TSearchEventData) in the active
    // document; false when it found nothing.
    bool ReplaySearch(const QVariant& data);

    // Shows the find dialog (`replace` false, `options` the stored find options) or the
    // replace dialog (true, the replace options), proposes the selection of one line or the
    // word at the caret as search text, and when the dialog is confirmed stores its values and
    // runs the search in the active document. True when confirmed.
    bool ShowSearchReplaceDialog(bool replace, TSynSearchOptions& options);
    // The search text a dialog proposes: a selection within one line, else the word at the
    // caret; "" when neither.
    static QString ProposedSearchText(const TSynEdit& editor);

    // The state of the program's run.
    QString FindSearchText;
    QString ReplaceSearchText;
    QString ReplaceText;
    bool UseRegex = false;
    // Find next and previous are usable after a confirmed find dialog.
    bool FindNextEnabled = false;

private:
    void actFindTextExecute();
    void actReplaceTextExecute();
    // Find next (forwards) and find previous (backwards), always from the caret.
    void actFindNextExecute(bool backwards);
    void actGoToLineExecute();
    // Runs the bookmark command the clicked item carries on the active edit control.
    void BookmarkItemClick(int command);
    void actShowBookmarkListExecute();

    ICommandHost& m_host;
};
