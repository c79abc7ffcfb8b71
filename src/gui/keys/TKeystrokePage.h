// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/keys/TLongIntList.h"

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;
class TSynEditKeyStrokes;
struct TSynEditKeyStroke;

// The logic of the options dialog's keystroke page "Tastatur-Kommandos": it works directly on
// a keystroke collection (the main window's editor options), so every change is in effect at
// once, and keeps the rows of the page's list in step with it: one row per keystroke, the
// command's name and its keys. Keystrokes are added and edited through the keystroke editor
// dialog (run through UserPrompts().ExecDialog). The commands of deleted keystrokes are
// collected: after the dialog is confirmed, their actions lose their shortcuts
// (TfrmMain::SynchronizeKeystrokesWithActions).
class TKeystrokePage
{
public:
    static const QString Caption;
    static const QStringList ColumnTitles;
    static const QString Note;

    // `dialogParent` is the parent of the keystroke editor (may be null).
    explicit TKeystrokePage(TSynEditKeyStrokes& keystrokes, QWidget* dialogParent = nullptr);

    // The rows anew from the collection (the page does it when shown and after a reset).
    void Fill();
    int RowCount() const { return int(m_rows.size()); }
    // The row's two column texts.
    const QStringList& Row(int row) const { return m_rows.at(row); }
    // The row texts of a keystroke.
    static QStringList RowTexts(const TSynEditKeyStroke& keystroke);

    // "&Hinzufügen": a keystroke from the editor is appended; keys already bound are dropped
    // without a word.
    void Add();
    // "&Bearbeiten" or a double-click: the row's keystroke in the editor; keys already bound
    // are reported and the old ones stay. A beep without a row (-1).
    void Edit(int row);
    // "&Löschen": the row's keystroke goes, its command is remembered. A beep without a row.
    void Delete(int row);
    // "All&e löschen": every keystroke goes; none is remembered.
    void DeleteAll();
    // "&Zurücksetzen": the edit control's default keys and the program's own defaults.
    void Reset();

    // The command numbers of the keystrokes deleted one by one, in order.
    const TLongIntList& RemovedCommands() const { return m_removed; }

private:
    // Runs the editor; false when cancelled.
    bool RunEditor(const QString& caption, quint16& command, quint16& key, quint16& key2);

    TSynEditKeyStrokes& m_keystrokes;
    QWidget* m_dialogParent;
    QList<QStringList> m_rows;
    TLongIntList m_removed;
};
