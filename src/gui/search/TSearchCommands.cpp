// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/search/TSearchCommands.h"

#include "core/keys/TSynEditKeyStrokes.h"
#include "core/keys/uActionNames.h"
#include "core/keys/uEditorCommands.h"
#include "core/keys/uShortCuts.h"
#include "core/search/TBookmarkList.h"
#include "core/search/TJexSearchSettings.h"
#include "core/search/TSearchDialogData.h"
#include "core/settings/TJexAppOptions.h"
#include "editor/document/TSynEdit.h"
#include "gui/base/ICommandHost.h"
#include "gui/document/TFrmEditor.h"
#include "gui/search/TTextSearchDialog.h"
#include "gui/search/TfrmShowBookmarkList.h"
#include "gui/util/IUserPrompts.h"

#include <QCoreApplication>
#include <QPointer>

#include <memory>

namespace {
// Builds the rows of the Search menu and carries out what they trigger. Find and replace both go
// through ShowSearchReplaceDialog, which fills a dialog from the stored settings, writes the
// confirmed values back, runs the search in the active document and reports it. ReplaySearch takes
// the reported data to repeat that search without a dialog. Find next and previous reuse the text
// and options that a confirmed find left behind. Bookmark rows and go to line pass a command to
// the edit control, while the bookmark list edits a separate list and applies it after the dialog
// is confirmed.
const char* const kSetBookmarkNames[] = {
    "miSetBookmark0", "miSetBookmark1", "miSetBookmark2", "miSetBookmark3", "miSetBookmark4",
    "miSetBookmark5", "miSetBookmark6", "miSetBookmark7", "miSetBookmark8", "miSetBookmark9"};
const char* const kGotoBookmarkNames[] = {
    "miGotoBookmark0", "miGotoBookmark1", "miGotoBookmark2", "miGotoBookmark3", "miGotoBookmark4",
    "miGotoBookmark5", "miGotoBookmark6", "miGotoBookmark7", "miGotoBookmark8", "miGotoBookmark9"};

// The first key of the command's first keystroke in the default key map, or none.
QKeySequence DefaultKey(const TSynEditKeyStrokes& keys, int command)
{
    // A negative index means the map has no keystroke for the command. A keystroke with ShortCut 0
    // is treated the same way, so both cases give an empty sequence.
    const int index = keys.FindCommand(command);
    if (index < 0 || keys.Items(index).ShortCut == 0)
        return {};
    return QKeySequence(ShortCutToKeyCombination(keys.Items(index).ShortCut));
}
} // namespace

