// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/layout/TWindowBar.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

// Mirrors the sub-windows of an MDI area as toolbar actions, with Sync() as the one place where
// buttons are built and refreshed. Activation and title changes call Sync() directly; arrivals,
// departures, shows and hides go through ScheduleSync(), which waits for the event loop. Sync()
// compares the list from ShownWindows() with m_windows, rebuilds on a difference and then
// refreshes captions and checks. The lookups rely on m_buttons and m_windows sharing indexes.
TWindowBar::TWindowBar(QMdiArea* area, QWidget* parent) : QToolBar(parent), m_area(area)
{
    setObjectName(QStringLiteral("WindowBar"));
    setWindowTitle(QStringLiteral("Fensterleiste"));
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setMovable(false);
    m_group = new QActionGroup(this);
    m_group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);

    if (area) {
        connect(area, &QMdiArea::subWindowActivated, this, [this]() { Sync(); });
        // Sub-windows are children of the viewport: their arrival and departure show there.
        area->viewport()->installEventFilter(this);
    }
    Sync();
}

QAction* TWindowBar::ButtonOf(const QMdiSubWindow* window) const
{
    // A destroyed window leaves a null QPointer here until the next rebuild, so a null argument
    // would match that entry without the window test.
    for (int i = 0; i < m_windows.size(); ++i)
        if (window && m_windows.at(i) == window)
            return m_buttons.at(i);
    return nullptr;
}

QMdiSubWindow* TWindowBar::WindowOf(const QAction* button) const
{
    const int index = m_buttons.indexOf(const_cast<QAction*>(button));
    return index < 0 ? nullptr : m_windows.at(index).data();
}

bool TWindowBar::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ChildAdded:
    case QEvent::ChildRemoved:
        // The child is not fully built (or already half gone) at this moment, and the area
        // updates its own window list after us.
        if (m_area && watched == m_area->viewport())
            ScheduleSync();
        break;
    case QEvent::WindowTitleChange:
    case QEvent::ModifiedChange:
        if (qobject_cast<QMdiSubWindow*>(watched))
            Sync();
        break;
    case QEvent::Show:
    case QEvent::Hide:
        if (qobject_cast<QMdiSubWindow*>(watched))
            ScheduleSync();
        break;
    default:
        break;
    }
    return QToolBar::eventFilter(watched, event);
}

void TWindowBar::ScheduleSync()
{
    // One pending call serves a whole burst of events: closing five windows in one go queues a
    // single Sync().
    if (m_syncPending)
        return;
    m_syncPending = true;
    QTimer::singleShot(0, this, [this]() { Sync(); });
}

QList<QMdiSubWindow*> TWindowBar::ShownWindows() const
{
    QList<QMdiSubWindow*> result;
    if (!m_area)
        return result;
    const QList<QMdiSubWindow*> all = m_area->subWindowList(QMdiArea::CreationOrder);
    // A window that was never shown also counts as hidden in Qt. The explicit show/hide attribute
    // tells it from one hidden on purpose, so a new window gets its button before its first show.
    for (QMdiSubWindow* window : all) {
        // A window closed without being deleted stays in the area's list, hidden.
        if (window->isHidden() && window->testAttribute(Qt::WA_WState_ExplicitShowHide))
            continue;
        result.append(window);
    }
    return result;
}

QString TWindowBar::ButtonCaption(const QMdiSubWindow* window)
{
    QString title = window->windowTitle();
    if (title.isEmpty() && window->widget())
        title = window->widget()->windowTitle();
    // "[*]" is Qt's placeholder for the modified mark: "R&D.txt[*]" in a modified window becomes
    // "R&&D.txt*" and is painted as "R&D.txt*".
    title.replace(QStringLiteral("[*]"),
                  window->isWindowModified() ? QStringLiteral("*") : QString());
    // A "&" in a file name is part of the name, not an accelerator.
    title.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return title;
}

void TWindowBar::Sync()
{
    m_syncPending = false;
    const QList<QMdiSubWindow*> windows = ShownWindows();

    // Order counts as well as content. The entry of a destroyed window is null and equals no live
    // window, so it forces a rebuild.
    bool sameWindows = windows.size() == m_windows.size();
    for (int i = 0; sameWindows && i < windows.size(); ++i)
        sameWindows = m_windows.at(i) == windows.at(i);

    if (!sameWindows) {
        for (QAction* button : std::as_const(m_buttons)) {
            removeAction(button);
            m_group->removeAction(button);
            delete button;
        }
        m_buttons.clear();
        m_windows.clear();
        for (QMdiSubWindow* window : windows) {
            auto* button = new QAction(this);
            button->setCheckable(true);
            m_group->addAction(button);
            // The button can outlive its window until the deferred Sync(), so the click handler
            // holds a guarded pointer.
            QPointer<QMdiSubWindow> target(window);
            connect(button, &QAction::triggered, this, [this, target]() {
                if (!target || !m_area)
                    return;
                if (target->isMinimized())
                    target->showNormal();
                m_area->setActiveSubWindow(target);
                // Clicking the button of the already active window unchecks it, and no activation
                // signal follows; this call checks it again.
                Sync();
            });
            addAction(button);
            m_buttons.append(button);
            m_windows.append(target);
            // Titles may change at any time; installing twice is harmless (Qt keeps one).
            window->installEventFilter(this);
        }
    }

    const QMdiSubWindow* active = m_area ? m_area->activeSubWindow() : nullptr;
    for (int i = 0; i < m_buttons.size(); ++i) {
        QMdiSubWindow* window = m_windows.at(i);
        if (!window)
            continue;
        QAction* button = m_buttons.at(i);
        button->setText(ButtonCaption(window));
        button->setToolTip(window->windowTitle().remove(QStringLiteral("[*]")));
        // setChecked() emits toggled, not triggered, so refreshing the checks activates no window.
        button->setChecked(window == active);
    }
}
