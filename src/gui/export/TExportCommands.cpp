// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/export/TExportCommands.h"

#include "core/keys/uActionNames.h"
#include "core/languages/uHighlighterProcs.h"
#include "core/util/TJexSaveFile.h"
#include "core/util/uJexTools.h"
#include "editor/document/TSynEdit.h"
#include "gui/base/ICommandHost.h"
#include "gui/document/TFrmEditor.h"
#include "gui/util/IUserPrompts.h"
#include "gui/util/TWaitCursor.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>

#include <memory>

using namespace ActionName;

namespace {

// The export dialog's filters; the last one, HTML, is chosen at first.
QString DialogFilter()
{
    // HTML has to stay last: actFileExportExecute takes the last ";;" section of the converted
    // filter as its initial choice.
    return QtFileDialogFilter(
        QStringLiteral("Richtext-Dateien (*.rtf)|*.rtf|LaTeX-Dateien (*.tex)|*.tex|"
                       "HTML-Dateien (*.html;*.htm)|*.html;*.htm"));
}

// The extension a name without one gets: the first of the chosen filter's, else ".html".
QString DefaultExtension(const QString& selectedFilter)
{
    const qsizetype star = selectedFilter.indexOf(QLatin1String("*."));
    if (star < 0)
        return QStringLiteral(".html");
    // Scans the letters and digits behind the first "*.". In "LaTeX-Dateien (*.tex)" the star is
    // at 15, the scan runs from 17 to the bracket at 20, and the four characters from 16 give
    // ".tex". Further patterns of the same filter are not looked at.
    qsizetype end = star + 2;
    while (end < selectedFilter.size() && selectedFilter[end].isLetterOrNumber())
        ++end;
    return selectedFilter.mid(star + 1, end - star - 1);
}

} // namespace

QList<TJexCommand> TExportCommands::FileCommands()
{
    TJexCommand c;
    c.Id = actFileExport;
    c.Caption = QStringLiteral("Datei exportieren");
    c.Hint = QStringLiteral("Datei exportieren|Das aktuelle Dokument exportieren");
    c.Menu = mnuFile;
    c.Group = 1;
    c.Enabling = TCommandEnabling::Document;
    // The command reports its own macro step, because the file name is known only after the dialog
    // has been answered.
    c.Recording = TCommandRecording::Self;
    c.Execute = [this] { actFileExportExecute(); };
    // Replay goes straight to ExportToFile with the recorded name, so no file dialog opens; the
    // result tells whether the file was written.
    c.Replay = [this](const QVariant& fileName) { return ExportToFile(fileName.toString()); };
    return {c};
}

QList<TJexCommand> TExportCommands::CopyCommands()
{
    const auto row = [this](TJexCommandId id, const char* caption, TJexExportFormat format) {
        TJexCommand c;
        c.Id = id;
        c.Caption = QString::fromUtf8(caption);
        c.Menu = mnuEditCopyAs;
        c.Group = 1;
        c.Enabling = TCommandEnabling::Document;
        c.Recording = TCommandRecording::None;
        // The format is captured by value, since the row function's parameter is gone when the
        // command runs. The captured this means that the commands must not be run after this
        // object is destroyed.
        c.Execute = [this, format] { actCopyAsExecute(format); };
        return c;
    };
    return {
        row(actCopyASRTF, "&RTF-Text", TJexExportFormat::RTF),
        row(actCopyAsHTML, "&HTML-Dokument", TJexExportFormat::HTML),
        row(actCopyASLaTeX, "&LaTeX-Dokument", TJexExportFormat::LaTeX),
    };
}

TJexExporter& TExportCommands::Exporter(TJexExportFormat format)
{
    switch (format) {
    case TJexExportFormat::RTF:
        return m_exporterRTF;
    case TJexExportFormat::LaTeX:
        return m_exporterLaTeX;
    case TJexExportFormat::HTML:
        // Leaves the switch for the return at the end, which also gives every path out of the
        // function a result.
        break;
    }
    return m_exporterHTML;
}

void TExportCommands::actFileExportExecute()
{
    TFrmEditor* document = m_host.ActiveEditor();
    if (!document)
        return;
    const QString filter = DialogFilter();
    // The dialog starts on this filter and writes the user's choice back into it; DefaultExtension
    // reads it afterwards.
    QString selectedFilter = filter.section(QStringLiteral(";;"), -1);
    QString fileName = UserPrompts().GetSaveFileName(
        QStringLiteral("Datei exportieren"), ExtractFileNameWithoutExt(document->FileName()),
        filter, &selectedFilter);
    if (fileName.isEmpty())
        return;
    // A name such as "notes" gets the extension of the chosen filter. "notes.tex" stays as typed,
    // even under the HTML filter, because the format follows the name.
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += DefaultExtension(selectedFilter);
    // Recorded only after a successful export, and with the completed name, so that a replay
    // writes the same file in the same format.
    if (ExportToFile(fileName))
        m_host.ReportCommand(actFileExport, fileName);
}

