// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/base/TJexCommand.h"

#include <QList>
#include <QStringList>

#include <memory>

class ICommandHost;
class TFrmEditor;
class TIniFile;
class TPageSetupDlg;
class TSynEditPrint;
class TfrmPrintPreviewDlg;

// Printing: the print component (settings, printer, the document printed), the page setup
// and the preview, made once with the main window and kept for the run, and the File menu's
// commands printer setup, page setup, print preview and print. The print and printer setup
// dialogs are Qt's (CUPS printers, or a PDF file).
class TPrintCommands
{
public:
    explicit TPrintCommands(ICommandHost& host);
    ~TPrintCommands();

    // The rows, in menu order.
    QList<TJexCommand> Commands();

    TSynEditPrint& SynEditPrint() { return *m_print; }
    TPageSetupDlg& PageSetupDlg() { return *m_pageSetup; }
    TfrmPrintPreviewDlg& PrintPreviewDlg() { return *m_preview; }

    void actFilePageSetupExecute();
    void actFilePrinterSetupExecute();
    void actFilePrintExecute();
    void actFilePrintPreviewExecute();

    // The stored settings (section "Main"); values that cannot be read are named in one
    // warning and keep what they were.
    void LoadSettings(const TIniFile& ini);
    void SaveSettings(TIniFile& ini) const;

private:
    // The print component takes the document and its window's caption as title.
    void TakeDocument(TFrmEditor& editor);
    void ReportPrintError(const QString& error);

    ICommandHost& m_host;
    std::unique_ptr<TSynEditPrint> m_print;
    std::unique_ptr<TPageSetupDlg> m_pageSetup;
    std::unique_ptr<TfrmPrintPreviewDlg> m_preview;
};
