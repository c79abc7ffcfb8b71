// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/languages/uHighlighterProcs.h"
#include "core/search/TJexSearchSettings.h"
#include "core/settings/TJexAppOptions.h"
#include "core/settings/TJexHistoryList.h"
#include "core/settings/TSynEditorOptionsContainer.h"
#include "gui/base/ICommandHost.h"
#include "gui/base/IEditorHost.h"
#include "gui/base/TJexCommand.h"

#include <QHash>
#include <QKeyCombination>
#include <QList>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QStringList>

#include <memory>
#include <vector>

class QActionGroup;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QTimer;
class TActionShortCuts;
class TEditCommands;
class TExportCommands;
class TFileCommands;
class TJexCompletionProposal;
class TJexHighlighter;
class TLanguageCommands;
class TJexSynMacroRecorder;
class TMacroCommands;
class TPrintCommands;
class TFrmEditor;
class THelpCommands;
class THistoryMenu;
class TSearchCommands;
class TSpellCommands;
class TToolCommands;
class TSynEdit;
class TWindowCommands;

// The main window: an MDI frame holding one TFrmEditor per document, the owner of the shared
// settings, the file history and the command list.
//
// Commands are rows (TJexCommand) that each subsystem's command class hands to AddCommands;
// the window makes an action named after each row, puts it into its menu, enables it from the
// active document's state (UpdateCommandStates), runs it through RunCommand and replays a
// recorded step of it by its number (ProcessUserCommand). The languages (highlighters,
// templates, key replacements, completion list) belong to TLanguageCommands, the actions' keys
// to TActionShortCuts.
//
// Life: the constructor reads the settings (editor options, then application options); the
// first show restores the stored folders and history, opens the command-line files (or the
// last session) and the empty start document; closing asks each document, then writes the
// history, folders and options back, each in its own pass over the settings file.
class TfrmMain : public QMainWindow, public IEditorHost, public ICommandHost
{
    Q_OBJECT

public:
    // The pause after which the status bar shows the file name again after a hint.
    static constexpr int HintHidePause = 2500;
    // The size of a new document window that is not maximised.
    static constexpr QSize DocumentWindowSize{602, 430};

    // `settingsFile` empty: SettingsFileName().
    explicit TfrmMain(const QString& settingsFile = QString(), QWidget* parent = nullptr);
    ~TfrmMain() override;

    // Arguments opened at the first show, as the program received them (without argv[0]).
    // Relative names are taken from the current folder at the time of this call.
    void SetCommandLine(const QStringList& arguments);

    const QString& SettingsFile() const override { return m_settingsFile; }
    TJexAppOptions& Options() { return m_appOptions; }
    TSynEditorOptionsContainer& EditorOptions() { return m_editorOptions; }
    const TSynEditorOptionsContainer& EditorOptions() const override { return m_editorOptions; }
    TJexSearchSettings& SearchSettings() override { return m_search; }
    TFileCommands& FileCommands() { return *m_fileCommands; }
    TWindowCommands& WindowCommands() { return *m_windowCommands; }
    TLanguageCommands& LanguageCommands() { return *m_languageCommands; }
    TSearchCommands& SearchCommands() { return *m_searchCommands; }
    TToolCommands& ToolCommands() { return *m_toolCommands; }
    TMacroCommands& MacroCommands() { return *m_macroCommands; }
    TSpellCommands& SpellCommands() { return *m_spellCommands; }
    TPrintCommands& PrintCommands() { return *m_printCommands; }
    TExportCommands& ExportCommands() { return *m_exportCommands; }
    TJexSynMacroRecorder& MacroRecorder();
    // The highlighters in catalogue order with their display names.
    const TJexCatalogue& Catalogue() const;
    // The built-in colours and filters, written at every start: the application folder's
    // "defaults.ini".
    QString DefaultsFileName() const override;

    // ---- documents -----------------------------------------------------------------------

