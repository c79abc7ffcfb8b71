// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/languages/TfrmEditTemplates.h"

#include "gui/util/uDialogWidgets.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Edits one code template in a small modal form. SetData keeps the whole template and puts its two
// texts into the fields; Data starts from the kept template and lays the field texts over it.
// SetData therefore has to run before Data for the body to come through. OK and Cancel only end
// the dialog with accept or reject.
TfrmEditTemplates::TfrmEditTemplates(QWidget* parent) : TJexDataDialog(parent)
{
    setObjectName(QStringLiteral("frmEditTemplates"));
    setWindowTitle(QStringLiteral("Code-Vorlagen bearbeiten"));
    SetFixedDialogBorder(this);

    edtShortcut = new QLineEdit(this);
    edtShortcut->setObjectName(QStringLiteral("edtShortcut"));
    edtDesc = new QLineEdit(this);
    edtDesc->setObjectName(QStringLiteral("edtDesc"));
    auto* nameLabel = new QLabel(QStringLiteral("&Vorlagen-Name:"), this);
    nameLabel->setBuddy(edtShortcut);
    auto* descLabel = new QLabel(QStringLiteral("&Beschreibung:"), this);
    descLabel->setBuddy(edtDesc);

    BtnOK = MakeDialogButton(this, QStringLiteral("&OK"), QStringLiteral("BtnOK"));
    BtnOK->setDefault(true);
    BtnCancel = MakeDialogButton(this, QStringLiteral("&Abbrechen"), QStringLiteral("BtnCancel"));
    connect(BtnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* fields = new QFormLayout;
    fields->addRow(nameLabel, edtShortcut);
    fields->addRow(descLabel, edtDesc);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BtnOK);
    buttons->addWidget(BtnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    setMinimumWidth(360);
}

void TfrmEditTemplates::SetData(const TCodeTemplate& data)
{
    // The whole record is kept, as the form has no field for the body.
    m_data = data;
    edtShortcut->setText(data.Name);
    edtDesc->setText(data.Description);
}

TCodeTemplate TfrmEditTemplates::Data() const
{
    // Works on a copy, so reading the result repeatedly, or before the dialog closes, leaves the
    // kept template as it was.
    TCodeTemplate data = m_data;
    data.Name = edtShortcut->text();
    data.Description = edtDesc->text();
    return data;
}