// Rows are returned in menu order. Their callbacks capture this object by pointer, so it must
// outlive every use of the returned list.
QList<TJexCommand> TSearchCommands::Commands()
{
    QList<TJexCommand> rows;

    // Holds what the four search rows share: the Search menu, group 0 and the need for a document.
    // The caller adds the callbacks and any special recording.
    const auto searchRow = [&](TJexCommandId id, const QString& caption, const QString& hint,
                               const QKeySequence& shortcut) {
        TJexCommand row;
        row.Id = id;
        row.Caption = caption;
        row.Hint = hint;
        row.Shortcut = shortcut;
        row.Menu = mnuSearch;
        row.Group = 0;
        row.Enabling = TCommandEnabling::Document;
        return row;
    };
    TJexCommand find =
        searchRow(ActionName::actFindText, QStringLiteral("&Suchen"),
                  QStringLiteral("Suchen|Text im Dokument suchen"), Qt::CTRL | Qt::Key_F);
    // The command is reported by ShowSearchReplaceDialog once the dialog is confirmed, with the
    // search data that Replay needs. A cancelled dialog therefore reports nothing.
    find.Recording = TCommandRecording::Self;
    find.Execute = [this] { actFindTextExecute(); };
    find.Replay = [this](const QVariant& data) { return ReplaySearch(data); };
    rows << find;
    TJexCommand replace =
        searchRow(ActionName::actReplaceText, QStringLiteral("&Ersetzen"),
                  QStringLiteral("Ersetzen|Text im Dokument ersetzen"), Qt::CTRL | Qt::Key_R);
    replace.Recording = TCommandRecording::Self;
    replace.Execute = [this] { actReplaceTextExecute(); };
    replace.Replay = [this](const QVariant& data) { return ReplaySearch(data); };
    rows << replace;
    TJexCommand next =
        searchRow(ActionName::actFindNext, QStringLiteral("&Vorwärts weitersuchen"),
                  QStringLiteral("Weitersuchen|Vorwärts weitersuchen"), QKeySequence(Qt::Key_F3));
    // Read through the captured object at each call, so the row follows later changes of
    // FindNextEnabled without being rebuilt.
    next.EnabledIf = [this] { return FindNextEnabled; };
    next.Execute = [this] { actFindNextExecute(false); };
    rows << next;
    TJexCommand previous =
        searchRow(ActionName::actFindPrev, QStringLiteral("&Rückwärts weitersuchen"),
                  QStringLiteral("Rückwärts weitersuchen|Rückwärts weitersuchen"),
                  QKeySequence(Qt::ALT | Qt::Key_F3));
    previous.EnabledIf = [this] { return FindNextEnabled; };
    previous.Execute = [this] { actFindNextExecute(true); };
    rows << previous;

    TJexCommand goToLine;
    goToLine.Id = ActionName::actGotoLine;
    goToLine.Caption = QStringLiteral("Springe zu &Zeilennummer");
    goToLine.Hint = QStringLiteral("Zu Zeilennummer springen");
    goToLine.Shortcut = Qt::CTRL | Qt::Key_G;
    goToLine.Menu = mnuSearch;
    goToLine.Group = 1;
    goToLine.Enabling = TCommandEnabling::Document;
    // The edit control reports the ecGotoXY it runs.
    goToLine.Recording = TCommandRecording::None;
    goToLine.Execute = [this] { actGoToLineExecute(); };
    rows << goToLine;

    // A freshly reset key map, not the one in use: the Shortcut values below are the default keys,
    // whatever the user has reassigned.
    TSynEditKeyStrokes defaults;
    defaults.ResetDefaults();
    const auto bookmarkItem = [&](const char* name, int n, int command, TJexMenuId subMenu) {
        TJexCommand item;
        item.Id = TJexCommandId(name);
        item.Caption = QStringLiteral("Bookmark %1").arg(n);
        item.Shortcut = DefaultKey(defaults, command);
        item.Menu = subMenu;
        item.Group = 2;
        item.Enabling = TCommandEnabling::Document;
        item.Recording = TCommandRecording::None;
        item.Tag = command;
        // The items show and answer the keys of their marker commands.
        item.EditorCommand = command;
        item.Keys = TCommandKeys::Editor;
        // The command is captured by value because it is a parameter of the enclosing lambda and
        // would be gone by the time the item is clicked.
        item.Execute = [this, command] { BookmarkItemClick(command); };
        return item;
    };
    // The loop relies on the ten marker commands having consecutive numbers and on the name table
    // being in the same order. For n = 3 the row gets miSetBookmark3, the caption "Bookmark 3" and
    // the command ecSetMarker0 + 3.
    for (int n = 0; n <= 9; ++n)
        rows << bookmarkItem(kSetBookmarkNames[n], n, ecSetMarker0 + n, mnuSearchSetBookmark);
    for (int n = 0; n <= 9; ++n)
        rows << bookmarkItem(kGotoBookmarkNames[n], n, ecGotoMarker0 + n, mnuSearchGotoBookmark);

    TJexCommand list;
    list.Id = ActionName::actShowBookmarkList;
    list.Caption = QStringLiteral("Liste aller Bookmarks anzeigen");
    list.Menu = mnuSearch;
    list.Group = 2;
    list.Enabling = TCommandEnabling::Document;
    list.Execute = [this] { actShowBookmarkListExecute(); };
    rows << list;
    return rows;
}

