// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tools/TJexToolData.h"
#include "gui/util/TJexDataDialog.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

// "Tool bearbeiten": one tool's caption, program, parameters (with the list of placeholders to
// insert), the files run before and shown after it, and its options. Nothing is checked here;
// the list dialog checks the captions when it closes.
class TfrmEditTool : public TJexDataDialog<TJexToolData>
{
    Q_OBJECT

public:
    explicit TfrmEditTool(QWidget* parent = nullptr);

    // SetToolData / GetToolData.
    void SetData(const TJexToolData& data) override;
    TJexToolData Data() const override;

    // Appends the selected placeholder ("%PDE%" of "%PDE% = ...") to the parameters.
    void lbParametersDblClick();
    // OK inserts the placeholder while the placeholder list has the focus, else closes.
    void btnOKClick();

    QLineEdit* edMenu = nullptr;
    QLineEdit* edProgramm = nullptr;
    QToolButton* btnBrowseProgram = nullptr;
    QLineEdit* edParameter = nullptr;
    QListWidget* lbParameters = nullptr;
    QLineEdit* edStartBeforeTool = nullptr;
    QToolButton* btnBrowseStartBefore = nullptr;
    QLineEdit* edOutputAfterTool = nullptr;
    QToolButton* btnBrowseOutput = nullptr;
    QCheckBox* cbGotoActiveDir = nullptr;
    QCheckBox* cbCatchOutput = nullptr;
    QCheckBox* cbStoreOutput = nullptr;
    QCheckBox* cbWaitForKey = nullptr;
    QCheckBox* cbChangeDosChars = nullptr;
    QCheckBox* cbAutoSaveBeforeStart = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    QCheckBox* OptionBox(TJexToolOption option) const;
    void Browse(QLineEdit* edit, const QString& caption, bool mustExist);
};
