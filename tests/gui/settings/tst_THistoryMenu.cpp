// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/settings/THistoryMenu.h"

#include "core/settings/TJexHistoryList.h"

#include <QAction>
#include <QMenu>
#include <QtTest>

namespace {

// The menu's texts after its fixed item: "-" for the separator.
QStringList ListItems(const QMenu& menu, int fixed)
{
    // Counting starts at the given number of fixed actions, so those are skipped; a menu holding
    // nothing more gives an empty list.
    QStringList texts;
    const QList<QAction*> actions = menu.actions();
    for (qsizetype i = fixed; i < actions.size(); ++i)
        texts << (actions.at(i)->isSeparator() ? QStringLiteral("-") : actions.at(i)->text());
    return texts;
}

// A file history plus a menu that already holds one fixed action, as the adaptor under test
// expects to find them. Tests declare the fixture before the THistoryMenu, so the adaptor is
// destroyed first, while the history and menu it refers to still exist.
struct TFileHistoryFixture
{
    TFileHistoryFixture()
    {
        history.ConfigureAsFileHistory();
        deleteHistory = menu.addAction(QStringLiteral("Hi&story löschen"));
        // Stands in for an application opening the file. Adding the entry again changes the
        // history while the click is still being handled, which forces the menu to be rebuilt in
        // the middle of the action's own signal.
        history.HistoryList().OnAutoItemClick = [this](const QString& entry) {
            opened << entry;
            history.AddString(entry); // opening a file moves it to the top
        };
    }
    TJexHistoryList history;
    QMenu menu;
    // Owned by the menu, which created it; tests compare the pointer to see that the fixed item
    // survives rebuilds.
    QAction* deleteHistory = nullptr;
    // Entries in the order they were chosen, repeats included.
    QStringList opened;
};

} // namespace

class tst_THistoryMenu : public QObject
{
    Q_OBJECT

private slots:
    void ShowsNumberedCaptionsAfterTheFixedItems();
    void ChoosingAnEntryReopensIt_data();
    void ChoosingAnEntryReopensIt();
    void ClearingLeavesOnlyTheFixedItem();
    void SixteenthFilePushesTheOldestOut();
    void FollowsEnabledAndVisible();
    void ChainsAnExistingChangeHandler();
};

void tst_THistoryMenu::ShowsNumberedCaptionsAfterTheFixedItems()
{
    TFileHistoryFixture f;
    // The adaptor takes the actions present at this moment as fixed, so the fixture must add its
    // item beforehand. The same count is passed on to the history list.
    THistoryMenu adaptor(f.history, &f.menu);
    QCOMPARE(adaptor.FixedItemCount(), 1);
    QCOMPARE(f.history.HistoryList().FixedItemCount(), 1);
    // The separator is there even while the history is empty.
    QCOMPARE(ListItems(f.menu, 1), QStringList{"-"});

    // The newest file comes first, so file i ends up at position 12 - i: f11 at 1, f3 at 9, f2 at
    // 10 and f1 at 11. The accelerators run from 1 to 9, then 0, then letters from A.
    for (int i = 1; i <= 11; ++i)
        f.history.AddString(QStringLiteral("/tmp/f%1.txt").arg(i));
    const QStringList items = ListItems(f.menu, 1);
    QCOMPARE(items.size(), 12);
    QCOMPARE(items.at(0), QStringLiteral("-"));
    QCOMPARE(items.at(1), QStringLiteral("&1 /tmp/f11.txt"));
    QCOMPARE(items.at(9), QStringLiteral("&9 /tmp/f3.txt"));
    QCOMPARE(items.at(10), QStringLiteral("&0 /tmp/f2.txt"));
    QCOMPARE(items.at(11), QStringLiteral("&A /tmp/f1.txt"));
    QCOMPARE(f.menu.actions().first(), f.deleteHistory);
}

void tst_THistoryMenu::ChoosingAnEntryReopensIt_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::newRow("plain name") << "/home/u/notes.txt";
    QTest::newRow("ampersand in the name") << "/home/u/Tom & Jerry.txt";
    QTest::newRow("blanks and umlauts") << "/home/u/Übung 1.txt";
}

