// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/settings/THistoryMenu.h"

#include "core/settings/TJexHistoryList.h"

#include <QAction>
#include <QMenu>

// Mirrors a history list as actions at the end of a menu. The constructor counts the menu's
// existing items before adding its own, tells the list that number, hooks into OnChanged and
// builds the entries. From then on each change runs the earlier handler first and then Rebuild,
// which removes all entries and creates them again. The handler holds a guarded pointer because it
// stays in the list after this object is gone.
THistoryMenu::THistoryMenu(TJexHistoryList& list, QMenu* menu, QObject* parent)
    : QObject(parent), m_list(list), m_menu(menu)
{
    m_fixedItemCount = menu ? static_cast<int>(menu->actions().size()) : 0;
    m_list.HistoryList().SetFixedItemCount(m_fixedItemCount);

    QPointer<THistoryMenu> self(this);
    auto previous = m_list.HistoryList().OnChanged;
    m_list.HistoryList().OnChanged = [self, previous]() {
        if (previous)
            previous();
        if (self)
            self->Rebuild();
    };
    Rebuild();
}

THistoryMenu::~THistoryMenu()
{
    RemoveItems();
}

void THistoryMenu::RemoveItems()
{
    // An entry may be removed from inside its own triggered signal (choosing a file moves it to
    // the top of the list), so the actions are freed later, not here.
    for (QAction* action : std::as_const(m_entries)) {
        // The guarded pointer is null once the menu has been destroyed; the actions belong to this
        // object and still have to be freed.
        if (m_menu)
            m_menu->removeAction(action);
        action->deleteLater();
    }
    m_entries.clear();
    if (m_separator) {
        if (m_menu)
            m_menu->removeAction(m_separator);
        m_separator->deleteLater();
        m_separator = nullptr;
    }
}

void THistoryMenu::Rebuild()
{
    RemoveItems();
    if (!m_menu)
        return;
    const THistoryList& history = m_list.HistoryList();
    if (!history.Visible())
        return;

    m_separator = new QAction(this);
    m_separator->setSeparator(true);
    m_menu->addAction(m_separator);

    const bool enabled = history.Enabled();
    const QStringList captions = history.Captions();
    for (const QString& caption : captions) {
        auto* action = new QAction(caption, this);
        action->setEnabled(enabled);
        // The click may change the list and so run Rebuild while this signal is still being
        // delivered.
        connect(action, &QAction::triggered, this,
                [this, action]() { m_list.HistoryList().AutoItemClick(action->text()); });
        m_menu->addAction(action);
        m_entries.append(action);
    }
}
