// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QList>
#include <QPair>
#include <QString>
#include <QtGlobal>

#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class THotKeyEdit;
class TSynEditKeyStrokes;

// Edits one keystroke: a command chosen (with completion) from the edit control's commands and
// the program's user commands, and one key or a sequence of two. While keys are entered, the
// dialog tells which command they are bound to already. OK needs a command and a first key.
//
// Its logic runs without exec(): FillCommands is what showing does, CommandBoxExit what
// leaving the command box does, TryAccept what the OK button does.
class TJexSynEditKeystrokeEditorForm : public QDialog
{
    Q_OBJECT

public:
    using TUserCommands = QList<QPair<QString, int>>;

    explicit TJexSynEditKeystrokeEditorForm(QWidget* parent = nullptr);
    ~TJexSynEditKeystrokeEditorForm() override;

    // The command named in the command box: its item, else the text as an edit control
    // identifier, else as a decimal number; 0 when none of these.
    quint16 Command() const;
    // Shows the command's name in the command box.
    void SetCommand(quint16 command);
    quint16 Keystroke() const;
    void SetKeystroke(quint16 shortCut);
    quint16 Keystroke2() const;
    void SetKeystroke2(quint16 shortCut);
    // The collection whose bindings the dialog reports (not owned; may be null).
    void SetKeystrokes(const TSynEditKeyStrokes* keystrokes);

    // Appends the names and numbers of the user commands (0: none).
    std::function<void(TUserCommands&)> OnGetUserCommands;
    // The name of a user command ("" when unknown).
    std::function<QString(int)> OnGetUserCommandName;

    // Fills the command box: every edit control identifier, then the user commands. The text
    // in the box stays.
    void FillCommands();
    // An item the text names (ignoring case) becomes the selection; other text is removed.
    void CommandBoxExit();
    // The OK button: closes with Accepted, or reports what is missing and stays open.
    bool TryAccept();
    // The name a command has in the command box.
    QString CommandName(int command) const;

    QComboBox* cmbCommand = nullptr;
    THotKeyEdit* hkKeystroke = nullptr;
    THotKeyEdit* hkKeystroke2 = nullptr;
    QLabel* lblOldCommand = nullptr;
    QPushButton* btnClearKeys = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // Completes the typed text to the first item beginning with it; false: type it normally.
    bool CompleteCommand(const QString& typed);
    void UpdateOldCommand();
    int FindItem(const QString& text) const;

    const TSynEditKeyStrokes* m_keystrokes = nullptr;
};
