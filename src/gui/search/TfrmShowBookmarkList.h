// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/search/TBookmarkList.h"
#include "gui/util/TJexDataDialog.h"

class QPushButton;
class QTreeWidget;

// "Liste aller Bookmarks anzeigen": the ten bookmarks of a document in a report list. Deleting
// rows only flags them; OK (or a double-click on a row) confirms the selection and the flags,
// every other way out confirms nothing.
class TfrmShowBookmarkList : public TJexDataDialog<TBookmarkList>
{
    Q_OBJECT

public:
    explicit TfrmShowBookmarkList(QWidget* parent = nullptr);

    void SetData(const TBookmarkList& data) override;
    // The rows with their deletion flags and the selected row.
    TBookmarkList Data() const override;

    // Flags the row's bookmark for deletion and blanks the row in the list.
    void DeleteBookmarkEntry(int row);

    QTreeWidget* lvBookmarks = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnDeleteAll = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    void lvBookmarksChange();
    void btnDeleteClick();
    void btnDeleteAllClick();
    void ShowRow(int row);
    int SelectedRow() const;

    TBookmarkList m_data;
};
