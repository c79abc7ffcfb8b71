// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/keys/uActionNames.h"
#include "core/settings/TJexAppOptions.h"

#include <QString>
#include <QStringList>
#include <QVariant>

class QAction;
class TFrmEditor;
class TJexAutoComplete;
class TJexHighlighter;
class TKeyReplaceList;
struct TSynCommandEvent;

// What a document window needs from the window that holds it. The main window implements it;
// tests implement it alone to try a document window without the main window.
class IEditorHost
{
public:
    virtual ~IEditorHost() = default;

    // Status bar panels 0..4: caret, modified/read-only, insert mode, macro state, file or hint.
    virtual void SetStatusPanel(int panel, const QString& text) = 0;
    // A command of the host by its name (any letter case), or null when it has none.
    virtual QAction* FindAction(const QString& name) const = 0;
    virtual const TJexAppOptions& AppOptions() const = 0;
    // Checks the line-break format command of the active document.
    virtual void SetActiveFileFormat() = 0;
    virtual void AddToFileHistory(const QString& fileName) = 0;
    // The filter of the open and save dialogs (Qt syntax, ";;" between filters).
    virtual QString FileDialogFilter() const = 0;
    // Commands 1001 and up typed in the edit control.
    virtual void ProcessUserCommand(TSynCommandEvent& event) = 0;
    // Local files dropped on an edit control.
    virtual void OpenDroppedFiles(const QStringList& fileNames) = 0;
    // Only the active document writes the status bar.
    virtual bool IsActiveDocument(const TFrmEditor* editor) const = 0;
    // The document's modified state, selection or undo state may have changed: the host
    // enables its commands anew.
    virtual void DocumentStateChanged(TFrmEditor* editor) = 0;
    // Tells the observers of commands that the named command ran (see TfrmMain).
    virtual void ReportCommand(TJexCommandId command, const QVariant& data = QVariant()) = 0;
    // The catalogue's highlighter for an extension with its dot (".pas"), or null.
    virtual const TJexHighlighter* HighlighterFromFileExt(const QString& extension) const = 0;
    // The catalogue's highlighter with the component name ("SynHTMLSyn1"), or null.
    virtual const TJexHighlighter* HighlighterByComponent(const QString& name) const = 0;
    // Shows the active document's highlighter in the menu and loads its language's data.
    virtual void SetActiveHighlighter(const TJexHighlighter* highlighter) = 0;

    // The shared code templates and key replacements of the active document's language; null
    // for a host without them.
    virtual TJexAutoComplete* AutoComplete() { return nullptr; }
    virtual TKeyReplaceList* KeyReplacements() { return nullptr; }
    // Opens the completion list at the document's caret.
    virtual void ShowCompletionProposal(TFrmEditor* /*editor*/) {}
};
