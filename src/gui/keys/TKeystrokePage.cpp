// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/keys/TKeystrokePage.h"

#include "core/keys/TJexKeyCommands.h"
#include "core/keys/TSynEditKeyStrokes.h"
#include "core/keys/uShortCuts.h"
#include "gui/keys/TJexSynEditKeystrokeEditorForm.h"
#include "gui/util/IUserPrompts.h"

#include <QDialog>

// Mirrors a keystroke collection, held by reference, as two-column display rows. Row n always
// describes item n, so Edit and Delete use one index for both. Add and Edit pass their values
// through RunEditor, which writes them back only when the dialog is accepted; the collection is
// changed first and the affected row is then built from what it really holds. Fill rebuilds every
// row and serves the constructor and Reset.
const QString TKeystrokePage::Caption = QStringLiteral("Tastatur-Kommandos");
const QStringList TKeystrokePage::ColumnTitles = {QStringLiteral("Kommando"),
                                                  QStringLiteral("Taste (Keystroke)")};
const QString TKeystrokePage::Note =
    QStringLiteral("Hinweis: Um mehrere Tastendrücke mit dem gleichen Ereignis\r\n"
                   "               zu verbinden, bitte Kommando mehrmals zuordnen.");

TKeystrokePage::TKeystrokePage(TSynEditKeyStrokes& keystrokes, QWidget* dialogParent)
    : m_keystrokes(keystrokes), m_dialogParent(dialogParent)
{
    Fill();
}

QStringList TKeystrokePage::RowTexts(const TSynEditKeyStroke& keystroke)
{
    QString keys;
    if (keystroke.ShortCut == 0)
        keys = QStringLiteral("<none>");
    else if (keystroke.ShortCut2 == 0)
        keys = ShortCutToText(keystroke.ShortCut);
    else
        keys = ShortCutToText(keystroke.ShortCut) + QLatin1Char(' ') +
               ShortCutToText(keystroke.ShortCut2);
    return {TJexKeyCommands::Instance().GetKeystrokeInfo(keystroke.Command), keys};
}

void TKeystrokePage::Fill()
{
    m_rows.clear();
    for (const TSynEditKeyStroke& keystroke : m_keystrokes.List())
        m_rows << RowTexts(keystroke);
}

bool TKeystrokePage::RunEditor(const QString& caption, quint16& command, quint16& key,
                               quint16& key2)
{
    TJexSynEditKeystrokeEditorForm form(m_dialogParent);
    form.setWindowTitle(caption);
    // The callbacks and the collection are set before FillCommands and SetCommand, because the
    // dialog gets the user commands and their names through them.
    form.OnGetUserCommands = [](TJexSynEditKeystrokeEditorForm::TUserCommands& commands) {
        TJexKeyCommands::Instance().GetCommands(commands);
    };
    form.OnGetUserCommandName = [](int number) {
        return TJexKeyCommands::Instance().GetUserCommand(number);
    };
    form.SetKeystrokes(&m_keystrokes);
    form.FillCommands();
    form.SetCommand(command);
    form.SetKeystroke(key);
    form.SetKeystroke2(key2);
    if (UserPrompts().ExecDialog(form) != QDialog::Accepted)
        return false;
    // Reached only after acceptance, so a cancelled dialog leaves the caller's three values as
    // they were.
    command = form.Command();
    key = form.Keystroke();
    key2 = form.Keystroke2();
    return true;
}

void TKeystrokePage::Add()
{
    quint16 command = 0;
    quint16 key = 0;
    quint16 key2 = 0;
    if (!RunEditor(QStringLiteral("Tastendruck hinzufügen"), command, key, key2))
        return;
    try {
        m_keystrokes.Add(command, key, key2);
    } catch (const ESynKeyError&) {
        return;
    }
    // Reads the new keystroke back as the last item, which relies on the collection appending it.
    // A refused key returns earlier, so no row is added without an item.
    m_rows << RowTexts(m_keystrokes.Items(m_keystrokes.Count() - 1));
}

void TKeystrokePage::Edit(int row)
{
    if (row < 0 || row >= m_keystrokes.Count()) {
        UserPrompts().Beep();
        return;
    }
    const TSynEditKeyStroke old = m_keystrokes.Items(row);
    quint16 command = old.Command;
    quint16 key = old.ShortCut;
    quint16 key2 = old.ShortCut2;
    if (!RunEditor(QStringLiteral("Tastendruck bearbeiten"), command, key, key2))
        return;
    // The command is set outside the try block: when the keys are refused, the new command still
    // stands and only the old keys remain. The row is therefore refreshed in both cases.
    m_keystrokes.SetCommand(row, command);
    try {
        m_keystrokes.SetShortCuts(row, key, key2);
    } catch (const ESynKeyError&) {
        // The collection refused the keys and kept the old ones.
        JexMessageDlg(QStringLiteral("The keystroke \"%1\" is already assigned to another editor "
                                     "command.\r\nThe shortcut for this item has not been "
                                     "changed.")
                          .arg(ShortCutToText(key)),
                      mtError, mbOK);
    }
    m_rows[row] = RowTexts(m_keystrokes.Items(row));
}

void TKeystrokePage::Delete(int row)
{
    if (row < 0 || row >= m_keystrokes.Count()) {
        UserPrompts().Beep();
        return;
    }
    // The command must be read before the deletion, since afterwards this index means the next
    // keystroke or none.
    m_removed.Add(m_keystrokes.Items(row).Command);
    m_keystrokes.Delete(row);
    m_rows.removeAt(row);
}

void TKeystrokePage::DeleteAll()
{
    m_keystrokes.Clear();
    m_rows.clear();
}

void TKeystrokePage::Reset()
{
    m_keystrokes.ResetDefaults();
    // The program's own defaults go on top of the control's, and only then are the rows rebuilt.
    // The remembered removed commands are not touched.
    TJexKeyCommands::AddApplicationDefaults(m_keystrokes);
    Fill();
}