QString TSearchCommands::ProposedSearchText(const TSynEdit& editor)
{
    if (editor.SelAvail() && editor.BlockBegin().Line == editor.BlockEnd().Line)
        return editor.SelText();
    return editor.WordAtCursor().trimmed();
}

// The options argument is both input and output: it refers to the host's stored set, which is
// changed only after the dialog is confirmed. Until then all edits stay in the local data, so
// cancelling leaves settings, histories and last texts as they were.
bool TSearchCommands::ShowSearchReplaceDialog(bool replace, TSynSearchOptions& options)
{
    // A guarded pointer, which turns null if the editor is destroyed while the dialog runs its own
    // event loop. It is tested again before the search.
    QPointer<TFrmEditor> editor = m_host.ActiveEditor();
    if (!editor)
        return false;
    TJexSearchSettings& stored = m_host.SearchSettings();
    TSearchDialogData data;
    SetSearchDlgFromOptions(data, options, UseRegex);
    data.SearchTextHistory = stored.SearchHistory;
    if (replace) {
        data.HistoryItemsCount = m_host.AppOptions().SearchHistoryCount;
        data.SearchText = ReplaceSearchText;
        data.PromptForReplace = options.Contains(ssoPrompt);
        data.ReplaceText = ReplaceText;
        data.ReplaceTextHistory = stored.ReplaceHistory;
    } else {
        data.SearchText = FindSearchText;
    }
    // The proposal wins over the last text, which stays only when there is nothing to propose.
    // With "foo" searched last and the caret on "bar" the dialog opens with "bar"; with no word at
    // the caret it opens with "foo".
    const QString proposal = ProposedSearchText(*editor->SynEditor);
    if (!proposal.isEmpty())
        data.SearchText = proposal;

    std::unique_ptr<TTextSearchDialog> dialog;
    if (replace)
        dialog = std::make_unique<TTextReplaceDialog>(m_host.HostWindow());
    else
        dialog = std::make_unique<TTextSearchDialog>(m_host.HostWindow());
    dialog->SetData(data);
    const int result = UserPrompts().ExecDialog(*dialog);
    // The replace dialog has two confirming results, Accepted for single replacing and ResultAll
    // for replacing everything. Any other result counts as cancelled.
    const bool all = replace && result == TTextReplaceDialog::ResultAll;
    if (result != QDialog::Accepted && !all)
        return false;
    // The values must be copied out before the dialog is destroyed on the next line.
    data = dialog->Data();
    dialog.reset();
    // Let the dialog vanish and the window repaint before a long search holds it.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    // Writes the dialog's choices into the stored option set and the shared UseRegex, from which
    // the event below is then built.
    SetSearchOptionsFromDlg(data, options, UseRegex);
    stored.SearchHistory = data.SearchTextHistory;
    TSearchEventData event;
    if (replace) {
        options.Include(all ? ssoReplaceAll : ssoReplace);
        if (data.PromptForReplace)
            options.Include(ssoPrompt);
        ReplaceText = data.ReplaceText;
        stored.ReplaceHistory = data.ReplaceTextHistory;
        ReplaceSearchText = data.SearchText;
        event = {ReplaceSearchText, ReplaceText, UseRegex, options};
    } else {
        FindSearchText = data.SearchText;
        event = {FindSearchText, QString(), UseRegex, options};
    }
    // The document may have gone while the dialog was open (closed by a hand-over).
    if (editor) {
        // Works from the same event that is reported below, so a replay gets exactly the texts and
        // options used here.
        editor->SearchReplace(event.SearchText, event.ReplaceText, event.Options, UseRegex);
        editor->SynEditor->setFocus();
    }
    m_host.ReportCommand(replace ? ActionName::actReplaceText : ActionName::actFindText,
                         QVariant::fromValue(event));
    return true;
}

bool TSearchCommands::ReplaySearch(const QVariant& data)
{
    TFrmEditor* editor = m_host.ActiveEditor();
    // With no active document, or with data of another type, the step is skipped and counts as
    // successful, so a macro goes on.
    if (!editor || !data.canConvert<TSearchEventData>())
        return true;
    const auto search = data.value<TSearchEventData>();
    // Uses the recorded regular-expression switch and options, not the current ones. The last
    // texts and the stored settings are left alone, so find next is unaffected by a replay.
    editor->SearchReplace(search.SearchText, search.ReplaceText, search.Options, search.UseRegex);
    // A played macro ends after a search that found nothing (after its message).
    return editor->LastSearchFound;
}

