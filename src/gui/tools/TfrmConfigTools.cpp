// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/tools/TfrmConfigTools.h"

#include "gui/tools/TfrmEditTool.h"
#include "gui/util/IUserPrompts.h"
#include "gui/util/uDialogWidgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

// Edits a private copy of the tool list, which the caller passes in with SetData() and reads back
// with Data(). Row n of the list box stands for element n of that copy, and each operation relies
// on this to turn the current row into an index. Adding, editing, deleting and moving change the
// copy first and then rebuild the list box through ShowTools(), which also sets the selection and
// the button states. The OK button closes the dialog only after CheckToolList() has found no
// problem; cancelling leaves it to the caller to ignore the copy.
TfrmConfigTools::TfrmConfigTools(QWidget* parent) : TJexDataDialog(parent)
{
    setObjectName(QStringLiteral("frmConfigTools"));
    setWindowTitle(QStringLiteral("Tools konfigurieren"));
    SetFixedDialogBorder(this);

    lbTools = new QListWidget(this);
    lbTools->setObjectName(QStringLiteral("lbTools"));
    lbTools->setMinimumSize(260, 200);
    auto* label = new QLabel(QStringLiteral("&Tools:"), this);
    label->setBuddy(lbTools);

    btnAdd = MakeDialogButton(this, QStringLiteral("&Hinzufügen"), QStringLiteral("btnAdd"));
    btnDelete = MakeDialogButton(this, QStringLiteral("&Löschen"), QStringLiteral("btnDelete"));
    btnEdit = MakeDialogButton(this, QStringLiteral("&Bearbeiten"), QStringLiteral("btnEdit"));
    btnUp = new QToolButton(this);
    btnUp->setObjectName(QStringLiteral("btnUp"));
    btnUp->setArrowType(Qt::UpArrow);
    btnUp->setToolTip(QStringLiteral("Nach oben"));
    btnDown = new QToolButton(this);
    btnDown->setObjectName(QStringLiteral("btnDown"));
    btnDown->setArrowType(Qt::DownArrow);
    btnDown->setToolTip(QStringLiteral("Nach unten"));
    btnOK = MakeDialogButton(this, QStringLiteral("&OK"), QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = MakeDialogButton(this, QStringLiteral("&Abbrechen"), QStringLiteral("btnCancel"));

    auto* side = new QVBoxLayout;
    side->addWidget(btnAdd);
    side->addWidget(btnDelete);
    side->addWidget(btnEdit);
    auto* arrows = new QHBoxLayout;
    arrows->addWidget(btnUp);
    arrows->addWidget(btnDown);
    arrows->addStretch();
    side->addLayout(arrows);
    side->addStretch();
    side->addWidget(btnOK);
    side->addWidget(btnCancel);
    auto* layout = new QGridLayout(this);
    layout->addWidget(label, 0, 0);
    layout->addWidget(lbTools, 1, 0);
    layout->addLayout(side, 1, 1);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(lbTools, &QListWidget::currentRowChanged, this, &TfrmConfigTools::lbToolsClick);
    connect(lbTools, &QListWidget::itemDoubleClicked, this, &TfrmConfigTools::btnEditClick);
    connect(btnAdd, &QPushButton::clicked, this, &TfrmConfigTools::btnAddClick);
    connect(btnEdit, &QPushButton::clicked, this, &TfrmConfigTools::btnEditClick);
    connect(btnDelete, &QPushButton::clicked, this, &TfrmConfigTools::btnDeleteClick);
    connect(btnUp, &QToolButton::clicked, this, [this] { MoveSelected(-1); });
    connect(btnDown, &QToolButton::clicked, this, [this] { MoveSelected(1); });
    connect(btnOK, &QPushButton::clicked, this, &TfrmConfigTools::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    lbToolsClick();
}

void TfrmConfigTools::SetData(const TJexToolList& data)
{
    // The list starts without a selection, so only adding is possible until a row is picked.
    m_tools = data;
    ShowTools(-1);
}

TJexToolList TfrmConfigTools::Data() const
{
    return m_tools;
}

// Rebuilds all rows from the copy, so it must follow every change to it. `selected` is a row, or
// -1 for none.
void TfrmConfigTools::ShowTools(int selected)
{
    lbTools->clear();
    for (const TJexToolData& tool : m_tools)
        lbTools->addItem(tool.MenuEntry);
    lbTools->setCurrentRow(selected);
    // currentRowChanged is emitted only when the row really changes; going from the cleared list
    // to -1 emits nothing, so the buttons are updated here explicitly.
    lbToolsClick();
}

// Up and down are enabled for any selected row, even the first or last; MoveSelected() ignores a
// step over the edge.
void TfrmConfigTools::lbToolsClick()
{
    const bool selected = lbTools->currentRow() >= 0;
    btnDelete->setEnabled(selected);
    btnEdit->setEnabled(selected);
    btnUp->setEnabled(selected);
    btnDown->setEnabled(selected);
}

void TfrmConfigTools::btnAddClick()
{
    // Checked before the edit dialog opens, so that nobody fills in a tool that can't be added.
    if (m_tools.size() >= static_cast<size_t>(TJexToolData::MaxTools)) {
        JexMessageDlg(QStringLiteral("Es können höchstens %1 Tools eingerichtet werden.")
                          .arg(TJexToolData::MaxTools),
                      mtWarning, mbOK);
        return;
    }
    TfrmEditTool dialog(this);
    TJexToolData tool;
    if (!RunDialog(dialog, tool))
        return;
    m_tools.push_back(tool);
    ShowTools(static_cast<int>(m_tools.size()) - 1);
}

void TfrmConfigTools::btnEditClick()
{
    const int row = lbTools->currentRow();
    if (row < 0)
        return;
    TfrmEditTool dialog(this);
    // The dialog works on a copy, so cancelling it leaves the entry as it was.
    TJexToolData tool = m_tools[static_cast<size_t>(row)];
    if (!RunDialog(dialog, tool))
        return;
    m_tools[static_cast<size_t>(row)].Assign(tool);
    ShowTools(row);
}

void TfrmConfigTools::btnDeleteClick()
{
    const int row = lbTools->currentRow();
    if (row < 0)
        return;
    // "No", "Abbrechen" and any other answer than "Yes" keep the tool.
    if (JexMessageDlg(QStringLiteral("Tool \"%1\" wirklich löschen?")
                          .arg(m_tools[static_cast<size_t>(row)].MenuEntry),
                      mtConfirmation, mbYes | mbNo | mbCancel) != idYes)
        return;
    m_tools.erase(m_tools.begin() + row);
    // Selects the tool that moved up into the gap, or the new last one: deleting row 2 of 3
    // selects row 1, and deleting the only tool gives -1, no selection.
    ShowTools(qMin(row, static_cast<int>(m_tools.size()) - 1));
}

void TfrmConfigTools::MoveSelected(int step)
{
    const int row = lbTools->currentRow();
    const int target = row + step;
    // The row needs its own test: without a selection it is -1, and a step down would give the
    // valid-looking target 0. With three tools, row 2 can't move to 3, nor row 0 to -1.
    if (row < 0 || target < 0 || target >= static_cast<int>(m_tools.size()))
        return;
    std::swap(m_tools[static_cast<size_t>(row)], m_tools[static_cast<size_t>(target)]);
    ShowTools(target);
}

void TfrmConfigTools::btnOKClick()
{
    // The copy may break the rules while it is being edited; they are enforced here, and the
    // dialog stays open so that the entry can be corrected.
    const QString problem = CheckToolList(m_tools);
    if (!problem.isEmpty()) {
        JexMessageDlg(problem, mtWarning, mbOK);
        return;
    }
    accept();
}
