// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tools/TJexToolData.h"
#include "gui/util/TJexDataDialog.h"

#include <vector>

class QListWidget;
class QPushButton;
class QToolButton;

using TJexToolList = std::vector<TJexToolData>;

// "Tools konfigurieren": the list of tools in menu order; add, edit (also by double-click),
// delete (after a question) and move them. OK is refused with a message while the list breaks
// the limits (more than 15 tools, an empty or repeated caption), so that the menu captions and
// the stored sections always pair up.
class TfrmConfigTools : public TJexDataDialog<TJexToolList>
{
    Q_OBJECT

public:
    explicit TfrmConfigTools(QWidget* parent = nullptr);

    void SetData(const TJexToolList& data) override;
    TJexToolList Data() const override;

    void btnAddClick();
    void btnEditClick();
    void btnDeleteClick();
    // Moves the selected entry by `step` (-1 up, +1 down), keeping it selected.
    void MoveSelected(int step);
    void btnOKClick();

    QListWidget* lbTools = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnEdit = nullptr;
    QToolButton* btnUp = nullptr;
    QToolButton* btnDown = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    void lbToolsClick();
    void ShowTools(int selected);

    TJexToolList m_tools;
};