void TSearchCommands::actFindTextExecute()
{
    FindNextEnabled = ShowSearchReplaceDialog(false, m_host.SearchSettings().SearchOptions);
}

void TSearchCommands::actReplaceTextExecute()
{
    // The result is dropped on purpose of state: find next repeats FindSearchText, which a replace
    // does not set, so its enabling stays as it was.
    ShowSearchReplaceDialog(true, m_host.SearchSettings().ReplaceOptions);
}

void TSearchCommands::actFindNextExecute(bool backwards)
{
    TFrmEditor* editor = m_host.ActiveEditor();
    if (!editor)
        return;
    // A copy, so that the two changes below do not reach the stored find options.
    TSynSearchOptions options = m_host.SearchSettings().SearchOptions;
    // The command decides the direction, not the dialog's last choice: after a backward search,
    // find next still goes forwards.
    options.Set(ssoBackwards, backwards);
    // With the entire scope left in, the search would not continue from the caret.
    options.Exclude(ssoEntireScope);
    editor->SearchReplace(FindSearchText, QString(), options, UseRegex);
    editor->SynEditor->setFocus();
}

void TSearchCommands::actGoToLineExecute()
{
    TSynEdit* editor = m_host.GetSynEditor();
    if (!editor)
        return;
    QString value = QStringLiteral("1");
    if (!UserPrompts().InputQuery(QStringLiteral("Zu Zeilennummer springen"),
                                  QStringLiteral("Bitte gewünschte Zeilennummer angeben"), value))
        return;
    bool ok = false;
    // Surrounding blanks are accepted, so " 12 " gives 12. Empty input, "abc" and a number too
    // large for an int all clear ok and lead to the warning.
    const int line = value.trimmed().toInt(&ok);
    if (!ok) {
        JexMessageDlg(QStringLiteral("Fehler bei der Eingabe der Zeilennummer!"), mtWarning, mbOK);
        return;
    }
    // The control keeps the line inside the document and tells its observers (the macro
    // recorder) the position as asked.
    editor->ExecuteCommand(ecGotoXY, QChar(), QVariant::fromValue(TBufferCoord{1, line}));
}

// The command number alone tells setting from going to a bookmark and which of the ten is meant,
// so one handler serves all twenty items.
void TSearchCommands::BookmarkItemClick(int command)
{
    if (TSynEdit* editor = m_host.GetSynEditor())
        editor->ExecuteCommand(command);
}

void TSearchCommands::actShowBookmarkListExecute()
{
    TSynEdit* editor = m_host.GetSynEditor();
    if (!editor)
        return;
    TBookmarkList list;
    for (int n = 0; n < TBookmarkList::Count; ++n) {
        TBufferCoord pos;
        // Numbers for which the editor reports no bookmark are not entered in the list.
        if (!editor->GetBookMark(n, pos))
            continue;
        const QString text = pos.Line >= 1 && pos.Line <= editor->LineCount()
                                 ? editor->LineText(pos.Line)
                                 : QString();
        list.SetBookmark(n, pos.Char, pos.Line, text);
    }
    TfrmShowBookmarkList dialog(m_host.HostWindow());
    // The dialog works on the list, not on the editor. Leaving here when it is not confirmed keeps
    // the editor's bookmarks and caret unchanged.
    if (!RunDialog(dialog, list))
        return;
    // A negative target means no jump was asked for. The jump comes before the deletions so that
    // its bookmark is still set when the editor looks it up.
    const int target = list.JumpTarget();
    if (target >= 0)
        editor->GotoBookMark(target);
    for (int n = 0; n < TBookmarkList::Count; ++n) {
        if (list.Deleted[n])
            editor->ClearBookMark(n);
    }
}
