// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/TFileCommands.h"

#include "core/document/uTextFile.h"
#include "core/keys/uActionNames.h"
#include "core/settings/TJexHistoryList.h"
#include "editor/document/TSynEdit.h"
#include "gui/base/ICommandHost.h"
#include "gui/document/TFrmEditor.h"
#include "gui/document/TfrmFileProperties.h"
#include "gui/util/IUserPrompts.h"
#include "gui/util/TWaitCursor.h"

#include <QMdiArea>
#include <QMdiSubWindow>

using namespace ActionName;

namespace {
// Builds the File menu's command table and runs the commands against the active document.
// Commands() binds each row to a handler, and the handlers reach editors, windows and history
// through m_host, so no document is cached between calls. Open and Save As report their own file
// names, and a second function per command takes such a name back on replay. The handlers that
// need an editor fetch it when they run and do nothing without one.
const QString kFormatGroup = QStringLiteral("FileFormat");
} // namespace

QList<TJexCommand> TFileCommands::Commands()
{
    using E = TCommandEnabling;
    using R = TCommandRecording;
    // Fills a plain row and turns the member pointer into a callable. Execute captures this, so
    // the returned commands must not be run after this object is gone.
    const auto row = [this](TJexCommandId id, const char* caption, QKeySequence key,
                            const char* hint, TJexMenuId menu, int group, E enabling, R rec,
                            void (TFileCommands::*handler)()) {
        TJexCommand c;
        c.Id = id;
        c.Caption = QString::fromUtf8(caption);
        c.Hint = QString::fromUtf8(hint);
        c.Shortcut = key;
        c.Menu = menu;
        c.Group = group;
        c.Enabling = enabling;
        c.Recording = rec;
        c.Execute = [this, handler] { (this->*handler)(); };
        return c;
    };
    // The three format rows differ in id, texts and tag; the shared radio group makes them exclude
    // each other. The tag goes both into the row and into Execute: tag 1, the UNIX row, calls
    // actFileFormatExecute(1).
    const auto format = [this](TJexCommandId id, const char* caption, const char* hint, int tag) {
        TJexCommand c;
        c.Id = id;
        c.Caption = QString::fromUtf8(caption);
        c.Hint = QString::fromUtf8(hint);
        c.Menu = mnuFileFormat;
        c.Group = 1;
        c.Enabling = TCommandEnabling::Document;
        c.Checkable = true;
        c.RadioGroup = kFormatGroup;
        c.Tag = tag;
        c.Execute = [this, tag] { actFileFormatExecute(tag); };
        return c;
    };
    // Takes a finished row by value and adds the replay path to the copy. The handlers return
    // nothing, so Replay yields true even when one found no active editor.
    const auto replayed = [this](TJexCommand c, void (TFileCommands::*replay)(const QVariant&)) {
        c.Replay = [this, replay](const QVariant& data) {
            (this->*replay)(data);
            return true;
        };
        return c;
    };
    const QKeySequence none;
    return {
        row(actFileNew, "&Neu", Qt::CTRL | Qt::Key_N, "Neu|Neue Datei erstellen", mnuFile, 0,
            E::Always, R::Action, &TFileCommands::actFileNewExecute),
        // Open reports each file it opens.
        replayed(row(actFileOpen, "Ö&ffnen", Qt::CTRL | Qt::Key_O, "Öffnen|Eine Datei öffnen",
                     mnuFile, 0, E::Always, R::Self, &TFileCommands::actFileOpenExecute),
                 &TFileCommands::ReplayFileOpen),
        row(actFileReload, "Erneut laden", none, "", mnuFile, 0, E::Document, R::Action,
            &TFileCommands::actFileReloadExecute),
        row(actFileSave, "&Speichern", Qt::CTRL | Qt::Key_S, "Speichern|Aktuelle Datei speichern",
            mnuFile, 0, E::Savable, R::Action, &TFileCommands::actFileSaveExecute),
        // Save As reports the Save command with the chosen name.
        replayed(row(actFileSaveAs, "Speichern &unter...", none,
                     "Speichern unter|Eine Datei unter einem anderen Namen speichern", mnuFile, 0,
                     E::Document, R::Self, &TFileCommands::actFileSaveAsExecute),
                 &TFileCommands::ReplayFileSaveAs),
        // The closing document window reports itself.
        row(actFileClose, "S&chließen", none, "Schließen|Aktuelle Datei schließen", mnuFile, 0,
            E::Always, R::None, &TFileCommands::actFileCloseExecute),
        row(actFileDeleteHistory, "Hi&story löschen", none, "Die Dateinamen in der History löschen",
            mnuFileHistory, 1, E::Always, R::Action, &TFileCommands::actFileDeleteHistoryExecute),
        row(actFileProperties, "&Eigenschaften", none, "", mnuFile, 1, E::Document, R::Action,
            &TFileCommands::actFilePropertiesExecute),
        format(actFileFormatDOS, "DOS (CR + LF)",
               "Verwendet zum Markieren des Zeilenendes CR und LF wie bei DOS", 0),
        format(actFileFormatUNIX, "UNIX (LF)",
               "Verwendet zum Markieren des Zeilenendes LF wie bei UNIX", 1),
        format(actFileFormatMAC, "MAC (CR)",
               "Verwendet zum Markieren des Zeilenendes CR wie bei MacOS", 2),
        row(actFileExit, "&Beenden", Qt::ALT | Qt::Key_F4, "Beenden|Das Programm beenden", mnuFile,
            2, E::Always, R::None, &TFileCommands::actFileExitExecute),
    };
}

