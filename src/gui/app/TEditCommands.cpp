// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/TEditCommands.h"

#include "core/document/uTextFile.h"
#include "core/keys/uActionNames.h"
#include "core/keys/uEditorCommands.h"
#include "core/text/uJexTextTools.h"
#include "core/util/uJexTools.h"
#include "editor/document/TSynEdit.h"
#include "gui/base/ICommandHost.h"
#include "gui/document/TFrmEditor.h"
#include "gui/util/IUserPrompts.h"
#include "gui/util/TWaitCursor.h"

#include <QDate>
#include <QLocale>
#include <QStatusBar>

#include <QTime>
#include <QWidget>

using namespace ActionName;

// Builds the commands of the Edit menu and carries them out on the host's active editor. Small
// builder lambdas turn each entry into a command whose closure calls back into this object, so it
// must outlive the returned list. Editor commands are passed to the edit control by number, while
// block commands share one path that takes the selected text, transforms it and writes it back.
// Inserting a file has a second entry for replay, which takes the file name as data instead of
// asking for it. The editor is looked up again on each run, and without one nothing is changed.
QList<TJexCommand> TEditCommands::Commands()
{
    // The captions and hints are narrow literals with umlauts, hence the conversion from UTF-8.
    // Fields not set here, such as EditorCommand, Keys and Replay, keep their defaults until one
    // of the builders below fills them.
    const auto row = [](TJexCommandId id, const char* caption, QKeySequence key, const char* hint,
                        TJexMenuId menu, int group, TCommandEnabling enabling,
                        TCommandRecording recording, std::function<void()> execute) {
        TJexCommand c;
        c.Id = id;
        c.Caption = QString::fromUtf8(caption);
        c.Hint = QString::fromUtf8(hint);
        c.Shortcut = key;
        c.Menu = menu;
        c.Group = group;
        c.Enabling = enabling;
        c.Recording = recording;
        c.Execute = std::move(execute);
        return c;
    };
    using E = TCommandEnabling;
    using R = TCommandRecording;
    using K = TCommandKeys;
    // A command that runs an editor command; `keys` says whether its key follows that command's.
    const auto edit = [&row, this](TJexCommandId id, const char* caption, QKeySequence key,
                                   const char* hint, TJexMenuId menu, int group,
                                   TCommandEnabling enabling, int command, TCommandKeys keys) {
        // Recording is None because the edit control itself reports the editor commands it runs;
        // recording here as well would count them twice. The closure copies the command number,
        // since the builder's locals are gone when it runs.
        TJexCommand c = row(id, caption, key, hint, menu, group, enabling, R::None,
                            [this, command] { EditCommand(command); });
        c.EditorCommand = command;
        c.Keys = keys;
        return c;
    };
    // The clipboard and undo commands keep their standard key while it runs their command.
    const auto standard = [](TJexCommand c, QKeySequence standardKey) {
        // Replaces the Keys value that the inner builder may have set: Cut arrives with K::Own and
        // leaves with K::Standard.
        c.Keys = K::Standard;
        c.StandardKey = standardKey;
        return c;
    };
    const auto undoRedo = [&row, this](TJexCommandId id, const char* caption, QKeySequence key,
                                       const char* hint, TCommandEnabling enabling, int command) {
        // Built on its own rather than through the edit builder, because the closure must call
        // UndoRedo, which also moves the focus. Keys stays at its default here; both uses are
        // wrapped in the standard builder, which sets it.
        TJexCommand c = row(id, caption, key, hint, mnuEdit, 0, enabling, R::None,
                            [this, command] { UndoRedo(command); });
        c.EditorCommand = command;
        return c;
    };
    const auto block = [&row, this](TJexCommandId id, const char* caption, const char* hint,
                                    TCommandEnabling enabling, const char* status, TTransform f) {
        // The closure keeps the bare status pointer and converts it at each run, so callers must
        // pass a string literal or other text that lives as long as the command.
        return row(id, caption, QKeySequence(), hint, mnuEditBlock, 2, enabling, R::Action,
                   [this, status, f] { TransformSelection(QString::fromUtf8(status), f); });
    };
    const auto replayed = [](TJexCommand c, std::function<void(const QVariant&)> replay) {
        // Adapts a function without a result to Replay, which has to return a bool.
        c.Replay = [replay = std::move(replay)](const QVariant& data) {
            replay(data);
            return true;
        };
        return c;
    };
    const auto wrap = [this](const QString& text, const QString& lineBreak) {
        // The right edge and the break characters are read when the command runs, not when the
        // list is built, so a changed setting applies to the next wrap.
        return JexWrapText(text, lineBreak, JexWrapBreakChars(), RightEdge());
    };
    // Shortcut and StandardKey are separate: Undo has Alt+Backspace as its shortcut and Ctrl+Z as
    // its standard key, while Redo has no shortcut and only the standard key Ctrl+Shift+Z.
    return {
        standard(undoRedo(actEditUndo, "&Rückgängig", Qt::ALT | Qt::Key_Backspace,
                          "Rückgängig|Den letzen Befehl rückgängig machen", E::Document, ecUndo),
                 Qt::CTRL | Qt::Key_Z),
        standard(undoRedo(actEditRedo, "&Widerherstellen", QKeySequence(),
                          "Widerherstellen|Widerherstellen", E::CanRedo, ecRedo),
                 Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
        standard(edit(actEditCut, "&Ausschneiden", Qt::CTRL | Qt::Key_X,
                      "Ausschneiden|Die Markierung ausschneiden", mnuEdit, 1, E::Document, ecCut,
                      K::Own),
                 Qt::CTRL | Qt::Key_X),
        standard(edit(actEditCopy, "&Kopieren", Qt::CTRL | Qt::Key_C,
                      "Kopieren|Die Markierung kopieren", mnuEdit, 1, E::Document, ecCopy, K::Own),
                 Qt::CTRL | Qt::Key_C),
        standard(edit(actEditPaste, "&Einfügen", Qt::CTRL | Qt::Key_V,
                      "Einfügen|Den Inhalt der Zwischenablage einfügen", mnuEdit, 1, E::Document,
                      ecPaste, K::Own),
                 Qt::CTRL | Qt::Key_V),
        edit(actEditDelete, "&Löschen", QKeySequence(), "Löschen|Die Markierung löschen", mnuEdit,
             1, E::Document, ecDeleteChar, K::Own),
        edit(actEditSelectAll, "Alles &markieren", Qt::CTRL | Qt::Key_A,
             "Alles markieren|Den ganzen Text markieren", mnuEdit, 1, E::Document, ecSelectAll,
             K::Editor),

        row(actEditInsertDate, "Datum einfügen", QKeySequence(),
            "Fügt das aktuelle Datum in den Text ein", mnuEditInsert, 2, E::Document, R::Action,
            [this] {
                // The date is taken inside the closure, so each run inserts the current day rather
                // than the day the menu was built.
                InsertText(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
            }),
        row(actEditInsertTime, "Uhrzeit einfügen", QKeySequence(), "", mnuEditInsert, 2,
            E::Document, R::Action,
            [this] {
                InsertText(QLocale::system().toString(QTime::currentTime(), QLocale::LongFormat));
            }),
        replayed(row(actEditInsertFile, "Datei einfügen", QKeySequence(),
                     "Eine Datei in den Text einfügen", mnuEditInsert, 2, E::Document, R::Self,
                     [this] { InsertFile(); }),
                 [this](const QVariant& fileName) { DoInsertFile(fileName.toString()); }),
        row(actEditInsertCodeTemplate, "Code-Vorlage einfügen", QKeySequence(), "", mnuNone, 2,
            E::Document, R::None, [] { NichtDa(); }),

        edit(actEditDeleteLine, "&Zeile löschen", QKeySequence(), "Die aktuelle Zeile löschen",
             mnuEditLine, 2, E::Document, ecDeleteLine, K::Editor),
        edit(actEditInsertLine, "Zeile einfügen", QKeySequence(), "Zeile einfügen", mnuEditLine, 2,
             E::Document, ecInsertLine, K::Editor),
        edit(actEditSelectToLineStart, "Bis zum Zeilen&anfang markieren", QKeySequence(),
             "Von der Cursorposition bis zum Zeilenanfang markieren", mnuEditLine, 2, E::Document,
             ecSelLineStart, K::Editor),
        edit(actEditSelectToLineEnd, "Bis zum Zeilen&ende markieren", QKeySequence(),
             "Von der Cursorposition bis zum Zeilenende markieren", mnuEditLine, 2, E::Document,
             ecSelLineEnd, K::Editor),

        edit(actEditIndent, "Ein&rücken", QKeySequence(), "Einen Block einrücken", mnuEditBlock, 2,
             E::Selection, ecBlockIndent, K::Editor),
        edit(actEditUnindent, "A&usrücken", QKeySequence(), "Einen Block ausrücken", mnuEditBlock,
             2, E::Selection, ecBlockUnindent, K::Editor),
        block(actEditDeleteEmptyLines, "Leerzeilen entfernen", "", E::Selection,
              "Leerzeilen entfernen ...", &DeleteEmptyTextLines),
        block(actEditMakeLowercase, "&Lowercase", "", E::Selection, "Kleinschreibung ...",
              [](const QString& text, const QString&) { return QLocale::system().toLower(text); }),
        block(actEditMakeUppercase, "&Uppercase", "", E::Selection, "Großschreibung ...",
              [](const QString& text, const QString&) { return QLocale::system().toUpper(text); }),
        block(actEditCapitalize, "Capitalize", "Schreibt jedes Wort im markierten Bereich groß",
              E::Document, "Wortanfänge groß ...",
              [](const QString& text, const QString&) { return CapitalizeString(text); }),
        block(actEditSortAZ, "Sortieren (A-Z)", "", E::Selection, "Sortieren ...",
              [](const QString& text, const QString& lineBreak) {
                  // The flag picks the direction: false for the A-Z entry, true for the Z-A entry
                  // below.
                  return SortTextLines(text, false, lineBreak);
              }),
        block(actEditSortZA, "Sortieren (Z-A)", "", E::Selection, "Sortieren ...",
              [](const QString& text, const QString& lineBreak) {
                  return SortTextLines(text, true, lineBreak);
              }),
        row(actEditRemoveLineBreaks, "Zeilenumbrüche entfernen", QKeySequence(), "", mnuEditBlock,
            2, E::Selection, R::Action, [this] { RemoveLineBreaks(); }),
        block(actEditWrapLongLines, "Lange Zeilen umbrechen", "", E::Selection,
              "Lange Zeilen umbrechen ...", wrap),
        block(actEditReformatBlock, "Block umformatieren", "", E::Selection,
              "Block umformatieren ...",
              [wrap](QString text, const QString& lineBreak) {
                  // The order matters: the old breaks go first, so that the wrap sees running text
                  // and can fill each line up to the right edge. Wrapping alone would keep short
                  // lines short. The text is passed by value and moved on, which avoids another
                  // copy of a large selection.
                  return wrap(RemoveTextLineBreaks(std::move(text), lineBreak), lineBreak);
              }),
    };
}

void TEditCommands::EditCommand(int command)
{
    if (TSynEdit* editor = m_host.GetSynEditor())
        editor->ExecuteCommand(command);
}

void TEditCommands::UndoRedo(int command)
{
    if (TSynEdit* editor = m_host.GetSynEditor()) {
        editor->ExecuteCommand(command);
        // Brings the keyboard back to the text when the command came from elsewhere in the window.
        editor->setFocus();
    }
}

void TEditCommands::InsertText(const QString& text)
{
    if (TFrmEditor* editor = m_host.ActiveEditor())
        editor->InsertTextIntoSynEditor(text);
}

void TEditCommands::InsertFile()
{
    // The dialog can return several names, but just the first is used; an empty list means that
    // nothing was chosen, and then nothing is reported either.
    const QStringList names =
        UserPrompts().GetOpenFileNames(QStringLiteral("Einzufügende Datei auswählen"), QString(),
                                       m_host.FileDialogFilter(), nullptr);
    if (names.isEmpty())
        return;
    DoInsertFile(names.first());
    // Reported here and not in DoInsertFile, because replay calls that method directly: a replayed
    // insertion therefore shows no file dialog and sends no new report. The name is the data that
    // replay gets back.
    m_host.ReportCommand(actEditInsertFile, names.first());
}

void TEditCommands::DoInsertFile(const QString& fileName)
{
    TWaitCursor wait;
    // The loader hands over the text with LF between the lines and without the final break,
    // whatever breaks the file holds.
    QByteArray text;
    TJexTextFormat format;
    QString error;
    const bool read = ReadTextFile(fileName, text, format, error);
    if (!read) {
        JexMessageDlg(
            QStringLiteral("Fehler beim Laden der Datei \"%1\":\r\n%2").arg(fileName, error),
            mtWarning, mbOK);
        return;
    }
    // Looked up only after the file was read, so a read error is reported even when no editor is
    // open.
    TSynEdit* editor = m_host.GetSynEditor();
    if (!editor)
        return;
    // The loader's LF breaks are turned into the document's own, so that the insertion doesn't mix
    // break styles: with CR LF, "a\nb" becomes "a\r\nb". For an LF document the pass over the text
    // is skipped.
    if (editor->LineBreak() != QLatin1String("\n"))
        text.replace('\n', editor->LineBreak().toUtf8());
    editor->SetSelTextUtf8(text);
}

void TEditCommands::RemoveLineBreaks()
{
    // Checked before the question, so that nobody is asked about a line that would never be made.
    TSynEdit* editor = m_host.GetSynEditor();
    if (!editor || !editor->SelAvail())
        return;
    // The edit control lays out a line as a whole whenever it shows it: a line of many
    // megabytes takes it a minute or more. Ask before making one.
    const long bytes = editor->SelectionBytes();
    // The limit is 8 * 1048576 = 8388608 bytes; a selection of exactly that size passes without a
    // question. The size shown is rounded down: 12000000 bytes appear as 11 MB. Any answer other
    // than Yes leaves the text alone.
    if (bytes > LongLineQuestionBytes &&
        JexMessageDlg(QStringLiteral("Die entstehende Zeile wird etwa %1 MB lang. Sehr lange "
                                     "Zeilen stellt der Editor nur langsam dar (etwa eine Minute "
                                     "je 100 MB).\r\nZeilenumbrüche trotzdem entfernen?")
                          .arg(bytes / (1024 * 1024)),
                      mtConfirmation, mbYes | mbNo) != idYes)
        return;
    TransformSelection(QStringLiteral("Zeilenumbrüche entfernen ..."), &RemoveTextLineBreaks);
}

void TEditCommands::TransformSelection(const QString& status, const TTransform& transform)
{
    TSynEdit* editor = m_host.GetSynEditor();
    // Needed although most block commands are enabled only with a selection: Capitalize is enabled
    // for any open document and ends here, without effect, when nothing is selected.
    if (!editor || !editor->SelAvail())
        return;
    TWaitCursor wait;
    // Panel 4 is borrowed for the progress text; the end of this method puts the file name there.
    m_host.SetStatusPanel(4, status);
    // Painted now: the command runs without handing control back to the event loop.
    if (QStatusBar* bar = m_host.HostWindow()->findChild<QStatusBar*>())
        bar->repaint();
    // The selection is handed over, not copied: a 200 MB selection is 400 MB of UTF-16.
    QString result = transform(editor->SelText(), editor->LineBreak());
    const QByteArray utf8 = result.toUtf8();
    // Frees the UTF-16 text before the editor takes in the UTF-8 bytes, so that the two big
    // buffers and the editor's own copy don't exist at once. For 200 MB of plain ASCII this gives
    // back about 400 MB.
    result = QString();
    editor->SetSelTextUtf8(utf8);
    // Asks for the active editor separately, because the file name belongs to the editor form and
    // not to the edit control used above.
    if (TFrmEditor* active = m_host.ActiveEditor())
        m_host.SetStatusPanel(4, active->FileName());
}

int TEditCommands::RightEdge() const
{
    const TSynEdit* editor = m_host.GetSynEditor();
    // The wrapping commands get here only after TransformSelection has found an editor, so 80 is
    // just a fallback that avoids a null access.
    return editor ? editor->EditorOptions().RightEdge : 80;
}
