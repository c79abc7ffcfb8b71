// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/layout/TWindowBar.h"

#include <QAction>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QtTest>

namespace {

// Checks that a window bar mirrors the subwindows of an MDI area: which buttons exist, their order
// and captions, and which one is checked. Each test builds its own fixture, waits until the main
// window is exposed, opens documents through Open() and compares Captions() or Checked() with the
// expected list. The QTRY macros keep the event loop running until the bar has caught up; the
// plain checks after them rely on that state. The widgets belong to the main window, so the
// fixture deletes nothing itself.
struct TMdiFixture
{
    TMdiFixture()
    {
        area = new QMdiArea(&main);
        main.setCentralWidget(area);
        bar = new TWindowBar(area, &main);
        main.addToolBar(Qt::BottomToolBarArea, bar);
        main.resize(800, 600);
        main.show();
    }

    QMdiSubWindow* Open(const QString& title)
    {
        // The title goes on the editor, not on the subwindow, which takes it over from its inner
        // widget.
        auto* editor = new QPlainTextEdit;
        editor->setWindowTitle(title);
        QMdiSubWindow* window = area->addSubWindow(editor);
        // Closing destroys the window through a deferred delete, so the returned pointer must not
        // be used once events have run after close().
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        return window;
    }

    QStringList Captions() const
    {
        QStringList texts;
        // These are the raw action texts, in which a literal ampersand is doubled.
        for (QAction* button : bar->Buttons())
            texts << button->text();
        return texts;
    }

    QStringList Checked() const
    {
        // Returning a list makes two checked buttons, or none, fail a comparison with one caption.
        QStringList texts;
        for (QAction* button : bar->Buttons())
            if (button->isChecked())
                texts << button->text();
        return texts;
    }

    QMainWindow main;
    QMdiArea* area = nullptr;
    TWindowBar* bar = nullptr;
};

} // namespace

class tst_TWindowBar : public QObject
{
    Q_OBJECT

private slots:
    void OneButtonPerWindowActiveChecked();
    void ClickingAButtonActivatesItsWindow();
    void FollowsTitleChanges();
    void FollowsClosing();
};

void tst_TWindowBar::OneButtonPerWindowActiveChecked()
{
    TMdiFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.main));
    QVERIFY(f.bar->Buttons().isEmpty());
    f.Open(QStringLiteral("a.txt"));
    f.Open(QStringLiteral("b.txt"));
    QMdiSubWindow* c = f.Open(QStringLiteral("unbenannt 3"));
    QTRY_COMPARE(f.Captions(), (QStringList{"a.txt", "b.txt", "unbenannt 3"}));
    QCOMPARE(f.area->activeSubWindow(), c);
    QCOMPARE(f.Checked(), QStringList{"unbenannt 3"});
    // Buttons follow the opening order, so index 2 belongs to the third window.
    QCOMPARE(f.bar->WindowOf(f.bar->Buttons().at(2)), c);
    QVERIFY(f.bar->Buttons().at(0)->isCheckable());
    QVERIFY(qobject_cast<QToolButton*>(f.bar->widgetForAction(f.bar->Buttons().at(0))));
}

void tst_TWindowBar::ClickingAButtonActivatesItsWindow()
{
    TMdiFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.main));
    QMdiSubWindow* a = f.Open(QStringLiteral("a.txt"));
    f.Open(QStringLiteral("b.txt"));
    f.Open(QStringLiteral("c.txt"));
    QTRY_COMPARE(f.bar->Buttons().size(), 3);

    auto* button = qobject_cast<QToolButton*>(f.bar->widgetForAction(f.bar->ButtonOf(a)));
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(f.area->activeSubWindow(), a);
    QCOMPARE(f.Checked(), QStringList{"a.txt"});

    // Clicking the active window's button again keeps it active and checked.
    QTest::mouseClick(button, Qt::LeftButton);
    // A click toggles a checkable button, so without a correction this second one would uncheck
    // it.
    QCOMPARE(f.Checked(), QStringList{"a.txt"});

    // A minimised window comes back when its button is clicked.
    f.Open(QStringLiteral("d.txt"));
    a->showMinimized();
    QTRY_COMPARE(f.bar->Buttons().size(), 4);
    // trigger() fires the action without any mouse event on the tool button.
    f.bar->ButtonOf(a)->trigger();
    QVERIFY(!a->isMinimized());
    QCOMPARE(f.area->activeSubWindow(), a);

    // Activation from elsewhere (keyboard, Window menu) moves the check too.
    f.area->activateNextSubWindow();
    // The expected caption comes from whichever window is active now, so the test does not depend
    // on the area's activation order.
    QCOMPARE(f.Checked(), QStringList{f.bar->ButtonOf(f.area->activeSubWindow())->text()});
    QVERIFY(f.area->activeSubWindow() != a);
}

void tst_TWindowBar::FollowsTitleChanges()
{
    TMdiFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.main));
    QMdiSubWindow* a = f.Open(QStringLiteral("unbenannt 1"));
    f.Open(QStringLiteral("b.txt"));
    QTRY_COMPARE(f.bar->Buttons().size(), 2);

    // Saving under a new name renames the document window.
    a->widget()->setWindowTitle(QStringLiteral("/home/u/Tom & Jerry.txt"));
    // A single & would mark a mnemonic in a button text, hence the doubling.
    QTRY_COMPARE(f.bar->ButtonOf(a)->text(), QStringLiteral("/home/u/Tom && Jerry.txt"));
    a->setWindowTitle(QStringLiteral("x.txt[*]"));
    a->setWindowModified(true);
    // Qt's [*] placeholder shows as * while the window is modified, so x.txt[*] becomes x.txt*.
    QTRY_COMPARE(f.bar->ButtonOf(a)->text(), QStringLiteral("x.txt*"));
}

void tst_TWindowBar::FollowsClosing()
{
    TMdiFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.main));
    f.Open(QStringLiteral("a.txt"));
    QMdiSubWindow* b = f.Open(QStringLiteral("b.txt"));
    f.Open(QStringLiteral("c.txt"));
    QTRY_COMPARE(f.bar->Buttons().size(), 3);

    b->close();
    // Closing the middle window shows that the remaining buttons keep their order.
    QTRY_COMPARE(f.Captions(), (QStringList{"a.txt", "c.txt"}));
    f.area->closeAllSubWindows();
    QTRY_VERIFY(f.bar->Buttons().isEmpty());

    // A hidden window keeps its place in the area's list but shows no button until it is
    // shown again; closing it without deleting it takes it out of the list.
    auto* kept = f.area->addSubWindow(new QPlainTextEdit);
    kept->setWindowTitle(QStringLiteral("kept.txt"));
    kept->show();
    QTRY_COMPARE(f.Captions(), QStringList{"kept.txt"});
    kept->hide();
    QTRY_VERIFY(f.bar->Buttons().isEmpty());
    kept->show();
    QTRY_COMPARE(f.Captions(), QStringList{"kept.txt"});
    kept->close();
    QTRY_VERIFY(f.bar->Buttons().isEmpty());
}

QTEST_MAIN(tst_TWindowBar)
#include "tst_TWindowBar.moc"
