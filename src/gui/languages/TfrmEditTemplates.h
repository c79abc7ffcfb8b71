// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/languages/uLanguageOptionsData.h"
#include "gui/util/TJexDataDialog.h"

class QLineEdit;
class QPushButton;

// "Code-Vorlagen bearbeiten": a template's name and description. The body passes through
// unchanged. Nothing is checked; empty texts are accepted.
class TfrmEditTemplates : public TJexDataDialog<TCodeTemplate>
{
    Q_OBJECT

public:
    explicit TfrmEditTemplates(QWidget* parent = nullptr);

    void SetData(const TCodeTemplate& data) override;
    TCodeTemplate Data() const override;

    QLineEdit* edtShortcut = nullptr;
    QLineEdit* edtDesc = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnCancel = nullptr;

private:
    TCodeTemplate m_data;
};