    // Creates and shows a document window; for an existing file loads it. Null when the file
    // does not exist (after the warning). A file name is made absolute first.
    TFrmEditor* CreateMDIChild(const QString& name, bool isNew) override;
    // Opens a file from the command line, a hand-over, the session or a drop.
    void OpenCmdLineFile(const QString& name);
    QList<TFrmEditor*> Documents() const override;
    TFrmEditor* ActiveEditor() const override;
    TSynEdit* GetSynEditor() const override;
    bool IsDocumentUnsaved(const QString& reason) override;
    void SpreadOptions();
    // Shows the highlighters' current colours and styles in every document (after the user
    // changed a language's colours: the highlighters are shared).
    void SpreadHighlighterColors() override;
    // Loads the per-language data of the active document: templates, key replacements and
    // spell-check data, as far as these exist.
    void SetAutoFunctions() override;
    TJexCompletionProposal& CompletionProposal();
    // The active window changed: commands, menus and the status bar follow it.
    void ChangeActiveForm();

    // Section Session: the file names of the documents, the active one first.
    void SaveSession() override;
    void RestoreSession();

    // A hand-over from a later start of the program.
    void ReceiveArguments(const QStringList& arguments, const QString& activationToken,
                          const QString& workingDirectory);

    // ---- commands ------------------------------------------------------------------------

    // Makes an action for each row, in order, after all earlier ones, and puts it into the
    // row's menu.
    void AddCommands(const QList<TJexCommand>& commands);
    // Appends an action that runs by its own connections (no row); the window takes it as
    // child when it has no parent.
    void AddCommand(QAction* action);
    const QList<QAction*>& Actions() const { return m_actions; }
    // Runs the named command the way its menu item would: its enabling is brought up to date
    // first, and a disabled or unknown command does not run. False when it did not run.
    bool RunCommand(const QString& name);
    bool RunCommand(QAction* action);
    // Enables every command by its rule from the active document's state.
    void UpdateCommandStates();
    // The first enabled action of the list whose shortcut is the key; null when none.
    QAction* ActionForKey(QKeyCombination key) const;
    // Triggers ActionForKey(key); false when there is none.
    bool DispatchShortcut(QKeyCombination key);

    // ---- keys of the actions ---------------------------------------------------------------

    // Gives the actions the keys of the keystroke list (the commands in `removedCommands`
    // lose theirs first).
    void SynchronizeKeystrokesWithActions(const QList<int>* removedCommands = nullptr);
    // Each action of a user command gets the first key of that command's keystroke.
    void BuildActionShortCuts();
    // Removes the shortcuts of all actions but the four macro actions (while a macro is
    // recorded or played, keys reach the edit control and are recorded as commands).
    void ClearActionShortCuts();
    // The menu; null when no command made it. By path: "&Datei/&History".
    QMenu* Menu(TJexMenuId menu) const { return m_menus.value(menu); }
    QMenu* Menu(const QString& path) const { return Menu(MenuOfPath(path)); }
    QString StatusPanel(int panel) const;
    QMdiArea* MdiArea() const override { return m_mdiArea; }
    QTimer* HintTimer() const { return m_hintTimer; }
    QMenu* HistoryMenu() const;
    QMenu* WindowMenu() const;

    // ---- IEditorHost and ICommandHost ------------------------------------------------------

