// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/print/TPrintCommands.h"

#include "core/keys/uActionNames.h"
#include "core/print/TSynEditPrintSettings.h"
#include "core/settings/TIniFile.h"
#include "editor/document/TSynEdit.h"
#include "gui/base/ICommandHost.h"
#include "gui/document/TFrmEditor.h"
#include "gui/print/TPageSetupDlg.h"
#include "gui/print/TSynEditPrint.h"
#include "gui/print/TfrmPrintPreviewDlg.h"
#include "gui/util/IUserPrompts.h"
#include "gui/util/TWaitCursor.h"

#include <QAction>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

using namespace ActionName;

// Offers the File menu's printing commands and runs them on one print component that the page
// setup dialog and the preview share. A print or preview follows the same path: the active
// editor's content is copied into the component, the pages are laid out and drawn, and the copy is
// dropped again. Settings and printer outlast each command, so a choice made in one dialog is
// found by the next. The preview calls back through OnPageSetup and OnPrintError: page setup goes
// through the host's action, as if chosen from the menu, and errors end in the same message box as
// those of a direct print.
TPrintCommands::TPrintCommands(ICommandHost& host)
    : m_host(host), m_print(std::make_unique<TSynEditPrint>()),
      m_pageSetup(std::make_unique<TPageSetupDlg>(host.HostWindow())),
      m_preview(std::make_unique<TfrmPrintPreviewDlg>(host.HostWindow()))
{
    AddDefaultHeaderFooter(m_print->Settings());
    m_preview->SetSynEditPrint(m_print.get());
    m_preview->OnPageSetup = [this] {
        if (QAction* action = m_host.FindAction(actFilePageSetup))
            action->trigger();
    };
    m_preview->OnPrintError = [this](const QString& error) { ReportPrintError(error); };
}

TPrintCommands::~TPrintCommands() = default;

QList<TJexCommand> TPrintCommands::Commands()
{
    // Fills in what the four rows have in common. The handler is a member function pointer, so
    // each row names only its method.
    const auto row = [this](TJexCommandId id, const char* caption, const char* hint,
                            QKeySequence key, TCommandEnabling enabling,
                            void (TPrintCommands::*handler)()) {
        TJexCommand c;
        c.Id = id;
        c.Caption = QString::fromUtf8(caption);
        c.Hint = QString::fromUtf8(hint);
        c.Shortcut = key;
        c.Menu = mnuFile;
        c.Group = 3;
        c.Enabling = enabling;
        c.Recording = TCommandRecording::Action;
        // The command keeps this object's address, so the rows must not be executed after it is
        // destroyed.
        c.Execute = [this, handler] { (this->*handler)(); };
        return c;
    };
    using E = TCommandEnabling;
    return {
        row(actFilePrinterSetup, "Drucker&einstellungen",
            "Druckereinstellungen|Druckereinstellungen ändern", {}, E::Always,
            &TPrintCommands::actFilePrinterSetupExecute),
        row(actFilePageSetup, "Sei&te einrichten", "Seite einrichten", {}, E::Always,
            &TPrintCommands::actFilePageSetupExecute),
        row(actFilePrintPreview, "Druck&vorschau", "Druckvorschau|Druckvorschau betrachten", {},
            E::Document, &TPrintCommands::actFilePrintPreviewExecute),
        row(actFilePrint, "&Drucken", "Drucken|Aktuelles Dokument drucken", Qt::CTRL | Qt::Key_P,
            E::Document, &TPrintCommands::actFilePrintExecute),
    };
}

// Both callers pair this with ClearDocument, so a document's copy is held only while it is printed
// or previewed.
void TPrintCommands::TakeDocument(TFrmEditor& editor)
{
    m_print->SetSynEdit(*editor.SynEditor);
    m_print->SetTitle(editor.windowTitle());
}

void TPrintCommands::actFilePageSetupExecute()
{
    // The dialog is reused, so it is filled from the settings each time; otherwise it would still
    // show entries cancelled earlier. Only Accepted writes them back.
    m_pageSetup->SetValues(m_print->Settings());
    if (UserPrompts().ExecDialog(*m_pageSetup) == QDialog::Accepted)
        m_pageSetup->GetValues(m_print->Settings());
}

void TPrintCommands::actFilePrinterSetupExecute()
{
    // The dialog works on the component's own printer, so accepted paper and orientation are
    // already in place for the next layout and nothing is copied back here.
    QPageSetupDialog dialog(&m_print->Printer(), m_host.HostWindow());
    dialog.setObjectName(QStringLiteral("PrinterSetupDialog"));
    UserPrompts().ExecDialog(dialog);
}

void TPrintCommands::actFilePrintExecute()
{
    TFrmEditor* editor = m_host.ActiveEditor();
    if (!editor)
        return;
    QPrinter& printer = m_print->Printer();
    // The printer is reused as well. The copy count comes from the settings, and the range goes
    // back to all pages so that an earlier choice of pages or selection is not offered again.
    printer.setCopyCount(m_print->Settings().Copies);
    printer.setPrintRange(QPrinter::AllPages);
    QPrintDialog dialog(&printer, m_host.HostWindow());
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    dialog.setOption(QAbstractPrintDialog::PrintToFile);
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    // The selection can be chosen only if the editor has one.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, editor->SynEditor->SelAvail());
    if (UserPrompts().ExecDialog(dialog) != QDialog::Accepted)
        return;
    // Reached only after acceptance: with 2 copies stored and 5 entered, 5 is kept and offered
    // next time, while a cancelled dialog leaves 2.
    m_print->Settings().Copies = printer.copyCount();
    TakeDocument(*editor);
    m_print->SelectedOnly = printer.printRange() == QPrinter::Selection;
    // Without a page range both bounds are passed as 0, which Print takes as first and last page.
    const bool pages = printer.printRange() == QPrinter::PageRange;
    QString error;
    bool printed = false;
    {
        // The block ends the wait cursor before an error message can appear.
        TWaitCursor wait;
        printed =
            m_print->Print(pages ? printer.fromPage() : 0, pages ? printer.toPage() : 0, error);
    }
    // The flag belongs to the shared component, so it is cleared to keep this choice out of later
    // layouts.
    m_print->SelectedOnly = false;
    m_print->ClearDocument();
    if (!printed)
        ReportPrintError(error);
}

void TPrintCommands::actFilePrintPreviewExecute()
{
    TFrmEditor* editor = m_host.ActiveEditor();
    if (!editor)
        return;
    TakeDocument(*editor);
    m_print->SelectedOnly = false;
    // FormShow lays out the pages, so the document has to be taken and SelectedOnly set before it.
    // ClearDocument waits until the dialog has returned, because the preview draws from the
    // component while it is open.
    m_preview->FormShow();
    UserPrompts().ExecDialog(*m_preview);
    m_print->ClearDocument();
}

void TPrintCommands::ReportPrintError(const QString& error)
{
    JexMessageDlg(error, mtError, mbOK);
}

void TPrintCommands::LoadSettings(const TIniFile& ini)
{
    // The readable values are already in the settings when the message appears; the errors are
    // joined, one per line, into a single warning.
    const QStringList errors = LoadPrintSettings(ini, m_print->Settings());
    if (!errors.isEmpty())
        JexMessageDlg(QStringLiteral("Die Druckeinstellungen in \"%1\" konnten nicht ganz gelesen "
                                     "werden:\r\n%2")
                          .arg(ini.FileName(), errors.join(QStringLiteral("\r\n"))),
                      mtWarning, mbOK);
}

void TPrintCommands::SaveSettings(TIniFile& ini) const
{
    SavePrintSettings(ini, m_print->Settings());
}