void TFileCommands::actFileNewExecute()
{
    // Numbered from the documents open now: with two open, the new one is "unbenannt 3".
    m_host.CreateMDIChild(QStringLiteral("unbenannt %1").arg(m_host.Documents().size() + 1), true);
}

void TFileCommands::actFileOpenExecute()
{
    const QStringList files = UserPrompts().GetOpenFileNames(QStringLiteral("Öffnen"), QString(),
                                                             m_host.FileDialogFilter(), nullptr);
    // An empty list, as after a cancelled dialog, reports and opens nothing. Three chosen files
    // give three reports, each replayable alone.
    for (const QString& file : files) {
        m_host.ReportCommand(actFileOpen, file);
        m_host.CreateMDIChild(file, false);
    }
}

// Opens the recorded name without the file dialog and without another ReportCommand.
void TFileCommands::ReplayFileOpen(const QVariant& fileName)
{
    m_host.CreateMDIChild(fileName.toString(), false);
}

void TFileCommands::ReplayFileSaveAs(const QVariant& fileName)
{
    // Uses SaveFile with the recorded name where the interactive command calls SaveDocumentAs.
    // Without an active editor the step has no effect.
    if (TFrmEditor* editor = m_host.ActiveEditor())
        editor->SaveFile(fileName.toString());
}

void TFileCommands::actFileReloadExecute()
{
    // Asked before the wait cursor appears and before anything is read; a true result ends the
    // reload with the document as it was.
    if (m_host.IsDocumentUnsaved(
            QStringLiteral("Deshalb kann das Dokument nicht erneut geladen werden")))
        return;
    TWaitCursor wait;
    TFrmEditor* editor = m_host.ActiveEditor();
    if (!editor)
        return;
    const QString name = editor->FileName().trimmed();
    if (name.isEmpty())
        return;
    QByteArray text;
    TJexTextFormat format;
    QString error;
    // Reads into locals, so a failed read shows the error and leaves the editor's text and format
    // untouched.
    const bool read = ReadTextFile(name, text, format, error);
    if (!read) {
        JexMessageDlg(QStringLiteral("Die Datei \"%1\" konnte nicht erneut geöffnet werden.\r\n%2")
                          .arg(name, error),
                      mtError, mbOK);
        return;
    }
    // The document keeps its line-break format; the file's encoding is taken over, so that
    // the next save writes the text the way the file now holds it.
    format.LineBreaks = editor->SynEditor->FileFormat();
    editor->SynEditor->SetTextFormat(format);
    editor->SynEditor->SetTextUtf8(text);
}

void TFileCommands::actFileSaveExecute()
{
    if (TFrmEditor* editor = m_host.ActiveEditor())
        editor->SaveDocument();
}

void TFileCommands::actFileSaveAsExecute()
{
    // Reports only after SaveDocumentAs succeeded, and reads the name afterwards, so the report
    // carries the name just chosen rather than the earlier one.
    if (TFrmEditor* editor = m_host.ActiveEditor())
        if (editor->SaveDocumentAs())
            m_host.ReportCommand(actFileSaveAs, editor->FileName());
}

void TFileCommands::actFileCloseExecute()
{
    // Works on the current MDI window rather than the active editor; closing through the window
    // lets its own close handling run.
    if (QMdiSubWindow* window = m_host.MdiArea()->currentSubWindow())
        window->close();
}

void TFileCommands::actFileDeleteHistoryExecute()
{
    m_host.JexFileHistory().RemoveAll();
}

void TFileCommands::actFilePropertiesExecute()
{
    TFrmEditor* editor = m_host.ActiveEditor();
    if (!editor)
        return;
    // Unlike in reload, a true result here leads to a save, and the command then goes on.
    if (m_host.IsDocumentUnsaved(
            QStringLiteral("Deshalb können die Eigenschaften nicht angezeigt werden.")))
        editor->SaveDocument();
    // Tested after the save, which may have given the document its first name; a document still
    // without one gets no dialog.
    if (!editor->FileName().isEmpty())
        TfrmFileProperties::ShowFileProperties(m_host.HostWindow(), editor->FileName());
}

void TFileCommands::actFileFormatExecute(int format)
{
    TFrmEditor* editor = m_host.ActiveEditor();
    if (!editor)
        return;
    // The cast relies on TSynEditFileFormat numbering its values as the row tags do: 0 DOS, 1
    // UNIX, 2 MAC. The host is told once the editor holds the new format.
    editor->SynEditor->SetFileFormat(static_cast<TSynEditFileFormat>(format));
    m_host.SetActiveFileFormat();
}

void TFileCommands::actFileExitExecute()
{
    // The session is saved before the main window is asked to close, while the documents are still
    // open.
    m_host.SaveSession();
    m_host.CloseMainWindow();
}
