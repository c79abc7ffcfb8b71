// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QMenu>
#include <QObject>
#include <QPointer>

class QAction;
class QMenu;
class TJexHistoryList;

// Shows a history list at the end of a menu: the items the menu holds when the adaptor is
// attached stay as the fixed part; after them come a separator and one entry per caption of
// the list. The entries are rebuilt whenever the list reports a change; choosing one passes
// its caption to the list's click rule (THistoryList::AutoItemClick).
//
// The list must outlive the adaptor's use of it; the adaptor chains itself behind an OnChanged
// handler that was already set and stops reacting once it is destroyed.
class THistoryMenu : public QObject
{
    Q_OBJECT

public:
    THistoryMenu(TJexHistoryList& list, QMenu* menu, QObject* parent = nullptr);
    ~THistoryMenu() override;

    // Removes the list's items and adds them anew from the list's captions, enabled and
    // visible as the list says.
    void Rebuild();

    int FixedItemCount() const { return m_fixedItemCount; }
    // The entries (without the separator), in list order.
    QList<QAction*> EntryActions() const { return m_entries; }
    QMenu* Menu() const { return m_menu; }

private:
    void RemoveItems();

    TJexHistoryList& m_list;
    QPointer<QMenu> m_menu;
    int m_fixedItemCount = 0;
    QAction* m_separator = nullptr;
    QList<QAction*> m_entries;
};