bool TExportCommands::ExportToFile(const QString& fileName)
{
    TFrmEditor* document = m_host.ActiveEditor();
    if (!document || fileName.isEmpty())
        return false;
    TWaitCursor wait;
    // The whole output is built in memory before the target is opened, so an exception during the
    // export leaves an existing file alone. The last argument makes the export ignore the
    // selection.
    const QByteArray output = DoExporting(*document, Exporter(ExportFormatOfFile(fileName)), true);
    // The folder must exist: the dialog asked for it, and a replayed macro must not make one.
    TJexSaveFile file(fileName);
    if (!file.Open() || !file.Write(output) || !file.Commit()) {
        // Fetched before Cancel, so that the message does not depend on what Cancel does to the
        // error text.
        const QString error = file.ErrorString();
        file.Cancel();
        JexMessageDlg(
            QStringLiteral("Fehler beim Speichern von \"%1\":\r\n%2").arg(fileName, error), mtError,
            mbOK);
        return false;
    }
    return true;
}

void TExportCommands::actCopyAsExecute(TJexExportFormat format)
{
    TFrmEditor* document = m_host.ActiveEditor();
    if (!document)
        return;
    TWaitCursor wait;
    // Owned here until release() hands it to the clipboard, which takes ownership; an exception in
    // an export frees it.
    auto mime = std::make_unique<QMimeData>();
    if (format == TJexExportFormat::RTF) {
        QByteArray plain;
        // One call yields both the RTF and the plain text of the same range; the HTML form needs a
        // second export with its own exporter.
        const QByteArray rtf = DoExporting(*document, m_exporterRTF, false, &plain);
        mime->setData(QStringLiteral("text/rtf"), rtf);
        mime->setData(QStringLiteral("application/rtf"), rtf);
        mime->setHtml(QString::fromUtf8(DoExporting(*document, m_exporterHTML, false)));
        mime->setText(QString::fromUtf8(plain));
    } else {
        mime->setText(QString::fromUtf8(DoExporting(*document, Exporter(format), false)));
    }
    QGuiApplication::clipboard()->setMimeData(mime.release());
}

QByteArray TExportCommands::DoExporting(TFrmEditor& document, TJexExporter& exporter, bool whole,
                                        QByteArray* plain)
{
    TSynEdit& editor = *document.SynEditor;
    exporter.SetHighlighter(editor.Highlighter());
    exporter.SetTitle(document.FileName().isEmpty() ? TJexExporter::DefaultTitle()
                                                    : document.FileName());
    exporter.SetTabWidth(editor.EditorOptions().TabWidth);
    exporter.SetPalette(editor.palette());

    // The export reads the control's own bytes (a copy of a huge document would cost as much
    // memory again); they stay where they are while nothing changes the text.
    const TSynEditDocument text = editor.Document();
    // With nothing selected, a copy command takes this branch too and exports the whole text.
    if (whole || !editor.SelAvail()) {
        const long length = text.Length();
        const QByteArrayView all(text.RangePointer(0, length), length);
        if (plain)
            *plain = all.toByteArray();
        return exporter.ExportText(all);
    }
    // The lines the selection touches, from the state the first one starts in.
    const long from = editor.PositionOf(editor.BlockBegin());
    const long to = editor.PositionOf(editor.BlockEnd());
    const long firstLine = text.LineOf(from);
    const long lastLine = text.LineOf(to);
    // Styles the text up to the first line, if it was not yet.
    const TJexLineState state = editor.LineStartState(firstLine);
    // The exporter gets whole lines, because the highlighter state is known only at a line start;
    // the range below narrows the output to the selection.
    const long start = text.LineStart(firstLine);
    const long end = text.LineEnd(lastLine);
    const QByteArrayView lines(text.RangePointer(start, end - start), end - start);
    // The plain text is cut to the selection itself, without the rest of the first and last lines.
    if (plain)
        *plain = lines.sliced(from - start, to - from).toByteArray();
    const TJexExportRange range{0, int(from - start), int(lastLine - firstLine),
                                int(to - text.LineStart(lastLine)), state};
    return exporter.ExportText(lines, range);
}
