// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/print/TSynEditPrintLayout.h"
#include "core/print/TSynEditPrintSettings.h"

#include <QString>

#include <memory>

class QPainter;
class QPrinter;
class TPrintDeviceMetrics;
class TSynEdit;

// The main window's print component: the print settings, the printer, and the document that
// is printed or previewed. The preview and the printer draw pages with the same PaintPage.
//
// SetSynEdit copies what it needs of an edit control (its text, highlighter, font, tab width
// and selection), so nothing here refers to the control afterwards. UpdatePages lays the
// document out for the printer (its paper and resolution, margins from the paper's corner);
// the first pass keeps where each page starts, and pages are drawn one at a time from there.
class TSynEditPrint
{
public:
    TSynEditPrint();
    ~TSynEditPrint();

    TSynEditPrintSettings& Settings() { return m_settings; }
    const TSynEditPrintSettings& Settings() const { return m_settings; }
    // Paper, orientation and the chosen printer (or PDF file) live here.
    QPrinter& Printer() { return *m_printer; }

    // Takes the edit control's lines, highlighter, font, tab width and selection.
    void SetSynEdit(const TSynEdit& editor);
    // Lets go of the document's copy and its pages (after printing or previewing).
    void ClearDocument();
    void SetTitle(const QString& title) { m_settings.Title = title; }
    // The document has a selection to print.
    bool SelAvail() const { return m_selTo > m_selFrom; }
    // Print only the selection (when there is one).
    bool SelectedOnly = false;

    // Lays the document out anew for the printer; the page count is known afterwards.
    void UpdatePages();
    int PageCount() const;
    // The rows of text a page holds (0 before UpdatePages).
    int RowsPerPage() const;
    // Draws page `number` (from 1) with a painter whose device has the printer's resolution,
    // in the printer's pixels from the paper's top left corner. Nothing without UpdatePages.
    void PaintPage(QPainter& painter, int number) const;
    // The printer's resolution and paper size in its pixels.
    double Dpi() const;
    QSizeF PaperSize() const;

    // Prints pages `from` to `to` (0 for the first or the last) on the printer, each copy
    // whole when the printer cannot make copies itself. False with a German message when the
    // printer cannot be started (a PDF file that cannot be written, say).
    bool Print(int from, int to, QString& error);

private:
    TPrintSource Source() const;

    TSynEditPrintSettings m_settings;
    std::unique_ptr<QPrinter> m_printer;
    QByteArray m_text;
    const TJexHighlighter* m_highlighter = nullptr;
    qsizetype m_selFrom = 0;
    qsizetype m_selTo = 0;
    int m_selFirstLine = 0;
    std::unique_ptr<TPrintDeviceMetrics> m_metrics;
    std::unique_ptr<TSynEditPrintLayout> m_layout;
};
