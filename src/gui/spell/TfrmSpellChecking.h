// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/spell/uSpellCheckWalk.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// "Rechtschreibprüfung": asks what to do with one unknown word. The field above shows the word;
// below, the suggestions box: an edit field with the list of suggestions under it (picking one
// puts it into the field). Made once and used for every word of every check.
//
// Each button closes the dialog with its action: "&Ändern" (the field's text replaces the word;
// enabled only while the field holds text), "&Ignorieren", "Alle I&gnorieren", "&Hinzufügen",
// "&Beenden". Closing it otherwise (Esc, the window frame) ends the check like "&Beenden".
class TfrmSpellChecking : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmSpellChecking(QWidget* parent = nullptr);

    // The word and its suggestions; the field is emptied, no action is chosen yet.
    void SetWord(const QString& word, const QStringList& suggestions);
    // Moves the dialog off the word (global coordinates) when it would cover it.
    void KeepClearOf(const QRect& word);
    // The button pressed (Abort when the dialog was closed without one).
    TSpellAction Action() const { return m_action; }
    // The field's text for "&Ändern".
    QString Replacement() const;

    // The buttons' work, callable without showing the dialog.
    void Choose(TSpellAction action);
    void SuggestionPicked(int row);

    QLineEdit* edtWord = nullptr;
    QLineEdit* cbxSuggestions = nullptr;
    QListWidget* lstSuggestions = nullptr;
    QPushButton* btnChange = nullptr;
    QPushButton* btnSkip = nullptr;
    QPushButton* btnSkipAll = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnAbort = nullptr;

private:
    void SuggestionChanged(const QString& text);

    TSpellAction m_action = TSpellAction::Abort;
    bool m_placed = false;
};
