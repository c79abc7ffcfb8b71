// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/keys/uActionNames.h"

#include <QList>
#include <QString>
#include <QVariant>

class QAction;
class QMdiArea;
class QWidget;
class TFrmEditor;
class TJexHistoryList;
class TSynEdit;
class TSynEditorOptionsContainer;
struct TJexAppOptions;
struct TJexSearchSettings;

// What the command classes need from the main window. TfrmMain implements it; the command
// classes hold a reference and must not outlive it.
class ICommandHost
{
public:
    virtual ~ICommandHost() = default;

    // The parent of dialogs.
    virtual QWidget* HostWindow() = 0;
    virtual QMdiArea* MdiArea() const = 0;
    // The active document window, or null.
    virtual TFrmEditor* ActiveEditor() const = 0;
    virtual TSynEdit* GetSynEditor() const = 0;
    // The document windows, the active one first, then in the order of last activation.
    virtual QList<TFrmEditor*> Documents() const = 0;
    virtual TFrmEditor* CreateMDIChild(const QString& name, bool isNew) = 0;
    virtual bool IsDocumentUnsaved(const QString& reason) = 0;
    virtual QAction* FindAction(const QString& name) const = 0;
    virtual const TJexAppOptions& AppOptions() const = 0;
    // The editor options and keystrokes shared by all documents.
    virtual const TSynEditorOptionsContainer& EditorOptions() const = 0;
    // The settings file the window reads and writes.
    virtual const QString& SettingsFile() const = 0;
    // The built-in colours and filters of the highlighters, written at every start.
    virtual QString DefaultsFileName() const = 0;
    // Shows the highlighters' current colours and styles in every document.
    virtual void SpreadHighlighterColors() = 0;
    // Loads the per-language data of the active document again.
    virtual void SetAutoFunctions() = 0;
    // The option sets and histories of find and replace, kept in the settings file.
    virtual TJexSearchSettings& SearchSettings() = 0;
    virtual TJexHistoryList& JexFileHistory() = 0;
    virtual QString FileDialogFilter() const = 0;
    // Panel 4 of the status bar shows hints and the progress of long commands.
    virtual void SetStatusPanel(int panel, const QString& text) = 0;
    virtual void SetActiveFileFormat() = 0;
    virtual void SaveSession() = 0;
    // Closes the main window (its close questions may keep it open).
    virtual void CloseMainWindow() = 0;
    // Tells the observers of commands that the named command ran, with its data (a file
    // name, for example).
    virtual void ReportCommand(TJexCommandId command, const QVariant& data = QVariant()) = 0;
};
