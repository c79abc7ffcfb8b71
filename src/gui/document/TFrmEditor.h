// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/search/TSynEditRegexSearch.h"
#include "core/search/TSynEditSearch.h"
#include "editor/search/uSynEditSearchReplace.h"
#include "gui/base/TJexCommand.h"
#include "gui/util/TWaitCursor.h"

#include <QElapsedTimer>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

class IEditorHost;
class QMenu;
class TConfirmReplaceDialog;
class TSynEdit;

// One document: an edit control and the file it was loaded from or last saved to (empty
// while never saved). It lives inside a QMdiSubWindow, whose close asks this widget first,
// and reaches the status bar and commands through its host, which must outlive it.
class TFrmEditor : public QWidget
{
    Q_OBJECT

public:
    // The status panel texts.
    static QString InsertText() { return QStringLiteral("Einfügen"); }
    static QString OverwriteText() { return QStringLiteral("Überschreiben"); }
    static QString ReadOnlyText() { return QStringLiteral("Nur Lesen"); }
    static QString ModifiedText() { return QStringLiteral("Geändert"); }

    explicit TFrmEditor(IEditorHost* host, QWidget* parent = nullptr);
    ~TFrmEditor() override;

    TSynEdit* SynEditor = nullptr;
    QMenu* pumEditor = nullptr;

    const QString& FileName() const { return m_fileName; }
    // Stores the name, shows it without folder as caption and, for the active document, in
    // full in status panel 4.
    void SetFileName(const QString& name);
    // The caption is the window title; a QMdiSubWindow shows its widget's title.
    QString Caption() const { return windowTitle(); }

    // Loads the file; a read error is shown as a warning and the window stays with the name
    // set. True when the file was read.
    bool LoadFile(const QString& name, bool readOnly = false);
    // Saves to `name`; an error is shown and name and modified state stay as they were.
    // True when the file was written.
    bool SaveFile(const QString& name);
    // The Save command for this document: to its file, or through the Save As dialog.
    bool SaveDocument();
    // The Save As dialog, then SaveFile. False when cancelled or failed.
    bool SaveDocumentAs();

    // Lets the host enable its commands for this document's state (the block commands
    // exactly when text is selected).
    void UpdateAppActions();
    // Replaces the selection (or inserts at the caret) as one undoable step.
    void InsertTextIntoSynEditor(const QString& text);

    // Gives the document the catalogue's highlighter for the file name's extension (a ".txt"
    // name keeps the current one; HTML becomes the extended HTML highlighter when the options
    // say so) and shows it in the host's menu.
    void SetHighlighterForFileName(const QString& fileName);
    // Swaps between the plain and the extended HTML highlighter as the options say, if the
    // document has one of them.
    void SelectHTMLHighlighter();
    // The language under which the document's own files are looked up: "" without a
    // highlighter, "HTML" for the extended HTML highlighter, else the highlighter's language.
    QString GetHighlighterLanguage() const;

    // ---- language data --------------------------------------------------------------------

    // Loads the code templates of the document's language into the host's engine; a language
    // without a template file (or no highlighter) leaves it empty.
    void LoadAutoComplete();
    // Loads the key replacements of the document's language into the host's list; without a
    // language options file it is empty. A file that cannot be read is reported (once per
    // file and reason for this document) and leaves the list empty.
    void LoadKeyReplace();
    // Key replacement of a typed character (the edit control's KeyPress): may type more and
    // change or swallow (QChar()) the key.
    void SynEditorKeyPress(QChar& key);
    // The language's AutoReplaceOnlyInFile: the document shows the keys, its file holds the
    // replacements (reversed on load, applied to a copy on save, written with CR LF).
    bool ReplaceOnlyInFile() const { return m_replaceOnlyInFile; }
    void SetReplaceOnlyInFile(bool value) { m_replaceOnlyInFile = value; }
    bool ReverseAutoReplace() const { return m_reverseAutoReplace; }
    void SetReverseAutoReplace(bool value) { m_reverseAutoReplace = value; }

    // Called by the host when this document becomes active or loses activation.
    void Activate();
    void Deactivate();

    // The close question: true when the window may close. A modified document whose save
    // was cancelled or failed stays open, so that its text is not lost.
    bool CloseQuery();

    // ---- search -----------------------------------------------------------------------------

    // Every search of the program ends here: finds `search` with the options and, with
    // ssoReplace or ssoReplaceAll, replaces it by `replace`; with `useRegex` both are regular
    // expression and substitution. Everything is reported to the user:
    // - A prompted replace (ssoReplace) asks at each occurrence and goes on from there, in the
    //   scope it started with, until "&Nein", "&Abbrechen", "Ja a&lle" or the scope's end.
    // - Nothing found (also when a prompted replace ran out of occurrences): a beep, the
    //   not-found message, and the selection collapses towards the search direction.
    // - A replace-all run reports the number of replacements, unless it was cancelled.
    // - A pattern the engine rejects: an error message naming the error; nothing changed.
    // Returns that error (empty when the pattern was taken).
    TSynSearchError SearchReplace(const QString& search, const QString& replace,
                                  TSynSearchOptions options, bool useRegex);
    // The question before a prompted replacement (line and column from 1); stores the answer
    // in LastReplaceAction. A text replaced by itself is skipped without asking.
    TSynReplaceAction SynEditorReplaceText(const QString& search, const QString& replace, int line,
                                           int column);

    // Whether the last SearchReplace found something (false also for a rejected pattern). A
    // played macro ends after a search that found nothing.
    bool LastSearchFound = true;
    TSynEditSearch Search;
    TSynEditRegexSearch RegexSearch;
    TSynReplaceAction LastReplaceAction = raCancel;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void SynEditorStatusChange(int changes);
    void ShowNotFound(const QString& search);
    void ShowSearchProgress(long done, long total);

    IEditorHost* m_host = nullptr;
    QString m_fileName;
    bool m_keyPressGuard = false;
    bool m_replaceOnlyInFile = false;
    bool m_reverseAutoReplace = false;
    // The last key-replacement load error shown, so that activations do not repeat it.
    QString m_keyReplaceErrorShown;
    // The state of the running search: the prompt (made on first need, gone at the run's end),
    // the answers given so far, whether a skip ends the run (a prompted replace), the hour-glass
    // (put away while a prompt shows) and when progress was last shown.
    std::unique_ptr<TConfirmReplaceDialog> m_confirmReplaceDialog;
    struct TSearchRunState
    {
        bool SkipEndsRun = false;
        bool EndedByAnswer = false;
        bool ReplaceAllAnswered = false;
        bool Cancelled = false;
        bool ProgressShown = false;
        QElapsedTimer Clock;
        qint64 ProgressAt = 0;
    } m_run;
    std::optional<TWaitCursor> m_searchCursor;
};

// Whether a command with the rule is enabled while `activeEditor` (may be null) is the active
// document.
bool CommandEnabledFor(TCommandEnabling rule, const TFrmEditor* activeEditor);
