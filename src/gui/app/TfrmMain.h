// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/settings/TJexAppOptions.h"
#include "core/settings/TJexHistoryList.h"
#include "core/settings/TSynEditorOptionsContainer.h"
#include "core/settings/uJexSettings.h"
#include "gui/document/IEditorHost.h"

#include <QKeyCombination>
#include <QList>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QStringList>

#include <functional>

class QActionGroup;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QTimer;
class TFrmEditor;
class THistoryMenu;
class TSynEdit;

// The main window: an MDI frame holding one TFrmEditor per document, the owner of the shared
// settings, the file history and every command (an action named "act...", in one list).
//
// Life: the constructor reads the settings (editor options, then application options); the
// first show restores the stored folders and history, opens the command-line files (or the
// last session) and the empty start document; closing asks each document, then writes the
// history, folders and options back, each in its own pass over the settings file.
class TfrmMain : public QMainWindow, public IEditorHost
{
    Q_OBJECT

public:
    // The pause after which the status bar shows the file name again after a hint.
    static constexpr int HintHidePause = 2500;

    // `settingsFile` empty: SettingsFileName().
    explicit TfrmMain(const QString& settingsFile = QString(), QWidget* parent = nullptr);
    ~TfrmMain() override;

    // Arguments opened at the first show, as the program received them (without argv[0]).
    void SetCommandLine(const QStringList& arguments) { m_commandLine = arguments; }
    // Runs `callback` for each argument except the registration switches, in order.
    static void WorkCommandLine(const QStringList& arguments,
                                const std::function<void(const QString&)>& callback);

    const QString& SettingsFile() const { return m_settingsFile; }
    TJexAppOptions& Options() { return m_appOptions; }
    TSynEditorOptionsContainer& EditorOptions() { return m_editorOptions; }
    TJexHistoryList& JexFileHistory() { return m_fileHistory; }

    // ---- documents -----------------------------------------------------------------------

    // Creates and shows a document window; for an existing file loads it. Null when the file
    // does not exist (after the warning).
    TFrmEditor* CreateMDIChild(const QString& name, bool isNew);
    // Opens a file from the command line, a hand-over, the session or a drop.
    void OpenCmdLineFile(const QString& name);
    // The document windows, the active one first, then in the order of last activation.
    QList<TFrmEditor*> Documents() const;
    TFrmEditor* ActiveEditor() const;
    TSynEdit* GetSynEditor() const;
    bool IsDocumentUnsaved(const QString& reason);
    void SpreadOptions();
    void ChangeActiveForm();

    // Section Session: the file names of the documents, the active one first.
    void SaveSession();
    void RestoreSession();

    // A hand-over from a later start of the program.
    void ReceiveArguments(const QStringList& arguments, const QString& activationToken,
                          const QString& workingDirectory);

    // ---- commands ------------------------------------------------------------------------

    const QList<QAction*>& Actions() const { return m_actions; }
    // Appends a command to the action list (after all earlier ones); the window takes it as
    // child when it has no parent.
    void AddCommand(QAction* action);
    // The first enabled action of the list whose shortcut is the key; null when none.
    QAction* ActionForKey(QKeyCombination key) const;
    // Triggers ActionForKey(key); false when there is none.
    bool DispatchShortcut(QKeyCombination key);
    QString StatusPanel(int panel) const;
    QMdiArea* MdiArea() const { return m_mdiArea; }
    QTimer* HintTimer() const { return m_hintTimer; }
    QMenu* HistoryMenu() const { return m_mnuHistory; }
    QMenu* WindowMenu() const { return m_mnuWindow; }

    // ---- IEditorHost ---------------------------------------------------------------------

    void SetStatusPanel(int panel, const QString& text) override;
    QAction* FindAction(const QString& name) const override;
    const TJexAppOptions& AppOptions() const override { return m_appOptions; }
    void SetActiveFileFormat() override;
    void AddToFileHistory(const QString& fileName) override;
    QString FileDialogFilter() const override;
    void ProcessUserCommand(TSynCommandEvent& event) override;
    void OpenDroppedFiles(const QStringList& fileNames) override;

    QAction* actFileNew = nullptr;
    QAction* actFileOpen = nullptr;
    QAction* actFileReload = nullptr;
    QAction* actFileSave = nullptr;
    QAction* actFileSaveAs = nullptr;
    QAction* actFileClose = nullptr;
    QAction* actFileDeleteHistory = nullptr;
    QAction* actFileProperties = nullptr;
    QAction* actFileFormatDOS = nullptr;
    QAction* actFileFormatUNIX = nullptr;
    QAction* actFileFormatMAC = nullptr;
    QAction* actFileExit = nullptr;
    QAction* actEditUndo = nullptr;
    QAction* actEditRedo = nullptr;
    QAction* actEditCut = nullptr;
    QAction* actEditCopy = nullptr;
    QAction* actEditPaste = nullptr;
    QAction* actEditDelete = nullptr;
    QAction* actEditSelectAll = nullptr;
    QAction* actWindowCascade = nullptr;
    QAction* actWindowTileHorizontal = nullptr;
    QAction* actWindowTileVertical = nullptr;
    QAction* actWindowMinimizeAll = nullptr;
    QAction* actWindowArrangeAll = nullptr;
    QAction* actWindowCloseAll = nullptr;
    QAction* actHelpAbout = nullptr;

    void actFileNewExecute();
    void actFileOpenExecute();
    void actFileReloadExecute();
    void actFileSaveExecute();
    void actFileSaveAsExecute();
    void actFileCloseExecute();
    void actFilePropertiesExecute();
    void actFileFormatExecute(int format);
    void actFileExitExecute();
    // False when a document refused to close.
    bool actWindowCloseAllExecute();
    void actHelpAboutExecute();

signals:
    // After the first show has opened the start documents.
    void FirstShown();

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    void FormCreate();
    void CreateActions();
    void CreateMenus();
    void CreateStatusBar();
    QAction* AddAction(const QString& name, const QString& caption, const QKeySequence& shortcut,
                       const QString& hint);
    void EditCommand(int command);
    void ReportLoadErrors(const QStringList& errors);
    void FormShow();
    void RestoreHandler();
    void SaveHandler();
    void FormClose();
    void SubWindowActivated(QMdiSubWindow* window);
    void UpdateWindowMenu();
    // Horizontal: windows one below the other, each as wide as the area.
    void TileWindows(bool horizontal);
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

    QList<QAction*> m_actions;
    QActionGroup* m_formatGroup = nullptr;
    THistoryMenu* m_historyMenu = nullptr;
    QMdiArea* m_mdiArea = nullptr;
    QMenu* m_mnuFile = nullptr;
    QMenu* m_mnuHistory = nullptr;
    QMenu* m_mnuFileFormat = nullptr;
    QMenu* m_mnuEdit = nullptr;
    QMenu* m_mnuWindow = nullptr;
    QMenu* m_mnuHelp = nullptr;
    QAction* m_windowListSeparator = nullptr;
    QList<QAction*> m_windowListActions;
    QLabel* m_panels[5] = {};
    QTimer* m_hintTimer = nullptr;
    QPointer<QMdiSubWindow> m_activeWindow;
    bool m_firstShowDone = false;
    bool m_formShown = false;
    bool m_closed = false;
    // The key press that follows a shortcut this window has already dispatched.
    QKeyCombination m_eatKey = QKeyCombination();
};
