// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPointer>
#include <QToolBar>

class QAction;
class QActionGroup;
class QMdiArea;
class QMdiSubWindow;

// A bar with one checkable button per document window of an MDI area, in the order the windows
// were created, captioned with the window's title; the active window's button is checked and
// clicking a button activates (and un-minimises) its window. The bar follows windows being
// added, closed, hidden, renamed and activated by itself.
class TWindowBar : public QToolBar
{
    Q_OBJECT

public:
    explicit TWindowBar(QMdiArea* area, QWidget* parent = nullptr);

    // Brings the buttons in line with the area's windows now. Runs by itself after every
    // change; public for callers that need the buttons before the event loop runs again.
    void Sync();

    // The buttons in bar order.
    QList<QAction*> Buttons() const { return m_buttons; }
    // The button of a window, or null.
    QAction* ButtonOf(const QMdiSubWindow* window) const;
    // The window a button stands for, or null.
    QMdiSubWindow* WindowOf(const QAction* button) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ScheduleSync();
    QList<QMdiSubWindow*> ShownWindows() const;
    static QString ButtonCaption(const QMdiSubWindow* window);

    QPointer<QMdiArea> m_area;
    QActionGroup* m_group = nullptr;
    QList<QAction*> m_buttons;
    QList<QPointer<QMdiSubWindow>> m_windows; // parallel to m_buttons
    bool m_syncPending = false;
};
