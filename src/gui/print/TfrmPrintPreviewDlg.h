// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <functional>

class QAction;
class QLabel;
class QMenu;
class QToolBar;
class QToolButton;
class TSynEditPrint;
class TSynEditPrintPreview;

// The print preview: a tool bar, the preview of the print component's pages and a status bar
// whose first panel shows the current hint and the second the page shown. Made once with the
// main window and shown modally, maximised, for each preview.
//
// Keys (besides the commands' own): Page Up/Down on release scroll a screen, with Ctrl go to
// the previous/next page; Home and End on release go to the first and last page; Left and
// Right on press scroll a step, with Ctrl go to the previous/next page; Up and Down scroll a
// step.
class TfrmPrintPreviewDlg : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmPrintPreviewDlg(QWidget* parent = nullptr);

    // The component stays the caller's and must outlive the dialog.
    void SetSynEditPrint(TSynEditPrint* print);
    // Before each show: the preview rebuilt on its first page, the print command's hint
    // naming the printer when one is chosen.
    void FormShow();

    // The main window's page setup; the preview is rebuilt after it.
    std::function<void()> OnPageSetup;
    // Printing failed: the message to show.
    std::function<void(const QString& error)> OnPrintError;

    TSynEditPrintPreview* SynEditPrintPreview = nullptr;
    QToolBar* ToolBar = nullptr;
    QAction* FirstCmd = nullptr;
    QAction* PrevCmd = nullptr;
    QAction* NextCmd = nullptr;
    QAction* LastCmd = nullptr;
    QAction* ZoomCmd = nullptr;
    QAction* PageSetupCmd = nullptr;
    QAction* PrintCmd = nullptr;
    QAction* CloseCmd = nullptr;
    QToolButton* ZoomBtn = nullptr;
    QMenu* ZoomMenu = nullptr;
    QLabel* StatusPanels[2] = {};

    void PageSetupCmdExecute();
    void PrintCmdExecute();
    // The key table; true when the key was one of it.
    bool FormKeyDown(int key, Qt::KeyboardModifiers modifiers);
    bool FormKeyUp(int key, Qt::KeyboardModifiers modifiers);

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void UpdateCommands();

    TSynEditPrint* m_print = nullptr;
};