    void SetStatusPanel(int panel, const QString& text) override;
    QAction* FindAction(const QString& name) const override;
    const TJexAppOptions& AppOptions() const override { return m_appOptions; }
    void SetActiveFileFormat() override;
    void AddToFileHistory(const QString& fileName) override;
    QString FileDialogFilter() const override;
    void ProcessUserCommand(TSynCommandEvent& event) override;
    void OpenDroppedFiles(const QStringList& fileNames) override;
    bool IsActiveDocument(const TFrmEditor* editor) const override;
    void DocumentStateChanged(TFrmEditor* editor) override;
    void ReportCommand(TJexCommandId command, const QVariant& data = QVariant()) override;
    QWidget* HostWindow() override { return this; }
    TJexHistoryList& JexFileHistory() override { return m_fileHistory; }
    void CloseMainWindow() override { close(); }
    const TJexHighlighter* HighlighterFromFileExt(const QString& extension) const override;
    const TJexHighlighter* HighlighterByComponent(const QString& name) const override;
    void SetActiveHighlighter(const TJexHighlighter* highlighter) override;
    TJexAutoComplete* AutoComplete() override;
    TKeyReplaceList* KeyReplacements() override;
    void ShowCompletionProposal(TFrmEditor* editor) override;

signals:
    // After the first show has opened the start documents.
    void FirstShown();
    // The stored settings are in place and the dictionary is about to be loaded.
    void DictionaryLoading();
    // A command completed: its number in the command table (-1 when it has none), its name
    // and its data (a file name, a TSearchEventData). The macro recorder listens here: a
    // command becomes a macro step by reporting itself through ReportCommand once it has
    // done its work (rows with TCommandRecording::Action are reported by RunCommand).
    void CommandExecuted(int command, const QString& name, const QVariant& data);

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    void FormCreate();
    void CreateMenus();
    void CreateStatusBar();
    QMenu* MenuFor(TJexMenuId menu, int group);
    void AddToMenu(QMenu* menu, QAction* action, int group);
    void RunRow(QAction* action);
    void ReportLoadErrors(const QStringList& errors);
    void FormShow();
    void RestoreHandler();
    void SaveHandler();
    void FormClose();
    void SubWindowActivated(QMdiSubWindow* window);
    // Moves the macro recorder (its keys, a recording or playback under way) to the document.
    void HandMacroRecorderTo(TFrmEditor* editor);
    void UpdateWindowMenu();
    void ShowHint(const QString& hint);
    void HintTimerTimer();
    TFrmEditor* EditorOf(QMdiSubWindow* window) const;
    QList<QMdiSubWindow*> OpenSubWindows() const;

    QString m_settingsFile;
    QStringList m_commandLine;
    TJexAppOptions m_appOptions;
    TJexSearchSettings m_search;
    TSynEditorOptionsContainer m_editorOptions;
    TJexHistoryList m_fileHistory;

    std::unique_ptr<TFileCommands> m_fileCommands;
    std::unique_ptr<TEditCommands> m_editCommands;
    std::unique_ptr<TWindowCommands> m_windowCommands;
    std::unique_ptr<THelpCommands> m_helpCommands;
    std::unique_ptr<TLanguageCommands> m_languageCommands;
    std::unique_ptr<TSearchCommands> m_searchCommands;
    std::unique_ptr<TToolCommands> m_toolCommands;
    std::unique_ptr<TMacroCommands> m_macroCommands;
    std::unique_ptr<TSpellCommands> m_spellCommands;
    std::unique_ptr<TPrintCommands> m_printCommands;
    std::unique_ptr<TExportCommands> m_exportCommands;

    QList<QAction*> m_actions;
    QHash<QAction*, TJexCommand> m_rows;
    // The actions of the rows with a command number, by that number.
    QHash<int, QAction*> m_actionsByNumber;
    std::unique_ptr<TActionShortCuts> m_shortCuts;
    QHash<QString, QActionGroup*> m_radioGroups;
    // The menus made so far; the top menus are made in menu-bar order by CreateMenus.
    QHash<TJexMenuId, QMenu*> m_menus;
    QList<QMenu*> m_subMenus;
    QHash<QMenu*, int> m_lastGroup;
    THistoryMenu* m_historyMenu = nullptr;
    QMdiArea* m_mdiArea = nullptr;
    QAction* m_windowListSeparator = nullptr;
    QList<QAction*> m_windowListActions;
    QLabel* m_panels[5] = {};
    QTimer* m_hintTimer = nullptr;
    QPointer<QMdiSubWindow> m_activeWindow;
    bool m_firstShowDone = false;
    bool m_formShown = false;
    bool m_closed = false;
    // CreateMDIChild is making a window (the recorder moves to it when it is complete).
    int m_creatingChild = 0;
    // The key press that follows a shortcut this window has already dispatched.
    QKeyCombination m_eatKey = QKeyCombination();
};
