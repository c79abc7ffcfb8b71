// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/macros/TfrmEditMacro.h"

#include "core/macros/TSynMacro.h"
#include "gui/util/IUserPrompts.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Edits one macro as a name and a plain text in a dialog. SetData fills both fields and Data reads
// them back, while loading and saving are left to the handlers OnLoadMacro and OnSaveMacro.
// Loading replaces both fields with what its handler returns. Saving and OK go through CheckText
// first, so a text with faults reaches neither the save handler nor an accepted close; Cancel
// skips the check.
TfrmEditMacro::TfrmEditMacro(const TJexKeyCommands& commands, QWidget* parent)
    : TJexDataDialog<TEditMacroData>(parent), m_commands(commands)
{
    setObjectName(QStringLiteral("frmEditMacro"));
    setWindowTitle(QStringLiteral("Makro bearbeiten"));
    resize(520, 400);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Aktuelles Makro:"), this));
    edMacroFileName = new QLineEdit(this);
    edMacroFileName->setObjectName(QStringLiteral("edMacroFileName"));
    top->addWidget(edMacroFileName, 1);
    btnLoadMacro = new QPushButton(QStringLiteral("&Makro laden"), this);
    btnLoadMacro->setObjectName(QStringLiteral("btnLoadMacro"));
    // Otherwise Enter would click this button while it has the focus; now it goes to OK, the
    // default button.
    btnLoadMacro->setAutoDefault(false);
    top->addWidget(btnLoadMacro);

    memActiveMacro = new QPlainTextEdit(this);
    memActiveMacro->setObjectName(QStringLiteral("memActiveMacro"));
    memActiveMacro->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    memActiveMacro->setLineWrapMode(QPlainTextEdit::NoWrap);
    memActiveMacro->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memActiveMacro->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memActiveMacro->setTabChangesFocus(false);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    btnOK = new QPushButton(QStringLiteral("&OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnSaveMacro = new QPushButton(QStringLiteral("Makro &speichern"), this);
    btnSaveMacro->setObjectName(QStringLiteral("btnSaveMacro"));
    btnSaveMacro->setAutoDefault(false);
    btnCancel = new QPushButton(QStringLiteral("Abbrechen"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setAutoDefault(false);
    bottom->addWidget(btnOK);
    bottom->addWidget(btnSaveMacro);
    bottom->addWidget(btnCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(memActiveMacro, 1);
    layout->addLayout(bottom);

    connect(btnLoadMacro, &QPushButton::clicked, this, &TfrmEditMacro::LoadClick);
    connect(btnSaveMacro, &QPushButton::clicked, this, &TfrmEditMacro::SaveClick);
    connect(btnOK, &QPushButton::clicked, this, &TfrmEditMacro::accept);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmEditMacro::reject);
}

void TfrmEditMacro::SetData(const TEditMacroData& data)
{
    edMacroFileName->setText(data.Name);
    memActiveMacro->setPlainText(data.Text);
}

TEditMacroData TfrmEditMacro::Data() const
{
    return {edMacroFileName->text(), memActiveMacro->toPlainText()};
}

bool TfrmEditMacro::CheckText()
{
    const QStringList faults = CheckMacroText(memActiveMacro->toPlainText(), m_commands);
    if (faults.isEmpty())
        return true;
    // All faults go into a single message, one per line.
    JexMessageDlg(QStringLiteral("Das Makro enthält Fehler:\r\n") +
                      faults.join(QStringLiteral("\r\n")),
                  mtError, mbOK);
    return false;
}

void TfrmEditMacro::LoadClick()
{
    // Calling an empty std::function throws, so without a handler the button does nothing and the
    // fields keep their contents.
    if (OnLoadMacro)
        SetData(OnLoadMacro());
}

void TfrmEditMacro::SaveClick()
{
    // The check comes first, so faults are shown even when no save handler is set.
    if (CheckText() && OnSaveMacro)
        OnSaveMacro(Data());
}

// Overrides the dialog's own accept, so any other call of accept() meets the same check as a click
// on OK.
void TfrmEditMacro::accept()
{
    if (CheckText())
        TJexDataDialog<TEditMacroData>::accept();
}
