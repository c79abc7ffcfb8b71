// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/search/TfrmShowBookmarkList.h"

#include "gui/util/uDialogWidgets.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Shows a fixed set of bookmark rows and lets the user select one or flag rows for deletion.
// SetData copies the list into m_data and draws every row; deleting changes m_data and redraws
// that row, and Data hands back m_data with the selection read from the widget. A row's number is
// also its index in m_data.Rows, so the tree must keep its order and its TBookmarkList::Count
// items. The caller's list is never touched, which is why rejecting the dialog needs no undo.
QPushButton* AddButton(QHBoxLayout* row, QWidget* parent, const QString& caption,
                       const QString& name)
{
    QPushButton* button = MakeDialogButton(parent, caption, name);
    row->addWidget(button);
    return button;
}
} // namespace

TfrmShowBookmarkList::TfrmShowBookmarkList(QWidget* parent) : TJexDataDialog(parent)
{
    setObjectName(QStringLiteral("frmShowBookmarkList"));
    setWindowTitle(QStringLiteral("Liste aller Bookmarks anzeigen"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setSizeGripEnabled(true);

    lvBookmarks = new QTreeWidget(this);
    lvBookmarks->setObjectName(QStringLiteral("lvBookmarks"));
    lvBookmarks->setRootIsDecorated(false);
    lvBookmarks->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvBookmarks->setSelectionMode(QAbstractItemView::SingleSelection);
    lvBookmarks->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvBookmarks->setHeaderLabels(
        {QStringLiteral("Nr."), QStringLiteral("Position"), QStringLiteral("Text")});
    lvBookmarks->setColumnWidth(0, 30);
    lvBookmarks->setColumnWidth(1, 60);
    lvBookmarks->setColumnWidth(2, 230);
    // The items are created once and never removed: ShowRow and SetData use topLevelItem(row)
    // without a null test.
    for (int row = 0; row < TBookmarkList::Count; ++row)
        lvBookmarks->addTopLevelItem(new QTreeWidgetItem(lvBookmarks));

    auto* buttons = new QHBoxLayout;
    btnOK = AddButton(buttons, this, QStringLiteral("&OK"), QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnDelete = AddButton(buttons, this, QStringLiteral("&Löschen"), QStringLiteral("btnDelete"));
    // Nothing is selected yet; lvBookmarksChange enables the button once a row is.
    btnDelete->setEnabled(false);
    btnDeleteAll =
        AddButton(buttons, this, QStringLiteral("All&e löschen"), QStringLiteral("btnDeleteAll"));
    btnCancel = AddButton(buttons, this, QStringLiteral("&Abbrechen"), QStringLiteral("btnCancel"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lvBookmarks);
    layout->addLayout(buttons);
    resize(360, 260);

    connect(lvBookmarks, &QTreeWidget::itemSelectionChanged, this,
            &TfrmShowBookmarkList::lvBookmarksChange);
    connect(lvBookmarks, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnDelete, &QPushButton::clicked, this, &TfrmShowBookmarkList::btnDeleteClick);
    connect(btnDeleteAll, &QPushButton::clicked, this, &TfrmShowBookmarkList::btnDeleteAllClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmShowBookmarkList::SetData(const TBookmarkList& data)
{
    // The copy has to come first, since ShowRow reads m_data and not the argument.
    m_data = data;
    for (int row = 0; row < TBookmarkList::Count; ++row)
        ShowRow(row);
    lvBookmarks->clearSelection();
    // An index outside 0 to Count - 1, such as the -1 Data returns for no selection, leaves every
    // row unselected.
    if (data.Selected >= 0 && data.Selected < TBookmarkList::Count)
        lvBookmarks->topLevelItem(data.Selected)->setSelected(true);
    // Called directly because itemSelectionChanged is not emitted when the selection stays the
    // same, for instance empty before and after.
    lvBookmarksChange();
}

TBookmarkList TfrmShowBookmarkList::Data() const
{
    TBookmarkList data = m_data;
    // m_data.Selected still holds what SetData received, so the live selection replaces it in the
    // copy.
    data.Selected = SelectedRow();
    return data;
}

void TfrmShowBookmarkList::DeleteBookmarkEntry(int row)
{
    m_data.DeleteEntry(row);
    // ShowRow indexes both the tree and m_data.Rows unchecked, so the range is tested before the
    // redraw.
    if (row >= 0 && row < TBookmarkList::Count)
        ShowRow(row);
}

void TfrmShowBookmarkList::lvBookmarksChange()
{
    btnDelete->setEnabled(SelectedRow() >= 0);
}

void TfrmShowBookmarkList::btnDeleteClick()
{
    DeleteBookmarkEntry(SelectedRow());
}

void TfrmShowBookmarkList::btnDeleteAllClick()
{
    for (int row = 0; row < TBookmarkList::Count; ++row)
        DeleteBookmarkEntry(row);
}

void TfrmShowBookmarkList::ShowRow(int row)
{
    QTreeWidgetItem* item = lvBookmarks->topLevelItem(row);
    const TBookmarkList::TRow& data = m_data.Rows[row];
    item->setText(0, data.Number);
    item->setText(1, data.Position);
    item->setText(2, data.Text);
}

int TfrmShowBookmarkList::SelectedRow() const
{
    const QList<QTreeWidgetItem*> selected = lvBookmarks->selectedItems();
    // Single selection mode means the list holds one item at most, so the first is the selected
    // row.
    return selected.isEmpty() ? -1 : lvBookmarks->indexOfTopLevelItem(selected.first());
}
