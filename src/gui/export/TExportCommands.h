// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/export/TJexExporterHTML.h"
#include "core/export/TJexExporterLaTeX.h"
#include "core/export/TJexExporterRTF.h"
#include "core/export/uExportFormat.h"
#include "gui/base/TJexCommand.h"

#include <QByteArray>
#include <QList>
#include <QString>

class ICommandHost;
class TFrmEditor;

// Export of the active document: the main window's three exporters, the command "Datei
// exportieren" (File menu) and the submenu "Kopieren als" (Edit menu) with its three copy
// commands.
//
// The file export writes the whole document in the format the file name's extension picks (see
// ExportFormatOfFile) and is recorded in macros with the file name; replaying it writes that file
// again without asking. The copy commands put the selection, or the whole document when nothing
// is selected, on the clipboard and are not recorded: RTF as rich text (text/rtf and
// application/rtf, with the same range as text/html and as plain text beside it, so that a
// program that reads no RTF still gets the colours or at least the text), HTML and LaTeX as their
// source in plain text. Each copy takes its form afresh, so a file export never changes what a
// copy gives.
//
// The exporters take the document's highlighter, tab width and palette at each export; the title
// is the document's full file name, "Untitled" for a document never saved.
class TExportCommands
{
public:
    explicit TExportCommands(ICommandHost& host) : m_host(host) {}

    // "Datei exportieren", for the File menu after the file properties.
    QList<TJexCommand> FileCommands();
    // The "Kopieren als" submenu, for the Edit menu after Copy.
    QList<TJexCommand> CopyCommands();

    // Asks for the file, then ExportToFile and the macro step.
    void actFileExportExecute();
    // The three copy commands.
    void actCopyAsExecute(TJexExportFormat format);
    // Writes the active document as a whole to the file, in the format its name picks. False
    // without a document, or when the file could not be written (an error message names the file
    // and the system's reason; an existing file keeps its old content).
    bool ExportToFile(const QString& fileName);

    TJexExporterRTF& ExporterRTF() { return m_exporterRTF; }
    TJexExporterHTML& ExporterHTML() { return m_exporterHTML; }
    TJexExporterLaTeX& ExporterLaTeX() { return m_exporterLaTeX; }

private:
    TJexExporter& Exporter(TJexExportFormat format);
    // The export of the active document by `exporter`: of its selection, or of all of it when
    // nothing is selected or `whole` is set. `plain` (may be null) receives the exported text.
    QByteArray DoExporting(TFrmEditor& document, TJexExporter& exporter, bool whole,
                           QByteArray* plain = nullptr);

    ICommandHost& m_host;
    TJexExporterRTF m_exporterRTF;
    TJexExporterHTML m_exporterHTML;
    TJexExporterLaTeX m_exporterLaTeX;
};