void tst_THistoryMenu::ChoosingAnEntryReopensIt()
{
    QFETCH(QString, fileName);
    TFileHistoryFixture f;
    THistoryMenu adaptor(f.history, &f.menu);
    f.history.AddString(fileName);
    f.history.AddString(QStringLiteral("/home/u/other.txt"));

    // The other file was added later and holds position 0, so the wanted one is at 1 and its
    // caption starts with "&2".
    QAction* entry = adaptor.EntryActions().at(1);
    // Shown with its "&" as a character, not as an accelerator.
    QCOMPARE(QString(entry->text()).replace(QStringLiteral("&&"), QStringLiteral("&")),
             QStringLiteral("&2 ") + fileName);
    entry->trigger();
    // The handler receives the file name itself, without accelerator prefix or doubled ampersands.
    QCOMPARE(f.opened, QStringList{fileName});
    // Reopening moved it to the top; the menu was rebuilt from inside the click.
    QCOMPARE(f.history.HistoryList().Strings(0), fileName);
    // Carries out pending deleteLater calls now, since no event loop runs here. The old entry
    // pointer must not be used from here on, so the actions are fetched again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(adaptor.EntryActions().size(), 2);
    adaptor.EntryActions().at(0)->trigger();
    QCOMPARE(f.opened, (QStringList{fileName, fileName}));
}

void tst_THistoryMenu::ClearingLeavesOnlyTheFixedItem()
{
    TFileHistoryFixture f;
    THistoryMenu adaptor(f.history, &f.menu);
    f.history.AddString(QStringLiteral("/a.txt"));
    f.history.AddString(QStringLiteral("/b.txt"));
    // The fixed item, the separator and two entries.
    QCOMPARE(f.menu.actions().size(), 4);

    f.history.RemoveAll();
    QCOMPARE(ListItems(f.menu, 1), QStringList{"-"});
    QCOMPARE(f.menu.actions().first(), f.deleteHistory);
    QVERIFY(adaptor.EntryActions().isEmpty());
}

void tst_THistoryMenu::SixteenthFilePushesTheOldestOut()
{
    TFileHistoryFixture f;
    THistoryMenu adaptor(f.history, &f.menu);
    for (int i = 1; i <= 16; ++i)
        f.history.AddString(QStringLiteral("/f%1").arg(i));
    const QList<QAction*> entries = adaptor.EntryActions();
    // The list holds 15 files, so adding /f16 drops /f1 and leaves /f2 last. Position 15 gets the
    // letter E: nine digits, 0, then A to E.
    QCOMPARE(entries.size(), 15);
    QCOMPARE(entries.first()->text(), QStringLiteral("&1 /f16"));
    QCOMPARE(entries.last()->text(), QStringLiteral("&E /f2"));
    QCOMPARE(f.menu.actions().size(), 1 + 1 + 15);
}

void tst_THistoryMenu::FollowsEnabledAndVisible()
{
    TFileHistoryFixture f;
    THistoryMenu adaptor(f.history, &f.menu);
    f.history.AddString(QStringLiteral("/a.txt"));

    f.history.SetEnabled(false);
    QVERIFY(!adaptor.EntryActions().at(0)->isEnabled());
    // Disabling the history affects its entries only; the fixed item stays usable.
    QVERIFY(f.deleteHistory->isEnabled());
    // Adding a file while disabled creates new actions, which must take on the disabled state too.
    f.history.AddString(QStringLiteral("/b.txt"));
    for (QAction* entry : adaptor.EntryActions())
        QVERIFY(!entry->isEnabled());
    f.history.SetEnabled(true);
    QVERIFY(adaptor.EntryActions().at(0)->isEnabled());

    f.history.SetVisible(false);
    // Hiding removes the separator along with the entries. The history keeps its strings, so
    // showing it again brings both files back in the same order.
    QCOMPARE(f.menu.actions().size(), 1);
    f.history.SetVisible(true);
    QCOMPARE(ListItems(f.menu, 1), (QStringList{"-", "&1 /b.txt", "&2 /a.txt"}));
}

void tst_THistoryMenu::ChainsAnExistingChangeHandler()
{
    TFileHistoryFixture f;
    int calls = 0;
    // Installed before the adaptor is built, because the adaptor picks up the handler it finds and
    // goes on calling it from its own.
    f.history.HistoryList().OnChanged = [&calls]() { ++calls; };
    {
        // The block ends the adaptor's life while the history and menu live on, which takes its
        // separator and entries out of the menu.
        THistoryMenu adaptor(f.history, &f.menu);
        f.history.AddString(QStringLiteral("/a.txt"));
        QCOMPARE(calls, 1);
        QCOMPARE(adaptor.EntryActions().size(), 1);
    }
    // After the adaptor is gone its part of the chain is a no-op, the earlier handler still
    // runs.
    QCOMPARE(f.menu.actions().size(), 1);
    // The history still calls the handler chain here, so the count rises to 2, but no entry may
    // appear in the menu.
    f.history.AddString(QStringLiteral("/b.txt"));
    QCOMPARE(calls, 2);
    QCOMPARE(f.menu.actions().size(), 1);
}

QTEST_MAIN(tst_THistoryMenu)
#include "tst_THistoryMenu.moc"
