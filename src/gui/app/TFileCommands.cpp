// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/TFileCommands.h"

#include "core/document/uTextFile.h"
#include "core/keys/uActionNames.h"
#include "core/settings/TJexHistoryList.h"
#include "editor/document/TSynEdit.h"
#include "gui/app/ICommandHost.h"
#include "gui/document/TFrmEditor.h"
#include "gui/document/TfrmFileProperties.h"
#include "gui/util/IUserPrompts.h"
#include "gui/util/TWaitCursor.h"

#include <QMdiArea>
#include <QMdiSubWindow>

using namespace ActionName;

namespace {
const QString kFile = QStringLiteral("&Datei");
const QString kHistory = QStringLiteral("&Datei/&History");
const QString kFormat = QStringLiteral("&Datei/Zeilenumbruch-Format");
const QString kFormatGroup = QStringLiteral("FileFormat");
} // namespace

QList<TJexCommand> TFileCommands::Commands()
{
    using E = TCommandEnabling;
    using R = TCommandRecording;
    const auto row = [this](const char* name, const char* caption, QKeySequence key,
                            const char* hint, const QString& menu, int group, E enabling, R rec,
                            void (TFileCommands::*handler)()) {
        TJexCommand c;
        c.Name = name;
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
    const auto format = [this](const char* name, const char* caption, const char* hint, int tag) {
        TJexCommand c;
        c.Name = name;
        c.Caption = QString::fromUtf8(caption);
        c.Hint = QString::fromUtf8(hint);
        c.Menu = kFormat;
        c.Group = 1;
        c.Enabling = TCommandEnabling::Document;
        c.Checkable = true;
        c.RadioGroup = kFormatGroup;
        c.Tag = tag;
        c.Execute = [this, tag] { actFileFormatExecute(tag); };
        return c;
    };
    const QKeySequence none;
    return {
        row(actFileNew, "&Neu", Qt::CTRL | Qt::Key_N, "Neu|Neue Datei erstellen", kFile, 0,
            E::Always, R::Action, &TFileCommands::actFileNewExecute),
        // Open reports each file it opens.
        row(actFileOpen, "Ö&ffnen", Qt::CTRL | Qt::Key_O, "Öffnen|Eine Datei öffnen", kFile, 0,
            E::Always, R::Self, &TFileCommands::actFileOpenExecute),
        row(actFileReload, "Erneut laden", none, "", kFile, 0, E::Document, R::Action,
            &TFileCommands::actFileReloadExecute),
        row(actFileSave, "&Speichern", Qt::CTRL | Qt::Key_S, "Speichern|Aktuelle Datei speichern",
            kFile, 0, E::Savable, R::Action, &TFileCommands::actFileSaveExecute),
        // Save As reports the Save command with the chosen name.
        row(actFileSaveAs, "Speichern &unter...", none,
            "Speichern unter|Eine Datei unter einem anderen Namen speichern", kFile, 0, E::Document,
            R::Self, &TFileCommands::actFileSaveAsExecute),
        // The closing document window reports itself.
        row(actFileClose, "S&chließen", none, "Schließen|Aktuelle Datei schließen", kFile, 0,
            E::Always, R::None, &TFileCommands::actFileCloseExecute),
        row(actFileDeleteHistory, "Hi&story löschen", none, "Die Dateinamen in der History löschen",
            kHistory, 1, E::Always, R::Action, &TFileCommands::actFileDeleteHistoryExecute),
        row(actFileProperties, "&Eigenschaften", none, "", kFile, 1, E::Document, R::Action,
            &TFileCommands::actFilePropertiesExecute),
        format(actFileFormatDOS, "DOS (CR + LF)",
               "Verwendet zum Markieren des Zeilenendes CR und LF wie bei DOS", 0),
        format(actFileFormatUNIX, "UNIX (LF)",
               "Verwendet zum Markieren des Zeilenendes LF wie bei UNIX", 1),
        format(actFileFormatMAC, "MAC (CR)",
               "Verwendet zum Markieren des Zeilenendes CR wie bei MacOS", 2),
        row(actFileExit, "&Beenden", Qt::ALT | Qt::Key_F4, "Beenden|Das Programm beenden", kFile, 2,
            E::Always, R::None, &TFileCommands::actFileExitExecute),
    };
}

void TFileCommands::actFileNewExecute()
{
    m_host.CreateMDIChild(QStringLiteral("unbenannt %1").arg(m_host.Documents().size() + 1), true);
}

void TFileCommands::actFileOpenExecute()
{
    const QStringList files = UserPrompts().GetOpenFileNames(QStringLiteral("Öffnen"), QString(),
                                                             m_host.FileDialogFilter(), nullptr);
    for (const QString& file : files) {
        m_host.ReportCommand(actFileOpen, file);
        m_host.CreateMDIChild(file, false);
    }
}

void TFileCommands::actFileReloadExecute()
{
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
    if (TFrmEditor* editor = m_host.ActiveEditor())
        if (editor->SaveDocumentAs())
            m_host.ReportCommand(actFileSaveAs, editor->FileName());
}

void TFileCommands::actFileCloseExecute()
{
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
    if (m_host.IsDocumentUnsaved(
            QStringLiteral("Deshalb können die Eigenschaften nicht angezeigt werden.")))
        editor->SaveDocument();
    if (!editor->FileName().isEmpty())
        TfrmFileProperties::ShowFileProperties(m_host.HostWindow(), editor->FileName());
}

void TFileCommands::actFileFormatExecute(int format)
{
    TFrmEditor* editor = m_host.ActiveEditor();
    if (!editor)
        return;
    editor->SynEditor->SetFileFormat(static_cast<TSynEditFileFormat>(format));
    m_host.SetActiveFileFormat();
}

void TFileCommands::actFileExitExecute()
{
    m_host.SaveSession();
    m_host.CloseMainWindow();
}
