// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/util/TJexDataDialog.h"

#include <QString>

#include <functional>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The macro as the editor dialog shows it: its name and its text.
struct TEditMacroData
{
    QString Name;
    QString Text;
};

class TJexKeyCommands;

// "Makro bearbeiten": the current macro as editable text. A text with faults is refused
// (the faults are shown and the dialog stays open) before "&OK" or "Makro &speichern" take it.
class TfrmEditMacro : public TJexDataDialog<TEditMacroData>
{
public:
    // `commands` names the program's commands in the macro text; it must outlive the dialog.
    explicit TfrmEditMacro(const TJexKeyCommands& commands, QWidget* parent = nullptr);

    void SetData(const TEditMacroData& data) override;
    TEditMacroData Data() const override;

    // "&Makro laden": loads a macro and returns the current one to show.
    std::function<TEditMacroData()> OnLoadMacro;
    // "Makro &speichern": saves the edited macro (its text checked already).
    std::function<void(const TEditMacroData&)> OnSaveMacro;

    // Shows the faults of the edited text; true when it has none.
    bool CheckText();
    void LoadClick();
    void SaveClick();
    void accept() override;

    QLineEdit* edMacroFileName = nullptr;
    QPlainTextEdit* memActiveMacro = nullptr;
    QPushButton* btnLoadMacro = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnSaveMacro = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    const TJexKeyCommands& m_commands;
};
